/*
 * Copies looks position by position, a null staying null, and deletes the copies, which have no
 * parent.
 */
#include "model/touchpanel/tpwidgetitemsnapshot.h"

#include "model/touchpanel/tpwidgetitem.h"

TpWidgetItemSnapshot::TpWidgetItemSnapshot(const QList<TpWidgetItem*>& items)
{
    for (const TpWidgetItem* item : items)
        m_items.append(item ? item->copy() : nullptr);
}

TpWidgetItemSnapshot::~TpWidgetItemSnapshot()
{
    qDeleteAll(m_items);
}
