#include "configuration/events/projectstatuslistview.h"

ProjectStatusListView::ProjectStatusListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}

void ProjectStatusListView::dropEvent(QDropEvent* event)
{
    const QList<QSharedPointer<ProjectStatus>> moved = selectedItems();
    reorderDrop(event, [this, moved] {
        ProjectStatusListModel* statuses = itemModel();
        return statuses ? statuses->itemIndexes(moved) : QModelIndexList();
    });
}
