/*
 * Paints the whole button itself: paintEvent reads the current state with initStyleOption, gets
 * fill and outline from stateColors, draws the pill and then has drawLabel put the label on top.
 */
#include "widgets/nvroundedcheckbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

NvRoundedCheckButton::NvRoundedCheckButton(QWidget* parent)
    : NvCheckButton(parent)
{
}

NvRoundedCheckButton::NvRoundedCheckButton(const QString& text, QWidget* parent)
    : NvCheckButton(text, parent)
{
}

void NvRoundedCheckButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QColor fill, outline;
    stateColors(option, &fill, &outline);
    // Two pixels: an edge that shows round the whole shape, also antialiased.
    QPen pen(outline, 2);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect& r = option.rect;
    // Half the drawn height, so the ends are semicircles: a 32-pixel button gives a shape 30 high
    // with radius 15.
    const int radius = (r.height() - 2) / 2;
    painter.drawRoundedRect(QRectF(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2), radius, radius,
                            Qt::AbsoluteSize);
    drawLabel(&painter, option);
}
