#pragma once

#include <atomic>

#include "link/firmwareversion.h"
#include "link/loginplace.h"
#include "link/externalmodule.h"
#include "link/kbd_dev_info_t.h"
#include "link/pidcontrollerinfo.h"
#include "core/devicetypes.h"
#include "model/hardware/multidriverinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QTcpSocket>
#include <QTime>
#include <functional>
#include <vector>

class Project;
class ProjectScene;
class ProgramStep;
class ProjectEvent;
class QIODevice;
class QThread;

Q_DECLARE_LOGGING_CATEGORY(lcUpgrader)

// A session with one device on the network. Runs every exchange synchronously on the
// thread that owns it; others reach it through queued calls and hear from it through signals.
class Upgrader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool logged READ isLoggedIn WRITE setLogged NOTIFY loggedChanged)
    Q_PROPERTY(UpgraderState upgraderState READ upgraderState WRITE setUpgraderState NOTIFY upgraderStateChanged)

public:
    enum LOGIN_RESULT {
        LOGIN_OK = 0,
        BAD_USERNAME_PASSWORD = 1,
        SESSION_EXISTS = 2,
        LOGIN_UNKNOWN_ERROR = 3,
        LOGIN_INCORRECT_DEVICE_TYPE = 4,
        LOGIN_DEVICE_UNREACHABLE = 5,
        LOGIN_REPLY_UNREADABLE = 6, // the controller answered, but not with a frame that can be read
        // A login again within a job reached another controller than the one the job began with.
        LOGIN_OTHER_CONTROLLER = 7
    };
    Q_ENUM(LOGIN_RESULT)
    enum UpgraderState { Disconnected = 0, LoggedIn = 1, Uploading = 2, Downloading = 3 };
    Q_ENUM(UpgraderState)
    enum UpgraderType { Device_NV515 = 0, Device_NV517 = 1, Device_NV296 = 2, Device_NV268 = 3 };
    Q_ENUM(UpgraderType)
    // UnknownVersion: no version was read in this login, so none is called outdated.
    enum UpgraderCompatibility { SoftwareCompatible = 0, OutdatedFirmware = 1, OutdatedApplication = 2, UnknownVersion = 3 };
    Q_ENUM(UpgraderCompatibility)
    enum MsgHandleType { MHT_OK = 0, MHT_NACK = 1, MHT_RESPONSE_TIMEOUT = 2, MHT_ERROR = 3, MHT_UNKNOWN_RESPONSE = 4 };
    Q_ENUM(MsgHandleType)
    enum CheckSendEnum {
        CS_OK = 0,
        CS_DriverUnreachable = 1,
        CS_IncorrectLogin = 2,
        CS_IncorrectDeviceType = 3,
        CS_NoRights = 4,
        CS_OutdatedFirmware = 5,
        CS_OutdatedApplication = 6,
        CS_UnknownError = 7,
        // The files of the upload could not all be built and checked: nothing is sent.
        CS_ConfigurationError = 8,
        // Another controller answered than the one the send's click named: nothing is sent.
        CS_OtherController = 9
    };
    Q_ENUM(CheckSendEnum)
    enum SendConfigError {
        SCE_OK = 0,
        SCE_LoginError = 1,
        SCE_UserRightsError = 2,
        SCE_ClearingConfigError = 3,
        SCE_SendingBinaryError = 4,
        SCE_SendingScenesError = 5,
        SCE_SendingProgramsError = 6,
        SCE_SendingMoviesError = 7,
        SCE_SendingDatabaseError = 8,
        SCE_SendingUserJsonsError = 9,
        SCE_ReloginError = 10,
        SCE_CreateUsersError = 11,
        SCE_UnknownError = 12,
        // The files of the upload could not all be built and checked: nothing was sent.
        SCE_ConfigurationError = 13,
        // The session did not start the upload (another transfer held it, as
        // lastTransferRefusal says): nothing was sent.
        SCE_NotStarted = 14,
        // A slave's upload is started by its master, whose own upload never started.
        SCE_MasterNotSent = 15
    };
    Q_ENUM(SendConfigError)
    enum UpgraderError {};
    Q_ENUM(UpgraderError)
    // How a command that changes the controller ended. An answer lost after its request
    // went out leaves it unknown: the controller may have done it.
    enum CommandEnd { CommandDone = 0, CommandNotDone = 1, CommandUnknown = 2 };
    Q_ENUM(CommandEnd)

    struct LoginData
    {
        QString serialNumber;
        QString username;
        QString password;
        QString address;
        QList<int> ports;
        int deviceType = -1;
        // Why a failed login failed, as the user reads it: the query and what came of it.
        QString failure;
        // A login refused for a login of this computer that the controller holds: the logoff of
        // ours that may be holding it and could not go, and what the user can do (empty: none).
        QString holding;
        // The login was asked for with requestLogin (the window's), not made by a job itself.
        bool requested = false;
    };

    // How the exchange of one query ended, as a failed login tells it.
    enum ReplyFault {
        ReplyAnswered,  // the request's own answer came
        ReplyNotAsked,  // nothing was asked (a query this model does not make)
        ReplyNotSent,   // the request could not go out
        ReplySilent,    // nothing came within the wait
        ReplyClosed,    // the device closed or reset the connection instead of answering
        ReplyUnreadable, // bytes came that make no answer (cut short, bad length, too long or short)
        ReplyRefused,   // the device refused the request, with a reason
        ReplyOtherCode  // a whole answer of another request's code
    };

    // Where a login goes and as whom: the device's address, the account, the ports by
    // index (the others keep their number) and the configuration number (-1 keeps it).
    // A login asked for with requestLogin is remembered after it succeeds when `remember`
    // is set, and then reached again at the next start with `autoLogin`.
    struct LoginTarget
    {
        QString address;
        QString username;
        QString password;
        QMap<int, int> ports;
        int driverNumber = -1;
        bool remember = false;
        bool autoLogin = false;
        // The device's serial number when known (0: unknown): the same device reached at
        // another address is the same device.
        quint32 serialNumber = 0;
    };

    struct DriverStatusInfo
    {
        struct MovieInfo
        {
            int show = 0;
            int lengthDays = 0;
            QTime length;
            int positionDays = 0;
            QTime position;
        };
        QList<int> activeScenes;
        QList<int> activeMasks;
        QList<QPair<int, int>> runningPrograms;
        QList<QPair<int, int>> runningSequences;
        QList<int> runningDelays;
        QList<int> activeStatuses;
        QList<QTime> delayTimes;
        QList<QTime> sequenceTimes;
        QList<MovieInfo> runningShows;
        int recordedShow = -1;
    };

    explicit Upgrader(QObject* parent = nullptr);
    ~Upgrader() override;

    // Not slots.
    virtual void copyFromOther(const Upgrader& other);
    virtual QString firmwareFilter() const = 0;
    virtual QString minSupportedVersionString() const = 0;
    virtual FirmwareVersion firmwareVersion() const = 0;
    virtual bool isDeviceTypeAccepted(device_type_e type) const = 0;
    virtual UpgraderType type() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual bool isBusy() const = 0;
    virtual QString getDriverType() const = 0;
    virtual int requiredPortsCount() const { return 1; }
    virtual QString getName() const = 0;
    virtual int getBrand() const = 0;

    LOGIN_RESULT loginError() const { return m_loginError; }
    void setLoginError(LOGIN_RESULT value) { m_loginError = value; }
    void setLoginErrorAndEmit(LOGIN_RESULT value);
    UpgraderState upgraderState() const { return m_upgraderState; }
    void setLogged(bool logged);
    bool isConnectionError() const;
    void setConnectionError(bool value);
    bool isNoRights() const;
    void setNoRights(bool value);
    int getDriverNumber() const;
    // The login settings; readable on any thread. The setters belong to the session's own
    // thread (or to a session no thread runs yet): from the window, setLoginTarget and
    // requestLogin carry them there.
    QString getUsername() const { return loginSetting(m_username); }
    QString getPassword() const { return loginSetting(m_password); }
    QByteArray getPasswordHash() const { return loginSetting(m_passwordHash); }
    // The serial number the controller answered in this login; 0 also while none was read
    // (isSerialNumberKnown tells the two apart: 0 is a serial like any other).
    quint32 getSerialNumber() const { return quint32(m_serialNumber.load()); }
    bool isSerialNumberKnown() const { return (m_serialNumber.load() & SerialKnownBit) != 0; }
    int getPortNumber(int index) const { return loginSetting(m_ports).value(index, -1); }
    void setPortNumber(int index, int port);
    QList<int> ports() const { return {getPortNumber(0), getPortNumber(1)}; }
    // Points the session at `target` on its own thread, without a login.
    void setLoginTarget(const LoginTarget& target);
    // Points the session at `target` and logs in (`force` as for login), on its own thread:
    // the calling thread touches neither its socket nor its settings. While a send holds the
    // session nothing changes and no login starts: false, with the reason in `refusal`.
    bool requestLogin(const LoginTarget& target, bool force, QString* refusal = nullptr);
    // Why no login to `target` may start now; empty when one may. A send holds this session,
    // or a send of this kind of device runs on sessions of its own: a controller keeps one
    // login for this computer, and which one a route reaches is known only once logged in,
    // so a login now could end the send's own; it waits for the send's end.
    QString loginRefusal(const LoginTarget& target) const;
    QString loginRefusal() const;
    // Whether a send holds this session or goes to the device it is logged in to: a logoff
    // must wait for that send's end.
    bool isDeviceHeldBySend() const;
    // Why this session may not leave its device now (Disconnect): a job of another NvDesigner
    // on this computer uses it, and no end of that job is heard here to wait for. Empty when
    // it may. Asked at the click, on any thread.
    QString leaveRefusal() const;
    // Why a command that changes the device (its firmware, memory, files, name, clock,
    // network, passwords, a reset) may not be sent now; empty when it may. While a send
    // holds the device, on this connection or another, such a command would change what
    // the send writes or restart the device under it. Asked at the click, on any thread.
    QString controllerChangeRefusal() const;
    // Why a command that restarts the device (a reset, a format, a firmware upgrade) may not
    // be sent now; empty when it may. Beside a send's hold, a file transfer to the device on
    // any connection, this one's too, would be cut off by the restart. Asked at the click.
    QString restartRefusal() const;
    // The right `index` (0-7) of the account logged in, as the session last read it at its
    // login; readable on any thread, so that a click never waits for the session.
    int lastUserRight(int index) const;
    // The ports a controller's session logs in and sends on unless its target names others.
    static constexpr int DefaultLoginPort = 50000;
    static constexpr int DefaultCommandPort = 50001;
    // Where a session or a row reaches a controller; the registry's rules of "same controller"
    // (ControllerRegistry::sameController) say which routes are one controller.
    using ControllerRoute = ::ControllerRoute;
    // This session's route, with the serial its last login read: from the moment that
    // login's frame left, the login is the controller's, also when it then failed or reached
    // another controller, so a session that leaves asks with it. A new login, or another
    // target, knows none until its controller answers.
    ControllerRoute route() const;
    static ControllerRoute routeOf(const DriverInfo& row);
    // Whether this session is logged in to the controller a session made for `target`
    // would reach (by the rule above, the target's route). The send uses this session
    // for such a target, and the send dialog shows it logged in there; any other target is
    // logged in to with its own login.
    bool isLoggedInTo(const DriverInfo& target) const;
    // Which of a send's rows this session serves, as the send dialog shows it and the send
    // takes it: one controller is one row, so at most one. The master's row (configuration
    // index 0) when the session is logged in to its controller, else the first row it is
    // logged in to; -1 for none. Every other row logs in with its own login.
    int servedRow(const QList<MultiDriverInfo>& rows) const;
    // Whether `other` may reach the same controller, by ControllerRegistry::mayBeSameController.
    bool reachesSameController(const Upgrader& other) const;
    // A send in its checks (`send` names it, `name` as a user reads it): until its targets
    // have answered with their serial numbers, every session of its kind (controllers, or
    // touch panels) is held as if the send went to its controller. endSendChecks lets go
    // of that, at the send's end or when its checks failed. Called once the send holds its
    // sessions: false, with the login in `loginUnderWay` as a user reads it, while a login of
    // this kind that is no send's is under way (its end, a logoff among them, could end the
    // controller's one login for this computer under the send): the send waits for it.
    // `logoff` tells whether what keeps it is a logoff of ours on its way, which ends within
    // its deadline.
    static bool beginSendChecks(const void* send, bool panel, const QString& name, QString* loginUnderWay = nullptr,
                                bool* logoff = nullptr);
    // Waits, at most `ms`, until no logoff of ours is on its way or asks its controller which
    // one it is; first takes over the logins of programs of ours that have gone. For a send
    // without a window, on its own thread.
    static bool settleLogoffs(int ms);
    // The longest a logoff of ours on its way keeps a login or a send waiting, and how often
    // the wait looks again.
    static constexpr int LogoffWaitMs = ControllerRegistry::ClaimWaitMs;
    static constexpr int LogoffLookMs = ControllerRegistry::ClaimLookMs;
    // The login of this kind under way that is no send's, as a user reads it; empty when none
    // is. A send asks before it takes its holds, so that it holds nothing while it waits.
    static QString loginUnderWay(bool panel);
    static void endSendChecks(const void* send);
    // Before a send's first write, once every target answered its check: refuses, with the
    // text for the user, while a transfer runs on another session to a target's controller
    // (by the serial that answered); otherwise holds the targets' controllers by those
    // serials on every route to the send's end, and ends its checks. `targets` are the send's
    // sessions with their rows' names.
    static QString holdAnsweredSerials(const void* send, const QList<QPair<const Upgrader*, QString>>& targets);
    // The refusals while a send is in its checks, and of a send while a transfer runs to its
    // controller on another connection.
    static QString checkingText(const QString& send);
    // The refusal while `job` ("An upload") of another NvDesigner on this computer is under
    // way to `where` (its rows, or the device as the other program reached it).
    static QString otherProgramText(const QString& job, const QString& where);
    static QString transferElsewhereText(const QString& what);
    // What a session whose login the controller ended under it says.
    static QString loginEndedText();
    // Logs off on the session's own thread; while a send holds the session or goes to its
    // device, once that send has ended. Callable from any thread.
    void logoffAfterSends();
    // A send holds the session from its check to its end, so that it ends with the controller
    // and the account it began with. Every session a send holds is known process-wide.
    void setHeldBySend(bool held);
    bool isHeldBySend() const { return m_heldBySend.load(); }
    // A send holds the session, file channel included, from its click to its end, so that
    // no other transfer starts on it in any phase (checks, upload, restart, login again,
    // users). False, with the text for the user, while another transfer holds the channel or
    // a command of the list (ControllerCommand) runs on this session.
    // Called on the send's thread.
    bool holdForSend(QString* refusal);
    void releaseFromSend();
    // The window's project, read only on the thread that set it, where the window edits and
    // frees it: on any other thread (the session's own among them) it reads as none.
    Project* getProject() const;
    // What the next upload is built from: a copy of the project taken on the window's
    // thread when the user asked for the send (ProjectCloner::snapshot), which nothing else
    // edits, and the project database that travels with it. The window may edit, replace
    // or close its own project while the session sends from this one.
    void setUploadSource(QSharedPointer<Project> project, QSharedPointer<QByteArray> database);
    QSharedPointer<Project> uploadProject() const;
    QSharedPointer<QByteArray> uploadDatabase() const;
    // Ends the configuration or file download under way at its next block, with a message;
    // callable from any thread. A download asked for later is not touched once cleared.
    void cancelDownload();
    void clearDownloadCancel();
    // Whether a cancel was asked; takes it, with the reason to report.
    bool takeDownloadCancel(QString* reason);
    // The session's file channel: the device keeps one file transfer per connection, so a
    // transfer holds the channel from its first request to its last block, and another
    // asked meanwhile is refused. `holder` names the transfer (the same holder may take it
    // again, once per release); `what` says what it is, as a user reads it ("A
    // configuration download"). False, with the text for the user, while another holds it.
    // Callable from any thread.
    bool takeFileChannel(const void* holder, const QString& what, QString* refusal = nullptr);
    void releaseFileChannel(const void* holder);
    // What holds the file channel now; empty while it is free.
    QString fileTransfer() const;
    // Why a file transfer may not start now: the text for the user, empty while the channel is free.
    QString fileChannelRefusal() const;
    // The refusal of a file transfer while `what` holds the channel.
    static QString refusalText(const QString& what);
    // The refusal of a file transfer while a send goes to the device on another connection.
    static QString sentElsewhereText();
    // Takes the file channel for `holder`, or says in the session's log why not. While a
    // send holds the session, only the send's own work may take it as the session itself.
    bool holdFileChannel(const void* holder, const QString& what);
    // Why the last transfer the session refused was refused; empty when none was.
    QString lastTransferRefusal() const;
    // Why the last download of readConfig/readFiles failed; empty after a success.
    QString lastDownloadError() const;
    // Why the login after an upload's restart failed, for the send's result; from any thread.
    QString lastReloginFailure() const;
    // The connection the session talks on, to watch; null before the first exchange. Every
    // frame goes out through the session's own send function, never through this.
    const QTcpSocket* socket() const { return m_socket.data(); }
    int getConfigId() const { return m_configId.load(); }
    // The master's slaves, as its image names them: a copy, readable on any thread.
    QList<MultiDriverInfo> getMultiDrivers() const;
    static QString updateFirmwareMessage();
    // What a failed login says of the query `query` ("the firmware version") that ended with
    // `fault`; `detail` is the refusal's reason (named `reasonName` when it has a name) or the
    // other code. For a touch panel with `panel`.
    static QString replyFaultText(bool panel, const QString& query, ReplyFault fault, int detail = 0,
                                  const QString& reasonName = QString());
    // Why the session's last login failed, as replyFaultText says it; empty after a login
    // that succeeded. On the session's own thread.
    QString lastLoginFailure() const { return m_loginFailure; }
    // The maker's download page, named in the outdated-firmware and outdated-application texts.
    static QString makerWebsite();
    static QString dayOfWeekToText(uchar day);
    // The 16-byte MD5 digest of the password's UTF-8 bytes, which travels at login.
    static QByteArray passwordToHash(const QString& password);
    // The project as a project database file, written to a temporary file and read back;
    // null for a null project or when writing fails.
    static QSharedPointer<QByteArray> getProjectFileDb(Project* project);
    // The same for the session's own project, as a new array the caller releases with
    // delete[]; false with null and 0 when there is no project or writing fails.
    bool getProjectFile(char** data, int* size);

    static QString updateApplicationText;

public slots:
    virtual ushort isUpgradeRequired() const = 0;
    virtual device_type_e getDeviceType() const = 0;
    virtual bool setLogicalAddress(uint32_t serialNum, uint16_t digitalAddress, uint16_t analogAddress) = 0;
    virtual void identifyExternalModule(uint serialNum, bool onOff, int timeout);
    virtual bool upgradeHUBFirmware(QByteArray firmwareData) = 0;
    virtual QString requestExternalModuleLabel(uint serialNum) = 0;
    virtual bool setExternalDeviceLabel(uint serialNum, QString label) = 0;
    virtual QPair<QString, QString> requestHUBFirmwareInfo() = 0;
    virtual QList<kbd_dev_info_t> requestMissingDevices() = 0;
    // The modules behind the hub, after a search or from the hub's table; the base
    // session has no hub and finds none.
    virtual QList<ExternalModule> searchExternalDevices() { return QList<ExternalModule>(); }
    virtual QList<ExternalModule> requestExternalDevicesTable() { return QList<ExternalModule>(); }
    // Sends what differs between the edited list and the hub's modules.
    virtual void setExternalModuleData(QList<ExternalModule> devicesList);
    virtual void setPidParams(int controllerNumber, float Kp, float Ki, float Kd, float antiWindupHi, float antiWindupLow) = 0;
    virtual void setDriver(QString address, QString username, QByteArray passwordHash);
    virtual void setDriver(QString address, QString username, QString password);
    // Called on the thread that edits the project (the window's); a project of another
    // family is not kept.
    virtual void setProject(Project* project);
    virtual LOGIN_RESULT login(bool forceLogin) = 0;
    virtual bool logoff() = 0;
    virtual bool reset(bool force) = 0;
    virtual bool reset(int wait, bool force) = 0;
    virtual bool resetRelogin(bool forceReset);
    virtual bool resetRelogin(int wait, bool forceReset);
    virtual void requestDriverName();
    virtual void setDriverName(QString name);
    virtual void requestDateTime() = 0;
    virtual void setDateTime(QDateTime dateTime) = 0;
    virtual void readConfig(QString filename);
    virtual void receiveText(QString text);
    virtual void monitorDMXout();
    virtual void monitorDMXin();
    virtual QList<int> getDMXin() = 0;
    virtual void monitorDigitalInputs();
    virtual void monitorStates();
    virtual void monitorAnalogIn();
    virtual void monitorAnalogOut();
    virtual void monitorControllers();
    virtual void goToLiveModeScene(QSharedPointer<ProjectScene> scene);
    virtual void sendLiveProgramStep(QSharedPointer<ProgramStep> step);
    virtual void runEvent(QSharedPointer<ProjectEvent> event);
    virtual void runEventValue(QSharedPointer<ProjectEvent> event, int value);
    virtual void endLiveMode();
    virtual bool sendConfig() = 0;
    virtual bool changeUserPassword(QString username, QByteArray passwordHash);
    virtual bool changeAdminPassword(QByteArray passwordHash);
    virtual void requestFirmwareVersion();
    virtual void setDriverNumber(int number);
    virtual QString requestSerialNumber() = 0;
    virtual bool writeFile(QString filename, const char* data, int size) = 0;
    virtual bool readFile(QString filename, std::vector<quint8>& data, bool setFullSize);
    virtual int getFileSize(QString filename) = 0;
    virtual bool deleteFile(QString filename) = 0;
    virtual bool downloadFile(QString source, QString destination);
    virtual bool downloadMovie(int index, std::vector<quint8>& data);
    virtual bool downloadMovies(QList<int> movieIndexes) = 0;
    virtual bool uploadFile(QString source, QString destination);
    virtual bool requestCurrentUserRights() = 0;
    virtual int getCurrentUserRights(uint8_t userRightNum) = 0;

    QString getDriverAddress() const { return loginSetting(m_driverAddress); }
    void setConfigId(int id) { m_configId = id; }
    // Set on the session's own thread, the list's one writer (queued there from another).
    void setMultiDrivers(QList<MultiDriverInfo> drivers);
    void setUpgraderState(Upgrader::UpgraderState state);

    LOGIN_RESULT login() { return login(false); }
    bool reset() { return reset(false); }
    bool reset(int wait) { return reset(wait, false); }
    bool resetRelogin() { return resetRelogin(false); }
    bool resetRelogin(int wait) { return resetRelogin(wait, false); }
    bool readFile(QString filename, std::vector<quint8>& data) { return readFile(filename, data, false); }

signals:
    void adminPasswordChanged(bool ok);
    void loginResult(Upgrader::LOGIN_RESULT result);
    // A login asked for with requestLogin did not start, for this reason.
    void loginRefused(QString reason);
    void loginResultWithData(Upgrader::LOGIN_RESULT result, Upgrader::LoginData loginData);
    void driverDateTime(QDateTime dateTime);
    void driverDateTimeSet(bool ok);
    void loggedIn();
    void loggedOff(bool ok);
    void resetOk();
    void error();
    void sendText(QString s);
    void sendProgressText(QString s);
    void percentageUploadChanged(float percent);
    void percentageDownloadChanged(float percent);
    void uploadBegin();
    void uploadEnd(bool ok);
    void downloadBegin();
    void downloadEnd(bool ok);
    void downloadFinished(bool ok, QList<QSharedPointer<QIODevice>> files);
    void driverName(QString name);
    void driverNameSet(bool ok);
    void driverFirmwareInfo(QList<QString> info);
    void firmwareUpgraded(bool ok);
    void serialNumberInfo(QString serial);
    void resetedAndRelogged(bool ok);
    void loggedChanged(bool logged);
    void externalModuleLabel(QString label);
    void externalModuleLabelSet(uint serialNumber, QString label, bool status);
    void NV459SettingsResult(bool result, nv459_settings_t settings, uint serialNumber);
    void externalModuleUpdatingProgress(int progress);
    void externalDevicesFound(QList<ExternalModule> devices);
    void externalDevicesUpdated(QList<ExternalModule> devices);
    void externalDevicesParamaetersSet(bool ok, QString errorString);
    void hubFirmwareUpgradingStatus(int status);
    // The end of a hub firmware upgrade: a success only when every block was acknowledged;
    // otherwise `reason` says where it stopped and what to do.
    void hubFirmwareUpgradingEnd(bool status, QString reason);
    void hubFirmwareInfoString(QString versionString, QString bootVersion);
    void setPidParamsResult(int controllerNumber, bool result);
    void liveModeEnded();
    // A transfer that started: its result. A refused one says so through transferRefused instead.
    // `reason` says why a failed one failed.
    void fileDownloaded(bool result, QString source, QString destination, QString reason);
    void fileUploaded(bool result, QString source, QString destination, QString reason);
    // A deleteFile has ended; `reason` says why one not done failed, or why its end is unknown.
    void fileDeleted(Upgrader::CommandEnd end, QString name, QString reason);
    void logDownloadingResult(bool result);
    // The session refused the transfer `what` ("A file download"), with the text for the user.
    void transferRefused(QString what, QString reason);
    // A listed command that waited in the session's queue was refused when it started (a send
    // took the controller meanwhile): nothing of it went out. Only for commands whose end
    // does not carry a reason.
    void commandRefused(QString what, QString reason);
    // The controller ended this session's login under it (another session's or program's
    // logoff, a restart): found at its next request, told with `text`. The session is off.
    void loginEndedByController(QString text);
    // A logoff the user asked for left the controller without a logoff from this session: it
    // waits for a job of ours, or another login of ours there keeps the controller. The
    // session is off (loggedOff(false) follows); `text` says what happens at the controller.
    void loggedOffWithoutLogoff(QString text);
    // A listed command under way on this session (commandUnderWay) has ended, however it ended.
    void controllerCommandEnded(QString what);
    void moviesDownloaded(QList<QPair<int, QSharedPointer<std::vector<quint8>>>> movies);
    void downloadMovieError();
    void loginErrorOccured(Upgrader::LOGIN_RESULT value);
    void monitoredDMXoutValues(QHash<int, QList<int>> values);
    void monitoredDMXinValues(QList<int> values);
    void monitoredDigitalInputs(QList<bool> values);
    void monitoredExternalDigitalInputs(QList<bool> values);
    void monitoredDriverStatusInfo(Upgrader::DriverStatusInfo info);
    void monitoredAnalogInValues(QList<int> values);
    void monitoredAnalogInRawValues(QList<int> values);
    void monitoredAnalogOutValues(QList<int> values);
    void monitoredControllersValues(QList<PidControllerInfo> values);
    void upgraderStateChanged(Upgrader::UpgraderState upgraderState);

protected:
    bool m_logged = false;
    // Set on the session's thread by an upload, read where events are numbered.
    std::atomic<int> m_configId{-1};
    quint8 m_userRights[8] = {};
    QString m_driverAddress;
    QString m_username;
    QByteArray m_passwordHash;
    QString m_password;
    int m_driverNumber = 0;
    QSharedPointer<QTcpSocket> m_socket;
    QSharedPointer<Project> m_uploadProject;
    QSharedPointer<QByteArray> m_uploadDatabase;
    mutable QMutex m_uploadSourceMutex;
    QMap<int, int> m_ports;
    // Guards the login settings above (address, account, ports) for readers on other threads.
    mutable QMutex m_loginMutex;
    bool m_connectionError = false;
    bool m_noRights = false;
    LOGIN_RESULT m_loginError = LOGIN_OK;
    UpgraderState m_upgraderState = Disconnected;
    // Written on the session's thread only, under the lock, so that others read a whole copy.
    QList<MultiDriverInfo> m_multiDrivers;
    mutable QMutex m_multiDriversMutex;
    // The serial number of this login (the low 32 bits) and whether one was read.
    static constexpr quint64 SerialKnownBit = quint64(1) << 32;
    std::atomic<quint64> m_serialNumber{0};
    // The same for the session's last login, kept after the login failed or ended, until a
    // new login's frame leaves or the target changes: what the session's route says.
    std::atomic<quint64> m_routeSerial{0};
    // Takes the serial number the controller answered in this login.
    void setAnsweredSerial(quint32 serial);
    // Takes the MAC address (six bytes) a controller of serial 0 told in this login, which
    // tells it from another of serial 0.
    void setAnsweredMac(const QByteArray& mac);
    // Forgets this login's serial number; the route keeps its own.
    void forgetSerialNumber() { m_serialNumber = 0; }
    // A new login's frame leaves, or the target changes: the route's serial is unknown.
    void forgetRouteSerial();
    // The route's MAC address, beside its serial; under its own lock.
    QByteArray m_routeMac;
    mutable QMutex m_routeMacMutex;
    // Why the last login failed (lastLoginFailure); on the session's thread.
    QString m_loginFailure;
    mutable QMutex m_connectionErrorMutex;
    mutable QMutex m_noRightsMutex;
    mutable QMutex m_driverNumberMutex;
    mutable QRecursiveMutex m_loggedMutex;
    // The file channel: its holder, how often it took it, and what it is.
    mutable QMutex m_fileChannelMutex;
    const void* m_fileChannelHolder = nullptr;
    int m_fileChannelTakes = 0;
    QString m_fileChannelWhat;

public:
    // Every request of a session that writes to or restarts a controller: the one list that
    // the holds, the send's checks and Exit ask. What a send itself writes is not listed here.
    enum class ControllerCommand {
        FirmwareUpgrade,
        MemoryFormat,
        Reset,
        FileDeletion,
        HubFirmwareUpgrade,
        HubChanges,
        Name,
        DateTime,
        TimeServer,
        RtcCalibration,
        Network,
        Password,
        Users,
        PidParameters,
        LiveModeEnd
    };
    Q_ENUM(ControllerCommand)
    // The command as a user reads it in a refusal ("A memory format").
    static QString commandText(ControllerCommand command);
    // Whether the command's end (commandResult) carries the reason it failed: a refusal is
    // told there, not by commandRefused.
    static bool endTellsReason(ControllerCommand command);
    // The listed command under way on this session (its outermost, as commandText names
    // it); empty when none is. Readable on any thread.
    QString commandUnderWay() const;

protected:
    // Marks a listed command as under way on this session for its scope, unless it is a
    // send's own work: a send to the same controller on another session refuses meanwhile,
    // at its click or before its first write. A command that waited in the session's queue
    // asks the holds again here, when it starts: while a send holds the controller it is
    // refused, refused() says so, the command's end or commandRefused tells it, and the
    // command sends nothing. Made on the session's thread.
    class ControllerChange
    {
    public:
        ControllerChange(Upgrader* session, ControllerCommand command);
        ~ControllerChange();
        ControllerChange(const ControllerChange&) = delete;
        ControllerChange& operator=(const ControllerChange&) = delete;
        bool refused() const { return !m_refusal.isEmpty(); }
        QString refusal() const { return m_refusal; }

    private:
        Upgrader* m_session = nullptr;
        QString m_refusal;
    };

signals:
    // How a listed command ended (LiveModeEnd has liveModeEnded): done; not done (refused,
    // or its request never left); or unknown (its request left and no whole answer came: the
    // controller may have done it). `reason` says why it was not done or is unknown; a done
    // Reset and relogin whose login again failed carries that failure.
    void commandResult(Upgrader::ControllerCommand command, Upgrader::CommandEnd end, QString reason);

protected:
    // Resets through `reset` and logs in again, telling the end as Reset and relogin's.
    bool resetAndLogin(const ControllerChange& change, const std::function<bool()>& reset);
    // How the model's last reset or password change ended, and why; the command around it
    // tells it. On the session's thread.
    CommandEnd m_lastEnd = CommandNotDone;
    QString m_lastEndReason;
    // Keeps the project together with the thread it was given on.
    void storeProject(Project* project);
    // A login setting as it stands, read under the settings' lock.
    template <typename T>
    T loginSetting(const T& setting) const
    {
        QMutexLocker locker(&m_loginMutex);
        return setting;
    }
    // Runs `work` on the session's own thread: at once when called there, queued otherwise.
    void onOwnThread(std::function<void()> work);
    // Takes the login target's settings, on the session's thread.
    virtual void applyLoginTarget(const LoginTarget& target);
    void setLastDownloadError(const QString& error);
    void setLastReloginFailure(const QString& failure);
    // Why the last readFile or writeFile failed; on the session's thread only.
    void setFileError(const QString& error) { m_fileError = error; }
    QString fileFailure() const;
    // Marks the send's own work on the session's thread: what it takes of the file
    // channel is the send's.
    void setSendWorking(bool working) { m_sendWorking = working; }
    // Warns when a setting is written from another thread while the session's runs.
    void checkOwnThread(const char* what) const;
    // Keeps the rights the session read for its account (eight bytes).
    void setUserRights(const quint8* rights);
    // The controller restarted for this session: its one login for this computer has ended
    // for every other session of this program logged in there, and each is told on its own
    // thread (loginEndedElsewhere).
    void endLoginsElsewhere();
    // Another session's restart of the controller ended this session's login; on its own
    // thread. The session shows what the controller holds: no login.
    virtual void loginEndedElsewhere() {}
    // Whether another session's restart ended this session's login since it last began one.
    bool takeLoginEnded() { return m_loginEnded.exchange(false); }
    void clearLoginEnded() { m_loginEnded = false; }
    // Set while a login asked for with requestLogin runs, so that its result is told as the window's.
    bool m_requestedLogin = false;
    // The login's frame is about to leave: from here the login is the controller's, and the
    // registry knows it until the login is ended (its logoff, the controller's restart) or
    // refused whole. A login that is no `job`'s (the window's, a login asked of a session
    // nothing holds) is refused while a send of its kind runs: the refusal is kept as the
    // login's failure and told, the window's as at its click (loginRefused). True when refused.
    bool loginClaimRefused(bool job);

private:

    static std::atomic_bool areMetaTypesRegistered;
    std::atomic_bool m_heldBySend{false};
    std::atomic_bool m_loginEnded{false};
    mutable QMutex m_userRightsMutex;
    // The channel the send holds from its click; only touched on the send's thread.
    std::atomic_bool m_sendHoldsChannel{false};
    // On the session's thread only.
    bool m_sendWorking = false;
    int m_changeDepth = 0; // listed commands under way, nested ones included
    // The rule of controllerChangeRefusal, called under the holds' lock, so that a command
    // that starts looks and enters in one step.
    QString changeRefusalHeld() const;
    // The rule of loginRefusal, under the holds' lock, so that a login's claim looks and
    // enters in one step.
    QString loginRefusalHeld() const;
    // Why nothing that uses this session's device may start while another NvDesigner on this
    // computer uses it: a send of its in the checks (any device may be one of its), or its
    // hold, transfer or command at this device. Empty when none; under the holds' lock.
    QString otherProgramHeld() const;
    // The rule of isDeviceHeldBySend, under the holds' lock.
    bool deviceHeldBySendHeld() const;

    QString m_lastTransferRefusal;
    std::atomic_bool m_downloadCancel{false};
    QString m_lastDownloadError;
    QString m_lastReloginFailure; // under m_downloadErrorMutex
    QString m_fileError;
    mutable QMutex m_downloadErrorMutex;
    Project* m_project = nullptr;
    QThread* m_projectThread = nullptr;
    mutable QMutex m_projectMutex;

protected:
    // The session's login as the computer's registry holds it, from its frame out to its end.
    // Last, so that it goes first: while it lists the session, others read its route.
    LoginPlace m_loginPlace{this};
};

Q_DECLARE_METATYPE(Upgrader::LoginData)
Q_DECLARE_METATYPE(Upgrader::DriverStatusInfo)
Q_DECLARE_METATYPE(QSharedPointer<std::vector<quint8>>)
