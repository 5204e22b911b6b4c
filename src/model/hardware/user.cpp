#include "model/hardware/user.h"

#include "model/hardware/storeifchanged.h"

#include <QCryptographicHash>

User::User(const QString& name, const QString& password)
    : m_username(name)
    , m_passwordHash(passwordToHash(password))
{
}

User::User(const User& other)
    : QObject(nullptr)
    , m_username(other.m_username)
    , m_permissions(other.m_permissions)
    , m_allowedZones(other.m_allowedZones)
    , m_allowedMasterZones(other.m_allowedMasterZones)
    , m_passwordHash(other.m_passwordHash)
{
}

User& User::operator=(const User& other)
{
    m_username = other.m_username;
    m_permissions = other.m_permissions;
    m_allowedZones = other.m_allowedZones;
    m_allowedMasterZones = other.m_allowedMasterZones;
    m_passwordHash = other.m_passwordHash;
    return *this;
}

void User::setUsername(const QString& name)
{
    if (storeIfChanged(m_username, name))
        emit usernameChanged(name);
}

void User::setPermissions(UserPermissions permissions)
{
    if (storeIfChanged(m_permissions, permissions))
        emit permissionsChanged();
}

void User::setAllowedZones(const QList<QSharedPointer<ProjectZone>>& zones)
{
    if (storeIfChanged(m_allowedZones, zones))
        emit allowedZonesChanged();
}

void User::setAllowedMasterZones(const QList<QSharedPointer<ProjectZone>>& zones)
{
    if (storeIfChanged(m_allowedMasterZones, zones))
        emit allowedZonesChanged();
}

void User::setPasswordHash(const QByteArray& hash)
{
    if (storeIfChanged(m_passwordHash, hash))
        emit passwordChanged();
}

QByteArray User::passwordToHash(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5);
}

QByteArray User::controllerName(const QString& name)
{
    return name.toUtf8().left(kControllerNameBytes);
}

bool User::setPassword(const QString& newPassword, const QString& oldPassword)
{
    if (!m_passwordHash.isEmpty() && passwordToHash(oldPassword) != m_passwordHash)
        return false;
    setPasswordHash(passwordToHash(newPassword));
    return true;
}
