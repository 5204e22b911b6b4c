#pragma once

#include <QColor>
#include <QMatrix4x4>
#include <QRectF>
#include <QTransform>

#include <cmath>

// The timeline views map show time (horizontally) and a value (vertically) onto a
// rectangle of pixels through a viewport times an orthographic projection, in single
// precision as the 4 x 4 matrices hold it.
namespace TimelineMapping {

// `top` is the value drawn at the rectangle's top edge, `bottom` the one at its bottom.
inline QTransform transform(const QRectF& rect, double begin, double end, double top, double bottom)
{
    if (rect.width() <= 0 || rect.height() <= 0 || begin == end || top == bottom)
        return QTransform();
    QMatrix4x4 viewport;
    viewport.viewport(float(rect.left()), float(rect.top()), float(rect.width()), float(rect.height()), 0.f, 1.f);
    QMatrix4x4 ortho;
    ortho.ortho(float(begin), float(end), float(top), float(bottom), -1.f, 1.f);
    return (viewport * ortho).toTransform(0);
}

// Rounds to the nearest integer, halves upwards (-2.5 gives -2, 2.5 gives 3).
// Colour properties that nothing set draw opaque black.
inline QColor orBlack(const QColor& colour) { return colour.isValid() ? colour : QColor(Qt::black); }

inline int roundHalfUp(double value) { return int(std::floor(value + 0.5)); }

} // namespace TimelineMapping
