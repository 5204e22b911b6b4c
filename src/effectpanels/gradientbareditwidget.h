#pragma once

#include "model/abstractgradient.h"

#include <QMap>
#include <QWidget>

// The gradient being edited as a bar with one handle per stop: select, add, move and
// remove stops, and shift the whole gradient along its ring, with the mouse.
class GradientBarEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GradientBarEditWidget(AbstractGradient::GradientType type, QWidget* parent = nullptr);

    GradientStops getGradientStops() const;
    int getSelectedStep() const { return m_selectedStep; }
    QRect barRect() const;
    // The hit square of a stop's handle, as last painted.
    QRect handleRect(int index) const { return m_handleRects.value(index); }

public slots:
    // Sorted by position; returns the new index of the stop at origIndex, or -1.
    int setGradientStops(GradientStops stops, int origIndex);
    int setGradientStops(GradientStops stops) { return setGradientStops(std::move(stops), -1); }
    void setSelectedStep(int step) { m_selectedStep = step; }
    void shiftStops(float offset);

signals:
    void stepChoosen(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int handleAt(const QPoint& point) const;

    GradientStops m_stops;
    AbstractGradient::GradientType m_type;
    int m_selectedStep = -1;
    int m_draggedStep = -1;
    QMap<int, QRect> m_handleRects;
    QRect m_gradientRect;
    QPoint m_lastPos;
    QPoint m_shiftStart;
    bool m_shifting = false;
    int m_leftMargin = 10;
    int m_topMargin = 10;
    int m_rightMargin = 10;
    int m_barHeight = 50;
};
