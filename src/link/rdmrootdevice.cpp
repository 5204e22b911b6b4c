#include "link/rdmrootdevice.h"

RdmRootDevice::RdmRootDevice()
    : AbstractRdmDevice(-1)
{
}

void RdmRootDevice::removeAt(int i)
{
    if (i >= 0 && i < childCount())
        removeChildAt(i);
}
