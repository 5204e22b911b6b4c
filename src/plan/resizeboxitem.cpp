/*
 * A small square that reports hovering and left-button drags by signal and leaves moving itself to
 * the receiver.
 */
#include "plan/resizeboxitem.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

// The square is centred on the item's origin, so setPos places its middle.
ResizeBoxItem::ResizeBoxItem()
    : QObject(nullptr)
    , QGraphicsRectItem(-5, -5, 10, 10)
{
    setPen(QPen(QBrush(Qt::lightGray), 1));
    setBrush(QBrush(Qt::black));
    setAcceptHoverEvents(true);
}

ResizeBoxItem::~ResizeBoxItem() = default;

void ResizeBoxItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsRectItem::hoverEnterEvent(event);
    emit mouseEntered();
}

void ResizeBoxItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsRectItem::hoverLeaveEvent(event);
    emit mouseLeaved();
}

void ResizeBoxItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Taken whatever the button, so the handle grabs the mouse until release.
    if (event->buttons() == Qt::LeftButton)
        m_lastPos = event->scenePos();
}

void ResizeBoxItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_lastPos = event->scenePos();
}

// Sends the step since the last position, not the whole drag: from a press at (100,100), moves to
// (103,100) and (105,100) send (3,0) and (2,0). Scene coordinates keep this right while the item
// itself moves.
void ResizeBoxItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    emit moveOffset(event->scenePos() - m_lastPos);
    m_lastPos = event->scenePos();
}
