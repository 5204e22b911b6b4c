#pragma once

#include "link/driverfiledownloader.h"
#include "link/firmware.h"
#include "link/rdmuid.h"
#include "link/upgrader.h"
#include "link/version_struct_t.h"
#include "model/hardware/driverinfo.h"

#include <QAtomicInt>
#include <QMap>
#include <QMetaType>
#include <QHostAddress>
#include <QPointer>
#include <QVector>
#include <functional>
#include <memory>

// The session with one controller of the NV515 / NV517 / NV296 family: framed TCP
// exchanges on the login and command ports, one at a time, on the session's thread.
class ProjectStruct;
class QDeadlineTimer;
class QTimer;
class Rdm515;
class User;

class Upgrader_515_517_296 : public Upgrader
{
    Q_OBJECT
    Q_PROPERTY(SendConfigState sendConfigState READ sendConfigState WRITE setSendConfigState NOTIFY sendConfigStateChanged)

public:
    // The steps of an upload, in their order.
    enum SendConfigState {
        SCS_Idle = 0,
        SCS_Begin = 1,
        SCS_ClearCurrentConfig = 2,
        SCS_SendBinary = 3,
        SCS_SendScenes = 4,
        SCS_SendPrograms = 5,
        SCS_SendShows = 6,
        SCS_SendSql = 7,
        SCS_UserJson = 8,
        SCS_ResetRelogin = 9,
        SCS_CreateUsers = 10,
        SCS_SendConfigEnd = 11
    };
    Q_ENUM(SendConfigState)

    // The configuration index an upload's images are built for (0 a lone controller or the
    // master, n the n-th slave; -1 not set). What it sends is the session's upload source.
    struct ConfigData
    {
        QString text;
        int slaveNumber = -1;
        int spare = 0;
        int deviceType = 0;
    };

    enum { FirstProjectUserSlot = 3 };

    // Why a firmware upgrade was refused before anything was written.
    // TransferRefused: another transfer held the session; lastTransferRefusal says which.
    enum UpgradeInfo { None = 0, IncorrectDevType = 1, IncorrectBrand = 2, TransferRefused = 3 };
    Q_ENUM(UpgradeInfo)

    // Waits that are long on a real controller; tests shorten them.
    struct Timings
    {
        int connectMs = 3000;
        int writeMs = 30000;
        int resetRoundMs = 3200;       // one of the ten rounds after a reset
        int firmwareResetWaitMs = 37000; // whole reboot wait after a firmware upgrade
        int hubResetRoundMs = 1000;    // one of the ten rounds after a hub upgrade
        int reconnectionDelay = -1;    // x100 ms per round; -1 takes the user's preference
        int movieReloginWaitMs = 5000; // before logging in again when a show write lost the login
        int rdmPollMs = 1000;          // sleep before each discovery status poll
        int rdmTrials = 10;            // an RDM request waits (trials + 1) x rdmWaitMs
        int rdmWaitMs = 100;
        int replyWaitFactor = 1;       // stretches every reply wait (a loaded test machine)
        int downloadIdleMs = DriverFileDownloader::DefaultIdleTimeoutMs; // a block's wait in readConfig/readFiles
    };

    // Frame codes.
    enum Command : quint8 {
        CMD_LOGIN = 0x00,
        CMD_READ_FILE = 0x00,
        CMD_READ_NEXT_BLOCK = 0x01,
        CMD_LOGIN_ACCEPTED = 0x01,
        CMD_LOGIN_REFUSED = 0x02,
        CMD_WRITE_FILE = 0x04,
        CMD_WRITE_NEXT_BLOCK = 0x05,
        CMD_GET_FILE_CHECKSUM = 0x06,
        CMD_DELETE_FILE = 0x07,
        CMD_RESET = 0x09,
        CMD_SET_NET_CONFIG = 0x0A,
        CMD_GET_NET_CONFIG = 0x0B,
        CMD_LOGOFF = 0x0C,
        CMD_GET_RUNNING_PROGRAMS = 0x0D,
        CMD_GET_ACTIVE_SCENES = 0x0E,
        CMD_GET_ACTIVE_MASKS = 0x0F,
        CMD_GET_DMX_IN = 0x10,
        CMD_GET_DMX_OUT = 0x11,
        CMD_GET_DIGITAL_INPUTS = 0x12,
        CMD_GET_RUNNING_SEQUENCES = 0x13,
        CMD_GET_RUNNING_DELAYS = 0x14,
        CMD_GET_STATUSES = 0x15,
        CMD_SET_LIVE_VALUES = 0x16,
        CMD_END_LIVE_MODE = 0x17,
        CMD_SET_DATE_TIME = 0x18,
        CMD_SET_RTC_CALIBRATION = 0x19,
        CMD_GET_DATE_TIME = 0x1A,
        CMD_GET_RTC_CALIBRATION = 0x1B,
        CMD_SET_DRIVER_NAME = 0x1C,
        CMD_GET_DRIVER_NAME = 0x1D,
        CMD_SET_USER = 0x20,
        CMD_GET_USERS = 0x21,
        CMD_GET_VERSION_INFO = 0x22,
        CMD_FORMAT_SD = 0x23,
        CMD_GET_NTP_SERVER = 0x24,
        CMD_SET_NTP_SERVER = 0x25,
        CMD_GET_DEVICE_INFO = 0x26,
        CMD_GET_ANALOG_INPUTS = 0x28,
        CMD_GET_ANALOG_OUTPUTS = 0x29,
        CMD_GET_RUNNING_SHOWS = 0x2A,
        CMD_RUN_EVENT = 0x2B,
        CMD_RUN_EVENT_VALUE = 0x2C,
        CMD_GET_DRIVER_NUMBER = 0x2E,
        CMD_TRANSFER_END = 0x2F,
        CMD_NACK = 0x30,
        CMD_GET_CURRENT_USER_RIGHTS = 0x31,
        CMD_GET_NTP_STATUS = 0x32,
        CMD_HUB_MESSAGE = 0x33,
        CMD_GET_PID_CONTROLLERS = 0x34,
        CMD_SET_PID_PARAMS = 0x35,
        CMD_GET_FILE_SIZE = 0x36,
        CMD_GET_RDM_MODE = 0x37,
        CMD_SET_RDM_MODE = 0x38
    };

    enum { DeviceInfoSize = 515, VersionInfoSize = 67, LoginFrameSize = 67 };

    static QString nackReasonName(int reason);

    explicit Upgrader_515_517_296(bool unused = false, QObject* parent = nullptr);
    using Upgrader::login;
    using Upgrader::readFile;
    using Upgrader::reset;
    using Upgrader::resetRelogin;
    ~Upgrader_515_517_296() override;

    void copyFromOther(const Upgrader& other) override;
    bool isLoggedIn() const override;
    bool isBusy() const override { return false; }
    int requiredPortsCount() const override { return 2; }
    QString firmwareFilter() const override;
    QString minSupportedVersionString() const override;
    FirmwareVersion firmwareVersion() const override;
    QString getName() const override { return m_name; }
    int getBrand() const override { return m_brand; }
    QString getFileExtension() const;

    // Stops the hub job under way (a hub firmware upgrade, Send changes) at its next block or
    // module, which then tells where it stopped; callable from any thread. Cleared before a
    // job is asked for, so that a Cancel meant for the last one stops no later one.
    void cancelHubJob() { m_hubJobCancel = true; }
    void clearHubJobCancel() { m_hubJobCancel = false; }

    Timings timings() const { return m_timings; }
    void setTimings(const Timings& timings) { m_timings = timings; }
    // The waits of the sessions made from then on (the defaults above unless set): tests
    // shorten them where the session is made out of their reach.
    static void setDefaultTimings(const Timings& timings);
    void setReconnectionDelay(int delay) { m_timings.reconnectionDelay = delay; }

    QString getProxyName() const { return m_proxyName; }
    void setProxyName(const QString& name) { m_proxyName = name; }

    // The slave sessions a master starts; readable and settable on any thread.
    QList<QSharedPointer<Upgrader_515_517_296>> slaveUpgraders() const;
    void setSlaveUpgraders(QList<QSharedPointer<Upgrader_515_517_296>> sessions);
    // A master's slaves as the send's checks found them, each with the serial number of the
    // controller its session logged in to: the image names them so. Files built before
    // with other numbers are built again when the upload starts. On the session's thread.
    void setCheckedSlaves(const QList<MultiDriverInfo>& slaves);
    void setDriversList(QList<Upgrader_515_517_296*> list);
    QList<Upgrader_515_517_296*> driversList() const { return m_driversList; }
    int transferMode() const { return m_transferMode; }
    int fullSize() const { return m_fullSize; }
    int sentSize() const { return m_sentSize; }
    // Live mode holds values to show (the live scene as the window had it); a send of them
    // is scheduled. Read on the session's thread.
    bool isLiveSceneHeld() const { return !m_liveValues.isNull(); }
    bool isLiveSendPending() const;

    // Capacities of the model's hardware.
    virtual int dmxInputChannelsNum() const = 0;
    virtual int dmxOutputChannelsNum() const = 0;
    virtual int modbusInputRegistersNum() const = 0;
    virtual int deviceDigitalInputsNum() const = 0;
    virtual int deviceAnalogInputsNum() const = 0;
    virtual int keyboardsNum() const = 0;
    virtual int keyboardDigitalInputsNum() const = 0;
    virtual int keyboardAnalogInputsNum() const = 0;
    virtual int analogInputsNum() const = 0;
    virtual int analogOutputsNum() const = 0;
    virtual int adcChannelsNum() const = 0;
    virtual int driverMovieCount() const = 0;
    // Size of one record of the controller's user table and the number of records.
    virtual int userRecordSize() const = 0;
    virtual int userTableRecords() const = 0;

    // Every file an upload sends, built from the project and checked before the first
    // byte goes out.
    struct UploadFiles
    {
        QWeakPointer<Project> project; // what they were built from
        int configId = 0;                 // the CRC-32 of the database, which the image names
        QByteArray config;
        QByteArray scenes;
        QByteArray programs;
        QList<QPair<int, QByteArray>> shows; // "movie_%1.bin" by record
        QByteArray archive;                  // "project.cfg" as it travels
        QMap<int, QByteArray> documents;     // the users' documents, plain and compressed
        QMap<int, QByteArray> compressed;
        qint64 size() const;
    };
    // Builds and checks every file of the upload of the session's upload source, for this
    // controller; they are what the next upload sends. False, with the reason,
    // when any cannot be built or holds a number its field cannot take: then nothing of
    // the project must go out.
    bool prepareUpload(QString* error = nullptr);
    // Why the last preparation failed; empty after one that succeeded.
    QString uploadPreparationError() const;

    ConfigData configData() const { return m_configData; }
    void setConfigData(const ConfigData& data) { m_configData = data; }
    void setSlaveNumber(int number) { m_configData.slaveNumber = number; }
    // The serial number the controller this session is made for answered when the send was
    // asked for: every login of the send must answer it, or the send ends. Before the session
    // runs on a thread of its own.
    // With a serial of 0, `mac` is the MAC address it told (empty: none), which no login may
    // contradict with another.
    void setClickSerial(quint32 serial, const QByteArray& mac = QByteArray())
    {
        m_clickSerial = serial;
        m_clickMac = mac;
        m_clickSerialKnown = true;
    }
    // One try of the logoff the registry sends for a login no session of ours ends any more,
    // on a connection of its own: it asks which controller answers there (its serial number,
    // and for a serial of 0 its MAC address), and sends the logoff only where the registry's
    // decision takes that one. Any thread.
    static ControllerRegistry::Reply sendLogoffTo(const ControllerRegistry::LogoffTry& logoff);

    // The configuration image of this controller for the project; the caller owns it.
    // Null for a null project.
    virtual ProjectStruct* createProjectStruct(const Project* project) const;
    // The same for the window's project: only on the thread that set it (null elsewhere).
    virtual ProjectStruct* createProjectStruct() const;

    // One record of the controller's user table (57 or 73 bytes); all zero for no user.
    static QByteArray userRecord(const User* user, const Project* project, int recordSize);
    // "hashes.bin": a little-endian stream of the MD5 digest of every compressed document.
    static QByteArray userHashes(const QMap<int, QByteArray>& compressedDocuments);
    // "project.cfg" as it travels: a zip holding the database as its one entry "project.cfg".
    static QByteArray packDatabase(const QByteArray& database);

    static QAtomicInt lastCMD;

    // One exchange of a file read made block by block (DriverFileDownloader): the request
    // goes out through the session's send function and its whole answer, whatever its
    // length, is read before any other exchange starts; up to `waitMs` for it. False, with
    // the reason, when the request could not go or no readable answer came.
    bool readFileBlock(const QByteArray& request, int waitMs, QByteArray& reply, QString* reason);
    // Why a file transfer's exchange failed: its request could not go (`written` false) or
    // no readable answer came.
    QString exchangeFailure(bool written) const;
    // Sends a command the controller acknowledges with its own code. Not done, `reason`
    // says why for the user (the request could not go out, a refusal with its reason, with
    // `filename` naming the file a refusal is about; empty: none); unknown, it says that the
    // controller stopped answering after it got the command, and how. The answer, of up to
    // `maxSize` bytes, goes to `answer` when given.
    CommandEnd acknowledgedCommand(const QByteArray& request, int trials, int delayMs, const QString& filename,
                                   QString* reason, QByteArray* answer = nullptr, int maxSize = 4);
    // The reason of an end left unknown: the controller stopped answering after it got the
    // command, `how` saying how.
    static QString unknownAnswer(const QString& how);
    static QString notLoggedInText();
    // What the controller's refusal (a NACK with `reason`) of a command means to the user.
    static QString commandRefusal(int reason);
    // What the controller's refusal (a NACK with `reason`) of the file means to the user.
    static QString fileRefusal(const QString& filename, int reason);
    // The file read under way through this session, which a logoff ends first.
    void beginFileRead(DriverFileDownloader* read);
    void endFileRead(DriverFileDownloader* read);
    // Ends the file read under way, if any, with `reason`: its next request would belong to
    // a connection that is gone (a logoff, a restart).
    void cancelFileRead(const QString& reason);

    // How the session's last logoff ended: answered (done), refused (not done), or its answer
    // lost (unknown: the controller may still hold the login, and its logoff is owed). On the
    // session's thread.
    CommandEnd lastLogoffEnd() const { return m_lastLogoffEnd; }

    // The RDM tunnel of this session; never null.
    Rdm515* rdm() const { return m_rdm; }

    // This controller's channels of the scene as live mode sends them (universe 2n, on the
    // NV296 then 2n + 1; channels outside the scene's zone as 0), read under the scene's
    // lock on the calling thread.
    QByteArray liveSceneValues(ProjectScene& scene) const;

    // The frame that fires the event, empty for one the controller cannot run. It reads the
    // project and builds its image: call it on the project's thread.
    QByteArray eventFrame(const Project* project, const QSharedPointer<ProjectEvent>& event, bool withValue,
                          int value) const;

public slots:
    // The whole upload: files, reset and login, user table; true only when all of it succeeded.
    bool sendConfig() override;
    virtual bool sendConfigNew();
    Upgrader::CheckSendEnum checkSending(int slaveId);
    void checkSendingSlot(int slaveId);
    void setSendConfigState(Upgrader_515_517_296::SendConfigState sendConfigState);
    Upgrader_515_517_296::SendConfigState sendConfigState() const;
    QPair<QSharedPointer<char>, int> genProjectFile();
    void setProjectFilePtr(QPair<QSharedPointer<char>, int> filePointer) { m_projectFile = filePointer; }
    QPair<QSharedPointer<char>, int> getProjectFilePtr() { return m_projectFile; }
    void clearProjectFilePtr() { m_projectFile = qMakePair(QSharedPointer<char>(), 0); }

    Upgrader::LOGIN_RESULT login(bool forceLogin) override;
    bool logoff() override;
    bool requestCurrentUserRights() override;
    int getCurrentUserRights(uint8_t userRightNum) override;
    bool requestDeviceInfo(device_type_e& type);
    bool requestDeviceInfo();
    device_type_e getDeviceType() const override;
    void setDeviceType(device_type_e& type);
    ushort isUpgradeRequired() const override;
    void requestFirmwareVersion() override;
    QString getFirmwareVersion();
    virtual void setFirmwareVersion(QString text);
    virtual int getSlaveId() const { return m_slaveId; }
    void setSlaveId(int id) { m_slaveId = id; }
    void progressInfo(QString text, bool ok);
    virtual int requestDriverNumber() { return 0; }

    // Administration.
    QString requestSerialNumber() override;
    void getFirmwareVersionStruct();
    virtual void upgradeFirmware(Firmware firmware);
    void requestNetConfig();
    void setNetConfig(DriverInfo info);
    void requestDriverName() override;
    void setDriverName(QString name) override;
    void requestDateTime() override;
    void setDateTime(QDateTime dateTime) override;
    virtual int getRTCcal();
    virtual bool setRTCcal(int cal);
    virtual void getNTPserver();
    virtual bool setNTPserver(QHostAddress ip, bool use);
    virtual uint8_t getNTPServerStatus();
    bool formatSD();
    virtual bool resetAfterSDFormat(bool value);
    bool reset(bool force) override;
    bool reset(int wait, bool force) override;
    bool resetRelogin(bool forceReset) override;
    bool resetRelogin(int wait, bool forceReset) override;
    bool changeUserPassword(QString username, QByteArray passwordHash) override;

    // Files.
    bool writeFile(QString filename, const char* data, int size) override;
    bool readFile(QString filename, std::vector<quint8>& data, bool setFullSize) override;
    bool deleteFile(QString filename) override;
    virtual uint32_t requestFileChecksum(QString filename);
    int getFileSize(QString filename) override;
    bool downloadMovies(QList<int> movieIndexes) override;
    void readFiles(QList<QPair<QString, QSharedPointer<QIODevice>>> files);
    void readConfig(QString filename) override;

    // Modules behind the hub, PID and RDM.
    // The hub's list; `read` says whether the hub answered it.
    QList<kbd_dev_info_t> requestModuleList(quint8 innerCommand, bool* read = nullptr);
    QList<kbd_dev_info_t> requestMissingDevices() override;
    QList<ExternalModule> searchExternalDevices() override;
    QList<ExternalModule> requestExternalDevicesTable() override;
    // Modules of the listed entries, with their missing flags, labels and settings.
    QList<ExternalModule> createDevicesList(const QList<kbd_dev_info_t>& entries);
    void setExternalModuleData(QList<ExternalModule> devicesList) override;
    bool setLogicalAddress(uint32_t serialNum, uint16_t digitalAddress, uint16_t analogAddress) override;
    void identifyExternalModule(uint serialNum, bool onOff, int timeout) override;
    virtual bool requestNV459Settings(uint serialNum, nv459_settings_t* result);
    virtual bool setNV459Parameters(uint serialNum, nv459_settings_t settings);
    virtual bool requestNV405Settings(uint serialNum, nv405_settings_t* result = nullptr);
    virtual bool setNV405Parameters(uint serialNum, nv405_settings_t settings);
    virtual bool requestNV482Settings(uint serialNum, nv482_settings_t* result);
    virtual bool setNV482Parameters(uint serialNum, nv482_settings_t settings);
    QString requestExternalModuleLabel(uint serialNum) override;
    bool setExternalDeviceLabel(uint serialNum, QString label) override;
    QPair<QString, QString> requestHUBFirmwareInfo() override;
    bool upgradeHUBFirmware(QByteArray firmwareData) override;
    void setPidParams(int controllerNumber, float Kp, float Ki, float Kd, float antiWindupHi, float antiWindupLow) override;
    void rdmSetMode(uchar port, uchar mode);
    void rdmGetMode(uchar port);
    // RDM discovery on a DMX line (0-based), on this thread; returns when it has ended.
    void rdmSearch(int universeIndex);
    void rdmSearch();

    // Monitoring.
    QList<int> getDMXin() override;
    void monitorDMXout() override;
    void monitorDMXin() override;
    void monitorDigitalInputs() override;
    void monitorStates() override;
    void monitorAnalogIn() override;
    void monitorAnalogOut() override;
    void monitorControllers() override;

    // Live mode and remote events at the frame level. The scene and the step are read on the
    // calling thread, which must be theirs (the window's): only their values cross to the
    // session's thread. Called on any other thread, nothing is read or sent.
    void goToLiveModeScene(QSharedPointer<ProjectScene> scene) override;
    void sendLiveProgramStep(QSharedPointer<ProgramStep> step) override;
    // Shows this controller's channel values (as liveSceneValues gives them) in live mode:
    // sent 50 ms after the first of a burst, the burst's last values in one frame.
    void showLiveValues(QByteArray values);
    void runEvent(QSharedPointer<ProjectEvent> event) override;
    void runEventValue(QSharedPointer<ProjectEvent> event, int value) override;
    void endLiveMode() override;
    void sendLiveValues(quint32 switchInMs, QByteArray values, QString doneText);
    // Sends an event frame built by eventFrame(); an empty one is refused without a frame.
    void sendEvent(QByteArray frame);
    bool runEventCode(int code, int number);
    bool runEventCodeValue(int code, int number, int value);

    // Gives the session up where the controller can no longer be followed (silence, a reply
    // cut short, a connection closed or reset, a file read it spoiled): the connection
    // closes, the window hears the session is off, and nothing but a new login goes out after
    // it. The controller said nothing of the login, which may still be its: the login's logoff
    // is owed, and the registry sends it once it finds this controller at its address.
    void giveUpSession();

signals:
    void blockUploadChanged(int bytes);
    void netConfigSet(bool ok);
    void netConfig(DriverInfo info);
    void staticNetConfig(DriverInfo info);
    void rtcCal(int cal);
    void rtcCalSet(bool ok);
    void NTPserverInfo(QHostAddress ip, bool use);
    void NTPset(bool ok);
    void NTPServerStatus(uint8_t status);
    void showUpgradeWidget();
    void firmwareUpgraded515(bool ok, Upgrader_515_517_296::UpgradeInfo info);
    void firmwareVersionStruct(version_struct_t versionStruct, bool valid);
    void SDFormatted(bool ok);
    void checkSendingResult(Upgrader::CheckSendEnum result);
    void sendConfigError(Upgrader::SendConfigError error);
    void sendConfigStateChanged(Upgrader_515_517_296::SendConfigState sendConfigState);
    void rdmSearchResult(QList<RdmUid> uids);

protected slots:
    bool establishConnection(int port);
    bool writeMessage(const char* msg, int size, int port, bool disconnect = false);
    bool waitForResponse(char* buff, int minSize, int maxSize, bool disconnect = false, int trials = 10, int delayMs = 100);
    void socketConnected() {}
    void socketDisconnected();
    uint16_t getDeviceBrand();
    void slotDriverName(QString name) { m_name = name; }
    void slotBlockUploadChanged(int bytes);
    void liveSceneChanged();
    virtual void sendLiveScene();
    bool hubEraseBank();
    bool hubReset();

protected:
    friend class Rdm515; // the tunnel talks through this session's exchange only
    virtual bool requestUserRights(const QString& userName, unsigned char* userRightsTab);

    // Upload steps.
    virtual bool sendMovieFiles(const UploadFiles& files);
    virtual bool sendUserJsonFiles(QMap<int, QByteArray> usersJSons);
    virtual bool sendCompressedUserJsonFiles(QMap<int, QByteArray> usersJSons);
    virtual bool sendCompressedUserJsonHashes(QMap<int, QByteArray> usersJSons);
    virtual bool createUsers();
    virtual bool createUser(QSharedPointer<User> user, int index);
    // Writes a file in up to `attempts` tries, then its progress line when `label` is set.
    bool writeFileWithRetries(const QString& name, const char* data, int size, int attempts, const QString& label);
    // Fails the upload step with its error.
    bool failUpload(Upgrader::SendConfigError error);
    // Fails the upload at a login again, keeping why for lastReloginFailure.
    bool failRelogin();
    // Whether the files of the upload source are built, building them when they are not.
    bool uploadFilesReady();

    // The user table.
    enum UserWrite { UserWriteStored, UserWriteRefused, UserWriteFailed, UserWriteLost };
    UserWrite writeUserSlot(const QByteArray& record, int slot, QString* reason);
    CommandEnd writeUserWithRetries(const QByteArray& record, int slot, QString* reason);
    // The user table of createUsers, after its hold: how it ended, and why.
    CommandEnd writeUsers(QString* reason);
    bool mayWriteUsers();
    QSharedPointer<User> panelUser() const;
    int projectUsersCount() const;

    // One exchange: write the frame to the command port and read one reply into `reply`
    // (exactly the frame as received). False when either fails.
    bool exchange(const QByteArray& request, QByteArray& reply, int minSize, int maxSize, int trials = 10, int delayMs = 100,
                  bool disconnect = false);
    bool readReply(QByteArray& reply, int minSize, int maxSize, bool disconnect = false, int trials = 10, int delayMs = 100);
    MsgHandleType writeMsg(quint8 code, QByteArray& response, int responseSize, int port, bool disconnect, int trials,
                           int delayMs);
    // Drops what is buffered or already arrived on the socket.
    void discardUnread();
    // Whether the frame goes out while the controller holds no login of the session: the
    // login frame, the logoff and the remote events; every other command needs the login.
    bool goesWithoutLogin(const char* msg, int size, int port) const;
    // Writes one frame on the connected socket (writeMessage's steps after the connection).
    bool sendFrame(const char* msg, int size, int port, bool disconnect);
    // Whether a whole frame answers the request on its way.
    bool answersRequest(const QByteArray& frame) const;
    bool sendClosingBlock();
    void announceLoginFailure(LOGIN_RESULT result);
    // The login's own steps; login() adds what its followers must hear when it fails.
    LOGIN_RESULT attemptLogin();
    // The queries of a login the controller accepted (firmware, name, rights, number, brand,
    // serial number, hub): OK, or the failed login's result, told and ended.
    LOGIN_RESULT readIdentity();
    // Forgets what the last login read (version, name, rights, brand, number, serial, hub):
    // a new login knows only what its own controller tells, and a failed one tells nothing.
    void forgetIdentity();
    // How the query whose answer carries `code` ended; `taken` whether the query could use
    // its answer.
    ReplyFault queryFault(int code, bool taken) const;
    // Ends a login at the query `query`, which ended with `fault`: told with its reason, the
    // session closed (a refusal logs off, without a "Logoff OK"; anything else gives the
    // controller up).
    LOGIN_RESULT failLoginAt(const QString& query, ReplyFault fault);
    // Logs off what a failed login holds, without telling it as a logoff.
    void logoffFailedLogin();
    // Ends with a logoff the login that the controller may hold after its answers were lost.
    void endUnansweredLogin();
    // A job's scope: from here every login must answer with the serial it began with.
    class JobScope
    {
    public:
        explicit JobScope(Upgrader_515_517_296* session);
        ~JobScope();
        JobScope(const JobScope&) = delete;
        JobScope& operator=(const JobScope&) = delete;

    private:
        Upgrader_515_517_296* m_session;
        bool m_outer;
    };
    // Leaves the controller without a logoff from here, saying `why`: another login of ours
    // ends it, or the registry sends it later. The user is told `told`, unless the logoff
    // ends a failed login.
    void closeWithoutLogoff(const QString& why, const QString& told);
    void loginEndedElsewhere() override;
    // A request was refused for want of a login while the session counted as logged in: the
    // controller ended the login under it. The session is off, and says so.
    void controllerEndedLogin();
    static constexpr int RegistryLogoffConnectMs = 3000;
    static constexpr int RegistryLogoffReplyMs = 5000;
    // Reads the MAC address of a controller that answered serial 0; empty when none came.
    QByteArray readMacAddress();
    // The MAC address of the controller this login reached where it answered serial 0: the
    // one the login read, else asked once more (the login takes a refused or lost answer to
    // that query as none). Empty for another serial, without a login, or when none came.
    QByteArray macAddressOfSerialZero();
    // Before a job's first write: a job of serial 0 that knows no MAC address takes the one its
    // controller tells now, so that its later logins compare it. One that still tells none is
    // known by its route.
    void settleJobIdentity();
    // Whether this login reached the controller the job began with, by the rule of "same
    // controller" (ControllerRegistry::sameController) between the job's route and this
    // login's; the text naming both where it did not.
    bool isJobController(QString* other) const;
    // Reads the firmware version into the session; false when none that parses came.
    bool readFirmwareVersion();
    // Reads the controller's name into the session; false when no name came.
    bool readDriverName();
    bool waitAfterReset(int roundMs);
    // The reset command and the wait for the reboot, each round `roundMs`; its end in m_lastEnd.
    bool resetAndWait(int roundMs);
    // Sends the calibration frame and ends it: a reply, or after silence the value read back.
    CommandEnd rtcCalibrationEnd(const QByteArray& frame, QString* reason);
    QList<ExternalModule> externalDevicesList(quint8 innerCommand, bool* read = nullptr);
    static QByteArray hubFrame(quint8 inner, const QByteArray& payload, int totalLength);
    bool hubExchange(quint8 inner, const QByteArray& payload, int totalLength, QByteArray& reply, int maxReply, int trials);
    // A request to the hub that it acknowledges with the inner command `expected`, ended as
    // acknowledgedCommand ends it; an answer of another inner command leaves it unknown.
    CommandEnd hubCommand(quint8 inner, const QByteArray& payload, int totalLength, quint8 expected, int maxReply,
                          int trials, QString* reason, QByteArray* reply = nullptr);
    // A message to one module, acknowledged with the module command `answer`.
    CommandEnd moduleCommand(uint serialNum, quint8 command, const QByteArray& arguments, quint8 answer,
                             QByteArray* reply, QString* reason);
    bool moduleMessage(uint serialNum, quint8 command, const QByteArray& arguments, quint8 answer, QByteArray* reply);
    // The hub firmware upgrade after its checks: erase, blocks, restart; how it ended, and why.
    CommandEnd writeHubFirmware(const QByteArray& firmwareData, QString* reason);
    // Send changes after its checks: the edits that differ from the hub's table, then the table
    // read back; how it ended, and why (the report of what did not take).
    CommandEnd applyModuleChanges(const QList<ExternalModule>& devicesList, QString* reason);
    // Sleeps `ms`, or less when the program is asked to end meanwhile.
    void sleepMs(int ms);
    // Whether the program's end gives up the exchange under way: every one but a logoff's,
    // which still gets its answer. Each wait of the session looks at it once a slice.
    bool endGivesUp() const;
    // The next slice of a wait that ends at `deadline`.
    static int endSlice(const QDeadlineTimer& deadline);
    // Waits up to `ms` for the connection under way; false when it was not made, or the
    // program's end gave it up.
    bool waitForConnection(int ms);
    bool readDmxIn(QList<int>& values);
    bool sendEventFrame(const QByteArray& frame);
    // Builds the event's frame from the window's project on the calling thread, which must
    // be the one that set it, and sends it from the session's.
    void fireEvent(const QSharedPointer<ProjectEvent>& event, bool withValue, int value);
    // The code and number under which the controller knows an event; false for one it cannot run.
    bool eventCodeAndNumber(const Project* project, const QSharedPointer<ProjectEvent>& event, int& code,
                            int& number) const;
    // The event's number in this session's configuration image of the project, and a
    // delay's position in it; -1 while no image or list can tell.
    virtual int imageEventNumber(const Project* project, const QSharedPointer<ProjectEvent>& event) const;
    virtual int projectDelayIndex(const Project* project, const QSharedPointer<ProjectEvent>& event) const;
    class DriverMultipleFilesDownloader* beginReading(const QList<QPair<QString, QSharedPointer<QIODevice>>>& files);

    // Live mode: forgets the values it shows.
    void dropLiveScene();
    QByteArray liveFrame(quint32 switchInMs) const;

    QPointer<DriverFileDownloader> m_fileRead;
    QString m_proxyName;
    int m_fullSize = 0;
    int m_sentSize = 0;
    int m_transferMode = 4;
    bool m_connectionHeld = false;
    // The frame on its way is a logoff, which the program's end still waits for.
    bool m_logoffExchange = false;
    // The controller holds this session's login: from its acceptance to the logoff, the
    // controller's restart or a connection the session gave up. On the session's thread.
    bool m_loginHeld = false;
    std::atomic_bool m_hubJobCancel{false};
    QString m_name;
    int m_firmwareVersion[4] = {0, 0, 0, 0};
    mutable QMutex m_firmwareVersionMutex;
    mutable QMutex m_slaveUpgradersMutex;
    // Learnt at login on the session's thread, read where events are numbered.
    std::atomic<device_type_e> m_deviceType{DEVICE_NV515};
    int m_brand = -1; // -1: not read in this login
    int m_slaveId = 0;
    QList<Upgrader_515_517_296*> m_driversList;
    QList<QSharedPointer<Upgrader_515_517_296>> m_slaveUpgraders;
    mutable QRecursiveMutex m_sessionMutex;
    int m_transferStartTime = -1;
    Timings m_timings;
    // Live mode's values (null: live mode off) and the 50 ms timer of its next send, on the
    // session's thread.
    QByteArray m_liveValues;
    QTimer* m_liveTimer = nullptr;
    ConfigData m_configData;
    SendConfigState m_sendConfigState = SCS_Idle;
    mutable QRecursiveMutex m_uploadMutex;
    // The files the next upload sends, and why the last preparation failed.
    std::shared_ptr<const UploadFiles> m_upload;
    QString m_uploadError;
    QPair<QSharedPointer<char>, int> m_projectFile = qMakePair(QSharedPointer<char>(), 0);
    // Reply codes the request on its way is answered with; empty: any.
    QVector<quint8> m_expectedCodes;
    // The last wait got bytes but no frame it could take (bad length, cut short, too long).
    bool m_replyUnreadable = false;
    // The last wait got no byte at all.
    bool m_replySilent = false;
    // The last wait ended with the connection, closed or reset by the controller.
    bool m_replyConnectionEnded = false;
    // The last wait took exactly the answer to its request and left nothing unread.
    bool m_replyTakenWhole = false;
    // How the last exchange ended (ReplyAnswered: with a frame of the request's own), the
    // code of the frame it took, and a refusal's reason.
    ReplyFault m_replyFault = ReplyNotAsked;
    int m_replyCode = -1;
    int m_replyReason = 0;
    // Whether the firmware version was read in this login.
    bool m_firmwareVersionKnown = false;
    // A logoff that ends a failed login: not told as a logoff.
    bool m_quietLogoff = false;
    CommandEnd m_lastLogoffEnd = CommandNotDone;
    // The login is asked once more, after a logoff owed to its controller went by its route.
    bool m_loginAfterOwedLogoff = false;
    // What a login refused for a login of this computer found may be holding the controller.
    QString m_loginHolding;
    // A job (a send, a firmware upgrade, a reset and login again) is under way, and the
    // controller it began with: its route, the serial number it answered (`serialKnown`
    // false: the job's first login sets it) and, for serial 0, its MAC address where one was
    // told. Every login within it must reach that controller (isJobController). On the
    // session's thread.
    bool m_inJob = false;
    ControllerRoute m_job;
    // The job has asked its controller for the MAC address its logins had not told.
    bool m_jobMacAsked = false;
    // The serial number of the controller a send's click named for this session (the window's
    // login its dialog showed), which every login of the send must answer; and whether the
    // send's check is logging in. On the session's thread.
    quint32 m_clickSerial = 0;
    QByteArray m_clickMac;
    bool m_clickSerialKnown = false;
    bool m_checkingClick = false;
    Rdm515* m_rdm = nullptr;
};
Q_DECLARE_METATYPE(Upgrader_515_517_296::UpgradeInfo)
Q_DECLARE_METATYPE(QHostAddress)
