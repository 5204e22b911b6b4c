/*
 * Paints a slider in three layers: a centred 2-pixel groove, a 4-pixel fill over it and the
 * style's handle on top. Colour and length of the fill are worked out afresh from the widget's
 * state at each paint, so nothing is cached.
 */
#include "widgets/nvslider.h"

#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QEvent>
#include <QPainter>

NvSlider::NvSlider(QWidget* parent)
    : QSlider(parent)
{
}

NvSlider::NvSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

QStyleOptionSlider NvSlider::styleOption() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return option;
}

QColor NvSlider::genFillColor() const
{
    const QStyleOptionSlider option = styleOption();
    // The disabled test comes first, so focus cannot give a disabled slider the accent colour.
    if (!(option.state & QStyle::State_Enabled))
        return NvStyle::getInstance()->mainColor(3);
    if ((option.state & QStyle::State_Active) && (option.state & QStyle::State_HasFocus))
        return NvStyle::getInstance()->mainColor(5);
    return QColor(0xC8, 0xC8, 0xC8);
}

QRect NvSlider::fillRect() const
{
    const int w = width();
    const int h = height();
    if (orientation() == Qt::Horizontal) {
        // With range 0 to 100, position 25 and width 200, p is 50: the fill covers the left 50
        // pixels.
        const int p = QStyle::sliderPositionFromValue(minimum(), maximum(), sliderPosition(), w, false);
        QRect fill = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(p, 4), rect());
        fill.moveLeft(0);
        return fill;
    }
    const int p = QStyle::sliderPositionFromValue(minimum(), maximum(), sliderPosition(), h, false);
    QRect fill = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(4, p), rect());
    // A vertical fill grows upward: at height 200 and a quarter of the range it takes rows 150 to
    // 199.
    fill.moveBottom(h - 1);
    return fill;
}

bool NvSlider::event(QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        emit updated();
    return QSlider::event(event);
}

void NvSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option = styleOption();
    const QSize grooveSize = orientation() == Qt::Horizontal ? QSize(width(), 2) : QSize(2, height());
    const QRect groove = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, grooveSize, rect());

    painter.setPen(Qt::NoPen);
    // The groove stands 3:1 off what the slider is drawn on, so a disabled slider, washed
    // with the window's colour, is told from an enabled one even where only its groove shows.
    painter.setBrush(WidgetUtils::readableOn(NvStyle::getInstance()->mainColor(0), WidgetUtils::surroundingColor(this)));
    painter.drawRoundedRect(groove, 1, 1);
    painter.setBrush(genFillColor());
    painter.drawRoundedRect(fillRect(), 2, 2);

    // Limits the style to the handle, whose own groove would otherwise cover the one above. Under
    // ReadableTextStyle a disabled slider's wash follows here, so it also covers groove and fill.
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
