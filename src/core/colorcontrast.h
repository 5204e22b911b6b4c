#pragma once

#include <QColor>

// How well one colour reads on another: the contrast ratio of their relative luminances
// (1 to 21), and the colour part way between two.
class ColorContrast
{
public:
    // Relative luminance, 0 (black) to 1 (white).
    static double luminance(const QColor& colour);
    static double ratio(const QColor& a, const QColor& b);
    // `from` at 0, `to` at 1.
    static QColor mix(const QColor& from, const QColor& to, double t);
};
