/*
 * Keeps what is remembered about controllers in QSettings groups named by serial number, with the
 * passwords in LoginKeychain under the path of the matching group. Writers of logins store the
 * password first and the settings only if that worked; readers look for the group, then fetch the
 * password. Removal goes the other way: the settings groups are the list of keychain keys, so they
 * are read and the secrets deleted before the groups go. QSettings groups nest, so each
 * beginGroup() has its endGroup(), and helpers that open a group expect to start at the root.
 */
#include "link/driverdatabase.h"

#include "link/crypt.h"
#include "link/loginkeychain.h"
#include "core/userprompts.h"
#include "model/hardware/driverinfo.h"
#include "model/projectmanager.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <atomic>

// These names are part of the stored data: logins also use them in their keychain keys, so a
// changed name loses sight of the saved settings and passwords alike.
const char* const DriverDatabase::driversGroupName = "DriversLoginData";
const char* const DriverDatabase::remoteGroupName = "RemoteDrivers";
const char* const DriverDatabase::lastDriverGroupName = "LastDriver";
const char* const DriverDatabase::panelDriverPairGroupName = "PanelDriverPair";

namespace {

const QString kUserNameKey = QStringLiteral("UserName");
const QString kPasswordKey = QStringLiteral("Password");
const QString kDriverNameKey = QStringLiteral("DriverName");
const QString kAddressKey = QStringLiteral("Address");
const QString kPortsKey = QStringLiteral("Ports");
const QString kDeviceTypeKey = QStringLiteral("DeviceType");
const QString kDriverSerialKey = QStringLiteral("DriverSerialNumber");

// Process-wide and atomic, because logins may be stored from more than one thread.
std::atomic<bool> driverDatabaseNoticeShown{false};

// Checks the stored number against the enum's range before the cast. A missing, non-numeric or
// out-of-range value becomes DEVICE_NV515, so callers always get a valid type.
device_type_e deviceTypeFromSetting(const QVariant& value)
{
    bool ok = false;
    const int type = value.toInt(&ok);
    return ok && type >= DEVICE_NV515 && type <= DEVICE_NV296_SLAVE_PLUS ? device_type_e(type) : DEVICE_NV515;
}

} // namespace

DriverInfo DatabaseRemoteDriver::toDriverInfo() const
{
    DriverInfo info;
    info.setSerialNumber(serialNumber);
    info.setName(name);
    info.setAddress(address);
    info.setRemotePorts(ports);
    info.setDeviceType(deviceType);
    return info;
}

DriverDatabase* DriverDatabase::getInstance()
{
    // Initialisation of a function-local static is thread-safe.
    static DriverDatabase* const instance = new DriverDatabase;
    return instance;
}

// The serial goes in as its packed decimal number, not as the printed text: "24130007" packs to 13
// * 524288 + 13 * 8192 + 7 = 6922247 and gives "sn6922247". serialsOf() reads this form back, so
// the two must change together.
QString DriverDatabase::serialGroup(unsigned int serial) { return QStringLiteral("sn%1").arg(serial); }

// Turns group names back into numbers, "sn6922247" into 6922247, and skips names that do not
// match. The order of the groups is kept.
QList<unsigned int> DriverDatabase::serialsOf(const QStringList& groups)
{
    static const QRegularExpression pattern(QStringLiteral("sn(\\d+)"));
    QList<unsigned int> serials;
    for (const QString& group : groups) {
        const QRegularExpressionMatch match = pattern.match(group);
        if (match.hasMatch())
            serials.append(match.captured(1).toUInt());
    }
    return serials;
}

QList<unsigned int> DriverDatabase::serialsInGroup(const char* group) const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(group));
    const QList<unsigned int> serials = serialsOf(settings.childGroups());
    settings.endGroup();
    return serials;
}

// The key names the family as well as the serial, so one controller can be the last of several
// families with a password for each.
QString DriverDatabase::lastDriverSecretKey(const QString& family, const QString& serialGroupName) const
{
    return QLatin1String(lastDriverGroupName) + QLatin1Char('/') + family + QLatin1Char('/') + serialGroupName;
}

void DriverDatabase::tellNoKeychain()
{
    // exchange() sets the flag and returns its old value in one step, so of several threads
    // failing together just one shows the notice.
    if (driverDatabaseNoticeShown.exchange(true))
        return;
    auto tell = [] {
        UserPrompts::instance()->information(
            nullptr, QCoreApplication::translate("DriverDatabase", "Logins not remembered"),
            QCoreApplication::translate("DriverDatabase",
                                        "No password keychain is available on this computer, so controller logins "
                                        "cannot be remembered. You will be asked for the password at each login."));
    };
    // Message boxes belong to the application's thread. A call from another thread queues the
    // notice there and returns without waiting; the lambda captures nothing, so it can outlive
    // this call.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, tell, Qt::QueuedConnection);
    else
        tell();
}

void DriverDatabase::resetNoKeychainNotice() { driverDatabaseNoticeShown = false; }

// --- writing ---

bool DriverDatabase::setDriver(unsigned int serial, const QString& user, const QString& password)
{
    // The same path serves as settings group and keychain key; driver() and clearDrivers() rebuild
    // it in the same form.
    const QString group = QLatin1String(driversGroupName) + QLatin1Char('/') + serialGroup(serial);
    // The password goes first: if the keychain refuses it, the settings stay untouched and no new
    // login is listed without its password.
    if (!LoginKeychain::instance()->writeSecret(group, password)) {
        tellNoKeychain();
        return false;
    }
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(kUserNameKey, encodeString(user));
    settings.remove(kPasswordKey); // written in the clear by older versions
    settings.endGroup();
    return true;
}

void DriverDatabase::setRemoteDriver(unsigned int serial, const QString& name, const QString& address,
                                     const QList<int>& ports, device_type_e type)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(remoteGroupName));
    // Asked before the first setValue(), which creates the group; afterwards an added controller
    // could not be told from an edited one.
    const bool existed = settings.childGroups().contains(serialGroup(serial));
    settings.beginGroup(serialGroup(serial));
    settings.setValue(kDriverNameKey, encodeString(name));
    settings.setValue(kAddressKey, encodeString(address));
    settings.setValue(kPortsKey, encodeString(portsToString(ports)));
    settings.setValue(kDeviceTypeKey, int(type));
    settings.endGroup();
    settings.endGroup();
    // Emitted once all values are written and the groups closed, so a directly connected slot that
    // calls remoteDriver() reads the new record.
    if (existed)
        emit remoteDriverEdited(serial);
    else
        emit remoteDriverAdded(serial);
}

void DriverDatabase::setRemoteDriver(const DriverInfo& info)
{
    setRemoteDriver(info.getSerialNumber(), info.getName(), info.address(), info.getRemotePorts(), info.getDeviceType());
}

// Deletes the passwords of one family and leaves its settings to the caller. `settings` must be
// outside any group, since beginGroup() adds to the current one, and the family's groups must
// still exist, since they tell which keys to delete.
void DriverDatabase::removeLastDriverSecrets(QSettings& settings, const QString& family) const
{
    settings.beginGroup(QLatin1String(lastDriverGroupName) + QLatin1Char('/') + family);
    const QStringList groups = settings.childGroups();
    settings.endGroup();
    for (const QString& group : groups)
        LoginKeychain::instance()->removeSecret(lastDriverSecretKey(family, group));
}

// Replaces the family's remembered controller. The old one is dropped before the new password is
// tried, so after a refusal by the keychain the family has no last controller at all.
bool DriverDatabase::setLastDriver(unsigned int serial, const QString& user, const QString& password,
                                   const QString& address, const QList<int>& ports, device_type_e type)
{
    const QString family = projectTypeString();
    QSettings settings;
    // Before the groups are opened and emptied: the helper needs the root level and the old group
    // names.
    removeLastDriverSecrets(settings, family);
    settings.beginGroup(QLatin1String(lastDriverGroupName));
    settings.beginGroup(family);
    // An empty key stands for the current group, so this clears the family's entries and leaves
    // the other families alone.
    settings.remove(QString()); // at most one controller per family
    const bool stored = LoginKeychain::instance()->writeSecret(lastDriverSecretKey(family, serialGroup(serial)), password);
    if (stored) {
        settings.beginGroup(serialGroup(serial));
        settings.setValue(kUserNameKey, encodeString(user));
        settings.setValue(kAddressKey, encodeString(address));
        // Plain text here, while setRemoteDriver() stores its ports encoded. lastDriver() and
        // remoteDriver() each read their own form, so neither side can change alone.
        settings.setValue(kPortsKey, portsToString(ports));
        settings.setValue(kDeviceTypeKey, int(type));
        settings.endGroup();
    }
    settings.endGroup();
    settings.endGroup();
    // Told after the groups are closed, as the notice may run right here and hold the call until
    // the user answers.
    if (!stored)
        tellNoKeychain();
    return stored;
}

// A panel has one entry, so a second pairing of the same panel replaces the first.
void DriverDatabase::setPanelDriverPair(unsigned int panelSerial, unsigned int driverSerial)
{
    QSettings settings;
    settings.setValue(QLatin1String(panelDriverPairGroupName) + QLatin1Char('/') + serialGroup(panelSerial) +
                          QLatin1Char('/') + kDriverSerialKey,
                      driverSerial);
}

// --- reading ---

DatabaseDriver DriverDatabase::driver(unsigned int serial) const
{
    // An unknown serial gives a record with that serial and empty texts; containsDriver() tells it
    // from a stored login.
    DatabaseDriver result(serial, QString(), QString());
    QSettings settings;
    settings.beginGroup(QLatin1String(driversGroupName));
    if (settings.childGroups().contains(serialGroup(serial))) {
        settings.beginGroup(serialGroup(serial));
        result.userName = decodeData(settings.value(kUserNameKey).toByteArray());
        settings.endGroup();
        LoginKeychain::instance()->readSecret(QLatin1String(driversGroupName) + QLatin1Char('/') + serialGroup(serial),
                                              &result.password);
    }
    settings.endGroup();
    return result;
}

DatabaseRemoteDriver DriverDatabase::remoteDriver(unsigned int serial) const
{
    // Serial 0 marks a controller that was not found; it is set to the asked number only once the
    // group is seen to exist.
    DatabaseRemoteDriver result(0, QString(), DEVICE_NV515, QString(), {});
    QSettings settings;
    settings.beginGroup(QLatin1String(remoteGroupName));
    if (settings.childGroups().contains(serialGroup(serial))) {
        settings.beginGroup(serialGroup(serial));
        result.serialNumber = serial;
        result.name = decodeData(settings.value(kDriverNameKey).toByteArray());
        // The fallback is for a record without an address key; an address stored empty comes back
        // empty.
        result.address = settings.contains(kAddressKey) ? decodeData(settings.value(kAddressKey).toByteArray())
                                                        : QStringLiteral("0.0.0.0");
        // Undone in the reverse order of writing: first the base64, then the list of ports.
        result.ports = portsFromString(decodeData(settings.value(kPortsKey).toByteArray()));
        result.deviceType = deviceTypeFromSetting(settings.value(kDeviceTypeKey));
        settings.endGroup();
    }
    settings.endGroup();
    return result;
}

// Reads the controller of the current project's family. `found` may be null; it tells whether an
// entry exists, which empty fields alone would not.
DatabaseLastDriver DriverDatabase::lastDriver(bool* found) const
{
    DatabaseLastDriver result;
    const QString family = projectTypeString();
    QSettings settings;
    settings.beginGroup(QLatin1String(lastDriverGroupName));
    settings.beginGroup(family);
    const QStringList groups = settings.childGroups();
    if (found)
        *found = !groups.isEmpty();
    if (!groups.isEmpty()) {
        // setLastDriver() clears the family before writing, so the first group is the one it
        // wrote.
        settings.beginGroup(groups.first());
        result.userName = decodeData(settings.value(kUserNameKey).toByteArray());
        result.address = decodeData(settings.value(kAddressKey).toByteArray());
        result.ports = portsFromString(settings.value(kPortsKey).toString());
        result.deviceType = deviceTypeFromSetting(settings.value(kDeviceTypeKey));
        settings.endGroup();
        LoginKeychain::instance()->readSecret(lastDriverSecretKey(family, groups.first()), &result.password);
    }
    settings.endGroup();
    settings.endGroup();
    return result;
}

bool DriverDatabase::isLastDriver(const QString& serialText) const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(lastDriverGroupName));
    settings.beginGroup(projectTypeString());
    const QStringList groups = settings.childGroups();
    settings.endGroup();
    settings.endGroup();
    if (groups.isEmpty())
        return false;
    // Compared as packed numbers, because the groups carry those and not the "YYWWNNNN" text.
    return serialsOf(groups).contains(Crypt::serialFromString(serialText));
}

QList<DriverInfo> DriverDatabase::remoteDriverInfo() const
{
    QList<DriverInfo> infos;
    for (unsigned int serial : remoteSerialList())
        infos.append(remoteDriver(serial).toDriverInfo());
    return infos;
}

QList<unsigned int> DriverDatabase::driverSerialList() const { return serialsInGroup(driversGroupName); }
QList<unsigned int> DriverDatabase::remoteSerialList() const { return serialsInGroup(remoteGroupName); }

unsigned int DriverDatabase::lastDriverSerial() const
{
    const QList<unsigned int> serials = driverSerialList();
    return serials.isEmpty() ? 0 : serials.first();
}

int DriverDatabase::remoteDriverCount() const { return remoteSerialList().size(); }

unsigned int DriverDatabase::panelDriverPair(unsigned int panelSerial) const
{
    QSettings settings;
    bool ok = false;
    const unsigned int driver = settings
                                    .value(QLatin1String(panelDriverPairGroupName) + QLatin1Char('/') +
                                           serialGroup(panelSerial) + QLatin1Char('/') + kDriverSerialKey)
                                    .toUInt(&ok);
    // 0 stands for no pairing, and also for a stored value that is not a number.
    return ok ? driver : 0;
}

bool DriverDatabase::containsDriver(unsigned int serial) const { return driverSerialList().contains(serial); }
bool DriverDatabase::containsRemote(unsigned int serial) const { return remoteSerialList().contains(serial); }

// --- removing ---

void DriverDatabase::removeRemoteDriver(unsigned int serial)
{
    QSettings settings;
    // Settings alone: remote records hold no password, so there is no keychain entry to delete.
    settings.remove(QLatin1String(remoteGroupName) + QLatin1Char('/') + serialGroup(serial));
}

void DriverDatabase::clearDrivers()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(driversGroupName));
    const QStringList groups = settings.childGroups();
    settings.endGroup();
    // While the groups are still there: once they are removed, nothing tells which keychain
    // entries belonged to them.
    for (const QString& group : groups)
        LoginKeychain::instance()->removeSecret(QLatin1String(driversGroupName) + QLatin1Char('/') + group);
    settings.remove(QLatin1String(driversGroupName));
}

void DriverDatabase::clearRemoteDrivers()
{
    QSettings settings;
    settings.remove(QLatin1String(remoteGroupName));
}

void DriverDatabase::clearLastDriver()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(lastDriverGroupName));
    const QStringList families = settings.childGroups();
    settings.endGroup();
    // The groups below LastDriver are families, each with its own secrets, so all of them are
    // cleared and not just the current project's.
    for (const QString& family : families)
        removeLastDriverSecrets(settings, family);
    settings.remove(QLatin1String(lastDriverGroupName));
}

// --- helpers ---

QString DriverDatabase::projectTypeString() const
{
    const ProjectType type = ProjectManager::getInstance()->projectType();
    // A project type outside the range has no family name and gives an empty text.
    if (type < PROJECT_NV515 || type > PROJECT_NV296)
        return QString();
    return ProjectManager::projectDriverString(type, BRAND_NOLVEX);
}

// Base64 of the UTF-8 bytes keeps any character intact in the settings store; decodeData() is the
// way back.
QByteArray DriverDatabase::encodeString(const QString& text) const { return text.toUtf8().toBase64(); }

QString DriverDatabase::decodeData(const QByteArray& data) const
{
    QByteArray bytes = QByteArray::fromBase64(data);
    // The text ends at the first zero byte: "QUIAQw==" decodes to A, B, 0, C and gives "AB".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

// Ports 80 and 8080 become "80;8080"; an empty list becomes an empty text, which portsFromString()
// turns back into an empty list.
QString DriverDatabase::portsToString(const QList<int>& ports)
{
    QStringList parts;
    for (int port : ports)
        parts.append(QString::number(port));
    return parts.join(QLatin1Char(';'));
}

QList<int> DriverDatabase::portsFromString(const QString& text) const
{
    QList<int> ports;
    if (text.isEmpty())
        return ports; // no ports, not one port 0
    // Each part keeps its place: one that is empty or not a number becomes 0, so "80;;8080" gives
    // 80, 0, 8080.
    for (const QString& part : text.split(QLatin1Char(';')))
        ports.append(part.toInt());
    return ports;
}
