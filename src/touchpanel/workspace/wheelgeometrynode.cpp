/*
 * Builds a colour disc as one triangle fan with a colour per vertex, which the material blends
 * across each triangle. The constructor only allocates the vertices, so setRect must fill them
 * before the node is drawn.
 */
#include "touchpanel/workspace/wheelgeometrynode.h"

#include <QSGVertexColorMaterial>

#include <cmath>

namespace {

const QSGGeometry::AttributeSet& wheelGeometryAttributes()
{
    // Static because the attribute set keeps a pointer to this array. Order and types must match
    // VertexAttrib.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
    };
    static const QSGGeometry::AttributeSet set = { 2, int(sizeof(WheelGeometryNode::VertexAttrib)), attributes };
    return set;
}

} // namespace

static_assert(sizeof(WheelGeometryNode::VertexAttrib) == 12, "two floats and four bytes");

WheelGeometryNode::WheelGeometryNode()
{
    // One centre plus a rim point at both ends of the circle: 60 segments need 62 vertices.
    auto* geometry = new QSGGeometry(wheelGeometryAttributes(), m_segments + 2, 0, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleFan);
    setGeometry(geometry);
    setFlag(OwnsGeometry);
    setMaterial(new QSGVertexColorMaterial);
    setFlag(OwnsMaterial);
}

void WheelGeometryNode::setSegments(int segments)
{
    // Zero would divide by zero in setRect.
    m_segments = std::max(1, segments);
}

void WheelGeometryNode::setRect(const QRectF& rect)
{
    QSGGeometry* g = geometry();
    // Reallocating discards the old vertices, which is fine as all are rewritten below.
    if (g->vertexCount() != m_segments + 2)
        g->allocate(m_segments + 2);
    auto* v = static_cast<VertexAttrib*>(g->vertexData());
    const QPointF c = rect.center();
    v[0].x = float(c.x());
    v[0].y = float(c.y());
    v[0].setColor(Qt::white);
    // Inclusive, so the last point closes the rim.
    for (int i = 0; i <= m_segments; ++i) {
        const double degrees = i * 360.0 / m_segments;
        const double radians = degrees * M_PI / 180;
        v[i + 1].x = float(c.x() + rect.width() / 2 * std::cos(radians));
        v[i + 1].y = float(c.y() + rect.height() / 2 * std::sin(radians));
        // The modulo turns the closing point's 360 into hue 0, matching the first point.
        v[i + 1].setColor(QColor::fromHsv(int(degrees) % 360, 255, 255, 255));
    }
    markDirty(DirtyGeometry);
}
