/*
 * Exposes the look of one shape as QML properties and draws it through a TouchpanelItemNode. The
 * values live here, on the item; the node receives them during updatePaintNode, so a setter has no
 * immediate effect on the screen. Three of the change flags make the next repaint replace the
 * node, and the fourth only passes on a new shape. Subclasses can hook in at two points:
 * createNode decides which node is built, and updateNode decides what is pushed into it.
 */
#pragma once

#include "model/touchpanel/geometryenums.h"

#include <QColor>
#include <QQuickItem>

class TouchpanelItemNode;

// A filled, bordered rounded rectangle or ellipse of a touch-panel look, drawn with its
// own scene-graph nodes. The fill is a colour, a picture or two layers split at a
// progress fraction.
class TouchpanelItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* sourceItem READ sourceItem WRITE setSourceItem NOTIFY sourceItemChanged)
    Q_PROPERTY(QQuickItem* sourceItem_2 READ sourceItem_2 WRITE setSourceItem_2 NOTIFY sourceItem_2Changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor color_2 READ color_2 WRITE setColor_2 NOTIFY color_2Changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY verticalChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(GeometryEnums::GeometryType itemType READ itemType WRITE setItemType NOTIFY itemTypeChanged)
    Q_PROPERTY(TouchpanelItem::MaterialType materialType READ materialType WRITE setMaterialType NOTIFY materialTypeChanged)
    Q_PROPERTY(bool fillEnabled READ fillEnabled WRITE setFillEnabled NOTIFY fillEnabledChanged)
    Q_PROPERTY(bool borderEnabled READ borderEnabled WRITE setBorderEnabled NOTIFY borderEnabledChanged)
    Q_PROPERTY(double imageOpacity READ imageOpacity WRITE setImageOpacity NOTIFY imageOpacityChanged)
    Q_PROPERTY(double image2Opacity READ image2Opacity WRITE setImage2Opacity NOTIFY image2OpacityChanged)

public:
    // Selects the material class of the fill. A node gets its material when it is constructed and
    // keeps it, so switching between these values costs a new node. Two-layer types read both
    // colours or sources, as their material needs.
    enum MaterialType {
        ColorMaterialType = 0,
        ImageMaterialType = 1,
        TwoColorMaterialType = 2,
        TwoImageMaterialType = 3,
        ColorImageMaterialType = 4,
        ImageColorMaterialType = 5
    };
    // Registers the names with the meta-object system, so QML can use them for materialType.
    Q_ENUM(MaterialType)

    explicit TouchpanelItem(QQuickItem* parent = nullptr);

    QQuickItem* sourceItem() const { return m_sourceItem; }
    QQuickItem* sourceItem_2() const { return m_sourceItem_2; }
    QColor color() const { return m_color; }
    QColor color_2() const { return m_color_2; }
    double radius() const { return m_radius; }
    bool vertical() const { return m_vertical; }
    double progress() const { return m_progress; }
    QColor borderColor() const { return m_borderColor; }
    double borderWidth() const { return m_borderWidth; }
    GeometryEnums::GeometryType itemType() const { return m_itemType; }
    TouchpanelItem::MaterialType materialType() const { return m_materialType; }
    bool fillEnabled() const { return m_fillEnabled; }
    bool borderEnabled() const { return m_borderEnabled; }
    double imageOpacity() const { return m_imageOpacity; }
    double image2Opacity() const { return m_image2Opacity; }

public slots:
    // The item is only referred to, not adopted. To supply a picture it must be a texture
    // provider, such as an Image or an item with a layer enabled; otherwise the node gets no
    // provider for it.
    void setSourceItem(QQuickItem* sourceItem);
    void setSourceItem_2(QQuickItem* sourceItem_2);
    void setColor(QColor color);
    void setColor_2(QColor color_2);
    void setRadius(double radius);
    void setVertical(bool vertical);
    void setProgress(double progress);
    void setBorderColor(QColor borderColor);
    void setBorderWidth(double borderWidth);
    void setItemType(GeometryEnums::GeometryType itemType);
    void setMaterialType(TouchpanelItem::MaterialType materialType);
    void setFillEnabled(bool fillEnabled);
    void setBorderEnabled(bool borderEnabled);
    void setImageOpacity(double imageOpacity);
    void setImage2Opacity(double image2Opacity);

signals:
    void sourceItemChanged(QQuickItem* sourceItem);
    void sourceItem_2Changed(QQuickItem* sourceItem_2);
    void colorChanged(QColor color);
    void color_2Changed(QColor color_2);
    void radiusChanged(double radius);
    void verticalChanged(bool vertical);
    void progressChanged(double progress);
    void borderColorChanged(QColor borderColor);
    void borderWidthChanged(double borderWidth);
    void itemTypeChanged(GeometryEnums::GeometryType itemType);
    void materialTypeChanged(TouchpanelItem::MaterialType materialType);
    void fillEnabledChanged(bool fillEnabled);
    void borderEnabledChanged(bool borderEnabled);
    void imageOpacityChanged(double imageOpacity);
    void image2OpacityChanged(double image2Opacity);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    // Called from updatePaintNode when there is no node or the old one was discarded. Either
    // provider may be null. An override must return a new node, which the scene graph then owns,
    // and must not return null, because the caller uses the result at once.
    virtual TouchpanelItemNode* createNode(QSGTextureProvider* provider, QSGTextureProvider* provider2);
    // Pushes the look into the node; the slider item adds its padding.
    virtual void updateNode(TouchpanelItemNode* node);

    // Makes the next updatePaintNode delete the node and call createNode again. Being protected,
    // it also lets a subclass ask for a rebuild, provided that it calls update() as well.
    bool m_materialTypeChanged = false;

protected slots:
    void textureUpdated();

private:
    QQuickItem* m_sourceItem = nullptr;
    QQuickItem* m_sourceItem_2 = nullptr;
    QColor m_color = Qt::red;
    QColor m_color_2 = Qt::white;
    // In the item's own coordinates, like the width and height. It matters to the rectangle shape
    // only; the ellipse is built without it.
    double m_radius = 1.0;
    bool m_vertical = false;
    // Stored as given, with no clamping to 0..1 in the setter.
    double m_progress = 0;
    QColor m_borderColor = Qt::red;
    double m_borderWidth = 1.0;
    // Switching the shape keeps the node and only has its geometry tessellated again.
    GeometryEnums::GeometryType m_itemType = GeometryEnums::RectangleType;
    TouchpanelItem::MaterialType m_materialType = ColorMaterialType;
    bool m_fillEnabled = true;
    bool m_borderEnabled = true;
    // Reaches the node through setOpacity, not through setImageOpacity, which receives the alpha
    // of m_color.
    double m_imageOpacity = 1.0;
    double m_image2Opacity = 1.0;
    // Raised by the setter and cleared by updatePaintNode. It may start as false although nothing
    // has been drawn yet, because the first repaint has no old node and creates one regardless of
    // the flags.
    bool m_sourceChanged = false;
    bool m_source2Changed = false;
    // Handled after the rebuild check and also set there for a fresh node: such a node starts as a
    // rectangle, so an item already switched to an ellipse would otherwise be drawn with the wrong
    // shape.
    bool m_itemTypeChanged = false;
};
