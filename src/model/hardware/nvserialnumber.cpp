/*
 * Converts controller serials between a packed integer and eight digits. Text goes through
 * packedFromString, which yields 0 for invalid input; 0 itself prints as "11000000".
 */
#include "model/hardware/nvserialnumber.h"

NvSerialNumber::NvSerialNumber(unsigned int value, bool packed)
{
    fromUInt32(value, packed);
}

NvSerialNumber::NvSerialNumber(const QString& text)
{
    fromString(text);
}

// Takes the full year and masks instead of checking: 2023, week 14, number 5 gives 12 << 19 | 14
// << 13 | 5 = 6406149, while week 64 wraps to 0.
NvSerialNumber::NvSerialNumber(int year, int week, int number)
    : m_value((unsigned(year - 2011) & 0x1Fu) << 19 | (unsigned(week) & 0x3Fu) << 13 | (unsigned(number) & 0x1FFFu))
{
}

void NvSerialNumber::fromUInt32(unsigned int value, bool packed)
{
    if (packed)
        m_value = value;
    else
        fromString(QString::number(value)); // only eight decimal digits make a serial
}

void NvSerialNumber::fromString(const QString& text)
{
    m_value = packedFromString(text);
}

QString NvSerialNumber::toString() const
{
    return packedToString(m_value);
}

unsigned int NvSerialNumber::toUInt32(bool packed) const
{
    return packed ? m_value : toString().toUInt();
}

int NvSerialNumber::year() const
{
    return int((m_value >> 19) & 0x1Fu) + 2011;
}

int NvSerialNumber::week() const
{
    return int((m_value >> 13) & 0x3Fu);
}

int NvSerialNumber::number() const
{
    return int(m_value & 0x1FFFu);
}

// Uses the two-digit year, so the base is 11 where year() adds 2011: 6406149 gives "23140005".
QString NvSerialNumber::packedToString(quint32 serial)
{
    const quint32 number = serial & 0x1FFFu;
    const quint32 week = (serial >> 13) & 0x3Fu;
    const quint32 year = ((serial >> 19) & 0x1Fu) + 11;
    return QStringLiteral("%1%2%3")
        .arg(year, 2, 10, QLatin1Char('0'))
        .arg(week, 2, 10, QLatin1Char('0'))
        .arg(number, 4, 10, QLatin1Char('0'));
}

quint32 NvSerialNumber::packedFromString(const QString& text)
{
    // Exactly eight characters, so the three cuts below neither overlap nor leave a gap.
    if (text.size() != 8)
        return 0;
    bool okYear = false, okWeek = false, okNumber = false;
    const int year = text.left(2).toInt(&okYear, 10);
    const int week = text.mid(2, 2).toInt(&okWeek, 10);
    const int number = text.right(4).toInt(&okNumber, 10);
    // A failed toInt returns 0, which would pass the week and number ranges, hence the flags.
    if (!okYear || !okWeek || !okNumber)
        return 0;
    // The printer writes years 11 to 42: all that the five-bit field (year - 11) holds.
    if (year < 11 || year > 42 || week < 0 || week > 63 || number < 0 || number > 8191)
        return 0;
    return (quint32(year - 11) << 19) + (quint32(week) << 13) + quint32(number);
}
