#pragma once

#include "controller/connection/touchpanelconfigmapitem.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class DriverInfoTableItem;

// The touch panels among the found devices, one row each, with the configuration each
// receives, the controller it is paired with and the login it is reached with. The send
// dialog reads the rows back when it sends.
class TouchpanelSendConfigModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool enableConnectWith READ enableConnectWith WRITE setEnableConnectWith NOTIFY enableConnectWithChanged)

public:
    enum ColumnNames {
        NameColumn = 0,
        InfoColumn = 1,
        SerialNumberColumn = 2,
        ConfigurationColumn = 3,
        ClearColumn = 4,
        ConnectWithColumn = 5,
        UserColumn = 6,
        PasswordColumn = 7,
        RememberColumn = 8
    };
    Q_ENUM(ColumnNames)
    enum Roles { NameRole = Qt::UserRole + 1, SerialNumberRole, IpAddressRole, RemoteRole };
    Q_ENUM(Roles)

    explicit TouchpanelSendConfigModel(QObject* parent = nullptr);
    ~TouchpanelSendConfigModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Rebuilds the rows from the touch panels among the devices; earlier choices go.
    void setDrivers(const QList<DriverInfoTableItem*>& drivers);
    void setDrivers(const QList<QSharedPointer<DriverInfoTableItem>>& drivers);
    QList<TouchPanelConfigMapItem> driverInfoList() const;
    QList<unsigned int> panelSerialNumbers() const;
    void setPanelDriverPair(unsigned int panelSerial, unsigned int driverSerial);

    QAbstractItemModel* panelConfigModel() const { return m_panelConfigModel; }
    void setPanelConfigSourceModel(QAbstractItemModel* model);
    QAbstractItemModel* connectWithPrioxyModel() const { return m_connectWithModel; }
    void setConnectWidthSourceModel(QAbstractItemModel* model);

    bool enableConnectWith() const { return m_enableConnectWith; }

public slots:
    void setEnableConnectWith(bool enableConnectWith);

signals:
    void enableConnectWithChanged(bool enableConnectWith);

private:
    void clearRows();

    QList<TouchPanelConfigMapItem*> m_rows;
    QAbstractItemModel* m_panelConfigModel;
    QAbstractItemModel* m_connectWithModel;
    bool m_enableConnectWith = true;
};
