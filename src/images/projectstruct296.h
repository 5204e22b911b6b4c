#pragma once

#include "images/projectstruct.h"

// The image builder of the NV296 master controller.
class ProjectStruct296 : public ProjectStruct
{
public:
    ProjectStruct296(const Project* project, int driverNumber, int configurationId, QList<MultiDriverInfo> targets);

    int deviceType() const override { return 2; }
};

namespace ProjectStruct296NS {
using ProjectStructRecords::genControllerConfig;
} // namespace ProjectStruct296NS
