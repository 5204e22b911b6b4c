#pragma once

#include "link/communicationsecurity.h"
#include "link/nv268.h"
#include "link/upgrader.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QStringList>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcPanelSession)

class PanelFileReceiver;
class PanelFileSender;

// The session with one NV268 touch panel: one TCP connection to its login port, every
// exchange a request and its reply (Nv268 frames), run synchronously on the session's
// thread. Besides login and the panel's settings it uploads the configuration package,
// sends panel updates and downloads stored configurations.
class Upgrader_NV268 : public Upgrader
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString panelConfigName READ panelConfigName WRITE setPanelConfigName NOTIFY panelConfigNameChanged)

public:
    enum State { IdleState = 0, LoggingState = 1, SendAfterLogin = 2, SendingState = 3 };
    Q_ENUM(State)

    // The panel application version this program is made for, and the lowest one that
    // understands the settings operations.
    static const char* const touchpanelApplicationVersion;
    static const char* const lowestOperationsVersion;
    static const char* const ControllerLogin; // the account panels use on their controller

    explicit Upgrader_NV268(QObject* parent = nullptr);
    ~Upgrader_NV268() override;

    using Upgrader::changeUserPassword;
    using Upgrader::login;
    using Upgrader::reset;

    QString firmwareFilter() const override { return QStringLiteral("Nv268"); }
    QString minSupportedVersionString() const override { return QLatin1String(touchpanelApplicationVersion); }
    FirmwareVersion firmwareVersion() const override { return FirmwareVersion(m_applicationVersion); }
    bool isDeviceTypeAccepted(device_type_e type) const override { return type == DEVICE_NV268; }
    UpgraderType type() const override { return Device_NV268; }
    bool isLoggedIn() const override;
    bool isBusy() const override { return false; }
    QString getDriverType() const override { return QStringLiteral("NV268"); }
    QString getName() const override { return QStringLiteral("Unnamed"); }
    int getBrand() const override { return 0; }

    void setDriverParameters(const QString& address, const QString& userName, const QString& password);
    QString getFirmwareVersion();
    QString passwordString() const { return m_password; }
    State state() const { return m_state; }
    QString panelConfigName() const { return m_panelConfigName; }
    int getConfigIndex() const { return m_configIndex; }
    QString getDriverSerialNumber() const { return m_driverSerialNumber; }
    QString applicationVersion() const { return m_applicationVersion; }
    QString systemVersionString() const { return m_systemVersion; }

    // The configuration package of the session's project; `hash` receives the MD5 of its
    // database. Empty when there is no database to pack.
    QByteArray createConfigPackage(QByteArray* hash) const;
    // Why the package could not be made at the last check; empty when it was.
    QString uploadPreparationError() const { return m_preparationError; }
    // Why the last sendConfig failed, as its result tells it; empty after one that
    // succeeded. Readable on any thread once its uploadEnd has been told.
    QString lastSendFailure() const;
    QJsonDocument createJson(const QString& controllerPassword) const;

    // Bounds of the waits that the panel may stretch: the login reply (all waits of one
    // login together) and the silence allowed while a download is coming in.
    void setLoginTimeout(int ms) { m_loginTimeoutMs = ms; }
    int loginTimeout() const { return m_loginTimeoutMs; }
    void setDownloadTimeout(int ms) { m_downloadTimeoutMs = ms; }
    int downloadTimeout() const { return m_downloadTimeoutMs; }

    // Framing.
    QByteArray createMessage(const Nv268::msgHeader& header) const;
    template <typename T>
    QByteArray createMessage(Nv268::msgHeader header, const T& payload, bool encrypt) const
    {
        QByteArray bytes = Nv268::encode(payload);
        if (encrypt)
            bytes = m_security.encryptArray(bytes);
        header.length = bytes.size();
        return Nv268::encode(header) + bytes;
    }

    // Reads one reply with payload and the expected code. The payload is deciphered only
    // once all of it is in: with `waitMs` 0 nothing is waited for and a reply still
    // arriving stays where it is. A reply with another kind or code is left unread.
    template <typename T>
    bool readResponse(QIODevice* device, T& out, unsigned char code, int waitMs = 0)
    {
        QByteArray plain;
        if (!readResponsePayload(device, code, waitMs, &plain))
            return false;
        return Nv268::decode(plain, out);
    }

    // The panel update under way sends its chunks through here, the session's one way to
    // the panel: what an earlier exchange left unread is dropped, the chunk is written.
    // While the sender waits for a chunk's acknowledgement, no other exchange starts
    // before that acknowledgement is in (or its wait has passed).
    bool sendUpdateChunk(PanelFileSender* sender, const QByteArray& frame);
    void endFileSend(PanelFileSender* sender);
    // Ends the configuration download under way: its reason is kept for lastDownloadError().
    void endDownload(bool ok, const QString& reason);
    // True when the connection to the panel has gone; the session then holds no login.
    bool connectionGone();

    // Waits for one acknowledgement and hands its header to `check`.
    bool handleResponse(const std::function<bool(const Nv268::msgResponseHeader&)>& check);
    // Decodes the first 6 bytes as a reply header, whatever kind and code they carry.
    bool checkResponse(Nv268::msgResponseHeader& header, const QByteArray& bytes, bool encrypted) const;

    // Largest reply payload a query accepts (a short one for the replies that carry one
    // text or settings record), and largest configuration download.
    static const int MaxReplyPayload = 16 * 1024 * 1024;
    static const int ShortReplyPayload = 4096;
    static int maxReplyPayload(quint8 code);
    static const qint64 MaxDownloadSize = 512ll * 1024 * 1024;

public slots:
    ushort isUpgradeRequired() const override;
    device_type_e getDeviceType() const override { return DEVICE_NV268; }
    bool setLogicalAddress(uint32_t, uint16_t, uint16_t) override { return false; }
    bool upgradeHUBFirmware(QByteArray) override { return false; }
    QString requestExternalModuleLabel(uint) override { return QString(); }
    bool setExternalDeviceLabel(uint, QString) override { return false; }
    QPair<QString, QString> requestHUBFirmwareInfo() override { return qMakePair(QString(), QString()); }
    QList<kbd_dev_info_t> requestMissingDevices() override { return {}; }
    void setPidParams(int, float, float, float, float, float) override {}
    void setProject(Project* project) override { storeProject(project); }
    LOGIN_RESULT login(bool forceLogin) override;
    bool logoff() override;
    bool reset(bool) override { return false; }
    bool reset(int, bool) override { return false; }
    void requestDateTime() override {}
    void setDateTime(QDateTime) override {}
    QList<int> getDMXin() override { return {}; }
    QString requestSerialNumber() override;
    bool writeFile(QString, const char*, int) override { return false; }
    int getFileSize(QString) override { return 0; }
    bool deleteFile(QString) override { return false; }
    bool downloadMovies(QList<int>) override { return false; }
    bool requestCurrentUserRights() override { return false; }
    int getCurrentUserRights(uint8_t) override { return 0; }
    bool sendConfig() override;

    bool establishConnection(int port);
    bool requestSettings();
    bool requestNetworkSettings();
    bool requestDeviceName();
    bool requestSystemVersion();
    QList<Nv268::msgConfigInfo> requestConfigFileList();
    void setScreenSettings(Nv268::msgDisplaySettings settings);
    void setNetworkSettings(Nv268::msgNetwork settings);
    void setDeviceName(QString name);
    void changeUserPassword(QString userName, QString password);
    void clearAllConfiguraions();
    Upgrader::CheckSendEnum checkSending();
    void checkSendingSlot();

    void setState(State state);
    void setPanelConfigName(QString name);
    void setConfigIndex(int index) { m_configIndex = index; }
    // The package prepared at the check names the controller: another one is made at the send.
    void setDriverSerialNumber(const QString& serial);

    bool sendUpdate(QFileInfo file);
    bool sendUpdate(QIODevice* device);
    bool downloadConfigurations(QString fileName, QStringList configurations);
    bool downloadConfiguration(QString serialNumber);

    void bytesWritten(qint64 bytes);
    void readyRead() {}

signals:
    void stateChanged(Upgrader_NV268::State state);
    void panelConfigNameChanged(QString name);
    void checkSendingResult(Upgrader::CheckSendEnum result);
    void networkSettings(Nv268::msgNetwork settings);
    void deviceName(QString name);
    void softwareVersionRead(QString version);
    void systemVersion(QString version);
    void screenSettings(Nv268::msgDisplaySettings settings);
    void configList(QList<Nv268::msgConfigInfo> configs);
    // The list could not be read: why, for the user.
    void configListFailed(QString reason);
    void uploadProgressPercentage(int percent);
    // The update under way ended without the user: why, for the user. uploadEnd(false) follows.
    void updateFailed(QString reason);
    void abortUpdate();
    void downloadProgressPercentage(int percent);
    void abortDownloading();

protected:
    void applyLoginTarget(const LoginTarget& target) override;
    // The project database that goes into the package, and the names of the project's
    // touch-panel configurations; both come from the upload source.
    virtual QSharedPointer<QByteArray> projectDatabase() const;
    virtual QStringList projectConfigurationNames() const;

private:
    // What a login read that tells one panel from another: its serial number text, its
    // name and versions (`read`: a login that succeeded read them).
    struct Identity
    {
        QString serial;
        QString name;
        QString application;
        QString system;
        bool read = false;
    };
    // Why the panel that answers now is not the one `checked` read; empty when it is. A
    // serial decides; a panel that answered none is told by its name and versions.
    static QString otherPanelText(const Identity& checked, const Identity& now);
    // Ends a send that sent nothing, telling `reason` unless the session `told` it already.
    bool failSend(const QString& reason, bool told = false);
    bool operationsSupported() const;
    LOGIN_RESULT failLogin(LOGIN_RESULT result, bool clearLogged);
    // Clears what a login reads and tells it empty, so that nothing of an earlier one shows.
    void forgetPanel();
    // Ends a login at the query `query`, which ended with `fault`: told with its reason,
    // the connection closed.
    LOGIN_RESULT failLoginAt(const QString& query, ReplyFault fault);
    // Drops whatever an earlier exchange left unread, writes the frame and waits until
    // it is on its way.
    bool writeRequest(const QByteArray& frame, int writeWaitMs);
    // Writes bytes on the connected socket and waits until they are on their way: every
    // byte the session sends goes through here.
    bool sendBytes(const QByteArray& bytes, int writeWaitMs);
    // Lets the update under way take the acknowledgement it waits for, and the download
    // under way the rest of its file, before another exchange starts.
    void settleTransfers();
    bool waitUntilWritten(int ms);
    bool waitForBytes(qint64 count, QDeadlineTimer deadline);
    bool readResponsePayload(QIODevice* device, unsigned char code, int waitMs, QByteArray* plain);
    template <typename T>
    bool query(quint8 request, quint8 reply, int readWaitMs, T& out);
    void command(const QByteArray& frame, quint8 acknowledgement, const std::function<void()>& onAcknowledged = {});

    QString m_password;
    State m_state = IdleState;
    int m_configIndex = 0;
    QString m_driverSerialNumber;
    // The package made by the check, sent by the next sendConfig.
    QByteArray m_preparedPackage;
    QByteArray m_preparedHash;
    QString m_preparationError;
    QString m_panelConfigName;
    CommunicationSecurity m_security;
    bool m_uploading = false;
    qint64 m_uploadedBytes = 0;
    qint64 m_uploadSize = 0;
    QString m_applicationVersion;
    QString m_systemVersion;
    // This login's identity, and the one the send's check read: the send goes only to that panel.
    Identity m_identity;
    Identity m_checkedIdentity;
    QString m_sendFailure;
    mutable QMutex m_sendFailureMutex;
    int m_loginTimeoutMs = 30000;
    // How the last query ended and the code of an answer not its own.
    ReplyFault m_queryFault = ReplyAnswered;
    int m_queryDetail = 0;
    int m_downloadTimeoutMs = 10000;
    QPointer<PanelFileSender> m_fileSend;
    QPointer<PanelFileReceiver> m_fileReceive;
};
