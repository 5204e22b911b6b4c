#pragma once

#include "core/devicetypes.h"
#include "model/hardware/multidriverinfo.h"

#include <QList>
#include <QObject>

class Project;
class ProjectStruct;
struct ProjectStructLayout;

// Picks the image builder of a controller's device type.
class ProjectStructFactory : public QObject
{
    Q_OBJECT

public:
    // The caller owns the builder; null for a device without one (touch panels, unknown
    // types).
    static ProjectStruct* createProjectStruct(device_type_e type, const Project* project, int driverNumber,
                                              int configurationId, QList<MultiDriverInfo> targets);
    // The image layout of a device type; null for a device without an image.
    static const ProjectStructLayout* layoutOf(device_type_e type);

private:
    ProjectStructFactory() = default;
};
