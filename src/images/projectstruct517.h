#pragma once

#include "images/projectstruct.h"

// The image builder of the NV517 controller.
class ProjectStruct517 : public ProjectStruct
{
public:
    ProjectStruct517(const Project* project, int driverNumber, int configurationId, QList<MultiDriverInfo> targets);

    int deviceType() const override { return 1; }
};

namespace ProjectStruct517NS {
using ProjectStructRecords::genControllerConfig;
} // namespace ProjectStruct517NS
