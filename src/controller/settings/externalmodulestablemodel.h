#pragma once

#include "connection/linktypes.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QStringList>

// The modules behind the hub being edited, and a backup of the list as last received or
// sent, which "Undo changes" returns to.
class ExternalModulesTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QList<ExternalModule> devicesList READ devicesList WRITE setDevicesList NOTIFY devicesListChanged)

public:
    enum Column { SerialColumn, DeviceColumn, SlotsColumn, LabelColumn, AddressColumn, ParametersColumn, IdentifyColumn, ColumnCount };
    enum Role {
        DigitalAddressRole = Qt::UserRole + 1,
        AnalogAddressRole,
        LogicalAddressesRole,
        DeviceTypeRole,
        SerialNumberRole,
        MissingRole,
        ModuleRole,
        SettingsRole,
        DigitalInputsCountRole,
        AnalogInputsCountRole
    };
    enum { MaxLabelBytes = 32 };

    explicit ExternalModulesTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QList<ExternalModule> devicesList() const { return m_devicesList; }
    QList<ExternalModule> devicesListBackup() const { return m_devicesListBackup; }

public slots:
    void setDevicesList(QList<ExternalModule> devicesList);
    void setDevicesListNoReset(QList<ExternalModule> devicesList);
    void restoreData();
    void updateBackup();
    // After Send changes: `hub`, the table the hub read back, is what was sent and becomes the
    // backup; an edit in the table (a field changed from `sentFrom`, the backup when the
    // changes went out, before or while they went) that the hub does not hold stays, to be
    // sent. A module the hub no longer lists keeps its row as the table has it.
    void recordSent(const QList<ExternalModule>& sentFrom, const QList<ExternalModule>& hub);
    void clear();
    bool addDevice(ExternalModule device);
    bool removeDevice(ExternalModule device);
    void setDeviceData(ExternalModule device);
    void setDevicesData(QList<ExternalModule> devices);
    void externalDeviceLabelSet(uint serialNumber, QString label);

signals:
    void devicesListChanged(QList<ExternalModule> devicesList);
    void setExternalDeviceLabel(uint serialNumber, QString label);

private:
    int rowOf(quint32 serialNumber) const;
    QString slotsText(const ExternalModule& module) const;
    bool setLabel(int row, const QString& text);

    QList<ExternalModule> m_devicesList;
    QList<ExternalModule> m_devicesListBackup;
    QStringList m_headers;
    QMap<int, QString> m_deviceNames;
};
