#include "connection/driverinfomodel.h"

#include "connection/driverinfomastermodel.h"
#include "connection/driverinfoslavemodel.h"
#include "link/driverdatabase.h"

#include <QCryptographicHash>
#include <QPixmap>

DriverInfoModel* DriverInfoModel::m_instance = nullptr;
QStringList DriverInfoModel::m_columnNames;

namespace {

std::function<QIcon(const QString&)>& iconSource()
{
    static std::function<QIcon(const QString&)> source;
    return source;
}

QVariant pixmapOf(const QString& name, int size)
{
    if (!iconSource())
        return QVariant();
    const QIcon icon = iconSource()(name);
    if (icon.isNull())
        return QVariant();
    return icon.pixmap(size, size);
}

bool isMaster(device_type_e type)
{
    return type == DEVICE_NV296_MASTER || type == DEVICE_NV296_MASTER_PLUS;
}

bool isSlave(device_type_e type)
{
    return type == DEVICE_NV296_SLAVE || type == DEVICE_NV296_SLAVE_PLUS;
}

const char* const columnTitles[DriverInfoModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("DriverInfoModel", "Name"),     QT_TRANSLATE_NOOP("DriverInfoModel", "Driver type"),
    QT_TRANSLATE_NOOP("DriverInfoModel", "Serial number"), QT_TRANSLATE_NOOP("DriverInfoModel", "Info"),
    QT_TRANSLATE_NOOP("DriverInfoModel", "MAC"),      QT_TRANSLATE_NOOP("DriverInfoModel", "IP"),
    QT_TRANSLATE_NOOP("DriverInfoModel", "Mask"),     QT_TRANSLATE_NOOP("DriverInfoModel", "Gateway"),
    QT_TRANSLATE_NOOP("DriverInfoModel", "Config"),   QT_TRANSLATE_NOOP("DriverInfoModel", "Username"),
    QT_TRANSLATE_NOOP("DriverInfoModel", "Password"), QT_TRANSLATE_NOOP("DriverInfoModel", "Remember"),
};

} // namespace

DriverInfoModel* DriverInfoModel::getInstance()
{
    if (!m_instance)
        m_instance = new DriverInfoModel();
    return m_instance;
}

DriverInfoModel::DriverInfoModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_masterModel(new DriverInfoMasterModel())
    , m_slaveModel(new DriverInfoSlaveModel())
{
    initColumnNames();
}

DriverInfoModel::~DriverInfoModel()
{
    if (m_instance == this)
        m_instance = nullptr;
    delete m_masterModel;
    delete m_slaveModel;
}

void DriverInfoModel::initColumnNames()
{
    if (!m_columnNames.isEmpty())
        return;
    for (const char* title : columnTitles)
        m_columnNames << QString::fromLatin1(title);
}

void DriverInfoModel::setIconSource(std::function<QIcon(const QString&)> source)
{
    iconSource() = std::move(source);
}

int DriverInfoModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_drivers.size();
}

int DriverInfoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnNames.size();
}

QVariant DriverInfoModel::data(const QModelIndex& index, int role) const
{
    DriverInfoTableItem* item = index.isValid() ? driverAt(index.row()) : nullptr;
    if (!item || index.column() < 0 || index.column() >= ColumnCount)
        return QVariant();
    const DriverInfo& info = item->getInfo();
    const device_type_e type = info.getDeviceType();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case NameColumn: return info.getName();
        case DriverTypeColumn: return info.deviceTypeString();
        case SerialNumberColumn: return info.getSerialNumberStr();
        case MacColumn: return info.getMac();
        case IpColumn: return info.getIp().toString();
        case MaskColumn: return info.getMask().toString();
        case GatewayColumn: return info.getGateway().toString();
        case ConfigColumn: return item->getConfigIndex();
        case UsernameColumn: return item->getUsername();
        case PasswordColumn: return item->getPassword();
        case RememberColumn: return item->getRemember();
        default: return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() == NameColumn && item->isRemote())
            return pixmapOf(QStringLiteral("con_remote"), 15);
        if (index.column() == InfoColumn)
            return pixmapOf(QStringLiteral("con_info"), 17);
        return QVariant();
    case Qt::ToolTipRole:
        return index.column() == InfoColumn ? QVariant(info.toolTipText()) : QVariant();
    case Qt::CheckStateRole:
        switch (index.column()) {
        case UsernameColumn: return item->getCopyUsername();
        case PasswordColumn: return item->getCopyPassword();
        case RememberColumn: return item->getRemember();
        default: return QVariant();
        }
    case DeviceTypeRole: return int(type);
    case BrandRole: return int(info.getBrandId());
    case ConfigModelRole:
        if (isMaster(type))
            return QVariant::fromValue<QObject*>(m_masterModel);
        if (isSlave(type))
            return QVariant::fromValue<QObject*>(m_slaveModel);
        return QVariant();
    case ConfigComboIndexRole:
        if (isMaster(type))
            return item->getConfigIndex() == -1 ? 0 : item->getConfigIndex() + 1;
        if (isSlave(type))
            return item->getConfigIndex() == -1 ? 0 : item->getConfigIndex();
        return 0;
    case DeviceRole: return QVariant::fromValue(item);
    case MultiDriverInfoRole: return QVariant::fromValue(multiDriverInfoOf(*item));
    case RemoteRole: return item->isRemote();
    case SerialNumberRole: return uint(info.getSerialNumber());
    default: return QVariant();
    }
}

MultiDriverInfo DriverInfoModel::multiDriverInfoOf(const DriverInfoTableItem& item) const
{
    MultiDriverInfo result = item.multiDriverInfo();
    if (!item.getCopyUsername() && !item.getCopyPassword())
        return result;
    for (const auto& row : m_drivers) {
        if (row->getConfigIndex() != 0)
            continue;
        if (item.getCopyUsername())
            result.setUsername(row->getUsername());
        if (item.getCopyPassword())
            result.setPassword(row->getPassword());
        break;
    }
    return result;
}

bool DriverInfoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (data(index, role) == value)
        return false;
    DriverInfoTableItem* item = index.isValid() ? driverAt(index.row()) : nullptr;
    if (!item)
        return false;
    if (role == ConfigComboIndexRole) {
        const int choice = value.toInt();
        const device_type_e type = item->getInfo().getDeviceType();
        if (isMaster(type)) {
            if (choice == 0) {
                item->setConfigIndex(-1);
            } else {
                // One master per installation: every other row loses its configuration.
                for (const auto& row : m_drivers)
                    row->setConfigIndex(row.data() == item ? choice - 1 : -1);
            }
        } else if (isSlave(type)) {
            if (choice == 0) {
                item->setConfigIndex(-1);
            } else {
                for (const auto& row : m_drivers) {
                    if (row.data() != item && row->getConfigIndex() == choice)
                        row->setConfigIndex(-1);
                }
                item->setConfigIndex(choice);
            }
        }
        announceConfigColumn();
        return true;
    }
    if (role == Qt::DisplayRole) {
        if (index.column() == UsernameColumn)
            item->setUsername(value.toString());
        else if (index.column() == PasswordColumn)
            item->setPassword(value.toString());
    } else if (role == Qt::CheckStateRole) {
        if (index.column() == UsernameColumn)
            item->setCopyUsername(value.toBool());
        else if (index.column() == PasswordColumn)
            item->setCopyPassword(value.toBool());
        else if (index.column() == RememberColumn)
            item->setRemember(value.toBool());
    }
    emit dataChanged(index, index, {role});
    return true;
}

void DriverInfoModel::announceConfigColumn()
{
    if (m_drivers.isEmpty())
        return;
    emit dataChanged(index(0, ConfigColumn), index(m_drivers.size() - 1, ConfigColumn),
                     {Qt::DisplayRole, ConfigComboIndexRole});
}

QVariant DriverInfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount) {
        if (role == Qt::DisplayRole)
            return columnName(section);
        if (role == Qt::SizeHintRole && section == InfoColumn)
            return QSize(50, -1);
        if (role == Qt::SizeHintRole && section == RememberColumn)
            return QSize(100, -1);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool DriverInfoModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_drivers.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_drivers.removeAt(row);
    endRemoveRows();
    return true;
}

void DriverInfoModel::addDriver(const DriverInfo& info, bool remote)
{
    for (int row = 0; row < m_drivers.size(); ++row) {
        DriverInfoTableItem& item = *m_drivers.at(row);
        if (item.getInfo().getSerialNumber() == info.getSerialNumber() && item.isRemote() == remote) {
            item = info;
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
            return;
        }
    }
    auto item = QSharedPointer<DriverInfoTableItem>::create(info);
    item->setRemote(remote);
    const int row = m_drivers.size();
    beginInsertRows(QModelIndex(), row, row);
    m_drivers.append(item);
    endInsertRows();
}

void DriverInfoModel::notifyDriverEdited(DriverInfoTableItem* item)
{
    const int row = driverIndex(item);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void DriverInfoModel::removeRemoteDriverAt(int row)
{
    if (row < 0 || row >= m_drivers.size() || !m_drivers.at(row)->isRemote())
        return;
    const unsigned int serial = m_drivers.at(row)->getInfo().getSerialNumber();
    beginRemoveRows(QModelIndex(), row, row);
    m_drivers.removeAt(row);
    endRemoveRows();
    DriverDatabase::getInstance()->removeRemoteDriver(serial);
}

void DriverInfoModel::clear()
{
    beginResetModel();
    m_drivers.clear();
    endResetModel();
}

DriverInfoTableItem* DriverInfoModel::driverAt(int row) const
{
    return row >= 0 && row < m_drivers.size() ? m_drivers.at(row).data() : nullptr;
}

int DriverInfoModel::driverIndex(DriverInfoTableItem* item) const
{
    if (!item)
        return -1;
    for (int row = 0; row < m_drivers.size(); ++row) {
        if (m_drivers.at(row).data() == item)
            return row;
    }
    return -1;
}

bool DriverInfoModel::contains(DriverInfoTableItem* item) const
{
    return driverIndex(item) >= 0;
}

QString DriverInfoModel::columnName(int column)
{
    if (column < 0 || column >= m_columnNames.size())
        return QString();
    return tr(m_columnNames.at(column).toLatin1().constData());
}

void DriverInfoModel::retranslateUi()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QList<MultiDriverInfo> DriverInfoModel::getMultiDrivers() const
{
    QList<DriverInfoTableItem*> rows;
    for (const auto& row : m_drivers)
        rows.append(row.data());
    QList<MultiDriverInfo> targets = DriverInfoTableItem::sendTargets(rows);
    // The digest as hexadecimal text: its raw bytes are no text at all.
    for (MultiDriverInfo& target : targets)
        target.setPassword(QString::fromLatin1(
            QCryptographicHash::hash(target.getPassword().toUtf8(), QCryptographicHash::Md5).toHex()));
    return targets;
}
