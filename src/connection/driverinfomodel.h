#pragma once

#include "connection/driverinfotableitem.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class DriverInfoMasterModel;
class DriverInfoSlaveModel;

// The controllers and touch panels known during a run: found by discovery or stored as
// remote controllers, each with the login and configuration typed for it. One table for
// the process, shown only through the filtered views.
class DriverInfoModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ColumnNumbers {
        NameColumn = 0,
        DriverTypeColumn = 1,
        SerialNumberColumn = 2,
        InfoColumn = 3,
        MacColumn = 4,
        IpColumn = 5,
        MaskColumn = 6,
        GatewayColumn = 7,
        ConfigColumn = 8,
        UsernameColumn = 9,
        PasswordColumn = 10,
        RememberColumn = 11
    };
    Q_ENUM(ColumnNumbers)

    enum Roles {
        DeviceTypeRole = Qt::UserRole + 1,
        BrandRole,
        ConfigModelRole,
        ConfigComboIndexRole,
        DeviceRole,
        MultiDriverInfoRole,
        RemoteRole,
        SerialNumberRole
    };
    Q_ENUM(Roles)

    static DriverInfoModel* getInstance();
    ~DriverInfoModel() override;

    // Start-up fills the column titles once, before translations are loaded; they are
    // translated when asked for.
    static void initColumnNames();
    // Where the row decorations come from (the skin's icons); nothing is drawn without one.
    static void setIconSource(std::function<QIcon(const QString&)> source);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Merges a device into the row of the same serial number and remote flag, or appends it.
    void addDriver(const DriverInfo& info, bool remote);
    void notifyDriverEdited(DriverInfoTableItem* item);
    // Removes a remote row and its stored entry.
    void removeRemoteDriverAt(int row);
    void clear();

    QList<QSharedPointer<DriverInfoTableItem>>& drivers() { return m_drivers; }
    DriverInfoTableItem* driverAt(int row) const;
    int driverIndex(DriverInfoTableItem* item) const;
    bool contains(DriverInfoTableItem* item) const;
    static QString columnName(int column);
    void retranslateUi();
    // The NV296 send targets; passwords travel as their MD5 digest in hexadecimal.
    QList<MultiDriverInfo> getMultiDrivers() const;

    // For tests: a table of its own, not the process's one.
    explicit DriverInfoModel(QObject* parent = nullptr);

    static const int ColumnCount = 12;

private:
    MultiDriverInfo multiDriverInfoOf(const DriverInfoTableItem& item) const;
    void announceConfigColumn();

    QList<QSharedPointer<DriverInfoTableItem>> m_drivers;
    DriverInfoMasterModel* m_masterModel;
    DriverInfoSlaveModel* m_slaveModel;

    static DriverInfoModel* m_instance;
    static QStringList m_columnNames;
};
