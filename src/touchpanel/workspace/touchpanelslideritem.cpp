/*
 * Keeps the slider's fill material and padding on the item and carries them into its scene-graph
 * node. The setters store, notify and request an update; createNode() and updateNode() then hand
 * the values over.
 */
#include "touchpanel/workspace/touchpanelslideritem.h"

#include "touchpanel/workspace/touchpanelslidernode.h"

TouchpanelSliderItem::TouchpanelSliderItem(QQuickItem* parent)
    : TouchpanelItem(parent)
{
}

void TouchpanelSliderItem::setForegroundMaterialType(TouchpanelItem::MaterialType type)
{
    if (m_foregroundMaterialType == type)
        return;
    m_foregroundMaterialType = type;
    // The node picks its material class in its constructor, so updateNode() alone cannot apply a
    // new type.
    m_materialTypeChanged = true;
    emit foregroundMaterialTypeChanged(m_foregroundMaterialType);
    update();
}

void TouchpanelSliderItem::setPadding(int padding)
{
    if (m_padding == padding)
        return;
    m_padding = padding;
    emit paddingChanged(m_padding);
    update();
}

TouchpanelItemNode* TouchpanelSliderItem::createNode(QSGTextureProvider* provider, QSGTextureProvider* provider2)
{
    return new TouchpanelSliderNode(provider, provider2, materialType(),
                                    m_foregroundMaterialType);
}

void TouchpanelSliderItem::updateNode(TouchpanelItemNode* node)
{
    TouchpanelItem::updateNode(node);
    // The cast relies on createNode() returning a TouchpanelSliderNode.
    static_cast<TouchpanelSliderNode*>(node)->setPadding(m_padding);
}
