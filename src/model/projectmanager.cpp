/*
 * Keeps the current project type, device type and project in one lazily created object, and
 * answers conversions by looking up ControllerFamily. The static conversions depend only on their
 * arguments, while the overloads without a type use the stored project type. Unknown types are
 * handled in two ways: numeric and device lookups fall back to a family, whereas the text
 * functions return "Unknown" or an empty string. The setters store first and signal afterwards,
 * and only on a real change.
 */
#include "model/projectmanager.h"

#include "core/controllerfamily.h"
#include "model/project.h"

ProjectManager* ProjectManager::m_instance = nullptr;
QRecursiveMutex ProjectManager::m_mutex;

ProjectManager* ProjectManager::getInstance()
{
    // Held across test and creation, so two threads calling for the first time cannot create two
    // objects. It guards only this step, not the fields.
    QMutexLocker lock(&m_mutex);
    if (!m_instance)
        m_instance = new ProjectManager;
    return m_instance;
}

// Unknown text gives PROJECT_NV515 here, whereas setProjectType with a string ignores unknown text
// and keeps the current type.
ProjectType ProjectManager::projectTypeFromString(const QString& type)
{
    const ControllerFamily* family = ControllerFamily::find(type);
    return family ? family->projectType : PROJECT_NV515;
}

// Derived from the project type; it does not read m_deviceType, which is set independently.
device_type_e ProjectManager::deviceTypeFromProjectType() const
{
    return deviceTypeFromProjectType(m_projectType);
}

namespace {
// An unknown project type counts as the first family.
const ControllerFamily& projectManagerFamily(ProjectType type)
{
    const ControllerFamily* family = ControllerFamily::find(type);
    return family ? *family : ControllerFamily::all().first();
}
} // namespace

device_type_e ProjectManager::deviceTypeFromProjectType(ProjectType type)
{
    return projectManagerFamily(type).projectDeviceType;
}

int ProjectManager::dmxChannelCount(ProjectType type)
{
    return projectManagerFamily(type).dmxChannels;
}

namespace {
// An empty result means an unknown brand, which the callers test for.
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
    // Indexed by the numeric value of device_type_e, so the order must match that enum and the
    // bound of 8 below must match the last entry. Type 5 with BRAND_TB gives "TB515+".
    static const char* const models[] = {"515", "517", "296M", "296S", "268", "515+", "517+", "296M+", "296S+"};
    const QString prefix = projectManagerBrandPrefix(brand);
    if (prefix.isEmpty() || int(type) < 0 || int(type) > 8)
        return QStringLiteral("Unknown");
    return prefix + QLatin1String(models[type]);
}

QString ProjectManager::projectDriverString(ProjectType type, brandId_e brand)
{
    const ControllerFamily* family = ControllerFamily::find(type);
    const QString prefix = projectManagerBrandPrefix(brand);
    if (prefix.isEmpty() || !family)
        return QStringLiteral("Unknown");
    return prefix + family->model;
}

QString ProjectManager::projectTypeSelectorString(ProjectType type, brandId_e brand)
{
    const QString model = projectDriverString(type, brand);
    // Must match the text projectDriverString returns on failure, or the result would become
    // "Unknown / Unknown+". A valid "TB515" becomes "TB515 / TB515+".
    if (model == QLatin1String("Unknown"))
        return model;
    return model + QStringLiteral(" / ") + model + QLatin1Char('+');
}

// Tells two failures apart: an unknown family gives an empty string, a known family without a
// suffix for this brand gives "Unknown".
QString ProjectManager::projectFileExt(ProjectType type, brandId_e brand)
{
    const ControllerFamily* family = ControllerFamily::find(type);
    if (!family)
        return QString();
    const QString suffix = family->suffix(brand);
    return suffix.isEmpty() ? QStringLiteral("Unknown") : suffix;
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
    return projectManagerFamily(m_projectType).suffixes();
}

QString ProjectManager::getOpenFileFilter(ProjectType type)
{
    const ControllerFamily* family = ControllerFamily::find(type);
    QStringList parts;
    for (const QString& prefix : ControllerFamily::suffixPrefixes())
        parts << tr("Project files (*.%1)").arg(family ? prefix + family->model : QString());
    // Qt's file dialogs take ";;" as the separator between filters, so each brand prefix becomes
    // its own choice.
    return parts.join(QStringLiteral(";;"));
}

QString ProjectManager::getOpenFileFilter() const
{
    return getOpenFileFilter(m_projectType);
}

void ProjectManager::setProjectType(ProjectType projectType)
{
    // Stops equal values from signalling again, which also ends loops between connected setters.
    if (m_projectType == projectType)
        return;
    m_projectType = projectType;
    emit projectTypeChanged(projectType);
}

void ProjectManager::setProjectType(const QString& projectType)
{
    if (const ControllerFamily* family = ControllerFamily::find(projectType))
        setProjectType(family->projectType);
}

void ProjectManager::setDeviceType(device_type_e deviceType)
{
    if (m_deviceType == deviceType)
        return;
    m_deviceType = deviceType;
    emit deviceTypeChanged(deviceType);
}

// Compares and stores only the pointer; the previous project is not deleted. Passing null clears
// the current project and signals it.
void ProjectManager::setCurrentProject(Project* currentProject)
{
    if (m_currentProject == currentProject)
        return;
    m_currentProject = currentProject;
    emit currentProjectChanged(currentProject);
}

#include "moc_projectmanager.cpp"
