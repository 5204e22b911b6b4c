/*
 * Declares the item that adds a fill material and a padding to TouchpanelItem. Both are QML
 * properties whose setters ignore an unchanged value, which keeps bindings from looping.
 */
#pragma once

#include "touchpanel/workspace/touchpanelitem.h"

// A slider track or rectangular indicator: a TouchpanelItem with a progress fill on top,
// inset by the padding.
class TouchpanelSliderItem : public TouchpanelItem
{
    Q_OBJECT
    Q_PROPERTY(TouchpanelItem::MaterialType foregroundMaterialType READ foregroundMaterialType WRITE setForegroundMaterialType NOTIFY foregroundMaterialTypeChanged)
    Q_PROPERTY(int padding READ padding WRITE setPadding NOTIFY paddingChanged)

public:
    explicit TouchpanelSliderItem(QQuickItem* parent = nullptr);

    TouchpanelItem::MaterialType foregroundMaterialType() const { return m_foregroundMaterialType; }
    int padding() const { return m_padding; }

public slots:
    void setForegroundMaterialType(TouchpanelItem::MaterialType type);
    void setPadding(int padding);

signals:
    void foregroundMaterialTypeChanged(TouchpanelItem::MaterialType type);
    void paddingChanged(int padding);

protected:
    // These two overrides belong together: updateNode() casts to the node class that createNode()
    // builds, so change them as a pair.
    TouchpanelItemNode* createNode(QSGTextureProvider* provider, QSGTextureProvider* provider2) override;
    void updateNode(TouchpanelItemNode* node) override;

private:
    TouchpanelItem::MaterialType m_foregroundMaterialType = ColorImageMaterialType;
    // Extra inset of the fill; the node adds the border width to it when the border is enabled.
    int m_padding = 0;
};
