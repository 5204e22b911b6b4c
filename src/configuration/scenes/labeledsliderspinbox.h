#pragma once

#include <QList>
#include <QWidget>

class DmxChannelSlider;
class DmxChannelSpinBox;
class QBoxLayout;
class QLabel;

// A slider and a spin box that always show the same value (0 to 255 by default), with a
// row of labels before the slider and a row after the spin box.
class LabeledSliderSpinBox : public QWidget
{
    Q_OBJECT

public:
    LabeledSliderSpinBox(int primaryLabels, int secondaryLabels, QWidget* parent = nullptr);
    LabeledSliderSpinBox(Qt::Orientation orientation, int primaryLabels, int secondaryLabels,
                         QWidget* parent = nullptr);

    int value() const;
    QLabel* primaryLabelAt(int index) const { return m_primaryLabels.value(index); }
    QLabel* secondaryLabelAt(int index) const { return m_secondaryLabels.value(index); }
    DmxChannelSlider* slider() const { return m_slider; }
    DmxChannelSpinBox* spinBox() const { return m_spinBox; }

public slots:
    // Both parts change silently: a value set from outside is never a user edit.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    void setOrientation(Qt::Orientation orientation);
    void setPrimaryText(int index, const QString& text);
    void setSecondaryText(int index, const QString& text);
    void setPrimaryTextVisible(int index, bool visible);
    void setSecondaryTextVisible(int index, bool visible);

signals:
    // Every user change, through the slider or the spin box.
    void valueChanged(int value);
    // Drags of the handle and every change made in the spin box.
    void sliderMoved(int value);

private slots:
    void onSliderValueChanged(int value);
    void onSliderMoved(int value);
    void onSpinBoxValueChanged(int value);

private:
    void init(Qt::Orientation orientation, int primaryLabels, int secondaryLabels);

    QList<QLabel*> m_primaryLabels;
    QList<QLabel*> m_secondaryLabels;
    DmxChannelSlider* m_slider = nullptr;
    DmxChannelSpinBox* m_spinBox = nullptr;
    QBoxLayout* m_layout = nullptr;
};
