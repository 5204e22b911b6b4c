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
    ProjectConfigElementFilterModel* filter = zoneFilterModel();
    ProjectZoneModel* zones = zoneModel();
    // Only a move within this very list reorders; zones from another list never land.
    if (!isOwnDrop(event) || !filter || !zones || isOverSelectedIndex(event->pos())) {
        event->ignore();
        finishDrop();
        return;
    }
    QModelIndex target = indexAt(event->pos());
    if (positionAt(event->pos()) != AboveItem)
        target = target.isValid() ? filter->index(target.row() + 1, target.column()) : QModelIndex();
    const QList<QSharedPointer<ProjectZone>> moved = selectedZones();
    const bool dropped = filter->dropMimeData(event->mimeData(), Qt::MoveAction, target.isValid() ? target.row() : -1,
                                              target.isValid() ? target.column() : -1, target.parent());
    selectionModel()->clearSelection();
    for (const QModelIndex& index : filter->mapIndexListFromSource(zones->zoneIndexes(moved))) {
        if (index.isValid())
            selectionModel()->select(index, QItemSelectionModel::Select);
    }
    if (dropped) {
        // The zones stay in the list whatever the keys proposed: the drag removes nothing.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
    finishDrop();
}

void AbstractZoneListView::finishDrop()
{
    clearDragState();
    setState(NoState);
    viewport()->update();
}
