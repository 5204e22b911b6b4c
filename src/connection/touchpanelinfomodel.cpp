/*
 * Keeps the rows whose item reports the device type DEVICE_NV268; a row for which sourceItem()
 * gives null is filtered out.
 */
#include "connection/touchpanelinfomodel.h"

#include "connection/driverinfotableitem.h"

TouchpanelInfoModel::TouchpanelInfoModel(QObject* parent)
    : DriverInfoSortModel(parent)
{
}

bool TouchpanelInfoModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    Q_UNUSED(sourceParent)
    const DriverInfoTableItem* item = sourceItem(sourceRow);
    return item && item->getInfo().getDeviceType() == DEVICE_NV268;
}
