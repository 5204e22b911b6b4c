#pragma once

#include "link/upgrader_nv296.h"

// Session with an NV296 slave: speaks as an NV296 but accepts only slave devices.
class Upgrader_NV296_S : public Upgrader_NV296
{
    Q_OBJECT

public:
    explicit Upgrader_NV296_S(QObject* parent = nullptr);

    bool isDeviceTypeAccepted(device_type_e type) const override
    {
        return type == DEVICE_NV296_SLAVE || type == DEVICE_NV296_SLAVE_PLUS;
    }
};
