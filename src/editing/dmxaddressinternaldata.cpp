/*
 * Builds the channel list that a drag carries. Each setter drops the previous channels, turns
 * every channel into an entry through entryFor and then fills in the list position; the setData
 * pair also sorts, while setChannels keeps the given order. The cell value and the pressed row are
 * independent of this and stay as they are until their own setters or clear change them.
 */
#include "editing/dmxaddressinternaldata.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"

#include <algorithm>

DmxAddressInfoChannel DmxAddressInternalData::entryFor(const QSharedPointer<ChannelItem>& channel)
{
    DmxAddressInfoChannel entry;
    entry.channel = channel;
    // A null channel still yields an entry, with universe and address left at -1, so no channel
    // passed in is dropped.
    if (channel) {
        entry.universe = channel->getUniverseIndex();
        entry.address = channel->getAddress();
    }
    return entry;
}

void DmxAddressInternalData::setData(const QList<QSharedPointer<ProjectElement>>& elements,
                                     const QList<QSharedPointer<ChannelItem>>& channels,
                                     const QList<int>& universeStarts)
{
    m_channels.clear();
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (!element)
            continue;
        for (int i = 0; i < element->getChannelCount(); ++i)
            m_channels.append(entryFor(element->getChannelAt(i)));
    }
    for (const QSharedPointer<ChannelItem>& channel : channels)
        m_channels.append(entryFor(channel));
    for (DmxAddressInfoChannel& entry : m_channels) {
        if (entry.universe == -1 || entry.address == -1) {
            entry.listPosition = -1;
            continue;
        }
        const int start = entry.universe >= 0 && entry.universe < universeStarts.size()
                              ? universeStarts.at(entry.universe)
                              : -1;
        // For example, address 3 in a universe whose start is 512 gives list position 515.
        entry.listPosition = entry.address + start;
    }
    // Stable, so entries with equal universe and address keep their input order; entries of null
    // channels come ahead of addressed ones.
    std::stable_sort(m_channels.begin(), m_channels.end(),
                     [](const DmxAddressInfoChannel& a, const DmxAddressInfoChannel& b) {
                         if (a.universe != b.universe)
                             return a.universe < b.universe;
                         return a.address < b.address;
                     });
}

void DmxAddressInternalData::setData(const QList<QSharedPointer<ProjectElement>>& elements,
                                     const QList<QSharedPointer<ChannelItem>>& channels)
{
    setData(elements, channels, {});
    // Without a start table there is no real position to give, so each computed one is overwritten
    // with 0, also for null channels.
    for (DmxAddressInfoChannel& entry : m_channels)
        entry.listPosition = 0;
}

void DmxAddressInternalData::setChannels(const QList<QSharedPointer<ChannelItem>>& channels)
{
    m_channels.clear();
    for (const QSharedPointer<ChannelItem>& channel : channels) {
        DmxAddressInfoChannel entry = entryFor(channel);
        entry.listPosition = 0;
        m_channels.append(entry);
    }
}

void DmxAddressInternalData::clear()
{
    m_cellValue = -1;
    m_pressedRow = -1;
    m_channels.clear();
}
