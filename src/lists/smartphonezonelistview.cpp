/*
 * Routes the view's activated signal to a virtual slot, so a subclass's override receives it.
 */
#include "lists/smartphonezonelistview.h"

SmartphoneZoneListView::SmartphoneZoneListView(QWidget* parent)
    : AbstractZoneListView(parent)
{
    connect(this, &QAbstractItemView::activated, this, &SmartphoneZoneListView::onIndexActivated);
}

void SmartphoneZoneListView::onIndexActivated(const QModelIndex& index)
{
    zoneAt(index);
}
