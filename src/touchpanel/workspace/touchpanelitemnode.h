/*
 * Draws one shape from values that its owner pushes in and does not read the item itself. The
 * owner calls the setters first and updateGeometry last, since the setters for size and shape do
 * no tessellation. It is a QObject besides being a scene-graph node so that it can receive the
 * providers' textureChanged signal.
 */
#pragma once

#include "model/touchpanel/geometryenums.h"
#include "touchpanel/workspace/nvgeometry.h"
#include "touchpanel/workspace/nvgeometrynode.h"
#include "touchpanel/workspace/touchpanelitem.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSGFlatColorMaterial>
#include <QSGNode>
#include <QSGTextureProvider>

class AbstractNvMaterial;

// The scene-graph subtree of one touch-panel shape: a border band and a fill drawn over
// it, tessellated as a rounded rectangle or an ellipse.
class TouchpanelItemNode : public QObject, public QSGNode
{
    Q_OBJECT

public:
    // The item's numbers; any other gives an image material.
    using MaterialType = TouchpanelItem::MaterialType;

    TouchpanelItemNode(QSGTextureProvider* provider, QSGTextureProvider* provider2, MaterialType type);
    ~TouchpanelItemNode() override;

    void setRect(const QRectF& rect, double radius);
    void setColor(const QColor& color);
    // Virtual, like setProgress, setVertical, updateGeometry and textureChange, so a derived node
    // with more children can extend the update.
    virtual void setColor2(const QColor& color);
    void setBorderWidth(double width);
    void setBorderColor(const QColor& color);
    void setOpacity(double opacity);
    void setImageOpacity(double opacity);
    void setImage2Opacity(double opacity);
    virtual void setProgress(double progress);
    virtual void setVertical(bool vertical);
    void setItemType(GeometryEnums::GeometryType type);
    void setFillEnabled(bool enabled);
    void setBorderEnabled(bool enabled);
    virtual void updateGeometry();

    AbstractNvMaterial* fillMaterial() const { return m_fillMaterial; }
    QSGFlatColorMaterial* borderMaterial() const { return m_borderMaterial; }
    NvGeometryNode* fillNode() const { return m_fillNode; }
    NvGeometryNode* borderNode() const { return m_borderNode; }

public slots:
    virtual void textureChange();

protected:
    // Static because the constructor needs just the type to choose the class, and no node state.
    static AbstractNvMaterial* createMaterial(MaterialType type);
    // A fan or strip of 5 vertices until the first update.
    NvGeometryNode* createGeometryNode(const NvAttributeSet& attributes, QSGMaterial* material);
    // Lets a derived node request a new tessellation when a value of its own affects the shape.
    void markGeometryOutOfDate() { m_geometryOutOfDate = true; }

    QRectF m_rect;
    double m_radius = 0;
    double m_borderWidth = 1;
    GeometryEnums::GeometryType m_itemType = GeometryEnums::RectangleType;
    bool m_fillEnabled = true;
    bool m_borderEnabled = true;
    // Starts as true so that the first updateGeometry replaces the initial vertices even if each
    // setter found its value unchanged.
    bool m_geometryOutOfDate = true;
    // Providers belong to their items and can go away before this node; the pointer then turns
    // null and textureChange skips it.
    QPointer<QSGTextureProvider> m_provider;
    QPointer<QSGTextureProvider> m_provider2;

private:
    // Must outlive the geometries that refer to it, which is why the destructor deletes the child
    // nodes itself.
    NvAttributeSet m_fillAttributes;
    NvAttributeSet m_borderAttributes;
    // Owned by the fill node through its OwnsMaterial flag; this pointer is only a shortcut for
    // the setters.
    AbstractNvMaterial* m_fillMaterial = nullptr;
    QSGFlatColorMaterial* m_borderMaterial = nullptr;
    NvGeometryNode* m_fillNode = nullptr;
    NvGeometryNode* m_borderNode = nullptr;
    double m_imageOpacity = 1;
    double m_image2Opacity = 1;
};
