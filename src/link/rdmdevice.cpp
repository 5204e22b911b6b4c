#include "link/rdmdevice.h"

RdmDevice::RdmDevice(int universeIndex)
    : AbstractRdmDevice(universeIndex)
{
}

void RdmDevice::removeRdmDevices(int count)
{
    for (int i = 0; i < count && childCount() > 0; ++i)
        removeChildAt(childCount() - 1);
}
