/*
 * Keeps two child nodes, a border and a fill, in step with the look pushed in by the item. Setters
 * sort changes into two kinds: colours, progress and opacity go straight to a material and mark it
 * dirty, while size, shape and border width only set a flag. updateGeometry later reads that flag
 * and tessellates both children in one go, however many setters ran before. Texture changes arrive
 * separately, by signal from the providers.
 */
#include "touchpanel/workspace/touchpanelitemnode.h"

#include "touchpanel/workspace/nvmaterials.h"

#include <QtMath>

TouchpanelItemNode::TouchpanelItemNode(QSGTextureProvider* provider, QSGTextureProvider* provider2, MaterialType type)
    : m_provider(provider)
    , m_provider2(provider2)
{
    for (QSGTextureProvider* p : { provider, provider2 }) {
        // A direct call updates the material within the provider's own emission; a queued one
        // would leave the previous texture pointer in the material until the event was handled.
        if (p)
            connect(p, &QSGTextureProvider::textureChanged, this, &TouchpanelItemNode::textureChange, Qt::DirectConnection);
    }

    m_fillMaterial = createMaterial(type);
    m_borderMaterial = new QSGFlatColorMaterial;
    if (m_provider)
        m_fillMaterial->setTexture(m_provider->texture());
    if (m_provider2)
        m_fillMaterial->setTexture2(m_provider2->texture());
    // Starting values only: the item's updateNode overwrites them before the node is first drawn.
    m_fillMaterial->setProgress(0.5);
    m_fillMaterial->setVertical(false);
    m_fillMaterial->setColor(Qt::red);
    m_fillMaterial->setColor2(Qt::blue);
    m_fillMaterial->setOpacity(1);
    m_borderMaterial->setColor(Qt::red);

    m_fillNode = createGeometryNode(m_fillAttributes, m_fillMaterial);
    m_borderNode = createGeometryNode(m_borderAttributes, m_borderMaterial);
    // Siblings are painted in the order they are appended, so swapping these two lines would put
    // the border on top of the fill.
    appendChildNode(m_borderNode);
    appendChildNode(m_fillNode);
}

TouchpanelItemNode::~TouchpanelItemNode()
{
    // The geometries read the attribute sets, which die with this object: children first.
    removeAllChildNodes();
    // The children carry the Owns flags for geometry and material, so these deletes free the two
    // materials as well; deleting those separately would free them twice.
    delete m_fillNode;
    delete m_borderNode;
}

// The caller hands the result to a geometry node that takes ownership, so a new object is needed
// for each call.
AbstractNvMaterial* TouchpanelItemNode::createMaterial(MaterialType type)
{
    switch (type) {
    case TouchpanelItem::ColorMaterialType: return new ColorMaterial;
    case TouchpanelItem::TwoColorMaterialType: return new TwoColorMaterial;
    case TouchpanelItem::TwoImageMaterialType: return new TwoImageMaterial;
    case TouchpanelItem::ColorImageMaterialType: return new ColorImageMaterial;
    case TouchpanelItem::ImageColorMaterialType: return new ImageColorMaterial;
    case TouchpanelItem::ImageMaterialType:
    default: return new ImageMaterial;
    }
}

// The geometry keeps a reference to the attribute set instead of a copy, so the argument has to be
// a member of this object and not a temporary.
NvGeometryNode* TouchpanelItemNode::createGeometryNode(const NvAttributeSet& attributes, QSGMaterial* material)
{
    auto* node = new NvGeometryNode;
    auto* geometry = new NvGeometry(attributes.set, 5, 0, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleFan);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

// Position and size are compared with a tolerance, the radius exactly. Repainting an unchanged 100
// by 40 item with radius 4 returns early and saves a tessellation; a radius of 5 sets the flag
// even though the rectangle is the same.
void TouchpanelItemNode::setRect(const QRectF& rect, double radius)
{
    const bool sameRect = qFuzzyCompare(rect.x(), m_rect.x()) && qFuzzyCompare(rect.y(), m_rect.y())
        && qFuzzyCompare(rect.width(), m_rect.width()) && qFuzzyCompare(rect.height(), m_rect.height());
    if (sameRect && radius == m_radius)
        return;
    m_rect = rect;
    m_radius = radius;
    m_geometryOutOfDate = true;
}

void TouchpanelItemNode::setColor(const QColor& color)
{
    if (m_fillMaterial->color() == color)
        return;
    m_fillMaterial->setColor(color);
    // The renderer takes up a changed material only when its node is marked dirty.
    m_fillNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelItemNode::setColor2(const QColor& color)
{
    if (m_fillMaterial->color2() == color)
        return;
    m_fillMaterial->setColor2(color);
    m_fillNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelItemNode::setBorderWidth(double width)
{
    if (m_borderWidth == width)
        return;
    m_borderWidth = width;
    m_geometryOutOfDate = true;
}

void TouchpanelItemNode::setBorderColor(const QColor& color)
{
    if (m_borderMaterial->color() == color)
        return;
    m_borderMaterial->setColor(color);
    m_borderNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelItemNode::setOpacity(double opacity)
{
    if (m_fillMaterial->opacity() == opacity)
        return;
    m_fillMaterial->setOpacity(opacity);
    m_fillNode->markDirty(QSGNode::DirtyMaterial);
}

// Sets no dirty mark. In the item's updateNode the value is the alpha of the fill colour, so it
// changes only together with that colour, and setColor has marked the material just before.
void TouchpanelItemNode::setImageOpacity(double opacity)
{
    m_imageOpacity = opacity;
    m_fillMaterial->setImageOpacity(opacity);
}

void TouchpanelItemNode::setImage2Opacity(double opacity)
{
    m_image2Opacity = opacity;
    m_fillMaterial->setImage2Opacity(opacity);
}

void TouchpanelItemNode::setProgress(double progress)
{
    if (m_fillMaterial->progress() == progress)
        return;
    m_fillMaterial->setProgress(progress);
    m_fillNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelItemNode::setVertical(bool vertical)
{
    if (m_fillMaterial->vertical() == vertical)
        return;
    m_fillMaterial->setVertical(vertical);
    m_fillNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelItemNode::setItemType(GeometryEnums::GeometryType type)
{
    if (m_itemType == type)
        return;
    m_itemType = type;
    m_geometryOutOfDate = true;
}

void TouchpanelItemNode::setFillEnabled(bool enabled)
{
    if (m_fillEnabled == enabled)
        return;
    m_fillEnabled = enabled;
    m_fillNode->setBlocked(!enabled);
    // The renderer looks at the blocked state again only after this mark; without it a hidden fill
    // would stay on the screen.
    m_fillNode->markDirty(QSGNode::DirtySubtreeBlocked);
    m_geometryOutOfDate = true;
}

void TouchpanelItemNode::setBorderEnabled(bool enabled)
{
    if (m_borderEnabled == enabled)
        return;
    m_borderEnabled = enabled;
    m_borderNode->setBlocked(!enabled);
    m_borderNode->markDirty(QSGNode::DirtySubtreeBlocked);
    // The border width counts as inset only while the border is enabled, so toggling it changes
    // the fill's geometry too.
    m_geometryOutOfDate = true;
}

// The signal does not say which provider sent it, so both textures are fetched again.
void TouchpanelItemNode::textureChange()
{
    if (m_provider)
        m_fillMaterial->setTexture(m_provider->texture());
    if (m_provider2)
        m_fillMaterial->setTexture2(m_provider2->texture());
    m_fillNode->markDirty(QSGNode::DirtyMaterial);
}

void TouchpanelItemNode::updateGeometry()
{
    if (!m_geometryOutOfDate)
        return;
    // Valid because createGeometryNode gave both children an NvGeometry.
    auto* fill = static_cast<NvGeometry*>(m_fillNode->geometry());
    auto* border = static_cast<NvGeometry*>(m_borderNode->geometry());
    // With a border width of 3 both shapes are built with an inset of 3; with the border switched
    // off it is 0 and the width is ignored.
    const double inset = m_borderEnabled ? m_borderWidth : 0;
    if (m_itemType == GeometryEnums::EllipseType) {
        // One segment count, taken from the full rectangle, serves both calls, so the fill and the
        // border are divided alike.
        const int segments = NvGeometry::calculateEllipseSegments(m_rect.width(), m_rect.height());
        NvGeometry::updateEllipseGeometry(fill, m_rect, inset, segments);
        NvGeometry::updateEllipseBorderGeometry(border, m_rect, inset, segments);
    } else {
        NvGeometry::updateRectangleGeometry(fill, m_rect, m_radius, inset, -1);
        NvGeometry::updateRectangleBorderGeometry(border, m_rect, m_radius, inset, -1);
    }
    // The vertices were changed in place in the existing geometry objects, which the renderer
    // cannot notice without these marks.
    m_fillNode->markDirty(QSGNode::DirtyGeometry);
    m_borderNode->markDirty(QSGNode::DirtyGeometry);
    m_geometryOutOfDate = false;
}
