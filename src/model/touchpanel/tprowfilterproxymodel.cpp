/*
 * Narrows a source model to the row whose number equals the current index, and reads data from
 * that row by role name.
 */
#include "model/touchpanel/tprowfilterproxymodel.h"

TpRowFilterProxyModel::TpRowFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void TpRowFilterProxyModel::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    // Filtered before the signal, so that its handlers already see the new row.
    invalidateFilter();
    emit currentIndexChanged(index);
}

bool TpRowFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // An index without a source row, such as -1, leaves the proxy empty.
    return sourceRow == m_currentIndex;
}

QVariant TpRowFilterProxyModel::firstRowData(const QByteArray& roleName) const
{
    if (!sourceModel() || rowCount() == 0)
        return {};
    // Searches the hash backwards, from name to role; -1 marks an unknown name.
    const int role = roleNames().key(roleName, -1);
    return role < 0 ? QVariant() : data(index(0, 0), role);
}

#include "moc_tprowfilterproxymodel.cpp"
