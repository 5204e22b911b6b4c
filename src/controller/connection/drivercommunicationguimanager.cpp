#include "controller/connection/drivercommunicationguimanager.h"

#include "controller/link/upgraderfactory.h"
#include "core/controllerfamily.h"
#include "model/projectevent.h"

void DriverCommunicationGUImanager::setUpgrader(QSharedPointer<Upgrader> upgrader)
{
    setUpgrader(upgrader.data());
    m_sharedUpgrader = upgrader;
}

void DriverCommunicationGUImanager::setUpgrader(Upgrader* upgrader)
{
    if (m_upgrader) {
        disconnect(m_upgrader, nullptr, this, nullptr);
        disconnect(this, nullptr, m_upgrader, nullptr);
    }
    if (m_sharedUpgrader.data() != upgrader)
        m_sharedUpgrader.reset();
    m_upgrader = upgrader;
    if (!upgrader)
        return;
    qRegisterMetaType<Upgrader::LOGIN_RESULT>();
    connect(upgrader, &Upgrader::loginResult, this, &DriverCommunicationGUImanager::loginResult, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::loggedOff, this, &DriverCommunicationGUImanager::loggedOff, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::driverDateTime, this, &DriverCommunicationGUImanager::driverDateTime,
            Qt::QueuedConnection);
    connect(upgrader, &Upgrader::driverName, this, &DriverCommunicationGUImanager::driverName, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::loggedChanged, this, &DriverCommunicationGUImanager::loggedChanged,
            Qt::QueuedConnection);
    connect(upgrader, &Upgrader::liveModeEnded, this, &DriverCommunicationGUImanager::liveModeEnded,
            Qt::QueuedConnection);
    connect(this, &DriverCommunicationGUImanager::runEvent, upgrader, &Upgrader::runEvent, Qt::QueuedConnection);
    connect(this, &DriverCommunicationGUImanager::runEventValue, upgrader, &Upgrader::runEventValue,
            Qt::QueuedConnection);
}

void DriverCommunicationGUImanager::slotLogoffRequested()
{
    if (m_upgrader)
        QMetaObject::invokeMethod(m_upgrader, "logoff", Qt::QueuedConnection);
}

QStringList DriverCommunicationGUImanager::supportedDrivers()
{
    return ControllerFamily::names();
}

bool DriverCommunicationGUImanager::isDriverSupported(const QString& driverType)
{
    return ControllerFamily::find(driverType) != nullptr;
}

QString DriverCommunicationGUImanager::getDriverType(const QString& suffix)
{
    const ControllerFamily* family = ControllerFamily::fromSuffix(suffix);
    return family ? family->name : QString();
}

Upgrader* DriverCommunicationGUImanager::createUpgrader(const QString& type)
{
    return UpgraderFactory::createUpgrader(type, nullptr);
}
