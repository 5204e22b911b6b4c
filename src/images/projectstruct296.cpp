#include "images/projectstruct296.h"

ProjectStruct296::ProjectStruct296(const Project* project, int driverNumber, int configurationId, QList<MultiDriverInfo> targets)
    : ProjectStruct(project, driverNumber, configurationId, targets, ProjectStructLayout::nv296Master())
{
}
