/*
 * Declares a widget with three notifying properties: value and channelEnabled live in the child
 * widgets, while defaultValue is a plain member.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QSpinBox;

// One channel group as a check box and its fixed value side by side.
class ChannelSelectorValueWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool channelEnabled READ channelEnabled WRITE setChannelEnabled NOTIFY channelEnabledChanged)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)

public:
    explicit ChannelSelectorValueWidget(QWidget* parent = nullptr);
    ChannelSelectorValueWidget(const QString& text, QWidget* parent = nullptr);

    int value() const;
    bool channelEnabled() const;
    int defaultValue() const { return m_defaultValue; }
    // The child stays owned by this widget; changing it directly still makes this widget emit its
    // own signals.
    QCheckBox* checkBox() const { return m_checkBox; }
    QSpinBox* spinBox() const { return m_spinBox; }

public slots:
    void setValue(int value);
    void setChannelEnabled(bool enabled);
    void setDefaultValue(int value);
    void restoreDefaultValue();

signals:
    void valueChanged(int value);
    void channelEnabledChanged(bool channelEnabled);
    void defaultValueChanged(int defaultValue);

protected slots:
    void checkBoxToggled(bool value);

private:
    QCheckBox* m_checkBox = nullptr;
    QSpinBox* m_spinBox = nullptr;
    // Starts at 0, so a first setDefaultValue(0) emits nothing. A default outside 0 to 255 is kept
    // as given and clamped only when it is restored into the number box.
    int m_defaultValue = 0;
};
