#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QVector2D>

// One ball of the metaballs effect: moves in a straight line and bounces off its bounds.
class Metaball
{
public:
    explicit Metaball(QRect rect);
    // Bounds of that size and a random direction right and/or down.
    explicit Metaball(QSize size);

    QPointF position() const { return m_position; }
    void setPosition(const QPointF& position) { m_position = position; }
    QVector2D direction() const { return m_direction; }
    void setDirection(const QVector2D& direction) { m_direction = direction; }
    double speed() const { return m_speed; }
    void setSpeed(double speed) { m_speed = speed; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    unsigned short radius() const { return m_radius; }
    void setRadius(const unsigned short& radius) { m_radius = radius; }
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }

    // One move, reversing the direction at the bounds.
    void calcPosition();
    // A random start cell, never on row or column 0.
    void genPosAndDirection();

private:
    QPointF m_position{0, 0};
    QVector2D m_direction{1, 0};
    double m_speed = 2.0;
    QColor m_color;
    QRectF m_rect{0, 0, 0, 0};
    unsigned short m_radius = 1;
};
