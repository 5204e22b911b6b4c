#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>
#include <QString>

// The 48-bit unique identifier of an RDM responder, six bytes in wire order:
// manufacturer ID (2 bytes) then device ID (4 bytes), each high byte first.
class RdmUid
{
public:
    RdmUid() = default;
    // The low 48 bits of `value`; big-endian puts bits 40-47 into byte 0 (wire order).
    RdmUid(quint64 value, QDataStream::ByteOrder order);

    // The six bytes read as a little-endian number.
    quint64 toUint64() const;
    // MMMM:DDDDDDDD, upper case.
    QString toString() const;
    QString manufacturerIdHex() const;
    QByteArray toByteArray() const;
    const quint8* data() const { return m_bytes; }
    static RdmUid fromBytes(const char* bytes);

    bool operator==(const RdmUid& other) const;
    bool operator!=(const RdmUid& other) const { return !(*this == other); }

private:
    quint8 m_bytes[6] = {0, 0, 0, 0, 0, 0};
};

QDataStream& operator<<(QDataStream& stream, const RdmUid& uid);

Q_DECLARE_METATYPE(RdmUid)
