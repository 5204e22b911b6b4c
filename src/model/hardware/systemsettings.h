#pragma once

#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/user.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTime>

// The controller side of a project: the master and its slaves, all DMX universes in one
// sequence (the master's lines first), the Modbus inputs, transition times, users and
// the location with its sunrise and sunset table.
class SystemSettings : public QObject
{
    Q_OBJECT

public:
    using SunTimesTable = QList<QPair<QTime, QTime>>;

    explicit SystemSettings(const QString& type, QObject* parent = nullptr);
    // Deep copy without the users.
    SystemSettings(const SystemSettings& other);
    // The same copy made a controller at a time, so that a copy spread over turns of the
    // event loop never copies them all in one turn: this starts with everything but the
    // controllers, and copyNextDriverFrom() adds them in order.
    enum CopyPace { DriversLater };
    SystemSettings(const SystemSettings& other, CopyPace pace);
    // Deep copy of controllers and Modbus inputs; the users stay.
    SystemSettings& operator=(const SystemSettings& other);
    ~SystemSettings() override;

    // Controllers.
    QSharedPointer<Driver> getMasterDriver() const { return m_drivers.value(0); }
    int getDriverCount() const { return m_drivers.size(); }
    QSharedPointer<Driver> getDriverByNumber(int n) const { return m_drivers.value(n); }
    int getDriverNumber(const QSharedPointer<Driver>& driver) const;
    int getDriverNumber(const Driver* driver) const;
    int getSlaveDriverCount() const { return m_drivers.size() - 1; }
    QSharedPointer<Driver> getSlaveDriverAt(int i) const { return getDriverByNumber(i + 1); }
    QString getDriverType() const { return m_type; }
    // A piece of that copy: the controller of `other` that follows those held with up to
    // `dmxInputs` of its DMX input configurations, or up to `dmxInputs` more of the last
    // one's; true once the copy is whole.
    bool copyNextDriverFrom(const SystemSettings& other, int dmxInputs);
    // Whether the next piece of that copy is DMX input configurations.
    bool isCopyingDmxInputs() const { return m_copyingDmxInputs; }

    // Universes.
    int getDmxUniverseCount() const { return m_universes.size(); }
    QSharedPointer<DMXoutConfig> dmxUniverse(int u) const { return m_universes.value(u); }
    int getDmxUniverseIndex(const QSharedPointer<DMXoutConfig>& line) const { return m_universes.indexOf(line); }
    QList<int> dmxChannelCountList() const;

    // Users.
    QList<QSharedPointer<User>> getUsers() const { return m_users; }
    int getUsersCount() const { return m_users.size(); }
    QSharedPointer<User> getUserAt(int index) const { return m_users.value(index); }
    int getUserIndex(const QSharedPointer<User>& user) const { return m_users.indexOf(user); }

    // Modbus inputs, transition times and location.
    QSharedPointer<DMXModbusModule> getModbusConfig() const { return m_modbus; }
    bool isModbusUsed() const { return m_useModbus; }
    QSharedPointer<DriverTransitionTimes> driverTransitionTimes() const { return m_transitionTimes; }
    double getLatitude() const { return m_latitude; }
    double getLongitude() const { return m_longitude; }
    QByteArray getTimeZone() const { return m_timeZone; }
    QString getCity() const { return m_city; }
    SunTimesTable getSunTimes() const { return m_sunTimes; }
    int getSunriseOffset() const { return m_sunriseOffset; }
    int getSunsetOffset() const { return m_sunsetOffset; }

    // The table in local time of the stored time zone for the dates of `year`. Entry i
    // keeps the meaning of the table's row i (day i + 1 of a leap year); in other years
    // 29 February is converted on 28 February.
    SunTimesTable getLocalSunTimes(int year) const;
    // The row of the sun-time table that belongs to a date.
    static int sunTableRow(const QDate& date);

public slots:
    // Inserts as slave `index` (appends past the end).
    void insertSlaveDriver(int index, QSharedPointer<Driver> driver);
    void addSlaveDriver(QSharedPointer<Driver> driver);
    void removeSlaveDriver(int index);
    void setDriverType(const QString& type) { m_type = type; }

    void addUser(QSharedPointer<User> user);
    void insertUser(int index, QSharedPointer<User> user);
    void removeUser(int index);

    void setUseModbus(bool use);
    void setCoordinates(double latitude, double longitude);
    void setTimezone(const QByteArray& timeZone);
    void setCity(const QString& city);
    void setSunTimes(const SunTimesTable& sunTimes);
    void setSunriseOffset(int minutes);
    void setSunsetOffset(int minutes);

signals:
    void slaveDriverAdded(int index);
    void slaveDriverRemoved(int index);
    void userAdded(int index);
    void userRemoved(int index);
    void sunriseOffsetChanged(int mins);
    void sunsetOffsetChanged(int mins);
    void coordinatesChanged(double latitude, double longitude);
    void timeZoneChanged(const QByteArray& timeZone);
    void cityChanged(const QString& city);
    void sunTimesChanged();
    void useModbusChanged(bool value);
    void modbusCountChanged(int value);
    void dmxInputCountChanged(int value);
    void dmxOutputCountChanged(int value);

private:
    void copyDriversFrom(const SystemSettings& other);
    void appendDriver(const QSharedPointer<Driver>& driver);
    void copyLocationFrom(const SystemSettings& other);
    void rebuildUniverses();
    void connectForwarders();
    void disconnectForwarders();
    void applyDefaultCity();
    static QString defaultCityName();

    QList<QSharedPointer<Driver>> m_drivers;
    QList<QSharedPointer<DMXoutConfig>> m_universes;
    // The last controller of a copy made in pieces still lacks DMX inputs.
    bool m_copyingDmxInputs = false;
    QList<QSharedPointer<User>> m_users;
    QSharedPointer<DMXModbusModule> m_modbus;
    QSharedPointer<DriverTransitionTimes> m_transitionTimes;
    bool m_useModbus = false;
    double m_longitude = 0;
    double m_latitude = 0;
    QByteArray m_timeZone;
    QString m_city;
    SunTimesTable m_sunTimes;
    int m_sunriseOffset = 0;
    int m_sunsetOffset = 0;
    QString m_type;
};
