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

private:
    unsigned int m_value = 0;
};
