#include "link/upgrader.h"

#include "link/crypt.h"
#include "link/controllerregistry.h"
#include "link/logindatasaver.h"
#include "link/version_struct_t.h"
#include "core/apppaths.h"
#include "core/preferences.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectscene.h"
#include "projectfile/projectsaver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QSaveFile>
#include <QHostAddress>
#include <QIODevice>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <mutex>

Q_LOGGING_CATEGORY(lcUpgrader, "upgrader")

std::atomic_bool Upgrader::areMetaTypesRegistered{false};
QString Upgrader::updateApplicationText;


namespace {
const char upgraderMakerSite[] = "https://www.nolvex.example/downloads";

// Where another program's entry is, as a refusal names it.
QString otherProgramPlace(const ControllerRegistry::Entry& entry)
{
    const Upgrader::ControllerRoute where = ControllerRegistry::routeOf(entry);
    return where.serialKnown ? Upgrader::tr("the device at %1 (port %2, serial number %3)")
                                   .arg(where.address)
                                   .arg(where.loginPort)
                                   .arg(Crypt::serialToString(where.serial))
                             : Upgrader::tr("the device at %1 (port %2)").arg(where.address).arg(where.loginPort);
}

// The refusal while another program's entry holds the device: a send's hold, a transfer or
// a command.
QString otherProgramRefusal(const ControllerRegistry::Entry& entry, bool hold)
{
    return Upgrader::otherProgramText(hold ? Upgrader::tr("An upload") : entry.what, otherProgramPlace(entry));
}

QString otherProgramRefusal(const ControllerRegistry::Checking& send)
{
    return Upgrader::otherProgramText(Upgrader::tr("An upload"), send.name);
}

} // namespace

Upgrader::Upgrader(QObject* parent)
    : QObject(parent)
{
    if (Preferences::getInstance()->isDeveloper()) {
        connect(this, &Upgrader::sendText, this, &Upgrader::receiveText);
        connect(this, &Upgrader::sendProgressText, this, &Upgrader::receiveText);
    }
    // Sessions are created on several threads: the types are registered once, before
    // any of them signals.
    static std::once_flag registration;
    std::call_once(registration, [] {
        qRegisterMetaType<QList<QPair<int, QSharedPointer<std::vector<quint8>>>>>(
            "QList<QPair<int, QSharedPointer<std::vector<quint8>>>>");
        qRegisterMetaType<LOGIN_RESULT>("LOGIN_RESULT");
        qRegisterMetaType<LOGIN_RESULT>("Upgrader::LOGIN_RESULT");
        qRegisterMetaType<version_struct_t>("version_struct_t");
        qRegisterMetaType<UpgraderState>("Upgrader::UpgraderState");
        // Upload results cross threads when a session runs on its own one.
        qRegisterMetaType<SendConfigError>("Upgrader::SendConfigError");
        qRegisterMetaType<CheckSendEnum>("Upgrader::CheckSendEnum");
        qRegisterMetaType<CommandEnd>("Upgrader::CommandEnd");
        qRegisterMetaType<ControllerCommand>("Upgrader::ControllerCommand");
        qRegisterMetaType<LoginData>("Upgrader::LoginData");
        qRegisterMetaType<DriverStatusInfo>("Upgrader::DriverStatusInfo");
        qRegisterMetaType<PidControllerInfo>("PidControllerInfo");
        qRegisterMetaType<QList<PidControllerInfo>>("QList<PidControllerInfo>");
        qRegisterMetaType<QHash<int, QList<int>>>("QHash<int,QList<int>>");
        qRegisterMetaType<QList<bool>>("QList<bool>");
        qRegisterMetaType<DriverInfo>("DriverInfo");
        qRegisterMetaType<MultiDriverInfo>("MultiDriverInfo");
        qRegisterMetaType<QList<MultiDriverInfo>>("QList<MultiDriverInfo>");
        qRegisterMetaType<kbd_dev_info_t>("kbd_dev_info_t");
        qRegisterMetaType<nv459_settings_t>("nv459_settings_t");
        qRegisterMetaType<QList<QSharedPointer<QIODevice>>>("QList<QSharedPointer<QIODevice>>");
        areMetaTypesRegistered = true;
    });
}

Upgrader::~Upgrader()
{
    if (m_heldBySend.load())
        setHeldBySend(false);
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    registry.waitingLogoffs.removeAll(this);
    // A login that its session did not end (no logoff, no word from the controller) stays
    // the controller's: its logoff is owed.
    m_loginPlace.owed();
    for (ControllerRegistry::PendingLogoff& pending : registry.pendingLogoffs) {
        if (pending.from == this)
            pending.from = nullptr;
    }
    ControllerRegistry::dropEntriesOf(registry.transfers, this);
    ControllerRegistry::dropEntriesOf(registry.commands, this);
}

QString Upgrader::commandText(ControllerCommand command)
{
    switch (command) {
    case ControllerCommand::FirmwareUpgrade: return tr("A firmware upgrade");
    case ControllerCommand::MemoryFormat: return tr("A memory format");
    case ControllerCommand::Reset: return tr("A reset");
    case ControllerCommand::FileDeletion: return tr("A file deletion");
    case ControllerCommand::HubFirmwareUpgrade: return tr("A hub firmware upgrade");
    case ControllerCommand::HubChanges: return tr("Sending changes to the external modules");
    case ControllerCommand::Name: return tr("Setting the controller's name");
    case ControllerCommand::DateTime: return tr("Setting the date and time");
    case ControllerCommand::TimeServer: return tr("Setting the NTP server");
    case ControllerCommand::RtcCalibration: return tr("An RTC calibration");
    case ControllerCommand::Network: return tr("Setting the network");
    case ControllerCommand::Password: return tr("A password change");
    case ControllerCommand::Users: return tr("Setting the users");
    case ControllerCommand::PidParameters: return tr("Setting the PID parameters");
    case ControllerCommand::LiveModeEnd: return tr("Ending live mode");
    }
    return QString();
}

bool Upgrader::endTellsReason(ControllerCommand command)
{
    return command != ControllerCommand::LiveModeEnd;
}

Upgrader::ControllerChange::ControllerChange(Upgrader* session, ControllerCommand command)
{
    // A send's own work, and a command inside one already under way here (the reset of a
    // firmware upgrade), was asked for as a whole.
    if (session->m_sendWorking)
        return;
    const QString what = commandText(command);
    ControllerRegistry& registry = ControllerRegistry::instance();
    {
        const ControllerRegistry::Lock locked;
        if (session->m_changeDepth == 0) {
            // Asked again when the session starts it, under the lock a send takes its holds
            // with: of the two, only the first goes.
            m_refusal = session->changeRefusalHeld();
        }
        if (m_refusal.isEmpty()) {
            // It holds the controller that answered when it started, while it logs in again too.
            const ControllerRoute started = session->route();
            registry.commands.append({session, session->type() == Device_NV268, what, started.serial, started.serialKnown});
            registry.commands.last().mac = started.mac;
            m_session = session;
            ++session->m_changeDepth;
        }
    }
    if (m_refusal.isEmpty())
        return;
    qCInfo(lcUpgrader).noquote() << what << "refused when it started:" << m_refusal;
    emit session->sendText(m_refusal);
    if (command == ControllerCommand::FirmwareUpgrade) {
        QMutexLocker locker(&session->m_fileChannelMutex);
        session->m_lastTransferRefusal = m_refusal;
    }
    // A command whose end carries a reason says it there; the others in a box of their own.
    if (!endTellsReason(command))
        emit session->commandRefused(what, m_refusal);
}

Upgrader::ControllerChange::~ControllerChange()
{
    if (!m_session)
        return;
    QString ended;
    {
        ControllerRegistry& registry = ControllerRegistry::instance();
        const ControllerRegistry::Lock locked;
        --m_session->m_changeDepth;
        // The innermost of nested commands (a reset inside Reset and relogin) ends first.
        for (int i = registry.commands.size() - 1; i >= 0; --i) {
            if (registry.commands.at(i).session == m_session) {
                if (m_session->m_changeDepth == 0)
                    ended = registry.commands.at(i).what;
                registry.commands.removeAt(i);
                break;
            }
        }
    }
    // Told once nothing of it is listed: whoever waits for it and asks again finds it ended.
    if (!ended.isEmpty())
        emit m_session->controllerCommandEnded(ended);
}

QString Upgrader::commandUnderWay() const
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    for (const ControllerRegistry::Entry& entry : qAsConst(registry.commands)) {
        if (entry.session == this)
            return entry.what;
    }
    return QString();
}

void Upgrader::setLoginErrorAndEmit(LOGIN_RESULT value)
{
    m_loginError = value;
    emit loginErrorOccured(value);
}

void Upgrader::setUpgraderState(UpgraderState state)
{
    if (m_upgraderState == state)
        return;
    m_upgraderState = state;
    emit upgraderStateChanged(state);
}

void Upgrader::setLogged(bool logged)
{
    {
        QMutexLocker locker(&m_loggedMutex);
        if (m_logged == logged)
            return;
        m_logged = logged;
    }
    // However the login ended, the session no longer shows one.
    if (!logged)
        setUpgraderState(Disconnected);
    emit loggedChanged(logged);
}

bool Upgrader::loginClaimRefused(bool job)
{
    // Looked at and entered in one step with a send's holds: of the two, only the first goes.
    const QString refused = m_loginPlace.claim(job);
    if (refused.isEmpty())
        return false;
    m_loginFailure = refused;
    emit sendText(refused);
    if (m_requestedLogin)
        emit loginRefused(refused);
    return true;
}

bool Upgrader::isConnectionError() const
{
    QMutexLocker locker(&m_connectionErrorMutex);
    return m_connectionError;
}

void Upgrader::setConnectionError(bool value)
{
    QMutexLocker locker(&m_connectionErrorMutex);
    m_connectionError = value;
}

bool Upgrader::isNoRights() const
{
    QMutexLocker locker(&m_noRightsMutex);
    return m_noRights;
}

void Upgrader::setNoRights(bool value)
{
    QMutexLocker locker(&m_noRightsMutex);
    m_noRights = value;
}

int Upgrader::getDriverNumber() const
{
    QMutexLocker locker(&m_driverNumberMutex);
    return m_driverNumber;
}

void Upgrader::setDriverNumber(int number)
{
    QMutexLocker locker(&m_driverNumberMutex);
    m_driverNumber = number;
}

QString Upgrader::makerWebsite()
{
    return QLatin1String(upgraderMakerSite);
}

QString Upgrader::updateFirmwareMessage()
{
    return tr("The firmware version on the controller is outdated. Please update the device at least to the version %1. "
              "All the updates are available for download from the manufacturer's website ")
        + QStringLiteral("<a style=\"color:#00b8ff\" href=\"%1\">%1</a>").arg(QLatin1String(upgraderMakerSite));
}

QString Upgrader::replyFaultText(bool panel, const QString& query, ReplyFault fault, int detail,
                                 const QString& reasonName)
{
    const QString code = QStringLiteral("0x%1").arg(detail & 0xFF, 2, 16, QLatin1Char('0'));
    switch (fault) {
    case ReplyAnswered:
    case ReplyNotAsked:
        return QString();
    case ReplyNotSent:
        return panel ? tr("The %1 query could not be sent to the touch panel.").arg(query)
                     : tr("The %1 query could not be sent to the controller.").arg(query);
    case ReplySilent:
        return panel ? tr("The touch panel did not answer the %1 query.").arg(query)
                     : tr("The controller did not answer the %1 query.").arg(query);
    case ReplyClosed:
        return panel ? tr("The touch panel closed the connection at the %1 query.").arg(query)
                     : tr("The controller closed the connection at the %1 query.").arg(query);
    case ReplyUnreadable:
        return panel ? tr("The touch panel's answer to the %1 query could not be read.").arg(query)
                     : tr("The controller's answer to the %1 query could not be read.").arg(query);
    case ReplyRefused: {
        const QString reason = reasonName.isEmpty() ? QString::number(detail)
                                                    : QStringLiteral("%1: %2").arg(detail).arg(reasonName);
        return panel ? tr("The touch panel refused the %1 query (reason %2).").arg(query, reason)
                     : tr("The controller refused the %1 query (reason %2).").arg(query, reason);
    }
    case ReplyOtherCode:
        return panel ? tr("The touch panel's answer to the %1 query could not be read: it carries the code %2.")
                           .arg(query, code)
                     : tr("The controller's answer to the %1 query could not be read: it carries the code %2.")
                           .arg(query, code);
    }
    return QString();
}

QString Upgrader::dayOfWeekToText(uchar day)
{
    switch (day) {
    case 1: return tr("Monday");
    case 2: return tr("Tuesday");
    case 3: return tr("Wednesday");
    case 4: return tr("Thursday");
    case 5: return tr("Friday");
    case 6: return tr("Saturday");
    case 7: return tr("Sunday");
    default: return tr("Undefined");
    }
}

QByteArray Upgrader::passwordToHash(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5);
}

void Upgrader::copyFromOther(const Upgrader& other)
{
    setLogged(other.isLoggedIn());
    if (other.isLoggedIn())
        m_loginPlace.takeOver();
    m_socket = other.m_socket;
    m_loginError = other.m_loginError;
    m_upgraderState = other.m_upgraderState;
    m_serialNumber = other.m_serialNumber.load();
    m_routeSerial = other.m_routeSerial.load();
    {
        QMutexLocker from(&other.m_routeMacMutex);
        QMutexLocker to(&m_routeMacMutex);
        m_routeMac = other.m_routeMac;
    }
    {
        QMutexLocker from(&other.m_projectMutex);
        QMutexLocker to(&m_projectMutex);
        m_project = other.m_project;
        m_projectThread = other.m_projectThread;
    }
    m_configId = other.m_configId.load();
    setDriverNumber(other.getDriverNumber());
    setConnectionError(other.isConnectionError());
    setNoRights(other.isNoRights());
    quint8 rights[8];
    for (int i = 0; i < 8; ++i)
        rights[i] = quint8(other.lastUserRight(i));
    setUserRights(rights);
}

QList<MultiDriverInfo> Upgrader::getMultiDrivers() const
{
    QMutexLocker locker(&m_multiDriversMutex);
    return m_multiDrivers;
}

void Upgrader::setMultiDrivers(QList<MultiDriverInfo> drivers)
{
    onOwnThread([this, drivers] {
        QMutexLocker locker(&m_multiDriversMutex);
        m_multiDrivers = drivers;
    });
}

int Upgrader::lastUserRight(int index) const
{
    QMutexLocker locker(&m_userRightsMutex);
    return index >= 0 && index < 8 ? m_userRights[index] : 0;
}

void Upgrader::setUserRights(const quint8* rights)
{
    QMutexLocker locker(&m_userRightsMutex);
    std::copy(rights, rights + 8, m_userRights);
}

void Upgrader::identifyExternalModule(uint, bool, int) {}

void Upgrader::setExternalModuleData(QList<ExternalModule>)
{
    emit externalDevicesParamaetersSet(false, tr("Couldn't connect to driver."));
}
void Upgrader::requestDriverName() {}
void Upgrader::setDriverName(QString) {}
void Upgrader::readConfig(QString) {}
void Upgrader::receiveText(QString) {}
void Upgrader::monitorDMXout() {}
void Upgrader::monitorDMXin() {}
void Upgrader::monitorDigitalInputs() {}
void Upgrader::monitorStates() {}
void Upgrader::monitorAnalogIn() {}
void Upgrader::monitorAnalogOut() {}
void Upgrader::monitorControllers() {}
void Upgrader::goToLiveModeScene(QSharedPointer<ProjectScene>) {}
void Upgrader::endLiveMode() {}
void Upgrader::sendLiveProgramStep(QSharedPointer<ProgramStep>) {}
void Upgrader::runEvent(QSharedPointer<ProjectEvent>) {}
void Upgrader::runEventValue(QSharedPointer<ProjectEvent>, int) {}
void Upgrader::requestFirmwareVersion() {}

bool Upgrader::changeUserPassword(QString, QByteArray)
{
    return false;
}

bool Upgrader::readFile(QString, std::vector<quint8>&, bool)
{
    return false;
}

void Upgrader::checkOwnThread(const char* what) const
{
    // The session's socket and what its exchanges read are its thread's alone.
    if (thread() != QThread::currentThread() && thread() && thread()->isRunning())
        qCWarning(lcUpgrader) << what << "set from another thread than the running session's";
}

void Upgrader::setDriver(QString address, QString username, QByteArray passwordHash)
{
    checkOwnThread("The login");
    if (m_socket)
        m_socket->disconnectFromHost();
    QMutexLocker locker(&m_loginMutex);
    if (address != m_driverAddress)
        forgetRouteSerial();
    m_driverAddress = address;
    m_username = username;
    m_passwordHash = passwordHash;
}

void Upgrader::setDriver(QString address, QString username, QString password)
{
    checkOwnThread("The login");
    if (m_socket)
        m_socket->disconnectFromHost();
    QMutexLocker locker(&m_loginMutex);
    if (address != m_driverAddress)
        forgetRouteSerial();
    m_driverAddress = address;
    m_username = username;
    m_password = password;
    m_passwordHash = passwordToHash(password);
}

void Upgrader::setPortNumber(int index, int port)
{
    checkOwnThread("A port");
    QMutexLocker locker(&m_loginMutex);
    if (index == 0 && m_ports.value(index, -1) != port)
        forgetRouteSerial();
    m_ports.insert(index, port);
}

void Upgrader::setAnsweredMac(const QByteArray& mac)
{
    QMutexLocker locker(&m_routeMacMutex);
    m_routeMac = mac;
}

void Upgrader::forgetRouteSerial()
{
    m_routeSerial = 0;
    QMutexLocker locker(&m_routeMacMutex);
    m_routeMac.clear();
}

void Upgrader::setAnsweredSerial(quint32 serial)
{
    m_serialNumber = SerialKnownBit | serial;
    m_routeSerial = SerialKnownBit | serial;
}

void Upgrader::applyLoginTarget(const LoginTarget& target)
{
    if (target.driverNumber >= 0)
        setDriverNumber(target.driverNumber);
    setDriver(target.address, target.username, target.password);
    for (auto it = target.ports.constBegin(); it != target.ports.constEnd(); ++it)
        setPortNumber(it.key(), it.value());
}

void Upgrader::setLoginTarget(const LoginTarget& target)
{
    onOwnThread([this, target] { applyLoginTarget(target); });
}

void Upgrader::cancelDownload() { m_downloadCancel = true; }

void Upgrader::clearDownloadCancel() { m_downloadCancel = false; }

bool Upgrader::takeDownloadCancel(QString* reason)
{
    if (!m_downloadCancel.exchange(false))
        return false;
    if (reason)
        *reason = tr("the download was cancelled");
    return true;
}

bool Upgrader::takeFileChannel(const void* holder, const QString& what, QString* refusal)
{
    QMutexLocker locker(&m_fileChannelMutex);
    if (m_fileChannelHolder && m_fileChannelHolder != holder) {
        if (refusal)
            *refusal = refusalText(m_fileChannelWhat);
        return false;
    }
    if (!m_fileChannelHolder) {
        // A send to the device on another connection restarts it: a transfer here would be
        // cut off. Looked at and entered under one lock with the sends' holds.
        ControllerRegistry& registry = ControllerRegistry::instance();
        const ControllerRegistry::Lock locked;
        const bool panel = type() == Device_NV268;
        if (const QString other = otherProgramHeld(); !other.isEmpty()) {
            if (refusal)
                *refusal = other;
            return false;
        }
        // Until a send's targets have answered, any session may reach one of them.
        if (const ControllerRegistry::Checking* send = registry.checkingSend(panel)) {
            if (refusal)
                *refusal = checkingText(send->name);
            return false;
        }
        if (registry.entryAt(registry.holds, this, panel, route())) {
            if (refusal)
                *refusal = sentElsewhereText();
            return false;
        }
        registry.transfers.append({this, panel, what});
        m_fileChannelWhat = what;
    }
    m_fileChannelHolder = holder;
    ++m_fileChannelTakes;
    return true;
}

void Upgrader::releaseFileChannel(const void* holder)
{
    QMutexLocker locker(&m_fileChannelMutex);
    if (m_fileChannelHolder != holder || --m_fileChannelTakes > 0)
        return;
    m_fileChannelHolder = nullptr;
    m_fileChannelTakes = 0;
    m_fileChannelWhat.clear();
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    ControllerRegistry::dropEntriesOf(registry.transfers, this);
}

QString Upgrader::sentElsewhereText()
{
    return tr("An upload is sending to this device on a connection of its own, and the device takes one file "
              "transfer at a time. Try again when it has ended.");
}

QString Upgrader::fileTransfer() const
{
    QMutexLocker locker(&m_fileChannelMutex);
    return m_fileChannelWhat;
}

QString Upgrader::fileChannelRefusal() const
{
    const QString what = fileTransfer();
    if (!what.isEmpty())
        return refusalText(what);
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    if (const QString other = otherProgramHeld(); !other.isEmpty())
        return other;
    if (!isHeldBySend()) {
        if (const ControllerRegistry::Checking* send = registry.checkingSend(type() == Device_NV268, false, false))
            return checkingText(send->name);
    }
    // A send to the device on a connection of its own restarts it: a transfer here would be cut off.
    if (deviceHeldBySendHeld())
        return sentElsewhereText();
    return QString();
}

QString Upgrader::checkingText(const QString& send)
{
    return tr("The upload to %1 is checking its controllers, and until each has answered with its serial number this "
              "device may be one of them, reached another way. Try again once the checks have ended: the upload's "
              "progress window opens then, or its result says why it did not go.")
        .arg(send);
}

QString Upgrader::transferElsewhereText(const QString& what)
{
    return tr("%1 is under way to this device on another connection, and the device takes one file transfer at a "
              "time. Try again when it has ended.")
        .arg(what);
}

QString Upgrader::loginEndedText()
{
    return tr("The controller ended this login: a logoff or a restart from another connection of NvDesigner, or "
              "from another NvDesigner on this computer, ended it, since a controller keeps one login for this "
              "computer. NvDesigner is no longer logged in to it: log in again to go on.");
}

QString Upgrader::controllerChangeRefusal() const
{
    const ControllerRegistry::Lock locked;
    return changeRefusalHeld();
}

QString Upgrader::otherProgramHeld() const
{
    const bool panel = type() == Device_NV268;
    const ControllerRegistry& registry = ControllerRegistry::instance();
    // Until its targets have answered, any device may be one of them.
    if (const ControllerRegistry::Checking* send = registry.otherProgramSend(panel); send && !send->answered)
        return otherProgramRefusal(*send);
    const ControllerRoute own = route();
    for (const QList<ControllerRegistry::Entry>* list : {&registry.holds, &registry.transfers, &registry.commands}) {
        for (const ControllerRegistry::Entry& entry : *list) {
            if (!entry.session && entry.panel == panel && ControllerRegistry::mayBeSameController(ControllerRegistry::routeOf(entry), own))
                return otherProgramRefusal(entry, list == &registry.holds);
        }
    }
    return QString();
}

QString Upgrader::otherProgramText(const QString& job, const QString& where)
{
    return tr("%1 from another NvDesigner on this computer is under way to %2. A device keeps one login for this "
              "computer, which both programs share, so this could end that program's login or change the device "
              "under it. Try again when it has ended: that program tells when.")
        .arg(job, where);
}

QString Upgrader::leaveRefusal() const
{
    const ControllerRegistry::Lock locked;
    return otherProgramHeld();
}

QString Upgrader::changeRefusalHeld() const
{
    if (const QString other = otherProgramHeld(); !other.isEmpty())
        return other;
    if (isHeldBySend())
        return tr("An upload is writing to this device on this connection, and this command would change the device "
                  "under it. Try again when the upload has ended: its progress window, which Upload shows again, "
                  "tells when.");
    const bool panel = type() == Device_NV268;
    if (const ControllerRegistry::Checking* send = ControllerRegistry::instance().checkingSend(panel))
        return checkingText(send->name);
    if (isLoggedIn() && ControllerRegistry::instance().entryAt(ControllerRegistry::instance().holds, this, panel, route()))
        return tr("An upload is writing to this device on a connection of its own, and this command would change the "
                  "device under it. Try again when the upload has ended: its progress window, which Upload shows "
                  "again, tells when.");
    return QString();
}

QString Upgrader::restartRefusal() const
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    if (const QString send = changeRefusalHeld(); !send.isEmpty())
        return send;
    const bool panel = type() == Device_NV268;
    for (const ControllerRegistry::Entry& entry : qAsConst(registry.transfers)) {
        if (entry.panel != panel || (entry.session != this && !ControllerRegistry::mayBeSameController(ControllerRegistry::routeOf(entry), route())))
            continue;
        return tr("%1 is under way to this device, and this command restarts the device, which would cut it off. "
                  "Try again when it has ended.")
            .arg(entry.what);
    }
    return QString();
}

bool Upgrader::holdFileChannel(const void* holder, const QString& what)
{
    QString refusal;
    // The send took the channel as the session: another transfer of the session's own is
    // not the send's work.
    if (holder == this && isHeldBySend() && !m_sendWorking)
        refusal = refusalText(tr("An upload"));
    else if (takeFileChannel(holder, what, &refusal))
        return true;
    {
        QMutexLocker locker(&m_fileChannelMutex);
        m_lastTransferRefusal = refusal;
    }
    emit sendText(refusal);
    emit transferRefused(what, refusal);
    return false;
}

QString Upgrader::lastReloginFailure() const
{
    QMutexLocker locker(&m_downloadErrorMutex);
    return m_lastReloginFailure;
}

void Upgrader::setLastReloginFailure(const QString& failure)
{
    QMutexLocker locker(&m_downloadErrorMutex);
    m_lastReloginFailure = failure;
}

QString Upgrader::lastTransferRefusal() const
{
    QMutexLocker locker(&m_fileChannelMutex);
    return m_lastTransferRefusal;
}

bool Upgrader::holdForSend(QString* refusal)
{
    QMutexLocker locker(&m_fileChannelMutex);
    // Any transfer under way refuses the send, one of the session's own as well.
    if (m_fileChannelHolder) {
        if (refusal)
            *refusal = refusalText(m_fileChannelWhat);
        return false;
    }
    {
        // So does one to the same device on another connection: the send would restart the
        // device under it. Looked at and entered under one lock with the transfers.
        ControllerRegistry& registry = ControllerRegistry::instance();
        const ControllerRegistry::Lock locked;
        const bool panel = type() == Device_NV268;
        // Another program's send may go to any of this send's controllers, and this send's
        // checks would log in there: neither program would hear of the other's end.
        if (const ControllerRegistry::Checking* other = registry.otherProgramSend(panel)) {
            if (refusal)
                *refusal = otherProgramRefusal(*other);
            return false;
        }
        if (const QString other = otherProgramHeld(); !other.isEmpty()) {
            if (refusal)
                *refusal = other;
            return false;
        }
        // Another send still in its checks may be going to this controller by another route.
        if (const ControllerRegistry::Checking* send = registry.checkingSend(panel)) {
            if (refusal)
                *refusal = checkingText(send->name);
            return false;
        }
        if (const ControllerRegistry::Entry* transfer = registry.entryAt(registry.transfers, this, panel, route())) {
            if (refusal)
                *refusal = transferElsewhereText(transfer->what);
            return false;
        }
        // A command under way on this session waits for nothing: the send would write under it.
        for (const ControllerRegistry::Entry& own : qAsConst(registry.commands)) {
            if (own.session != this)
                continue;
            if (refusal)
                *refusal = tr("%1 is under way on this connection, and the upload would change the device under it. "
                              "Try again when it has ended.")
                               .arg(own.what);
            return false;
        }
        if (const ControllerRegistry::Entry* command = registry.entryAt(registry.commands, this, panel, route())) {
            if (refusal)
                *refusal = tr("%1 is under way on this device on another connection, and the upload would change the "
                              "device under it. Try again when it has ended.")
                               .arg(command->what);
            return false;
        }
        m_heldBySend = true;
        ControllerRegistry::dropEntriesOf(registry.holds, this);
        registry.holds.append({this, panel, QString()});
    }
    m_fileChannelHolder = this;
    m_fileChannelTakes = 1;
    m_fileChannelWhat = tr("An upload");
    m_sendHoldsChannel = true;
    return true;
}

void Upgrader::releaseFromSend()
{
    // The channel is free before what waited for the send looks again.
    if (m_sendHoldsChannel.exchange(false))
        releaseFileChannel(this);
    setHeldBySend(false);
}

QString Upgrader::refusalText(const QString& what)
{
    return tr("%1 is under way on this connection, and the device takes one file transfer at a time. Try again when "
              "it has ended.")
        .arg(what);
}

QString Upgrader::fileFailure() const
{
    return m_fileError.isEmpty() ? tr("the device gave no reason") : m_fileError;
}

QString Upgrader::lastDownloadError() const
{
    QMutexLocker locker(&m_downloadErrorMutex);
    return m_lastDownloadError;
}

void Upgrader::setLastDownloadError(const QString& error)
{
    QMutexLocker locker(&m_downloadErrorMutex);
    m_lastDownloadError = error;
}

void Upgrader::setHeldBySend(bool held)
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    m_heldBySend = held;
    ControllerRegistry::dropEntriesOf(registry.holds, this);
    if (held) {
        registry.holds.append({this, type() == Device_NV268, QString()});
        return;
    }
    // The logoffs that waited look again, each on its own thread; a session that goes
    // meanwhile leaves the list under this lock, and its queued look goes with it.
    const QList<Upgrader*> waiting = registry.waitingLogoffs;
    registry.waitingLogoffs.clear();
    for (Upgrader* session : waiting)
        QMetaObject::invokeMethod(session, [session] { session->logoffAfterSends(); }, Qt::QueuedConnection);
}

void Upgrader::logoffAfterSends()
{
    onOwnThread([this] {
        if (isDeviceHeldBySend()) {
            ControllerRegistry& registry = ControllerRegistry::instance();
            const ControllerRegistry::Lock locked;
            if (!registry.waitingLogoffs.contains(this))
                registry.waitingLogoffs.append(this);
            return;
        }
        logoff();
    });
}

QString Upgrader::loginRefusal(const LoginTarget& target) const
{
    // No route tells the controller before the login is made, whatever the target names: a
    // login anywhere may be one to a controller the send uses, where it would end the send's.
    Q_UNUSED(target)
    const ControllerRegistry::Lock locked;
    return loginRefusalHeld();
}

QString Upgrader::loginRefusalHeld() const
{
    if (isHeldBySend())
        return tr("An upload is still running on this connection. It logs in to its controller again by itself while "
                  "the controller restarts, with the account it began with. Log in when the upload has ended: its "
                  "progress window, which Upload shows again, tells when.");
    const ControllerRegistry::Checking* running = nullptr;
    const ControllerRegistry::Entry* hold = nullptr;
    if (!ControllerRegistry::instance().isSendRunning(this, type() == Device_NV268, &running, &hold))
        return QString();
    if (running && !running->send)
        return otherProgramRefusal(*running);
    if (hold && !hold->session)
        return otherProgramRefusal(*hold, true);
    const QString send = running ? running->name : QString();
    const QString intro = send.isEmpty() ? tr("An upload is under way on connections of its own.")
                                         : tr("An upload is under way to %1 on connections of its own.").arg(send);
    return intro + QLatin1Char(' ')
        + tr("A device keeps one login for this computer, and which device a login reaches is known only once it is "
             "made, so a login now could end the upload's own: log in when it has ended. Its progress window tells when "
             "once the checks have ended, or its result says why it did not go.");
}

QString Upgrader::loginRefusal() const
{
    return loginRefusal(LoginTarget());
}

bool Upgrader::isDeviceHeldBySend() const
{
    const ControllerRegistry::Lock locked;
    return deviceHeldBySendHeld();
}

bool Upgrader::deviceHeldBySendHeld() const
{
    // This program's sends only: their end is heard here, so what waits for it may wait.
    const bool panel = type() == Device_NV268;
    const ControllerRegistry& registry = ControllerRegistry::instance();
    return isHeldBySend() || registry.checkingSend(panel, false, false)
        || (isLoggedIn() && registry.entryAt(registry.holds, this, panel, route(), false));
}

void Upgrader::endLoginsElsewhere()
{
    const bool panel = type() == Device_NV268;
    const ControllerRoute own = route();
    // The restart ends this session's login too.
    m_loginPlace.ended();
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    for (const ControllerRegistry::Entry& login : qAsConst(registry.logins)) {
        Upgrader* other = const_cast<Upgrader*>(login.session);
        // Another program's login ends too; that program finds it out at its next request. A
        // session whose controller may have been this one, but cannot be told (serial 0, or
        // none read, by another route), keeps its connection and finds out at its next request.
        if (!other || other == this || login.panel != panel
            || !ControllerRegistry::sameController(ControllerRegistry::routeOf(login), own))
            continue;
        other->m_loginEnded = true;
        // Each ends its own place on its own thread; a session that goes meanwhile leaves the
        // list under this lock, and its queued call goes with it.
        QMetaObject::invokeMethod(other, [other] { other->loginEndedElsewhere(); }, Qt::QueuedConnection);
    }
}

Upgrader::ControllerRoute Upgrader::route() const
{
    const quint64 serial = m_routeSerial.load();
    QByteArray mac;
    {
        QMutexLocker locker(&m_routeMacMutex);
        mac = m_routeMac;
    }
    QMutexLocker locker(&m_loginMutex);
    return {m_driverAddress, m_ports.value(0, -1), quint32(serial), (serial & SerialKnownBit) != 0, mac};
}

Upgrader::ControllerRoute Upgrader::routeOf(const DriverInfo& row)
{
    // What a row remembers of a serial may be another controller's: only its route counts.
    const QList<int> ports = row.getRemotePorts();
    ControllerRoute route;
    route.address = row.address();
    route.loginPort = ports.isEmpty() ? DefaultLoginPort : ports.first();
    return route;
}

bool Upgrader::isLoggedInTo(const DriverInfo& target) const
{
    return isLoggedIn() && ControllerRegistry::sameController(route(), routeOf(target));
}

int Upgrader::servedRow(const QList<MultiDriverInfo>& rows) const
{
    int served = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (!isLoggedInTo(rows.at(i)))
            continue;
        if (rows.at(i).getConfigIndex() == 0)
            return i;
        if (served < 0)
            served = i;
    }
    return served;
}

bool Upgrader::reachesSameController(const Upgrader& other) const
{
    return ControllerRegistry::mayBeSameController(route(), other.route());
}

bool Upgrader::settleLogoffs(int ms)
{
    return ControllerRegistry::settleLogoffs(ms);
}

bool Upgrader::beginSendChecks(const void* send, bool panel, const QString& name, QString* loginUnderWay, bool* logoff)
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    // Taken after the send's holds: from those on, no login that is no send's starts.
    const QString login = registry.loginUnderWay(panel, logoff);
    if (!login.isEmpty()) {
        if (loginUnderWay)
            *loginUnderWay = login;
        return false;
    }
    registry.checking.append({send, panel, name.isEmpty() ? tr("the chosen devices") : name});
    return true;
}

QString Upgrader::loginUnderWay(bool panel)
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    return registry.loginUnderWay(panel);
}

void Upgrader::endSendChecks(const void* send)
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    registry.checking.erase(std::remove_if(registry.checking.begin(), registry.checking.end(),
                                           [send](const ControllerRegistry::Checking& entry) { return entry.send == send; }),
                            registry.checking.end());
}

QString Upgrader::holdAnsweredSerials(const void* send, const QList<QPair<const Upgrader*, QString>>& targets)
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    QList<const Upgrader*> own;
    for (const auto& target : targets)
        own.append(target.first);
    // A transfer or a command under way to a target's controller on another session: the
    // send would write and restart the controller under it.
    for (const auto& target : targets) {
        const ControllerRoute answered = target.first->route();
        for (const ControllerRegistry::Entry& transfer : registry.transfers + registry.commands) {
            if (own.contains(transfer.session) || transfer.panel != (target.first->type() == Device_NV268)
                || !ControllerRegistry::mayBeSameController(ControllerRegistry::routeOf(transfer), answered))
                continue;
            if (!transfer.session)
                return tr("Nothing was sent to \"%1\": %2")
                    .arg(target.second, otherProgramRefusal(transfer, false));
            return tr("Nothing was sent: %1 is under way to the controller of \"%2\" (serial number %3) on another "
                      "connection, and the upload would change the controller under it. Try again when it has ended.")
                .arg(transfer.what, target.second, Crypt::serialToString(answered.serial));
        }
    }
    // Another send already writing to a target's controller, by another route.
    for (const auto& target : targets) {
        const ControllerRoute answered = target.first->route();
        for (const ControllerRegistry::Entry& held : qAsConst(registry.holds)) {
            if (own.contains(held.session) || held.panel != (target.first->type() == Device_NV268)
                || !ControllerRegistry::mayBeSameController(ControllerRegistry::routeOf(held), answered))
                continue;
            if (!held.session)
                return tr("Nothing was sent to \"%1\": %2").arg(target.second, otherProgramRefusal(held, true));
            return tr("Nothing was sent: another upload is writing to the controller of \"%1\" (serial number %2) "
                      "on another connection. Try again when it has ended.")
                .arg(target.second, Crypt::serialToString(answered.serial));
        }
    }
    // From here on the controllers are held by the serials that answered, on every route.
    for (ControllerRegistry::Entry& entry : registry.holds) {
        if (!own.contains(entry.session))
            continue;
        const ControllerRoute answered = entry.session->route();
        entry.serial = answered.serial;
        entry.serialKnown = answered.serialKnown;
        entry.mac = answered.mac;
    }
    // The send stays listed, answered, to its end: until then no login of the window goes out.
    for (ControllerRegistry::Checking& entry : registry.checking) {
        if (entry.send == send)
            entry.answered = true;
    }
    return QString();
}

bool Upgrader::requestLogin(const LoginTarget& target, bool force, QString* refusal)
{
    const QString why = loginRefusal(target);
    if (refusal)
        *refusal = why;
    if (!why.isEmpty())
        return false;
    onOwnThread([this, target, force] {
        // A send may have taken the session since the request was made.
        const QString late = loginRefusal(target);
        if (!late.isEmpty()) {
            emit loginRefused(late);
            return;
        }
        // The saver becomes the session's child, so it is made here, before the login it stores.
        if (target.remember)
            new LoginDataSaver(this, target.autoLogin);
        applyLoginTarget(target);
        m_requestedLogin = true;
        login(force);
        m_requestedLogin = false;
    });
    return true;
}

void Upgrader::setProject(Project* project)
{
    storeProject(project && project->getDriverType() == getDriverType() ? project : nullptr);
}

void Upgrader::storeProject(Project* project)
{
    QMutexLocker locker(&m_projectMutex);
    m_project = project;
    m_projectThread = QThread::currentThread();
}

void Upgrader::onOwnThread(std::function<void()> work)
{
    if (thread() == QThread::currentThread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

Project* Upgrader::getProject() const
{
    QMutexLocker locker(&m_projectMutex);
    return QThread::currentThread() == m_projectThread ? m_project : nullptr;
}

void Upgrader::setUploadSource(QSharedPointer<Project> project, QSharedPointer<QByteArray> database)
{
    QMutexLocker locker(&m_uploadSourceMutex);
    m_uploadProject = std::move(project);
    m_uploadDatabase = std::move(database);
}

QSharedPointer<Project> Upgrader::uploadProject() const
{
    QMutexLocker locker(&m_uploadSourceMutex);
    return m_uploadProject;
}

QSharedPointer<QByteArray> Upgrader::uploadDatabase() const
{
    QMutexLocker locker(&m_uploadSourceMutex);
    return m_uploadDatabase;
}

bool Upgrader::resetRelogin(bool forceReset)
{
    const ControllerChange change(this, ControllerCommand::Reset);
    return resetAndLogin(change, [this, forceReset] { return reset(forceReset); });
}

bool Upgrader::resetRelogin(int wait, bool forceReset)
{
    const ControllerChange change(this, ControllerCommand::Reset);
    return resetAndLogin(change, [this, wait, forceReset] { return reset(wait, forceReset); });
}

bool Upgrader::resetAndLogin(const ControllerChange& change, const std::function<bool()>& reset)
{
    if (change.refused()) {
        emit commandResult(ControllerCommand::Reset, CommandNotDone, change.refusal());
        return false;
    }
    m_lastEnd = CommandNotDone;
    m_lastEndReason = tr("this device is not reset from here");
    if (!reset()) {
        emit commandResult(ControllerCommand::Reset, m_lastEnd, m_lastEndReason);
        return false;
    }
    const bool relogged = login(false) == LOGIN_OK;
    // The reset was done whatever the login again says; its failure is told as it came.
    const QString failure = lastLoginFailure();
    emit commandResult(ControllerCommand::Reset, CommandDone,
                       relogged ? QString() : failure.isEmpty() ? tr("the controller did not take the login") : failure);
    return relogged;
}

bool Upgrader::changeAdminPassword(QByteArray passwordHash)
{
    const ControllerChange change(this, ControllerCommand::Password);
    m_lastEnd = CommandNotDone;
    m_lastEndReason = change.refused() ? change.refusal() : tr("this device changes no password this way");
    const bool ok = !change.refused() && changeUserPassword(QStringLiteral("ADMIN"), passwordHash);
    emit adminPasswordChanged(ok);
    emit commandResult(ControllerCommand::Password, ok ? CommandDone : m_lastEnd, ok ? QString() : m_lastEndReason);
    return ok;
}

bool Upgrader::downloadMovie(int index, std::vector<quint8>& data)
{
    return readFile(QStringLiteral("movie_%1.bin").arg(index), data, false);
}

bool Upgrader::downloadFile(QString source, QString destination)
{
    const bool log = source == QLatin1String("log.txt");
    // A refusal is told as such, where it was asked.
    if (!holdFileChannel(this, log ? tr("A log file download") : tr("A file download")))
        return false;
    setFileError(QString());
    std::vector<quint8> buffer;
    bool success = readFile(source, buffer, true);
    QString reason = success ? QString() : fileFailure();
    if (success) {
        // The file on disk is replaced only by a whole one.
        QSaveFile file(destination);
        success = file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char*>(buffer.data()), qint64(buffer.size())) == qint64(buffer.size())
            && file.commit();
        if (!success)
            reason = tr("the file %1 could not be written (%2)")
                         .arg(QDir::toNativeSeparators(destination), file.errorString());
    }
    releaseFileChannel(this);
    emit fileDownloaded(success, source, destination, reason);
    if (log)
        emit logDownloadingResult(success);
    return success;
}

bool Upgrader::uploadFile(QString source, QString destination)
{
    QFile file(source);
    const bool opened = file.exists() && file.open(QIODevice::ReadOnly);
    const QByteArray data = opened ? file.readAll() : QByteArray();
    if (!opened || data.size() != file.size()) {
        // Nothing went out: said as the transfer's end, where it was asked.
        emit fileUploaded(false, source, destination,
                          tr("the file %1 could not be read (%2)")
                              .arg(QDir::toNativeSeparators(source),
                                   file.exists() ? file.errorString() : tr("it does not exist")));
        return false;
    }
    if (!holdFileChannel(this, tr("A file upload")))
        return false;
    setFileError(QString());
    const bool written = writeFile(destination, data.constData(), data.size());
    releaseFileChannel(this);
    emit fileUploaded(written, source, destination, written ? QString() : fileFailure());
    return written;
}

QSharedPointer<QByteArray> Upgrader::getProjectFileDb(Project* project)
{
    if (!project)
        return {};
    QTemporaryFile file(AppPaths::tempDir() + QStringLiteral("/NvDesigner_upload_XXXXXX.db"));
    if (!file.open())
        return {};
    const QString name = file.fileName();
    file.close();
    ProjectSaver saver(nullptr);
    if (!saver.saveProject(project, name))
        return {};
    QFile written(name);
    if (!written.open(QIODevice::ReadOnly))
        return {};
    auto bytes = QSharedPointer<QByteArray>::create(written.readAll());
    if (bytes->size() != written.size())
        return {};
    return bytes;
}

bool Upgrader::getProjectFile(char** data, int* size)
{
    if (data)
        *data = nullptr;
    if (size)
        *size = 0;
    const QSharedPointer<QByteArray> bytes = getProjectFileDb(getProject());
    if (!bytes || !data || !size)
        return false;
    *data = new char[size_t(qMax(1, bytes->size()))];
    std::memcpy(*data, bytes->constData(), size_t(bytes->size()));
    *size = bytes->size();
    return true;
}
