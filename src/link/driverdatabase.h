#pragma once

#include "core/devicetypes.h"

#include <QList>
#include <QObject>
#include <QString>

class DriverInfo;
class QSettings;

// Records returned by DriverDatabase; each starts with the serial number.
struct DatabaseDriverBase
{
    explicit DatabaseDriverBase(unsigned int serial = 0) : serialNumber(serial) {}
    unsigned int serialNumber;
};

struct DatabaseDriver : DatabaseDriverBase
{
    DatabaseDriver(unsigned int serial, const QString& user, const QString& pass)
        : DatabaseDriverBase(serial), userName(user), password(pass)
    {
    }
    QString userName;
    QString password;
};

struct DatabaseRemoteDriver : DatabaseDriverBase
{
    DatabaseRemoteDriver(unsigned int serial, const QString& driverName, device_type_e type, const QString& addr,
                         const QList<int>& driverPorts)
        : DatabaseDriverBase(serial), name(driverName), deviceType(type), address(addr), ports(driverPorts)
    {
    }
    DriverInfo toDriverInfo() const;

    QString name;
    device_type_e deviceType;
    QString address;
    QList<int> ports;
};

struct DatabaseLastDriver : DatabaseDriverBase
{
    DatabaseLastDriver() = default;
    QString userName;
    QString password;
    device_type_e deviceType = DEVICE_NV515;
    QString address;
    QList<int> ports;
};

struct DatabasePanelDriverPair
{
    DatabasePanelDriverPair(unsigned int panel, unsigned int driver) : panelSerial(panel), driverSerial(driver) {}
    unsigned int panelSerial;
    unsigned int driverSerial;
};

// Controllers remembered between runs, in the per-user settings store: logins per serial
// number, remote controllers reached through routers, the last controller of each
// family and touch-panel pairings. Passwords go to the system keychain; without one,
// logins are not remembered and the user is told so once.
class DriverDatabase : public QObject
{
    Q_OBJECT

public:
    static const char* const driversGroupName;
    static const char* const remoteGroupName;
    static const char* const lastDriverGroupName;
    static const char* const panelDriverPairGroupName;

    static DriverDatabase* getInstance();

    // Writing. The login writers answer false when the login was not remembered.
    bool setDriver(unsigned int serial, const QString& user, const QString& password);
    void setRemoteDriver(unsigned int serial, const QString& name, const QString& address, const QList<int>& ports,
                         device_type_e type);
    void setRemoteDriver(const DriverInfo& info);
    bool setLastDriver(unsigned int serial, const QString& user, const QString& password, const QString& address,
                       const QList<int>& ports, device_type_e type);
    void setPanelDriverPair(unsigned int panelSerial, unsigned int driverSerial);

    // Reading.
    DatabaseDriver driver(unsigned int serial) const;
    DatabaseRemoteDriver remoteDriver(unsigned int serial) const;
    DatabaseLastDriver lastDriver(bool* found = nullptr) const;
    bool isLastDriver(const QString& serialText) const;
    QList<DriverInfo> remoteDriverInfo() const;
    QList<unsigned int> driverSerialList() const;
    QList<unsigned int> remoteSerialList() const;
    unsigned int lastDriverSerial() const;
    int remoteDriverCount() const;
    unsigned int panelDriverPair(unsigned int panelSerial) const;
    bool containsDriver(unsigned int serial) const;
    bool containsRemote(unsigned int serial) const;

    // Removing.
    void removeRemoteDriver(unsigned int serial);
    void clearDrivers();
    void clearRemoteDrivers();
    void clearLastDriver();

    // Helpers.
    QString projectTypeString() const;
    QByteArray encodeString(const QString& text) const;
    QString decodeData(const QByteArray& data) const;
    static QString portsToString(const QList<int>& ports);
    QList<int> portsFromString(const QString& text) const;

    // Lets the next failure to remember a login tell the user again (tests).
    static void resetNoKeychainNotice();

signals:
    void remoteDriverAdded(uint serialNumber);
    void remoteDriverRemoved(uint serialNumber);
    void remoteDriverEdited(uint serialNumber);

private:
    DriverDatabase() = default;

    static QString serialGroup(unsigned int serial);
    static QList<unsigned int> serialsOf(const QStringList& groups);
    QList<unsigned int> serialsInGroup(const char* group) const;
    QString lastDriverSecretKey(const QString& family, const QString& serialGroupName) const;
    void removeLastDriverSecrets(QSettings& settings, const QString& family) const;
    static void tellNoKeychain();
};
