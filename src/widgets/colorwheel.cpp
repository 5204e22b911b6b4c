/*
 * Draws a hue ring around a saturation/value triangle and turns drags on either into a colour.
 * m_color holds the colour and m_hueAngle how far the triangle is turned. A press picks the mode,
 * ring or triangle, that later moves follow until release. setTrianglePointer works out the small
 * circle's place from m_color in the triangle's unturned frame, and drawPointers rotates the
 * painter to match. Sizes are set in resizeEvent, which therefore places the pointer again.
 */
#include "widgets/colorwheel.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

constexpr double colorWheelTwoPi = 2.0 * M_PI;

double dist(QPoint a, QPoint b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

double angle(const QPoint& from, const QPoint& to)
{
    // Widget y grows downwards, so angles grow clockwise. atan2 gives -pi to pi and negatives gain
    // a full turn: straight up is -pi / 2 and becomes 3 * pi / 2.
    double a = std::atan2(double(to.y() - from.y()), double(to.x() - from.x()));
    if (a < 0)
        a += colorWheelTwoPi;
    return a;
}

// A fraction of a turn brought into [0, 1].
double colorWheelWrapUnit(double v)
{
    if (v < 0)
        v += 1.0;
    // One step is enough because offset plus angle stays under two turns: 1/3 + 0.9 = 1.233
    // becomes 0.233.
    if (v > 1)
        v -= 1.0;
    return v;
}

} // namespace

ColorWheel::ColorWheel(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(90, 90);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The stored colour starts red already; place the pointers for it.
    m_hueAngle = -hueOffsetRadians();
    setTrianglePointer();
}

double ColorWheel::hueOffsetRadians() const
{
    return qDegreesToRadians(m_hueOffset);
}

double ColorWheel::triangleHeight() const
{
    // The corners lie on the ring's inner edge, and an equilateral triangle is 1.5 times as high
    // as its circumradius. Radius 40 and ring width 10 give 1.5 * 35 = 52.5.
    return 1.5 * (m_radius - m_ringWidth * 0.5);
}

void ColorWheel::setColor(const QColor& color)
{
    // This check stops the echo between connected views. It compares RGB, so a black with another
    // hue is ignored as well.
    if (color.toRgb() == m_color.toRgb())
        return;
    m_color = color;
    const double hue = color.hsvHueF();
    // Greys report hue -1 and turn the triangle to red's position. Otherwise the offset is taken
    // off: hue 0.5 is 180 degrees, less 120 gives an angle of 60.
    if (hue >= 0.0 && hue <= 1.0)
        m_hueAngle = colorWheelTwoPi * hue - hueOffsetRadians();
    else
        m_hueAngle = -hueOffsetRadians();
    // Sent before the pointer is placed: a receiver already gets the new colour and hue angle, but
    // getTrianglePointer still returns the old position.
    emit colorChanged(color);
    setTrianglePointer();
    update();
}

double ColorWheel::getCursorAngle(const QPoint& pos) const
{
    return angle(m_center, pos);
}

bool ColorWheel::isCursorOverRing(const QPoint& pos) const
{
    const double d = dist(pos, m_center);
    // With radius 40 and width 10 the ring covers distances between 35 and 45, both ends excluded.
    return d > m_radius - m_ringWidth * 0.5 && d < m_radius + m_ringWidth * 0.5;
}

bool ColorWheel::isCursorInsideRing(const QPoint& pos) const
{
    // Tests the whole inner circle, not the triangle, so a drag may start beside the triangle;
    // mouseInnerRing then clamps the result.
    return dist(pos, m_center) < m_radius - m_ringWidth * 0.5;
}

// Only chooses the mode; the colour first changes on a move.
void ColorWheel::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (isCursorOverRing(pos)) {
        m_mouseMode = 0;
        emit colorWheelPressed();
    } else if (isCursorInsideRing(pos)) {
        m_mouseMode = 1;
        emit colorWheelPressed();
    } else {
        m_mouseMode = 2;
    }
}

void ColorWheel::mouseReleaseEvent(QMouseEvent*)
{
    m_mouseMode = 2;
    // Sent for every release, even when the press hit neither ring nor inner circle.
    emit colorWheelReleased();
}

void ColorWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mouseMode == 0) {
        const double a = getCursorAngle(event->pos());
        m_hueAngle = a;
        // Inverse of the angle in setColor: 60 degrees plus the offset of 120 is 180, hue 0.5.
        const double h = colorWheelWrapUnit((hueOffsetRadians() + a) / colorWheelTwoPi);
        // Saturation and value stay as they are, so the pointer's place in the triangle's own
        // frame needs no update.
        m_color.setHsvF(h, m_color.hsvSaturationF(), m_color.valueF(), 1.0);
        emit colorChanged(m_color);
        update();
    } else if (m_mouseMode == 1) {
        mouseInnerRing(event->pos());
    }
}

void ColorWheel::mouseInnerRing(const QPoint& pos)
{
    const double h = triangleHeight();
    const double phi = M_PI / 2 + m_hueAngle - 2 * M_PI / 3;
    const double dx = pos.x() - m_center.x();
    const double dy = pos.y() - m_center.y();
    // d is the distance from the black corner measured towards the opposite edge: 0 at that
    // corner, h on the edge. Value is d / h, and saturation is the position across the triangle's
    // width at that height. The centre gives d = 2h / 3, so v = 0.667 and s = 0.5.
    const double d = 2 * h / 3 - (std::sin(phi) * dx - std::cos(phi) * dy);
    double v = h > 0 ? d / h : 0.0;
    // At the black vertex every saturation is the same colour: keep 0 rather than divide by zero.
    double s = 0.0;
    if (std::abs(d) > 1e-9)
        s = (std::cos(phi) * dx + std::sin(phi) * dy + d / std::sqrt(3.0)) / (2 * d / std::sqrt(3.0));
    double hue = m_color.hsvHueF();
    // A grey set from RGB has no hue; the one the triangle is turned to is used, so dragging away
    // from grey does not jump to another hue.
    if (hue < 0)
        hue = qBound(0.0, (hueOffsetRadians() + m_hueAngle) / colorWheelTwoPi, 1.0);
    s = qBound(0.0, s, 1.0);
    v = qBound(0.0, v, 1.0);
    m_color.setHsvF(hue, s, v, 1.0);
    emit colorChanged(m_color);
    // Uses the clamped colour, so the circle stays on the triangle while the mouse is beyond it.
    setTrianglePointer();
    update();
}

void ColorWheel::setTrianglePointer()
{
    const double h = triangleHeight();
    const double s = m_color.hsvSaturationF();
    const double v = m_color.valueF();
    // Reverses mouseInnerRing: x runs along the width at this value, y towards the edge opposite
    // black. The last step turns both by 30 degrees to put the pure hue on the x axis: s = v = 1
    // with h = 52.5 gives x = 30.3, y = 17.5, which turns to about (35, 0).
    const double x = (s - 0.5) * 2 * v * h / std::sqrt(3.0);
    const double y = v * h - 2 * h / 3;
    m_trianglePointer = QPoint(int(x * 0.8660254037844387 + y * 0.5), int(y * 0.8660254037844387 - x * 0.5));
}

void ColorWheel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int side = qMin(width(), height());
    // Side 240 gives ring width 20 and radius 110. The pen is centred on the radius, so the outer
    // edge at 110 + 10 just fits half the side.
    m_ringWidth = qBound(10, qRound(float(side) / 12.0), 35);
    m_radius = (side - m_ringWidth) / 2;
    m_center = QPoint(width() / 2, height() / 2);
    setTrianglePointer();
}

void ColorWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(m_center);
    drawRing(&painter);
    drawTriangle(&painter);
    drawPointers(&painter);
}

void ColorWheel::drawRing(QPainter* painter)
{
    // Conical gradients run counter-clockwise while the hue angle runs clockwise, so the colours
    // are listed in falling hue order. Starting at the offset puts red where setColor points for
    // hue 0.
    QConicalGradient gradient(0, 0, m_hueOffset);
    gradient.setColorAt(0.0, Qt::red);
    gradient.setColorAt(1.0 / 6, Qt::magenta);
    gradient.setColorAt(2.0 / 6, Qt::blue);
    gradient.setColorAt(3.0 / 6, Qt::cyan);
    gradient.setColorAt(4.0 / 6, Qt::green);
    gradient.setColorAt(5.0 / 6, Qt::yellow);
    gradient.setColorAt(1.0, Qt::red);
    painter->setPen(QPen(QBrush(gradient), m_ringWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRect(-m_radius, -m_radius, 2 * m_radius, 2 * m_radius));
}

void ColorWheel::drawTriangle(QPainter* painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    const double r = m_radius - m_ringWidth / 2;
    QPointF vertex[3];
    for (int i = 0; i < 3; ++i) {
        const double a = m_hueAngle + qDegreesToRadians(120.0 * i);
        vertex[i] = QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPolygonF triangle;
    triangle << vertex[0] << vertex[1] << vertex[2];
    // Brings the degrees into 0 to 359 as fromHsv needs; % alone can leave a negative remainder.
    const int h = ((qRound(qRadiansToDegrees(m_hueAngle) + m_hueOffset) % 360) + 360) % 360;
    QLinearGradient hueToWhite(vertex[0], vertex[1]);
    hueToWhite.setColorAt(0, QColor::fromHsv(h, 255, 255, 255));
    hueToWhite.setColorAt(1, Qt::white);
    painter->setBrush(hueToWhite);
    painter->drawPolygon(triangle, Qt::OddEvenFill);
    QLinearGradient blackToEdge(vertex[2], (vertex[0] + vertex[1]) / 2);
    blackToEdge.setColorAt(0, Qt::black);
    blackToEdge.setColorAt(1, Qt::white);
    // Multiplying by black to white darkens the first gradient towards vertex 2 and leaves the
    // opposite edge unchanged. The restore below also resets this mode for the pointers.
    painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    painter->setBrush(blackToEdge);
    painter->drawPolygon(triangle, Qt::OddEvenFill);
    painter->restore();
}

void ColorWheel::drawPointers(QPainter* painter)
{
    painter->save();
    // After this turn the hue mark can be drawn along the x axis, and m_trianglePointer fits as
    // stored.
    painter->rotate(qRadiansToDegrees(m_hueAngle));
    const double e = colorWheelWrapUnit((hueOffsetRadians() + m_hueAngle) / colorWheelTwoPi);
    // The opposite hue makes the mark stand out: on red (0) it is drawn in cyan (0.5).
    double f = e + 0.5;
    if (f > 1)
        f -= 1.0;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor::fromHsvF(f, 1, 1), m_pointerPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter->drawLine(m_radius - m_ringWidth / 2, 0, m_radius + m_ringWidth / 2, 0);
    const double s = qBound(0.0, 1 - m_color.hsvSaturationF(), 1.0);
    // Value is inverted too, so the circle is bright on dark colours and dark on bright ones.
    painter->setPen(QPen(QColor::fromHsvF(f, s, 1 - m_color.valueF()), m_pointerPenWidth, Qt::SolidLine,
                         Qt::FlatCap, Qt::BevelJoin));
    painter->drawEllipse(QRect(m_trianglePointer.x() - m_pointerRadius, m_trianglePointer.y() - m_pointerRadius,
                               2 * m_pointerRadius, 2 * m_pointerRadius));
    painter->restore();
}
