#include "touchpanel/workspace/resizableworkspaceitem.h"

#include <QMatrix4x4>

ResizableWorkspaceItem::ResizableWorkspaceItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

QRectF ResizableWorkspaceItem::rect(const QQuickItem* item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

void ResizableWorkspaceItem::resizeItem(double scaleFactor, QPointF position)
{
    QMatrix4x4 transform;
    transform.translate(float(position.x()), float(position.y()));
    transform.scale(float(scaleFactor));
    transform.translate(float(-position.x()), float(-position.y()));
    const QRectF mapped = transform.mapRect(QRectF(0, 0, width(), height()));
    setX(x() + mapped.x());
    setY(y() + mapped.y());
    setWidth(mapped.width());
    setHeight(mapped.height());
}

void ResizableWorkspaceItem::moveToCenter(QQuickItem* item)
{
    if (!item)
        return;
    const QRectF target = calcMoveCenter(item);
    setPosition(target.topLeft());
}

QRectF ResizableWorkspaceItem::calcMoveCenter(QQuickItem* item) { return calcMoveCenterSize(item, size()); }

QRectF ResizableWorkspaceItem::calcMoveCenterSize(QQuickItem* item, QSizeF size)
{
    if (!item)
        return rect();
    const QRectF outer = rect(item);
    return QRectF(outer.x() + outer.width() / 2 - size.width() / 2, outer.y() + outer.height() / 2 - size.height() / 2,
                  size.width(), size.height());
}
