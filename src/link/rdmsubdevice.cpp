#include "link/rdmsubdevice.h"

#include "link/rdmdevice.h"

RdmSubDevice::RdmSubDevice(int universeIndex, RdmDevice* parent)
    : AbstractRdmDevice(universeIndex, parent)
{
}

QPair<RdmUid, int> RdmSubDevice::uidAndSubDeviceIndex() const
{
    return qMakePair(uid(), subDeviceIndex());
}

int RdmSubDevice::subDeviceIndex() const
{
    if (!parentItem())
        return -1;
    return parentItem()->childIndex(this) + 1;
}

QVariant RdmSubDevice::data(int column) const
{
    if (column == 2)
        return subDeviceIndex();
    return AbstractRdmDevice::data(column);
}

RdmUid RdmSubDevice::uid() const
{
    return parentItem() ? parentItem()->uid() : ownUid();
}
