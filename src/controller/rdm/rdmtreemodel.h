#pragma once

#include "link/abstractrdmdevice.h"
#include "link/rdm.h"
#include "link/rdmcommands.h"
#include "link/rdmdev.h"
#include "link/rdmqueue.h"
#include "link/rdmreplydata.h"

#include <QAbstractItemModel>
#include <QPair>

class RdmRootDevice;

// The responders found on the controller's DMX lines and their sub-devices. Answers of
// the devices update rows; edits and follow-up queries leave as commands, and a row
// shows a new value only when the device reports it.
class RdmTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Roles {
        UidRole = Qt::UserRole + 1,
        DeviceRole,
        UniverseIndexRole,
        PersonalityModelRole,
        PersonalityIndexRole,
        ParameterModelRole
    };
    Q_ENUM(Roles)

    enum { ColumnCount = 12, MaxDmxAddress = 512 };

    explicit RdmTreeModel(QObject* parent = nullptr);
    ~RdmTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static QString columnName(int column);
    // The tree model behind a view's model (itself or the line filter's source), with the
    // index mapped to it.
    static RdmTreeModel* behind(const QAbstractItemModel* model, QModelIndex* index = nullptr);
    AbstractRdmDevice* deviceFromIndex(const QModelIndex& index) const;
    // The shared record of a device in the tree; null when the tree does not hold it.
    QSharedPointer<AbstractRdmDevice> sharedDevice(const AbstractRdmDevice* device) const;
    QModelIndex indexOfDevice(const AbstractRdmDevice* device, int column = 0) const;
    // The row of an answer: the device of that UID on that line, or its sub-device.
    QModelIndex findDeviceIndex(const RdmUid& uid, int subDevice, int universeIndex) const;

    void setCurrentPersonalityIndex(const QModelIndex& index, int personality);
    void removeAllAtUniverse(int universeIndex);

public slots:
    void editIndex(const QModelIndex& index);
    void toggleIdentify(const QModelIndex& index);
    void updatePersonalityList(RdmDev dev, QList<int> rows);
    void setDevices(QList<QSharedPointer<AbstractRdmDevice>> devices);
    void setDevices(QList<QSharedPointer<AbstractRdmDevice>> devices, int universeIndex);
    void addDevice(QSharedPointer<AbstractRdmDevice> device);

    void onDeviceInfoUpdated(RdmDev dev, RdmDeviceInfoData info);
    void onDeviceLabelUpdated(RdmDev dev, QString label);
    void onManufacturerLabelUpdated(RdmDev dev, QString label);
    void onDeviceModelDescriptionUpdated(RdmDev dev, QString description);
    void onBootSoftwareVersionLabelUpdated(RdmDev dev, QString label);
    void onSoftwareVersionLabelUpdated(RdmDev dev, QString label);
    void onPersonalityDescriptionUpdated(RdmDev dev, QPair<int, QString> description);
    void onPersonalityUpdated(RdmDev dev, QPair<quint8, quint8> personality);
    void onDmxStartAddressUpdated(RdmDev dev, ushort address);
    void onSupportedParametersUpdated(RdmDev dev, QList<Rdm::RdmCategories> parameters);
    void onParameterDescriptionUpdated(RdmDev dev, ushort pid, QString description);
    void onSensorDefinitionUpdated(RdmDev dev, RdmSensorDefinitionData definition);
    void onSensorValueUpdated(RdmDev dev, RdmSensorValueData value);

signals:
    void sendRdmCommand(QSharedPointer<RdmCommandBase> cmd, RdmQueue::RdmPriority priority = RdmQueue::NormalPriority);
    void sendRdmCommand(QList<QSharedPointer<RdmCommandBase>> cmd,
                        RdmQueue::RdmPriority priority = RdmQueue::NormalPriority);
    void editDevice(AbstractRdmDevice* device);

private:
    void appendDevice(const QSharedPointer<AbstractRdmDevice>& device);
    // Locates the row of an answer, stores through `store` and refreshes one cell.
    template <typename Store>
    void updateCell(const RdmDev& dev, int column, Store store);
    void send(RdmCommandBase* command, RdmQueue::RdmPriority priority);

    RdmRootDevice* m_root;
};
