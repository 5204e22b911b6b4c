/*
 * The widget turns DMX integers into float marker coordinates, kept in m_x and m_y, and turns
 * those into points of the widget, with the reverse for each step. Slots take values from outside;
 * signals report each axis, the pair, and the start and end of a press.
 */
#pragma once

#include <QRectF>
#include <QWidget>

// A square pad setting the pan (x) and tilt (y) of a moving head by dragging a marker.
class MovingHeadXYcontrolWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MovingHeadXYcontrolWidget(QWidget* parent = nullptr);

    int getDMXx() const;
    int getDMXy() const;
    int posToDMX(float pos) const;
    float dmxToPos(int dmx) const;
    QPointF xyToPoint(float x, float y) const;
    float xFromPoint(QPointF point) const;
    float yFromPoint(QPointF point) const;
    QRectF getPadRect() const { return m_padRect; }
    bool labelsOnLeft() const { return m_labelsLeft; }
    bool labelsAbove() const { return m_labelsAbove; }

public slots:
    void setDMXx(int dmx);
    void setDMXy(int dmx);

signals:
    void pressed();
    void released();
    void dmxXYchanged();
    // MovingHeadXYwidget feeds this to a spin box whose valueChanged calls setDMXx again, so a
    // value set from outside can come straight back as a call.
    void dmxXchanged(int dmx);
    void dmxYchanged(int dmx);

protected slots:
    void setPosX(float posX);
    void setPosY(float posY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Tilt has its own conversion pair, so posToDMX and dmxToPos can't simply be put in its place.
    int posToDMXy(float pos) const;
    float dmxToPosY(int dmx) const;
    void moveTo(const QPoint& pos);
    void placeLabelsSideways(qreal cx, qreal w, qreal margin);
    void placeLabelsUpDown(qreal cy, qreal h, qreal margin);

    float m_x = 0;
    float m_y = 0;
    QRectF m_padRect;
    bool m_labelsLeft = false;
    bool m_labelsAbove = false;
    bool m_dragging = false;
};
