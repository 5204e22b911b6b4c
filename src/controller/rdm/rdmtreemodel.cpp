/*
 * Keeps devices in a tree under a hidden root and exposes them as a Qt item model, where an index
 * carries a plain pointer to its device. Edits never change a device directly: they go out as
 * commands through sendRdmCommand(), and the on...Updated() slots store the answer once it
 * arrives. Each of these slots finds its row by UID, sub-device number and line, and drops the
 * answer if that row is gone. Some answers start further queries, so device info leads to
 * sub-device queries and a sensor definition leads to a value query. Numbers in commands and
 * answers start at 1 for personalities and sub-devices, but at 0 in the tree.
 */
#include "controller/rdm/rdmtreemodel.h"

#include "link/rdmdevice.h"
#include "link/rdmparameterlistmodel.h"
#include "link/rdmpersonalitylistmodel.h"
#include "link/rdmrootdevice.h"
#include "link/rdmsensormodel.h"
#include "link/rdmsubdevice.h"

#include <QAbstractProxyModel>
#include <QBrush>
#include <QMetaEnum>

// The root stands for the invalid index and never gets an index of its own, so its children are
// the top-level rows.
RdmTreeModel::RdmTreeModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(new RdmRootDevice)
{
}

RdmTreeModel::~RdmTreeModel()
{
    delete m_root;
}

QString RdmTreeModel::columnName(int column)
{
    // These numbers are the column numbers used in data(), flags(), setData() and the updateCell()
    // calls. Moving a column means changing all of them, and ColumnCount has to stay one above the
    // last case.
    switch (column) {
    case 0: return tr("No.");
    case 1: return tr("Device label");
    case 2: return tr("UID");
    case 3: return tr("Manufacturer");
    case 4: return tr("Device model");
    case 5: return tr("RDM product category");
    case 6: return tr("DMX address");
    case 7: return tr("Footprint");
    case 8: return tr("Personality");
    case 9: return tr("Bootloader version");
    case 10: return tr("Firmware version");
    case 11: return tr("Actions");
    default: return QString();
    }
}

// Unwraps one proxy at most. When the model is the tree itself, the index is left as it is; behind
// a proxy it is overwritten with the source index. A null model gives null, because qobject_cast
// passes null through.
RdmTreeModel* RdmTreeModel::behind(const QAbstractItemModel* model, QModelIndex* index)
{
    if (auto* tree = qobject_cast<RdmTreeModel*>(const_cast<QAbstractItemModel*>(model)))
        return tree;
    auto* proxy = qobject_cast<const QAbstractProxyModel*>(model);
    if (!proxy)
        return nullptr;
    if (index)
        *index = proxy->mapToSource(*index);
    return qobject_cast<RdmTreeModel*>(proxy->sourceModel());
}

QModelIndex RdmTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), so it also turns down children of a
    // parent in a column other than 0.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    AbstractRdmDevice* parentItem = parent.isValid() ? deviceFromIndex(parent) : m_root;
    if (!parentItem || row >= parentItem->childCount())
        return QModelIndex();
    // The index stores the bare device pointer and does not keep the device alive. Rows must
    // therefore be removed between the begin and end calls, so that views drop their indexes in
    // time.
    return createIndex(row, column, parentItem->child(row));
}

QModelIndex RdmTreeModel::parent(const QModelIndex& index) const
{
    AbstractRdmDevice* device = deviceFromIndex(index);
    if (!device)
        return QModelIndex();
    AbstractRdmDevice* parentItem = device->parentItem();
    // A child of the hidden root is a top-level row, which Qt expects to have an invalid parent.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    // The parent index is in column 0 because rowCount() gives children to that column only.
    return createIndex(parentItem->row(), 0, parentItem);
}

int RdmTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const AbstractRdmDevice* item = parent.isValid() ? deviceFromIndex(parent) : m_root;
    return item ? item->childCount() : 0;
}

int RdmTreeModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant RdmTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnName(section);
    return QVariant();
}

Qt::ItemFlags RdmTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int column = index.column();
    // Label, DMX address and personality can be edited. setData() sends commands for the first
    // two, while a new personality is sent by setCurrentPersonalityIndex().
    if (column == 1 || column == 6 || column == 8)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return QAbstractItemModel::flags(index);
}

AbstractRdmDevice* RdmTreeModel::deviceFromIndex(const QModelIndex& index) const
{
    // The cast is right only for an index made by this model. An index of the line filter has to
    // go through behind() or mapToSource() first, since its internal pointer is something else.
    return index.isValid() ? static_cast<AbstractRdmDevice*>(index.internalPointer()) : nullptr;
}

QSharedPointer<AbstractRdmDevice> RdmTreeModel::sharedDevice(const AbstractRdmDevice* device) const
{
    if (!device || !device->parentItem())
        return {};
    const AbstractRdmDevice* parentItem = device->parentItem();
    const int row = parentItem->childIndex(device);
    // Being listed by its parent is not enough: the parent must in turn hang in the tree, so the
    // check climbs until it reaches the root. A device in a detached branch gives null.
    if (row < 0 || (parentItem != m_root && !sharedDevice(parentItem)))
        return {};
    return parentItem->sharedChild(row);
}

QModelIndex RdmTreeModel::indexOfDevice(const AbstractRdmDevice* device, int column) const
{
    // A non-null result of sharedDevice() also proves that the device has a parent and a valid
    // child row, which the lines below rely on.
    if (!device || !sharedDevice(device))
        return QModelIndex();
    const AbstractRdmDevice* parentItem = device->parentItem();
    const QModelIndex parentIndex = parentItem == m_root ? QModelIndex() : indexOfDevice(parentItem, 0);
    return index(parentItem->childIndex(device), column, parentIndex);
}

QModelIndex RdmTreeModel::findDeviceIndex(const RdmUid& uid, int subDevice, int universeIndex) const
{
    for (int row = 0; row < m_root->childCount(); ++row) {
        const AbstractRdmDevice* device = m_root->child(row);
        // The same UID on another line counts as another device, so both have to match.
        if (device->uid() != uid || device->universeIndex() != universeIndex)
            continue;
        const QModelIndex rootIndex = index(row, 0);
        // Sub-device 0 means the device itself and a negative number matches nothing. Sub-device 3
        // is the child in row 2, and it is found only if the device has at least three children.
        if (subDevice <= 0)
            return subDevice == 0 ? rootIndex : QModelIndex();
        if (subDevice > device->childCount())
            return QModelIndex();
        return index(subDevice - 1, 0, rootIndex);
    }
    return QModelIndex();
}

QVariant RdmTreeModel::data(const QModelIndex& index, int role) const
{
    AbstractRdmDevice* device = deviceFromIndex(index);
    if (!device)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == 0) {
            // A sub-device is numbered after its device: the child in row 2 of the device in row 1
            // shows "2.3". Other rows show the plain row number plus one.
            if (device->type() == 1 && device->parentItem())
                return QStringLiteral("%1.%2").arg(device->parentItem()->row() + 1).arg(device->row() + 1);
            return device->row() + 1;
        }
        if (column == 1 && device->deviceLabel().value.isEmpty())
            return tr("No label");
        return device->data(column);
    // Gives the real label, even when empty, so an editor does not start with the "No label" text
    // that is only for display.
    case Qt::EditRole:
        if (column == 1)
            return device->deviceLabel().value;
        if (column == 6)
            return device->dmxAddress();
        return QVariant();
    case Qt::ForegroundRole:
        if (column == 1 && device->deviceLabel().value.isEmpty())
            return QBrush(Qt::red);
        return QVariant();
    case UidRole:
        if (device->type() == 0 || device->type() == 1)
            return QVariant::fromValue(device->uid());
        return QVariant();
    // Travels as void*, so the receiver has to cast it back to exactly AbstractRdmDevice*.
    case DeviceRole: return QVariant::fromValue(static_cast<void*>(device));
    case UniverseIndexRole: return device->universeIndex();
    case PersonalityModelRole: return QVariant::fromValue(device->personalityModel());
    // Counts from 0, unlike the number that setCurrentPersonalityIndex() takes.
    case PersonalityIndexRole: return device->currentPersonality();
    case ParameterModelRole: return QVariant::fromValue(device->parameterModel());
    default: return QVariant();
    }
}

// Takes ownership of the command, so pass a freshly created object and neither delete it nor wrap
// it again.
void RdmTreeModel::send(RdmCommandBase* command, RdmQueue::RdmPriority priority)
{
    emit sendRdmCommand(QSharedPointer<RdmCommandBase>(command), priority);
}

bool RdmTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An unchanged value sends nothing, so closing an editor without a change causes no traffic on
    // the line.
    if (!index.isValid() || data(index, role) == value)
        return false;
    AbstractRdmDevice* device = deviceFromIndex(index);
    const int column = index.column();
    if ((column == 1 || column == 6) && !device)
        return false;
    if (column == 6) {
        bool ok = false;
        const int address = value.toInt(&ok);
        // Only a DMX address reaches the device.
        if (!ok || address < 1 || address > MaxDmxAddress)
            return false;
        // True means that the command was sent, not that the value was taken. The cell keeps the
        // old address until onDmxStartAddressUpdated() or onDeviceInfoUpdated() stores the
        // reported one.
        send(new RdmSetDmxStartAddressCommand(RdmDev(device), address), RdmQueue::NormalPriority);
        return true;
    }
    if (column == 1) {
        send(new RdmSetDeviceLabelCommand(RdmDev(device), value.toString()), RdmQueue::HighPriority);
        return true;
    }
    emit dataChanged(index, index, {role});
    return true;
}

void RdmTreeModel::toggleIdentify(const QModelIndex& index)
{
    if (AbstractRdmDevice* device = deviceFromIndex(index))
        send(new RdmToggleIdentifyCommand(RdmDev(device), 0), RdmQueue::NormalPriority);
}

void RdmTreeModel::editIndex(const QModelIndex& index)
{
    AbstractRdmDevice* device = deviceFromIndex(index);
    if (!device)
        return;
    // The row count comes from the sensor count in the last device info. Each answer reaches
    // onSensorDefinitionUpdated(), which then asks for the sensor's value.
    for (int sensor = 0; sensor < device->sensorModel()->rowCount(); ++sensor)
        send(new RdmGetSensorDefinitionCommand(RdmDev(device), quint8(sensor)), RdmQueue::NormalPriority);
    emit editDevice(device);
}

void RdmTreeModel::setCurrentPersonalityIndex(const QModelIndex& index, int personality)
{
    AbstractRdmDevice* device = deviceFromIndex(index);
    // The argument counts from 1 and the stored value from 0: with 2 stored, a request for
    // personality 3 changes nothing and is not sent.
    if (!device || personality - 1 == device->currentPersonality())
        return;
    send(new RdmSetPersonalityCommand(RdmDev(device), personality), RdmQueue::HighPriority);
}

void RdmTreeModel::updatePersonalityList(RdmDev dev, QList<int> rows)
{
    // Rows 0 and 3 are asked for as personalities 1 and 4. The list is a copy, so the caller's
    // rows stay as they were.
    for (int& row : rows)
        row += 1;
    send(new RdmGetPersonalityDescriptionCommand(dev, rows), RdmQueue::HighPriority);
}

void RdmTreeModel::appendDevice(const QSharedPointer<AbstractRdmDevice>& device)
{
    if (!device)
        return;
    // The new row number has to be announced before the device is added, so it is the child count
    // at this moment. Null devices are dropped earlier, as nothing would fill the announced row.
    const int row = m_root->childCount();
    beginInsertRows(QModelIndex(), row, row);
    m_root->addRdmDevice(device);
    endInsertRows();
}

void RdmTreeModel::setDevices(QList<QSharedPointer<AbstractRdmDevice>> devices)
{
    // A reset throws away every index and selection on all lines. The overload with a line number
    // replaces only that line's rows and leaves the others standing.
    beginResetModel();
    m_root->clear();
    for (const QSharedPointer<AbstractRdmDevice>& device : qAsConst(devices))
        if (device)
            m_root->addRdmDevice(device);
    endResetModel();
}

void RdmTreeModel::setDevices(QList<QSharedPointer<AbstractRdmDevice>> devices, int universeIndex)
{
    // The number only chooses which rows go. The new devices appear under the line that they carry
    // themselves.
    removeAllAtUniverse(universeIndex);
    for (const QSharedPointer<AbstractRdmDevice>& device : qAsConst(devices))
        appendDevice(device);
}

void RdmTreeModel::addDevice(QSharedPointer<AbstractRdmDevice> device)
{
    appendDevice(device);
}

void RdmTreeModel::removeAllAtUniverse(int universeIndex)
{
    // Runs from the last row up, because a removal shifts only the rows below it, which have
    // already been checked. Rows of one line need not be adjacent, so each is announced on its
    // own.
    for (int row = m_root->childCount() - 1; row >= 0; --row) {
        if (m_root->child(row)->universeIndex() != universeIndex)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_root->removeAt(row);
        endRemoveRows();
    }
}

void RdmTreeModel::onDeviceInfoUpdated(RdmDev dev, RdmDeviceInfoData info)
{
    const QModelIndex row = findDeviceIndex(dev.uid, dev.subDevice, dev.universeIndex);
    AbstractRdmDevice* device = deviceFromIndex(row);
    if (!device)
        return;
    device->setDmxAddress(info.dmxStartAddress);
    device->setFootprint(info.dmxFootprint);
    device->setProductCategory(info.productCategory);
    // Reported personality 1 is stored as 0, and a reported 0 as -1.
    device->setCurrentPersonality(int(info.currentPersonality) - 1);
    device->setRdmProtocolVersion(info.rdmProtocolVersion);
    // The list gets its new size before the description of the current personality is requested,
    // so that the answer meets a list that matches the device.
    device->personalityModel()->resizeModel(info.personalityCount);
    device->sensorModel()->resetSensors(info.sensorCount);
    send(new RdmGetPersonalityDescriptionCommand(dev, {int(info.currentPersonality)}), RdmQueue::NormalPriority);

    // Ends the chain: the queries sent below for sub-devices come back to this slot with a number
    // above 0 and stop here.
    if (dev.subDevice > 0) {
        emit dataChanged(row.siblingAtColumn(0), row.siblingAtColumn(ColumnCount - 1), {});
        return;
    }
    // Only sub-device 0 gets this far, so the row is a top-level one. The cast is unchecked and
    // relies on top-level devices being RdmDevice objects.
    auto* root = static_cast<RdmDevice*>(device);
    // 512 is the highest sub-device number in RDM, so a larger count cannot create rows that no
    // address reaches.
    const int wanted = qMin<int>(info.subDeviceCount, 512);
    const int current = root->childCount();
    if (wanted > current) {
        // Growing from 2 to 5 adds rows 2 to 4. Shrinking from 5 to 3 below removes rows 3 and 4,
        // always at the end, so the remaining sub-devices keep their numbers.
        beginInsertRows(row, current, wanted - 1);
        for (int i = current; i < wanted; ++i)
            root->addRdmDevice(QSharedPointer<AbstractRdmDevice>(new RdmSubDevice(dev.universeIndex, root)));
        endInsertRows();
        // No row changes place; the pair of signals makes attached proxies and views work out
        // their layout again with the new children.
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    } else if (wanted < current) {
        beginRemoveRows(row, wanted, current - 1);
        root->removeRdmDevices(current - wanted);
        endRemoveRows();
    }
    // Sub-devices that were already there are asked again too, so each device info refreshes the
    // whole branch. Child row 0 is addressed as sub-device 1.
    for (int i = 0; i < wanted; ++i) {
        const RdmDev sub(dev.uid, i + 1, root->child(i)->universeIndex());
        emit sendRdmCommand(RdmCommandList{QSharedPointer<RdmCommandBase>(new RdmGetDeviceInfoCommand(sub)),
                                           QSharedPointer<RdmCommandBase>(new RdmGetDeviceLabelCommand(sub)),
                                           QSharedPointer<RdmCommandBase>(new RdmGetManufacturerLabelCommand(sub)),
                                           QSharedPointer<RdmCommandBase>(new RdmGetBootSoftwareVersionLabelCommand(sub)),
                                           QSharedPointer<RdmCommandBase>(new RdmGetSoftwareVersionLabelCommand(sub))},
                            RdmQueue::NormalPriority);
    }
    // The index is still good here, since only rows below this device were added or removed.
    emit dataChanged(row.siblingAtColumn(0), row.siblingAtColumn(ColumnCount - 1), {});
}

template <typename Store>
void RdmTreeModel::updateCell(const RdmDev& dev, int column, Store store)
{
    const QModelIndex row = findDeviceIndex(dev.uid, dev.subDevice, dev.universeIndex);
    AbstractRdmDevice* device = deviceFromIndex(row);
    if (!device)
        return;
    // The value is stored before the signal, because views read the cell again when they are told.
    // The empty role list means that any role may have changed, such as the red colour of a
    // missing label.
    store(*device);
    const QModelIndex cell = row.siblingAtColumn(column);
    emit dataChanged(cell, cell, {});
}

void RdmTreeModel::onDeviceLabelUpdated(RdmDev dev, QString label)
{
    updateCell(dev, 1, [&](AbstractRdmDevice& d) { d.setDeviceLabel(label); });
}

void RdmTreeModel::onManufacturerLabelUpdated(RdmDev dev, QString label)
{
    updateCell(dev, 3, [&](AbstractRdmDevice& d) { d.setManufacturer(label); });
}

void RdmTreeModel::onDeviceModelDescriptionUpdated(RdmDev dev, QString description)
{
    updateCell(dev, 4, [&](AbstractRdmDevice& d) { d.setDeviceModel(description); });
}

void RdmTreeModel::onBootSoftwareVersionLabelUpdated(RdmDev dev, QString label)
{
    updateCell(dev, 9, [&](AbstractRdmDevice& d) { d.setBootloaderVersionString(label); });
}

void RdmTreeModel::onSoftwareVersionLabelUpdated(RdmDev dev, QString label)
{
    updateCell(dev, 10, [&](AbstractRdmDevice& d) { d.setSoftwareVersionString(label); });
}

void RdmTreeModel::onPersonalityUpdated(RdmDev dev, QPair<quint8, quint8> personality)
{
    // Only the first number of the pair is used. It counts from 1, so 3 is stored as 2.
    updateCell(dev, 8, [&](AbstractRdmDevice& d) { d.setCurrentPersonality(int(personality.first) - 1); });
}

void RdmTreeModel::onDmxStartAddressUpdated(RdmDev dev, ushort address)
{
    updateCell(dev, 6, [&](AbstractRdmDevice& d) { d.setDmxAddress(address); });
}

void RdmTreeModel::onPersonalityDescriptionUpdated(RdmDev dev, QPair<int, QString> description)
{
    // The description's number counts from 1 and its list row from 0. The cell is refreshed for
    // any personality, not just the current one.
    updateCell(dev, 8, [&](AbstractRdmDevice& d) { d.personalityModel()->setText(description.first - 1, description.second); });
}

void RdmTreeModel::onSupportedParametersUpdated(RdmDev dev, QList<Rdm::RdmCategories> parameters)
{
    AbstractRdmDevice* device = deviceFromIndex(findDeviceIndex(dev.uid, dev.subDevice, dev.universeIndex));
    if (!device)
        return;
    device->parameterModel()->setParameters(parameters);
    // Parameters with a built-in name need no query. The device is asked only about those for
    // which parameterName() has nothing, and onParameterDescriptionUpdated() stores the answer.
    for (Rdm::RdmCategories id : qAsConst(parameters))
        if (RdmParameterListModel::parameterName(quint16(id)).isEmpty())
            send(new RdmGetParameterDescriptionCommand(RdmDev(device), quint16(id)), RdmQueue::NormalPriority);
}

void RdmTreeModel::onParameterDescriptionUpdated(RdmDev dev, ushort pid, QString description)
{
    if (AbstractRdmDevice* device = deviceFromIndex(findDeviceIndex(dev.uid, dev.subDevice, dev.universeIndex)))
        device->parameterModel()->setDescription(pid, description);
}

void RdmTreeModel::onSensorDefinitionUpdated(RdmDev dev, RdmSensorDefinitionData definition)
{
    AbstractRdmDevice* device = deviceFromIndex(findDeviceIndex(dev.uid, dev.subDevice, dev.universeIndex));
    if (!device)
        return;
    device->sensorModel()->updateSensorDefinition(definition);
    // The value is requested only after the definition has been stored, so it is not shown without
    // its description.
    send(new RdmGetSensorValueCommand(dev, definition.sensorNumber), RdmQueue::NormalPriority);
}

void RdmTreeModel::onSensorValueUpdated(RdmDev dev, RdmSensorValueData value)
{
    // Last step of the sensor chain: the value is stored and nothing more is sent.
    if (AbstractRdmDevice* device = deviceFromIndex(findDeviceIndex(dev.uid, dev.subDevice, dev.universeIndex)))
        device->sensorModel()->updateSensorValue(value);
}
