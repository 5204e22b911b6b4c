/*
 * Keeps the current controller session and the front-end manager in one shared object, announces
 * when either is replaced, and passes login and logoff requests on to ControllerRegistry. Creating
 * the object also registers the callback through which MultiUpgrader asks for the session in use.
 */
#include "connection/communicationmanager.h"

#include "connection/drivercommunicationguimanager.h"
#include "link/controllerregistry.h"
#include "link/multiupgrader.h"

CommunicationManager::CommunicationManager(QObject* parent)
    : QObject(parent)
{
    // The multi-device sender reuses the front-end's logged-in session; it sits below
    // this registry and asks through here.
    MultiUpgrader::setCurrentSessionProvider([this] {
        // The front-end's session takes precedence, even if it is null; the stored one serves only
        // while no front-end manager is set.
        if (DriverCommunicationGUImanager* manager = driverGuiManager())
            return manager->upgrader();
        return currentUpgrader();
    });
}

void CommunicationManager::startControllerLogins(bool look)
{
    if (look)
        ControllerRegistry::lookSoon();
    else
        ControllerRegistry::instance();
}

QStringList CommunicationManager::finishControllerLogoffs(bool ownOnly)
{
    return ControllerRegistry::finishLogoffs(ownOnly);
}

void CommunicationManager::giveUpControllerLogins()
{
    ControllerRegistry::giveUpEveryLogin();
}

CommunicationManager* CommunicationManager::getInstance()
{
    // Created on first use and not deleted here, so the pointer captured by the session callback
    // stays valid.
    static CommunicationManager* instance = new CommunicationManager;
    return instance;
}

DriverCommunicationGUImanager* CommunicationManager::driverGuiManager() const
{
    return m_driverGuiManager.data();
}

void CommunicationManager::setCurrentUpgrader(QSharedPointer<Upgrader> currentUpgrader)
{
    // Setting the same session again emits nothing, which spares listeners a needless switch.
    if (m_currentUpgrader == currentUpgrader)
        return;
    // Stored before the signal, so that a slot asking this object already gets the new session.
    m_currentUpgrader = currentUpgrader;
    emit currentUpgraderChanged(m_currentUpgrader);
}

void CommunicationManager::setDriverGuiManager(DriverCommunicationGUImanager* driverGuiManager)
{
    if (m_driverGuiManager.data() == driverGuiManager)
        return;
    m_driverGuiManager = driverGuiManager;
    emit driverGuiManagerChanged(driverGuiManager);
}

void CommunicationManager::retranslateUi()
{
    if (m_driverGuiManager)
        m_driverGuiManager->updateMenuTexts();
}
