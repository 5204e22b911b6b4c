#include "images/projectstruct515.h"

ProjectStruct515::ProjectStruct515(const Project* project, int driverNumber, int configurationId, QList<MultiDriverInfo> targets)
    : ProjectStruct(project, driverNumber, configurationId, targets, ProjectStructLayout::nv515())
{
}
