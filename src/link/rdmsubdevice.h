#pragma once

#include "link/abstractrdmdevice.h"

class RdmDevice;

// One E1.20 sub-device of a responder; its number is its place under the responder.
class RdmSubDevice : public AbstractRdmDevice
{
public:
    RdmSubDevice(int universeIndex, RdmDevice* parent);

    int type() const override { return 1; }
    QPair<RdmUid, int> uidAndSubDeviceIndex() const override;
    int subDeviceIndex() const override;
    QVariant data(int column) const override;
    RdmUid uid() const override;
};
