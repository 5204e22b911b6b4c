/*
 * Lets through only the source rows whose line number equals the chosen one.
 */
#include "controller/rdm/rdmtreesortfiltermodel.h"

#include "controller/rdm/rdmtreemodel.h"

RdmTreeSortFilterModel::RdmTreeSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void RdmTreeSortFilterModel::setUniverseIndex(int universeIndex)
{
    if (m_universeIndex == universeIndex)
        return;
    m_universeIndex = universeIndex;
    // Goes out before the rows are filtered again, so a listener may still find the old rows.
    emit universeIndexChanged(universeIndex);
    invalidateFilter();
}

bool RdmTreeSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // Sub-device rows are tested too, so they need their line number as well.
    return index.data(RdmTreeModel::UniverseIndexRole).toInt() == m_universeIndex;
}
