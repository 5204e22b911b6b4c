/*
 * Computes the bounding rectangle of a source item and a list of further items, in the source's
 * coordinates, and its margins against the source's edges. watch() ties the items' geometry
 * signals to itemUpdated(), which rebuilds the union, then the margins, then the rectangle. Change
 * signals are sent only when a value differs by more than rounding.
 */
#include "touchpanel/workspace/shadowrectangle.h"

namespace {

bool shadowRectangleAssign(double& field, double value)
{
    // The added 1 lets values around zero compare as equal despite rounding. The result tells the
    // caller whether to emit its signal.
    if (qFuzzyCompare(1 + field, 1 + value))
        return false;
    field = value;
    return true;
}

// Gives null for an invalid variant or an object that is no QQuickItem; the callers skip such
// entries.
QQuickItem* shadowRectangleItem(const QVariant& value)
{
    return value.isValid() ? qobject_cast<QQuickItem*>(value.value<QObject*>()) : nullptr;
}

} // namespace

ShadowRectangle::ShadowRectangle(QObject* parent)
    : QObject(parent)
{
}

void ShadowRectangle::watch(QQuickItem* item)
{
    // The same item can come back in a later list; the unique connection keeps itemUpdated() from
    // running several times per change.
    for (auto signal : { &QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                         &QQuickItem::heightChanged, &QQuickItem::visibleChanged })
        connect(item, signal, this, &ShadowRectangle::itemUpdated, Qt::UniqueConnection);
}

void ShadowRectangle::setSource(QQuickItem* source)
{
    if (m_source == source)
        return;
    m_source = source;
    if (source)
        watch(source);
    emit sourceChanged(source);
}

void ShadowRectangle::setItems(const QVariantList& items)
{
    if (m_items == items)
        return;
    m_items = items;
    for (const QVariant& value : items) {
        if (QQuickItem* item = shadowRectangleItem(value))
            watch(item);
    }
    emit itemsChanged(m_items);
    itemUpdated();
}

void ShadowRectangle::itemUpdated()
{
    if (!m_source)
        return;
    const double width = m_source->width();
    const double height = m_source->height();
    QRectF r(0, 0, width, height);
    for (const QVariant& value : qAsConst(m_items)) {
        // Maps the item's local rectangle, so its position, scale and rotation count; a rotated
        // item adds its bounding box.
        if (QQuickItem* item = shadowRectangleItem(value))
            r = r.united(item->mapRectToItem(m_source, QRectF(0, 0, item->width(), item->height())));
    }
    // An overhang gives a negative margin. With a source 100 wide and an item from -10 to 130, the
    // left margin is -10 and the right one 100 - 130 = -30.
    if (shadowRectangleAssign(m_topMargin, r.top()))
        emit topMarginChanged(m_topMargin);
    if (shadowRectangleAssign(m_bottomMargin, height - r.bottom()))
        emit bottomMarginChanged(m_bottomMargin);
    if (shadowRectangleAssign(m_leftMargin, r.left()))
        emit leftMarginChanged(m_leftMargin);
    if (shadowRectangleAssign(m_rightMargin, width - r.right()))
        emit rightMarginChanged(m_rightMargin);
    setRect(r);
}

void ShadowRectangle::setRect(const QRectF& rect)
{
    if (qFuzzyCompare(1 + m_rect.x(), 1 + rect.x()) && qFuzzyCompare(1 + m_rect.y(), 1 + rect.y())
        && qFuzzyCompare(1 + m_rect.width(), 1 + rect.width()) && qFuzzyCompare(1 + m_rect.height(), 1 + rect.height()))
        return;
    m_rect = rect;
    // Updated before rectChanged goes out, so listeners find a size that matches the rectangle.
    setRectSize(rect.size());
    emit rectChanged(m_rect);
}

void ShadowRectangle::setRectSize(const QSizeF& rectSize)
{
    if (qFuzzyCompare(1 + m_rectSize.width(), 1 + rectSize.width()) && qFuzzyCompare(1 + m_rectSize.height(), 1 + rectSize.height()))
        return;
    m_rectSize = rectSize;
    emit rectSizeChanged(m_rectSize);
}

// A margin set by hand lasts only until itemUpdated() next runs with a source and writes the
// computed value over it. The same holds for the other three setters.
void ShadowRectangle::setLeftMargin(double margin)
{
    if (shadowRectangleAssign(m_leftMargin, margin))
        emit leftMarginChanged(m_leftMargin);
}

void ShadowRectangle::setRightMargin(double margin)
{
    if (shadowRectangleAssign(m_rightMargin, margin))
        emit rightMarginChanged(m_rightMargin);
}

void ShadowRectangle::setTopMargin(double margin)
{
    if (shadowRectangleAssign(m_topMargin, margin))
        emit topMarginChanged(m_topMargin);
}

void ShadowRectangle::setBottomMargin(double margin)
{
    if (shadowRectangleAssign(m_bottomMargin, margin))
        emit bottomMarginChanged(m_bottomMargin);
}
