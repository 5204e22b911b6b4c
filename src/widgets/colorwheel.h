/*
 * Declares the colour wheel. Its geometry is kept in whole pixels around m_center, the hue as an
 * angle and the rest of the choice in m_color.
 */
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

// Hue ring with a saturation/value triangle inside it.
class ColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit ColorWheel(QWidget* parent = nullptr);

    QColor getColor() const { return m_color; }

    // For tests and callers that lay out their own cursor.
    QPoint getCenter() const { return m_center; }
    int getRadius() const { return m_radius; }
    int getRingWidth() const { return m_ringWidth; }
    // In radians, clockwise from the right. It may be negative: red set through setColor gives
    // minus the offset.
    double getHueAngle() const { return m_hueAngle; }
    QPoint getTrianglePointer() const { return m_trianglePointer; }

public slots:
    void setColor(const QColor& color);

signals:
    void colorChanged(QColor color);
    void colorWheelPressed();
    void colorWheelMoved();
    void colorWheelReleased();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawRing(QPainter* painter);
    void drawTriangle(QPainter* painter);
    void drawPointers(QPainter* painter);
    void mouseInnerRing(const QPoint& pos);
    void setTrianglePointer();
    double getCursorAngle(const QPoint& pos) const;
    bool isCursorOverRing(const QPoint& pos) const;
    bool isCursorInsideRing(const QPoint& pos) const;
    double triangleHeight() const;
    double hueOffsetRadians() const;

    // Relative to m_center and in the triangle's unturned frame, so it must be rotated by
    // m_hueAngle to give a place on the widget.
    QPoint m_trianglePointer;
    // 0 drags the ring, 1 drags in the triangle, 2 ignores moves.
    int m_mouseMode = 2;
    // These sizes hold until the first resizeEvent and fit the minimum size of 90: centre 45,
    // radius (90 - 10) / 2 = 40.
    QPoint m_center{45, 45};
    int m_radius = 40;
    int m_ringWidth = 10;
    int m_pointerPenWidth = 2;
    int m_pointerRadius = 3;
    // In degrees, unlike m_hueAngle. Hue is angle plus offset, and drawRing starts its gradient
    // here, so ring, triangle and mouse handling must share it.
    double m_hueOffset = 120.0;
    double m_hueAngle = 0.0;
    QColor m_color = Qt::red;
};
