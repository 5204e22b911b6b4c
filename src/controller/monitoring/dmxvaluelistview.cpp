/*
 * Sets a list view up as a wrapping grid of fixed tiles drawn by its own DmxValueDelegate.
 */
#include "controller/monitoring/dmxvaluelistview.h"

#include "controller/monitoring/dmxvaluedelegate.h"

DmxValueListView::DmxValueListView(QWidget* parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setItemDelegate(new DmxValueDelegate(this));
}
