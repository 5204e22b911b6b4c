#pragma once

#include "link/rdmuid.h"

#include <QMetaType>

class AbstractRdmDevice;

// The address of one RDM device: UID, sub-device (0 the root device, -1 the tree's
// invisible root) and the controller's DMX line (0-based).
struct RdmDev
{
    RdmDev() = default;
    RdmDev(const RdmUid& uid, int subDevice, int universeIndex);
    explicit RdmDev(const AbstractRdmDevice* device);

    RdmUid uid;
    int subDevice = 0;
    int universeIndex = 0;
};

Q_DECLARE_METATYPE(RdmDev)
