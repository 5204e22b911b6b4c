#include "link/nv268discoveryresponse.h"

#include "link/nvdatastream.h"

#include <QRegularExpression>

#include <cstring>

namespace Nv268 {

namespace {

// Fills `count` bytes from the first match of `pattern`; false when there is none or a
// group does not fit in a byte.
bool discoveryParseGroups(const QString& text, const QString& pattern, int count, quint8* out)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    if (!match.hasMatch())
        return false;
    quint8 values[6] = {};
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const uint value = match.captured(i + 1).toUInt(&ok, 10);
        if (ok && value > 255)
            return false;
        values[i] = quint8(ok ? value : 0);
    }
    std::memcpy(out, values, size_t(count));
    return true;
}

void discoverySetAddress(const QString& text, quint8* field)
{
    discoveryParseGroups(text, QStringLiteral("(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})"), 4, field);
}

} // namespace

QString msgDiscoveryResponse::getDeviceName() const
{
    return NvDataStream::textUpToZero(QByteArray(deviceName, sizeof(deviceName)));
}

void msgDiscoveryResponse::setDeviceName(const QString& name)
{
    QString text = name.left(16);
    text.append(QString(16 - text.size(), QChar(0)));
    const QByteArray bytes = text.toUtf8().left(16);
    std::memset(deviceName, 0, sizeof(deviceName));
    std::memcpy(deviceName, bytes.constData(), size_t(bytes.size()));
}

void msgDiscoveryResponse::setIp(const QString& text)
{
    discoverySetAddress(text, netInfo.ip);
}

void msgDiscoveryResponse::setMask(const QString& text)
{
    discoverySetAddress(text, netInfo.sn);
}

void msgDiscoveryResponse::setGateway(const QString& text)
{
    discoverySetAddress(text, netInfo.gw);
}

void msgDiscoveryResponse::setDns(const QString& text)
{
    discoverySetAddress(text, netInfo.dns);
}

void msgDiscoveryResponse::setMac(const QString& text)
{
    discoveryParseGroups(text, QStringLiteral("(\\w+)\\.(\\w+)\\.(\\w+)\\.(\\w+)\\.(\\w+)\\.(\\w+)"), 6, netInfo.mac);
}

QDataStream& operator<<(QDataStream& stream, const msgDiscoveryResponse& value)
{
    stream.writeRawData(reinterpret_cast<const char*>(&value), int(sizeof(value)));
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgDiscoveryResponse& value)
{
    const QByteArray bytes = NvDataStream::readRaw(stream, qint64(sizeof(value)));
    if (bytes.size() == int(sizeof(value)))
        std::memcpy(&value, bytes.constData(), sizeof(value));
    return stream;
}

QDebug operator<<(QDebug debug, const msgDiscoveryResponse& value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "msgDiscoveryResponse(cmd: " << value.cmd << ", packetLength: " << value.packetLength
                    << ", deviceType: " << value.deviceType << ", deviceName: " << value.getDeviceName()
                    << ", hardwareVersion: " << QByteArray(reinterpret_cast<const char*>(value.hardwareVersion), 8).toHex()
                    << ", softwareVersion: " << QByteArray(reinterpret_cast<const char*>(value.softwareVersion), 8).toHex()
                    << ", sn: " << NvDataStream::textUpToZero(QByteArray(value.sn, 8)) << ", brand: " << value.brand
                    << ", netInfo: " << value.netInfo << ')';
    return debug;
}

} // namespace Nv268
