#pragma once

#include <QGraphicsRectItem>
#include <QObject>
#include <QPointF>

// One square handle of the resize frame; it reports drags and hovers, the frame moves it.
class ResizeBoxItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    ResizeBoxItem();
    ~ResizeBoxItem() override;

signals:
    void mouseEntered();
    void mouseLeaved();
    void moveOffset(QPointF offset);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF m_lastPos;
};
