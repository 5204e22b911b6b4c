#include "controller/connection/drivercommunicationguimanager.h"

#include "controller/link/upgraderfactory.h"

#include <QRegularExpression>

void DriverCommunicationGUImanager::setUpgrader(Upgrader* upgrader)
{
    if (m_upgrader)
        disconnect(m_upgrader, nullptr, this, nullptr);
    m_upgrader = upgrader;
    if (!upgrader)
        return;
    qRegisterMetaType<Upgrader::LOGIN_RESULT>();
    connect(upgrader, &Upgrader::loginResult, this, &DriverCommunicationGUImanager::loginResult, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::loggedOff, this, &DriverCommunicationGUImanager::loggedOff, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::driverDateTime, this, &DriverCommunicationGUImanager::driverDateTime,
            Qt::QueuedConnection);
    connect(upgrader, &Upgrader::driverName, this, &DriverCommunicationGUImanager::driverName, Qt::QueuedConnection);
}

void DriverCommunicationGUImanager::slotLogoffRequested()
{
    if (m_upgrader)
        QMetaObject::invokeMethod(m_upgrader, "logoff", Qt::QueuedConnection);
}

QStringList DriverCommunicationGUImanager::supportedDrivers()
{
    return {QStringLiteral("NV515"), QStringLiteral("NV517"), QStringLiteral("NV296")};
}

bool DriverCommunicationGUImanager::isDriverSupported(const QString& driverType)
{
    return supportedDrivers().contains(driverType);
}

QString DriverCommunicationGUImanager::getDriverType(const QString& suffix)
{
    static const QRegularExpression pattern(QStringLiteral("(cfg|yk)(.+)"));
    const QRegularExpressionMatch match = pattern.match(suffix);
    if (!match.hasMatch())
        return QString();
    const QString model = QStringLiteral("NV") + match.captured(2);
    return isDriverSupported(model) ? model : QString();
}

Upgrader* DriverCommunicationGUImanager::createUpgrader(const QString& type)
{
    return UpgraderFactory::createUpgrader(type, nullptr);
}
