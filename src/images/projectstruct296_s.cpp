#include "images/projectstruct296_s.h"

ProjectStruct296_S::ProjectStruct296_S(const Project* project, int driverNumber, int configurationId, QList<MultiDriverInfo> targets)
    : ProjectStruct(project, driverNumber, configurationId, targets, ProjectStructLayout::nv296Slave())
{
}
