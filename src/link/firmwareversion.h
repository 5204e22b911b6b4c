#pragma once

#include <QDebug>
#include <QString>
#include <QVector>

// Version of a device's firmware or of a firmware file: four parts, major first.
// `ignoredParts` trailing parts are skipped by cmp() and the ordering operators.
class FirmwareVersion
{
public:
    FirmwareVersion();
    FirmwareVersion(int major, int minor, int patch, int build);
    explicit FirmwareVersion(const int* parts);
    explicit FirmwareVersion(const QString& text, bool* ok = nullptr);
    FirmwareVersion(const FirmwareVersion& other);
    FirmwareVersion& operator=(const FirmwareVersion& other);

    // Only the long form of firmware files ("a.b.c.d word n n"); leaves the parts on no match.
    bool fromString(const QString& text);
    QString toString() const;
    void toIntArray(int* parts) const;
    int operator[](int index) const;

    int ignoredParts() const { return m_ignoredParts; }
    void setIgnoredParts(int count) { m_ignoredParts = count; }

    int cmp(const FirmwareVersion& other);
    bool operator>(const FirmwareVersion& other) { return cmp(other) == 1; }
    bool operator<(const FirmwareVersion& other) { return cmp(other) == -1; }
    bool operator>=(const FirmwareVersion& other) { return cmp(other) >= 0; }
    bool operator<=(const FirmwareVersion& other) { return cmp(other) <= 0; }
    bool operator==(const FirmwareVersion& other) const { return m_parts == other.m_parts; }
    bool operator!=(const FirmwareVersion& other) const { return m_parts != other.m_parts; }

    bool configReuploadRequired(const FirmwareVersion& other) const { return m_parts.at(0) != other.m_parts.at(0); }
    bool isExperimental() const { return m_parts.at(0) == 99; }

private:
    bool parseWith(const QString& pattern, const QString& text);

    QVector<int> m_parts;
    int m_ignoredParts = 0;
};

QDebug operator<<(QDebug debug, const FirmwareVersion& version);
Q_DECLARE_METATYPE(FirmwareVersion)
