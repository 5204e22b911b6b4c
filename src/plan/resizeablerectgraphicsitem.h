#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

class CustomGraphicsScene;
class QGraphicsItem;
class QWidget;
class ResizeBoxItem;

// A rectangle of the plan that the user moves and resizes with nine square handles
// (corners, edge midpoints, centre). It draws nothing else. The rectangle is kept as
// dragged, so its width or height may become negative.
class RsizeableRectGraphicsItem : public QObject
{
    Q_OBJECT

public:
    explicit RsizeableRectGraphicsItem(CustomGraphicsScene* scene);
    ~RsizeableRectGraphicsItem() override;

    QRectF getRect() const { return m_rect; }
    void setSceneParams(QPointF offset, float zoom);
    void calculateItems();
    void setZValue(float z);
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    bool containsItem(QGraphicsItem* item) const;
    // 1 to 9 (top-left, top, top-right, left, centre, right, bottom-left, bottom,
    // bottom-right) for the handle under the mouse; 0 for none.
    int getActiveItem() const;
    void setViewport(QWidget* viewport) { m_viewport = viewport; }
    void findViewport();
    void doCursors();
    // The handle by its number (1 to 9); null outside.
    ResizeBoxItem* handle(int number) const;

public slots:
    void setRect(QRectF rect);

private slots:
    void slotMouseEntered();
    void slotMouseLeaved();
    void slotMouseMove(QPointF offset);

private:
    enum { kHandles = 9 };
    QPointF handlePoint(int index) const;

    QRectF m_rect;
    ResizeBoxItem* m_handles[kHandles] = {};
    ResizeBoxItem* m_activeItem = nullptr;
    CustomGraphicsScene* m_scene;
    QWidget* m_viewport = nullptr;
    QPointF m_offset;
    float m_zoom = 0;
    bool m_visible = true;
};
