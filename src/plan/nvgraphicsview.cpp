/*
 * Hands construction and painting straight to QGraphicsView, adding no drawing of its own.
 */
#include "plan/nvgraphicsview.h"

NvGraphicsView::NvGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
}

NvGraphicsView::~NvGraphicsView() = default;

void NvGraphicsView::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
}
