/*
 * Presents one DMX universe as a flat list with a row per channel. Nothing about the occupants is
 * cached: each request asks the project which elements sit on that channel, so after an address
 * change the views only need to be told to read again. Rows exist as soon as a universe is set,
 * but they show occupants only when a project is set too and its settings know that universe.
 */
#include "addressing/dmxaddresslistmodel.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QStringList>

void DmxAddressModelData::registerMetaType() { qRegisterMetaType<DmxAddressModelData>("DmxAddressModelData"); }

DmxAddressListModel::DmxAddressListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    DmxAddressModelData::registerMetaType();
}

// Returns -1 without a project or system settings; occupants treats any negative index as an empty
// slot.
int DmxAddressListModel::dmxUniverseIndex() const
{
    if (!m_project || !m_project->getSystemSettings())
        return -1;
    return m_project->getSystemSettings()->getDmxUniverseIndex(m_dmxUniverse);
}

// A valid parent gets 0 because list items have no children.
int DmxAddressListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_dmxUniverse)
        return 0;
    return m_dmxUniverse->dmxChannelCount();
}

Qt::DropActions DmxAddressListModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

// Makes views read every row again without a reset. With no rows there is no valid index to
// announce, hence the test.
void DmxAddressListModel::announceAllRowsChanged()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1));
}

// Does not touch the rows, whose number depends on the universe alone. The caller sets the new
// universe separately.
void DmxAddressListModel::setProject(Project* project)
{
    if (m_project == project)
        return;
    m_project = project;
    emit projectChanged(m_project);
}

// The reset is needed because the row count may differ between universes. The signal follows
// endResetModel, so receivers already see the new rows.
void DmxAddressListModel::setDmxUniverse(const QSharedPointer<DMXoutConfig>& dmxUniverse)
{
    if (m_dmxUniverse == dmxUniverse)
        return;
    beginResetModel();
    m_dmxUniverse = dmxUniverse;
    endResetModel();
    emit dmxUniverseChanged(m_dmxUniverse);
}

// Each pair holds an element and the index, within that element, of the channel that lies on this
// row.
QList<QPair<QSharedPointer<ProjectElement>, int>> DmxAddressListModel::occupants(int row) const
{
    if (!m_project || !m_dmxUniverse)
        return {};
    const int universe = dmxUniverseIndex();
    if (universe < 0)
        return {};
    return m_project->getProjectElementsAtChannel(universe, row);
}

// Gathers in one value what the delegate needs for a cell. The single-element fields are filled
// only for exactly one occupant. With several, the device number becomes -2, all their channels
// are listed, and one invalid element is enough to mark the slot invalid.
DmxAddressModelData DmxAddressListModel::fullData(int row) const
{
    DmxAddressModelData data;
    if (!m_project || !m_dmxUniverse)
        return data;
    data.elements = occupants(row);
    data.channelNumber = row;
    data.universeIndex = dmxUniverseIndex();
    if (data.elements.size() == 1) {
        const auto& pair = data.elements.first();
        data.element = pair.first;
        data.channels = {pair.first->getChannelAt(pair.second)};
        data.deviceNumber = m_project->getProjectElementIndex(pair.first);
        data.deviceChannelNumber = pair.second;
        data.splitted = pair.first->isSplitted();
        data.inGroup = pair.first->isInGroup();
        data.invalid = pair.first->containsInvalidAddressedChannels(m_project);
    } else if (data.elements.size() > 1) {
        data.deviceNumber = -2;
        for (const auto& pair : qAsConst(data.elements)) {
            data.channels.append(pair.first->getChannelAt(pair.second));
            data.invalid = data.invalid || pair.first->containsInvalidAddressedChannels(m_project);
        }
    }
    return data;
}

QVariant DmxAddressListModel::data(const QModelIndex& index, int role) const
{
    // The upper bound also rejects an index kept from a universe with more rows.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::ToolTipRole: {
        QStringList lines;
        for (const auto& pair : occupants(row)) {
            const QSharedPointer<ChannelItem> channel = pair.first->getChannelAt(pair.second);
            // One line per occupant, so a doubly used slot names both elements. A missing channel
            // leaves the type blank.
            lines << QStringLiteral("%1: %2").arg(pair.first->getName(), channel ? channel->getTypeString() : QString());
        }
        return lines.join(QLatin1Char('\n'));
    }
    case DeviceNumberRole: {
        const auto pairs = occupants(row);
        if (pairs.size() == 1)
            return m_project->getProjectElementIndex(pairs.first().first);
        // Uses the same codes as fullData and the delegate: -1 for an empty slot, -2 for several
        // occupants.
        return pairs.isEmpty() ? -1 : -2;
    }
    case DeviceChannelNumberRole: {
        const auto pairs = occupants(row);
        return pairs.size() == 1 ? pairs.first().second : -1;
    }
    case IsSplittedRole: {
        const auto pairs = occupants(row);
        return pairs.size() == 1 && pairs.first().first->isSplitted();
    }
    case ProjectElementRole: {
        const auto pairs = occupants(row);
        // With several occupants there is no single answer, so the result is as empty as for a
        // free slot.
        if (pairs.size() == 1)
            return QVariant::fromValue(pairs.first().first);
        return QVariant();
    }
    case FullDataRole:
        return QVariant::fromValue(fullData(row));
    default:
        return QVariant();
    }
}
