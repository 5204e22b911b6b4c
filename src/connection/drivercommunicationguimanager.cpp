/*
 * Links the window's actions to the controller and touch panel sessions and turns their results
 * into message boxes and signals. Each session built here lives on a thread of its own: requests
 * leave as signals or direct calls, and answers come back to this object's thread. Uploads run
 * through the multi-device sender, whose begin, end and busy signals drive the upload flag and the
 * state. A download runs from startDownload() to slotDownloadCompleted(), with m_downloading set
 * in between. A Disconnect or download asked for while a send holds the controller is kept in
 * flags, which onSendBusyChanged() carries out when the controller is released.
 */
#include "connection/drivercommunicationguimanager.h"

#include "connection/communicationmanager.h"
#include "connection/designerwindow.h"
#include "images/projectstruct.h"
#include "link/firmwareversion.h"
#include "link/multiupgrader.h"
#include "link/multiupgrader296.h"
#include "link/multiupgradertargets.h"
#include "link/upgrader_515_517_296.h"
#include "link/upgrader_nv268.h"
#include "link/upgraderfactory.h"
#include "core/controllerfamily.h"
#include "core/preferences.h"
#include "model/hardware/multidriverinfo.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "projectfile/projectreader.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QDeadlineTimer>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <utility>

namespace {

// A downloaded project file is outside input: nothing larger than the reader takes is
// inflated or read.
constexpr qint64 kMaxProjectBytes = ProjectReader::kMaxStreamBytes;

// How long the front-end's end waits for a session's thread, idle once its jobs have ended.
constexpr qint64 kSessionThreadEndMs = 15000;

// Writes bytes to a temporary file the reader can open by name.
bool toTemporaryFile(QTemporaryFile& file, const QByteArray& bytes)
{
    if (!file.open() || file.write(bytes) != bytes.size())
        return false;
    // Closing writes out what is still buffered and lets the reader open the file by its name. The
    // file is removed with its QTemporaryFile object, so the caller keeps that object until
    // reading has ended.
    file.close();
    return true;
}

} // namespace

DriverCommunicationGUImanager::DriverCommunicationGUImanager(QObject* parent) : QObject(parent)
{
    // This constructor builds no session and no thread; a session is attached later through
    // setUpgrader(). The type is registered because login results arrive through queued
    // connections, which must copy their arguments by type name.
    qRegisterMetaType<Upgrader::LOGIN_RESULT>();
    connect(this, &DriverCommunicationGUImanager::goToLiveModeScene, this, &DriverCommunicationGUImanager::followLiveScene);
}

DriverCommunicationGUImanager::DriverCommunicationGUImanager(DesignerWindow* window, const QString& driverString,
                                                             QObject* parent)
    : QObject(parent), m_window(window), m_driverString(driverString)
{
    // The queued signals from the session threads carry these types. Qt cannot store an argument
    // of an unregistered type in an event, and such a call would not arrive.
    qRegisterMetaType<Upgrader::LOGIN_RESULT>();
    qRegisterMetaType<Upgrader::LoginData>();
    qRegisterMetaType<QList<QSharedPointer<QIODevice>>>();
    connect(this, &DriverCommunicationGUImanager::goToLiveModeScene, this, &DriverCommunicationGUImanager::followLiveScene);

    QSharedPointer<Upgrader> session;
    if (isDriverSupported(driverString)) {
        // The last three characters name the model: "NV515" gives "515", hence the extensions
        // "cfg515" and "yk515". For an unsupported name this block is skipped, which leaves the
        // extensions unset and builds neither a controller session nor a sender.
        const QString model = driverString.right(3);
        m_fileExtension = QStringLiteral("cfg") + model;
        m_fileExtensions = QStringList{m_fileExtension, QStringLiteral("yk") + model};
        // The session must have no parent: Qt refuses to move an object with a parent to another
        // thread, and the shared pointer below is to be its owner.
        Upgrader* created = window ? window->createUpgrader(driverString) : createUpgrader(driverString);
        if (created)
            session = QSharedPointer<Upgrader>(created, deleteSessionOnItsThread);
        m_multiUpgrader = std::make_unique<MultiUpgrader296>();
    }

    // The thread object is made even without a session, but then never started. The destructor
    // treats both cases alike, since quit() and wait() return at once on a thread that does not
    // run.
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Upgrader thread"));
    if (session) {
        // The session changes threads before it is wired or registered. From then on, an automatic
        // connection from this object to it is queued, so a slow exchange with the device does not
        // hold up the window.
        session->moveToThread(m_thread);
        m_thread->start(QThread::InheritPriority);
        m_sharedUpgrader = session;
        m_upgrader = session.data();
        connectSession(session.data());
        // Registered last, so that whoever hears of the new current session finds its thread
        // running and its signals already connected here.
        CommunicationManager::getInstance()->setCurrentUpgrader(session);
    }

    // The sender stays on this object's thread, so these slots run directly inside its emits. Its
    // upload end comes to onMultiUploadEnd(), which returns the front-end to idle before it passes
    // the result on.
    if (m_multiUpgrader) {
        MultiUpgrader* sender = m_multiUpgrader.get();
        connect(sender, &MultiUpgrader::uploadBegin, this, &DriverCommunicationGUImanager::onUploadBegin);
        connect(sender, &MultiUpgrader::configUploadBegin, this, &DriverCommunicationGUImanager::onConfigUploadBegin);
        connect(sender, &MultiUpgrader::uploadEnd, this, &DriverCommunicationGUImanager::onMultiUploadEnd);
        connect(sender, &MultiUpgrader::uploadEndMessage, this, &DriverCommunicationGUImanager::onUploadEndMessage);
        connect(sender, &MultiUpgrader::upgradeFirmware, this, &DriverCommunicationGUImanager::upgradeFirmware);
        connect(sender, &MultiUpgrader::outdatedFirmware, this, &DriverCommunicationGUImanager::firmwareUpdateOffered);
        connect(sender, &MultiUpgrader::busyChanged, this, &DriverCommunicationGUImanager::onSendBusyChanged);
        connect(sender, &MultiUpgrader::waitingForLogin, this, [this](const QString& text) {
            if (!m_quitting)
                showLoginBox(UserPrompts::Icon::Information, 5000, tr("Upload"), text);
        });
    }

    // The panel session is built whatever the controller family is, even for an unsupported name.
    // It has a thread of its own, so a panel login and a controller transfer do not wait for each
    // other.
    auto* panel = new Upgrader_NV268;
    m_panelUpgrader = QSharedPointer<Upgrader_NV268>(panel, deleteSessionOnItsThread);
    m_panelThread = new QThread;
    m_panelThread->setObjectName(QStringLiteral("Touch panel thread"));
    panel->moveToThread(m_panelThread);
    m_panelThread->start(QThread::InheritPriority);
    connect(this, &DriverCommunicationGUImanager::loginToPanel, panel, qOverload<bool>(&Upgrader::login), Qt::QueuedConnection);
    connect(this, &DriverCommunicationGUImanager::logoutFromPanel, panel, &Upgrader::logoff, Qt::QueuedConnection);
    connect(panel, &Upgrader::loginRefused, this, &DriverCommunicationGUImanager::onLoginRefused, Qt::QueuedConnection);
    connect(panel, &Upgrader::loginResultWithData, this, &DriverCommunicationGUImanager::loginToPanelResult,
            Qt::QueuedConnection);
}

DriverCommunicationGUImanager::~DriverCommunicationGUImanager()
{
    // The sender may hold the session; the sessions are released onto their threads,
    // which delete them as they finish, and each thread is waited for before it goes.
    emit shuttingDown();
    // The hooks go first: from here on nothing in the teardown can open a dialog through them.
    m_recordedShowsHook = nullptr;
    m_sendDialogHook = nullptr;
    // The sender lets its sessions go as it ends: no logoff is asked for then.
    if (m_multiUpgrader)
        disconnect(m_multiUpgrader.get(), nullptr, this, nullptr);
    m_multiUpgrader.reset();
    // The registration is withdrawn while m_sharedUpgrader still holds the session to compare
    // with. If another front-end has registered its own session since, the two differ and that
    // registration stays.
    if (CommunicationManager::getInstance()->currentUpgrader() == m_sharedUpgrader && m_sharedUpgrader)
        CommunicationManager::getInstance()->setCurrentUpgrader({});
    // The connections are cut before the references go, so that a signal of the ending session
    // does not call into this half-destroyed object.
    if (m_upgrader)
        disconnect(m_upgrader, nullptr, this, nullptr);
    m_upgrader.clear();
    m_sharedUpgrader.reset();
    m_panelUpgrader.reset();
    for (QThread* thread : {m_thread, m_panelThread}) {
        if (!thread)
            continue;
        // The thread is told to quit after the references above were released, so that a session's
        // deletion has been handed to its thread before the event loop ends. Quitting earlier
        // would turn that order round.
        thread->quit();
        // Every wait of a session on its device has a deadline, so its thread ends; one that
        // has not by then is left to the process's end, never deleted while it runs.
        if (!thread->wait(QDeadlineTimer(kSessionThreadEndMs))) {
            qCWarning(lcUpgrader) << "a session's thread did not end; it is left running:" << thread->objectName();
            continue;
        }
        delete thread;
    }
}

void DriverCommunicationGUImanager::setUpgrader(QSharedPointer<Upgrader> upgrader)
{
    // The raw overload runs first: it cuts the connections of the previous session while
    // m_sharedUpgrader still holds it. Assigning the new pointer before that could delete the old
    // session while it is still wired.
    setUpgrader(upgrader.data());
    m_sharedUpgrader = upgrader;
}

void DriverCommunicationGUImanager::setUpgrader(Upgrader* upgrader)
{
    // Both directions are cut, this object's slots on the session and the session's slots on this
    // object. With just one cut, a later request would still reach the old session.
    if (m_upgrader) {
        disconnect(m_upgrader, nullptr, this, nullptr);
        disconnect(this, nullptr, m_upgrader, nullptr);
    }
    // A shared reference to a different session is dropped, which ends that session if it was the
    // last one. Passing the pointer already held keeps the reference, and passing null detaches
    // whatever was attached.
    if (m_sharedUpgrader.data() != upgrader)
        m_sharedUpgrader.reset();
    m_upgrader = upgrader;
    if (!upgrader)
        return;
    // An attached session is followed and relayed only; its results show no boxes.
    connect(upgrader, &Upgrader::loginResult, this, &DriverCommunicationGUImanager::loginResult, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::loggedOff, this, &DriverCommunicationGUImanager::loggedOff, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::driverDateTime, this, &DriverCommunicationGUImanager::driverDateTime,
            Qt::QueuedConnection);
    connect(upgrader, &Upgrader::driverName, this, &DriverCommunicationGUImanager::driverName, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::loggedChanged, this, &DriverCommunicationGUImanager::loggedChanged,
            Qt::QueuedConnection);
    connect(upgrader, &Upgrader::liveModeEnded, this, &DriverCommunicationGUImanager::liveModeEnded,
            Qt::QueuedConnection);
    connectEventRequests(upgrader);
    connect(this, &DriverCommunicationGUImanager::logoff, upgrader, &Upgrader::logoff, Qt::QueuedConnection);
}

void DriverCommunicationGUImanager::connectEventRequests(Upgrader* session)
{
    // Carried out here, on the thread that edits the project: the session numbers the event
    // from the project on this thread and queues only the frame to its own. Live scenes
    // take the same way (followLiveScene).
    connect(this, &DriverCommunicationGUImanager::runEvent, session, &Upgrader::runEvent, Qt::DirectConnection);
    connect(this, &DriverCommunicationGUImanager::runEventValue, session, &Upgrader::runEventValue,
            Qt::DirectConnection);
}

void DriverCommunicationGUImanager::followLiveScene(QSharedPointer<ProjectScene> scene)
{
    // The scene is held weakly, so following it does not keep a removed scene alive. When the same
    // scene is announced again its connections stay as they are, which avoids a second read for
    // each change, and the call goes straight on to a fresh read.
    if (m_liveScene.toStrongRef() != scene) {
        disconnect(m_liveSceneChanged);
        disconnect(m_liveSceneChangedAsWhole);
        m_liveScene = scene;
        if (scene) {
            m_liveSceneChanged = connect(scene.data(), &ProjectScene::valueChanged, this,
                                         &DriverCommunicationGUImanager::readLiveSceneSoon);
            m_liveSceneChangedAsWhole = connect(scene.data(), &ProjectScene::allValuesChanged, this,
                                                &DriverCommunicationGUImanager::readLiveSceneSoon);
        }
    }
    // The end of live mode goes to the session at once, without the delay used for values. A read
    // still pending then finds no scene and sends nothing, so it cannot start live mode again.
    if (!scene) {
        if (m_upgrader)
            m_upgrader->goToLiveModeScene({});
        return;
    }
    readLiveSceneSoon();
}

void DriverCommunicationGUImanager::readLiveSceneSoon()
{
    // Changes within one turn of the event loop are gathered into one read. If a scene changes
    // five values in a row, the first call starts the timer, the other four return here, and the
    // read sees all five.
    if (m_liveReadPending)
        return;
    m_liveReadPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the read, so that a change made while the scene is being read asks for
        // another read instead of being lost.
        m_liveReadPending = false;
        const QSharedPointer<ProjectScene> scene = m_liveScene.toStrongRef();
        // No live frame reaches a controller a send writes to: it would go out under the upload.
        if (scene && m_upgrader && m_upgrader->controllerChangeRefusal().isEmpty())
            m_upgrader->goToLiveModeScene(scene);
    });
}

// Wires the session that this front-end built itself. Some of its signals go to handlers here that
// show boxes or change the state, and the others are relayed under this object's own signals. A
// session attached through setUpgrader() gets a smaller set of connections and no boxes.
void DriverCommunicationGUImanager::connectSession(Upgrader* s)
{
    connect(s, &Upgrader::uploadBegin, this, &DriverCommunicationGUImanager::onUploadBegin);
    connect(s, &Upgrader::loginResult, this, &DriverCommunicationGUImanager::actionsStateChanged);
    connect(s, &Upgrader::loggedOff, this, &DriverCommunicationGUImanager::actionsStateChanged);
    // The login result with data comes to the handler that tells the user, while the plain
    // loginResult is relayed further down for other listeners. A change to the boxes therefore
    // does not alter what those listeners receive.
    connect(s, &Upgrader::loginResultWithData, this, &DriverCommunicationGUImanager::slotLoginResult);
    connect(s, &Upgrader::loginRefused, this, &DriverCommunicationGUImanager::onLoginRefused, Qt::QueuedConnection);
    connect(s, &Upgrader::loggedOff, this, &DriverCommunicationGUImanager::slotLoggedOff);

    const auto q = Qt::QueuedConnection;
    connect(s, &Upgrader::adminPasswordChanged, this, &DriverCommunicationGUImanager::adminPasswordChanged, q);
    connect(s, &Upgrader::driverDateTime, this, &DriverCommunicationGUImanager::driverDateTime, q);
    connect(s, &Upgrader::driverDateTimeSet, this, &DriverCommunicationGUImanager::driverDateTimeSet, q);
    connect(s, &Upgrader::resetOk, this, &DriverCommunicationGUImanager::resetOk, q);
    connect(s, &Upgrader::error, this, &DriverCommunicationGUImanager::error, q);
    connect(s, &Upgrader::sendText, this, &DriverCommunicationGUImanager::sendText, q);
    connect(s, &Upgrader::sendProgressText, this, &DriverCommunicationGUImanager::sendProgressText, q);
    connect(s, &Upgrader::percentageUploadChanged, this, &DriverCommunicationGUImanager::percentageUploadChanged, q);
    connect(s, &Upgrader::percentageDownloadChanged, this, &DriverCommunicationGUImanager::percentageDownloadChanged,
            q);
    connect(s, &Upgrader::liveModeEnded, this, &DriverCommunicationGUImanager::liveModeEnded, q);
    connect(s, &Upgrader::driverName, this, &DriverCommunicationGUImanager::driverName, q);
    connect(s, &Upgrader::loginResult, this, &DriverCommunicationGUImanager::loginResult, q);
    connect(s, &Upgrader::loggedOff, this, &DriverCommunicationGUImanager::loggedOff, q);
    connect(s, &Upgrader::loggedChanged, this, &DriverCommunicationGUImanager::loggedChanged, q);
    connect(s, &Upgrader::transferRefused, this, &DriverCommunicationGUImanager::transferRefused, q);
    connect(s, &Upgrader::controllerCommandEnded, this, &DriverCommunicationGUImanager::controllerCommandEnded, q);
    // A box of the session's own text, unless the program closes.
    const auto box = [this](UserPrompts::Icon icon, const QString& title) {
        // The outer function fixes the icon and title and returns the slot that takes the
        // session's text, so the two notices below share one form. m_quitting is read when the
        // text arrives, not when the connection is made.
        return [this, icon, title](const QString& text) {
            if (!m_quitting)
                showLoginBox(icon, -1, title, text);
        };
    };
    // Found at the session's next request; the window shows it disconnected from then on.
    connect(s, &Upgrader::loginEndedByController, this, box(UserPrompts::Icon::Warning, tr("Disconnected")), q);
    // A Disconnect that left the controller's logoff to a job's end or to another login of ours.
    connect(s, &Upgrader::loggedOffWithoutLogoff, this, box(UserPrompts::Icon::Information, tr("Logged off here")), q);
    connect(
        s, &Upgrader::commandRefused, this,
        [this](const QString& what, const QString& reason) {
            showLoginBox(UserPrompts::Icon::Warning, -1, tr("Not sent"), tr("%1 was not sent: %2").arg(what, reason));
        },
        q);
    connect(s, &Upgrader::fileDownloaded, this, &DriverCommunicationGUImanager::fileTransferEnded, q);
    connect(s, &Upgrader::fileUploaded, this, &DriverCommunicationGUImanager::fileTransferEnded, q);
    connect(s, &Upgrader::fileDeleted, this, &DriverCommunicationGUImanager::fileDeleted, q);

    // No connection type is given here, but sender and session live on different threads, so Qt
    // queues the request. The emit returns before the session has read anything.
    connect(this, &DriverCommunicationGUImanager::readConfigReq, s, &Upgrader::readConfig);
    connect(this, &DriverCommunicationGUImanager::signalLogin, s, qOverload<bool>(&Upgrader::login));
    connect(this, &DriverCommunicationGUImanager::logoff, s, &Upgrader::logoff, q);
    connectEventRequests(s);
    // The preference is read once, when the session is wired. Turning developer mode on later does
    // not connect these file requests to a session that already exists.
    if (Preferences::getInstance()->isDeveloper()) {
        connect(this, &DriverCommunicationGUImanager::uploadFile, s, &Upgrader::uploadFile);
        connect(this, &DriverCommunicationGUImanager::downloadFile, s, &Upgrader::downloadFile);
        connect(this, &DriverCommunicationGUImanager::deleteFile, s, &Upgrader::deleteFile);
    }
}

void DriverCommunicationGUImanager::setState(State state)
{
    // Listeners hear of real changes only. An upload start reported twice, by the sender and by
    // the session, therefore gives a single signal.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

Project* DriverCommunicationGUImanager::project() const { return m_project.data(); }

void DriverCommunicationGUImanager::setProject(Project* project)
{
    m_project = project;
    // The project is passed on when the session is held through the shared pointer. A session
    // attached by plain pointer keeps the project it has.
    if (m_upgrader && m_sharedUpgrader)
        m_upgrader->setProject(project);
    if (m_multiUpgrader)
        m_multiUpgrader->setProject(project);
    emit projectChanged(project);
    emit actionsStateChanged();
}

void DriverCommunicationGUImanager::setPanelUpgrader(QSharedPointer<Upgrader_NV268> newPanelUpgrader)
{
    if (m_panelUpgrader == newPanelUpgrader)
        return;
    m_panelUpgrader = newPanelUpgrader;
    emit panelUpgraderChanged(m_panelUpgrader);
}

// --- login and logoff ---

void DriverCommunicationGUImanager::slotConnect()
{
    if (m_upgrader)
        emit connectRequested();
}

void DriverCommunicationGUImanager::slotLogoffRequested()
{
    // A job of another NvDesigner on this computer shares the controller's one login: this
    // program hears nothing of its end to wait for, so the click is refused, naming it.
    if (const QString other = m_upgrader ? m_upgrader->leaveRefusal() : QString(); !other.isEmpty()) {
        if (!m_quitting)
            showLoginBox(UserPrompts::Icon::Warning, -1, tr("Disconnect"), other);
        return;
    }
    // A send to the controller logs in and off by itself, on this session or on one of its
    // own: the logoff waits for its end, and the window shows the login until then.
    if (m_upgrader && m_upgrader->isDeviceHeldBySend()) {
        // The order of the two requests is noted at the first Disconnect and not touched by later
        // clicks. Download then Disconnect gives true; Disconnect then Download gives false, and a
        // further Disconnect leaves it false. The message at the end of the send depends on it.
        if (!m_logoffAfterSend)
            m_downloadAskedFirst = m_downloadAfterSend;
        m_logoffAfterSend = true;
        if (!m_quitting)
            showLoginBox(UserPrompts::Icon::Information, -1, tr("Disconnect"),
                         tr("An upload is sending to this controller. NvDesigner disconnects from it as soon as the "
                            "upload has ended: its progress window, which Upload shows again, tells when."));
        return;
    }
    // A logoff that goes out now also settles an earlier one that was left waiting, so the end of
    // a later send does not log off again.
    m_logoffAfterSend = false;
    // A download under way ends first, with its message: the session ends it before the
    // logoff goes out.
    emit logoff();
}

bool DriverCommunicationGUImanager::isSending() const
{
    // The sender can be busy before an upload has begun, while it still checks its devices, and
    // m_uploading is not set yet at that point. Both are asked so that this early part counts as
    // sending too.
    return m_uploading || (m_multiUpgrader && m_multiUpgrader->isBusy());
}

// Carries out what was asked for during a send. Disconnect wins over a waiting download whatever
// their order was, because the download needs the login that the logoff ends; the order decides
// just the wording of the message.
void DriverCommunicationGUImanager::onSendBusyChanged(bool busy)
{
    if (!busy)
        emit sendReleased();
    // The sender being free is not enough: while a send still holds this session's controller, the
    // waiting requests stay in their flags until the next change of the busy state.
    if (busy || (m_upgrader && m_upgrader->isDeviceHeldBySend()))
        return;
    if (m_logoffAfterSend) {
        m_logoffAfterSend = false;
        m_waitingDownloadRequest = 0;
        // The logoff goes first; the box that says why the download does not start comes
        // after the send's own result, in the order the user asked.
        const bool downloadDropped = std::exchange(m_downloadAfterSend, false);
        // Both flags are read and cleared before the logoff is emitted, so whatever runs in answer
        // to it finds no request left over from this send.
        const bool downloadFirst = std::exchange(m_downloadAskedFirst, false);
        emit logoff();
        if (downloadDropped && !m_quitting)
            tellWhenFree(tr("Download configuration"),
                         downloadFirst
                             ? tr("The download that waited for the upload is not started: Disconnect was asked after it.")
                             : tr("The download that waited for the upload is not started: Disconnect was asked before "
                                  "it, and NvDesigner disconnected from the controller when the upload ended."));
        return;
    }
    if (m_downloadAfterSend) {
        m_downloadAfterSend = false;
        // The upload's own result box opens now: the download starts once it and every other
        // box or dialog have closed, never refused by them.
        const auto start = [this, request = std::exchange(m_waitingDownloadRequest, 0)] {
            // The number was moved into this job and the member set back to 0, so a request made
            // after this point gets a number of its own and does not mix with the one about to
            // start.
            startWaitingDownload(request);
        };
        // The window knows when its boxes and dialogs have closed, so the start is left to it.
        // Without a window the job runs at the next turn of the event loop, after the sender's
        // signal has been handled. In both cases this object is the context, so the job is dropped
        // if it is destroyed first.
        if (m_window)
            m_window->whenFree(this, tr("The download that waited for the upload starts when it closes."), start);
        else
            QTimer::singleShot(0, this, start);
    }
}

void DriverCommunicationGUImanager::tellWhenFree(const QString& title, const QString& text)
{
    // The texts are copied into the job, because the caller's strings may be gone when it runs.
    const auto tell = [this, title, text] { showLoginBox(UserPrompts::Icon::Information, -1, title, text); };
    if (m_window)
        m_window->whenFree(this, tr("The message about the download that waited for the upload shows when it closes."), tell);
    else
        QTimer::singleShot(0, this, tell);
}

void DriverCommunicationGUImanager::startWaitingDownload(quint64 request)
{
    // The login can end between the click and the end of the upload. It is checked here because
    // startDownload() returns without a word when nobody is logged in, and the user was promised
    // that this download would start.
    if (!m_upgrader || !m_upgrader->isLoggedIn()) {
        showLoginBox(UserPrompts::Icon::Warning, -1, tr("Download configuration"),
                     tr("The download that waited for the upload is not started: NvDesigner is no longer logged in to "
                        "the controller. Log in again, then use Download configuration."));
        return;
    }
    startDownload(request);
}

QString DriverCommunicationGUImanager::controllerCommandUnderWay() const
{
    return m_upgrader ? m_upgrader->commandUnderWay() : QString();
}

QString DriverCommunicationGUImanager::controllerChangeRefusal() const
{
    // An empty text means that nothing stands in the way, and having no session counts the same.
    // Callers must therefore check for a session themselves before they act on an empty answer.
    return m_upgrader ? m_upgrader->controllerChangeRefusal() : QString();
}

QString DriverCommunicationGUImanager::fileTransferRefusal() const
{
    if (!m_upgrader)
        return QString();
    // Asked for and not yet reading: it holds the channel from its first block on.
    if (m_downloading)
        return Upgrader::refusalText(tr("A configuration download"));
    return m_upgrader->fileChannelRefusal();
}

void DriverCommunicationGUImanager::showLoginBox(UserPrompts::Icon icon, int timeoutMs, const QString& title,
                                                 const QString& text)
{
    UserPrompts::MessageStyle style;
    // Both 0 and the callers' -1 arrive in the style as 0, while 5000 passes unchanged.
    style.timeoutMs = timeoutMs > 0 ? timeoutMs : 0;
    UserPrompts::instance()->styledMessage(nullptr, icon, title, text, UserPrompts::Ok, UserPrompts::Ok, style);
}

QString DriverCommunicationGUImanager::loginProblemText(const Upgrader::LoginData& loginData)
{
    // What the session found at the query it failed at, else what no session said more of.
    return loginData.failure.isEmpty() ? tr("Unknown login problem.") : tr("Not logged in. %1").arg(loginData.failure);
}

void DriverCommunicationGUImanager::slotLoginResult(Upgrader::LOGIN_RESULT result, Upgrader::LoginData loginData)
{
    // A login that comes while the program ends (a firmware upgrade's after its restart) asks nothing.
    if (m_quitting)
        return;
    // An upload's own logins (the window's session logs in again after the restart) are the
    // upload's to tell; a login the window asked is told, whatever runs meanwhile.
    if (m_uploading && !loginData.requested)
        return;
    // This login was made for the sake of a send. Success moves the state to Idle and starts the
    // send from a timer, after this handler has returned; another result shows no box and keeps
    // the state, so a later successful login still leads to the send.
    if (m_state == SendAfterLogin) {
        if (result == Upgrader::LOGIN_OK) {
            setState(Idle);
            QTimer::singleShot(1, Qt::PreciseTimer, this, &DriverCommunicationGUImanager::slotSendConfig);
        }
        return;
    }
    // Outside the idle state, a login is announced only when the user asked for it.
    if (m_state != Idle && !loginData.requested)
        return;
    // An automatic login gives its boxes a timeout of 5000 ms, so they need not wait for somebody
    // at the screen. The mark serves one announced result: it is cleared here, and the next login
    // gets boxes without a timeout unless the mark is set again.
    const int timeout = m_autologin ? 5000 : -1;
    m_autologin = false;
    switch (result) {
    case Upgrader::LOGIN_OK: {
        showLoginBox(UserPrompts::Icon::Information, timeout, tr("Login OK"), tr("Logged in."));
        // Without a session there is nothing to compare, and the versions count as compatible.
        const ushort compatibility = m_upgrader ? m_upgrader->isUpgradeRequired() : ushort(Upgrader::SoftwareCompatible);
        // A developer is spared the notice about an outdated application, but the offer to update
        // outdated firmware below is made to developers too.
        if (compatibility == Upgrader::OutdatedApplication && !Preferences::getInstance()->isDeveloper()) {
            UserPrompts::MessageStyle rich;
            rich.richText = true;
            UserPrompts::instance()->styledMessage(nullptr, UserPrompts::Icon::Warning, tr("Warning"),
                                                   Upgrader::updateApplicationText, UserPrompts::Ok, UserPrompts::Ok,
                                                   rich);
        }
        if (compatibility == Upgrader::OutdatedFirmware)
            emit firmwareUpdateOffered(m_upgrader->getDeviceType());
        break;
    }
    case Upgrader::BAD_USERNAME_PASSWORD:
        showLoginBox(UserPrompts::Icon::Critical, timeout, tr("Login error"),
                     tr("Not logged in. Bad username or password."));
        break;
    case Upgrader::SESSION_EXISTS: {
        // The first paragraph is fixed; when the session reports what holds the login, that text
        // follows after a blank line.
        QString text = tr("Already logged in. To create new session, login with option \"Force login\"");
        if (!loginData.holding.isEmpty())
            text += QStringLiteral("\n\n") + loginData.holding;
        showLoginBox(UserPrompts::Icon::Warning, timeout, tr("Login problem"), text);
        break;
    }
    case Upgrader::LOGIN_UNKNOWN_ERROR:
    case Upgrader::LOGIN_REPLY_UNREADABLE:
    case Upgrader::LOGIN_OTHER_CONTROLLER:
        showLoginBox(UserPrompts::Icon::Warning, timeout, tr("Login problem"), loginProblemText(loginData));
        break;
    case Upgrader::LOGIN_INCORRECT_DEVICE_TYPE:
        showLoginBox(UserPrompts::Icon::Critical, timeout, tr("Login error"), tr("Incorrect device type."));
        break;
    // An unreachable controller brings no box from this handler, unlike the panel's login, which
    // reports an unreachable device itself.
    case Upgrader::LOGIN_DEVICE_UNREACHABLE:
        break;
    }
}

void DriverCommunicationGUImanager::onLoginRefused(QString reason)
{
    showLoginBox(UserPrompts::Icon::Warning, -1, tr("Login problem"), reason);
}

void DriverCommunicationGUImanager::slotLoggedOff(bool ok)
{
    // While the program closes the answer comes after the window has gone: a box then
    // would stand alone on the screen.
    if (m_state != Idle || !ok || m_quitting)
        return;
    showLoginBox(UserPrompts::Icon::Information, -1, tr("Logoff OK"), tr("Logged off."));
}

void DriverCommunicationGUImanager::loginToPanelResult(Upgrader::LOGIN_RESULT result, Upgrader::LoginData loginData)
{
    // The panel's handler depends on neither the state nor an upload. Success shows no box and
    // just emits panelLoggedIn(); each other result gets a box with a timeout of 5000 ms.
    switch (result) {
    case Upgrader::LOGIN_OK:
        emit panelLoggedIn();
        break;
    case Upgrader::BAD_USERNAME_PASSWORD:
        showLoginBox(UserPrompts::Icon::Critical, 5000, tr("Login error"), tr("Not logged in. Bad username or password."));
        break;
    case Upgrader::SESSION_EXISTS:
        showLoginBox(UserPrompts::Icon::Warning, 5000, tr("Login problem"), tr("Already logged in."));
        break;
    case Upgrader::LOGIN_UNKNOWN_ERROR:
    case Upgrader::LOGIN_REPLY_UNREADABLE:
    case Upgrader::LOGIN_OTHER_CONTROLLER:
        showLoginBox(UserPrompts::Icon::Warning, 5000, tr("Login problem"), loginProblemText(loginData));
        break;
    case Upgrader::LOGIN_INCORRECT_DEVICE_TYPE:
        showLoginBox(UserPrompts::Icon::Critical, 5000, tr("Login error"), tr("Incorrect device type."));
        break;
    case Upgrader::LOGIN_DEVICE_UNREACHABLE:
        showLoginBox(UserPrompts::Icon::Warning, 5000, tr("Login problem"), tr("Device unreachable."));
        break;
    }
}

// --- sending ---

int DriverCommunicationGUImanager::slaveConfigCount() const
{
    if (!m_project || !m_project->getSystemSettings())
        return 0;
    // A negative count is taken as none, so callers can test for more than zero.
    return qMax(0, m_project->getSystemSettings()->getSlaveDriverCount());
}

int DriverCommunicationGUImanager::panelConfigCount() const
{
    if (!m_project || !m_project->getTpConfigModel())
        return 0;
    return m_project->getTpConfigModel()->rowCount(QModelIndex());
}

DriverCommunicationGUImanager::DialogMode DriverCommunicationGUImanager::dialogModeSelector() const
{
    if (!m_project)
        return SingleDriver;
    // The two counts select one of four modes. Two slaves and no panel give MultipleDrivers, no
    // slave and one panel give SingleDriverAndPanels, and with both counts at 0 it is
    // SingleDriver, the one mode in which slotSendConfig() may send without the dialog.
    const bool slaves = slaveConfigCount() > 0;
    const bool panels = panelConfigCount() > 0;
    if (slaves)
        return panels ? MultipleDriversAndPanels : MultipleDrivers;
    return panels ? SingleDriverAndPanels : SingleDriver;
}

bool DriverCommunicationGUImanager::directSendTarget(Upgrader* session, MultiDriverInfo* target)
{
    // A slave controller is not a target for a direct send, even when the session is logged in to
    // it. On false, *target is left untouched; on true it carries the session's address, ports and
    // login, so the sender can log in without asking.
    if (!session || !session->isLoggedIn() || session->getDeviceType() == DEVICE_NV296_SLAVE
        || session->getDeviceType() == DEVICE_NV296_SLAVE_PLUS)
        return false;
    DriverInfo info;
    info.setSerialNumber(session->getSerialNumber());
    info.setAddress(session->getDriverAddress());
    info.setRemotePorts(session->ports());
    *target = MultiDriverInfo(info, session->getUsername(), session->getPassword(), 0, false);
    return true;
}

// Starts an upload by one of two ways. A project for a single controller goes straight to the
// controller the registered front-end is logged in to; everything else, including a single
// controller without a login, goes through the send dialog. The checks before that keep a second
// upload or a running file transfer from colliding with it.
void DriverCommunicationGUImanager::slotSendConfig()
{
    if (!m_project || !m_upgrader || !m_multiUpgrader)
        return;
    // During an upload the same action brings the progress window back, for a user who closed it.
    if (m_uploading) {
        emit sendWindowShowRequested();
        return;
    }
    // The devices of the send under way are still being checked; its answer comes.
    if (m_multiUpgrader->isBusy())
        return;
    // An upload restarts the controller: a download or file transfer on the window's session
    // ends first.
    if (const QString busy = fileTransferRefusal(); !busy.isEmpty()) {
        UserPrompts::instance()->information(nullptr, tr("Upload"), busy);
        return;
    }
    const DialogMode mode = dialogModeSelector();
    if (mode == NoDialogRequired)
        return;
    if (mode == SingleDriver) {
        // The target comes from the registered front-end, which need not be this object, while the
        // sender used is this object's own.
        DriverCommunicationGUImanager* front = CommunicationManager::getInstance()->driverGuiManager();
        MultiDriverInfo target;
        if (directSendTarget(front ? front->getUpgrader() : nullptr, &target)) {
            MultiUpgrader* sender = m_multiUpgrader.get();
            sender->clear();
            sender->setDrivers({target});
            // The send starts after this slot has returned to the event loop. The sender is the
            // timer's context, so the call is dropped if the sender is destroyed first.
            QTimer::singleShot(0, sender, &MultiUpgrader::sendConfig);
            return;
        }
    }
    // Refused before the send dialog asks for anything; the direct send asks in sendConfig().
    if (!MultiUpgrader::mayBeSent(m_project))
        return;
    // Nothing has been sent at this point; the dialog behind the hook takes over with the chosen
    // mode. Without a hook the action ends here.
    if (m_sendDialogHook)
        m_sendDialogHook(mode);
}

void DriverCommunicationGUImanager::sendingRejected()
{
    // Closing the progress window does not stop the upload, and the text below says so. If the
    // upload has ended meanwhile there is nothing to explain.
    if (!m_uploading)
        return;
    // The main window has gone: the progress window is what is left of the program until the end.
    if (m_quitting) {
        emit sendWindowShowRequested();
        UserPrompts::instance()->information(
            nullptr, tr("Upload status"),
            tr("NvDesigner closes when the upload has ended: its progress window stays open until then, and its "
               "result is shown when it ends."));
        return;
    }
    UserPrompts::instance()->information(
        nullptr, tr("Upload status"),
        tr("The upload goes on without its progress window. The controllers receive the project as it was when the "
           "upload started, whatever you change, undo or open meanwhile. Its result is shown when it ends; Upload shows "
           "the progress window again."));
}

void DriverCommunicationGUImanager::toIdle()
{
    // The flag falls before the state changes, so a listener to stateChanged() already finds
    // m_uploading cleared.
    m_uploading = false;
    setState(Idle);
}

void DriverCommunicationGUImanager::onUploadBegin()
{
    // Both the sender and the window's own session report a beginning upload here. A second report
    // changes nothing, because the flag is already set and setState() ignores an equal state.
    m_uploading = true;
    setState(Uploading);
}

void DriverCommunicationGUImanager::onConfigUploadBegin() { emit sendWindowShowRequested(); }

void DriverCommunicationGUImanager::onMultiUploadEnd(bool success)
{
    // The front-end is idle before sendEnded() goes out, so a listener that starts the next step
    // from that signal is not turned away by m_uploading.
    toIdle();
    emit sendEnded(success);
}

void DriverCommunicationGUImanager::onUploadEndMessage(UserPrompts::Icon icon, QString message)
{
    // A note for the box of the end that follows; the end itself comes with sendEnded.
    emit sendEndMessage(icon, message);
}

void DriverCommunicationGUImanager::slotCheckConfiguration()
{
    // The cast gives null for a missing session as well as for one of another class, so this one
    // test covers both.
    auto* session = qobject_cast<Upgrader_515_517_296*>(m_upgrader.data());
    if (!session || !m_project)
        return;
    // The image is built from the project the session was given in setProject(), and it belongs to
    // this function. It serves the check alone and is deleted on return.
    std::unique_ptr<ProjectStruct> image(session->createProjectStruct());
    if (!image)
        return;
    const ProjectStruct::CheckResult checks = image->checkConfiguration(nullptr);
    const QStringList unfit = image->fieldProblems();
    const QString message = ProjectStruct::checkConfigurationMessage(checks, unfit);
    // The message is built from both lists, and one entry in either is enough to show it as an
    // error.
    if (checks.isEmpty() && unfit.isEmpty())
        UserPrompts::instance()->information(nullptr, tr("Info"), message);
    else
        UserPrompts::instance()->critical(nullptr, tr("Error"), message);
}

void DriverCommunicationGUImanager::slotExportIndexes()
{
    const QString folder = QStandardPaths::locate(QStandardPaths::DesktopLocation, QString(),
                                                  QStandardPaths::LocateDirectory);
    // A cancelled dialog returns an empty path. Opening the file then fails further down, and the
    // function ends without writing.
    const QString path = UserPrompts::instance()->getSaveFileName(nullptr, tr("Export indexes"), folder,
                                                                  QStringLiteral("JSON (*.json)"));
    auto* session = qobject_cast<Upgrader_515_517_296*>(m_upgrader.data());
    if (!session) {
        qCritical("Upgrader is a nullptr");
        return;
    }
    if (!m_project) {
        qCritical("Project is a nullptr");
        return;
    }
    const std::unique_ptr<ProjectStruct> image(session->createProjectStruct(m_project));
    if (!image)
        return;
    // This user exists just for the export: it is given every zone of the project and is not added
    // to the project's own users. The image turns it into the JSON section.
    auto admin = QSharedPointer<User>::create();
    admin->setUsername(QStringLiteral("ADMIN"));
    admin->setAllowedMasterZones(m_project->getProjectZoneList());
    admin->setPermissions(User::EditableScenes | User::AllZones);
    int scenes = 0;
    for (int i = 0; i < m_project->getProjectScenesCount(); ++i) {
        // Scenes without an index in the image are left out of the count: of ten scenes, two of
        // which give -1, the export reports eight. Movies and programs are counted as the project
        // holds them.
        if (image->getSceneIndex(m_project->getProjectSceneAt(i)) != -1)
            ++scenes;
    }
    QJsonObject document;
    document.insert(QStringLiteral("AdminConfig"), image->getUserJsonObject(admin));
    document.insert(QStringLiteral("movie count"), m_project->getProjectMoviesCount());
    document.insert(QStringLiteral("program count"), m_project->getProjectProgramsCount());
    document.insert(QStringLiteral("scene count"), scenes);
    document.insert(QStringLiteral("status count"), ProjectDetails::getStatusesCount(m_project->getDriverType()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // The file was opened with Truncate, so an earlier export of the same name is replaced as a
    // whole. QJsonObject keeps its keys sorted, so the order of the inserts above does not show in
    // the result.
    file.write(QJsonDocument(document).toJson());
    file.close();
}

void DriverCommunicationGUImanager::slotShowModbusRaport()
{
    if (m_project)
        emit modbusReportRequested(m_project);
}

// --- downloading ---

void DriverCommunicationGUImanager::slotReadConfig()
{
    // The 0 marks a download asked for at this moment, as against one that waited for an upload
    // and brings the number it was given then.
    startDownload(0);
}

// Checks everything that can prevent a download, from the cheapest test to the question about
// unsaved changes, and then hands the reading to the session's thread. Until m_downloading is set
// near the end, a return leaves no transfer begun.
void DriverCommunicationGUImanager::startDownload(quint64 request)
{
    Upgrader* session = m_upgrader.data();
    if (!session)
        return;
    if (m_downloading) {
        emit downloadWindowShowRequested();
        return;
    }
    // The send restarts the controller and logs in again by itself: what the download
    // would read is the send's result, so it waits for the send's end.
    if (session->isDeviceHeldBySend()) {
        // The flag is set even when a Disconnect was asked for first. That download will not run,
        // but the flag lets onSendBusyChanged() explain afterwards why it did not start.
        m_downloadAfterSend = true;
        // Asked for at the click: what the user chooses meanwhile wins over it. A click
        // while it waits asks for it anew.
        m_waitingDownloadRequest = request ? request : m_window ? m_window->downloadAsked() : 0;
        // By now the request has its number: a new click takes one from the window, while a
        // download that had waited and meets another upload keeps its own. It thus keeps its place
        // among the user's choices.
        if (m_logoffAfterSend) {
            showLoginBox(UserPrompts::Icon::Information, -1, tr("Download configuration"),
                         tr("An upload is sending to this controller, and Disconnect was asked before this download: "
                            "NvDesigner disconnects from the controller when the upload has ended, and the download "
                            "does not start."));
            return;
        }
        showLoginBox(UserPrompts::Icon::Information, -1, tr("Download configuration"),
                     tr("An upload is sending to this controller. The download starts as soon as the upload has "
                        "ended: its progress window, which Upload shows again, tells when."));
        return;
    }
    if (!session->isLoggedIn())
        return;
    // The controller reads one file per connection: a log or SD file on its way goes first.
    if (const QString busy = fileTransferRefusal(); !busy.isEmpty()) {
        showLoginBox(UserPrompts::Icon::Information, -1, tr("Download configuration"), busy);
        return;
    }
    // The rights the session read at its login: the click never waits for the session's thread.
    if (session->lastUserRight(2) == 0) {
        UserPrompts::instance()->critical(nullptr, tr("Error"),
                                          tr("Current user has no permissions to download the configuration."));
        return;
    }
    // The order matters: the reminder may put a question to the user, so it comes last, when
    // nothing else can prevent the download. Without a window there is nobody to take over the
    // project, and the download does not start.
    if (!Preferences::getInstance()->downloadAndOpenConfig() || !m_window || !m_window->remindForDownload(request))
        return;
    m_downloading = true;
    // An old cancel request is cleared before the new one is queued. Done after the emit, this
    // could wipe out a cancel that already belongs to the new download.
    session->clearDownloadCancel();
    emit monitoringHideRequested();
    emit readConfigReq(QString());
    emit downloadWindowShowRequested();
}

void DriverCommunicationGUImanager::downloadRejected()
{
    // This only asks the session to stop. m_downloading stays set until slotDownloadCompleted()
    // brings the result, so no second download can start while the first one is winding down.
    if (m_downloading && m_upgrader)
        m_upgrader->cancelDownload();
}

Project* DriverCommunicationGUImanager::readDownloadedProject(QFile* file,
                                                               const QList<QSharedPointer<QIODevice>>& binFiles,
                                                               QString* problem) const
{
    // Without a session the file is read as one of an NV515.
    const device_type_e deviceType = m_upgrader ? m_upgrader->getDeviceType() : DEVICE_NV515;
    // The type found for the file selects one of three ways: packed bytes are unpacked, an archive
    // is searched for its project file, and a plain database is read where it lies. The first two
    // end in a temporary file, because the reader takes a path.
    const QString mime = QMimeDatabase().mimeTypeForFile(QFileInfo(file->fileName())).name();
    // Declared here and not inside the branches, because the file must still exist when the reader
    // opens it by name at the end.
    QTemporaryFile temporary;
    QString path;
    if (mime == QLatin1String("application/octet-stream")) {
        if (!file->open(QIODevice::ReadOnly)) {
            *problem = tr("The downloaded file cannot be read.");
            return nullptr;
        }
        // The first four bytes announce the size: refuse before anything is allocated.
        const QByteArray head = file->peek(4);
        // This is the header of Qt's qCompress() format, a big-endian length before the packed
        // data: the bytes 00 10 00 00 announce 1048576 bytes. A file of fewer than four bytes
        // gives 0 here and is refused by its size in the next test.
        const quint32 announced = head.size() == 4 ? qFromBigEndian<quint32>(head.constData()) : 0;
        if (head.size() < 4 || announced > quint32(kMaxProjectBytes)) {
            file->close();
            *problem = tr("The downloaded project is larger than the program reads.");
            return nullptr;
        }
        // peek() did not move the position, so this read starts with the length header, which
        // qUncompress() needs. Packed data beyond the limit is cut off.
        const QByteArray packed = file->read(kMaxProjectBytes);
        file->close();
        // qUncompress() returns an empty array for damaged data, so a damaged file and a project
        // of no bytes are refused alike.
        const QByteArray bytes = qUncompress(packed);
        if (bytes.isEmpty() || !toTemporaryFile(temporary, bytes)) {
            *problem = tr("The downloaded project cannot be unpacked.");
            return nullptr;
        }
        path = temporary.fileName();
    } else if (mime == QLatin1String("application/zip")) {
        QuaZip zip(file->fileName());
        if (!zip.open(QuaZip::mdUnzip)) {
            *problem = tr("The downloaded archive cannot be opened.");
            return nullptr;
        }
        if (!zip.setCurrentFile(QStringLiteral("project.cfg"))) {
            *problem = tr("The downloaded archive holds no \"project.cfg\".");
            return nullptr;
        }
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly)) {
            *problem = tr("The downloaded archive cannot be read.");
            return nullptr;
        }
        // One byte more than the limit is asked for, which tells the two cases apart: a project of
        // exactly the limit comes back whole and passes, while a larger one returns limit + 1
        // bytes and is refused without inflating the rest.
        const QByteArray bytes = entry.read(kMaxProjectBytes + 1);
        entry.close();
        zip.close();
        if (bytes.size() > kMaxProjectBytes) {
            *problem = tr("The downloaded project is larger than the program reads.");
            return nullptr;
        }
        // The entry's name proves nothing about its content, so its bytes must look like an SQLite
        // database before they reach the reader.
        if (QMimeDatabase().mimeTypeForData(bytes).name() != QLatin1String("application/vnd.sqlite3")) {
            *problem = tr("The \"project.cfg\" of the downloaded archive is no project database.");
            return nullptr;
        }
        if (!toTemporaryFile(temporary, bytes)) {
            *problem = tr("The downloaded project cannot be unpacked.");
            return nullptr;
        }
        path = temporary.fileName();
    } else if (mime == QLatin1String("application/vnd.sqlite3")) {
        path = file->fileName();
    } else {
        UserPrompts::instance()->critical(nullptr, tr("Error"), tr("Incorrect file format"));
        // An empty problem with a null result tells the caller that the user has already been
        // informed.
        problem->clear();
        return nullptr;
    }
    ProjectReader reader;
    // The project that comes back belongs to the caller, which has to hand it on or delete it.
    Project* project = reader.readProject(path, binFiles, deviceType);
    if (!project)
        *problem = tr("The downloaded project cannot be read.");
    else
        project->setReadSource(Project::ReadOrigin::Download, QString());
    return project;
}

void DriverCommunicationGUImanager::slotDownloadCompleted(bool ok, int, QString errorString,
                                                          QList<QSharedPointer<QIODevice>> files)
{
    // Cleared before anything else, so that each way out of this function, failed or not, leaves
    // the next download possible.
    m_downloading = false;
    // An Escape that came after the session's end but before this result ends nothing later.
    if (m_upgrader)
        m_upgrader->clearDownloadCancel();
    if (!ok) {
        // The session's own reason says more than the window's guess.
        const QString reason = m_upgrader ? m_upgrader->lastDownloadError() : QString();
        emit downloadFailed(reason.isEmpty() ? errorString : reason);
        return;
    }
    // The first file is the project itself and the ones after it are the binary files that go with
    // it. A first entry that is not a QFile gives null, because the reading below needs a file
    // name.
    auto* file = files.isEmpty() ? nullptr : qobject_cast<QFile*>(files.first().data());
    if (!file)
        return;
    // The project is opened again by name and read from its start, so the handle left from the
    // transfer is closed first.
    if (file->isOpen())
        file->close();
    const QList<QSharedPointer<QIODevice>> binFiles = files.mid(1);
    if (!m_window || file->fileName().isEmpty())
        return;
    emit downloadWindowHideRequested();

    QString problem;
    Project* project = readDownloadedProject(file, binFiles, &problem);
    if (!project) {
        // The wrong-format case told the user already.
        if (!problem.isEmpty())
            emit downloadFailed(problem);
        return;
    }

    bool success = true;
    const QList<QSharedPointer<ProjectMovie>> recordable = project->recordableMovies();
    if (m_upgrader && m_upgrader->firmwareVersion() >= FirmwareVersion(2, 1, 0, 11) && !recordable.isEmpty()) {
        // This second session never logs in; it exists to build an image of the downloaded
        // project. Using the window's session would mean giving it a project that the window has
        // not accepted yet.
        std::unique_ptr<Upgrader> temporary(m_window->createUpgrader(m_driverString));
        auto* session = qobject_cast<Upgrader_515_517_296*>(temporary.get());
        if (session) {
            session->setProject(project);
            std::unique_ptr<ProjectStruct> image(session->createProjectStruct());
            QList<QPair<QString, int>> shows;
            // Each show is listed with its movie index in the image, or with -1 when no image
            // could be built.
            for (const QSharedPointer<ProjectMovie>& movie : recordable)
                shows.append({movie->getName(), image ? image->getMovieIndex(movie) : -1});
            // The hook's answer decides whether the download counts as successful. Without a hook
            // success stays true and the project is handed over.
            if (m_recordedShowsHook)
                success = m_recordedShowsHook(project, shows);
        }
    }
    if (!success) {
        // Nobody has taken over the project yet, so it has to be deleted here.
        project->deleteLater();
        emit downloadFailed(tr("Download configuration error."));
        return;
    }
    emit downloadSucceeded();
    // From here on the window owns the project, either making it current or deleting it, so it
    // must not be used after this call.
    m_window->projectReadOk(project, QString());
}

// --- family tables ---

QStringList DriverCommunicationGUImanager::supportedDrivers()
{
    return ControllerFamily::names();
}

bool DriverCommunicationGUImanager::isDriverSupported(const QString& driverType)
{
    return ControllerFamily::find(driverType) != nullptr;
}

QString DriverCommunicationGUImanager::getDriverType(const QString& suffix)
{
    const ControllerFamily* family = ControllerFamily::fromSuffix(suffix);
    // An unknown suffix gives an empty name, which callers can test for.
    return family ? family->name : QString();
}

Upgrader* DriverCommunicationGUImanager::createUpgrader(const QString& type)
{
    // The session is created without a parent, so the caller owns it and can move it to another
    // thread.
    return UpgraderFactory::createUpgrader(type, nullptr);
}

Upgrader_515_517_296* DriverCommunicationGUImanager::upgrader_515_517_296() const
{
    // Gives null when there is no session or when it is of another class, so callers have to test
    // the result.
    return qobject_cast<Upgrader_515_517_296*>(m_upgrader);
}
