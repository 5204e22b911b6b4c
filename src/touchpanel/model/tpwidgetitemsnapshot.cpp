/*
 * Owns copies of the given items, with null entries kept in place, and deletes them on
 * destruction.
 */
#include "touchpanel/model/tpwidgetitemsnapshot.h"

#include "touchpanel/model/tpwidgetitem.h"

TpWidgetItemSnapshot::TpWidgetItemSnapshot(const QList<TpWidgetItem*>& items)
{
    for (const TpWidgetItem* item : items)
        m_items.append(item ? item->copy() : nullptr);
}

TpWidgetItemSnapshot::~TpWidgetItemSnapshot()
{
    qDeleteAll(m_items);
}
