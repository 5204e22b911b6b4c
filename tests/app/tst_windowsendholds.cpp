// A send writes to its controllers from its click to its end: the administration window and
// the controller menu refuse, at the click and without waiting for the send's session,
// every command that would change a controller under it, in each phase of the send.

#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/connection/driverconnectionstatuslabel.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverselectionwidget.h"
#include "controller/connection/driverssendconfigdialog.h"
#include "controller/controllermenu.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/jobregistryfile.h"
#include "link/otherprogram.h"
#include "link/multiupgrader.h"
#include "link/upgrader_515_517_296.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "tcpforward.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/nvbutton.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <unistd.h>

namespace {

const QString HeldHere = QStringLiteral("An upload is writing to this device on this connection, and this command "
                                        "would change the device under it.");

// The codes whose reply the controller holds back to keep the send in a phase; -1: none.
struct Phase
{
    int code = -1;
    int afterCode = -1; // armed once a request of this code has been answered
    bool onSlave = false;
    // The phase has begun once the controller got a request of this code; -1: once a reply
    // is held back.
    int reached = -1;
};

Phase phaseNamed(const QString& name, bool masterAndSlave)
{
    using U = Upgrader_515_517_296;
    if (name == QLatin1String("checks"))
        return masterAndSlave ? Phase{U::CMD_LOGIN, -1, true} : Phase{};
    if (name == QLatin1String("upload"))
        return {U::CMD_WRITE_FILE, -1, false};
    // The controller reboots while the session waits its rounds; the login after them is
    // held back, so the send stays in the restart, or just after it.
    if (name == QLatin1String("restart"))
        return {U::CMD_LOGIN, U::CMD_RESET, false, U::CMD_RESET};
    if (name == QLatin1String("login again"))
        return {U::CMD_LOGIN, U::CMD_RESET, false};
    return {U::CMD_SET_USER, -1, false};
}

} // namespace

class TestWindowSendHolds : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    static bool shown(Nolvex_Designer& window)
    {
        window.resize(1200, 800);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // An NV296 master and its slave, each with the factory account and every right.
    static void makeMasterAndSlave(ControllerEmulator& controller, ControllerEmulator& slave)
    {
        controller.setDeviceType(DEVICE_NV296_MASTER);
        controller.setSerial(Crypt::serialFromString(QStringLiteral("21140042")));
        controller.setUser(2, QStringLiteral("ADMIN"), controller.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        slave.setDeviceType(DEVICE_NV296_SLAVE);
        slave.setSerial(Crypt::serialFromString(QStringLiteral("21140043")));
        slave.setUser(2, QStringLiteral("ADMIN"), slave.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
    }

    // The search finds nothing (`neighbour` answers it on the loopback); the remembered
    // controllers are listed: the master "Hall" and the slave "Balcony".
    static void rememberMasterAndSlave(ControllerEmulator& neighbour, const ControllerEmulator& controller,
                                       const ControllerEmulator& slave)
    {
        QVERIFY(neighbour.startDiscovery());
        neighbour.setDiscoveryReplies({});
        nvtest::searchOnLoopback(neighbour.discoveryPort());
        DriverDatabase* database = DriverDatabase::getInstance();
        database->setRemoteDriver(controller.serial(), QStringLiteral("Hall"), controller.address(),
                                  {controller.loginPort(), controller.commandPort()}, DEVICE_NV296_MASTER);
        database->setRemoteDriver(slave.serial(), QStringLiteral("Balcony"), slave.address(),
                                  {slave.loginPort(), slave.commandPort()}, DEVICE_NV296_SLAVE);
    }

    // The window over the fixture project of its family, logged in to `controller`, with
    // its administration window open.
    static void openAdminTools(Nolvex_Designer& window, bool nv296, const ControllerEmulator& controller,
                               int resetRoundMs)
    {
        QVERIFY(shown(window));
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        ProjectFixture::Options options;
        options.family = nv296 ? QStringLiteral("NV296") : QStringLiteral("NV515");
        options.slaves = nv296 ? 1 : 0;
        window.projectReadOk(ProjectFixture::build(options).release(), QString());
        nvtest::logInToEmulator(manager, controller, [resetRoundMs](Upgrader_515_517_296::Timings& timings) {
            timings.reconnectionDelay = 0;
            timings.resetRoundMs = resetRoundMs;
        });
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(manager->getUpgrader()->getSerialNumber() == controller.serial(), 10000);
        DriverAdminToolsWidget515* admin = window.controllerMenuView()->adminWindow();
        nvtest::clickMenuEntry(window.controllerMenu(), window.controllerMenuView()->adminToolsAction());
        QTRY_VERIFY(admin->isVisible());
        QTRY_VERIFY(!admin->findChild<QLineEdit*>(QStringLiteral("serialNoInfo"))->text().isEmpty());
    }

    // The send's result box says it succeeded, and the window is idle again (a moment later:
    // what a refused click might still have sent would have arrived by then).
    void expectSendSucceeded(DriverCommunicationGUImanager* manager)
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status")) > 0, 60000);
        QVERIFY2(m_prompts->timesAsked(QStringLiteral("Upload status"), QStringLiteral("completed successfully")) == 1,
                 qPrintable(m_prompts->asked.last().text));
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
        QTest::qWait(300);
    }

    // Drives the send dialog Upload opens: `choose` picks the controller in it, and the
    // slave row gets configuration 1 and the slave's login; then Send. Any other dialog is
    // closed and counted in `opened`.
    struct DialogWatch
    {
        int opened = 0;
        bool sendDriven = false;
        QTimer timer;
    };
    void watchDialogs(DialogWatch& watch, const ControllerEmulator& slave,
                      const std::function<void(DriverSelectionWidget*)>& choose)
    {
        watch.timer.setInterval(20);
        connect(&watch.timer, &QTimer::timeout, this, [&watch, &slave, choose] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto* send = qobject_cast<DriversSendConfigDialog*>(modal);
            if (!send) {
                ++watch.opened;
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                return;
            }
            if (watch.sendDriven)
                return;
            watch.sendDriven = true;
            const auto closeOnFailure = qScopeGuard([&] {
                if (send->isVisible())
                    send->reject();
            });
            DriverInfoTableView* slaves = send->driversTable();
            QTRY_COMPARE_WITH_TIMEOUT(slaves->rowCount(), 1, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(send->searchButton()->isEnabled(), 30000);
            choose(send->selectionWidget());
            if (QTest::currentTestFailed())
                return;
            nvtest::fillSlaveRow(slaves, slave);
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(send->sendButton(), Qt::LeftButton);
        });
        watch.timer.start();
    }

private slots:
    void initTestCase() { nvtest::prepareConnectionRun(); }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        nvtest::forgetLogins();
    }

    void cleanup()
    {
        UserPrompts::install(nullptr);
        DriverDatabase::getInstance()->clearRemoteDrivers();
    }

    void commandsDuringASendAreRefusedAtTheClick_data()
    {
        QTest::addColumn<bool>("masterAndSlave");
        QTest::addColumn<QString>("phase");
        for (const bool masterAndSlave : {false, true}) {
            for (const char* phase : {"checks", "upload", "restart", "login again", "users"})
                QTest::addRow("%s, %s", masterAndSlave ? "NV296 master and slave" : "NV515", phase)
                    << masterAndSlave << QString::fromLatin1(phase);
        }
    }

    // The window's session sends (to the NV515, or to the master that starts its slave):
    // Upgrade firmware, Format memory, Reset and Delete file from SD clicked while the
    // controller holds back a reply of the phase are refused at once with the send's text,
    // open nothing, and never reach the controller. The window never waited for the
    // session: the reply is sent only after the clicks, and the send still succeeds.
    void commandsDuringASendAreRefusedAtTheClick()
    {
        QFETCH(bool, masterAndSlave);
        QFETCH(QString, phase);
        Preferences::getInstance()->setDeveloper(true);
        const auto normal = qScopeGuard([] { Preferences::getInstance()->setDeveloper(false); });

        ControllerEmulator controller(masterAndSlave ? ControllerEmulator::NV296 : ControllerEmulator::NV515);
        ControllerEmulator slave(ControllerEmulator::NV296);
        if (masterAndSlave) {
            makeMasterAndSlave(controller, slave);
            QVERIFY(slave.start());
        }
        QVERIFY(controller.start());
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        if (masterAndSlave)
            rememberMasterAndSlave(neighbour, controller, slave);
        const Phase held = phaseNamed(phase, masterAndSlave);
        ControllerEmulator& holder = held.onSlave ? slave : controller;
        if (held.code >= 0) {
            const ControllerEmulator::Fault fault{held.code, ControllerEmulator::Withheld, 0, 0, 1};
            if (held.afterCode >= 0)
                holder.addFaultAfter(held.afterCode, fault);
            else
                holder.addFault(fault);
        }

        ProjectManager::getInstance()->setProjectType(masterAndSlave ? QStringLiteral("NV296") : QStringLiteral("NV515"));
        const auto family = qScopeGuard([] { ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515")); });
        Nolvex_Designer window;
        const bool longRestart = held.reached == Upgrader_515_517_296::CMD_RESET;
        openAdminTools(window, masterAndSlave, controller, longRestart ? 300 : 20);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        DriverAdminToolsWidget515* admin = view->adminWindow();

        // Any dialog a command opens instead of its refusal is closed and counted.
        DialogWatch watch;
        watchDialogs(watch, slave, [&controller](DriverSelectionWidget* selection) {
            selection->setControllerComboToSerial(controller.serial());
            QCOMPARE(selection->driverState(), DriverSelectionWidget::LoggedInState);
        });

        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QCOMPARE(watch.sendDriven, masterAndSlave);
        QTRY_VERIFY_WITH_TIMEOUT(manager->multiUpgrader() && manager->multiUpgrader()->isBusy(), 10000);
        if (held.reached >= 0)
            QTRY_VERIFY_WITH_TIMEOUT(holder.receivedCount(quint8(held.reached)) == 1, 30000);
        else if (held.code >= 0)
            QTRY_COMPARE_WITH_TIMEOUT(holder.withheldCount(), 1, 30000);
        const int formats = controller.receivedCount(Upgrader_515_517_296::CMD_FORMAT_SD);
        // Taken before the clicks: the send deletes no file of its own, so any delete after this is a click's.
        const int deletes = controller.receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE);

        // The clicks, each answered before the controller's reply is let go.
        if (!admin->isVisible())
            admin->show();
        QTest::mouseClick(admin->upgradeButton(), Qt::LeftButton);
        QVERIFY2(m_prompts->timesAsked(QStringLiteral("Upgrade firmware"), HeldHere) == 1,
                 qPrintable(m_prompts->asked.isEmpty() ? QString() : m_prompts->asked.last().text));
        QTest::mouseClick(admin->formatButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Format memory"), HeldHere), 1);
        QTest::mouseClick(admin->findChild<QPushButton*>(QStringLiteral("resetButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Reset"), HeldHere), 1);
        QAction* remove = view->fileActions().value(2);
        QVERIFY(remove);
        QCOMPARE(remove->text(), QStringLiteral("Delete file from SD"));
        remove->trigger();
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Delete file from SD"), HeldHere), 1);
        // The refusal came first: no question, no name asked, no dialog opened.
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Format memory")), 1);
        QCOMPARE(watch.opened, 0);
        if (held.code >= 0) {
            QVERIFY(holder.withheldCount() <= 1);
            holder.clearFaults();
            holder.releaseWithheld();
        }

        expectSendSucceeded(manager);
        if (QTest::currentTestFailed())
            return;
        // Nothing of the refused commands went out after the send either.
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_FORMAT_SD), formats);
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE), deletes);
        QCOMPARE(controller.resetCount(), 1);
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        if (masterAndSlave) {
            QVERIFY(slave.hasFile(QStringLiteral("config.bin")));
            QCOMPARE(slave.resetCount(), 1);
        }
        QCOMPARE(watch.opened, 0);
        watch.timer.stop();
        admin->close();
        nvtest::logOff(manager);
    }

    // Another NvDesigner on this computer sends to the controller the window is logged in to
    // (its entries in the computer's file): the window's Disconnect, Reset, Format memory and
    // Upload are refused at the click, naming that send, open nothing and reach nothing; once
    // that send has ended, Disconnect goes.
    void anotherProgramsSendRefusesTheWindowsClicks()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setSessionMode(ControllerEmulator::OneLoginPerClient);
        QVERIFY(controller.start());
        Nolvex_Designer window;
        openAdminTools(window, false, controller, 20);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        DriverAdminToolsWidget515* admin = view->adminWindow();
        JobRegistryFile other(JobRegistryFile::defaultPath());
        other.setProcess(::getppid(), JobRegistryFile::startOf(::getppid()));
        JobRegistryFile::Entry send;
        send.kind = JobRegistryFile::Entry::Send;
        send.what = QStringLiteral("\"Hall\"");
        JobRegistryFile::Entry hold;
        hold.kind = JobRegistryFile::Entry::Hold;
        hold.address = controller.address();
        hold.loginPort = controller.loginPort();
        hold.serial = controller.serial();
        hold.serialKnown = true;
        QVERIFY(other.lock());
        other.unlock({send, hold});
        const auto ended = qScopeGuard([&other] {
            if (other.lock())
                other.unlock({});
        });
        controller.clearReceived();
        const QString intro = QStringLiteral("An upload from another NvDesigner on this computer is under way to ");

        nvtest::clickMenuEntry(window.controllerMenu(), view->disconnectAction());
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Disconnect"), intro), 1);
        QVERIFY(manager->isLoggedIn());
        if (!admin->isVisible())
            admin->show();
        QTest::mouseClick(admin->findChild<QPushButton*>(QStringLiteral("resetButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Reset"), intro), 1);
        QTest::mouseClick(admin->formatButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Format memory"), intro), 1);
        const int asked = m_prompts->asked.size();
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->asked.size(), asked + 1, 10000);
        QVERIFY2(m_prompts->asked.last().text.contains(intro), qPrintable(m_prompts->asked.last().text));
        QVERIFY(controller.received().isEmpty());
        QCOMPARE(controller.resetCount(), 0);
        QVERIFY(manager->isLoggedIn());
        admin->close();

        QVERIFY(other.lock());
        other.unlock({});
        nvtest::logOff(manager);
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Logoff OK")), 1);
        // The session takes its requests in turn: whatever a refused click had asked of it
        // would have reached the controller before the logoff.
        QCOMPARE(controller.received().size(), 1);
        QCOMPARE(controller.resetCount(), 0);
    }

    // Disconnect where another NvDesigner of this user is logging in to the controller by
    // another route, or is logged in to it: the window logs off here without a logoff, which
    // would end that login too, and its box says what happens at the controller instead of
    // "Logoff OK". A logoff that waited for the other login goes once that login is known to
    // hold another controller; one left to it never goes from here.
    void disconnectWithoutALogoffSaysWhatHappens_data()
    {
        QTest::addColumn<bool>("underWay");
        QTest::addColumn<QString>("told");
        QTest::newRow("a login under way elsewhere") << true << QStringLiteral("The controller's logoff goes when the login to");
        QTest::newRow("a login there") << false << QStringLiteral("Another login of NvDesigner at this controller keeps it");
    }

    void disconnectWithoutALogoffSaysWhatHappens()
    {
        QFETCH(bool, underWay);
        QFETCH(QString, told);
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setSessionMode(ControllerEmulator::OneLoginPerClient);
        // The login outlives the window's connection: only the logoff ends it.
        controller.setKeepsLoginUntilLogoff(true);
        QVERIFY(controller.start());
        ControllerEmulator elsewhere(ControllerEmulator::NV515);
        QVERIFY(elsewhere.start());
        Nolvex_Designer window;
        QVERIFY(shown(window));
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(manager->getUpgrader()->getSerialNumber() == controller.serial(), 10000);
        otherprogram::OtherProgram other;
        JobRegistryFile::Entry login = otherprogram::entryAt(JobRegistryFile::Entry::Login, underWay ? elsewhere : controller);
        login.serialKnown = !underWay;
        login.phase = underWay ? JobRegistryFile::Entry::UnderWay : JobRegistryFile::Entry::Held;
        other.write({login});

        nvtest::clickMenuEntry(window.controllerMenu(), window.controllerMenuView()->disconnectAction());
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoggedIn(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Logged off here"), told), 1, 10000);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Logoff OK")), 0);
        QTRY_COMPARE(window.findChild<DriverConnectionStatusWidget*>()->statusLabel()->text(),
                     QStringLiteral("Disconnected"));
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 0);

        // The other login turns out to be at another controller: the waiting logoff goes.
        if (underWay) {
            login.serialKnown = true;
            login.phase = JobRegistryFile::Entry::Held;
            other.write({login});
            QTRY_COMPARE_WITH_TIMEOUT(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!controller.isSessionOpen(), 10000);
        } else {
            QTest::qWait(500);
            QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 0);
        }
        QCOMPARE(elsewhere.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 0);
    }

    void twoRoutesToOneControllerAreHeldFromTheClick_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("checks, before any answer") << "before an answer";
        QTest::newRow("checks, the master answered") << "checks";
        QTest::newRow("upload") << "upload";
    }

    // One NV296 master in two remembered rows, as the Devices dialog makes them: "Hall" at
    // its own ports, where the window is logged in, and "HallB" through a forward,
    // remembered under another serial number. The send goes to "HallB" and the slave. In
    // each phase, before and after the checks have read the serial that answers, the log
    // download, Reset and relogin, Delete configuration, Format memory and Live mode
    // (switched on before the send, switched off during it) clicked in the window are
    // refused at once, naming the send, and reach the controller neither then nor after;
    // the send succeeds.
    void twoRoutesToOneControllerAreHeldFromTheClick()
    {
        QFETCH(QString, phase);
        using U = Upgrader_515_517_296;
        Preferences::getInstance()->setDeveloper(true);
        const auto normal = qScopeGuard([] { Preferences::getInstance()->setDeveloper(false); });
        ControllerEmulator controller(ControllerEmulator::NV296);
        ControllerEmulator slave(ControllerEmulator::NV296);
        makeMasterAndSlave(controller, slave);
        controller.setSessionMode(ControllerEmulator::OneLoginPerClient);
        QVERIFY(controller.start());
        QVERIFY(slave.start());
        TcpForward forward;
        QVERIFY(forward.start({controller.loginPort(), controller.commandPort()}));
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        rememberMasterAndSlave(neighbour, controller, slave);
        // A serial typed for the second route, which the Devices dialog cannot check.
        const quint32 typedSerial = Crypt::serialFromString(QStringLiteral("21149999"));
        DriverDatabase::getInstance()->setRemoteDriver(typedSerial, QStringLiteral("HallB"), forward.address(),
                                                       forward.ports(), DEVICE_NV296_MASTER);

        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV296"));
        const auto family = qScopeGuard([] { ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515")); });
        Nolvex_Designer window;
        openAdminTools(window, true, controller, 20);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        DriverAdminToolsWidget515* admin = view->adminWindow();

        // The send stays in its phase while the controller holds back a reply.
        ControllerEmulator& holder = phase == QLatin1String("checks") ? slave : controller;
        holder.addFault({phase == QLatin1String("upload") ? U::CMD_WRITE_FILE : U::CMD_LOGIN,
                         ControllerEmulator::Withheld, 0, 0, 1});

        DialogWatch watch;
        watchDialogs(watch, slave, [&controller, typedSerial](DriverSelectionWidget* selection) {
            selection->setControllerComboToSerial(typedSerial);
            // Not the window's route: it asks for its own login.
            QCOMPARE(selection->driverState(), DriverSelectionWidget::LoggedOutState);
            auto* user = selection->findChild<EditLineWithCheckBox*>(QStringLiteral("userLineEdit"));
            auto* password = selection->findChild<EditLineWithCheckBox*>(QStringLiteral("passwordLineEdit"));
            QVERIFY(user && password);
            user->setText(QStringLiteral("ADMIN"));
            password->setText(controller.adminPassword());
        });

        // Live mode is on before the send: switching it off meanwhile is refused too.
        auto* status = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(status);
        status->liveAction()->trigger();
        QVERIFY(status->liveAction()->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(controller.receivedCount(U::CMD_SET_LIVE_VALUES), 1, 10000);

        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QVERIFY(watch.sendDriven);
        QTRY_VERIFY_WITH_TIMEOUT(manager->multiUpgrader() && manager->multiUpgrader()->isBusy(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(holder.withheldCount(), 1, 30000);
        // "HallB" has answered its check with the master's serial (in the checks, the slave has not).
        const auto answered = [manager, &controller] {
            for (const auto& target : manager->multiUpgrader()->driverTargets()) {
                if (target->session.data() != manager->getUpgrader()
                    && target->session->getSerialNumber() == controller.serial())
                    return true;
            }
            return false;
        };
        if (phase == QLatin1String("before an answer"))
            QVERIFY(!answered());
        else
            QTRY_VERIFY_WITH_TIMEOUT(answered(), 30000);
        const int formats = controller.receivedCount(U::CMD_FORMAT_SD);
        const int deletes = controller.receivedCount(U::CMD_DELETE_FILE);
        const int live = controller.receivedCount(U::CMD_SET_LIVE_VALUES);
        const int liveEnds = controller.receivedCount(U::CMD_END_LIVE_MODE);
        const auto logReads = [&controller] {
            int reads = 0;
            for (const QByteArray& frame : controller.received())
                reads += frame.contains("LOGMAP") ? 1 : 0;
            return reads;
        };
        const int logs = logReads();

        // Before the checks have all answered, every session is held, naming the send;
        // after, the window's by the serial its controller answered with.
        // (The dialog gives the slaves first.)
        const QString checking = QStringLiteral("The upload to \"Balcony\", \"HallB\" is checking its controllers");
        const bool inChecks = phase == QLatin1String("checks") || phase == QLatin1String("before an answer");
        const QString change = inChecks ? checking
                                        : QStringLiteral("An upload is writing to this device on a connection of its own");
        const QString transfer =
            inChecks ? checking : QStringLiteral("An upload is sending to this device on a connection of its own");
        {
            if (!admin->isVisible())
                admin->show();
            QTest::mouseClick(admin->logButton(), Qt::LeftButton);
            QVERIFY2(m_prompts->timesAsked(QStringLiteral("Download log"), transfer) == 1,
                     qPrintable(m_prompts->asked.isEmpty() ? QString() : m_prompts->asked.last().text));
            QTest::mouseClick(admin->findChild<QPushButton*>(QStringLiteral("resetButton")), Qt::LeftButton);
            QCOMPARE(m_prompts->timesAsked(QStringLiteral("Reset"), change), 1);
            QTest::mouseClick(admin->formatButton(), Qt::LeftButton);
            QCOMPARE(m_prompts->timesAsked(QStringLiteral("Format memory"), change), 1);
            QAction* removeConfig = view->fileActions().value(3);
            QVERIFY(removeConfig);
            QCOMPARE(removeConfig->text(), QStringLiteral("Delete configuration"));
            removeConfig->trigger();
            QCOMPARE(m_prompts->timesAsked(QStringLiteral("Delete configuration"), change), 1);
            status->liveAction()->trigger();
            QCOMPARE(m_prompts->timesAsked(QStringLiteral("Live mode"), change), 1);
            QVERIFY(status->liveAction()->isChecked());
            // The session was asked nothing: the send's own end of live mode is its only one.
            QCOMPARE(controller.receivedCount(U::CMD_END_LIVE_MODE), liveEnds);
            QCOMPARE(watch.opened, 0);
        }
        holder.clearFaults();
        holder.releaseWithheld();

        expectSendSucceeded(manager);
        if (QTest::currentTestFailed())
            return;
        // Nothing of the refused clicks reached the controller, then or after the send.
        QCOMPARE(controller.receivedCount(U::CMD_FORMAT_SD), formats);
        QCOMPARE(controller.receivedCount(U::CMD_DELETE_FILE), deletes);
        QCOMPARE(controller.receivedCount(U::CMD_SET_LIVE_VALUES), live);
        QCOMPARE(logReads(), logs);
        QCOMPARE(controller.resetCount(), 1);
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        QVERIFY(slave.hasFile(QStringLiteral("config.bin")));
        QCOMPARE(watch.opened, 0);
        // The send's restart ended the window's login there too (the controller keeps one
        // for this computer): the window shows what the controller holds, no login.
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoggedIn(), 10000);
        QTRY_COMPARE(manager->getUpgrader()->upgraderState(), Upgrader::Disconnected);
        QTRY_COMPARE(status->statusLabel()->text(), QStringLiteral("Disconnected"));
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSessionOpen(), 10000);
        watch.timer.stop();
        admin->close();
    }
};

NV_TEST_MAIN(TestWindowSendHolds)
#include "tst_windowsendholds.moc"
