#include "model/projectsceneprogramgroup.h"

ProjectSceneProgramGroup::ProjectSceneProgramGroup(QObject* parent)
    : ProjectConfigElement(parent)
{
}

ProjectSceneProgramGroup::ProjectSceneProgramGroup(const ProjectSceneProgramGroup& other)
    : ProjectConfigElement(other)
{
}
