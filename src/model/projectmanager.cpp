#include "model/projectmanager.h"

#include "model/project.h"

ProjectManager* ProjectManager::m_instance = nullptr;
QRecursiveMutex ProjectManager::m_mutex;

ProjectManager* ProjectManager::getInstance()
{
    QMutexLocker lock(&m_mutex);
    if (!m_instance)
        m_instance = new ProjectManager;
    return m_instance;
}

ProjectType ProjectManager::projectTypeFromString(const QString& type)
{
    if (type == QLatin1String("NV517"))
        return PROJECT_NV517;
    if (type == QLatin1String("NV296"))
        return PROJECT_NV296;
    return PROJECT_NV515;
}

device_type_e ProjectManager::deviceTypeFromProjectType() const
{
    return deviceTypeFromProjectType(m_projectType);
}

device_type_e ProjectManager::deviceTypeFromProjectType(ProjectType type)
{
    switch (type) {
    case PROJECT_NV517:
        return DEVICE_NV517_PLUS;
    case PROJECT_NV296:
        return DEVICE_NV296_MASTER_PLUS;
    default:
        return DEVICE_NV515_PLUS;
    }
}

int ProjectManager::dmxChannelCount(ProjectType type)
{
    switch (type) {
    case PROJECT_NV517:
        return 128;
    case PROJECT_NV296:
        return 1024;
    default:
        return 512;
    }
}

namespace {
QString projectManagerBrandPrefix(int brand)
{
    switch (brand) {
    case BRAND_NOLVEX:
        return QStringLiteral("NV");
    case BRAND_TB:
        return QStringLiteral("TB");
    case BRAND_YK:
        return QStringLiteral("YK");
    default:
        return QString();
    }
}
} // namespace

QString ProjectManager::driverString(device_type_e type, brandId_e brand)
{
    static const char* const models[] = {"515", "517", "296M", "296S", "268", "515+", "517+", "296M+", "296S+"};
    const QString prefix = projectManagerBrandPrefix(brand);
    if (prefix.isEmpty() || int(type) < 0 || int(type) > 8)
        return QStringLiteral("Unknown");
    return prefix + QLatin1String(models[type]);
}

QString ProjectManager::projectDriverString(ProjectType type, brandId_e brand)
{
    static const char* const families[] = {"515", "517", "296"};
    const QString prefix = projectManagerBrandPrefix(brand);
    if (prefix.isEmpty() || int(type) < 0 || int(type) > 2)
        return QStringLiteral("Unknown");
    return prefix + QLatin1String(families[type]);
}

QString ProjectManager::projectTypeSelectorString(ProjectType type, brandId_e brand)
{
    const QString model = projectDriverString(type, brand);
    if (model == QLatin1String("Unknown"))
        return model;
    return model + QStringLiteral(" / ") + model + QLatin1Char('+');
}

QString ProjectManager::projectFileExt(ProjectType type, brandId_e brand)
{
    static const char* const families[] = {"515", "517", "296"};
    if (int(type) < 0 || int(type) > 2)
        return QString();
    switch (brand) {
    case BRAND_NOLVEX:
    case BRAND_TB:
        return QStringLiteral("cfg") + QLatin1String(families[type]);
    case BRAND_YK:
        return QStringLiteral("yk") + QLatin1String(families[type]);
    default:
        return QStringLiteral("Unknown");
    }
}

QString ProjectManager::projectFileExt(brandId_e brand) const
{
    return projectFileExt(m_projectType, brand);
}

QString ProjectManager::getDefaultFileExtension() const
{
    return projectFileExt(m_projectType, BRAND_NOLVEX);
}

QStringList ProjectManager::getFileExtensions() const
{
    return {projectFileExt(m_projectType, BRAND_NOLVEX), projectFileExt(m_projectType, BRAND_YK)};
}

QString ProjectManager::getOpenFileFilter(ProjectType type)
{
    QStringList parts;
    for (brandId_e brand : {BRAND_NOLVEX, BRAND_YK})
        parts << tr("Project files (*.%1)").arg(projectFileExt(type, brand));
    return parts.join(QStringLiteral(";;"));
}

QString ProjectManager::getOpenFileFilter() const
{
    return getOpenFileFilter(m_projectType);
}

void ProjectManager::setProjectType(ProjectType projectType)
{
    if (m_projectType == projectType)
        return;
    m_projectType = projectType;
    emit projectTypeChanged(projectType);
}

void ProjectManager::setProjectType(const QString& projectType)
{
    if (projectType == QLatin1String("NV515"))
        setProjectType(PROJECT_NV515);
    else if (projectType == QLatin1String("NV517"))
        setProjectType(PROJECT_NV517);
    else if (projectType == QLatin1String("NV296"))
        setProjectType(PROJECT_NV296);
}

void ProjectManager::setDeviceType(device_type_e deviceType)
{
    if (m_deviceType == deviceType)
        return;
    m_deviceType = deviceType;
    emit deviceTypeChanged(deviceType);
}

void ProjectManager::setCurrentProject(Project* currentProject)
{
    if (m_currentProject == currentProject)
        return;
    m_currentProject = currentProject;
    emit currentProjectChanged(currentProject);
}

#include "moc_projectmanager.cpp"
