#pragma once

#include <QMetaType>
#include <QtEndian>
#include <cstring>

// The 256-byte version block of a controller firmware: the end of a firmware image and
// the tail of the device-information reply.
struct version_struct_t
{
    enum { Size = 256, TextOffset = 16, TextSize = 32, BrandOffset = 48, DeviceTypeOffset = 50, CrcOffset = 252 };
    unsigned char bytes[Size] = {};

    quint16 brand() const { return qFromLittleEndian<quint16>(bytes + BrandOffset); }
    quint16 deviceType() const { return qFromLittleEndian<quint16>(bytes + DeviceTypeOffset); }
    quint32 crc() const { return qFromLittleEndian<quint32>(bytes + CrcOffset); }
    QByteArray versionText() const
    {
        const auto* start = reinterpret_cast<const char*>(bytes + TextOffset);
        return QByteArray(start, int(qstrnlen(start, TextSize)));
    }
};
Q_DECLARE_METATYPE(version_struct_t)
