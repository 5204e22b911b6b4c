#include "lists/projectzonelistview.h"

#include "lists/newprojectzonedialog.h"
#include "model/projectmanager.h"

ProjectZoneListView::ProjectZoneListView(QWidget* parent)
    : AbstractZoneListView(parent)
{
    connect(this, &QAbstractItemView::doubleClicked, this, &ProjectZoneListView::onDoubleClicked);
}

void ProjectZoneListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    AbstractZoneListView::selectionChanged(selected, deselected);
    setSelectedCount(selectedIndexes().size());
    emit selectionZoneChanged(selectedZones());
}

void ProjectZoneListView::onDoubleClicked(const QModelIndex& index)
{
    const QSharedPointer<ProjectZone> zone = zoneAt(index);
    if (!zone)
        return;
    NewProjectZoneDialog dialog(ProjectManager::getInstance()->currentProject(), this);
    dialog.initData(zone);
    if (dialog.exec() == QDialog::Accepted)
        dialog.updateZone(zone);
}
