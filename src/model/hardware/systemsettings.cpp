/*
 * Holds the settings of a controller system: the master and slave controllers, the universes they
 * provide, Modbus, users, and the location with its sun times. The master is first in the
 * controller list, and slave indexes in the interface are one lower than list positions. The
 * universe list is derived from the controllers and is renewed whenever they change. Copies can be
 * made at once or in steps through copyNextDriverFrom(). Count signals of the master and the
 * Modbus module are forwarded as the settings' own, so replacing either object means disconnecting
 * first and connecting again.
 */
#include "model/hardware/systemsettings.h"

#include "model/hardware/storeifchanged.h"

#include "core/citytable.h"
#include "core/preferences.h"
#include "model/hardware/suntimes.h"
#include "model/projectdetails.h"

#include <QDateTime>
#include <QTimeZone>

#include <limits>

SystemSettings::SystemSettings(const QString& type, QObject* parent)
    : QObject(parent)
    , m_type(type)
{
    auto master = QSharedPointer<Driver>::create(type, true);
    // The name is Master only for types that can have slaves.
    master->setName(ProjectDetails::getMaxSlavesCount(type) > 0 ? tr("Master") : tr("Driver"));
    m_drivers.append(master);
    rebuildUniverses();

    m_transitionTimes = QSharedPointer<DriverTransitionTimes>::create();
    // Types without Modbus still get a module, with 0 inputs, so the forwarders have an object to
    // connect to.
    m_modbus = QSharedPointer<DMXModbusModule>::create(ProjectDetails::hasModbus(type) ? 512 : 0);
    m_modbus->setName(QStringLiteral("Modbus input"));

    master->setUseDMXinput(false);
    applyDefaultCity();
    connectForwarders();
}

// Runs the stepwise copy to its end, so the object is complete when the constructor returns.
SystemSettings::SystemSettings(const SystemSettings& other)
    : SystemSettings(other, DriversLater)
{
    while (!copyNextDriverFrom(other, std::numeric_limits<int>::max())) {
    }
}

// Copies everything but the controllers, which are still missing afterwards. The caller must call
// copyNextDriverFrom() with the same source until it returns true.
SystemSettings::SystemSettings(const SystemSettings& other, CopyPace)
    : QObject(nullptr)
    , m_type(other.m_type)
{
    m_transitionTimes = QSharedPointer<DriverTransitionTimes>::create();
    *m_transitionTimes = *other.m_transitionTimes;
    m_modbus = QSharedPointer<DMXModbusModule>::create(*other.m_modbus);
    copyLocationFrom(other);
    connectForwarders();
}

// One step either continues the DMX inputs of the last controller or starts the next one. With two
// controllers that take two steps each, the calls return false, false, false, true.
bool SystemSettings::copyNextDriverFrom(const SystemSettings& other, int dmxInputs)
{
    const int held = m_drivers.size();
    if (m_copyingDmxInputs) {
        // The controller in progress is the last one here and has the same position in the source,
        // so the source's controllers must keep their order between steps.
        m_copyingDmxInputs = !m_drivers.last()->copyNextDmxInputsFrom(*other.m_drivers.at(held - 1), dmxInputs);
    } else if (held < other.m_drivers.size()) {
        appendDriver(QSharedPointer<Driver>::create(*other.m_drivers.at(held), Driver::DmxInputsLater));
        // The master's counts are forwarded from the moment it is there.
        if (held == 0)
            connectForwarders();
        // `held` was read before the append, so it is the source index of the controller just
        // added.
        m_copyingDmxInputs = !m_drivers.last()->copyNextDmxInputsFrom(*other.m_drivers.at(held), dmxInputs);
    }
    return !m_copyingDmxInputs && m_drivers.size() >= other.m_drivers.size();
}

SystemSettings& SystemSettings::operator=(const SystemSettings& other)
{
    if (this == &other)
        return *this;
    // Must run while the members still point to the old objects. Once replaced, those could not be
    // reached from here, and if held elsewhere they would go on signalling through this object.
    disconnectForwarders();
    m_type = other.m_type;
    m_transitionTimes = QSharedPointer<DriverTransitionTimes>::create();
    *m_transitionTimes = *other.m_transitionTimes;
    copyDriversFrom(other);
    // A copy of its own: the copy is saved on another thread while the source is edited.
    m_modbus = QSharedPointer<DMXModbusModule>::create(*other.m_modbus);
    // Writes the fields directly, so assignment emits none of the setters' change signals.
    copyLocationFrom(other);
    connectForwarders();
    return *this;
}

SystemSettings::~SystemSettings() = default;

void SystemSettings::copyDriversFrom(const SystemSettings& other)
{
    m_drivers.clear();
    m_universes.clear();
    // Ends any stepwise copy in progress; its half-filled controller has just been dropped.
    m_copyingDmxInputs = false;
    for (const auto& driver : other.m_drivers)
        appendDriver(QSharedPointer<Driver>::create(*driver));
}

void SystemSettings::appendDriver(const QSharedPointer<Driver>& driver)
{
    m_drivers.append(driver);
    // The universes run through the controllers in order: the new one's lines come last.
    m_universes.append(driver->getDmxLines());
}

void SystemSettings::copyLocationFrom(const SystemSettings& other)
{
    m_useModbus = other.m_useModbus;
    m_latitude = other.m_latitude;
    m_longitude = other.m_longitude;
    m_sunTimes = other.m_sunTimes;
    m_sunriseOffset = other.m_sunriseOffset;
    m_sunsetOffset = other.m_sunsetOffset;
    m_city = other.m_city;
    m_timeZone = other.m_timeZone;
}

// Starts from nothing because a controller added or removed in the middle shifts the universes
// behind it. If the master has 2 lines, the first slave's begin at index 2; put a slave with 4
// lines before it and they begin at 6.
void SystemSettings::rebuildUniverses()
{
    m_universes.clear();
    for (const auto& driver : qAsConst(m_drivers))
        m_universes.append(driver->getDmxLines());
}

void SystemSettings::connectForwarders()
{
    // Unique: a copy made a controller at a time connects again once its master is there.
    connect(m_modbus.data(), &DMXModbusModule::inputsCountChanged, this, &SystemSettings::modbusCountChanged,
            Qt::UniqueConnection);
    // There is no master yet during a stepwise copy, so only Modbus is connected then.
    const auto master = getMasterDriver();
    if (!master)
        return;
    connect(master.data(), &Driver::DmxInputCountChanged, this, &SystemSettings::dmxInputCountChanged,
            Qt::UniqueConnection);
    connect(master.data(), &Driver::DMXoutputsCountChanged, this, &SystemSettings::dmxOutputCountChanged,
            Qt::UniqueConnection);
}

void SystemSettings::disconnectForwarders()
{
    // The null signal and slot act as wildcards: every connection from this object to the settings
    // goes.
    if (m_modbus)
        disconnect(m_modbus.data(), nullptr, this, nullptr);
    if (const auto master = getMasterDriver())
        disconnect(master.data(), nullptr, this, nullptr);
}

QString SystemSettings::defaultCityName()
{
    return Preferences::getInstance()->getDefaultCity();
}

// An empty or unknown city leaves the location fields at their initial values. The fields are set
// without the setters, so no change is announced.
void SystemSettings::applyDefaultCity()
{
    const QString city = defaultCityName();
    if (city.isEmpty() || !CityTable::getCities().contains(city))
        return;
    const QGeoCoordinate coordinate = CityTable::getCityCoords(city);
    m_city = city;
    m_latitude = coordinate.latitude();
    m_longitude = coordinate.longitude();
    m_timeZone = CityTable::getCityTimeZone(city);
    m_sunTimes = SunTimes::calculateSunTimesUTC(coordinate, SunTimes::kDefaultZenith);
}

int SystemSettings::getDriverNumber(const QSharedPointer<Driver>& driver) const
{
    return driver ? getDriverNumber(driver.data()) : -1;
}

// The number is the list position: 0 is the master, and slave index i has number i + 1.
int SystemSettings::getDriverNumber(const Driver* driver) const
{
    for (int i = 0; i < m_drivers.size(); ++i) {
        if (m_drivers.at(i).data() == driver)
            return i;
    }
    return -1;
}

// One entry per universe, in universe order, running across the controllers.
QList<int> SystemSettings::dmxChannelCountList() const
{
    QList<int> counts;
    for (const auto& line : m_universes)
        counts.append(line->dmxChannelCount());
    return counts;
}

void SystemSettings::insertSlaveDriver(int index, QSharedPointer<Driver> driver)
{
    // A null controller is refused because rebuildUniverses() dereferences every entry.
    if (!driver)
        return;
    // The master stays first.
    const int slave = qBound(0, index, getSlaveDriverCount());
    // With three slaves, index 9 is limited to 3 and lands at list position 4; index -1 becomes 0
    // and lands at 1, behind the master.
    m_drivers.insert(slave + 1, driver);
    // Comes before the signal, so that listeners already find the new universes.
    rebuildUniverses();
    emit slaveDriverAdded(slave);
}

void SystemSettings::addSlaveDriver(QSharedPointer<Driver> driver)
{
    insertSlaveDriver(getSlaveDriverCount(), driver);
}

void SystemSettings::removeSlaveDriver(int index)
{
    // Unlike insertion, a bad index is ignored, not limited. This also protects the master, which
    // -1 would otherwise reach through the shift by one.
    if (index < 0 || index >= getSlaveDriverCount())
        return;
    m_drivers.removeAt(index + 1);
    rebuildUniverses();
    emit slaveDriverRemoved(index);
}

void SystemSettings::addUser(QSharedPointer<User> user)
{
    m_users.append(user);
    emit userAdded(m_users.size() - 1);
}

void SystemSettings::insertUser(int index, QSharedPointer<User> user)
{
    const int position = qBound(0, index, m_users.size());
    m_users.insert(position, user);
    // Reports the position actually used, which differs from `index` when that was out of range.
    emit userAdded(position);
}

void SystemSettings::removeUser(int index)
{
    if (index < 0 || index >= m_users.size())
        return;
    m_users.removeAt(index);
    emit userRemoved(index);
}

void SystemSettings::setUseModbus(bool use)
{
    if (storeIfChanged(m_useModbus, use))
        emit useModbusChanged(use);
}

void SystemSettings::setCoordinates(double latitude, double longitude)
{
    // Stored in a statement of its own: joined by || in one condition, the second store would be
    // skipped whenever the first reported a change. Changing both values gives one signal.
    const bool latitudeChanged = storeIfChanged(m_latitude, latitude);
    if (storeIfChanged(m_longitude, longitude) || latitudeChanged)
        emit coordinatesChanged(latitude, longitude);
}

void SystemSettings::setTimezone(const QByteArray& timeZone)
{
    if (storeIfChanged(m_timeZone, timeZone))
        emit timeZoneChanged(timeZone);
}

void SystemSettings::setCity(const QString& city)
{
    if (storeIfChanged(m_city, city))
        emit cityChanged(city);
}

// Compares the tables by content, so setting an equal one is silent. The signal carries no data;
// listeners read the table back.
void SystemSettings::setSunTimes(const SunTimesTable& sunTimes)
{
    if (storeIfChanged(m_sunTimes, sunTimes))
        emit sunTimesChanged();
}

// The offset is only stored here; getLocalSunTimes() returns times without it.
void SystemSettings::setSunriseOffset(int minutes)
{
    if (storeIfChanged(m_sunriseOffset, minutes))
        emit sunriseOffsetChanged(minutes);
}

void SystemSettings::setSunsetOffset(int minutes)
{
    if (storeIfChanged(m_sunsetOffset, minutes))
        emit sunsetOffsetChanged(minutes);
}

int SystemSettings::sunTableRow(const QDate& date)
{
    if (!date.isValid())
        return -1;
    // The year 2000 is a leap year, so a date has the same row in any year: 1 March is always row
    // 60. In other years row 59, 29 February, is simply not asked for.
    return QDate(2000, date.month(), date.day()).dayOfYear() - 1;
}

// Keeps the row count and order of the stored table. An unknown time zone gives null times
// throughout, as does a missing sunrise or sunset for its entry.
SystemSettings::SunTimesTable SystemSettings::getLocalSunTimes(int year) const
{
    const QTimeZone zone(m_timeZone);
    const auto toLocal = [&zone](const QDate& date, const QTime& utc) {
        if (!utc.isValid() || !zone.isValid())
            return QTime();
        // The date matters because the zone's offset can change within the year. Only the time of
        // day is kept: 23:30 UTC at two hours ahead becomes 01:30 in the same row.
        return QDateTime(date, utc, Qt::UTC).toTimeZone(zone).time();
    };
    const bool leap = QDate::isLeapYear(year);
    SunTimesTable local;
    local.reserve(m_sunTimes.size());
    for (int row = 0; row < m_sunTimes.size(); ++row) {
        // Rows follow the days of a leap year; rows past the year's end run on.
        QDate date = QDate(2000, 1, 1).addDays(row);
        if (row < SunTimes::kTableRows) {
            // Outside leap years the row of 29 February uses the 28th, since QDate would be
            // invalid otherwise.
            const int day = (date.month() == 2 && date.day() == 29 && !leap) ? 28 : date.day();
            date = QDate(year, date.month(), day);
        } else {
            // Row 366 for 2023 falls on 2 January 2024.
            date = QDate(year, 1, 1).addDays(row);
        }
        const auto& pair = m_sunTimes.at(row);
        local.append(qMakePair(toLocal(date, pair.first), toLocal(date, pair.second)));
    }
    return local;
}
