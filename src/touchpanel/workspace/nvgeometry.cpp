/*
 * Fills vertex buffers for the shapes: sizes and counts are clamped, the buffer is allocated, then
 * the vertices are written. Rounded outlines are four runs of arc() points of equal length, so an
 * inner and an outer outline can be paired index by index; ellipse borders and arcs share one band
 * routine. Only the size of the rectangle is used, not its position. Nothing here marks a scene
 * graph node dirty, so the caller does that afterwards.
 */
#include "touchpanel/workspace/nvgeometry.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Ellipse segment counts arrive as doubles; fewer than one segment draws nothing sensible
// and would divide by zero.
int nvGeometrySegmentCount(double segments)
{
    return std::max(1, static_cast<int>(segments));
}

// Corner point counts below 2 cannot span an arc.
int nvGeometryCornerPoints(int segments, double radius)
{
    // -1 asks for a count derived from the radius: 21 gives ceil(8.4) = 9 points per corner, and 5
    // gives the minimum of 4.
    if (segments == -1)
        segments = NvGeometry::rectangleCornerSegments(radius);
    return std::max(2, segments);
}

// The four corners of a rounded outline, bottom-left first, clockwise on screen.
QVector<QPointF> nvGeometryRoundedOutline(double w, double h, double cornerRadius, double arcRadius, int n)
{
    // The arc centres stay at cornerRadius even when arcRadius is smaller, which keeps an inset
    // outline concentric with the outer one. With w = h = 100 and radii 20 and 15, the first point
    // is (20, 95). The straight sides arise between the last point of one arc and the first of the
    // next.
    QVector<QPointF> points;
    points.reserve(4 * n);
    points += arc(QPointF(cornerRadius, h - cornerRadius), n, arcRadius, M_PI_2, M_PI);
    points += arc(QPointF(cornerRadius, cornerRadius), n, arcRadius, M_PI, 3 * M_PI_2);
    points += arc(QPointF(w - cornerRadius, cornerRadius), n, arcRadius, 3 * M_PI_2, 2 * M_PI);
    points += arc(QPointF(w - cornerRadius, h - cornerRadius), n, arcRadius, 0, M_PI_2);
    return points;
}

// The corners of the inner rectangle, each repeated n times, in the outline's order.
QVector<QPointF> nvGeometrySquareOutline(double w, double h, double e, int n)
{
    // The repeats give the same 4 * n points as a rounded outline, so callers can treat both
    // alike; in a fan they only add triangles without area.
    QVector<QPointF> points;
    points.reserve(4 * n);
    for (const QPointF& corner : { QPointF(e, h - e), QPointF(e, e), QPointF(w - e, e), QPointF(w - e, h - e) }) {
        for (int i = 0; i < n; ++i)
            points.append(corner);
    }
    return points;
}

// Writes a strip of point pairs, outer edge at even and inner edge at odd indices, the inner radii
// shorter by width. 30 segments give 31 pairs, and the last one lands on startRadians +
// spanRadians; a count below 1 still gives two pairs.
void nvGeometryBand(NvGeometry* geometry, const QRectF& rect, double width, double segments,
                    double startRadians, double spanRadians)
{
    const int s = nvGeometrySegmentCount(segments);
    const int steps = static_cast<int>(segments + 1) > 0 ? std::max(2, static_cast<int>(segments + 1)) : 2;
    const QPointF c(rect.width() / 2, rect.height() / 2);
    geometry->allocate(2 * steps);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    PosTexAttribute* v = geometry->vertices();
    for (int i = 0; i < steps; ++i) {
        const double theta = startRadians + i * spanRadians / s;
        const double cs = std::cos(theta);
        const double sn = std::sin(theta);
        // allocate() does not clear memory, so the unused texture coordinates are zeroed here.
        v[2 * i] = PosTexAttribute();
        v[2 * i].posFromPoint(QPointF(c.x() + c.x() * cs, c.y() + c.y() * sn));
        v[2 * i + 1] = PosTexAttribute();
        v[2 * i + 1].posFromPoint(QPointF(c.x() + (c.x() - width) * cs, c.y() + (c.y() - width) * sn));
    }
}

} // namespace

NvGeometry::NvGeometry(const QSGGeometry::AttributeSet& attributes, int vertexCount, int indexCount, int indexType)
    : QSGGeometry(attributes, vertexCount, indexCount, indexType)
{
}

// The set points into this object's own array, so a copy would still refer to the source; that is
// why copying is disabled.
NvAttributeSet::NvAttributeSet()
    : attributes { QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::DoubleType, QSGGeometry::PositionAttribute),
                   QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::DoubleType, QSGGeometry::TexCoordAttribute) }
    , set { 2, int(sizeof(PosTexAttribute)), attributes }
{
}

int NvGeometry::rectangleCornerSegments(double radius)
{
    return std::max(4, static_cast<int>(std::ceil(0.4 * radius)));
}

int NvGeometry::calculateEllipseSegments(double width, double height)
{
    return std::max(30, qRound(0.25 * std::max(width, height)));
}

void NvGeometry::updateRectangleGeometry(NvGeometry* geometry, const QRectF& rect, double radius, double inset, int segments)
{
    const double w = rect.width();
    const double h = rect.height();
    const double e = inset;
    // Limited to half the shorter side: 100 x 40 with radius 30 gives 20, so the short ends become
    // half circles.
    const double r = std::min({ w / 2, h / 2, radius });
    const QRectF inner(e, e, w - 2 * e, h - 2 * e);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleFan);

    if (r <= 0) {
        geometry->allocate(6);
        PosTexAttribute* v = geometry->vertices();
        const QPointF points[] = { inner.center(), inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft(), inner.topLeft() };
        const QPointF uvs[] = { { 0.5, 0.5 }, { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { 0, 0 } };
        for (int i = 0; i < 6; ++i) {
            v[i].posFromPoint(points[i]);
            v[i].uvFromPoint(uvs[i]);
        }
        return;
    }

    const int n = nvGeometryCornerPoints(segments, r);
    // An inset at least as large as the radius leaves no arc, so the inner corners turn square.
    const QVector<QPointF> outline = r - e > 0 ? nvGeometryRoundedOutline(w, h, r, r - e, n)
                                               : nvGeometrySquareOutline(w, h, e, n);

    // Texture coordinates span the inner rectangle.
    QTransform toUv;
    // An empty inner rectangle would divide by zero, so the mapping then stays the identity.
    // Otherwise the shift comes before the scale: with width 100 and inset 10, x = 90 maps to 80 /
    // 80 = 1.
    if (inner.width() != 0 && inner.height() != 0)
        toUv = QTransform::fromTranslate(-e, -e) * QTransform::fromScale(1 / inner.width(), 1 / inner.height());

    // For n = 8 these are 32 outline points, the centre and the repeated first point that closes
    // the fan. The vertex pointer is fetched afterwards, as allocate() can replace the buffer.
    geometry->allocate(outline.size() + 2);
    PosTexAttribute* v = geometry->vertices();
    v[0].posFromPoint(inner.center());
    v[0].uvFromPoint(QPointF(0.5, 0.5));
    for (int i = 0; i < outline.size(); ++i) {
        v[i + 1].posFromPoint(outline.at(i));
        const QPointF uv = toUv.map(outline.at(i));
        v[i + 1].uvFromPoint(QPointF(float(uv.x()), float(uv.y())));
    }
    v[outline.size() + 1] = v[1];
}

void NvGeometry::updateRectangleBorderGeometry(NvGeometry* geometry, const QRectF& rect, double radius, double borderWidth, int segments)
{
    const double w = rect.width();
    const double h = rect.height();
    const double e = borderWidth;
    const double r = std::min({ w / 2, h / 2, radius });
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);

    if (r <= 0) {
        geometry->allocate(10);
        PosTexAttribute* v = geometry->vertices();
        // Outer and inner corners alternate, and the first pair is repeated to close the ring.
        const QPointF points[] = { { 0, 0 }, { e, e }, { w, 0 }, { w - e, e }, { w, h }, { w - e, h - e }, { 0, h }, { e, h - e }, { 0, 0 }, { e, e } };
        for (int i = 0; i < 10; ++i) {
            v[i] = PosTexAttribute();
            v[i].posFromPoint(points[i]);
        }
        return;
    }

    const int n = nvGeometryCornerPoints(segments, r);
    const QVector<QPointF> outer = nvGeometryRoundedOutline(w, h, r, r, n);
    const QVector<QPointF> inner = r - e > 0 ? nvGeometryRoundedOutline(w, h, r, r - e, n)
                                             : nvGeometrySquareOutline(w, h, e, n);
    geometry->allocate(2 * outer.size() + 2);
    PosTexAttribute* v = geometry->vertices();
    for (int k = 0; k < outer.size(); ++k) {
        v[2 * k] = PosTexAttribute();
        v[2 * k].posFromPoint(outer.at(k));
        v[2 * k + 1] = PosTexAttribute();
        v[2 * k + 1].posFromPoint(inner.at(k));
    }
    v[2 * outer.size()] = v[0];
    v[2 * outer.size() + 1] = v[1];
}

void NvGeometry::updateEllipseGeometry(NvGeometry* geometry, const QRectF& rect, double inset, double segments)
{
    const QPointF c(rect.width() / 2, rect.height() / 2);
    const double a = inset;
    const int s = nvGeometrySegmentCount(segments);
    // The rim repeats its first point at 2 * pi to close the fan, so 30 segments need 31 rim
    // points and the centre.
    const int rim = s + 1;
    geometry->allocate(rim + 1);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleFan);
    PosTexAttribute* v = geometry->vertices();
    v[0].posFromPoint(c);
    v[0].uvFromPoint(QPointF(0.5, 0.5));
    for (int i = 0; i < rim; ++i) {
        const double theta = i * 2 * M_PI / (rim - 1);
        const double cs = std::cos(theta);
        const double sn = std::sin(theta);
        v[i + 1].posFromPoint(QPointF(c.x() + (c.x() - a) * cs, c.y() + (c.y() - a) * sn));
        // Taken from the angle alone, so the texture shrinks with the shape as the inset grows.
        v[i + 1].uvFromPoint(QPointF((cs + 1) / 2, (sn + 1) / 2));
    }
}

void NvGeometry::updateEllipseBorderGeometry(NvGeometry* geometry, const QRectF& rect, double borderWidth, double segments)
{
    nvGeometryBand(geometry, rect, borderWidth, segments, 0, 2 * M_PI);
}

void NvGeometry::updateArcGeometry(NvGeometry* geometry, const QRectF& rect, double thickness, double segments,
                                   double startAngle, double spanAngle)
{
    // Angles run clockwise on screen from the right, as y points down: start 0 with span 90 takes
    // the outer edge from (w, h / 2) to (w / 2, h).
    nvGeometryBand(geometry, rect, thickness, segments, startAngle * M_PI / 180, spanAngle * M_PI / 180);
}

// Both ends count as points, so 3 points from 0 to pi / 2 are pi / 4 apart. A count of 0 or less
// gives an empty list.
QVector<QPointF> arc(const QPointF& center, int segments, double radius, double startAngle, double endAngle)
{
    QVector<QPointF> points;
    if (segments <= 0)
        return points;
    points.reserve(segments);
    // A single point sits at the start; there is no step to divide.
    const double step = segments > 1 ? (endAngle - startAngle) / (segments - 1) : 0;
    for (int i = 0; i < segments; ++i) {
        const double theta = startAngle + i * step;
        points.append(center + radius * QPointF(std::cos(theta), std::sin(theta)));
    }
    return points;
}

QVector<QPointF> circle(int segments)
{
    QVector<QPointF> points;
    if (segments <= 0)
        return points;
    points.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        // Divides by segments, not segments - 1, so the start is not repeated: 4 points sit at 0,
        // 90, 180 and 270 degrees.
        const double theta = 2 * M_PI * i / segments;
        points.append(QPointF(std::cos(theta), std::sin(theta)));
    }
    return points;
}
