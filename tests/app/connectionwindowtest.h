#pragma once

// What the window tests of the connection front-end share: the network search kept on
// the loopback interface, the controller menu clicked as a user does, and the window's
// session logged in to an emulated controller.

#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "core/preferences.h"
#include "model/projectscene.h"
#include "link/upgrader_515_517_296.h"
#include "controller/controllermenu.h"
#include "controller/connection/driverinfotableview.h"
#include "controlleremulator.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectwalk.h"
#include "support/scriptedprompts.h"
#include "support/widgets/galleryskin.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QSemaphore>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace nvtest {

// A box the program opens, shown for real: modal, in a nested loop of its own as a user
// has it, closed after `openMs`; `atClose` runs just before it closes.
inline void showRealBoxFor(QWidget* parent, const QString& title, int openMs, const std::function<void()>& atClose)
{
    QMessageBox box(QMessageBox::Information, title, title, QMessageBox::Ok, parent);
    QTimer::singleShot(openMs, &box, [&box, &atClose] {
        atClose();
        box.accept();
    });
    box.exec();
}

// The search asks only 127.0.0.1, at the port an emulator's discovery answers on.
inline void searchOnLoopback(quint16 discoveryPort)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Discovery/targets"), QStringList{QStringLiteral("127.0.0.1")});
    settings.setValue(QStringLiteral("Discovery/port"), discoveryPort);
    settings.setValue(QStringLiteral("Discovery/localPort"), 0);
}

// Opens the menu and clicks the entry.
inline void clickMenuEntry(QMenu* menu, QAction* action)
{
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QRect rect = menu->actionGeometry(action);
    QVERIFY(rect.isValid());
    QTest::mouseClick(menu, Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!menu->isVisible());
}

// Points the window's controller session at the emulator as the factory login and asks
// it to log in; the caller waits for what it expects. `timings` shortens the session's
// waits (on the session's thread) before the login; `ports`, when given, are the route's
// (a forward's) instead of the emulator's own.
inline void logInToEmulator(DriverCommunicationGUImanager* manager, const ControllerEmulator& controller,
                            const std::function<void(Upgrader_515_517_296::Timings&)>& timings = {},
                            const QList<int>& ports = {})
{
    Upgrader* session = manager->getUpgrader();
    QVERIFY(session);
    auto* family = qobject_cast<Upgrader_515_517_296*>(session);
    QVERIFY(family || !timings);
    QMetaObject::invokeMethod(
        session,
        [session, family, &controller, &timings, &ports] {
            session->setDriver(controller.address(), QStringLiteral("ADMIN"), controller.adminPassword());
            session->setPortNumber(0, ports.value(0, controller.loginPort()));
            session->setPortNumber(1, ports.value(1, controller.commandPort()));
            if (timings) {
                Upgrader_515_517_296::Timings changed = family->timings();
                timings(changed);
                family->setTimings(changed);
            }
        },
        Qt::BlockingQueuedConnection);
    emit manager->signalLogin(false);
}

// Returns once `session` has carried out every request queued to it up to now (what the
// window asked of it by itself after a login among them), and the window has had what it
// told meanwhile.
inline void waitForTheSession(Upgrader* session)
{
    QCoreApplication::sendPostedEvents();
    if (session && session->thread() != QThread::currentThread())
        QVERIFY(QMetaObject::invokeMethod(session, [] {}, Qt::BlockingQueuedConnection));
    QCoreApplication::sendPostedEvents();
}

// Holds a session's thread once it has told its next login OK, every signal of that login
// sent, until release() or the end of the scope (30 s at most): what the window asks of
// the controller by itself after that login is answered only then, as on a loaded machine
// where the session's thread comes to it late.
class SessionHeldAfterLogin
{
public:
    explicit SessionHeldAfterLogin(Upgrader* session)
    {
        const std::shared_ptr<Gate> gate = m_gate;
        m_connection = QObject::connect(
            session, &Upgrader::loginResultWithData, session,
            [gate](Upgrader::LOGIN_RESULT result, const Upgrader::LoginData&) {
                if (result != Upgrader::LOGIN_OK || gate->holding.exchange(true))
                    return;
                gate->open.tryAcquire(1, 30000);
            },
            Qt::DirectConnection);
    }
    ~SessionHeldAfterLogin()
    {
        QObject::disconnect(m_connection);
        release();
    }
    SessionHeldAfterLogin(const SessionHeldAfterLogin&) = delete;
    SessionHeldAfterLogin& operator=(const SessionHeldAfterLogin&) = delete;

    // The session's thread has come to the hold (and stays there until release()).
    bool isHolding() const { return m_gate->holding; }
    void release()
    {
        if (!m_released.exchange(true))
            m_gate->open.release();
    }

private:
    struct Gate
    {
        QSemaphore open;
        std::atomic_bool holding{false};
    };
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    QMetaObject::Connection m_connection;
    std::atomic_bool m_released{false};
};

// Logs off a manager that is logged in, and waits until its session has carried the
// logoff out: answered, given up, or closed without one while another session of ours
// keeps the controller's login. The session counts itself logged off before its logoff
// goes out, so that alone says nothing of what the controller has.
inline void logOff(DriverCommunicationGUImanager* manager)
{
    if (!manager->isLoggedIn())
        return;
    manager->slotLogoffRequested();
    QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoggedIn(), 10000);
    // The session takes its requests in turn on its own thread: once what was queued behind
    // the logoff has run, the logoff has ended there, and what it said of it meanwhile (the
    // "Logoff OK" box) has reached the window.
    waitForTheSession(manager->getUpgrader());
}

// The end of a window test on an emulated controller: logged off, the window closed, then
// the controller and the scripted prompts gone.
inline void closeConnectionWindow(std::unique_ptr<Nolvex_Designer>& window,
                                  std::unique_ptr<ControllerEmulator>& controller)
{
    if (window)
        logOff(window->controllerMenuView()->manager());
    window.reset();
    controller.reset();
    UserPrompts::install(nullptr);
}

// A run of window tests that reach controllers: the window's set-up, and the sessions an
// upload makes for itself skip the controller's reboot wait.
inline void prepareConnectionRun()
{
    prepareWindowRun();
    DriverInfoModel::initColumnNames();
    Upgrader_515_517_296::Timings timings;
    timings.resetRoundMs = 20;
    timings.reconnectionDelay = 0;
    Upgrader_515_517_296::setDefaultTimings(timings);
}

// No remembered login and no automatic one, as on a fresh installation.
inline void forgetLogins()
{
    QSettings().clear();
    Preferences::getInstance()->setAutoLogin(false);
    Preferences::getInstance()->setPasswordRemember(false);
}

// A gallery of the window beside an emulated NV515 controller named NV-EMULATOR: the run set
// up without remembered logins (before the skin, which is kept with the settings), the
// gallery's skin, scripted prompts, the controller started.
inline void prepareConnectionGallery(std::unique_ptr<ControllerEmulator>& controller, ScriptedPrompts*& prompts)
{
    prepareConnectionRun();
    forgetLogins();
    QVERIFY(applyGallerySkin());
    prompts = ScriptedPrompts::install();
    controller = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
    controller->setName("NV-EMULATOR");
    QVERIFY(controller->start());
}

// A send dialog's first slave row given the slave's first configuration and its ADMIN login.
inline void fillSlaveRow(DriverInfoTableView* slaves, const ControllerEmulator& slave)
{
    auto* config =
        qobject_cast<QComboBox*>(slaves->indexWidget(slaves->model()->index(0, DriverInfoModel::ConfigColumn)));
    QVERIFY(config && config->count() > 1);
    config->setCurrentIndex(1);
    slaves->setUsernameAt(0, QStringLiteral("ADMIN"));
    slaves->setPasswordAt(0, slave.adminPassword());
}

// The maker's NV515 site as another writer of the format leaves it, its first scene's
// index the text 'lots': it opens with a "Damaged project" list. Without `panels` it holds
// no touch-panel configuration, so that Upload sends straight to a logged-in controller.
// `firstScene`, when given, receives the name of the scene whose row is damaged.
inline bool saveDamagedSite(const QString& path, bool panels, QString* firstScene = nullptr)
{
    {
        const std::unique_ptr<Project> whole = projectwalk::richProject(QStringLiteral("NV515"));
        if (!ProjectSaver().saveProject(whole.get(), path))
            return false;
        if (firstScene)
            *firstScene = whole->getProjectSceneAt(0)->getName();
        ProjectFixture::releaseReferences(*whole);
    }
    QStringList damage = projectwalk::dropAddedTables();
    if (!panels)
        damage << QStringLiteral("DELETE FROM Tp_Config");
    damage << QStringLiteral("UPDATE projectScene SET sceneIndex = 'lots' WHERE rowid = (SELECT min(rowid) FROM projectScene)");
    return projectdamage::runSql(path, damage);
}

} // namespace nvtest
