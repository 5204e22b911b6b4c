/*
 * Shows an item by copying its look into the preview's own look object.
 */
#include "touchpanel/workspace/tpitempreview.h"

#include "model/touchpanel/tpwidgetitem.h"

TpItemPreview::TpItemPreview(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void TpItemPreview::updateFromItem(TpWidgetItem* item)
{
    if (!item)
        return;
    // Set before itemObject is read, since the type decides which view is loaded.
    setProperty("itemType", static_cast<int>(item->itemType()));
    auto* shown = qobject_cast<TpWidgetItem*>(property("itemObject").value<QObject*>());
    if (shown)
        shown->copyFromOtherNotify(*item);
}
