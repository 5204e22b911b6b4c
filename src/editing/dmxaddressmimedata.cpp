/*
 * Makes hasFormat and formats agree on one exact, case-sensitive format name, held in m_format.
 */
#include "editing/dmxaddressmimedata.h"

const QString DmxAddressMimeData::m_format = QStringLiteral("nvd-dmx-address");

bool DmxAddressMimeData::hasFormat(const QString& mimeType) const
{
    return mimeType == m_format;
}

QStringList DmxAddressMimeData::formats() const
{
    return {m_format};
}
