#pragma once

#include <QGroupBox>

class DoubleValueSlider;
class QLabel;

// One analog input with both readings: the raw one ("R") and the filtered one ("F"),
// as two bars and as numbers with their volts.
class AnalogInputPreveiewWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit AnalogInputPreveiewWidget(QWidget* parent = nullptr);

    void setValue1(int value);
    void setValue2(int value);
    void setValues(int value1, int value2);

    DoubleValueSlider* slider() const { return m_slider; }
    // A byte reading as volts on the 0..10 V scale, two decimals.
    static QString voltsNumber(int value);

private:
    QLabel* m_value1Label;
    QLabel* m_volts1Label;
    QLabel* m_value2Label;
    QLabel* m_volts2Label;
    DoubleValueSlider* m_slider;
};
