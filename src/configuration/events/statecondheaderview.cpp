/*
 * Hands each section to QHeaderView unchanged, so the override adds no drawing of its own.
 */
#include "configuration/events/statecondheaderview.h"

StateCondHeaderView::StateCondHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

void StateCondHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
}
