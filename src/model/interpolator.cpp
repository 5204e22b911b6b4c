#include "model/interpolator.h"

#include <algorithm>

void Interpolator::setPoints(const QList<QPoint>& points)
{
    m_points = points;
    sort();
}

void Interpolator::sort()
{
    std::sort(m_points.begin(), m_points.end(), [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
}

int Interpolator::value(int x) const
{
    if (m_points.isEmpty())
        return -1;
    if (x < m_points.first().x())
        return m_points.first().y();
    if (x > m_points.last().x())
        return m_points.last().y();
    // a: the last point at or before x; b: the first point at or after x.
    int upper = 0;
    while (m_points.at(upper).x() < x)
        ++upper;
    int lower = upper;
    while (lower + 1 < m_points.size() && m_points.at(lower + 1).x() == x)
        ++lower;
    if (m_points.at(upper).x() == x)
        return m_points.at(lower).y();
    const QPoint a = m_points.at(upper - 1);
    const QPoint b = m_points.at(upper);
    const double t = double(x - a.x()) / double(b.x() - a.x());
    return int(a.y() * (1.0 - t) + t * b.y());
}
