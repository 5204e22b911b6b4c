/*
 * Handles the drop that ends a drag begun in the list itself. The drop point is turned into a row
 * of the filter model, which does the move through its dropMimeData; the caller's callback then
 * tells where the items landed, so that they can be selected again. Both the refused and the
 * completed drop leave through finishDrop, which ends the drag in the view.
 */
#include "configuration/events/reorderlistview.h"

#include "model/projectconfigelementfiltermodel.h"

#include <QDropEvent>

ReorderListView::ReorderListView(QWidget* parent)
    : ProjectConfigElementListView(parent)
{
}

ProjectConfigElementFilterModel* ReorderListView::filterModel() const
{
    return qobject_cast<ProjectConfigElementFilterModel*>(model());
}

void ReorderListView::reorderDrop(QDropEvent* event, const std::function<QModelIndexList()>& movedIndexes)
{
    ProjectConfigElementFilterModel* filter = filterModel();
    if (!isOwnDrop(event) || !filter || isOverSelectedIndex(event->pos())) {
        event->ignore();
        finishDrop();
        return;
    }
    // Below an item, or on the empty area, means in front of the next row (the end).
    QModelIndex target = indexAt(event->pos());
    // With three rows, the lower half of row 0 gives row 1, while row 2 gives an invalid index,
    // passed on as -1 to append.
    if (positionAt(event->pos()) != AboveItem)
        target = target.isValid() ? filter->index(target.row() + 1, target.column()) : QModelIndex();
    const bool dropped = filter->dropMimeData(event->mimeData(), Qt::MoveAction, target.isValid() ? target.row() : -1,
                                              target.isValid() ? target.column() : -1, QModelIndex());
    selectionModel()->clearSelection();
    // The callback may run only after dropMimeData, since it reports the rows after the move.
    // Items without a valid filter index are skipped.
    for (const QModelIndex& index : filter->mapIndexListFromSource(movedIndexes())) {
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

void ReorderListView::finishDrop()
{
    clearDragState();
    setState(NoState);
    viewport()->update();
}
