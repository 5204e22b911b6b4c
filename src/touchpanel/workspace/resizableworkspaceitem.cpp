#include "touchpanel/workspace/resizableworkspaceitem.h"

#include <QMatrix4x4>

ResizableWorkspaceItem::ResizableWorkspaceItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

QRectF ResizableWorkspaceItem::rect(const QQuickItem* item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

namespace {

// Where a property is going: the end of its running animation, else its value now.
qreal settledValue(const QQuickItem* item, const char* property, const char* behaviorAlias)
{
    const qreal current = item->property(property).toReal();
    auto* behavior = qvariant_cast<QObject*>(item->property(behaviorAlias));
    if (!behavior || !behavior->property("enabled").toBool())
        return current;
    auto* animation = qvariant_cast<QObject*>(behavior->property("animation"));
    if (!animation || !animation->property("running").toBool())
        return current;
    const QVariant target = behavior->property("targetValue");
    return target.isValid() ? target.toReal() : current;
}

} // namespace

void ResizableWorkspaceItem::resizeItem(double scaleFactor, QPointF position)
{
    // Scaled from where a running zoom ends, so quick wheel turns add up in full; the
    // point under the pointer stays where it is now.
    const QRectF settled(settledValue(this, "x", "xBehaviorId"), settledValue(this, "y", "yBehaviorId"),
                         settledValue(this, "width", "widthBehaviorId"),
                         settledValue(this, "height", "heightBehaviorId"));
    const QPointF fixed = QPointF(x(), y()) + position;
    QMatrix4x4 transform;
    transform.translate(float(fixed.x()), float(fixed.y()));
    transform.scale(float(scaleFactor));
    transform.translate(float(-fixed.x()), float(-fixed.y()));
    const QRectF mapped = transform.mapRect(settled);
    // Through the property system, so the view's animations take the change.
    setProperty("x", mapped.x());
    setProperty("y", mapped.y());
    setProperty("width", mapped.width());
    setProperty("height", mapped.height());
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
