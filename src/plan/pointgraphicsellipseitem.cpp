/*
 * Turns mouse events on the handle into signals and never changes its own position, so a receiver
 * has to do the moving.
 */
#include "plan/pointgraphicsellipseitem.h"

#include <QGraphicsSceneMouseEvent>

PointGraphicsEllipseItem::PointGraphicsEllipseItem(const QRectF& rect)
    : QObject(nullptr)
    , QGraphicsEllipseItem(rect)
{
}

PointGraphicsEllipseItem::~PointGraphicsEllipseItem() = default;

void PointGraphicsEllipseItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The base handler is left out: it ignores the press on an item that is neither movable nor
    // selectable, and the moves would then not arrive here.
    m_lastPos = event->scenePos();
    emit pressed();
}

void PointGraphicsEllipseItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    emit moveOffset(event->scenePos() - m_lastPos);
    // Makes each offset relative to the previous event: a drag from x 10 over 13 to 15 reports 3,
    // then 2.
    m_lastPos = event->scenePos();
}

void PointGraphicsEllipseItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
    emit doubleClicked();
}
