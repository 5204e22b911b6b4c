/*
 * Builds a second Project from the source's settings and device library, lets a ProjectMap copy
 * the rest into it, and can prepare the result for reading by other threads.
 */
#include "editing/projectcloner.h"

#include "editing/projectmap.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

Project* ProjectCloner::cloned(const Project* source)
{
    if (!source)
        return nullptr;
    auto* copy = new Project(source->getDriverType(), *source->getSystemSettings(), *source->getProjectDeviceLibrary());
    // With no pace given, the map runs all its steps in the constructor, so the copy is complete
    // here.
    ProjectMap map(source, copy, ProjectMap::FromCopiedSettings);
    return copy;
}

QSharedPointer<Project> ProjectCloner::snapshot(const Project* source)
{
    Project* copy = cloned(source);
    if (!copy)
        return {};
    copy->completeLazyTables();
    copy->moveToThread(nullptr);
    return QSharedPointer<Project>(copy);
}
