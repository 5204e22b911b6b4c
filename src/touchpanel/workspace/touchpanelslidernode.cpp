/*
 * Draws the progress fill of a slider as a child node over the base shape. Setters for colour,
 * progress and direction change only the fill's material, while padding and shape changes go
 * through updateGeometry(), which rebuilds the base outline and then the fill.
 */
#include "touchpanel/workspace/touchpanelslidernode.h"

#include "touchpanel/workspace/nvmaterials.h"

TouchpanelSliderNode::TouchpanelSliderNode(QSGTextureProvider* provider, QSGTextureProvider* provider2, MaterialType type,
                                           MaterialType foregroundType)
    : TouchpanelItemNode(provider, provider2, type)
{
    // Only the pure image type gets the image material; every other type, ColorImageMaterialType
    // included, falls to the colour one.
    if (foregroundType == TouchpanelItem::ImageMaterialType) {
        m_foregroundMaterial = new ImageProgressMaterial;
    } else {
        m_foregroundMaterial = new ColorProgressMaterial;
        m_foregroundMaterial->setColor(Qt::blue);
    }
    m_foregroundMaterial->setVertical(true);
    if (m_provider2)
        m_foregroundMaterial->setTexture(m_provider2->texture());
    m_foregroundNode = createGeometryNode(m_foregroundAttributes, m_foregroundMaterial);
    // Appended after the base constructor has run, so the fill is drawn over what that added.
    appendChildNode(m_foregroundNode);
}

TouchpanelSliderNode::~TouchpanelSliderNode()
{
    // Detached before deletion, so the parent no longer lists a node that is gone.
    removeChildNode(m_foregroundNode);
    delete m_foregroundNode;
}

void TouchpanelSliderNode::setColor2(const QColor& color)
{
    if (m_foregroundMaterial->color() == color)
        return;
    m_foregroundMaterial->setColor(color);
    m_foregroundNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelSliderNode::setProgress(double progress)
{
    if (m_foregroundMaterial->progress() == progress)
        return;
    m_foregroundMaterial->setProgress(progress);
    m_foregroundNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelSliderNode::setVertical(bool vertical)
{
    if (m_foregroundMaterial->vertical() == vertical)
        return;
    m_foregroundMaterial->setVertical(vertical);
    m_foregroundNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelSliderNode::setPadding(int padding)
{
    // The new inset takes effect when updateGeometry() next runs.
    m_padding = padding;
    m_foregroundNode->markDirty(QSGNode::DirtyGeometry);
    markGeometryOutOfDate();
}

void TouchpanelSliderNode::setForegroundEnabled(bool enabled)
{
    m_foregroundEnabled = enabled;
    m_foregroundNode->setBlocked(!enabled);
    // The renderer does not notice a change of the blocked state by itself; this flag tells it to
    // look again.
    m_foregroundNode->markDirty(QSGNode::DirtySubtreeBlocked);
}

void TouchpanelSliderNode::textureChange()
{
    // Fetched anew because a provider may hand out a different texture object after a change.
    if (m_provider2)
        m_foregroundMaterial->setTexture(m_provider2->texture());
    m_foregroundNode->markDirty(QSGNode::DirtyMaterial);
    TouchpanelItemNode::textureChange();
}

void TouchpanelSliderNode::updateGeometry()
{
    TouchpanelItemNode::updateGeometry();
    auto* foreground = static_cast<NvGeometry*>(m_foregroundNode->geometry());
    // With padding 3 and a border of width 2 the fill is inset by 5; with the border disabled, by
    // 3.
    const double inset = m_padding + (m_borderEnabled ? m_borderWidth : 0);
    if (m_itemType == GeometryEnums::EllipseType) {
        // Counted from the full rectangle, so the number of segments does not depend on the inset.
        const int segments = NvGeometry::calculateEllipseSegments(m_rect.width(), m_rect.height());
        NvGeometry::updateEllipseGeometry(foreground, m_rect, inset, segments);
    } else {
        NvGeometry::updateRectangleGeometry(foreground, m_rect, m_radius, inset, -1);
    }
    m_foregroundNode->markDirty(QSGNode::DirtyGeometry);
}
