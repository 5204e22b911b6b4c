#pragma once

#include "model/hardware/dmxoutconfig.h"

#include <QAbstractListModel>
#include <QSharedPointer>

#include <utility>

// The channels of one DMX output line, each channel's output setting read and written
// through item roles.
class DmxChannelsConfigModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<DMXoutConfig> dmxOutConfig READ dmxOutConfig WRITE setDmxOutConfig NOTIFY
                   dmxOutConfigChanged)

public:
    enum Roles {
        RangeRole = Qt::UserRole + 1,
        MinValueRole,
        MaxValueRole,
        ModeRole,
        MasterableRole,
        UseMasterSmoothRole,
        LineNumberRole
    };

    explicit DmxChannelsConfigModel(QObject* parent = nullptr);

    QSharedPointer<DMXoutConfig> dmxOutConfig() const { return m_line; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

public slots:
    void setDmxOutConfig(QSharedPointer<DMXoutConfig> line);
    void resetModel();

signals:
    void dmxOutConfigChanged(QSharedPointer<DMXoutConfig> dmxOutConfig);

private:
    QSharedPointer<DMXoutConfig> m_line;
};
