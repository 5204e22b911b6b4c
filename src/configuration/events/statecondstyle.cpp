/*
 * Draws radio buttons with a circle and dot of its own and leaves the rest to QCommonStyle. When a
 * whole button is drawn, QCommonStyle asks back for the indicator's rectangle and then for its
 * primitive, so the overrides of subElementRect and drawPrimitive decide where the circle is and
 * how it looks. StateCondLimitDelegate asks for the same rectangle to test clicks.
 */
#include "configuration/events/statecondstyle.h"

#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QPainter>
#include <QStyleOption>

StateCondStyle::StateCondStyle(QStyle*)
    : QCommonStyle()
{
}

void StateCondStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element != PE_IndicatorRadioButton) {
        QCommonStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    NvStyle* style = NvStyle::getInstance();
    const bool enabled = option->state & State_Enabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The dark skin's circle in the skin's tones; its dot reads on it.
    const QColor fill = WidgetUtils::skinSurface(style->mainColor(1));
    painter->setPen(enabled ? WidgetUtils::readableOn(WidgetUtils::skinSurface(style->mainColor(0)), fill, 1.5)
                            : WidgetUtils::skinSurface(style->mainColor(3)));
    painter->setBrush(fill);
    // Half a pixel is taken off each side so that the outline, one pixel wide, stays inside the
    // rectangle: 16 pixels give an ellipse from 0.5 to 15.5.
    painter->drawEllipse(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    if (option->state & State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(enabled ? WidgetUtils::readableOn(style->auxColor(12), fill, 3.0)
                                  : WidgetUtils::skinSurface(style->mainColor(3)));
        QRectF dot(0, 0, 8, 8);
        // The centre is taken in floating point: a 16-pixel circle has it at 8, and the dot runs
        // from 4 to 12. QRect::center would round it down to 7.
        dot.moveCenter(QRectF(option->rect).center());
        painter->drawEllipse(dot);
    }
    painter->restore();
}

void StateCondStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QCommonStyle::drawControl(element, option, painter, widget);
}

QRect StateCondStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // The circle sits at the button's leading edge, centred vertically: in a button 20 high it
    // starts 2 pixels down.
    if (element == SE_RadioButtonIndicator)
        return QStyle::alignedRect(option->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                   QSize(indicatorSize, indicatorSize), option->rect);
    if (element == SE_RadioButtonClickRect)
        return QRect(0, 0, indicatorSize, indicatorSize);
    return QCommonStyle::subElementRect(element, option, widget);
}

int StateCondStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
        return indicatorSize;
    return QCommonStyle::pixelMetric(metric, option, widget);
}
