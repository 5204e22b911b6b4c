/*
 * Draws two bars side by side over a grid of quarter lines. The setters store their numbers and
 * ask for a repaint, and barHeight() scales the values when painting, so a range change rescales
 * both bars.
 */
#include "widgets/doublevalueslider.h"

#include <QPainter>

DoubleValueSlider::DoubleValueSlider(QWidget* parent)
    : QWidget(parent)
{
    setMinimumWidth(20);
    setMinimumHeight(100);
    setMaximumWidth(50);
}

int DoubleValueSlider::barHeight(int value) const
{
    // A scale of one point has no height to share out.
    if (m_maximum == m_minimum)
        return 0;
    // On 0 to 255 at height 100, value 128 gives 50.2, cut to 50. Values outside the range are not
    // clamped.
    return int(float(value - m_minimum) / float(m_maximum - m_minimum) * float(height()));
}

void DoubleValueSlider::setValue1(int value)
{
    m_value1 = value;
    update();
}

void DoubleValueSlider::setValue2(int value)
{
    m_value2 = value;
    update();
}

void DoubleValueSlider::setValues(int value1, int value2)
{
    m_value1 = value1;
    m_value2 = value2;
    update();
}

void DoubleValueSlider::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

void DoubleValueSlider::setMinimum(int minimum)
{
    m_minimum = minimum;
    update();
}

void DoubleValueSlider::setMaximum(int maximum)
{
    m_maximum = maximum;
    update();
}

void DoubleValueSlider::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(QPalette().color(QPalette::Dark));
    const int step = h / 4;
    for (int i = 0; i < 5; ++i) {
        // Height 100 gives lines at 99, 75, 50, 25 and 0; the first is moved up because y = h lies
        // just below the widget.
        const int y = qMax(0, i == 0 ? h - 1 : h - i * step);
        painter.drawLine(0, y, w, y);
    }
    painter.drawLine(w / 2, h, w / 2, 0);

    const auto bar = [&](int value, const QColor& color, int left, int right) {
        painter.setPen(color);
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        // Built upwards from y = h, the rectangle has a height of -barHeight, so a zero bar has no
        // height.
        const QRect r(QPoint(left, h), QPoint(right, h - 1 - barHeight(value)));
        painter.drawRects(&r, 1);
    };
    bar(m_value1, getColor1(), 0, w / 2 - 1);
    // At width 41 the bars cover 0 to 19 and 20 to 39; the odd last pixel stays free.
    bar(m_value2, getColor2(), w / 2, 2 * (w / 2) - 1);
}
