#include "controller/link/crypt.h"

#include "controller/link/linksecrets.h"

#include <QtEndian>

quint32 Crypt::crc32c(quint32 previous, const void* data, quint64 length)
{
    if (length == 0)
        return previous;
    const auto* bytes = static_cast<const quint8*>(data);
    quint32 reg = ~previous;
    for (quint64 i = 0; i < length; ++i) {
        reg ^= bytes[i];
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
    const quint32 number = serial & 0x1FFFu;
    const quint32 week = (serial >> 13) & 0x3Fu;
    const quint32 year = ((serial >> 19) & 0x1Fu) + 11;
    return QStringLiteral("%1%2%3")
        .arg(year, 2, 10, QLatin1Char('0'))
        .arg(week, 2, 10, QLatin1Char('0'))
        .arg(number, 4, 10, QLatin1Char('0'));
}

quint32 Crypt::serialFromString(QString text)
{
    if (text.size() != 8)
        return 0;
    bool okYear = false, okWeek = false, okNumber = false;
    const int year = text.left(2).toInt(&okYear, 10);
    const int week = text.mid(2, 2).toInt(&okWeek, 10);
    const int number = text.right(4).toInt(&okNumber, 10);
    if (!okYear || !okWeek || !okNumber)
        return 0;
    // The printer writes years 11 to 42: all that the five-bit field (year - 11) holds.
    if (year < 11 || year > 42 || week < 0 || week > 63 || number < 0 || number > 8191)
        return 0;
    return (quint32(year - 11) << 19) + (quint32(week) << 13) + quint32(number);
}

namespace {

template<typename Op>
void cryptWords(void* data, unsigned int length, Op op)
{
    const quint32 startKey = LinkSecrets::scramblerStartKey();
    const QVector<quint32> table = LinkSecrets::scramblerTable();
    auto* bytes = static_cast<uchar*>(data);
    const unsigned int words = length / 4;
    for (unsigned int i = 0; i < words; ++i) {
        const quint32 key = i == 0 ? startKey : table.at(int(i % 32));
        const quint32 word = qFromLittleEndian<quint32>(bytes + 4 * i);
        qToLittleEndian<quint32>(op(word, key), bytes + 4 * i);
    }
}

} // namespace

int Crypt::decrypt(void* data, unsigned int length) const
{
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
