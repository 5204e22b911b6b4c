#include "link/upgrader_nv296.h"

#include "link/linkframe.h"

Upgrader_NV296::Upgrader_NV296(QObject* parent)
    : Upgrader_515_517_296(false, parent)
{
    device_type_e preset = DEVICE_NV296_MASTER;
    setDeviceType(preset);
}

int Upgrader_NV296::requestDriverNumber()
{
    const device_type_e type = getDeviceType();
    if (type == DEVICE_NV296_MASTER || type == DEVICE_NV296_MASTER_PLUS) {
        setDriverNumber(0);
        return 0;
    }
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_DRIVER_NUMBER, 3), reply, 4, 8) || LinkFrame::code(reply) != CMD_GET_DRIVER_NUMBER
        || reply.size() < 8)
        return -1;
    const int number = LinkFrame::byteAt(reply, 7);
    setDriverNumber(number);
    return number;
}
