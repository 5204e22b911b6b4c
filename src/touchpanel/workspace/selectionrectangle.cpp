/*
 * Derives the item's position and size from two corner points. Setting the start point only stores
 * it; setting the current point rebuilds the geometry, so a drag sets the start first.
 */
#include "touchpanel/workspace/selectionrectangle.h"

#include <QtMath>

SelectionRectangle::SelectionRectangle(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void SelectionRectangle::setStartPoint(QPointF point)
{
    if (m_startPoint == point)
        return;
    m_startPoint = point;
    emit startPointChanged(m_startPoint);
}

void SelectionRectangle::setCurrentPoint(QPointF point)
{
    if (m_currentPoint == point)
        return;
    m_currentPoint = point;
    // The geometry is updated before the signal, so its listeners already see the new rectangle.
    setRect(rectFromPoints(m_startPoint, m_currentPoint));
    emit currentPointChanged(m_currentPoint);
}

void SelectionRectangle::setRect(QRectF rect)
{
    setPosition(rect.topLeft());
    setSize(rect.size());
}

QRectF SelectionRectangle::rectFromPoints(QPointF a, QPointF b)
{
    return QRectF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(a.x() - b.x()), qAbs(a.y() - b.y()));
}
