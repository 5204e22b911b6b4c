// A send writes to its controllers from its click to its end: the administration window and
// the controller menu refuse, at the click and without waiting for the send's session,
// every command that would change a controller under it, in each phase of the send.

#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverselectionwidget.h"
#include "controller/connection/driverssendconfigdialog.h"
#include "controller/controllermenu.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/multiupgrader.h"
#include "link/upgrader_515_517_296.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "widgets/nvbutton.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <memory>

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
            controller.setDeviceType(DEVICE_NV296_MASTER);
            controller.setSerial(Crypt::serialFromString(QStringLiteral("21140042")));
            controller.setUser(2, QStringLiteral("ADMIN"), controller.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
            slave.setDeviceType(DEVICE_NV296_SLAVE);
            slave.setSerial(Crypt::serialFromString(QStringLiteral("21140043")));
            slave.setUser(2, QStringLiteral("ADMIN"), slave.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
            QVERIFY(slave.start());
        }
        QVERIFY(controller.start());
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        if (masterAndSlave) {
            // The search finds nothing; the remembered controllers are listed.
            QVERIFY(neighbour.startDiscovery());
            neighbour.setDiscoveryReplies({});
            nvtest::searchOnLoopback(neighbour.discoveryPort());
            DriverDatabase* database = DriverDatabase::getInstance();
            database->setRemoteDriver(controller.serial(), QStringLiteral("Hall"), controller.address(),
                                      {controller.loginPort(), controller.commandPort()}, DEVICE_NV296_MASTER);
            database->setRemoteDriver(slave.serial(), QStringLiteral("Balcony"), slave.address(),
                                      {slave.loginPort(), slave.commandPort()}, DEVICE_NV296_SLAVE);
        }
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
        QVERIFY(shown(window));
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        ProjectFixture::Options options;
        options.family = masterAndSlave ? QStringLiteral("NV296") : QStringLiteral("NV515");
        options.slaves = masterAndSlave ? 1 : 0;
        window.projectReadOk(ProjectFixture::build(options).release(), QString());
        const bool longRestart = held.reached == Upgrader_515_517_296::CMD_RESET;
        nvtest::logInToEmulator(manager, controller, [longRestart](Upgrader_515_517_296::Timings& timings) {
            timings.reconnectionDelay = 0;
            timings.resetRoundMs = longRestart ? 300 : 20;
        });
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(manager->getUpgrader()->getSerialNumber() == controller.serial(), 10000);
        DriverAdminToolsWidget515* admin = view->adminWindow();
        nvtest::clickMenuEntry(window.controllerMenu(), view->adminToolsAction());
        QTRY_VERIFY(admin->isVisible());
        QTRY_VERIFY(!admin->findChild<QLineEdit*>(QStringLiteral("serialNoInfo"))->text().isEmpty());

        // Any dialog a command opens instead of its refusal is closed and counted.
        int opened = 0;
        bool sendDriven = false;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto* send = qobject_cast<DriversSendConfigDialog*>(modal);
            if (!send) {
                ++opened;
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                return;
            }
            if (sendDriven)
                return;
            sendDriven = true;
            const auto closeOnFailure = qScopeGuard([&] {
                if (send->isVisible())
                    send->reject();
            });
            DriverInfoTableView* slaves = send->driversTable();
            QTRY_COMPARE_WITH_TIMEOUT(slaves->rowCount(), 1, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(send->searchButton()->isEnabled(), 30000);
            DriverSelectionWidget* selection = send->selectionWidget();
            selection->setControllerComboToSerial(controller.serial());
            QCOMPARE(selection->driverState(), DriverSelectionWidget::LoggedInState);
            auto* config = qobject_cast<QComboBox*>(
                slaves->indexWidget(slaves->model()->index(0, DriverInfoModel::ConfigColumn)));
            QVERIFY(config && config->count() > 1);
            config->setCurrentIndex(1);
            slaves->setUsernameAt(0, QStringLiteral("ADMIN"));
            slaves->setPasswordAt(0, slave.adminPassword());
            QTest::mouseClick(send->sendButton(), Qt::LeftButton);
        });
        watch.start();

        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QCOMPARE(sendDriven, masterAndSlave);
        QTRY_VERIFY_WITH_TIMEOUT(manager->multiUpgrader() && manager->multiUpgrader()->isBusy(), 10000);
        if (held.reached >= 0)
            QTRY_VERIFY_WITH_TIMEOUT(holder.receivedCount(quint8(held.reached)) == 1, 30000);
        else if (held.code >= 0)
            QTRY_COMPARE_WITH_TIMEOUT(holder.withheldCount(), 1, 30000);
        const int formats = controller.receivedCount(Upgrader_515_517_296::CMD_FORMAT_SD);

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
        QCOMPARE(opened, 0);
        if (held.code >= 0) {
            QVERIFY(holder.withheldCount() <= 1);
            holder.clearFaults();
            holder.releaseWithheld();
        }

        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status")) > 0, 60000);
        QVERIFY2(m_prompts->timesAsked(QStringLiteral("Upload status"), QStringLiteral("completed successfully")) == 1,
                 qPrintable(m_prompts->asked.last().text));
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
        const int deletes = controller.receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE);
        QTest::qWait(300);
        // Nothing of the refused commands went out after the send either.
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_FORMAT_SD), formats);
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE), deletes);
        QCOMPARE(controller.resetCount(), 1);
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        if (masterAndSlave) {
            QVERIFY(slave.hasFile(QStringLiteral("config.bin")));
            QCOMPARE(slave.resetCount(), 1);
        }
        QCOMPARE(opened, 0);
        watch.stop();
        admin->close();
        nvtest::logOff(manager);
    }
};

NV_TEST_MAIN(TestWindowSendHolds)
#include "tst_windowsendholds.moc"
