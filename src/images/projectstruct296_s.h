#pragma once

#include "images/projectstruct.h"

// The image builder of the NV296 slave controller.
class ProjectStruct296_S : public ProjectStruct
{
public:
    ProjectStruct296_S(const Project* project, int driverNumber, int configurationId, QList<MultiDriverInfo> targets);

    int deviceType() const override { return 3; }
};

namespace ProjectStruct296_SNS {
using ProjectStructRecords::genControllerConfig;
} // namespace ProjectStruct296_SNS
