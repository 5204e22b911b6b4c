/*
 * Draws item text with a stored colour instead of the palette's, saving and restoring the painter
 * around it so that the pen does not leak into later drawing.
 */
#include "app/colorlabelstyle.h"

#include <QPainter>
#include <QPen>

ColorLabelStyle::ColorLabelStyle(const QColor& color) : m_color(color) {}

void ColorLabelStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                   bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    Q_UNUSED(palette)
    Q_UNUSED(enabled)
    Q_UNUSED(textRole)
    painter->save();
    QPen pen(m_color);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->drawText(rect, flags, text);
    painter->restore();
}

void ColorLabelStyle::setColor(QColor newColor)
{
    // Setting the same colour again emits nothing, which keeps connected properties from echoing
    // each other.
    if (m_color == newColor)
        return;
    m_color = newColor;
    emit colorChanged(m_color);
}
