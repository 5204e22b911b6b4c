/*
 * Hands out the configuration behind a visible row, finding the source model's role by its name
 * rather than by its number.
 */
#include "model/touchpanel/tpconfigtextfilterproxymodel.h"

TpConfigTextFilterProxyModel::TpConfigTextFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

QSharedPointer<TpConfig> TpConfigTextFilterProxyModel::configAt(int row) const
{
    if (!sourceModel())
        return {};
    // A row outside the filtered list gives an invalid index here, so the result is null.
    const QModelIndex source = mapToSource(index(row, 0));
    if (!source.isValid())
        return {};
    const int role = sourceModel()->roleNames().key("configSharedPtr", -1);
    return role < 0 ? QSharedPointer<TpConfig>() : source.data(role).value<QSharedPointer<TpConfig>>();
}

#include "moc_tpconfigtextfilterproxymodel.cpp"
