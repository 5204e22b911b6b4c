/*
 * Computes checksums, converts serial numbers to and from text, and scrambles buffers word by
 * word. Both scrambling directions share one loop over the key table and differ only in the
 * operation passed in. No state is kept between calls.
 */
#include "link/crypt.h"

#include "model/hardware/nvserialnumber.h"

#include "link/linksecrets.h"

#include <QtEndian>

quint32 Crypt::crc32c(quint32 previous, const void* data, quint64 length)
{
    if (length == 0)
        return previous;
    const auto* bytes = static_cast<const quint8*>(data);
    // Undoes the final inversion, so a block's result can be passed as `previous` for the next; 0
    // starts afresh.
    quint32 reg = ~previous;
    for (quint64 i = 0; i < length; ++i) {
        reg ^= bytes[i];
        // Bitwise reflected CRC-32 with zlib's polynomial, not the Castagnoli one.
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1u) ? (reg >> 1) ^ 0xEDB88320u : reg >> 1;
    }
    return ~reg;
}

quint32 Crypt::crc32c(const QByteArray& data)
{
    return crc32c(0, data.constData(), quint64(data.size()));
}

quint32 Crypt::fileCheckSum(const void* data, int length)
{
    quint32 sum = 0;
    const auto* bytes = static_cast<const quint8*>(data);
    for (int i = 0; i < length; ++i)
        sum += bytes[i];
    return sum;
}

QString Crypt::serialToString(quint32 serial)
{
    return NvSerialNumber::packedToString(serial);
}

quint32 Crypt::serialFromString(QString text)
{
    return NvSerialNumber::packedFromString(text);
}

quint32 Crypt::serialAsAnswered(quint32 raw)
{
    // The round trip through text gives a raw serial the same form as one parsed from text.
    return serialFromString(serialToString(raw));
}

namespace {

template<typename Op>
void cryptWords(void* data, unsigned int length, Op op)
{
    const quint32 startKey = LinkSecrets::scramblerStartKey();
    const QVector<quint32> table = LinkSecrets::scramblerTable();
    auto* bytes = static_cast<uchar*>(data);
    // Trailing bytes short of a word stay unchanged: of 10 bytes, the last 2.
    const unsigned int words = length / 4;
    for (unsigned int i = 0; i < words; ++i) {
        // Table entry 0 is first used at word 32.
        const quint32 key = i == 0 ? startKey : table.at(int(i % 32));
        const quint32 word = qFromLittleEndian<quint32>(bytes + 4 * i);
        qToLittleEndian<quint32>(op(word, key), bytes + 4 * i);
    }
}

} // namespace

int Crypt::decrypt(void* data, unsigned int length) const
{
    // Reverses encrypt's steps in opposite order: with key 3, 5 becomes 9, then (9 - 3) ^ 3 = 5.
    cryptWords(data, length, [](quint32 word, quint32 key) { return (word - key) ^ key; });
    return 0;
}

int Crypt::encrypt(void* data, unsigned int length) const
{
    cryptWords(data, length, [](quint32 word, quint32 key) { return (word ^ key) + key; });
    return 0;
}

QByteArray Crypt::decrypt(const QByteArray& data) const
{
    QByteArray copy = data;
    copy.detach();
    decrypt(copy.data(), unsigned(copy.size()));
    return copy;
}
