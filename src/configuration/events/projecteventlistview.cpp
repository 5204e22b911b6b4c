#include "configuration/events/projecteventlistview.h"

#include "model/nvmimedata.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/projecteventmodel.h"

#include <QMimeData>

ProjectEventListView::ProjectEventListView(QWidget* parent)
    : ProjectConfigElementListView(parent)
{
}

ProjectEventModel* ProjectEventListView::eventModel() const
{
    ProjectConfigElementFilterModel* filter = qobject_cast<ProjectConfigElementFilterModel*>(model());
    return filter ? qobject_cast<ProjectEventModel*>(filter->sourceModel()) : nullptr;
}

QList<QSharedPointer<ProjectEvent>> ProjectEventListView::selectedEvents() const
{
    ProjectConfigElementFilterModel* filter = qobject_cast<ProjectConfigElementFilterModel*>(model());
    ProjectEventModel* events = eventModel();
    if (!filter || !events)
        return {};
    return events->indexesToEvents(filter->mapIndexListToSource(selectedIndexes()));
}

bool ProjectEventListView::checkMimeData(const QMimeData* data) const
{
    return data && data->hasFormat(NvMimeData::m_eventMimeType);
}

void ProjectEventListView::dropEvent(QDropEvent* event)
{
    const QList<QSharedPointer<ProjectEvent>> moved = selectedEvents();
    reorderDrop(event, [this, moved] {
        ProjectEventModel* events = eventModel();
        return events ? events->eventIndexes(moved) : QModelIndexList();
    });
}
