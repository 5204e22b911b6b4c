#pragma once

#include <QDebug>
#include <QtGlobal>

// Network settings as devices report them in discovery replies: addresses in network
// order (most significant byte first); dhcp 2 means the device uses DHCP.
#pragma pack(push, 1)
struct wiz_NetInfo_t
{
    quint8 mac[6];
    quint8 ip[4];
    quint8 sn[4];
    quint8 gw[4];
    quint8 dns[4];
    quint8 dhcp;
};
#pragma pack(pop)
static_assert(sizeof(wiz_NetInfo_t) == 23, "wiz_NetInfo_t is 23 bytes on the wire");

QDebug operator<<(QDebug debug, const wiz_NetInfo_t& info);
