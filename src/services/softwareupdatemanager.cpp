#include "services/softwareupdatemanager.h"

#include "services/nvsoftwareupdatechecker.h"

SoftwareUpdateManager::SoftwareUpdateManager()
    : m_checker(new NvSoftwareUpdateChecker(nullptr))
{
}

SoftwareUpdateManager* SoftwareUpdateManager::getInstance()
{
    static SoftwareUpdateManager* const instance = new SoftwareUpdateManager;
    return instance;
}
