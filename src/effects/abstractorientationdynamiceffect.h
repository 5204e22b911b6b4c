#pragma once

#include "effects/abstractdynamiceffect.h"

// A dynamic effect whose value depends on one position along an orientation.
class AbstractOrientationDynamicEffect : public AbstractDynamicEffect
{
    Q_OBJECT

public:
    enum Orientation { Horizontal = 1, Vertical = 2, Circular = 3, Diagonal1 = 4, Diagonal2 = 5, Radial = 6 };
    Q_ENUM(Orientation)
    enum EdgeMode { NoEdge = 0, MirrorEdge = 1, ClampEdge = 2, RepeatEdge = 3 };
    Q_ENUM(EdgeMode)

    explicit AbstractOrientationDynamicEffect(QObject* parent = nullptr);

    Orientation getOrientation() const { return m_orientation; }
    EdgeMode getEdgeMode() const { return m_edgeMode; }
    // The position of (x, y) along the orientation, after the edge rule.
    float getPos(float x, float y) const;

public slots:
    void setOrientation(AbstractOrientationDynamicEffect::Orientation orientation) { m_orientation = orientation; }
    void setEdgeMode(AbstractOrientationDynamicEffect::EdgeMode edgeMode) { m_edgeMode = edgeMode; }

protected:
    Orientation m_orientation = Horizontal;
    EdgeMode m_edgeMode = NoEdge;
};

Q_DECLARE_METATYPE(AbstractOrientationDynamicEffect::Orientation)
