#include "controller/settings/dmxchannelsconfigmodel.h"

#include "model/hardware/driver.h"

#include <limits>

DmxChannelsConfigModel::DmxChannelsConfigModel(QObject* parent)
    : QAbstractListModel(parent)
{
    qRegisterMetaType<std::pair<int, int>>();
    qRegisterMetaType<QSharedPointer<DMXoutConfig>>();
}

void DmxChannelsConfigModel::setDmxOutConfig(QSharedPointer<DMXoutConfig> line)
{
    if (line == m_line)
        return;
    beginResetModel();
    if (m_line) {
        disconnect(m_line.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_line.data(), nullptr);
    }
    m_line = line;
    if (m_line)
        connect(m_line.data(), &DMXoutConfig::dmxChannelCountChanged, this, &DmxChannelsConfigModel::resetModel);
    endResetModel();
    emit dmxOutConfigChanged(m_line);
}

void DmxChannelsConfigModel::resetModel()
{
    beginResetModel();
    endResetModel();
}

int DmxChannelsConfigModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_line)
        return 0;
    return m_line->dmxChannelCount();
}

QVariant DmxChannelsConfigModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model() || !m_line)
        return QVariant();
    const QSharedPointer<DMXchannelConfig> channel = m_line->getOutputConfig(index.row());
    if (!channel)
        return QVariant();
    switch (role) {
    case RangeRole: return QVariant::fromValue(channel->getRange());
    case MinValueRole: return channel->getMinValue();
    case MaxValueRole: return channel->getMaxValue();
    case ModeRole: return int(channel->getMode());
    case MasterableRole: return int(channel->getMasterable());
    case UseMasterSmoothRole: return channel->useMasterSmooth();
    case LineNumberRole: {
        const QPointer<Driver> driver = m_line->driver();
        if (!driver)
            return -1;
        // Counted wide: an address no controller has gives no number rather than a wrapped one.
        const qint64 number = qint64(driver->getAddress()) * driver->getDmxLineCount() + driver->getDmxLineIndex(m_line) + 1;
        return number >= 1 && number <= std::numeric_limits<int>::max() ? int(number) : -1;
    }
    default: return QVariant();
    }
}

bool DmxChannelsConfigModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_line || data(index, role) == value)
        return false;
    const QSharedPointer<DMXchannelConfig> channel = m_line->getOutputConfig(index.row());
    if (!channel)
        return false;
    switch (role) {
    case RangeRole:
        channel->setRange(value.canConvert<std::pair<int, int>>() ? value.value<std::pair<int, int>>()
                                                                   : std::pair<int, int>(0, 0));
        break;
    case MinValueRole: channel->setRange(value.toInt(), channel->getMaxValue()); break;
    case MaxValueRole: channel->setRange(channel->getMinValue(), value.toInt()); break;
    case ModeRole: channel->setMode(DMXchannelConfig::Mode(value.toInt())); break;
    case MasterableRole: channel->setMasterable(DMXchannelConfig::Masterable(value.toInt())); break;
    case UseMasterSmoothRole: channel->setUseMasterSmooth(value.toBool()); break;
    default: return false;
    }
    emit dataChanged(index, index);
    return true;
}
