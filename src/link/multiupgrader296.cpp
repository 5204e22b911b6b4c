#include "link/multiupgrader296.h"

#include "link/upgrader_515_517_296.h"
#include "link/upgraderfactory.h"

MultiUpgrader296::MultiUpgrader296(QObject* parent)
    : MultiUpgrader(parent)
{
}

Upgrader_515_517_296* MultiUpgrader296::createMasterUpgrader() const
{
    return qobject_cast<Upgrader_515_517_296*>(UpgraderFactory::createUpgrader(DEVICE_NV296_MASTER, nullptr));
}

Upgrader_515_517_296* MultiUpgrader296::createSlaveUpgrader() const
{
    return qobject_cast<Upgrader_515_517_296*>(UpgraderFactory::createUpgrader(DEVICE_NV296_SLAVE, nullptr));
}
