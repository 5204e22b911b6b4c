#include "model/hardware/user.h"

#include <QCryptographicHash>

User::User(const QString& name, const QString& password)
    : m_username(name)
    , m_passwordHash(passwordToHash(password))
{
}

QByteArray User::passwordToHash(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5);
}

bool User::setPassword(const QString& newPassword, const QString& oldPassword)
{
    if (!m_passwordHash.isEmpty() && passwordToHash(oldPassword) != m_passwordHash)
        return false;
    m_passwordHash = passwordToHash(newPassword);
    return true;
}
