#include "connection/driverinfotableitem.h"

DriverInfoTableItem::DriverInfoTableItem(const DriverInfo& info)
    : m_info(info)
    , m_configIndex(0)
{
}

DriverInfoTableItem::DriverInfoTableItem(const MultiDriverInfo& info)
    : m_info(info)
    , m_username(info.getUsername())
    , m_password(info.getPassword())
    , m_configIndex(info.getConfigIndex())
{
}

DriverInfoTableItem::DriverInfoTableItem(const DriverInfoTableItem& other)
{
    *this = other;
}

DriverInfoTableItem& DriverInfoTableItem::operator=(const DriverInfoTableItem& other)
{
    m_info = other.m_info;
    m_username = other.m_username;
    m_password = other.m_password;
    m_configIndex = other.m_configIndex;
    m_copyUsername = other.m_copyUsername;
    m_copyPassword = other.m_copyPassword;
    m_remote = other.m_remote;
    m_remember = other.m_remember;
    return *this;
}

DriverInfoTableItem& DriverInfoTableItem::operator=(const MultiDriverInfo& info)
{
    m_info = info;
    m_username = info.getUsername();
    m_password = info.getPassword();
    m_configIndex = info.getConfigIndex();
    m_remember = info.getRemember();
    return *this;
}

DriverInfoTableItem& DriverInfoTableItem::operator=(const DriverInfo& info)
{
    m_info = info;
    return *this;
}

MultiDriverInfo DriverInfoTableItem::multiDriverInfo() const
{
    return MultiDriverInfo(m_info, m_username, m_password, m_configIndex, m_remember);
}

QList<MultiDriverInfo> DriverInfoTableItem::sendTargets(const QList<DriverInfoTableItem*>& rows)
{
    const DriverInfoTableItem* master = nullptr;
    for (const DriverInfoTableItem* row : rows) {
        if (row && row->m_info.getDeviceType() == DEVICE_NV296_MASTER && row->m_configIndex == 0) {
            master = row;
            break;
        }
    }
    QList<MultiDriverInfo> targets;
    for (const DriverInfoTableItem* row : rows) {
        if (!row)
            continue;
        const device_type_e type = row->m_info.getDeviceType();
        if (row->m_configIndex == -1 || (type != DEVICE_NV296_MASTER && type != DEVICE_NV296_SLAVE))
            continue;
        const QString user = row->m_copyUsername && master ? master->m_username : row->m_username;
        const QString password = row->m_copyPassword && master ? master->m_password : row->m_password;
        targets.append(MultiDriverInfo(row->m_info, user, password, row->m_configIndex, false));
    }
    return targets;
}
