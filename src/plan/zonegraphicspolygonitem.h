#pragma once

#include <QGraphicsPolygonItem>
#include <QObject>
#include <QPointF>

// One polygon of a zone on the plan; it reports presses and double clicks to its drawing.
class ZoneGraphicsPolygonItem : public QObject, public QGraphicsPolygonItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    explicit ZoneGraphicsPolygonItem(const QPolygonF& polygon);
    ~ZoneGraphicsPolygonItem() override;

signals:
    void doubleClicked(QPointF scenePos);
    void shiftDoubleClick();
    void pressed();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};
