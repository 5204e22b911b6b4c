/*
 * Turns mouse events into signals. The base handlers are not called, so a press stays accepted and
 * does not reach items underneath.
 */
#include "plan/zonegraphicspolygonitem.h"

#include <QGraphicsSceneMouseEvent>

ZoneGraphicsPolygonItem::ZoneGraphicsPolygonItem(const QPolygonF& polygon)
    : QObject(nullptr)
    , QGraphicsPolygonItem(polygon)
{
}

ZoneGraphicsPolygonItem::~ZoneGraphicsPolygonItem() = default;

void ZoneGraphicsPolygonItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
    emit pressed();
}

void ZoneGraphicsPolygonItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    // Ctrl+Shift counts as Shift here, while Ctrl alone emits nothing.
    if (event->modifiers() & Qt::ShiftModifier)
        emit shiftDoubleClick();
    else if (event->modifiers() == Qt::NoModifier)
        emit doubleClicked(event->scenePos());
}
