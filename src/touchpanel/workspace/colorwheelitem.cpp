/*
 * Draws a colour disc and converts both ways between a colour and a point on it: hue is the angle,
 * saturation the distance from the centre. A change of colour or size recomputes the point, and a
 * change of size also schedules a repaint, which reuses the one scene graph node. Position says
 * nothing about value, so colorForPos() takes that from the current colour.
 */
#include "touchpanel/workspace/colorwheelitem.h"

#include "touchpanel/workspace/wheelgeometrynode.h"

#include <QVector2D>

#include <cmath>

ColorWheelItem::ColorWheelItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &ColorWheelItem::colorChanged, this, &ColorWheelItem::updatePosForColor);
    connect(this, &QQuickItem::widthChanged, this, &ColorWheelItem::updatePosForColor);
    connect(this, &QQuickItem::heightChanged, this, &ColorWheelItem::updatePosForColor);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    updatePosForColor();
}

void ColorWheelItem::setColor(QColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged(m_color);
}

void ColorWheelItem::setPosForColorOffset(double offset)
{
    // qFuzzyCompare() is unreliable against zero, hence the 1 added to both sides.
    if (qFuzzyCompare(1 + m_posForColorOffset, 1 + offset))
        return;
    m_posForColorOffset = offset;
    emit posForColorOffsetChanged(m_posForColorOffset);
}

void ColorWheelItem::updatePosForColor()
{
    const double w = width();
    const double h = height();
    const double s = m_color.hsvSaturationF();
    const int hue = m_color.hsvHue();
    // At width 200, offset 10 and full saturation this is min(90, 100) = 90. A colour without hue
    // reports -1, but its saturation is 0, so the point is the centre.
    const double r = std::max(0.0, std::min(w / 2 - m_posForColorOffset, s * w / 2));
    const double radians = hue * M_PI / 180;
    m_posForColor = QPointF(w / 2 + r * std::cos(radians), h / 2 + r * std::sin(radians));
    emit posForColorChanged(m_posForColor);
}

QColor ColorWheelItem::colorForPos(QPointF pos) const
{
    QVector2D v(pos - boundingRect().center());
    const float d = v.length();
    v.normalize();
    const double theta = std::acos(double(v.x()));
    // acos alone cannot tell the lower half from the upper; points below the centre, where y is
    // positive, get 180 to 360 degrees.
    const double angle = (v.y() > 0 ? 2 * M_PI - theta : theta) * 180 / M_PI;
    // Angles grow counter-clockwise here, hues clockwise on screen.
    const int hue = int(360 - angle) % 360;
    const double w = width();
    // At width 200 a distance of 40 gives 40 / 100 * 255 = 102; beyond the rim it stays at 255.
    const int saturation = d > w / 2 ? 255 : qRound(d / (w / 2) * 255);
    return QColor::fromHsv(hue, saturation, m_color.value(), 255);
}

QSGNode* ColorWheelItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<WheelGeometryNode*>(oldNode);
    if (!node)
        node = new WheelGeometryNode;
    node->setRect(boundingRect());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
