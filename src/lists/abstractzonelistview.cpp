#include "lists/abstractzonelistview.h"

#include "model/nvmimedata.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/projectzonemodel.h"

#include <QDropEvent>

AbstractZoneListView::AbstractZoneListView(QWidget* parent)
    : DropMarkListView(parent)
{
}

ProjectConfigElementFilterModel* AbstractZoneListView::zoneFilterModel() const
{
    return qobject_cast<ProjectConfigElementFilterModel*>(model());
}

ProjectZoneModel* AbstractZoneListView::zoneModel() const
{
    ProjectConfigElementFilterModel* filter = zoneFilterModel();
    return filter ? qobject_cast<ProjectZoneModel*>(filter->sourceModel()) : nullptr;
}

QSharedPointer<ProjectZone> AbstractZoneListView::zoneAt(const QModelIndex& index) const
{
    ProjectConfigElementFilterModel* filter = zoneFilterModel();
    ProjectZoneModel* zones = zoneModel();
    if (!filter || !zones || !index.isValid())
        return {};
    return zones->atIndex(filter->mapToSource(index));
}

QList<QSharedPointer<ProjectZone>> AbstractZoneListView::selectedZones() const
{
    ProjectConfigElementFilterModel* filter = zoneFilterModel();
    ProjectZoneModel* zones = zoneModel();
    if (!filter || !zones)
        return {};
    return zones->indexesToZones(filter->mapIndexListToSource(selectedIndexes()));
}

bool AbstractZoneListView::checkMimeData(const QMimeData* data) const
{
    return data && data->hasFormat(NvMimeData::m_zoneMimeType);
}

void AbstractZoneListView::setSelectedCount(int newSelectedCount)
{
    if (m_selectedCount == newSelectedCount)
        return;
    m_selectedCount = newSelectedCount;
    emit selectedCountChanged(newSelectedCount);
}

void AbstractZoneListView::dropEvent(QDropEvent* event)
{
    // Only a move within this very list reorders; zones from another list never land.
    const QList<QSharedPointer<ProjectZone>> moved = selectedZones();
    reorderDrop(event, [this, moved] {
        ProjectZoneModel* zones = zoneModel();
        return zones ? zones->zoneIndexes(moved) : QModelIndexList();
    });
}
