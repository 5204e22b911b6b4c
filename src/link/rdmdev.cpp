#include "link/rdmdev.h"

#include "link/abstractrdmdevice.h"

RdmDev::RdmDev(const RdmUid& uid_, int subDevice_, int universeIndex_)
    : uid(uid_)
    , subDevice(subDevice_)
    , universeIndex(universeIndex_)
{
}

RdmDev::RdmDev(const AbstractRdmDevice* device)
{
    if (!device)
        return;
    uid = device->uid();
    subDevice = device->subDeviceIndex();
    universeIndex = device->universeIndex();
}
