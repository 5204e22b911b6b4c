/*
 * Draws grid lines at whole multiples of the spacing in the target item's coordinates, so the grid
 * stays tied to the page while it moves and zooms. The setters store a value and emit its signal;
 * the constructor routes the spacing, style, colour and size signals to redraw, which schedules
 * paint. setTarget adds the target's own position, size and scale signals to that path. Nothing
 * about the mapping is cached, as paint works it out anew on each call.
 */
#include "touchpanel/workspace/tpworkspacegriditem.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

TpWorkspaceGridItem::TpWorkspaceGridItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &TpWorkspaceGridItem::horizontalSpacingChanged, this, &TpWorkspaceGridItem::redraw);
    connect(this, &TpWorkspaceGridItem::verticalSpacingChanged, this, &TpWorkspaceGridItem::redraw);
    connect(this, &TpWorkspaceGridItem::lineStyleChanged, this, &TpWorkspaceGridItem::redraw);
    connect(this, &TpWorkspaceGridItem::colorChanged, this, &TpWorkspaceGridItem::redraw);
    connect(this, &QQuickItem::widthChanged, this, &TpWorkspaceGridItem::redraw);
    connect(this, &QQuickItem::heightChanged, this, &TpWorkspaceGridItem::redraw);
}

void TpWorkspaceGridItem::setTarget(QQuickItem* target)
{
    if (m_target == target)
        return;
    // Cuts the old target's connections to this item, or its moves would go on causing repaints
    // here.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (m_target) {
        // The page moves and zooms under the grid.
        connect(m_target, &QQuickItem::xChanged, this, &TpWorkspaceGridItem::redraw);
        connect(m_target, &QQuickItem::yChanged, this, &TpWorkspaceGridItem::redraw);
        connect(m_target, &QQuickItem::widthChanged, this, &TpWorkspaceGridItem::redraw);
        connect(m_target, &QQuickItem::heightChanged, this, &TpWorkspaceGridItem::redraw);
        connect(m_target, &QQuickItem::scaleChanged, this, &TpWorkspaceGridItem::redraw);
    }
    emit targetChanged(m_target);
}

// Spacings below one pixel would divide by zero.
void TpWorkspaceGridItem::setHorizontalSpacing(int spacing)
{
    if (spacing < 1 || m_horizontalSpacing == spacing)
        return;
    m_horizontalSpacing = spacing;
    emit horizontalSpacingChanged(m_horizontalSpacing);
}

// A rejected or unchanged value leaves the old spacing and emits nothing, so paint can divide by
// it.
void TpWorkspaceGridItem::setVerticalSpacing(int spacing)
{
    if (spacing < 1 || m_verticalSpacing == spacing)
        return;
    m_verticalSpacing = spacing;
    emit verticalSpacingChanged(m_verticalSpacing);
}

void TpWorkspaceGridItem::setLineStyle(Qt::PenStyle lineStyle)
{
    if (m_lineStyle == lineStyle)
        return;
    m_lineStyle = lineStyle;
    emit lineStyleChanged(m_lineStyle);
}

void TpWorkspaceGridItem::setColor(QColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged(m_color);
}

void TpWorkspaceGridItem::redraw() { update(); }

void TpWorkspaceGridItem::paint(QPainter* painter)
{
    if (width() <= 0 || height() <= 0 || !m_target)
        return;
    // The visible area in target coordinates; an empty one would make the scales below divide by
    // zero.
    const QRectF r = mapRectToItem(m_target, boundingRect());
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QPen pen(m_color, 1, m_lineStyle);
    // A cosmetic pen keeps its width whatever transform the painter has.
    pen.setCosmetic(true);
    painter->setPen(pen);
    const double sx = width() / r.width();
    const double sy = height() / r.height();
    const int hs = m_horizontalSpacing;
    const int vs = m_verticalSpacing;
    // Rounds inwards to the multiples in view. With width 400, r from -30 to 170 and spacing 20,
    // sx is 2, firstX -20 and lastX 160: ten lines, from x = 20 to x = 380. With r from 10 to 60
    // and spacing 100, firstX 100 exceeds lastX 0 and none is drawn.
    const int firstX = int(std::ceil(r.left() / hs)) * hs;
    const int lastX = int(std::floor(r.right() / hs)) * hs;
    for (int i = 0, n = (lastX - firstX) / hs; i <= n && lastX >= firstX; ++i) {
        const int x = int((firstX + i * hs - r.left()) * sx);
        painter->drawLine(x, 0, x, int(height()));
    }
    const int firstY = int(std::ceil(r.top() / vs)) * vs;
    const int lastY = int(std::floor(r.bottom() / vs)) * vs;
    for (int i = 0, n = (lastY - firstY) / vs; i <= n && lastY >= firstY; ++i) {
        const int y = int((firstY + i * vs - r.top()) * sy);
        painter->drawLine(0, y, int(width()), y);
    }
}
