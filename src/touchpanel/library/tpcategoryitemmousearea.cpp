/*
 * Turns left-button events on a library tile into a click or a drag. A press records the start
 * point in screen coordinates, moves are measured against it, and a move that goes far enough runs
 * a QDrag carrying the widget pointer. A release inside the item's bounds emits clicked.
 */
#include "touchpanel/library/tpcategoryitemmousearea.h"

#include "editing/pointermimedata.h"
#include "model/touchpanel/tpwidget.h"

#include <QDrag>
#include <QMouseEvent>

const QString TpCategoryItemMouseArea::m_mimeFormat = QStringLiteral("TpWidget");

namespace {
TpCategoryItemMouseArea::DragRunner& tpDragRunner()
{
    // Empty until setDragRunner() fills it; startDrag() takes an empty runner as the sign to use
    // QDrag::exec.
    static TpCategoryItemMouseArea::DragRunner runner;
    return runner;
}
} // namespace

void TpCategoryItemMouseArea::setDragRunner(DragRunner runner)
{
    tpDragRunner() = std::move(runner);
}

TpCategoryItemMouseArea::TpCategoryItemMouseArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TpCategoryItemMouseArea::setWidget(TpWidget* widget)
{
    if (m_widget == widget)
        return;
    m_widget = widget;
    emit widgetChanged();
}

void TpCategoryItemMouseArea::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->screenPos().toPoint();
    m_currentPosition = m_pressPosition;
    m_pressed = true;
    event->accept();
    emit pressed(event);
}

void TpCategoryItemMouseArea::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton) || !m_pressed)
        return;
    m_currentPosition = event->screenPos().toPoint();
    // The distance is the sum of both axes: a move by (2, 1) gives 3 and stays a press, (2, 2)
    // gives 4 and drags.
    if ((m_currentPosition - m_pressPosition).manhattanLength() > 3)
        startDrag();
}

void TpCategoryItemMouseArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_pressed = false;
    const QPoint point = event->localPos().toPoint();
    if (QRect(0, 0, qRound(width()), qRound(height())).contains(point))
        emit clicked(event);
}

void TpCategoryItemMouseArea::startDrag()
{
    auto* drag = new QDrag(this);
    auto* data = new PointerMimeData;
    data->setText(QStringLiteral("Touchpanel widget"));
    data->setPointerData(m_mimeFormat, m_widget);
    drag->setMimeData(data);
    drag->setHotSpot(mapFromGlobal(QPointF(m_currentPosition)).toPoint());
    // Cleared before the drag runs, since exec blocks: further moves of the same press then fail
    // the test in mouseMoveEvent() and start no second drag.
    m_pressed = false;
    if (tpDragRunner())
        tpDragRunner()(drag);
    else
        drag->exec(Qt::MoveAction);
    drag->deleteLater();
}
