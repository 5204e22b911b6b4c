#pragma once

#include "link/abstractrdmdevice.h"

// The invisible root of the device tree; its children are the responders of every line.
class RdmRootDevice : public AbstractRdmDevice
{
public:
    RdmRootDevice();

    int type() const override { return 2; }
    QPair<RdmUid, int> uidAndSubDeviceIndex() const override { return qMakePair(uid(), -1); }
    int subDeviceIndex() const override { return -1; }

    void addRdmDevice(QSharedPointer<AbstractRdmDevice> device) { appendChild(device); }
    void removeAt(int i);
};
