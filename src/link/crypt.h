#pragma once

#include <QByteArray>
#include <QString>

// Checksums, serial-number texts and the firmware scrambler of the device link.
// Stateless: the checksums and conversions are static; the scrambler runs on an instance.
class Crypt
{
public:
    Crypt() = default;

    // Standard CRC-32 (zlib's), continued from `previous` (0 starts a new one).
    static quint32 crc32c(quint32 previous, const void* data, quint64 length);
    static quint32 crc32c(const QByteArray& data);
    // Sum of the bytes, wrapping at 2^32; 0 for a length of 0 or less.
    static quint32 fileCheckSum(const void* data, int length);

    // Packed serial (year-11 in bits 19-23, week in 13-18, number in 0-12) <-> "YYWWNNNN".
    static QString serialToString(quint32 serial);
    // 0 when the text is not a valid serial.
    static quint32 serialFromString(QString text);
    // A serial as a controller's answer carries it, read as every session reads it: through its
    // text, which keeps bits 0-23 only. Every comparison of serials takes them so.
    static quint32 serialAsAnswered(quint32 raw);

    // Scrambles or unscrambles whole little-endian 32-bit words in place; trailing bytes
    // beyond the last whole word stay as they are. Both return 0.
    int decrypt(void* data, unsigned int length) const;
    int encrypt(void* data, unsigned int length) const;
    QByteArray decrypt(const QByteArray& data) const;
};
