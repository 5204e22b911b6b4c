/*
 * Narrows the controller table to the family of the current project type and lets the user name be
 * edited in place. Each row is judged against the whole source list, so a change in one row can
 * alter another's place until updateFilter() runs again.
 */
#include "connection/currentdriverinfomodel.h"

#include "connection/driverinfomodel.h"
#include "core/controllerfamily.h"
#include "model/projectmanager.h"

CurrentDriverInfoModel::CurrentDriverInfoModel(QObject* parent)
    : DriverInfoSortModel(parent)
{
}

Qt::ItemFlags CurrentDriverInfoModel::flags(const QModelIndex& index) const
{
    if (index.isValid() && index.column() == DriverInfoModel::UsernameColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return DriverInfoSortModel::flags(index);
}

bool CurrentDriverInfoModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    Q_UNUSED(sourceParent)
    DriverInfoModel* model = driverModel();
    if (!model || sourceRow < 0 || sourceRow >= model->drivers().size())
        return false;
    const auto& rows = model->drivers();
    const DriverInfoTableItem& item = *rows.at(sourceRow);
    const device_type_e type = item.getInfo().getDeviceType();
    const ControllerFamily* family = ControllerFamily::find(ProjectManager::getInstance()->projectType());
    if (!family || !family->deviceTypes.contains(type))
        return false;
    // With serial 7 listed once remotely and once on the network, the network row stays and the
    // remote one goes; two remote rows of it would both stay.
    if (item.isRemote()) {
        for (const auto& other : rows) {
            if (!other->isRemote() && other->getInfo().getSerialNumber() == item.getInfo().getSerialNumber())
                return false;
        }
    }
    return true;
}
