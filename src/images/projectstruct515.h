#pragma once

#include "images/projectstruct.h"

// The image builder of the NV515 controller.
class ProjectStruct515 : public ProjectStruct
{
public:
    ProjectStruct515(const Project* project, int driverNumber, int configurationId, QList<MultiDriverInfo> targets);

    int deviceType() const override { return 0; }
};

namespace ProjectStruct515NS {
using ProjectStructRecords::genControllerConfig;
} // namespace ProjectStruct515NS
