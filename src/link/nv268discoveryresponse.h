#pragma once

#include "link/wiz_netinfo_t.h"

#include <QDataStream>
#include <QDebug>
#include <QString>

namespace Nv268 {

// A panel's 72-byte answer to the discovery request, read and written as it travels.
// The first four bytes (cmd, a spare byte, packetLength) are the header every panel
// discovery packet shares; the request is that header alone.
#pragma pack(push, 1)
struct msgDiscoveryResponse
{
    quint8 cmd = 0;
    quint8 reserved0 = 0;
    quint16 packetLength = 0;
    quint8 deviceType = 0;
    char deviceName[16] = {};
    quint8 hardwareVersion[8] = {};
    quint8 softwareVersion[8] = {};
    char sn[8] = {};
    quint8 reserved1 = 0;
    quint16 brand = 0;
    wiz_NetInfo_t netInfo = {};
    quint8 reserved2 = 0;

    QString getDeviceName() const;
    void setDeviceName(const QString& name);
    // Each takes the first "a.b.c.d" in the text; a text without one changes nothing.
    void setIp(const QString& text);
    void setMask(const QString& text);
    void setGateway(const QString& text);
    void setDns(const QString& text);
    // Six dot-separated groups, each read as a decimal number.
    void setMac(const QString& text);
};
#pragma pack(pop)
static_assert(sizeof(msgDiscoveryResponse) == 72, "a panel discovery reply is 72 bytes");
// packetLength and brand are little-endian on the wire and read in place.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the discovery record is read in place");

QDataStream& operator<<(QDataStream& stream, const msgDiscoveryResponse& value);
QDataStream& operator>>(QDataStream& stream, msgDiscoveryResponse& value);
QDebug operator<<(QDebug debug, const msgDiscoveryResponse& value);

} // namespace Nv268
