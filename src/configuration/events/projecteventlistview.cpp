#include "configuration/events/projecteventlistview.h"

ProjectEventListView::ProjectEventListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}

void ProjectEventListView::dropEvent(QDropEvent* event)
{
    const QList<QSharedPointer<ProjectEvent>> moved = selectedItems();
    reorderDrop(event, [this, moved] {
        ProjectEventModel* events = itemModel();
        return events ? events->itemIndexes(moved) : QModelIndexList();
    });
}
