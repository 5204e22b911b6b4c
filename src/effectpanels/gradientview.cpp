/*
 * Holds a gradient in its full colours and paints it as a bar, converting to the current gradient
 * type only while painting. Switching the type back therefore loses no colour. Both setters
 * announce the new gradient and ask for a repaint.
 */
#include "effectpanels/gradientview.h"

#include <QMouseEvent>
#include <QPainter>

GradientView::GradientView(QWidget* parent)
    : QWidget(parent)
{
    m_gradient.setColorAt(0, QColor(255, 0, 0));
    m_gradient.setColorAt(1, QColor(0, 0, 255));
}

QSize GradientView::sizeHint() const { return QSize(-1, 22); }

QGradientStops GradientView::stopsMono() const
{
    QGradientStops result = m_gradient.stops();
    for (auto& stop : result)
        stop.second = AbstractGradient::grayColor(stop.second);
    return result;
}

void GradientView::setGradient(QLinearGradient gradient)
{
    // An equal gradient causes no signal, which ends a loop between two views that set each other.
    // The overload for stop lists has no such check and announces each list that is not empty.
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    emit gradientChanged(m_gradient);
    update();
}

void GradientView::setGradient(GradientStops stops)
{
    if (stops.isEmpty())
        return;
    m_gradient = AbstractGradient::getQLinearGradient(stops, AbstractGradient::RGB_GradientType);
    emit gradientChanged(m_gradient);
    update();
}

void GradientView::setGradientType(AbstractGradient::GradientType type)
{
    m_type = type;
    update();
}

void GradientView::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QLinearGradient painted = m_gradient;
    if (m_type != AbstractGradient::RGB_GradientType) {
        GradientStops stops;
        // Qt's stops hold qreal positions, so they are rebuilt as the float pairs that
        // getQLinearGradient() takes.
        for (const QGradientStop& stop : m_gradient.stops())
            stops.append({float(stop.first), stop.second});
        painted = AbstractGradient::getQLinearGradient(stops, m_type);
    }
    painted.setStart(area.left(), 0);
    painted.setFinalStop(area.right(), 0);
    painted.setSpread(QGradient::RepeatSpread);
    QPainter painter(this);
    painter.fillRect(area, painted);
}

void GradientView::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the widget before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
