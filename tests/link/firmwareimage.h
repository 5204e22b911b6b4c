#pragma once

// A firmware file of the controllers, as the maker's tools write it: the image filled with
// `fill`, its last block holding the version text, the device type (0, an NV515, unless given)
// and brand 0 (the default brand) and the CRC-32 of all before the checksum, then enciphered.

#include "link/crypt.h"
#include "link/firmware.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <zlib.h>

namespace nvtest {

inline QByteArray firmwareImage(const QByteArray& version, char fill = '\x22', bool goodChecksum = true,
                                quint16 deviceType = 0)
{
    QByteArray image(Firmware::FileSize, fill);
    char* block = image.data() + Firmware::FileSize - 256;
    std::memset(block, 0, 256);
    std::memcpy(block + 16, version.constData(), size_t(version.size()));
    qToLittleEndian<quint16>(0, block + 48);
    qToLittleEndian<quint16>(deviceType, block + 50);
    quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(image.constData()), Firmware::FileSize - 4));
    if (!goodChecksum)
        ++crc;
    qToLittleEndian<quint32>(crc, block + 252);
    Crypt().encrypt(image.data(), unsigned(image.size()));
    return image;
}

} // namespace nvtest
