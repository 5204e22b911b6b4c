#include "link/upgrader_nv517.h"

Upgrader_NV517::Upgrader_NV517(QObject* parent)
    : Upgrader_515_517_296(false, parent)
{
    device_type_e preset = DEVICE_NV517;
    setDeviceType(preset);
}
