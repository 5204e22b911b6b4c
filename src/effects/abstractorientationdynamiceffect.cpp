/*
 * Reduces a normalised point to one position along the chosen orientation, then applies the edge
 * mode to positions outside 0..1. Positions already inside are returned untouched, whatever the
 * mode.
 */
#include "effects/abstractorientationdynamiceffect.h"

#include <cmath>

AbstractOrientationDynamicEffect::AbstractOrientationDynamicEffect(QObject* parent)
    : AbstractDynamicEffect(parent)
{
}

float AbstractOrientationDynamicEffect::getPos(float x, float y) const
{
    float p = 0;
    switch (m_orientation) {
    case Horizontal:
        p = x;
        break;
    case Vertical:
        p = y;
        break;
    case Circular:
        // Distance from the centre: 0 in the middle, 0.5 at the middle of a side and about 0.71 in
        // a corner.
        p = float(std::sqrt((double(x) - 0.5) * (double(x) - 0.5) + (double(y) - 0.5) * (double(y) - 0.5)));
        break;
    case Diagonal1:
        p = (x + y) * 0.5f;
        break;
    case Diagonal2:
        // Runs from 0 at (1, 0) to 1 at (0, 1).
        p = float((1.0 - double(x) + double(y)) * 0.5);
        break;
    case Radial:
        // atan2 gives -pi to pi, scaled here to 0..1. The point (1, 0.5) gives 0.5, and the jump
        // between 0 and 1 lies on the side where x is below 0.5.
        p = float((std::atan2(double(y) - 0.5, double(x) - 0.5) + M_PI) / (2 * M_PI));
        break;
    default:
        return 0;
    }
    if (p >= 0 && p <= 1)
        return p;
    // Stepping by 1 never brings an infinite value into range, so the loops below would not end.
    if (!std::isfinite(p))
        return p;
    switch (m_edgeMode) {
    // A position of -0.3 becomes 0.3, and 1.2 becomes 0.8.
    case MirrorEdge: {
        float q = -p;
        if (p < 0) {
            while (q > 1)
                q -= 1;
        } else {
            do {
                q += 1;
            } while (q < 0);
        }
        return q;
    }
    case ClampEdge:
        return p < 0 ? 0.0f : 1.0f;
    // Whole steps keep the fraction: -0.3 becomes 0.7, and 2.4 becomes 0.4.
    case RepeatEdge:
        if (p < 0) {
            do {
                p += 1;
            } while (p < 0);
        } else {
            do {
                p -= 1;
            } while (p > 1);
        }
        return p;
    default:
        return p;
    }
}
