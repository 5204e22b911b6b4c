#include "link/rdmuid.h"

#include <cstring>

RdmUid::RdmUid(quint64 value, QDataStream::ByteOrder order)
{
    for (int i = 0; i < 6; ++i) {
        const int shift = order == QDataStream::BigEndian ? 8 * (5 - i) : 8 * i;
        m_bytes[i] = quint8((value >> shift) & 0xFF);
    }
}

RdmUid RdmUid::fromBytes(const char* bytes)
{
    RdmUid uid;
    std::memcpy(uid.m_bytes, bytes, 6);
    return uid;
}

quint64 RdmUid::toUint64() const
{
    quint64 value = 0;
    for (int i = 5; i >= 0; --i)
        value = (value << 8) | m_bytes[i];
    return value;
}

QString RdmUid::toString() const
{
    const QByteArray bytes = toByteArray();
    return QString::fromLatin1(bytes.left(2).toHex().toUpper() + ':' + bytes.mid(2).toHex().toUpper());
}

QString RdmUid::manufacturerIdHex() const
{
    return QString::fromLatin1(toByteArray().left(2).toHex());
}

QByteArray RdmUid::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char*>(m_bytes), 6);
}

bool RdmUid::operator==(const RdmUid& other) const
{
    return std::memcmp(m_bytes, other.m_bytes, 6) == 0;
}

QDataStream& operator<<(QDataStream& stream, const RdmUid& uid)
{
    stream.writeRawData(reinterpret_cast<const char*>(uid.data()), 6);
    return stream;
}
