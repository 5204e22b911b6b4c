#include "connection/panelcapabledriverinfomodel.h"

#include "connection/driverinfotableitem.h"
#include "core/controllerfamily.h"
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
    // Panels pair with the family's masters, never with a slave.
    const ControllerFamily* family = ControllerFamily::find(ProjectManager::getInstance()->projectType());
    return family && family->deviceTypes.contains(type) && type != DEVICE_NV296_SLAVE
        && type != DEVICE_NV296_SLAVE_PLUS;
}
