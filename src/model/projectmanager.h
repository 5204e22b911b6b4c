/*
 * Offers a process-wide QObject whose three settings are Qt properties, each pairing a getter with
 * a slot and a change signal. The three are independent: setting the project type alters neither
 * the device type nor the current project. Conversions that need no stored state are static and
 * can be called without the instance.
 */
#pragma once

#include "core/devicetypes.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>

// A forward declaration is enough, because only pointers to Project appear here.
class Project;

// Holds the controller family of the run and the project being edited, and converts
// between families, device types, brands, file extensions and file filters.
class ProjectManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProjectType projectType READ projectType WRITE setProjectType NOTIFY projectTypeChanged)
    Q_PROPERTY(device_type_e deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(Project* currentProject READ currentProject WRITE setCurrentProject NOTIFY currentProjectChanged)

public:
    // The way to get the object, as the constructor is private; the first call creates it.
    static ProjectManager* getInstance();

    ProjectType projectType() const { return m_projectType; }
    device_type_e deviceType() const { return m_deviceType; }
    Project* currentProject() const { return m_currentProject; }

    static ProjectType projectTypeFromString(const QString& type);
    device_type_e deviceTypeFromProjectType() const;
    // The master controller's device type of a family.
    static device_type_e deviceTypeFromProjectType(ProjectType type);
    static int dmxChannelCount(ProjectType type);
    static QString driverString(device_type_e type, brandId_e brand);
    static QString projectDriverString(ProjectType type, brandId_e brand);
    static QString projectTypeSelectorString(ProjectType type, brandId_e brand);
    static QString projectFileExt(ProjectType type, brandId_e brand);
    QString projectFileExt(brandId_e brand) const;
    QString getDefaultFileExtension() const;
    QStringList getFileExtensions() const;
    static QString getOpenFileFilter(ProjectType type);
    QString getOpenFileFilter() const;

public slots:
    void setProjectType(ProjectType projectType);
    // Text that names no known family leaves the type unchanged and emits nothing.
    void setProjectType(const QString& projectType);
    void setDeviceType(device_type_e deviceType);
    void setCurrentProject(Project* currentProject);

signals:
    void projectTypeChanged(ProjectType projectType);
    void currentProjectChanged(Project* currentProject);
    void deviceTypeChanged(device_type_e deviceType);

private:
    ProjectManager() = default;

    // The three defaults apply until a setter is called, and starting values are not signalled.
    ProjectType m_projectType = PROJECT_NV515;
    device_type_e m_deviceType = DEVICE_NV515;
    // Not owned and not cleared automatically: set another project or null before the current one
    // is deleted.
    Project* m_currentProject = nullptr;

    static ProjectManager* m_instance;
    // Static like the instance it guards, since it must exist before the object does.
    static QRecursiveMutex m_mutex;
};
