#pragma once

#include <QList>
#include <QSharedPointer>

class ChannelItem;
class ProjectElement;

// One dragged channel of the DMX addressing list. Universe and address are -1 for a null
// or unaddressed channel; the list position is then -1 too.
struct DmxAddressInfoChannel
{
    int universe = -1;
    int address = -1;
    int listPosition = -1;
    QSharedPointer<ChannelItem> channel;
};

// What a drag in the DMX addressing list carries: the pressed cell's value and row and
// the dragged channels sorted by universe and address.
class DmxAddressInternalData
{
public:
    DmxAddressInternalData() = default;

    // Every channel of the elements, then the further channels; list positions from the
    // start table (the list position of the first channel of each universe).
    void setData(const QList<QSharedPointer<ProjectElement>>& elements,
                 const QList<QSharedPointer<ChannelItem>>& channels, const QList<int>& universeStarts);
    void setData(const QList<QSharedPointer<ProjectElement>>& elements,
                 const QList<QSharedPointer<ChannelItem>>& channels);
    // One entry per channel, list position 0, in the given order.
    void setChannels(const QList<QSharedPointer<ChannelItem>>& channels);
    void clear();

    int getCellValue() const { return m_cellValue; }
    void setCellValue(int value) { m_cellValue = value; }
    int getPressedRow() const { return m_pressedRow; }
    void setPressedRow(int row) { m_pressedRow = row; }
    QList<DmxAddressInfoChannel> getChannels() const { return m_channels; }

private:
    static DmxAddressInfoChannel entryFor(const QSharedPointer<ChannelItem>& channel);

    int m_cellValue = -1;
    int m_pressedRow = -1;
    QList<DmxAddressInfoChannel> m_channels;
};
