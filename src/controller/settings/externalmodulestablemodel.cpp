#include "controller/settings/externalmodulestablemodel.h"

#include "model/hardware/nvserialnumber.h"
#include "core/userprompts.h"

#include <QBrush>
#include <QPair>

ExternalModulesTableModel::ExternalModulesTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    m_headers << tr("Serial number") << tr("Device") << tr("Number of slots") << tr("Label") << tr("Logical address")
              << tr("Parameters") << tr("Identify");
    m_deviceNames.insert(ExternalModule::NV459, QStringLiteral("NV459"));
    m_deviceNames.insert(ExternalModule::NV405, QStringLiteral("NV405"));
    m_deviceNames.insert(ExternalModule::NV937, QStringLiteral("NV937"));
    m_deviceNames.insert(ExternalModule::NV482, QStringLiteral("NV482"));
}

int ExternalModulesTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_devicesList.size();
}

int ExternalModulesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ExternalModulesTableModel::slotsText(const ExternalModule& module) const
{
    const int digital = module.m_digitalInputsCount;
    const int analog = module.m_analogInputsCount;
    if (digital > 0 && analog > 0)
        return tr("digital inputs: %1\nanalog inputs: %2").arg(digital).arg(analog);
    if (digital > 0)
        return tr("digital inputs: %1").arg(digital);
    if (analog > 0)
        return tr("analog inputs: %1").arg(analog);
    return tr("Unknown");
}

QVariant ExternalModulesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_devicesList.size())
        return QVariant();
    const ExternalModule& module = m_devicesList.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case SerialColumn: return NvSerialNumber::packedToString(module.m_serialNumber);
        case DeviceColumn: return m_deviceNames.value(module.m_deviceType, tr("Unknown"));
        case SlotsColumn: return slotsText(module);
        case LabelColumn: return module.m_label;
        default: return QVariant();
        }
    case Qt::EditRole: return module.m_label;
    case Qt::TextAlignmentRole:
        if (index.column() <= LabelColumn)
            return int(Qt::AlignCenter);
        return QVariant();
    case Qt::ForegroundRole:
        if (module.m_missing)
            return QBrush(Qt::red, Qt::SolidPattern);
        return QVariant();
    case DigitalAddressRole: return QVariant::fromValue<quint16>(module.m_digitalAddress);
    case AnalogAddressRole: return QVariant::fromValue<quint8>(module.m_analogAddress);
    case DeviceTypeRole: return int(module.m_deviceType);
    case SerialNumberRole: return uint(module.m_serialNumber);
    case MissingRole: return module.m_missing;
    case ModuleRole: return QVariant::fromValue(module);
    case DigitalInputsCountRole: return int(module.m_digitalInputsCount);
    case AnalogInputsCountRole: return int(module.m_analogInputsCount);
    default: return QVariant();
    }
}

bool ExternalModulesTableModel::setLabel(int row, const QString& text)
{
    QString label = text;
    if (label.toUtf8().size() > MaxLabelBytes) {
        const auto answer = UserPrompts::instance()->warning(
            nullptr, tr("Warning"), tr("Label is too long.\nDo you want to continue (name will be clipped)?"),
            UserPrompts::Yes | UserPrompts::Cancel, UserPrompts::Yes);
        if (answer != UserPrompts::Yes)
            return false;
        while (label.toUtf8().size() > MaxLabelBytes)
            label.chop(1);
    }
    const quint32 serial = m_devicesList.at(row).m_serialNumber;
    for (ExternalModule& module : m_devicesList) {
        if (module.m_serialNumber == serial && module.m_label != label)
            module.m_label = label;
    }
    const QModelIndex cell = index(row, LabelColumn);
    emit dataChanged(cell, cell);
    return true;
}

bool ExternalModulesTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_devicesList.size())
        return false;
    ExternalModule& module = m_devicesList[index.row()];
    switch (role) {
    case Qt::EditRole: return setLabel(index.row(), value.toString());
    case LogicalAddressesRole: {
        if (!value.canConvert<QPair<ushort, ushort>>())
            return false;
        const auto addresses = value.value<QPair<ushort, ushort>>();
        // One byte holds the analog address: a larger one is refused, never cut.
        if (addresses.second > 255)
            return false;
        module.m_digitalAddress = addresses.first;
        module.m_analogAddress = quint8(addresses.second);
        emit dataChanged(index, index);
        return true;
    }
    case SettingsRole:
        if (!value.canConvert<ModuleSettngs>())
            return false;
        module.m_settings = value.value<ModuleSettngs>();
        emit dataChanged(index, index);
        return true;
    default: return false;
    }
}

QVariant ExternalModulesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_headers.value(section);
}

Qt::ItemFlags ExternalModulesTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == LabelColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void ExternalModulesTableModel::setDevicesList(QList<ExternalModule> devicesList)
{
    if (devicesList == m_devicesList)
        return;
    beginResetModel();
    m_devicesList = devicesList;
    m_devicesListBackup = devicesList;
    endResetModel();
    emit devicesListChanged(m_devicesList);
}

void ExternalModulesTableModel::setDevicesListNoReset(QList<ExternalModule> devicesList)
{
    if (devicesList == m_devicesList)
        return;
    const int before = m_devicesList.size();
    const int after = devicesList.size();
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        m_devicesList = devicesList;
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        m_devicesList = devicesList;
        endRemoveRows();
    }
    m_devicesList = devicesList;
    m_devicesListBackup = devicesList;
    if (after > 0)
        emit dataChanged(index(0, 0), index(after - 1, ColumnCount - 1));
    emit devicesListChanged(m_devicesList);
}

void ExternalModulesTableModel::restoreData()
{
    setDevicesList(m_devicesListBackup);
}

void ExternalModulesTableModel::updateBackup()
{
    m_devicesListBackup = m_devicesList;
}

void ExternalModulesTableModel::recordSent(const QList<ExternalModule>& sentFrom, const QList<ExternalModule>& hub)
{
    const auto find = [](const QList<ExternalModule>& list, quint32 serial) -> const ExternalModule* {
        for (const ExternalModule& module : list) {
            if (module.m_serialNumber == serial)
                return &module;
        }
        return nullptr;
    };
    // The table as it stands: what was sent, and any edit made while the changes went out.
    const QList<ExternalModule> edits = m_devicesList;
    QList<ExternalModule> current;
    QList<ExternalModule> backup;
    for (const ExternalModule& held : hub) {
        backup.append(held);
        ExternalModule shown = held;
        const ExternalModule* edited = find(edits, held.m_serialNumber);
        const ExternalModule* before = find(sentFrom, held.m_serialNumber);
        if (edited && before) {
            if (!edited->cmpLogicalAddresses(*before) && !held.cmpLogicalAddresses(*edited)) {
                shown.m_digitalAddress = edited->m_digitalAddress;
                shown.m_analogAddress = edited->m_analogAddress;
            }
            if (edited->m_label != before->m_label && held.m_label != edited->m_label)
                shown.m_label = edited->m_label;
            if (!edited->cmpParameters(*before) && !held.cmpParameters(*edited))
                shown.m_settings = edited->m_settings;
        }
        current.append(shown);
    }
    for (const ExternalModule& module : edits) {
        if (find(hub, module.m_serialNumber))
            continue;
        current.append(module);
        const ExternalModule* before = find(sentFrom, module.m_serialNumber);
        backup.append(before ? *before : module);
    }
    // Rows that stay as they are keep their editors.
    setDevicesList(current);
    m_devicesListBackup = backup;
}

void ExternalModulesTableModel::clear()
{
    if (m_devicesList.isEmpty())
        return;
    beginResetModel();
    m_devicesList.clear();
    m_devicesListBackup.clear();
    endResetModel();
    emit devicesListChanged(m_devicesList);
}

int ExternalModulesTableModel::rowOf(quint32 serialNumber) const
{
    for (int row = 0; row < m_devicesList.size(); ++row) {
        if (m_devicesList.at(row).m_serialNumber == serialNumber)
            return row;
    }
    return -1;
}

bool ExternalModulesTableModel::addDevice(ExternalModule device)
{
    if (rowOf(device.m_serialNumber) >= 0)
        return false;
    const int row = m_devicesList.size();
    beginInsertRows(QModelIndex(), row, row);
    m_devicesList.append(device);
    endInsertRows();
    return true;
}

bool ExternalModulesTableModel::removeDevice(ExternalModule device)
{
    const int row = rowOf(device.m_serialNumber);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_devicesList.removeAt(row);
    endRemoveRows();
    return true;
}

void ExternalModulesTableModel::setDeviceData(ExternalModule device)
{
    const int row = rowOf(device.m_serialNumber);
    if (row < 0)
        return;
    m_devicesList[row] = device; // the row keeps its missing flag
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void ExternalModulesTableModel::setDevicesData(QList<ExternalModule> devices)
{
    for (const ExternalModule& device : devices)
        setDeviceData(device);
}

void ExternalModulesTableModel::externalDeviceLabelSet(uint serialNumber, QString label)
{
    const int row = rowOf(serialNumber);
    if (row < 0)
        return;
    m_devicesList[row].m_label = label;
    const QModelIndex cell = index(row, LabelColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}
