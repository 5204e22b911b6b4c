#include "link/upgrader_nv515.h"

Upgrader_NV515::Upgrader_NV515(QObject* parent)
    : Upgrader_515_517_296(false, parent)
{
    device_type_e preset = DEVICE_NV515;
    setDeviceType(preset);
}
