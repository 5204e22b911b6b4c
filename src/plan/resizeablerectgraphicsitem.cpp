/*
 * Keeps a rectangle in plan coordinates and places nine handle items around it on the scene. A
 * handle reports hovering and drag steps by signal; the slots here take the step to plan units,
 * change m_rect and put all handles back in place through calculateItems. The handle under the
 * mouse is remembered in m_activeItem and decides the cursor. No signal tells of a changed
 * rectangle, so its user reads it with getRect.
 */
#include "plan/resizeablerectgraphicsitem.h"

#include "plan/customgraphicsscene.h"
#include "plan/resizeboxitem.h"

#include <QGraphicsView>

namespace {

// The order is the index into m_handles, and getActiveItem and handle() number the handles one
// higher, so reordering these changes the public numbers.
enum Handle { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

} // namespace

// Without a scene the zoom stays 0: all handles sit at the origin and drags are ignored until
// setSceneParams supplies a zoom.
RsizeableRectGraphicsItem::RsizeableRectGraphicsItem(CustomGraphicsScene* scene)
    : QObject(nullptr)
    , m_scene(scene)
{
    for (int i = 0; i < kHandles; ++i) {
        auto* handle = new ResizeBoxItem;
        m_handles[i] = handle;
        if (m_scene)
            m_scene->addItem(handle);
        connect(handle, &ResizeBoxItem::mouseEntered, this, &RsizeableRectGraphicsItem::slotMouseEntered);
        connect(handle, &ResizeBoxItem::mouseLeaved, this, &RsizeableRectGraphicsItem::slotMouseLeaved);
        connect(handle, &ResizeBoxItem::moveOffset, this, &RsizeableRectGraphicsItem::slotMouseMove);
    }
    m_visible = true;
    if (m_scene) {
        m_zoom = float(m_scene->getZoom());
        m_offset = m_scene->getOffset();
    }
    calculateItems();
    m_rect = QRectF(0, 0, 100, 200);
    calculateItems();
}

// The handles belong to the scene once added; the scene deletes them.
RsizeableRectGraphicsItem::~RsizeableRectGraphicsItem() = default;

QPointF RsizeableRectGraphicsItem::handlePoint(int index) const
{
    const qreal x = m_rect.x();
    const qreal y = m_rect.y();
    const qreal w = m_rect.width();
    const qreal h = m_rect.height();
    const qreal cx = x + w / 2;
    const qreal cy = y + h / 2;
    switch (index) {
    case TopLeft:
        return QPointF(x, y);
    case Top:
        return QPointF(cx, y);
    case TopRight:
        return QPointF(x + w, y);
    case Left:
        return QPointF(x, cy);
    case Center:
        return QPointF(cx, cy);
    case Right:
        return QPointF(x + w, cy);
    case BottomLeft:
        return QPointF(x, y + h);
    case Bottom:
        return QPointF(cx, y + h);
    default:
        return QPointF(x + w, y + h);
    }
}

// Only the position is scaled, not the handle itself, so handles keep their size at any zoom.
void RsizeableRectGraphicsItem::calculateItems()
{
    for (int i = 0; i < kHandles; ++i)
        m_handles[i]->setPos((handlePoint(i) + m_offset) * m_zoom);
}

void RsizeableRectGraphicsItem::setRect(QRectF rect)
{
    m_rect = rect;
    calculateItems();
}

void RsizeableRectGraphicsItem::setSceneParams(QPointF offset, float zoom)
{
    m_offset = offset;
    m_zoom = zoom;
    calculateItems();
}

void RsizeableRectGraphicsItem::setZValue(float z)
{
    for (ResizeBoxItem* handle : m_handles)
        handle->setZValue(z);
}

void RsizeableRectGraphicsItem::setVisible(bool visible)
{
    m_visible = visible;
    for (ResizeBoxItem* handle : m_handles)
        handle->setVisible(visible);
}

bool RsizeableRectGraphicsItem::containsItem(QGraphicsItem* item) const
{
    if (!item)
        return false;
    for (ResizeBoxItem* handle : m_handles) {
        if (handle == item)
            return true;
    }
    return false;
}

int RsizeableRectGraphicsItem::getActiveItem() const
{
    for (int i = 0; i < kHandles; ++i) {
        if (m_handles[i] == m_activeItem)
            return i + 1;
    }
    return 0;
}

ResizeBoxItem* RsizeableRectGraphicsItem::handle(int number) const
{
    if (number < 1 || number > kHandles)
        return nullptr;
    return m_handles[number - 1];
}

// Looks the view up again on each call, replacing whatever setViewport stored; null when the scene
// has no view.
void RsizeableRectGraphicsItem::findViewport()
{
    const QList<QGraphicsView*> views = m_scene ? m_scene->views() : QList<QGraphicsView*>();
    m_viewport = views.isEmpty() ? nullptr : views.first();
}

void RsizeableRectGraphicsItem::doCursors()
{
    findViewport();
    if (!m_viewport || !m_activeItem)
        return;
    // With exactly one negative side the rectangle is flipped, and its top-left corner lies on the
    // other diagonal, so the two diagonal cursors swap. With both negative it is turned by half a
    // circle and the diagonals stay as they were.
    const bool mirrored = (m_rect.width() < 0) != (m_rect.height() < 0);
    const Qt::CursorShape falling = mirrored ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
    const Qt::CursorShape rising = mirrored ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (getActiveItem() - 1) {
    case Top:
    case Bottom:
        shape = Qt::SizeVerCursor;
        break;
    case Left:
    case Right:
        shape = Qt::SizeHorCursor;
        break;
    case Center:
        shape = Qt::SizeAllCursor;
        break;
    case TopLeft:
    case BottomRight:
        shape = falling;
        break;
    // TopRight and BottomLeft.
    default:
        shape = rising;
        break;
    }
    m_viewport->setCursor(shape);
}

void RsizeableRectGraphicsItem::slotMouseEntered()
{
    m_activeItem = qobject_cast<ResizeBoxItem*>(sender());
    doCursors();
}

void RsizeableRectGraphicsItem::slotMouseLeaved()
{
    m_activeItem = nullptr;
    findViewport();
    if (m_viewport)
        m_viewport->unsetCursor();
}

// Moves the sides that belong to the sending handle and leaves the opposite ones in place.
// Dragging TopLeft by (10,20) at zoom 2 turns (0,0,100,200) into (5,10,95,190), whose far corner
// is still (100,200). Nothing stops a side at zero: Right dragged by -150 plan units makes a width
// of 100 into -50.
void RsizeableRectGraphicsItem::slotMouseMove(QPointF offset)
{
    if (m_zoom == 0)
        return;
    const qreal dx = offset.x() / m_zoom;
    const qreal dy = offset.y() / m_zoom;
    qreal x = m_rect.x();
    qreal y = m_rect.y();
    qreal w = m_rect.width();
    qreal h = m_rect.height();
    int index = -1;
    for (int i = 0; i < kHandles; ++i) {
        if (m_handles[i] == sender())
            index = i;
    }
    switch (index) {
    case TopLeft:
        x += dx, y += dy, w -= dx, h -= dy;
        break;
    case Top:
        y += dy, h -= dy;
        break;
    case TopRight:
        y += dy, w += dx, h -= dy;
        break;
    case Left:
        x += dx, w -= dx;
        break;
    case Center:
        x += dx, y += dy;
        break;
    case Right:
        w += dx;
        break;
    case BottomLeft:
        x += dx, w -= dx, h += dy;
        break;
    case Bottom:
        h += dy;
        break;
    case BottomRight:
        w += dx, h += dy;
        break;
    default:
        return;
    }
    m_rect = QRectF(x, y, w, h);
    calculateItems();
    // The drag may have turned a side negative, which changes the diagonal cursors.
    doCursors();
}
