#pragma once

#include "link/multiupgraderresults.h"
#include "link/multiupgradertargets.h"
#include "link/upgrader.h"
#include "core/userprompts.h"
#include "model/hardware/multidriverinfo.h"

#include <QDeadlineTimer>
#include <QList>
#include <QPair>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

#include <functional>

class Project;
class Upgrader_515_517_296;
class Upgrader_NV268;

Q_DECLARE_LOGGING_CATEGORY(lcMultiUpgrader)

// Sends the open project to several devices at once: a master with its slaves, or
// independent controllers, and touch panels. Every target gets its own session on its
// own thread; all are checked in parallel, and only when every one passed are they told
// to send. Lives on the GUI thread and hears from the sessions through queued signals.
// The sessions send a copy of the project taken when the send starts, never the
// window's project, which the user may edit, replace or close while they send.
class MultiUpgrader : public QObject
{
    Q_OBJECT

public:
    explicit MultiUpgrader(QObject* parent = nullptr);
    // Where the connection front-end's current session comes from; the front-end's
    // registry installs it.
    static void setCurrentSessionProvider(std::function<QSharedPointer<Upgrader>()> provider);
    ~MultiUpgrader() override;

    // Whether the window may send the project, as the one gate of every send decides it
    // (SendGate): when not, tells the user why (what the read left out or changed, with
    // advice that fits where the project came from; the users to rename; the limits; the
    // image's checks) and gives false. Brings the zones' channels up to date first.
    static bool mayBeSent(Project* project);
    // Why a project whose reading left out or changed something is not sent, and what to do.
    static QString refusalText(const Project& project);

    Project* project() const { return m_project; }
    // From the start of a send's checks to its last report: the sessions are in use.
    bool isBusy() const { return m_busy; }
    const QList<QSharedPointer<DriverSendingStruct>>& driverTargets() const { return m_drivers; }
    const QList<QSharedPointer<PanelSendingStruct>>& panelTargets() const { return m_panels; }
    const QList<QSharedPointer<Upgrader_515_517_296>>& sendList() const { return m_sendList; }

    virtual Upgrader_515_517_296* createMasterUpgrader() const { return nullptr; }
    virtual Upgrader_515_517_296* createSlaveUpgrader() const { return createMasterUpgrader(); }

public slots:
    void setProject(Project* project) { m_project = project; }
    void setDrivers(QList<MultiDriverInfo> drivers);
    void addUpgrader(QSharedPointer<Upgrader_515_517_296> upgrader, int driverNumber, QString driverName,
                     bool remember = false, bool remove = false);
    // A touch panel to send to, at `address` and its row's login `port` (-1: the panels' own).
    void addTouchpanel(QString panelName, QString address, QString username, QString password,
                       QString driverSerialNumber, int configIndex, bool remember, int port = -1);
    void moveUpgradersToThreads();
    void sendConfig();
    void sendDriverConfig();
    void sendPanelConfig();
    void checkDrivers();
    void checkPanels();
    void clear();

signals:
    void uploadBegin();
    void configUploadBegin();
    void uploadEnd(bool ok);
    // What the box that tells a successful end adds to its text; just before uploadEnd(true).
    void uploadEndMessage(UserPrompts::Icon icon, QString message);
    void uploadingProgressChanged(double progress);
    void sendProgressText(QString text);
    void allDriversChecked();
    void allPanelsChecked();
    void allDevicesChecked();
    void checkingDriversErrorMessage(QString message);
    void upgradeFirmware(QString filename, bool checkVersion = false);
    // The front-end's own session is the lone target and its firmware is too old: the
    // front-end offers the firmware update.
    void outdatedFirmware(device_type_e deviceType);
    // The send's sessions are taken (from the start of its checks) or let go (after its
    // last report, or when its checks failed).
    void busyChanged(bool busy);
    // The send waits for a login under way to end before it takes its sessions; `text` says
    // so for the user. It starts by itself, or ends with uploadEnd(false) and the reason.
    void waitingForLogin(QString text);

protected slots:
    void checkingkDriverResult(Upgrader::CheckSendEnum result);
    void checkingPanelResult(Upgrader::CheckSendEnum result);
    void sendingDriverError(Upgrader::SendConfigError error);
    void upgraderUploadEnd(bool ok);
    void slotPercentageUploadChanged(float percent);
    void slotSendProgressText(QString s);
    void onAllDevicesChecked();

protected:
    // The session of one controller target; tests give theirs shorter waits.
    virtual Upgrader_515_517_296* createTargetSession(const MultiDriverInfo& info) const;
    // The session of one touch-panel target, before its address and login are set.
    virtual Upgrader_NV268* createPanelSession() const;

private:
    QSharedPointer<DriverSendingStruct> driverTargetOf(QObject* session) const;
    QSharedPointer<PanelSendingStruct> panelTargetOf(QObject* session) const;
    bool allDriversAreChecked() const;
    bool allPanelsAreChecked() const;
    bool isCurrentSession(const Upgrader* session) const;
    void emitProgress();
    // The result of a send whose checks failed: what kept each device back.
    QString checkFailuresReport();
    // A send that ends before its upload, its result still to show: lets go of its sessions
    // and their logins, keeping the targets.
    void endBeforeUpload();
    // Logs off every session of the send but the front-end's, each on its own thread.
    void letGoOfLogins();
    // What each device got (its name, the text), once every device's send has ended; empty
    // when all succeeded.
    QList<QPair<QString, QString>> uploadEndReport() const;
    void showReport(const QString& text);
    // The slaves a master names in its image, each with the serial number of the controller
    // its session logged in to at the check; a note for each row remembered with another.
    QList<MultiDriverInfo> checkedSlaves(QList<QPair<QString, QString>>* notes) const;
    // Says the notes of the send's end in the progress console and adds them to the lines of
    // its result box; gives them as plain text.
    QString tellSerialNotes(QStringList* lines);
    // The controller a panel is to be told it pairs with: the one that answered the check of
    // the send's row for it, where that row was remembered with another serial number, with
    // a note; the row's own otherwise.
    QString checkedPairSerial(const PanelSendingStruct& panel, QList<QPair<QString, QString>>* notes) const;
    // One send at a time, holding its sessions, file channels included, from its click to
    // its end. Taking them fails, holding none, with the text for the user, while another
    // transfer runs on one of them.
    // `loginUnderWay` names the login that keeps the send from starting, when one does.
    bool setBusy(bool busy, QString* refusal = nullptr, QString* loginUnderWay = nullptr);
    // Takes the send's sessions and starts its checks, or waits for a login under way.
    void startSend();
    // Why the send goes nowhere when two of its rows may lead to one controller (by the rule
    // ControllerRegistry::mayBeSameController keeps: at the click by their routes, after the
    // checks by the serials that answered); empty when every row has a controller of its own.
    QString sameControllerRefusal() const;
    // Once every target answered: holds their controllers by those serials, or says why
    // the send may not write (a transfer under way to one of them on another session).
    QString holdAnsweredSerials();
    // Hands every target the copy of the project and the database the send is built from.
    bool takeUploadSource();
    // Makes the targets of `drivers`, the window's session for the row `reuse` (-1: none); a
    // session made for `clickRow`, which the window's session served at the click, must find
    // the controller of `shown` there.
    void bindDrivers(const QList<MultiDriverInfo>& drivers, int reuse, int clickRow = -1,
                     const ControllerRoute& shown = ControllerRoute());
    // When the send starts after it waited: its controllers are those of its click. A row the
    // window's session served then gets a session of its own once the window's is logged in
    // elsewhere; a row whose controller the window's session logged in to meanwhile is sent on
    // that login.
    void rebindToTheClick();

    Project* m_project = nullptr;
    bool m_busy = false;
    // A send that waits for a login under way looks again every step, until the deadline.
    static constexpr int LoginWaitStepMs = 100;
    static constexpr int LoginWaitMs = 120000;
    QTimer m_loginWait;
    QDeadlineTimer m_loginWaitDeadline;
    bool m_loginWaitTold = false;
    QList<QSharedPointer<DriverSendingStruct>> m_drivers;
    QList<QSharedPointer<Upgrader_515_517_296>> m_sendList;
    QList<QSharedPointer<PanelSendingStruct>> m_panels;
    // Rows whose controller answered with another serial number: name, text.
    QList<QPair<QString, QString>> m_serialNotes;
    // The window's session as the click found it serving a row.
    QPointer<Upgrader> m_clickSession;
    // What the send is built from, for targets made after the click.
    QSharedPointer<Project> m_uploadCopy;
    QSharedPointer<QByteArray> m_uploadDatabase;
};
