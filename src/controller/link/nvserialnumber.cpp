#include "controller/link/nvserialnumber.h"

#include "controller/link/crypt.h"

NvSerialNumber::NvSerialNumber(unsigned int value, bool packed)
{
    fromUInt32(value, packed);
}

NvSerialNumber::NvSerialNumber(const QString& text)
{
    fromString(text);
}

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
    m_value = Crypt::serialFromString(text);
}

QString NvSerialNumber::toString() const
{
    return Crypt::serialToString(m_value);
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
