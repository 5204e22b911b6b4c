#pragma once

#include "model/hardware/description.h"
#include "model/hardware/fixture.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class ChannelItem;

// A channel's description travels as item data (the ChannelDescription role).
Q_DECLARE_METATYPE(Description)

// The channels of one fixture, one summary line each ("1 - color red [0,255] L"). The
// fixture's list is the storage; the model keeps a mirror of it so that it can announce
// rows around a change the fixture reports after making it.
class FixtureChannelsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Fixture* fixture READ fixture WRITE setFixture NOTIFY fixtureChanged)

public:
    enum Roles {
        ChannelType = Qt::UserRole + 1,
        ChannelFunction = Qt::UserRole + 2,
        ChannelRange = Qt::UserRole + 3,
        ChannelHysteresis = Qt::UserRole + 4,
        ChannelDouble = Qt::UserRole + 5,
        ChannelDescription = Qt::UserRole + 6
    };
    Q_ENUM(Roles)

    explicit FixtureChannelsListModel(QObject* parent = nullptr);

    Fixture* fixture() const { return m_fixture; }

    // The summary of a channel at a position: number, type, range and function code.
    static QString channelText(int row, const ChannelItem& channel);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void setFixture(Fixture* fixture);
    void updateModel();

signals:
    void fixtureChanged(Fixture* fixture);

protected slots:
    void insertChannel(int index);
    void removeChannel(int index);
    void updateChannels();
    void resetModel();

private:
    QList<QSharedPointer<ChannelItem>> fixtureChannels() const;
    // Numbers the rows from `row` on by their position and announces the texts changed.
    void renumberFrom(int row);

    QPointer<Fixture> m_fixture;
    QList<QSharedPointer<ChannelItem>> m_channels;
    // The number each row shows. A row keeps its old number while rows are inserted or
    // removed before it, and gets the new one in a change announced right after, so a
    // row's data never changes inside a structural change.
    QVector<int> m_numbers;
};
