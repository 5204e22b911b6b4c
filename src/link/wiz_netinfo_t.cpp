#include "link/wiz_netinfo_t.h"

#include <QStringList>

namespace {
QString wizNetInfoDotted(const quint8* bytes, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(bytes[i]);
    return parts.join(QLatin1Char('.'));
}
} // namespace

QDebug operator<<(QDebug debug, const wiz_NetInfo_t& info)
{
    QDebugStateSaver saver(debug);
    QStringList mac;
    for (quint8 byte : info.mac)
        mac << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    debug.nospace() << "wiz_NetInfo_t(mac: " << mac.join(QLatin1Char(':')) << ", ip: " << wizNetInfoDotted(info.ip, 4)
                    << ", sn: " << wizNetInfoDotted(info.sn, 4) << ", gw: " << wizNetInfoDotted(info.gw, 4)
                    << ", dns: " << wizNetInfoDotted(info.dns, 4) << ", dhcp: " << info.dhcp << ')';
    return debug;
}
