/*
 * Converts versions between dotted text and four bytes, and orders them by those bytes.
 */
#include "core/softwareversion.h"

#include <QStringList>

SoftwareVersion::SoftwareVersion(int first, int second, int third, int fourth)
    : m_components{quint8(first & 0xff), quint8(second & 0xff), quint8(third & 0xff), quint8(fourth & 0xff)}
{
}

SoftwareVersion::SoftwareVersion(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int i = 0; i < int(m_components.size()) && i < parts.size(); ++i)
        m_components[size_t(i)] = quint8(parts.at(i).toUInt(nullptr, 10) & 0xff);
}

int SoftwareVersion::cmp(const SoftwareVersion& other) const
{
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i] != other.m_components[i])
            return m_components[i] > other.m_components[i] ? 1 : -1;
    }
    return 0;
}

QString SoftwareVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_components[0]).arg(m_components[1]).arg(m_components[2]).arg(m_components[3]);
}
