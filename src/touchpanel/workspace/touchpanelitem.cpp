/*
 * Turns property changes of the item into scene-graph updates. A setter stores the new value,
 * emits its signal and asks for a repaint; Qt Quick later calls updatePaintNode, which creates or
 * reuses the node and pushes the current look into it. Changes that the node cannot take over, a
 * new source or material type, raise a flag that makes the next repaint build a fresh node.
 */
#include "touchpanel/workspace/touchpanelitem.h"

#include "touchpanel/workspace/touchpanelitemnode.h"

#include <QSGTextureProvider>

namespace {

// Returns whether the value changed, which the setters use to skip the signal and the repaint.
// Doubles go to the overload below, since a non-template match is preferred.
template <class T>
bool touchpanelItemAssign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// The comparison is relative, to about one part in 10^12: a radius going from 5 to 5 + 1e-13 is
// dropped, 5 to 5.001 is stored. Against 0 only an exact 0 counts as equal, so 0 to 1e-15 is a
// change.
bool touchpanelItemAssign(double& field, double value)
{
    if (qFuzzyCompare(field, value))
        return false;
    field = value;
    return true;
}

// Gives null for a missing item and for one that provides no texture; the node accepts null and
// leaves that texture unset.
QSGTextureProvider* touchpanelItemProvider(QQuickItem* item)
{
    return item && item->isTextureProvider() ? item->textureProvider() : nullptr;
}

} // namespace

// Stores, notifies and repaints on a change.
#define TOUCHPANEL_ITEM_SETTER(setter, field, signal, extra) \
    void TouchpanelItem::setter(decltype(field) value)        \
    {                                                         \
        if (!touchpanelItemAssign(field, value))              \
            return;                                           \
        extra;                                                \
        emit signal(field);                                   \
        update();                                             \
    }

// The last argument runs after the value is stored and before the signal, so the flag is already
// up when a handler or the repaint looks at the item.
TOUCHPANEL_ITEM_SETTER(setSourceItem, m_sourceItem, sourceItemChanged, m_sourceChanged = true)
TOUCHPANEL_ITEM_SETTER(setSourceItem_2, m_sourceItem_2, sourceItem_2Changed, m_source2Changed = true)
TOUCHPANEL_ITEM_SETTER(setColor, m_color, colorChanged, )
TOUCHPANEL_ITEM_SETTER(setColor_2, m_color_2, color_2Changed, )
TOUCHPANEL_ITEM_SETTER(setRadius, m_radius, radiusChanged, )
TOUCHPANEL_ITEM_SETTER(setVertical, m_vertical, verticalChanged, )
TOUCHPANEL_ITEM_SETTER(setProgress, m_progress, progressChanged, )
TOUCHPANEL_ITEM_SETTER(setBorderColor, m_borderColor, borderColorChanged, )
TOUCHPANEL_ITEM_SETTER(setBorderWidth, m_borderWidth, borderWidthChanged, )
TOUCHPANEL_ITEM_SETTER(setItemType, m_itemType, itemTypeChanged, m_itemTypeChanged = true)
TOUCHPANEL_ITEM_SETTER(setMaterialType, m_materialType, materialTypeChanged, m_materialTypeChanged = true)
TOUCHPANEL_ITEM_SETTER(setFillEnabled, m_fillEnabled, fillEnabledChanged, )
TOUCHPANEL_ITEM_SETTER(setBorderEnabled, m_borderEnabled, borderEnabledChanged, )
// The image opacity reaches the node only at a repaint, so its change schedules one.
TOUCHPANEL_ITEM_SETTER(setImageOpacity, m_imageOpacity, imageOpacityChanged, )

#undef TOUCHPANEL_ITEM_SETTER

TouchpanelItem::TouchpanelItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode and nothing is drawn.
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void TouchpanelItem::setImage2Opacity(double image2Opacity)
{
    // Kept for the views; the node does not use it.
    if (!touchpanelItemAssign(m_image2Opacity, image2Opacity))
        return;
    emit image2OpacityChanged(m_image2Opacity);
}

void TouchpanelItem::textureUpdated()
{
    update();
}

TouchpanelItemNode* TouchpanelItem::createNode(QSGTextureProvider* provider, QSGTextureProvider* provider2)
{
    return new TouchpanelItemNode(provider, provider2, m_materialType);
}

QSGNode* TouchpanelItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The node has QObject as its first base and QSGNode as its second, so the cast shifts the
    // address; static_cast does that correctly and keeps null as null.
    auto* node = static_cast<TouchpanelItemNode*>(oldNode);
    if (node && (m_sourceChanged || m_source2Changed || m_materialTypeChanged)) {
        delete node;
        node = nullptr;
    }
    m_sourceChanged = false;
    m_source2Changed = false;
    m_materialTypeChanged = false;

    if (!node) {
        node = createNode(touchpanelItemProvider(m_sourceItem), touchpanelItemProvider(m_sourceItem_2));
        // A fresh node has the defaults: push the shape too.
        m_itemTypeChanged = true;
    }
    if (m_itemTypeChanged) {
        node->setItemType(m_itemType);
        m_itemTypeChanged = false;
    }
    // The setters merely note that the geometry is out of date, so updateGeometry has to come
    // after them to tessellate with the new values.
    updateNode(node);
    node->updateGeometry();
    return node;
}

// Runs on each repaint; node setters that compare first make an unchanged value cost nothing. The
// opacities cross over: the imageOpacity property goes to setOpacity, while the node's two image
// opacities are the alphas of the colours. A colour with alpha 51 gives 51 / 255 = 0.2.
void TouchpanelItem::updateNode(TouchpanelItemNode* node)
{
    node->setRect(boundingRect(), m_radius);
    node->setColor(m_color);
    node->setColor2(m_color_2);
    node->setBorderWidth(m_borderWidth);
    node->setOpacity(m_imageOpacity);
    node->setImageOpacity(m_color.alphaF());
    node->setImage2Opacity(m_color_2.alphaF());
    node->setBorderColor(m_borderColor);
    node->setFillEnabled(m_fillEnabled);
    node->setBorderEnabled(m_borderEnabled);
    node->setProgress(m_progress);
    node->setVertical(m_vertical);
}
