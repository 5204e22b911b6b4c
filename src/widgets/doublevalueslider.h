#pragma once

#include <QColor>
#include <QWidget>

// A narrow read-only bar display of two values on one scale, each in a fixed colour.
class DoubleValueSlider : public QWidget
{
    Q_OBJECT

public:
    explicit DoubleValueSlider(QWidget* parent = nullptr);

    int value1() const { return m_value1; }
    int value2() const { return m_value2; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    QColor getColor1() const { return QColor(0x34, 0xAA, 0x87); }
    QColor getColor2() const { return QColor(0x1E, 0x87, 0xB4); }

    // Height in pixels of a value's bar; 0 on an empty scale.
    int barHeight(int value) const;

public slots:
    void setValue1(int value);
    void setValue2(int value);
    void setValues(int value1, int value2);
    void setRange(int minimum, int maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_minimum = 0;
    int m_maximum = 255;
    int m_value1 = 0;
    int m_value2 = 0;
};
