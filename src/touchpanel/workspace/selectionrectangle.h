/*
 * Exposes the two drag points to QML; the resulting rectangle lives in the item's own position and
 * size.
 */
#pragma once

#include <QPointF>
#include <QQuickItem>

// The rubber band: its geometry is the rectangle between the start and current points.
class SelectionRectangle : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF startPoint READ startPoint WRITE setStartPoint NOTIFY startPointChanged)
    Q_PROPERTY(QPointF currentPoint READ currentPoint WRITE setCurrentPoint NOTIFY currentPointChanged)

public:
    explicit SelectionRectangle(QQuickItem* parent = nullptr);

    QPointF startPoint() const { return m_startPoint; }
    QPointF currentPoint() const { return m_currentPoint; }

public slots:
    void setStartPoint(QPointF point);
    void setCurrentPoint(QPointF point);
    // The rectangle is in the parent's coordinates, as QQuickItem positions are.
    void setRect(QRectF rect);
    // Accepts the points in either order: (50, 40) and (20, 90) give x 20, y 40, width 30, height
    // 50.
    QRectF rectFromPoints(QPointF a, QPointF b);

signals:
    void startPointChanged(QPointF point);
    void currentPointChanged(QPointF point);

private:
    QPointF m_startPoint;
    QPointF m_currentPoint;
};
