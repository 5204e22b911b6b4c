// The administration window in the main window: "&Admin tools" opens it for the
// logged-in controller, and a login to a controller with outdated firmware offers the
// update, which "Auto update" carries out with the firmware folder's file.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/controllermenu.h"
#include "link/crypt.h"
#include "link/firmware.h"
#include "link/multiupgrader.h"
#include "link/upgrader_515_517_296.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controller/monitoring/upgradeoutdatedfirmwarefiledialog.h"
#include "connectionwindowtest.h"
#include "controlleremulator.h"
#include "core/apppaths.h"
#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "link/firmwareimage.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>
#include <zlib.h>

namespace {

QByteArray firmwareImage(const QByteArray& version)
{
    return nvtest::firmwareImage(version);
}

} // namespace

// Each test starts a ControllerEmulator, shows a real main window, logs in through login() and
// then polls, because the link answers while the event loop runs. A handler for a modal dialog is
// registered with whenModalShown() before the step that opens the dialog, since a modal dialog
// keeps its own event loop and the code after that step may not run until it closes. An upgrade is
// proved by comparing upgrade.upg on the emulator with the image byte for byte.
class TestWindowAdminTools : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    // Logs in with shortened upgrade timings, so that the controller reset in an upgrade fits into
    // the tests' time limits. A failing QVERIFY here returns from this helper only and not from
    // the calling test, so callers wait for the login or its dialog themselves.
    static void login(DriverCommunicationGUImanager* manager, const ControllerEmulator& controller)
    {
        QVERIFY(manager->upgrader_515_517_296());
        nvtest::logInToEmulator(manager, controller, [](Upgrader_515_517_296::Timings& timings) {
            timings.reconnectionDelay = 0;
            timings.resetRoundMs = 20;
            timings.firmwareResetWaitMs = 400;
        });
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
    }
    void init()
    {
        // The pointer is renewed for each test, so queued file names and recorded prompts are read
        // from the object installed last.
        m_prompts = ScriptedPrompts::install();
        // Clearing the stored settings and switching automatic login off leaves login() as the one
        // place where a test connects.
        QSettings().clear();
        Preferences::getInstance()->setAutoLogin(false);
    }
    void cleanup() { UserPrompts::install(nullptr); }

    // Follows the window through a whole session: it exists but cannot be opened before the login,
    // fills with the controller's data afterwards, and is hidden and emptied by the logoff.
    void adminToolsFromTheMenu()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ControllerMenu* menu = window.controllerMenuView();
        DriverAdminToolsWidget515* admin = menu->adminWindow();
        QVERIFY(admin);
        QCOMPARE(admin->parentWidget(), &window);
        QCOMPARE(admin->driverManager(), menu->manager());
        // Checked before the login, because the later wait for the enabled action would prove
        // nothing if it had been enabled from the start.
        QVERIFY(!menu->adminToolsAction()->isEnabled());

        login(menu->manager(), controller);
        QTRY_VERIFY_WITH_TIMEOUT(menu->manager()->isLoggedIn(), 10000);
        QTRY_VERIFY(menu->adminToolsAction()->isEnabled());
        nvtest::clickMenuEntry(window.controllerMenu(), menu->adminToolsAction());
        QTRY_VERIFY(admin->isVisible());
        // The fields are polled because being visible does not mean that the controller's answers
        // have already arrived.
        QTRY_COMPARE(admin->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), QString::fromUtf8(controller.name()));
        QTRY_VERIFY(!admin->findChild<QLineEdit*>(QStringLiteral("serialNoInfo"))->text().isEmpty());
        QVERIFY(admin->findChild<QPushButton*>(QStringLiteral("setTimeButton"))->isEnabled());

        // The signal is emitted from outside as the logoff request. The manager's state is waited
        // for first, then the window's reaction to it.
        emit menu->manager()->logoff();
        QTRY_VERIFY_WITH_TIMEOUT(!menu->manager()->isLoggedIn(), 10000);
        QTRY_VERIFY(!admin->isVisible());
        QVERIFY(admin->findChild<QLineEdit*>(QStringLiteral("serialNoInfo"))->text().isEmpty());
    }

    void outdatedFirmwareIsUpdatedAfterLogin_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("version");
        QTest::newRow("Auto update") << true << QByteArray("2.3.0.1");
        QTest::newRow("dialog closed") << false << QByteArray("2.3.0.1");
        // A version text that names no version counts as 0.0.0.0: new firmware mends it.
        QTest::newRow("two parts, Auto update") << true << QByteArray("2.3");
        QTest::newRow("empty, dialog closed") << false << QByteArray();
    }
    void outdatedFirmwareIsUpdatedAfterLogin()
    {
        QFETCH(bool, accepted);
        QFETCH(QByteArray, version);
        QTemporaryDir install;
        const QString oldInstall = AppPaths::installationDir();
        // The installation folder is global to the process, so the old one is kept and put back at
        // the end. It is switched before the window exists, so the window finds the prepared
        // firmware folder from the start.
        AppPaths::setInstallationDir(install.path());
        QVERIFY(QDir().mkpath(install.path() + QStringLiteral("/firmware")));
        const QByteArray image = firmwareImage("2.3.0.4 release 1 2");
        QFile file(install.path() + QStringLiteral("/firmware/Nv515_2.3.0.4.upg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        // Closing writes out the buffered bytes. Without it the update could read an incomplete
        // file.
        file.close();

        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setFirmwareText(version);
        QVERIFY(controller.start());
        {
            // The inner block destroys the window before the installation folder is switched back,
            // and while the emulator it is connected to still exists.
            Nolvex_Designer window;
            window.resize(1200, 800);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            ControllerMenu* menu = window.controllerMenuView();
            QSignalSpy started(menu->adminWindow(), &DriverAdminToolsWidget515::startUpgradeFirmware);
            bool loggedInFirst = false;
            ScriptedPrompts* prompts = m_prompts;
            // The handler runs while the dialog is open. It may write to loggedInFirst by
            // reference because the test waits for modalHandled() below, before that variable goes
            // out of scope.
            nvtest::whenModalShown([accepted, prompts, &loggedInFirst](QWidget* dialog) {
                QVERIFY(qobject_cast<UpgradeOutdatedFirmwareFileDialog*>(dialog));
                // The prompts recorded up to this moment came before the dialog, so finding the
                // login message among them proves the order.
                for (const ScriptedPrompts::Asked& entry : prompts->asked)
                    loggedInFirst = loggedInFirst || entry.text == QLatin1String("Logged in.");
                if (accepted)
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("autoUpdateButton")), Qt::LeftButton);
                else
                    dialog->close();
            });
            login(menu->manager(), controller);
            QTRY_VERIFY_WITH_TIMEOUT(nvtest::modalHandled(), 10000);
            QVERIFY(loggedInFirst); // "Logged in." comes before the offer
            // The upgrade, when there is one, starts as the dialog closes.
            QCOMPARE(started.count(), accepted ? 1 : 0);
            // The comparison is repeated until the whole image matches, as the file can be absent
            // or partial while the transfer runs.
            if (accepted)
                QTRY_VERIFY_WITH_TIMEOUT(controller.file(QStringLiteral("upgrade.upg")) == image, 30000);
        }
        AppPaths::setInstallationDir(oldInstall);
    }

    // "Monitoring" on an outdated controller offers the update too; its file reaches the
    // administration window's upgrade through the front-end.
    void monitoringOfAnOutdatedControllerUpgrades()
    {
        // The image lies in a folder of its own and not in the installation's firmware folder, so
        // it can reach the controller only as a file chosen by the user.
        QTemporaryDir folder;
        const QByteArray image = firmwareImage("2.3.0.4 release 1 2");
        const QString path = folder.filePath(QStringLiteral("chosen.upg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();

        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setFirmwareText("2.3.0.1");
        QVERIFY(controller.start());
        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ControllerMenu* menu = window.controllerMenuView();
        QSignalSpy started(menu->adminWindow(), &DriverAdminToolsWidget515::startUpgradeFirmware);
        nvtest::whenModalShown([](QWidget* dialog) { dialog->close(); }); // the offer after login
        login(menu->manager(), controller);
        // The first offer must be finished before the second handler is registered, otherwise the
        // two dialogs could not be told apart.
        QTRY_VERIFY_WITH_TIMEOUT(nvtest::modalHandled(), 10000);
        QTRY_VERIFY(menu->monitoringAction()->isEnabled());

        // The scripted file chooser takes its answer from this queue, so the path has to be there
        // before the button is pressed.
        m_prompts->fileNames.enqueue(path);
        nvtest::whenModalShown([](QWidget* dialog) {
            QVERIFY(qobject_cast<UpgradeOutdatedFirmwareFileDialog*>(dialog));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("updateFromFileButton")), Qt::LeftButton);
        });
        nvtest::clickMenuEntry(window.controllerMenu(), menu->monitoringAction());
        QTRY_VERIFY_WITH_TIMEOUT(nvtest::modalHandled(), 10000);
        // Exactly one start is expected: the offer closed after the login adds none, and the one
        // opened by Monitoring adds one.
        QTRY_COMPARE(started.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(controller.file(QStringLiteral("upgrade.upg")) == image, 30000);
    }

    // A send that finds the one controller outdated hands it over: the same offer, and a
    // file chosen with "Update form file" is sent without a version check.
    void senderHandsOverAnOutdatedController()
    {
        QTemporaryDir folder;
        const QByteArray image = firmwareImage("2.3.0.4 release 1 2");
        const QString path = folder.filePath(QStringLiteral("chosen.upg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();

        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setFirmwareText("2.3.0.1");
        QVERIFY(controller.start());
        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ControllerMenu* menu = window.controllerMenuView();
        nvtest::whenModalShown([](QWidget* dialog) { dialog->close(); }); // the offer after login
        login(menu->manager(), controller);
        QTRY_VERIFY_WITH_TIMEOUT(nvtest::modalHandled(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(menu->manager()->isLoggedIn(), 10000);
        QVERIFY(menu->manager()->multiUpgrader());

        m_prompts->fileNames.enqueue(path);
        nvtest::whenModalShown([](QWidget* dialog) {
            QVERIFY(qobject_cast<UpgradeOutdatedFirmwareFileDialog*>(dialog));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("updateFromFileButton")), Qt::LeftButton);
        });
        // Emitting the signal by hand takes the place of a real send. The check after it has no
        // wait, so the dialog must open and close within this call.
        emit menu->manager()->multiUpgrader()->outdatedFirmware(menu->manager()->upgrader_515_517_296()->getDeviceType());
        QVERIFY(nvtest::modalHandled());
        QTRY_VERIFY_WITH_TIMEOUT(controller.file(QStringLiteral("upgrade.upg")) == image, 30000);
    }

    // Only a version the login read, and found outdated, is offered new firmware: a controller
    // at the required version, or one whose login read none, gets no offer and nothing written.
    void noOfferWithoutAnOutdatedVersion_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("up to date") << false;
        QTest::newRow("version refused") << true;
    }

    void noOfferWithoutAnOutdatedVersion()
    {
        QFETCH(bool, refused);
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setFirmwareText("2.3.0.4");
        QVERIFY(controller.start());
        // One refusal of the version request is enough: the login then has no version to compare,
        // and it ends with a problem message instead of a login.
        if (refused) {
            ControllerEmulator::Fault fault;
            fault.code = Upgrader_515_517_296::CMD_GET_VERSION_INFO;
            fault.kind = ControllerEmulator::Nack;
            fault.count = 1;
            controller.addFault(fault);
        }
        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ControllerMenu* menu = window.controllerMenuView();
        // Emptied so that the first entry read below is the outcome of this login.
        m_prompts->asked.clear();
        // Any dialog that opens is an offer.
        bool offered = false;
        // The timer also fires inside a dialog's own event loop. It can therefore record an
        // unwanted offer and close it, where the test would otherwise hang.
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&offered] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                offered = true;
                modal->close();
            }
        });
        watch.start();
        login(menu->manager(), controller);
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->asked.isEmpty(), 10000);
        QCOMPARE(m_prompts->asked.first().title, refused ? QStringLiteral("Login problem") : QStringLiteral("Login OK"));
        QCOMPARE(menu->manager()->isLoggedIn(), !refused);
        // The hand-over is requested although no outdated version was read, so this path too must
        // check the version before it offers anything.
        emit menu->manager()->multiUpgrader()->outdatedFirmware(menu->manager()->upgrader_515_517_296()->getDeviceType());
        // That nothing happens cannot be polled for, so a fixed time passes: 500 ms leaves room
        // for about 25 ticks of the 20 ms timer.
        QTest::qWait(500);
        QVERIFY(!offered);
        QVERIFY(!controller.hasFile(QStringLiteral("upgrade.upg")));
        // No reset means that no upgrade was even begun, which the missing file alone would not
        // show.
        QCOMPARE(controller.resetCount(), 0);
    }
};

NV_TEST_MAIN(TestWindowAdminTools)
#include "tst_windowadmintools.moc"
