/*
 * Shows the zones of one channel as a three-column table, working from its own copy of the zone
 * list. Edits go through setData straight to the zone, while the channel's signals lead to
 * zonesUpdated, zoneInserted and zoneRemoved, which bring the copy up to date. Where the copy and
 * the channel differ by more than the reported change, the model resets.
 */
#include "library/multizonetablemodel.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"

MultizoneTableModel::MultizoneTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Without a channel the list is empty, so callers need no check of their own.
QList<QSharedPointer<ChannelZone>> MultizoneTableModel::channelZones() const
{
    return m_channel ? m_channel->getChannelZones() : QList<QSharedPointer<ChannelZone>>();
}

int MultizoneTableModel::rowCount(const QModelIndex& parent) const
{
    // Counts the copy, not the channel, so the row count changes only between the begin and end
    // calls. Cells have no children, hence 0 for a valid parent.
    return parent.isValid() ? 0 : m_zones.size();
}

int MultizoneTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant MultizoneTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_channel)
        return {};
    // value() returns a null pointer for a row outside the list, which the cases below handle.
    const QSharedPointer<ChannelZone> zone = m_zones.value(index.row());
    switch (role) {
    case ChannelRole:
        return QVariant::fromValue(m_channel);
    case ZoneRole:
        return QVariant::fromValue(zone);
    case Qt::DisplayRole:
        // The third column has no display text; MultizoneValueDelegate draws it from ChannelRole
        // and ZoneRole.
        if (!zone || index.column() > 1)
            return {};
        return index.column() == 0 ? zone->getStart() : zone->getEnd();
    case StartRole:
        return zone ? QVariant(zone->getStart()) : QVariant();
    case EndRole:
        return zone ? QVariant(zone->getEnd()) : QVariant();
    default:
        return {};
    }
}

bool MultizoneTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_channel || !index.isValid())
        return false;
    if (data(index, role) == value)
        return false;
    const QSharedPointer<ChannelZone> zone = m_zones.value(index.row());
    // ZoneRole reads as a shared pointer but is written as a plain number, with the column telling
    // start from end.
    if (role == ZoneRole) {
        if (!zone || index.column() > 1)
            return false;
        if (index.column() == 0)
            zone->setStart(value.toInt());
        else
            zone->setEnd(value.toInt());
        emit dataChanged(index, index);
        return true;
    }
    if (role != ValueRole || !zone)
        return false;
    // The zone's own signal reaches the table through the channel.
    switch (m_channel->getType()) {
    case ChannelItem::Multilabel:
        zone->setLabel(value.toString());
        return true;
    // Pictures are not set through the model; MultizoneValueDelegate::editorEvent puts them on the
    // zone.
    case ChannelItem::Gobo:
        return false;
    case ChannelItem::Multicolor:
    case ChannelItem::MediaControl:
    case ChannelItem::MediaMode: {
        bool ok = false;
        const int number = value.toInt(&ok);
        // A failed conversion also returns 0, so ok is needed to tell it from a real 0. The failed
        // one is stored as Red.
        zone->setValue(ok ? ChannelZone::zone_value_enum(number) : ChannelZone::Red);
        return true;
    }
    default:
        zone->setIntegerValue(value.toInt());
        return true;
    }
}

QVariant MultizoneTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case 0:
        return tr("From");
    case 1:
        return tr("To");
    case 2:
        return tr("Value");
    default:
        return {};
    }
}

bool MultizoneTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // The texts are fixed; a differing value only repaints the section.
    if (headerData(section, orientation, role) == value)
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

// Adds nothing to the channel, only announces rows it already has. The channel must therefore be
// ahead by exactly count: with 3 rows here and 4 zones there, insertRows(3, 1) succeeds, while
// with 3 and 3 it is refused.
bool MultizoneTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > m_zones.size()
        || channelZones().size() != m_zones.size() + count)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    // The copy is swapped between begin and end, as views expect the old row count before and the
    // new one after.
    m_zones = channelZones();
    endInsertRows();
    return true;
}

// The counterpart of insertRows: the channel must already be short by count. With 4 rows here and
// 3 zones there, row 3 can be removed, but row 4 fails the bounds test.
bool MultizoneTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row + count > m_zones.size()
        || channelZones().size() != m_zones.size() - count)
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_zones = channelZones();
    endRemoveRows();
    return true;
}

Qt::ItemFlags MultizoneTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void MultizoneTableModel::setChannelItem(QSharedPointer<ChannelItem> channelItem)
{
    if (channelItem == m_channel)
        return;
    // Cuts the connections in both directions, so the former channel can no longer change this
    // table.
    if (m_channel) {
        disconnect(m_channel.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_channel.data(), nullptr);
    }
    // Opened before the channel is replaced, because data() reads m_channel as well as the copy.
    beginResetModel();
    m_channel = channelItem;
    if (m_channel) {
        connect(m_channel.data(), &ChannelItem::channelZonesChanged, this, &MultizoneTableModel::zonesUpdated,
                Qt::UniqueConnection);
        connect(m_channel.data(), &ChannelItem::channelZoneInserted, this, &MultizoneTableModel::zoneInserted,
                Qt::UniqueConnection);
        connect(m_channel.data(), &ChannelItem::channelZoneRemoved, this, &MultizoneTableModel::zoneRemoved,
                Qt::UniqueConnection);
    }
    m_zones = channelZones();
    emit channelItemChanged(m_channel);
    endResetModel();
}

void MultizoneTableModel::reset()
{
    beginResetModel();
    m_zones = channelZones();
    endResetModel();
}

void MultizoneTableModel::zonesUpdated()
{
    const QList<QSharedPointer<ChannelZone>> zones = channelZones();
    // With an unchanged count only the contents are announced, which keeps the views' selection; a
    // reset would drop it.
    if (zones.size() != m_zones.size()) {
        reset();
        return;
    }
    m_zones = zones;
    // An empty table has no last row, so there is no range to announce.
    if (!m_zones.isEmpty())
        emit dataChanged(index(0, 0), index(m_zones.size() - 1, 2));
}

void MultizoneTableModel::zoneInserted(int zoneIndex)
{
    // If the copy has already caught up with the channel, the size test refuses the insertion and
    // the reset puts the table in order.
    if (!insertRows(zoneIndex, 1))
        reset();
}

void MultizoneTableModel::zoneRemoved(int zoneIndex)
{
    if (!removeRows(zoneIndex, 1))
        reset();
}
