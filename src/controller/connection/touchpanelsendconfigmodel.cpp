#include "controller/connection/touchpanelsendconfigmodel.h"

#include "connection/driverinfotableitem.h"
#include "model/hardware/nvserialnumber.h"
#include "widgets/iconloader.h"
#include "widgets/identityproxymodel.h"

#include <QPixmap>

namespace {

QPixmap skinPixmap(const QString& name, int size)
{
    return IconLoader::getInstance()->getIcon(name).pixmap(size, size);
}

} // namespace

TouchpanelSendConfigModel::TouchpanelSendConfigModel(QObject* parent)
    : QAbstractTableModel(parent), m_panelConfigModel(new IdentityProxyModel(this)),
      m_connectWithModel(new IdentityProxyModel(this))
{
}

TouchpanelSendConfigModel::~TouchpanelSendConfigModel() { qDeleteAll(m_rows); }

int TouchpanelSendConfigModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int TouchpanelSendConfigModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 9; }

QVariant TouchpanelSendConfigModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_rows.size())
        return QVariant();
    const TouchPanelConfigMapItem& row = *m_rows.at(index.row());
    switch (role) {
    case NameRole: return row.panel.getName();
    case SerialNumberRole: return row.panel.getSerialNumberStr();
    case IpAddressRole: return row.panel.getIp().toString();
    case RemoteRole: return row.remote;
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case NameColumn: return row.panel.getName();
        case SerialNumberColumn: return row.panel.getSerialNumberStr();
        case ConfigurationColumn: return row.configurationIndex;
        case ClearColumn: return false;
        case ConnectWithColumn: return row.driver.getSerialNumberStr();
        case UserColumn: return row.panel.getUsername();
        case PasswordColumn: return row.panel.getPassword();
        default: return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() == NameColumn && row.remote)
            return skinPixmap(QStringLiteral("con_remote"), 15);
        if (index.column() == InfoColumn)
            return skinPixmap(QStringLiteral("con_info"), 17);
        return QVariant();
    case Qt::ToolTipRole:
        return index.column() == InfoColumn ? QVariant(row.panel.toolTipText()) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == InfoColumn ? QVariant(int(Qt::AlignCenter)) : QVariant();
    case Qt::CheckStateRole:
        return index.column() == RememberColumn ? QVariant(row.remember) : QVariant();
    default: return QVariant();
    }
}

bool TouchpanelSendConfigModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (data(index, role) == value || index.row() < 0 || index.row() >= m_rows.size())
        return false;
    TouchPanelConfigMapItem& row = *m_rows[index.row()];
    switch (index.column()) {
    case ConfigurationColumn: row.configurationIndex = value.toInt(); break;
    case ConnectWithColumn: row.driver.setSerialNumber(NvSerialNumber::packedFromString(value.toString())); break;
    case UserColumn: row.panel.setUsername(value.toString()); break;
    case PasswordColumn: row.panel.setPassword(value.toString()); break;
    case RememberColumn: row.remember = value.toBool(); break;
    default: break;
    }
    emit dataChanged(index, index, {role});
    return true;
}

QVariant TouchpanelSendConfigModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case NameColumn: return tr("Name");
        case InfoColumn: return tr("Info");
        case SerialNumberColumn: return tr("Serial number");
        case ConfigurationColumn: return tr("Configuration");
        case ClearColumn: return tr("Clear");
        case ConnectWithColumn: return tr("Connect with");
        case UserColumn: return tr("User");
        case PasswordColumn: return tr("Password");
        case RememberColumn: return tr("Remember");
        default: break;
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TouchpanelSendConfigModel::clearRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

void TouchpanelSendConfigModel::setDrivers(const QList<DriverInfoTableItem*>& drivers)
{
    beginResetModel();
    clearRows();
    for (DriverInfoTableItem* device : drivers) {
        if (!device || device->getInfo().getDeviceType() != DEVICE_NV268)
            continue;
        auto* row = new TouchPanelConfigMapItem;
        // The device's record only: the panel keeps the factory login.
        row->panel.DriverInfo::operator=(device->getInfo());
        row->remote = device->isRemote();
        m_rows << row;
    }
    endResetModel();
}

void TouchpanelSendConfigModel::setDrivers(const QList<QSharedPointer<DriverInfoTableItem>>& drivers)
{
    QList<DriverInfoTableItem*> plain;
    for (const auto& device : drivers)
        plain << device.data();
    setDrivers(plain);
}

QList<TouchPanelConfigMapItem> TouchpanelSendConfigModel::driverInfoList() const
{
    QList<TouchPanelConfigMapItem> result;
    for (const TouchPanelConfigMapItem* row : m_rows)
        result << *row;
    return result;
}

QList<unsigned int> TouchpanelSendConfigModel::panelSerialNumbers() const
{
    QList<unsigned int> result;
    for (const TouchPanelConfigMapItem* row : m_rows)
        result << row->panel.getSerialNumber();
    return result;
}

void TouchpanelSendConfigModel::setPanelDriverPair(unsigned int panelSerial, unsigned int driverSerial)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->panel.getSerialNumber() != panelSerial)
            continue;
        m_rows[i]->driver.setSerialNumber(driverSerial);
        const QModelIndex cell = index(i, ConnectWithColumn);
        emit dataChanged(cell, cell);
        return;
    }
}

void TouchpanelSendConfigModel::setPanelConfigSourceModel(QAbstractItemModel* model) { m_panelConfigModel = model; }

void TouchpanelSendConfigModel::setConnectWidthSourceModel(QAbstractItemModel* model) { m_connectWithModel = model; }

void TouchpanelSendConfigModel::setEnableConnectWith(bool enableConnectWith)
{
    if (m_enableConnectWith == enableConnectWith)
        return;
    m_enableConnectWith = enableConnectWith;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, ConnectWithColumn), index(m_rows.size() - 1, PasswordColumn));
    emit enableConnectWithChanged(enableConnectWith);
}
