/*
 * Holds the current upgrader and the driver GUI manager for the whole program and announces when
 * either is replaced. Both setters ignore the value they already hold, and they store a new one
 * before emitting, so a slot that asks back sees it.
 */
#include "controller/connection/communicationmanager.h"

#include "controller/connection/drivercommunicationguimanager.h"

CommunicationManager::CommunicationManager(QObject* parent)
    : QObject(parent)
{
}

CommunicationManager* CommunicationManager::getInstance()
{
    // Made on first use and never deleted.
    static CommunicationManager* instance = new CommunicationManager;
    return instance;
}

DriverCommunicationGUImanager* CommunicationManager::driverGuiManager() const
{
    return m_driverGuiManager.data();
}

void CommunicationManager::setCurrentUpgrader(QSharedPointer<Upgrader> currentUpgrader)
{
    if (m_currentUpgrader == currentUpgrader)
        return;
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
    // There may be no GUI manager yet.
    if (m_driverGuiManager)
        m_driverGuiManager->updateMenuTexts();
}
