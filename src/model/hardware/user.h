#pragma once

#include <QByteArray>
#include <QFlags>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class ProjectZone;

// A login account of the controllers: name, MD5 digest of the password, rights and the
// zones the user may operate.
class User : public QObject
{
    Q_OBJECT

public:
    enum UserPermission {
        LoginAllowed = 0x01,
        EditableScenes = 0x02,
        ReadConfig = 0x04,
        WriteConfig = 0x08,
        AdministerUsers = 0x10,
        UpgradeFirmware = 0x20,
        AllZones = 0x40
    };
    Q_DECLARE_FLAGS(UserPermissions, UserPermission)

    User() = default;
    User(const QString& name, const QString& password);
    // Same account, same zones (shared), no parent.
    User(const User& other);
    // Takes the account without announcing it.
    User& operator=(const User& other);
    ~User() override = default;

    // MD5 of the UTF-8 bytes; the controllers compare these digests.
    static QByteArray passwordToHash(const QString& password);

    // A controller's user record holds this many bytes of the name's UTF-8.
    static constexpr int kControllerNameBytes = 16;
    // The name as a controller keeps it: its first 16 bytes of UTF-8, cut where they end.
    static QByteArray controllerName(const QString& name);

    QString getUsername() const { return m_username; }
    void setUsername(const QString& name);

    UserPermissions getPermissions() const { return m_permissions; }
    void setPermissions(UserPermissions permissions);
    bool hasAllZones() const { return m_permissions.testFlag(AllZones); }
    void setAllZones(bool all) { setPermissions(UserPermissions(m_permissions).setFlag(AllZones, all)); }

    QList<QSharedPointer<ProjectZone>> getAllowedZones() const { return m_allowedZones; }
    void setAllowedZones(const QList<QSharedPointer<ProjectZone>>& zones);
    QList<QSharedPointer<ProjectZone>> getAllowedMasterZones() const { return m_allowedMasterZones; }
    void setAllowedMasterZones(const QList<QSharedPointer<ProjectZone>>& zones);

    // Refuses the change when a password is set and `oldPassword` does not match it.
    bool setPassword(const QString& newPassword, const QString& oldPassword);
    void setPasswordHash(const QByteArray& hash);
    QByteArray getPasswordHash() const { return m_passwordHash; }

signals:
    void usernameChanged(const QString& name);
    void permissionsChanged();
    // The zones the user may operate, or those whose master it may set.
    void allowedZonesChanged();
    void passwordChanged();

private:
    QString m_username;
    UserPermissions m_permissions;
    QList<QSharedPointer<ProjectZone>> m_allowedZones;
    QList<QSharedPointer<ProjectZone>> m_allowedMasterZones;
    QByteArray m_passwordHash;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(User::UserPermissions)
