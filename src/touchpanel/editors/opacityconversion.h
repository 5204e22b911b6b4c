#pragma once

#include <QtGlobal>

// Opacity in whole percent against a colour's 8-bit alpha. Both directions round half up in
// double precision, so every percentage survives percent -> alpha -> percent.
namespace OpacityConversion {

inline int percentToAlpha(int percent)
{
    return qBound(0, static_cast<int>(percent * 2.55 + 0.5), 255);
}

inline int alphaToPercent(int alpha)
{
    return static_cast<int>(alpha / 2.55 + 0.5);
}

} // namespace OpacityConversion
