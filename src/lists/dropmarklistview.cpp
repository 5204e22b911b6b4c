#include "lists/dropmarklistview.h"

#include "model/nvmimedata.h"

#include <QAbstractProxyModel>
#include <QDrag>
#include <QDragEnterEvent>
#include <QPainter>

#include <algorithm>

DropMarkListView::DropMarkListView(QWidget* parent)
    : QListView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropOverwriteMode(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDropIndicatorShown(false);
}

bool DropMarkListView::isOverSelectedIndex(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return false;
    const QModelIndexList selected = selectedIndexes();
    return std::any_of(selected.cbegin(), selected.cend(),
                       [&index](const QModelIndex& s) { return s.row() == index.row(); });
}

QMimeData* DropMarkListView::createDragData() const
{
    if (!model())
        return nullptr;
    QModelIndexList indexes;
    const QModelIndexList selected = selectedIndexes();
    for (const QModelIndex& index : selected) {
        if (model()->flags(index) & Qt::ItemIsDragEnabled)
            indexes.append(index);
    }
    if (indexes.isEmpty())
        return nullptr;
    std::sort(indexes.begin(), indexes.end());
    QMimeData* data = model()->mimeData(indexes);
    if (auto* nv = qobject_cast<NvMimeData*>(data))
        nv->setDragSource(const_cast<DropMarkListView*>(this));
    return data;
}

void DropMarkListView::reorderDrop(QDropEvent* event, const std::function<QModelIndexList()>& movedIndexes)
{
    auto* proxy = qobject_cast<QAbstractProxyModel*>(model());
    if (isOwnDrop(event) && proxy && !isOverSelectedIndex(event->pos())) {
        // Below an item, or on the empty area, means in front of the next row (the end).
        QModelIndex target = indexAt(event->pos());
        if (positionAt(event->pos()) != AboveItem)
            target = target.isValid() ? proxy->index(target.row() + 1, target.column()) : QModelIndex();
        const bool dropped = proxy->dropMimeData(event->mimeData(), Qt::MoveAction,
                                                 target.isValid() ? target.row() : -1,
                                                 target.isValid() ? target.column() : -1, QModelIndex());
        selectionModel()->clearSelection();
        for (const QModelIndex& source : movedIndexes()) {
            const QModelIndex index = proxy->mapFromSource(source);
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
    } else {
        event->ignore();
    }
    clearDragState();
    setState(NoState);
    viewport()->update();
}

bool DropMarkListView::isOwnDrop(const QDropEvent* event) const
{
    if (event->source() == this)
        return true;
    const NvMimeData* nv = NvMimeData::fromMimeData(event->mimeData());
    return nv && nv->dragSource() == this;
}

void DropMarkListView::startDrag(Qt::DropActions supportedActions)
{
    QMimeData* data = createDragData();
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // Items leave a list only through the page's commands, never by a drag that ends
    // as a move.
    drag->exec(supportedActions, defaultDropAction());
}

QAbstractItemView::DropIndicatorPosition DropMarkListView::positionAt(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return OnViewport;
    const QRect rect = visualRect(index);
    const int margin = qBound(2, qRound(qreal(rect.height()) / 5.5), 12);
    DropIndicatorPosition position = OnViewport;
    if (point.y() - rect.top() < margin)
        position = AboveItem;
    else if (rect.bottom() - point.y() < margin)
        position = BelowItem;
    else if (rect.contains(point, true))
        position = OnItem;
    // Rows that take no drop are split in half, as the item view does when it drops.
    if (position == OnItem && !(model()->flags(index) & Qt::ItemIsDropEnabled))
        position = point.y() < rect.center().y() ? AboveItem : BelowItem;
    return position;
}

void DropMarkListView::track(QDropEvent* event)
{
    m_overSelection = isOverSelectedIndex(event->pos());
    m_dropRow = m_overSelection ? -1 : indexAt(event->pos()).row();
    m_dropPosition = m_dropRow < 0 ? OnViewport : positionAt(event->pos());
}

void DropMarkListView::dragEnterEvent(QDragEnterEvent* event)
{
    QListView::dragEnterEvent(event);
    if (checkMimeData(event->mimeData())) {
        m_dragAccepted = true;
        track(event);
        // The models refuse drops in canDropMimeData; the list decides here instead.
        setState(DraggingState);
        event->accept();
    } else {
        m_dragAccepted = false;
        event->ignore();
    }
    viewport()->update();
}

void DropMarkListView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    if (!m_dragAccepted) {
        event->ignore();
        return;
    }
    track(event);
    if (m_overSelection)
        event->ignore();
    else
        event->accept();
    viewport()->update();
}

void DropMarkListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QListView::dragLeaveEvent(event);
    event->accept();
    clearDragState();
    viewport()->update();
}

void DropMarkListView::clearDragState()
{
    m_dropRow = -1;
    m_overSelection = false;
    m_dragAccepted = false;
    m_dropPosition = OnViewport;
}

void DropMarkListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (state() != QAbstractItemView::DraggingState || !m_dragAccepted || m_overSelection || !model())
        return;
    QRect rowRect;
    bool top = false;
    const QModelIndex dropIndex = model()->index(m_dropRow, 0, rootIndex());
    if (m_dropRow >= 0 && dropIndex.isValid()) {
        rowRect = visualRect(dropIndex);
        top = m_dropPosition == AboveItem || m_dropPosition == OnItem;
    } else {
        const int rows = model()->rowCount(rootIndex());
        if (rows == 0)
            return;
        rowRect = visualRect(model()->index(rows - 1, 0, rootIndex()));
    }
    QPainter painter(viewport());
    QPen pen(Qt::white, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const int y = top ? rowRect.top() : rowRect.bottom();
    painter.drawLine(rowRect.left(), y, rowRect.right(), y);
}
