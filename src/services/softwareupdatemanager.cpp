#include "services/softwareupdatemanager.h"

#include "services/nvsoftwareupdatechecker.h"

#include <QCoreApplication>
#include <QPointer>

SoftwareUpdateManager::SoftwareUpdateManager(QObject* parent)
    : QObject(parent)
    , m_checker(new NvSoftwareUpdateChecker(this))
{
}

SoftwareUpdateManager* SoftwareUpdateManager::getInstance()
{
    // Owned by the application, so the checker's network thread ends with it instead of
    // running on past main().
    static QPointer<SoftwareUpdateManager> instance;
    if (!instance)
        instance = new SoftwareUpdateManager(QCoreApplication::instance());
    return instance;
}
