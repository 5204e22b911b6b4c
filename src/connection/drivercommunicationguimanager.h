#pragma once

#include "link/upgrader.h"
#include "core/userprompts.h"

#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DesignerWindow;
class MultiDriverInfo;
class MultiUpgrader;
class Project;
class ProjectScene;
class QFile;
class QThread;
class Upgrader_515_517_296;
class Upgrader_NV268;

// The GUI-thread front of the controller family of the run: it owns the controller
// session (on the "Upgrader thread"), the touch-panel session (on a thread of its own)
// and the multi-device sender, turns login, logoff, send and download results into the
// user's messages and the program's state, and relays the session's signals so views
// listen to the manager and never to a session. It has no widgets: the controller menu
// and the connection windows are built on top of it by the views, which follow its
// signals and install the few hooks that need a window.
class DriverCommunicationGUImanager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QSharedPointer<Upgrader_NV268> panelUpgrader READ panelUpgrader WRITE setPanelUpgrader NOTIFY
                   panelUpgraderChanged)

public:
    enum State { Idle = 0, Uploading = 1, SendAfterLogin = 3 };
    Q_ENUM(State)

    // The send dialog's modes, by what the project holds.
    enum DialogMode {
        NoDialogRequired = 0,
        SingleDriver = 1,
        SingleDriverAndPanels = 2,
        MultipleDrivers = 3,
        MultipleDriversAndPanels = 4
    };
    Q_ENUM(DialogMode)

    // A bare front-end without sessions; `setUpgrader` attaches one.
    explicit DriverCommunicationGUImanager(QObject* parent = nullptr);
    // The front-end of a family ("NV515", "NV517", "NV296"): the sessions are made through
    // the window and started on their threads. Another family string gives no controller
    // session and no sender; the panel session exists all the same.
    DriverCommunicationGUImanager(DesignerWindow* window, const QString& driverString, QObject* parent);
    ~DriverCommunicationGUImanager() override;

    // The current controller session; null when none exists.
    Upgrader* getUpgrader() const { return m_upgrader; }
    // The same session when it is a controller of the NV515 / NV517 / NV296 family; null otherwise.
    Upgrader_515_517_296* upgrader_515_517_296() const;
    // The current session when it is shared; null otherwise.
    QSharedPointer<Upgrader> upgrader() const { return m_upgrader ? m_sharedUpgrader : nullptr; }
    // Attaches a session (not owned) and relays its signals, queued when it lives on
    // another thread.
    void setUpgrader(Upgrader* upgrader);
    // Attaches a session whose ownership the manager shares.
    void setUpgrader(QSharedPointer<Upgrader> upgrader);
    bool isLoggedIn() const { return m_upgrader && m_upgrader->isLoggedIn(); }
    // Why no other file transfer (a download, an upload, a log or SD file) may start on the
    // window's session now, as the user reads it; empty while none is under way.
    QString fileTransferRefusal() const;
    // Why no command that changes the controller (a file deleted, a reset, its name, clock,
    // network, password, memory or firmware) may go out on the window's session now: a send
    // writes to the controller. Empty when one may.
    QString controllerChangeRefusal() const;
    // The command that changes the controller under way on the window's session (Reset and
    // relogin, a hub upgrade, ...), as a user reads it; empty when none is.
    QString controllerCommandUnderWay() const;
    bool hasControllerCommandUnderWay() const { return !controllerCommandUnderWay().isEmpty(); }
    // Marks the front-end as going down with the application.
    void setQuitting(bool quitting) { m_quitting = quitting; }
    bool isQuitting() const { return m_quitting; }
    // The search dialog logs in on its own at start-up.
    void setAutologin(bool autologin) { m_autologin = autologin; }
    bool isAutologin() const { return m_autologin; }
    bool isUploading() const { return m_uploading; }
    // From the click of a send (its checks included) to its end.
    bool isSending() const;

    State state() const { return m_state; }
    void setState(State state);
    QSharedPointer<Upgrader_NV268> panelUpgrader() const { return m_panelUpgrader; }
    MultiUpgrader* multiUpgrader() const { return m_multiUpgrader.get(); }
    QThread* upgraderThread() const { return m_thread; }
    QThread* panelThread() const { return m_panelThread; }
    Project* project() const;
    void setProject(Project* project);
    QString driverString() const { return m_driverString; }
    QString getFileExtension() const { return m_fileExtension; }
    QStringList getFileExtensions() const { return m_fileExtensions; }

    DialogMode dialogModeSelector() const;
    // A send can go straight to `session` when it is logged in to a controller that is no
    // NV296 slave; `target` is then that controller with the session's login.
    static bool directSendTarget(Upgrader* session, MultiDriverInfo* target);
    int slaveConfigCount() const;
    int panelConfigCount() const;

    // The family type strings the program supports, compared exactly.
    static QStringList supportedDrivers();
    static bool isDriverSupported(const QString& driverType);
    // "cfg515" gives "NV515"; a suffix of no supported family gives a null text.
    static QString getDriverType(const QString& suffix);
    // The session for a controller model name ("NV515", "NV517", "NV296"), without parent;
    // null for any other name.
    static Upgrader* createUpgrader(const QString& type);
    // The text of a login problem's box: the reason the session gave, when it gave one.
    static QString loginProblemText(const Upgrader::LoginData& loginData);

    // Hooks the views install, as the manager opens no window itself.
    // The send dialog for a mode other than the direct send.
    using SendDialogHook = std::function<void(DialogMode mode)>;
    void setSendDialogHook(SendDialogHook hook) { m_sendDialogHook = std::move(hook); }
    // Lets the user choose recorded shows (name, controller index) and downloads them into
    // the project; false when the show download failed or was cancelled.
    using RecordedShowsHook = std::function<bool(Project* project, const QList<QPair<QString, int>>& shows)>;
    void setRecordedShowsHook(RecordedShowsHook hook) { m_recordedShowsHook = std::move(hook); }

    // The project a downloaded project file holds, or null with the reason. The file is a
    // compressed database, a zip holding "project.cfg" or a plain database.
    Project* readDownloadedProject(QFile* file, const QList<QSharedPointer<QIODevice>>& binFiles,
                                   QString* problem) const;

    // Re-applies the translated texts of the controller menu; the menu listens.
    void updateMenuTexts() { emit menuTextsChanged(); }

public slots:
    // Shows the search and login dialog (through `connectRequested`).
    void slotConnect();
    // Asks the session to log off the controller, on the session's own thread. While a send
    // goes to that controller the logoff waits for the send's end, and says so at once.
    void slotLogoffRequested();
    // Upload: while one is under way, shows its progress window again instead.
    void slotSendConfig();
    // The progress window of an upload was closed: tells the user the upload goes on.
    void sendingRejected();
    // Download: while a send goes to the controller it waits for the send's end and says so
    // at once; while one is under way, shows its window again.
    void slotReadConfig();
    // The download window was closed by the user: the download under way ends, with a message.
    void downloadRejected();
    void slotCheckConfiguration();
    // Writes the administrator's controller configuration and the counts of the indexed
    // items of the project's image into a JSON file the user chooses.
    void slotExportIndexes();
    // Asks for the Modbus report of the project (through `modbusReportRequested`).
    void slotShowModbusRaport();
    void setPanelUpgrader(QSharedPointer<Upgrader_NV268> newPanelUpgrader);
    void slotDownloadCompleted(bool ok, int time, QString errorString, QList<QSharedPointer<QIODevice>> files);

protected slots:
    void slotLoginResult(Upgrader::LOGIN_RESULT result, Upgrader::LoginData loginData);
    void slotLoggedOff(bool ok);
    void loginToPanelResult(Upgrader::LOGIN_RESULT result, Upgrader::LoginData loginData = Upgrader::LoginData());
    // A login the session was asked for did not start (a send took the session first).
    void onLoginRefused(QString reason);
    void onUploadBegin();
    void onConfigUploadBegin();
    void onMultiUploadEnd(bool success);
    void onUploadEndMessage(UserPrompts::Icon icon, QString message);
    // A logoff that waited for the send is asked for once the send has let its sessions go.
    void onSendBusyChanged(bool busy);

signals:
    void stateChanged(DriverCommunicationGUImanager::State state);
    void panelUpgraderChanged(QSharedPointer<Upgrader_NV268> panelUpgrader);
    // The menu's entries follow these.
    void actionsStateChanged();
    // The project the front-end works with, after each setProject.
    void projectChanged(Project* project);
    void menuTextsChanged();

    // Relays of the session's signals.
    void loginResult(Upgrader::LOGIN_RESULT result);
    void loggedOff(bool ok);
    void loggedChanged(bool logged);
    void adminPasswordChanged(bool ok);
    void driverDateTime(QDateTime dateTime);
    void driverDateTimeSet(bool ok);
    void resetOk();
    void error();
    void sendText(QString text);
    void sendProgressText(QString text);
    void percentageUploadChanged(float percent);
    void percentageDownloadChanged(float percent);
    void liveModeEnded();
    void driverName(QString name);
    // The session refused a transfer asked of it (a send took it after the click), and why.
    void transferRefused(QString what, QString reason);
    // An SD file transfer that started has ended.
    void fileTransferEnded(bool result, QString source, QString destination, QString reason);
    // A file deletion asked of the session has ended.
    void fileDeleted(Upgrader::CommandEnd end, QString name, QString reason);

    // Requests to the sessions, delivered on their threads.
    void readConfigReq(QString fileName);
    void signalLogin(bool force);
    void logoff();
    void goToLiveModeScene(QSharedPointer<ProjectScene> scene);
    void runEvent(QSharedPointer<ProjectEvent> event);
    void runEventValue(QSharedPointer<ProjectEvent> event, int value);
    void uploadFile(QString source, QString destination);
    void downloadFile(QString source, QString destination);
    void deleteFile(QString fileName);
    void loginToPanel(bool force);
    void logoutFromPanel();
    void upgradeFirmware(QString fileName, bool checkCurrentVersion);
    // A controller whose firmware is too old was reached (after a login or a send): the
    // views offer the update.
    void firmwareUpdateOffered(device_type_e deviceType);

    // For the connection windows.
    void connectRequested();
    void sendWindowShowRequested();
    void sendEnded(bool success);
    void sendEndMessage(UserPrompts::Icon icon, QString message);
    // The send has let its controllers go (it may still be showing its result).
    void sendReleased();
    // A command that changes the controller has ended on the window's session.
    void controllerCommandEnded();
    void downloadWindowShowRequested();
    void downloadWindowHideRequested();
    void downloadSucceeded();
    void downloadFailed(QString reason);
    void monitoringHideRequested();
    void panelLoggedIn();
    void modbusReportRequested(Project* project);
    // The front-end is going: whoever holds its sessions lets go now.
    void shuttingDown();

private:
    void connectSession(Upgrader* upgrader);
    // Event and live-mode requests run on this thread, which edits the project and its
    // scenes; the session sends the bytes.
    void connectEventRequests(Upgrader* session);
    // Follows the live scene here, where the window changes it, and hands the session its
    // values; a null scene ends live mode at once.
    void followLiveScene(QSharedPointer<ProjectScene> scene);
    // Reads the live scene for the session once per turn of the event loop, however many
    // of its channels changed in that turn.
    void readLiveSceneSoon();
    void toIdle();
    // Download, asked for now (0) or at a click the window numbered `request` (a download
    // that waited for a send).
    void startDownload(quint64 request);
    // The download that waited for an upload, once the ground is free; says why when it cannot run.
    void startWaitingDownload(quint64 request);
    // A box about what waited for the send, once the send's own result box has closed.
    void tellWhenFree(const QString& title, const QString& text);
    void showLoginBox(UserPrompts::Icon icon, int timeoutMs, const QString& title, const QString& text);

    DesignerWindow* m_window = nullptr;
    QString m_driverString;
    QString m_fileExtension;
    QStringList m_fileExtensions;
    QPointer<Upgrader> m_upgrader;
    QSharedPointer<Upgrader> m_sharedUpgrader;
    QSharedPointer<Upgrader_NV268> m_panelUpgrader;
    QThread* m_thread = nullptr;
    QThread* m_panelThread = nullptr;
    std::unique_ptr<MultiUpgrader> m_multiUpgrader;
    QPointer<Project> m_project;
    QWeakPointer<ProjectScene> m_liveScene;
    QMetaObject::Connection m_liveSceneChanged;
    QMetaObject::Connection m_liveSceneChangedAsWhole;
    bool m_liveReadPending = false;
    State m_state = Idle;
    bool m_quitting = false;
    bool m_autologin = false;
    bool m_uploading = false;
    // A logoff was asked for while a send went to the controller.
    bool m_logoffAfterSend = false;
    // A download was asked for while a send went to the controller, and the window's
    // number of its request (0 when the window gave none).
    bool m_downloadAfterSend = false;
    quint64 m_waitingDownloadRequest = 0;
    // Whether the waiting Download was asked before the waiting Disconnect.
    bool m_downloadAskedFirst = false;
    // From the request of a download to its result.
    bool m_downloading = false;
    SendDialogHook m_sendDialogHook;
    RecordedShowsHook m_recordedShowsHook;
};
