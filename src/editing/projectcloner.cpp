#include "editing/projectcloner.h"

#include "editing/projectmap.h"
#include "model/project.h"

Project* ProjectCloner::cloned(const Project* source)
{
    if (!source)
        return nullptr;
    auto* copy = new Project(source->getDriverType(), nullptr);
    ProjectMap map(source, copy);
    return copy;
}
