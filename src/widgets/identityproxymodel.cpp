/*
 * Presents a flat source model with an artificial row 0 in front, so proxy row r stands for source
 * row r - 1 while columns stay the same. Reads go through mapToSource() except for row 0, which is
 * answered here. Changes in the source arrive as signals and are announced again with rows shifted
 * by one; changes below a valid parent are dropped. Each "about to" slot opens an operation that
 * its partner closes, so both must test the parent in the same way. Moves and layout changes share
 * one path that remaps persistent indexes.
 */
#include "widgets/identityproxymodel.h"

IdentityProxyModel::IdentityProxyModel(QObject* parent)
    : QAbstractProxyModel(parent)
    , m_emptyItemDescription(QStringLiteral("-----"))
{
}

QModelIndex IdentityProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    // Out-of-range positions give no index, so views never hold one past the end.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // The parent is not stored: hasIndex() has already refused a valid one, because such a parent
    // has no rows.
    return createIndex(row, column);
}

QModelIndex IdentityProxyModel::parent(const QModelIndex&) const { return QModelIndex(); }

int IdentityProxyModel::rowCount(const QModelIndex& parent) const
{
    // Flat: items have no children.
    if (parent.isValid())
        return 0;
    // The extra one is the empty item, which is there even without a source. A source of 3 rows
    // gives 4.
    return sourceModel() ? sourceModel()->rowCount() + 1 : 1;
}

int IdentityProxyModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // One column without a source, so that the empty item still has a cell to appear in.
    return sourceModel() ? sourceModel()->columnCount() : 1;
}

bool IdentityProxyModel::hasChildren(const QModelIndex& parent) const
{
    // The root has a child as soon as there is a column, since row 0 exists even when the source
    // is empty.
    return !parent.isValid() && columnCount() > 0;
}

QVariant IdentityProxyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Row 0 has no source index. It gives the same text in each column, for editing as well as
    // display, and nothing for other roles.
    if (index.row() == 0) {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_emptyItemDescription;
        return QVariant();
    }
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? sourceModel()->data(source, role) : QVariant();
}

QMap<int, QVariant> IdentityProxyModel::itemData(const QModelIndex& index) const
{
    // QAbstractItemModel's version gathers the roles through data(), which knows the empty item's
    // text.
    if (index.isValid() && index.row() == 0)
        return QAbstractItemModel::itemData(index);
    return QAbstractProxyModel::itemData(index);
}

Qt::ItemFlags IdentityProxyModel::flags(const QModelIndex& index) const
{
    // Fixed flags, as there is no source item to ask: the empty item can be chosen but not edited.
    if (index.isValid() && index.row() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return QAbstractProxyModel::flags(index);
}

QModelIndex IdentityProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    // An invalid result is how the other methods recognise that there is nothing behind an index.
    // Proxy row 1 maps to source row 0.
    if (!sourceModel() || !proxyIndex.isValid() || proxyIndex.row() == 0)
        return QModelIndex();
    return sourceModel()->index(proxyIndex.row() - 1, proxyIndex.column());
}

QModelIndex IdentityProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    // Children of source items have no place in the flat list. Source row 0 becomes proxy row 1.
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid())
        return QModelIndex();
    return index(sourceIndex.row() + 1, sourceIndex.column());
}

void IdentityProxyModel::setSourceModel(QAbstractItemModel* newSource)
{
    // The reset encloses the whole swap, so views drop their indexes to the old source before they
    // read the new one.
    beginResetModel();
    if (QAbstractItemModel* old = sourceModel()) {
        // Without this the old source would go on reporting its changes here, and setting the same
        // source twice would connect each slot twice.
        disconnect(old, nullptr, this, nullptr);
        disconnect(this, nullptr, old, nullptr);
    }
    QAbstractProxyModel::setSourceModel(newSource);
    if (newSource) {
        connect(newSource, &QAbstractItemModel::rowsAboutToBeInserted, this,
                &IdentityProxyModel::onRowsAboutToBeInserted);
        connect(newSource, &QAbstractItemModel::rowsInserted, this, &IdentityProxyModel::onRowsInserted);
        connect(newSource, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &IdentityProxyModel::onRowsAboutToBeRemoved);
        connect(newSource, &QAbstractItemModel::rowsRemoved, this, &IdentityProxyModel::onRowsRemoved);
        connect(newSource, &QAbstractItemModel::columnsAboutToBeInserted, this,
                &IdentityProxyModel::onColumnsAboutToBeInserted);
        connect(newSource, &QAbstractItemModel::columnsInserted, this, &IdentityProxyModel::onColumnsInserted);
        connect(newSource, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                &IdentityProxyModel::onColumnsAboutToBeRemoved);
        connect(newSource, &QAbstractItemModel::columnsRemoved, this, &IdentityProxyModel::onColumnsRemoved);
        connect(newSource, &QAbstractItemModel::modelAboutToBeReset, this,
                &IdentityProxyModel::onModelAboutToBeReset);
        connect(newSource, &QAbstractItemModel::modelReset, this, &IdentityProxyModel::onModelReset);
        connect(newSource, &QAbstractItemModel::dataChanged, this, &IdentityProxyModel::onDataChanged);
        // Moves and sorts rearrange rows; views keep their indexes through a layout change.
        connect(newSource, &QAbstractItemModel::layoutAboutToBeChanged, this,
                &IdentityProxyModel::onLayoutAboutToBeChanged);
        connect(newSource, &QAbstractItemModel::layoutChanged, this, &IdentityProxyModel::onLayoutChanged);
        // A move is passed on as a layout change, so no begin and end calls for moved rows are
        // needed.
        connect(newSource, &QAbstractItemModel::rowsAboutToBeMoved, this,
                &IdentityProxyModel::onLayoutAboutToBeChanged);
        connect(newSource, &QAbstractItemModel::rowsMoved, this, &IdentityProxyModel::onLayoutChanged);
        connect(newSource, &QAbstractItemModel::columnsAboutToBeMoved, this,
                &IdentityProxyModel::onLayoutAboutToBeChanged);
        connect(newSource, &QAbstractItemModel::columnsMoved, this, &IdentityProxyModel::onLayoutChanged);
    }
    endResetModel();
}

void IdentityProxyModel::setEmptyItemDescription(QString description)
{
    if (description == m_emptyItemDescription)
        return;
    m_emptyItemDescription = description;
    emit emptyItemDescriptionChanged(m_emptyItemDescription);
    // With a source of no columns, row 0 has no valid index to report. Otherwise its cells are
    // announced across all columns.
    if (columnCount() > 0)
        emit dataChanged(index(0, 0), index(0, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

void IdentityProxyModel::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    // Shifted past the empty item: inserting source rows 0 to 1 is announced as proxy rows 1 to 2.
    if (!parent.isValid())
        beginInsertRows(QModelIndex(), first + 1, last + 1);
}

void IdentityProxyModel::onRowsInserted(const QModelIndex& parent, int, int)
{
    if (!parent.isValid())
        endInsertRows();
}

void IdentityProxyModel::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Row 0 can never be in the range, because the lowest source row, 0, becomes 1.
    if (!parent.isValid())
        beginRemoveRows(QModelIndex(), first + 1, last + 1);
}

void IdentityProxyModel::onRowsRemoved(const QModelIndex& parent, int, int)
{
    if (!parent.isValid())
        endRemoveRows();
}

void IdentityProxyModel::onColumnsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    // Columns have no extra entry, so the numbers pass unshifted.
    if (!parent.isValid())
        beginInsertColumns(QModelIndex(), first, last);
}

void IdentityProxyModel::onColumnsInserted(const QModelIndex& parent, int, int)
{
    if (!parent.isValid())
        endInsertColumns();
}

void IdentityProxyModel::onColumnsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
        beginRemoveColumns(QModelIndex(), first, last);
}

void IdentityProxyModel::onColumnsRemoved(const QModelIndex& parent, int, int)
{
    if (!parent.isValid())
        endRemoveColumns();
}

void IdentityProxyModel::onModelAboutToBeReset() { beginResetModel(); }

void IdentityProxyModel::onModelReset() { endResetModel(); }

void IdentityProxyModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QVector<int>& roles)
{
    // The parent of one corner is enough, since both corners of a change share it.
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return;
    emit dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), roles);
}

void IdentityProxyModel::onLayoutAboutToBeChanged()
{
    // Emitted first, so that indexes which listeners make persistent in response are still in the
    // list taken below.
    emit layoutAboutToBeChanged();
    m_layoutProxyIndexes.clear();
    m_layoutSourceIndexes.clear();
    const QModelIndexList kept = persistentIndexList();
    for (const QModelIndex& proxy : kept) {
        m_layoutProxyIndexes.append(proxy);
        // For the empty item this stores an invalid index, which keeps both lists the same length.
        m_layoutSourceIndexes.append(QPersistentModelIndex(mapToSource(proxy)));
    }
}

void IdentityProxyModel::onLayoutChanged()
{
    QModelIndexList moved;
    for (int i = 0; i < m_layoutProxyIndexes.size(); ++i) {
        const QModelIndex& proxy = m_layoutProxyIndexes.at(i);
        // The empty item stays where it is; the others follow their source rows.
        moved.append(proxy.row() == 0 ? proxy : mapFromSource(m_layoutSourceIndexes.at(i)));
    }
    // Has to come before layoutChanged(), when views start using their indexes again. An entry
    // whose source row is gone becomes invalid.
    changePersistentIndexList(m_layoutProxyIndexes, moved);
    m_layoutProxyIndexes.clear();
    m_layoutSourceIndexes.clear();
    emit layoutChanged();
}
