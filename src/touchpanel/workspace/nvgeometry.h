#pragma once

#include "touchpanel/workspace/geometryattributes.h"

#include <QPointF>
#include <QRectF>
#include <QSGGeometry>
#include <QVector>

// The vertex layout of every touch-panel shape: position and texture coordinate, two
// doubles each. A geometry keeps a reference to it, so its owner keeps it alive longer.
struct NvAttributeSet
{
    NvAttributeSet();
    NvAttributeSet(const NvAttributeSet&) = delete;
    NvAttributeSet& operator=(const NvAttributeSet&) = delete;

    QSGGeometry::Attribute attributes[2];
    QSGGeometry::AttributeSet set;
};

// The tessellation of the touch-panel shapes: filled rounded rectangles and ellipses
// (triangle fans with texture coordinates) and their borders and arc bands (triangle
// strips). Positions are in the owning item's pixels, y down; every shape spans
// (0, 0) to the rectangle's size.
class NvGeometry : public QSGGeometry
{
public:
    NvGeometry(const QSGGeometry::AttributeSet& attributes, int vertexCount, int indexCount = 0,
               int indexType = QSGGeometry::UnsignedShortType);


    static int rectangleCornerSegments(double radius);
    static int calculateEllipseSegments(double width, double height);

    static void updateRectangleGeometry(NvGeometry* geometry, const QRectF& rect, double radius, double inset, int segments);
    static void updateRectangleBorderGeometry(NvGeometry* geometry, const QRectF& rect, double radius, double borderWidth, int segments);
    static void updateEllipseGeometry(NvGeometry* geometry, const QRectF& rect, double inset, double segments);
    static void updateEllipseBorderGeometry(NvGeometry* geometry, const QRectF& rect, double borderWidth, double segments);
    static void updateArcGeometry(NvGeometry* geometry, const QRectF& rect, double thickness, double segments,
                                  double startAngle, double spanAngle);

    PosTexAttribute* vertices() { return static_cast<PosTexAttribute*>(vertexData()); }
    const PosTexAttribute* vertices() const { return static_cast<const PosTexAttribute*>(vertexData()); }
};

// `segments` points on a circle from startAngle to endAngle (radians, both included).
QVector<QPointF> arc(const QPointF& center, int segments, double radius, double startAngle, double endAngle);
// `segments` points on the unit circle, starting at angle 0.
QVector<QPointF> circle(int segments);
