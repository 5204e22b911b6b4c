#pragma once

#include <QList>
#include <QPoint>

// A piecewise-linear curve over integer control points, kept sorted by x.
class Interpolator
{
public:
    Interpolator() = default;

    void setPoints(const QList<QPoint>& points);
    QList<QPoint> points() const { return m_points; }
    void sort();

    // -1 without points; the end values outside the points; otherwise the linear
    // blend of the neighbouring points, truncated toward zero.
    int value(int x) const;

private:
    QList<QPoint> m_points;
};
