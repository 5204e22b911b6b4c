#include "controller/connection/panelcapabledriverinfomodel.h"

#include "controller/connection/driverinfotableitem.h"
#include "model/projectmanager.h"

PanelCapableDriverInfoModel::PanelCapableDriverInfoModel(QObject* parent)
    : DriverInfoSortModel(parent)
{
    setDynamicSortFilter(false);
}

bool PanelCapableDriverInfoModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    Q_UNUSED(sourceParent)
    const DriverInfoTableItem* item = sourceItem(sourceRow);
    if (!item)
        return false;
    const device_type_e type = item->getInfo().getDeviceType();
    switch (ProjectManager::getInstance()->projectType()) {
    case PROJECT_NV515: return type == DEVICE_NV515 || type == DEVICE_NV515_PLUS;
    case PROJECT_NV517: return type == DEVICE_NV517 || type == DEVICE_NV517_PLUS;
    case PROJECT_NV296: return type == DEVICE_NV296_MASTER || type == DEVICE_NV296_MASTER_PLUS;
    }
    return false;
}
