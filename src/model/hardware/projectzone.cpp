#include "model/hardware/projectzone.h"

ProjectZone::ProjectZone(QObject* parent)
    : ProjectConfigElement(parent)
{
}

bool ProjectZone::containsChannel(int universe, int channel)
{
    recalculateChannelsInZone(false);
    if (universe < 0 || channel < 0 || channel > 511)
        return false;
    const qint64 bit = qint64(universe) * 512 + channel;
    return bit < m_channels.size() && m_channels.testBit(int(bit));
}

void ProjectZone::recalculateChannelsInZone(bool force)
{
    if (!force && !m_channelsOutOfDate)
        return;
    m_channels.fill(false);
    m_channelsOutOfDate = false;
}
