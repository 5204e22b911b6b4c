/*
 * Declares the scene-graph node behind TouchpanelSliderItem, with the fill kept as a separate
 * child node that has its own material and geometry.
 */
#pragma once

#include "touchpanel/workspace/touchpanelitemnode.h"

// A slider track: the shape of TouchpanelItemNode with a progress fill on top, inset by
// the padding.
class TouchpanelSliderNode : public TouchpanelItemNode
{
    Q_OBJECT

public:
    TouchpanelSliderNode(QSGTextureProvider* provider, QSGTextureProvider* provider2, MaterialType type, MaterialType foregroundType);
    ~TouchpanelSliderNode() override;

    void setColor2(const QColor& color) override;
    void setProgress(double progress) override;
    void setVertical(bool vertical) override;
    void setPadding(int padding);
    void setForegroundEnabled(bool enabled);
    void updateGeometry() override;

    QColor foregroundColor() const { return m_foregroundColor; }
    void setForegroundColor(const QColor& color) { m_foregroundColor = color; }
    AbstractNvMaterial* foregroundMaterial() const { return m_foregroundMaterial; }
    NvGeometryNode* foregroundNode() const { return m_foregroundNode; }

public slots:
    void textureChange() override;

private:
    NvAttributeSet m_foregroundAttributes;
    // Chosen once in the constructor by foreground type and not exchanged afterwards; another type
    // takes a new node.
    AbstractNvMaterial* m_foregroundMaterial = nullptr;
    // Owned here: the destructor detaches and deletes it.
    NvGeometryNode* m_foregroundNode = nullptr;
    int m_padding = 0;
    // Matches a new node, which starts unblocked.
    bool m_foregroundEnabled = true;
    QColor m_foregroundColor = Qt::white;
};
