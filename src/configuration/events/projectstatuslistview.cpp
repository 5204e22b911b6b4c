#include "configuration/events/projectstatuslistview.h"

#include "model/nvmimedata.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/projectstatuslistmodel.h"

#include <QMimeData>

ProjectStatusListView::ProjectStatusListView(QWidget* parent)
    : ProjectConfigElementListView(parent)
{
}

ProjectStatusListModel* ProjectStatusListView::statusModel() const
{
    ProjectConfigElementFilterModel* filter = qobject_cast<ProjectConfigElementFilterModel*>(model());
    return filter ? qobject_cast<ProjectStatusListModel*>(filter->sourceModel()) : nullptr;
}

QList<QSharedPointer<ProjectStatus>> ProjectStatusListView::selectedStatuses() const
{
    ProjectConfigElementFilterModel* filter = qobject_cast<ProjectConfigElementFilterModel*>(model());
    ProjectStatusListModel* statuses = statusModel();
    if (!filter || !statuses)
        return {};
    return statuses->indexesToStatuses(filter->mapIndexListToSource(selectedIndexes()));
}

bool ProjectStatusListView::checkMimeData(const QMimeData* data) const
{
    return data && data->hasFormat(NvMimeData::m_statusMimeType);
}

void ProjectStatusListView::dropEvent(QDropEvent* event)
{
    const QList<QSharedPointer<ProjectStatus>> moved = selectedStatuses();
    reorderDrop(event, [this, moved] {
        ProjectStatusListModel* statuses = statusModel();
        return statuses ? statuses->statusIndexes(moved) : QModelIndexList();
    });
}
