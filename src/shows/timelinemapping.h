#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>

#include <cmath>

// The timeline views map show time (horizontally) and a value (vertically) linearly onto
// a rectangle of pixels: what a viewport times an orthographic projection gives.
namespace TimelineMapping {

// `top` is the value drawn at the rectangle's top edge, `bottom` the one at its bottom.
// Computed in double precision: in single precision whole times land a hair left of their
// pixel (10 s of 60 s on 600 pixels at 99.99998) and truncate to the wrong column.
inline QTransform transform(const QRectF& rect, double begin, double end, double top, double bottom)
{
    if (rect.width() <= 0 || rect.height() <= 0 || begin == end || top == bottom)
        return QTransform();
    const double sx = rect.width() / (end - begin);
    const double sy = rect.height() / (bottom - top);
    return QTransform(sx, 0, 0, sy, rect.left() - begin * sx, rect.top() - top * sy);
}

// Colour properties that nothing set draw opaque black.
inline QColor orBlack(const QColor& colour) { return colour.isValid() ? colour : QColor(Qt::black); }

// One Ctrl+wheel step at the time p: the range 5 % narrower for a positive delta, 5 %
// wider for a negative one, the time p kept where it is. False, with nothing set, when the
// result would be under 20 ms.
inline bool zoomRange(int begin, int end, double p, int delta, int* newBegin, int* newEnd)
{
    const double span = double(end) - begin;
    const double m = (p - begin) / span;
    const double o = delta > 0 ? -0.05 * span : 0.05 * span;
    const int b = int(begin - o * m);
    const int e = int(end + (1 - m) * o);
    if (qint64(e) - b < 20)
        return false;
    *newBegin = b;
    *newEnd = e;
    return true;
}

// Rounds to the nearest integer, halves upwards (-2.5 gives -2, 2.5 gives 3).
inline int roundHalfUp(double value) { return int(std::floor(value + 0.5)); }

} // namespace TimelineMapping
