#include "editing/projectcloner.h"

#include "editing/projectmap.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

Project* ProjectCloner::cloned(const Project* source)
{
    if (!source)
        return nullptr;
    auto* copy = new Project(source->getDriverType(), *source->getSystemSettings(), *source->getProjectDeviceLibrary());
    ProjectMap map(source, copy, ProjectMap::FromCopiedSettings);
    return copy;
}

QSharedPointer<Project> ProjectCloner::snapshot(const Project* source)
{
    Project* copy = cloned(source);
    if (!copy)
        return {};
    if (const QSharedPointer<ProjectZone> global = copy->globalZone())
        global->recalculateChannelsInZone(true);
    copy->recalculateAllZones();
    copy->moveToThread(nullptr);
    return QSharedPointer<Project>(copy);
}
