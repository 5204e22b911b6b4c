/*
 * Presents a fixture's channels as list rows and keeps them in step with the fixture's signals.
 * The fixture changes its own list first and reports afterwards, so m_channels still holds the old
 * list when a report arrives, and insertRows and removeRows swap in the new one between the begin
 * and end calls. m_numbers runs parallel to m_channels and must keep its size. If a report does
 * not match the difference in size, the whole model is reset instead.
 */
#include "library/fixturechannelslistmodel.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/description.h"
#include "model/hardware/fixture.h"

FixtureChannelsListModel::FixtureChannelsListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// Reads the fixture's current list, not the mirror. The guarded pointer turns null when the
// fixture is destroyed, and the result is then empty.
QList<QSharedPointer<ChannelItem>> FixtureChannelsListModel::fixtureChannels() const
{
    return m_fixture ? m_fixture->getChannels() : QList<QSharedPointer<ChannelItem>>();
}

// Takes a zero-based row and prints it one-based: row 0 with a linear range of 0 to 255 gives "1 -
// type [0,255] L". A reversed hysteresis channel puts R before its levels, as in "RH [10,200]".
QString FixtureChannelsListModel::channelText(int row, const ChannelItem& channel)
{
    const QString hysteresis = tr("H [%1,%2]").arg(channel.hystLvlLo()).arg(channel.hystLvlHi());
    QString code;
    switch (channel.getFunction()) {
    case ChannelItem::Linear:
        code = tr("L");
        break;
    case ChannelItem::Reversed:
        code = tr("R");
        break;
    case ChannelItem::Hysteresis:
        code = hysteresis;
        break;
    case ChannelItem::Multizone:
        code = tr("M");
        break;
    case ChannelItem::ReversedHysteresis:
        code = tr("R") + hysteresis;
        break;
    }
    return tr("%1 - %2 [%3,%4] %5")
        .arg(row + 1)
        .arg(channel.getTypeString())
        .arg(channel.minValue())
        .arg(channel.maxValue())
        .arg(code);
}

int FixtureChannelsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_channels.size();
}

QVariant FixtureChannelsListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_channels.size())
        return {};
    const QSharedPointer<ChannelItem>& channel = m_channels.at(index.row());
    // channelText adds 1 to its row, so 1 is taken off the stored number first. A null channel
    // gives an empty line.
    return channel ? channelText(m_numbers.value(index.row(), index.row() + 1) - 1, *channel) : QString();
}

Qt::ItemFlags FixtureChannelsListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool FixtureChannelsListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_fixture || !index.isValid() || index.row() >= m_channels.size())
        return false;
    if (data(index, role) == value)
        return false;
    const QSharedPointer<ChannelItem> channel = m_channels.at(index.row());
    if (!channel)
        return false;
    switch (role) {
    case ChannelType:
        channel->setType(ChannelItem::channel_type_enum(value.toInt()));
        break;
    case ChannelFunction:
        channel->setFunction(ChannelItem::function_enum(value.toInt()));
        break;
    // The pair holds minimum then maximum; the hysteresis pair below holds low then high.
    case ChannelRange: {
        const auto range = value.value<QPair<int, int>>();
        channel->setRange(range.first, range.second);
        break;
    }
    case ChannelHysteresis: {
        const auto levels = value.value<QPair<int, int>>();
        channel->setHysteresis(levels.first, levels.second);
        break;
    }
    case ChannelDouble:
        channel->setDouble(value.toBool());
        break;
    case ChannelDescription:
        channel->setDescription(value.value<Description>());
        break;
    default:
        break;
    }
    emit dataChanged(index, index, {role});
    return true;
}

bool FixtureChannelsListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // Announced only for rows the fixture holds already.
    if (parent.isValid() || count < 1 || row < 0 || row > m_channels.size()
        || fixtureChannels().size() != m_channels.size() + count)
        return false;
    // Must come before the mirror takes the new list, because views still ask for the old rows
    // until then.
    beginInsertRows(parent, row, row + count - 1);
    m_channels = fixtureChannels();
    // Inserting at row 1 turns the numbers 1,2,3 into 1,2,2,3. The rows behind keep their old
    // number until renumberFrom(2) makes it 1,2,3,4.
    for (int i = 0; i < count; ++i)
        m_numbers.insert(row + i, row + i + 1);
    endInsertRows();
    renumberFrom(row + count);
    return true;
}

bool FixtureChannelsListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row + count > m_channels.size()
        || fixtureChannels().size() != m_channels.size() - count)
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_channels = fixtureChannels();
    // Removing row 0 from 1,2,3 leaves 2,3 here, and renumberFrom turns that into 1,2 once the
    // removal has ended.
    m_numbers.remove(row, count);
    endRemoveRows();
    renumberFrom(row);
    return true;
}

void FixtureChannelsListModel::renumberFrom(int row)
{
    for (int i = row; i < m_numbers.size(); ++i)
        m_numbers[i] = i + 1;
    // After the last row is removed nothing follows it, so there is no range to announce.
    if (row < m_numbers.size())
        emit dataChanged(index(row), index(m_numbers.size() - 1), {Qt::DisplayRole});
}

void FixtureChannelsListModel::setFixture(Fixture* fixture)
{
    if (fixture == m_fixture)
        return;
    beginResetModel();
    // The old fixture must be cut off, or its reports would go on changing rows that now belong to
    // another one.
    if (m_fixture) {
        disconnect(m_fixture, nullptr, this, nullptr);
        disconnect(this, nullptr, m_fixture, nullptr);
    }
    m_fixture = fixture;
    if (fixture) {
        connect(fixture, &Fixture::channelInserted, this, &FixtureChannelsListModel::insertChannel,
                Qt::UniqueConnection);
        connect(fixture, &Fixture::channelReomoved, this, &FixtureChannelsListModel::removeChannel,
                Qt::UniqueConnection);
        connect(fixture, &Fixture::channelSet, this, &FixtureChannelsListModel::resetModel, Qt::UniqueConnection);
        connect(fixture, &Fixture::channelsUpdated, this, &FixtureChannelsListModel::updateChannels,
                Qt::UniqueConnection);
    }
    // Mirror and numbers are refilled together inside the reset, so no view sees them with
    // different sizes.
    m_channels = fixtureChannels();
    m_numbers.resize(m_channels.size());
    for (int i = 0; i < m_numbers.size(); ++i)
        m_numbers[i] = i + 1;
    endResetModel();
    emit fixtureChanged(fixture);
}

// Rebuilds everything from the fixture. Views lose their selection in a reset, so the slots below
// use it only when the sizes do not fit.
void FixtureChannelsListModel::updateModel()
{
    beginResetModel();
    m_channels = fixtureChannels();
    m_numbers.resize(m_channels.size());
    for (int i = 0; i < m_numbers.size(); ++i)
        m_numbers[i] = i + 1;
    endResetModel();
}

void FixtureChannelsListModel::insertChannel(int index)
{
    // The fixture has inserted the channel already: the mirror still lacks it.
    if (!insertRows(index, 1, QModelIndex()))
        updateModel();
}

void FixtureChannelsListModel::removeChannel(int index)
{
    // Fails when the fixture's list is not exactly one shorter than the mirror, for example after
    // two removals before one report.
    if (!removeRows(index, 1, QModelIndex()))
        updateModel();
}

void FixtureChannelsListModel::updateChannels()
{
    const QList<QSharedPointer<ChannelItem>> channels = fixtureChannels();
    if (channels.size() != m_channels.size()) {
        updateModel();
        return;
    }
    // A move or an edit: the rows stay, their texts change.
    m_channels = channels;
    renumberFrom(0);
}

void FixtureChannelsListModel::resetModel()
{
    resetInternalData();
}
