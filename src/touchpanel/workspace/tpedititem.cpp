/*
 * Moves a look between an outside item and the editor's copy, and converts colours for the editor
 * views. copyFromSourceItem() fills the copy and updateSourceItem() writes it back; both do
 * nothing while either item is null.
 */
#include "touchpanel/workspace/tpedititem.h"

#include "model/touchpanel/tpwidgetitem.h"

namespace {

bool tpEditItemInRange(int channel)
{
    return channel >= 0 && channel <= 255;
}

} // namespace

TpEditItem::TpEditItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void TpEditItem::setEditedItem(TpWidgetItem* editedItem)
{
    if (m_editedItem == editedItem)
        return;
    m_editedItem = editedItem;
    emit editedItemChanged(m_editedItem);
}

void TpEditItem::updateSourceItem(TpWidgetItem* item)
{
    if (item && m_editedItem)
        item->copyFromOther(*m_editedItem);
}

void TpEditItem::copyFromSourceItem(TpWidgetItem* item)
{
    if (item && m_editedItem)
        m_editedItem->copyFromOtherNotify(*item);
}

// Each channel is blended as fractions, then scaled and truncated: white at alpha 0.5 over black
// gives 127.5, so 127.
QColor TpEditItem::mixColors(QColor src, QColor dst) const
{
    const float a = float(src.alphaF());
    const auto mix = [a](qreal s, qreal d) { return int((float(s) * a + float(d) * (1 - a)) * 255); };
    const int r = mix(src.redF(), dst.redF());
    const int g = mix(src.greenF(), dst.greenF());
    const int b = mix(src.blueF(), dst.blueF());
    if (!tpEditItemInRange(r) || !tpEditItemInRange(g) || !tpEditItemInRange(b))
        return QColor();
    return QColor(r, g, b, 255);
}

QVector4D TpEditItem::colorToVector(QColor color) const
{
    return QVector4D(float(color.redF()), float(color.greenF()), float(color.blueF()), float(color.alphaF()));
}

// Components are expected in 0 to 1 and truncated, so 0.5 becomes 127. One component out of range,
// such as 1.1 (280), makes the whole result an invalid colour.
QColor TpEditItem::vectorToColor(QVector4D vector) const
{
    const int r = int(vector.x() * 255);
    const int g = int(vector.y() * 255);
    const int b = int(vector.z() * 255);
    const int a = int(vector.w() * 255);
    if (!tpEditItemInRange(r) || !tpEditItemInRange(g) || !tpEditItemInRange(b) || !tpEditItemInRange(a))
        return QColor();
    return QColor(r, g, b, a);
}
