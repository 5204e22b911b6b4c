#pragma once

#include "link/abstractrdmdevice.h"

// One RDM responder (its root device); its children are its sub-devices.
class RdmDevice : public AbstractRdmDevice
{
public:
    explicit RdmDevice(int universeIndex);

    int type() const override { return 0; }
    QPair<RdmUid, int> uidAndSubDeviceIndex() const override { return qMakePair(uid(), 0); }
    int subDeviceIndex() const override { return 0; }

    void addRdmDevice(QSharedPointer<AbstractRdmDevice> device) { appendChild(device); }
    void removeRdmDevices(int count);
};

Q_DECLARE_METATYPE(RdmDevice*)
