#pragma once

#include <QString>

// A controller serial number, kept in its packed 32-bit form.
class NvSerialNumber
{
public:
    NvSerialNumber(unsigned int value = 0, bool packed = true);
    explicit NvSerialNumber(const QString& text);
    NvSerialNumber(int year, int week, int number);
    NvSerialNumber(const NvSerialNumber& other) = default;
    NvSerialNumber& operator=(const NvSerialNumber& other) = default;

    void fromUInt32(unsigned int value, bool packed);
    void fromString(const QString& text);

    QString toString() const;
    // The packed value, or with `packed` false the eight digits read as one number.
    unsigned int toUInt32(bool packed = true) const;
    int year() const;
    int week() const;
    int number() const;

    // Packed serial (year-11 in bits 19-23, week in 13-18, number in 0-12) <-> "YYWWNNNN";
    // 0 for a text that is not a valid serial.
    static QString packedToString(quint32 serial);
    static quint32 packedFromString(const QString& text);

private:
    unsigned int m_value = 0;
};
