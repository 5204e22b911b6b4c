/*
 * Maps a controller's device type to its image builder and to the layout of its image. The two
 * switches group the types in the same way, a plain type sharing its case with its PLUS variant,
 * so a new type needs an entry in both. Types outside the cases give null, which callers have to
 * check.
 */
#include "images/projectstructfactory.h"

#include "images/projectstruct296.h"
#include "images/projectstruct296_s.h"
#include "images/projectstruct515.h"
#include "images/projectstruct517.h"
#include "images/projectstructlayout.h"

ProjectStruct* ProjectStructFactory::createProjectStruct(device_type_e type, const Project* project, int driverNumber,
                                                         int configurationId, QList<MultiDriverInfo> targets)
{
    switch (int(type)) {
    case DEVICE_NV515:
    case DEVICE_NV515_PLUS:
        return new ProjectStruct515(project, driverNumber, configurationId, targets);
    case DEVICE_NV517:
    case DEVICE_NV517_PLUS:
        return new ProjectStruct517(project, driverNumber, configurationId, targets);
    case DEVICE_NV296_MASTER:
    case DEVICE_NV296_MASTER_PLUS:
        return new ProjectStruct296(project, driverNumber, configurationId, targets);
    case DEVICE_NV296_SLAVE:
    case DEVICE_NV296_SLAVE_PLUS:
        return new ProjectStruct296_S(project, driverNumber, configurationId, targets);
    default:
        return nullptr;
    }
}

// Unlike the builder, the layout is not the caller's to delete: the pointer leads to one shared
// constant object per model, which stays valid while the program runs.
const ProjectStructLayout* ProjectStructFactory::layoutOf(device_type_e type)
{
    switch (int(type)) {
    case DEVICE_NV515:
    case DEVICE_NV515_PLUS:
        return &ProjectStructLayout::nv515();
    case DEVICE_NV517:
    case DEVICE_NV517_PLUS:
        return &ProjectStructLayout::nv517();
    case DEVICE_NV296_MASTER:
    case DEVICE_NV296_MASTER_PLUS:
        return &ProjectStructLayout::nv296Master();
    case DEVICE_NV296_SLAVE:
    case DEVICE_NV296_SLAVE_PLUS:
        return &ProjectStructLayout::nv296Slave();
    default:
        return nullptr;
    }
}
