#pragma once

#include "lists/projectconfigelementlistview.h"
#include "model/projectconfigelementfiltermodel.h"

#include <QDropEvent>
#include <QMimeData>
#include <QList>
#include <QSharedPointer>

// The list view of one kind of configuration element over a name filter on the
// project's list model: its selected items, its drag format, and reordering by a drop
// from the list itself (the dropped items land after the row under the drop point).
template <typename T, typename Model>
class ConfigElementListView : public ProjectConfigElementListView
{
public:
    using ProjectConfigElementListView::ProjectConfigElementListView;

    ProjectConfigElementFilterModel* filterModel() const
    {
        return qobject_cast<ProjectConfigElementFilterModel*>(model());
    }

    Model* itemModel() const
    {
        ProjectConfigElementFilterModel* filter = filterModel();
        return filter ? qobject_cast<Model*>(filter->sourceModel()) : nullptr;
    }

    QList<QSharedPointer<T>> selectedItems() const
    {
        ProjectConfigElementFilterModel* filter = filterModel();
        Model* items = itemModel();
        if (!filter || !items || !selectionModel())
            return {};
        return items->indexesToItems(filter->mapIndexListToSource(selectedIndexes()));
    }

    bool checkMimeData(const QMimeData* data) const override
    {
        return data && data->hasFormat(Model::mimeFormat());
    }

protected:
    void dropEvent(QDropEvent* event) override
    {
        ProjectConfigElementFilterModel* filter = filterModel();
        Model* items = itemModel();
        // Only a move within this very list reorders; items from elsewhere never land.
        if (!isOwnDrop(event) || !filter || !items || isOverSelectedIndex(event->pos())) {
            event->ignore();
            finishDrop();
            return;
        }
        QModelIndex target = indexAt(event->pos());
        target = target.isValid() ? filter->index(target.row() + 1, target.column()) : QModelIndex();
        const QList<QSharedPointer<T>> moved = selectedItems();
        const bool dropped = filter->dropMimeData(event->mimeData(), Qt::MoveAction,
                                                  target.isValid() ? target.row() : -1,
                                                  target.isValid() ? target.column() : -1, target.parent());
        selectionModel()->clearSelection();
        for (const QModelIndex& index : filter->mapIndexListFromSource(items->itemIndexes(moved))) {
            if (index.isValid())
                selectionModel()->select(index, QItemSelectionModel::Select);
        }
        if (dropped) {
            // The items stay in the list whatever the keys proposed: the drag removes nothing.
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        finishDrop();
    }

private:
    void finishDrop()
    {
        clearDragState();
        setState(NoState);
        viewport()->update();
    }
};
