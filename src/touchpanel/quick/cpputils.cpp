/*
 * Blends two colours for QML.
 */
#include "touchpanel/quick/cpputils.h"

CppUtils::CppUtils(QObject* parent)
    : QObject(parent)
{
}

QColor CppUtils::mixColor(QColor color1, QColor color2, double factor) const
{
    // With factor 0.25, components 0.2 and 0.6 give 0.15 + 0.15 = 0.3; the bounds catch factors
    // outside 0 to 1.
    const auto mix = [factor](double a, double b) { return qBound(0.0, a * (1 - factor) + b * factor, 1.0); };
    return QColor::fromRgbF(mix(color1.redF(), color2.redF()), mix(color1.greenF(), color2.greenF()),
                            mix(color1.blueF(), color2.blueF()), mix(color1.alphaF(), color2.alphaF()));
}
