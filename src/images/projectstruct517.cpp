#include "images/projectstruct517.h"

ProjectStruct517::ProjectStruct517(const Project* project, int driverNumber, int configurationId, QList<MultiDriverInfo> targets)
    : ProjectStruct(project, driverNumber, configurationId, targets, ProjectStructLayout::nv517())
{
}
