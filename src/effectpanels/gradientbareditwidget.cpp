/*
 * Paints a stop list as a gradient bar and turns mouse input into edits of that list. Painting
 * also records the bar rectangle and one square per handle, and handle hits are tested against
 * those squares, so they follow the last paint. Drags and shifts change positions without
 * reordering the list, which keeps indices valid meanwhile. Releasing a dragged handle, removing a
 * stop and adding one pass the list through setGradientStops(), which sorts it and tells where the
 * selected stop went. stepChoosen then reports that index, with -1 for no selection.
 */
#include "effectpanels/gradientbareditwidget.h"

#include "effects/effectstops.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

GradientBarEditWidget::GradientBarEditWidget(AbstractGradient::GradientType type, QWidget* parent)
    : QWidget(parent)
    , m_type(type)
{
    setMinimumHeight(95);
    m_stops = EffectStops::rainbowStops();
}

// Types other than RGB get a grey copy; m_stops itself keeps its colours here.
GradientStops GradientBarEditWidget::getGradientStops() const
{
    if (m_type == AbstractGradient::RGB_GradientType)
        return m_stops;
    GradientStops stops = m_stops;
    for (auto& stop : stops)
        stop.second = AbstractGradient::grayColor(stop.second);
    return stops;
}

QRect GradientBarEditWidget::barRect() const
{
    return QRect(m_leftMargin, m_topMargin, width() - m_leftMargin - m_rightMargin, m_barHeight);
}

// origin holds, for each new place, the old index of its stop, so indexOf() turns old into new: if
// origin is {0, 2, 1}, origIndex 2 returns 1. The list is taken by value, so callers can pass
// m_stops itself.
int GradientBarEditWidget::setGradientStops(GradientStops stops, int origIndex)
{
    QList<int> origin;
    m_stops = EffectStops::editorStops(stops, m_type, &origin);
    update();
    if (origIndex < 0 || origIndex >= stops.size())
        return -1;
    return origin.indexOf(origIndex);
}

void GradientBarEditWidget::shiftStops(float offset)
{
    for (auto& stop : m_stops)
        stop.first = AbstractGradient::foldPosition(stop.first + offset);
    update();
}

void GradientBarEditWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_gradientRect = barRect();
    QLinearGradient gradient = AbstractGradient::getQLinearGradient(m_stops, m_type);
    gradient.setStart(m_gradientRect.topLeft());
    gradient.setFinalStop(m_gradientRect.topRight());
    painter.setPen(Qt::black);
    painter.setBrush(gradient);
    painter.drawRect(m_gradientRect);

    m_handleRects.clear();
    const int bottom = m_gradientRect.bottom();
    for (int i = 0; i < m_stops.size(); ++i) {
        // With a widget 220 wide the bar is 200, so a stop at 0.25 gets x = 50 + 10 = 60 and a
        // square from 55 to 64.
        const int x = int(float(m_gradientRect.width()) * m_stops.at(i).first + float(m_leftMargin));
        const int y = int(bottom + 8.6);
        QPainterPath triangle;
        triangle.setFillRule(Qt::OddEvenFill);
        triangle.moveTo(x, bottom);
        triangle.lineTo(x - 5, y);
        triangle.lineTo(x + 5, y);
        triangle.closeSubpath();
        painter.setPen(Qt::black);
        painter.setBrush(i == m_selectedStep ? Qt::black : Qt::white);
        painter.drawPath(triangle);
        const QRect square(x - 5, y, 10, 10);
        painter.setBrush(AbstractGradient::convertColor(m_stops.at(i).second, m_type));
        painter.drawRect(square);
        m_handleRects.insert(i, square);
    }
}

int GradientBarEditWidget::handleAt(const QPoint& point) const
{
    for (auto it = m_handleRects.cbegin(); it != m_handleRects.cend(); ++it) {
        if (it.value().contains(point))
            return it.key();
    }
    return -1;
}

void GradientBarEditWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    if (event->button() == Qt::LeftButton) {
        const int hit = handleAt(p);
        // A press only starts a drag; selecting a handle takes a double click.
        if (hit != -1)
            m_draggedStep = hit;
        if (barRect().contains(p)) {
            m_shiftStart = p;
            m_shifting = true;
        }
    } else if (event->button() == Qt::RightButton) {
        if (barRect().contains(p))
            shiftStops(0.2f);
    }
    m_lastPos = p;
    QWidget::mousePressEvent(event);
}

void GradientBarEditWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    // The list can be replaced from outside during a drag, hence the check of the index against
    // its size.
    if (m_draggedStep != -1 && m_draggedStep < m_stops.size() && (event->buttons() & Qt::LeftButton)) {
        const int w = std::max(1, m_gradientRect.width());
        float f = float(p.x() - m_lastPos.x()) / float(w) + m_stops.at(m_draggedStep).first;
        bool clamped = false;
        if (f < 0) {
            // Past an end, m_lastPos becomes the pointer x that matches that end, so the stop
            // waits there until the pointer comes back. With w = 200, a stop at 0.05 and a move
            // from x 20 to 0, f is -0.05 and m_lastPos.x becomes 0 + 10 = 10.
            m_lastPos = QPoint(p.x() - int(std::lrint(w * f)), p.y());
            f = 0.0001f;
            clamped = true;
        } else if (f > 1) {
            m_lastPos = QPoint(p.x() + int(std::lrint((1 - f) * w)), p.y());
            f = 0.9999f;
            clamped = true;
        }
        m_stops[m_draggedStep].first = f;
        update();
        if (!clamped)
            m_lastPos = p;
    } else {
        m_lastPos = p;
    }
    if (m_shifting) {
        const int w = std::max(1, barRect().width());
        shiftStops(float(p.x() - m_shiftStart.x()) / float(w));
        // Each move shifts by the distance since the previous one; without this new anchor,
        // earlier distance would be added again.
        m_shiftStart = p;
    }
    QWidget::mouseMoveEvent(event);
}

void GradientBarEditWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (m_draggedStep != -1) {
            m_draggedStep = -1;
            // Sorting can move the selected stop to another index, so the selection is mapped and
            // announced again.
            m_selectedStep = setGradientStops(m_stops, m_selectedStep);
            emit stepChoosen(m_selectedStep);
        }
    } else if (event->button() == Qt::RightButton) {
        const int hit = handleAt(p);
        if (hit != -1) {
            m_stops.removeAt(hit);
            // Removing a stop moves later ones down by one: with 3 selected, removing 1 leaves 2
            // selected, and removing 3 itself leaves none.
            int selected = m_selectedStep;
            if (hit < selected)
                --selected;
            else if (hit == selected)
                selected = -1;
            m_selectedStep = setGradientStops(m_stops, selected);
            emit stepChoosen(m_selectedStep);
        }
    }
    m_shifting = false;
    QWidget::mouseReleaseEvent(event);
}

void GradientBarEditWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->localPos().toPoint();
    const int hit = handleAt(p);
    if (hit != -1) {
        emit stepChoosen(hit);
        m_selectedStep = hit;
        update();
        return;
    }
    if (m_gradientRect.contains(p)) {
        // A double click 50 pixels into a 200 pixel bar adds a black stop at 0.25, which becomes
        // the selected one.
        const float position = float(p.x() - m_gradientRect.left()) / float(std::max(1, m_gradientRect.width()));
        m_stops.append({position, QColor(Qt::black)});
        m_selectedStep = setGradientStops(m_stops, m_stops.size() - 1);
        emit stepChoosen(m_selectedStep);
    }
}
