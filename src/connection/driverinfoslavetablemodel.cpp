#include "connection/driverinfoslavetablemodel.h"

#include "connection/driverinfotableitem.h"

DriverInfoSlaveTableModel::DriverInfoSlaveTableModel(QObject* parent)
    : DriverInfoSortModel(parent)
{
}

bool DriverInfoSlaveTableModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    Q_UNUSED(sourceParent)
    const DriverInfoTableItem* item = sourceItem(sourceRow);
    if (!item)
        return false;
    const device_type_e type = item->getInfo().getDeviceType();
    return type == DEVICE_NV296_SLAVE || type == DEVICE_NV296_SLAVE_PLUS;
}
