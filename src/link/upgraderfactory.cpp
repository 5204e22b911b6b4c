#include "link/upgraderfactory.h"

#include "link/upgrader_nv268.h"
#include "link/upgrader_nv296.h"
#include "link/upgrader_nv296_s.h"
#include "link/upgrader_nv515.h"
#include "link/upgrader_nv517.h"
#include "core/controllerfamily.h"

Upgrader* UpgraderFactory::createUpgrader(device_type_e type, QObject* parent)
{
    switch (type) {
    case DEVICE_NV515:
    case DEVICE_NV515_PLUS: return new Upgrader_NV515(parent);
    case DEVICE_NV517:
    case DEVICE_NV517_PLUS: return new Upgrader_NV517(parent);
    case DEVICE_NV296_MASTER:
    case DEVICE_NV296_MASTER_PLUS: return new Upgrader_NV296(parent);
    case DEVICE_NV296_SLAVE:
    case DEVICE_NV296_SLAVE_PLUS: return new Upgrader_NV296_S(parent);
    case DEVICE_NV268: return new Upgrader_NV268(parent);
    }
    return nullptr;
}

Upgrader* UpgraderFactory::createUpgrader(const QString& type, QObject* parent)
{
    const ControllerFamily* family = ControllerFamily::find(type);
    return family ? createUpgrader(family->deviceTypes.first(), parent) : nullptr;
}

Upgrader_515_517_296* UpgraderFactory::createUpgrader(const MultiDriverInfo& info)
{
    if (info.getDeviceType() == DEVICE_NV268)
        return nullptr;
    auto* session = qobject_cast<Upgrader_515_517_296*>(createUpgrader(info.getDeviceType(), nullptr));
    if (!session)
        return nullptr;
    session->setDriver(info.address(), info.getUsername(), info.getPassword());
    session->setSlaveId(info.getConfigIndex());
    session->setDriverNumber(info.getConfigIndex());
    session->setProxyName(info.getName());
    const QList<int> ports = info.getRemotePorts();
    for (int i = 0; i < ports.size(); ++i)
        session->setPortNumber(i, ports.at(i));
    return session;
}
