/*
 * Declares a check box and number pair as one object with properties, so a caller can read, set
 * and observe it without touching the widgets. The value lives in the spin box; the object itself
 * stores just the default.
 */
#pragma once

#include <QCheckBox>
#include <QObject>
#include <QPointer>
#include <QSpinBox>

// One row of the channel selector: a check box (the effect drives the group) and the
// fixed value used while it does not.
class SelectorWidgets : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool channelEnabled READ channelEnabled WRITE setChannelEnabled NOTIFY channelEnabledChanged)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)

public:
    // The widgets start without a parent; whoever places them in a layout gives them one.
    SelectorWidgets(const QString& text, int defaultValue, QObject* parent = nullptr);
    ~SelectorWidgets() override;

    int value() const;
    bool channelEnabled() const;
    int defaultValue() const { return m_defaultValue; }
    QCheckBox* checkBox() const { return m_checkBox; }
    QSpinBox* spinBox() const { return m_spinBox; }

public slots:
    void setValue(int newValue);
    void setChannelEnabled(bool newChannelEnabled);
    void setDefaultValue(int newDefaultValue);
    void restoreDefaultValue();
    void setVisible(bool visible);
    void setText(QString text);

signals:
    void valueChanged(int value);
    void channelEnabledChanged(bool channelEnabled);
    void defaultValueChanged(int defaultValue);

private:
    int m_defaultValue = 0;
    // QPointer turns null when the widget is destroyed elsewhere, which the layout's parent may do
    // before this object goes.
    QPointer<QCheckBox> m_checkBox;
    QPointer<QSpinBox> m_spinBox;
};
