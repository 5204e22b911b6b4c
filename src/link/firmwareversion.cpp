#include "link/firmwareversion.h"

#include <QRegularExpression>

namespace {
const char firmwareVersionLong[] = R"((\d+)\.(\d+)\.(\d+)\.(\d+)\s+(\w+)\s+(\d+)\s+(\d+))";
const char firmwareVersionFour[] = R"((\d+)\.(\d+)\.(\d+)\.(\d+))";
const char firmwareVersionThree[] = R"((\d+)\.(\d+)\.(\d+))";
} // namespace

FirmwareVersion::FirmwareVersion()
    : m_parts(4, 0)
{
}

FirmwareVersion::FirmwareVersion(int major, int minor, int patch, int build)
    : m_parts({major, minor, patch, build})
{
}

FirmwareVersion::FirmwareVersion(const int* parts)
    : m_parts({parts[0], parts[1], parts[2], parts[3]})
{
}

FirmwareVersion::FirmwareVersion(const QString& text, bool* ok)
    : m_parts(4, 0)
{
    const bool parsed = !text.isEmpty()
        && (parseWith(QLatin1String(firmwareVersionLong), text) || parseWith(QLatin1String(firmwareVersionFour), text)
            || parseWith(QLatin1String(firmwareVersionThree), text));
    if (!parsed)
        m_parts = QVector<int>(4, 0);
    if (ok)
        *ok = parsed;
}

FirmwareVersion::FirmwareVersion(const FirmwareVersion& other)
    : m_parts(other.m_parts)
{
}

FirmwareVersion& FirmwareVersion::operator=(const FirmwareVersion& other)
{
    m_parts = other.m_parts;
    m_ignoredParts = 0;
    return *this;
}

bool FirmwareVersion::parseWith(const QString& pattern, const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    if (!match.hasMatch())
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int value = i + 1 <= match.lastCapturedIndex() ? match.captured(i + 1).toInt(&ok, 10) : 0;
        m_parts[i] = ok ? value : 0;
    }
    return true;
}

bool FirmwareVersion::fromString(const QString& text)
{
    return parseWith(QLatin1String(firmwareVersionLong), text);
}

QString FirmwareVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_parts.at(0)).arg(m_parts.at(1)).arg(m_parts.at(2)).arg(m_parts.at(3));
}

void FirmwareVersion::toIntArray(int* parts) const
{
    for (int i = 0; i < 4; ++i)
        parts[i] = m_parts.at(i);
}

int FirmwareVersion::operator[](int index) const
{
    return index >= 0 && index < 4 ? m_parts.at(index) : 0;
}

int FirmwareVersion::cmp(const FirmwareVersion& other)
{
    const int count = 4 - qBound(0, m_ignoredParts, 4);
    for (int i = 0; i < count; ++i) {
        if (m_parts.at(i) > other.m_parts.at(i))
            return 1;
        if (m_parts.at(i) < other.m_parts.at(i))
            return -1;
    }
    return 0;
}

QDebug operator<<(QDebug debug, const FirmwareVersion& version)
{
    debug << version.toString();
    return debug;
}
