/*
 * Keeps the rows whose RemoteRole is true in the source model; without a source model it accepts
 * no row.
 */
#include "connection/remotedriverinfomodel.h"

#include "connection/driverinfomodel.h"

RemoteDriverInfoModel::RemoteDriverInfoModel(QObject* parent)
    : DriverInfoSortModel(parent)
{
}

bool RemoteDriverInfoModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    Q_UNUSED(sourceParent)
    return sourceModel() && sourceModel()->index(sourceRow, 0).data(DriverInfoModel::RemoteRole).toBool();
}
