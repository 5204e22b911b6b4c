#include "connection/driverinfoslavemodel.h"

#include "connection/driverinfomastermodel.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmanager.h"

namespace {

SystemSettings* currentSettings()
{
    Project* project = ProjectManager::getInstance()->currentProject();
    return project ? project->getSystemSettings().data() : nullptr;
}

} // namespace

DriverInfoSlaveModel::DriverInfoSlaveModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int DriverInfoSlaveModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    SystemSettings* settings = currentSettings();
    return settings ? qMax(1, settings->getDriverCount()) : 1;
}

QVariant DriverInfoSlaveModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    if (index.row() == 0)
        return DriverInfoMasterModel::noneText();
    SystemSettings* settings = currentSettings();
    const QSharedPointer<Driver> slave = settings ? settings->getSlaveDriverAt(index.row() - 1) : nullptr;
    return slave ? slave->getName() : tr("Slave %1").arg(index.row());
}
