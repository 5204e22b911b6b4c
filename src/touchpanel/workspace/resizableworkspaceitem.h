#pragma once

#include <QQuickItem>

// The workspace's zoom item: every page layer takes its centre and scale from it.
class ResizableWorkspaceItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ResizableWorkspaceItem(QQuickItem* parent = nullptr);

    QRectF rect() const { return rect(this); }
    static QRectF rect(const QQuickItem* item);

public slots:
    // Scales about a point in the item's own coordinates; that point stays in place.
    void resizeItem(double scaleFactor, QPointF position);
    void moveToCenter(QQuickItem* item);
    QRectF calcMoveCenter(QQuickItem* item);
    QRectF calcMoveCenterSize(QQuickItem* item, QSizeF size);
};
