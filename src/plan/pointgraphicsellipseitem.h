#pragma once

#include <QGraphicsEllipseItem>
#include <QObject>
#include <QPointF>

// The handle of one vertex of a zone polygon; its drawing moves it.
class PointGraphicsEllipseItem : public QObject, public QGraphicsEllipseItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    explicit PointGraphicsEllipseItem(const QRectF& rect);
    ~PointGraphicsEllipseItem() override;

signals:
    void moveOffset(QPointF offset);
    void doubleClicked();
    void pressed();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF m_lastPos;
};
