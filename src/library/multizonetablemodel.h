#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class ChannelItem;
class ChannelZone;

// The value ranges of one fixture channel as rows: from, to and what the range means.
// The channel's zone list is the storage; the model mirrors it so that it can announce
// rows around a change the channel reports after making it.
class MultizoneTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ChannelItem> channelItem READ channelItem WRITE setChannelItem NOTIFY channelItemChanged)

public:
    enum Roles { ChannelRole = Qt::UserRole, ZoneRole = Qt::UserRole + 1, StartRole = Qt::UserRole + 2,
                 EndRole = Qt::UserRole + 3, ValueRole = Qt::UserRole + 4 };

    explicit MultizoneTableModel(QObject* parent = nullptr);

    QSharedPointer<ChannelItem> channelItem() const { return m_channel; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void setChannelItem(QSharedPointer<ChannelItem> channelItem);

signals:
    void channelItemChanged(QSharedPointer<ChannelItem> channelItem);

protected slots:
    void zonesUpdated();
    void zoneInserted(int zoneIndex);
    void zoneRemoved(int zoneIndex);

private:
    QList<QSharedPointer<ChannelZone>> channelZones() const;
    void reset();

    QSharedPointer<ChannelItem> m_channel;
    QList<QSharedPointer<ChannelZone>> m_zones;
};
