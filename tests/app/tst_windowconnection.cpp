// The controller menu in the main window against emulated controllers on 127.0.0.1: the
// user finds a controller, logs in, sends the open project and downloads it back.

#include "app/commandline.h"
#include "app/mainstatusbar.h"
#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/connection/configdownloadwidget.h"
#include "controller/connection/configsendwidget.h"
#include "controller/controllermenu.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controller/connection/driverconnectionstatuslabel.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverloginwidget.h"
#include "controller/connection/driverselectionwidget.h"
#include "controller/connection/driversearchnamedelegate.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/driverssendconfigdialog.h"
#include "controller/connection/paneldriverpairwidget.h"
#include "controller/connection/touchpanelsendconfigmodel.h"
#include "link/multiupgrader.h"
#include "link/multiupgradertargets.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"
#include "controlleremulator.h"
#include "loginmodes.h"
#include "link/sessionfixture.h"
#include "core/preferences.h"
#include "macqueryrefusal.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "model/projectmanager.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "projectfile/projectwalk.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"
#include "tcpforward.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

void clickRow(DriverInfoTableView* table, int row)
{
    const QRect rect = table->visualRect(table->model()->index(row, 0));
    QVERIFY(rect.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

bool asked(const ScriptedPrompts& prompts, const QString& title, const QString& text)
{
    for (const ScriptedPrompts::Asked& entry : prompts.asked)
        if (entry.title == title && entry.text.contains(text))
            return true;
    return false;
}

} // namespace

class TestWindowConnection : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    // A neighbour that answers the search on the loopback interface with one touch panel
    // and no controller, and the controller `remembered` as a remote one behind its ports,
    // with its own serial number unless `serial` names another.
    static void findOnePanel(ControllerEmulator& neighbour, const ControllerEmulator& remembered, quint32 serial = 0,
                             device_type_e type = DEVICE_NV515)
    {
        QVERIFY(neighbour.startDiscovery());
        neighbour.setDiscoveryReplies({});
        neighbour.setPanelDiscoveryReplies({ControllerEmulator::panelDiscoveryReply("Panel", "22010005", 3)});
        nvtest::searchOnLoopback(neighbour.discoveryPort());
        DriverDatabase::getInstance()->setRemoteDriver(serial ? serial : remembered.serial(), QStringLiteral("Hall"),
                                                       remembered.address(),
                                                       {remembered.loginPort(), remembered.commandPort()}, type);
    }

    // The window at the size the tests use, on the screen.
    static bool shown(Nolvex_Designer& window)
    {
        window.resize(1200, 800);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Runs `drive` on the send dialog once it is the modal window. A failed check in it
    // closes the dialog, so the test ends instead of waiting on it; `drive` sets `driven`
    // when it has clicked Send.
    void driveSendDialogWhenOpen(QTimer& watch, bool& driven, std::function<void(DriversSendConfigDialog*)> drive)
    {
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&watch, &driven, drive] {
            auto* dialog = qobject_cast<DriversSendConfigDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            watch.stop();
            const auto closeOnFailure = qScopeGuard([&] {
                if (!driven)
                    dialog->reject();
            });
            drive(dialog);
        });
        watch.start();
    }

    // Clicks Upload and, when the send dialog opens, sends from it to `controller`.
    void uploadFromTheMenu(Nolvex_Designer& window, const ControllerEmulator& controller, bool& driven)
    {
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!qobject_cast<DriversSendConfigDialog*>(QApplication::activeModalWidget()))
                return;
            watch.stop();
            driveSendDialog(controller, driven);
        });
        watch.start();
        nvtest::clickMenuEntry(window.controllerMenu(), window.controllerMenuView()->uploadAction());
    }

    void driveSendDialog(const ControllerEmulator& controller, bool& driven)
    {
        DriversSendConfigDialog* dialog = nullptr;
        // A failed check closes the dialog, so the test ends instead of waiting on it.
        const auto closeOnFailure = qScopeGuard([&] {
            if (!driven && dialog)
                dialog->reject();
        });
        QVERIFY((dialog = qobject_cast<DriversSendConfigDialog*>(QApplication::activeModalWidget())));
        QCOMPARE(dialog->mode(), DriverCommunicationGUImanager::SingleDriverAndPanels);
        QVERIFY(dialog->pairWidget()->isVisible());
        QVERIFY(!dialog->driversTable()->isVisible());
        TouchpanelSendConfigModel* pairing = dialog->pairWidget()->panelConfigParingModel();
        QTRY_COMPARE_WITH_TIMEOUT(pairing->rowCount(), 1, 30000);
        DriverSelectionWidget* selection = dialog->selectionWidget();
        selection->setControllerComboToSerial(controller.serial());
        QCOMPARE(selection->currentSerialNumber(), controller.serial());
        QTest::mouseClick(selection->findChild<QPushButton*>(QStringLiteral("defaultButton")), Qt::LeftButton);
        QCOMPARE(selection->currentDriver().getPassword(), controller.adminPassword());
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        driven = true;
    }

    // A reply spoiled after the controller accepted a login: the code of the request, how many
    // of its kind come before it, the spoiling, and what the login's failure says of it (the
    // query, and what came there: silent, closed, unreadable or refused with its reason).
    struct IdentityReplyFault
    {
        const char* name;
        int code;
        int skip;
        int kind;
        QString text;

        // Lost on the way (cut short, silent, closed), not answered otherwise by the controller.
        bool lost() const
        {
            return kind == ControllerEmulator::CutShort || kind == ControllerEmulator::Silence
                || kind == ControllerEmulator::DropConnection;
        }
    };

    static QList<IdentityReplyFault> identityReplyFaults()
    {
        using E = ControllerEmulator;
        using U = Upgrader_515_517_296;
        return {
            {"device information, other code", U::CMD_GET_DEVICE_INFO, 0, E::WrongCode,
             QStringLiteral("The controller's answer to the device information query could not be read: it carries "
                            "the code 0x7e.")},
            {"version, cut short", U::CMD_GET_VERSION_INFO, 0, E::CutShort,
             QStringLiteral("The controller's answer to the firmware version query could not be read.")},
            {"version, silent", U::CMD_GET_VERSION_INFO, 0, E::Silence,
             QStringLiteral("The controller did not answer the firmware version query.")},
            {"version, closed", U::CMD_GET_VERSION_INFO, 0, E::DropConnection,
             QStringLiteral("The controller closed the connection at the firmware version query.")},
            {"version, refused", U::CMD_GET_VERSION_INFO, 0, E::Nack,
             QStringLiteral("The controller refused the firmware version query (reason 0: NACK_REASON_NO_RIGHTS).")},
            {"name, cut short", U::CMD_GET_DRIVER_NAME, 0, E::CutShort,
             QStringLiteral("The controller's answer to the controller name query could not be read.")},
            {"name, silent", U::CMD_GET_DRIVER_NAME, 0, E::Silence,
             QStringLiteral("The controller did not answer the controller name query.")},
            {"rights, refused", U::CMD_GET_CURRENT_USER_RIGHTS, 0, E::Nack,
             QStringLiteral("The controller refused the user rights query (reason 0: NACK_REASON_NO_RIGHTS).")},
            {"rights, other code", U::CMD_GET_CURRENT_USER_RIGHTS, 0, E::WrongCode,
             QStringLiteral("The controller's answer to the user rights query could not be read: it carries the code "
                            "0x7e.")},
            // The third device information: after the model's and the brand's.
            {"serial number, closed", U::CMD_GET_DEVICE_INFO, 2, E::DropConnection,
             QStringLiteral("The controller closed the connection at the serial number query.")},
            {"serial number, refused", U::CMD_GET_DEVICE_INFO, 2, E::Nack,
             QStringLiteral("The controller refused the serial number query (reason 0: NACK_REASON_NO_RIGHTS).")},
            {"hub, other code", U::CMD_HUB_MESSAGE, 0, E::WrongCode,
             QStringLiteral("The controller's answer to the hub information query could not be read: it carries the "
                            "code 0x7e.")},
        };
    }

    // A fault for one request of `code`, after `skip` more of its kind.
    static ControllerEmulator::Fault onceFault(int code, int kind, int skip = 0, int param = 0)
    {
        ControllerEmulator::Fault fault;
        fault.code = code;
        fault.kind = ControllerEmulator::FaultKind(kind);
        fault.skip = skip;
        fault.param = param;
        fault.count = 1;
        return fault;
    }

    // The next request of `code` after `skip` more of its kind gets the spoiled reply.
    static void spoilOnce(ControllerEmulator& controller, int code, int kind, int skip = 0, int param = 0)
    {
        controller.addFault(onceFault(code, kind, skip, param));
    }

    // An NV515 remembered as "Hall" and a neighbour that answers the search with one panel.
    struct Site
    {
        ControllerEmulator controller{ControllerEmulator::NV515};
        ControllerEmulator neighbour{ControllerEmulator::NV515};
    };

    // The window shown beside the site's controller, which runs, with a project of its family
    // that has no touch-panel configuration (logged in, Upload sends straight away).
    static void showWindowBeside(Nolvex_Designer& window, Site& site)
    {
        QVERIFY(site.controller.start());
        findOnePanel(site.neighbour, site.controller);
        QVERIFY(shown(window));
        window.projectReadOk(ProjectFixture::build(QStringLiteral("NV515")).release(), QString());
    }

    // The window shown with the NV515 fixture project, logged in to `controller` (through
    // `route`'s ports, when given).
    void showLoggedIn(Nolvex_Designer& window, const ControllerEmulator& controller, const TcpForward* route = nullptr)
    {
        QVERIFY(shown(window));
        window.projectReadOk(ProjectFixture::build(QStringLiteral("NV515")).release(), QString());
        logInAgain(window.controllerMenuView()->manager(), controller, route);
    }

    // The window's login to `controller` (through `route`'s ports, when given): "Login OK",
    // and the window's own questions after it answered.
    void logInAgain(DriverCommunicationGUImanager* manager, const ControllerEmulator& controller,
                    const TcpForward* route = nullptr)
    {
        const int told = m_prompts->timesAsked(QStringLiteral("Login OK"));
        nvtest::logInToEmulator(manager, controller, {}, route ? route->ports() : QList<int>());
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Login OK")) > told, 20000);
        QVERIFY(manager->isLoggedIn());
        nvtest::waitForTheSession(manager->getUpgrader());
    }

    // Every send dialog that opens is counted and cancelled.
    void rejectSendDialogs(QTimer& watch, int& opened)
    {
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&opened] {
            if (auto* dialog = qobject_cast<DriversSendConfigDialog*>(QApplication::activeModalWidget())) {
                ++opened;
                dialog->reject();
            }
        });
        watch.start();
    }

    // The window once its session gave the controller up: no connection left on either side,
    // and shown so; Upload opens the send dialog and sends nothing; Connect opens the Devices
    // dialog without a logoff, and the user logs in anew from it (the controller remembered
    // as "Hall").
    void expectGivenUpThenConnectAnew(Nolvex_Designer& window, ControllerEmulator& controller)
    {
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip);
        // Given up on both sides, and shown so.
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSessionOpen(), 10000);
        QTRY_VERIFY(!manager->isLoggedIn());
        auto* session = qobject_cast<Upgrader_515_517_296*>(manager->getUpgrader());
        bool connected = true;
        QMetaObject::invokeMethod(session, [session, &connected] {
            connected = session->socket() && session->socket()->state() != QAbstractSocket::UnconnectedState;
        }, Qt::BlockingQueuedConnection);
        QVERIFY(!connected);
        QTRY_COMPARE(strip->statusLabel()->text(), QStringLiteral("Disconnected"));
        QCOMPARE(strip->connectButton()->text(), QStringLiteral("Connect"));
        QVERIFY(!strip->liveButton()->isVisible());
        QTRY_VERIFY(view->connectAction()->isEnabled());
        QVERIFY(!view->disconnectAction()->isEnabled());
        QVERIFY(!window.findChild<MainStatusBar*>()->connectedToDriver());
        // The login's logoff, owed, has asked the controller on a connection of its own: gone
        // where the controller answered, owed still where it refused the question.
        QTRY_VERIFY_WITH_TIMEOUT(linktest::noLogoffOwedAt(controller) || linktest::owedLogoffHasAskedAt(controller), 10000);
        const int sentBefore = linktest::framesBesideQuestions(controller);
        const int writtenBefore = controller.writtenFiles().size();

        // Upload: the send dialog, as for a controller not logged in to.
        int dialogs = 0;
        QTimer watch;
        rejectSendDialogs(watch, dialogs);
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_COMPARE_WITH_TIMEOUT(dialogs, 1, 10000);
        watch.stop();
        QCOMPARE(controller.writtenFiles().size(), writtenBefore);
        QCOMPARE(linktest::framesBesideQuestions(controller), sentBefore);

        // Connect: the Devices dialog, no logoff, and a new login from it.
        m_prompts->asked.clear();
        const int logoffsBefore = controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF);
        QTest::mouseClick(strip->connectButton(), Qt::LeftButton);
        DriversSearchDialog* dialog = view->searchDialog();
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(!asked(*m_prompts, QStringLiteral("Logoff OK"), QString()));
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), logoffsBefore);
        DriverInfoTableView* table = dialog->driversTable();
        int hall = -1;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->model()->index(row, 0).data().toString() == QLatin1String("Hall"))
                    hall = row;
            return hall >= 0;
        }(), 10000);
        clickRow(table, hall);
        QTest::mouseClick(dialog->loginWidget()->findChild<QPushButton*>(QStringLiteral("defaultButton")),
                          Qt::LeftButton);
        const int logins = controller.loginNames().size();
        QTest::mouseClick(dialog->loginButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        QCOMPARE(controller.loginNames().size(), logins + 1);
        QVERIFY(controller.isSessionOpen());
        QTRY_VERIFY(!dialog->isVisible());
        QTRY_COMPARE(strip->connectButton()->text(), QStringLiteral("Disconnect"));
        QTRY_VERIFY_WITH_TIMEOUT(linktest::noLogoffOwedAt(controller), 10000);
    }

private slots:
    void initTestCase() { nvtest::prepareConnectionRun(); }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        nvtest::forgetLogins();
    }
    void cleanup() { UserPrompts::install(nullptr); }

    void menuSitsInTheWindow()
    {
        Nolvex_Designer window;
        ControllerMenu* view = window.controllerMenuView();
        QVERIFY(view);
        DriverCommunicationGUImanager* manager = view->manager();
        QCOMPARE(CommunicationManager::getInstance()->driverGuiManager(), manager);
        QVERIFY(manager->getUpgrader());
        QCOMPARE(manager->upgraderThread()->objectName(), QStringLiteral("Upgrader thread"));
        QVERIFY(manager->upgraderThread()->isRunning());
        QVERIFY(manager->panelUpgrader());
        QVERIFY(manager->multiUpgrader());
        QCOMPARE(manager->getFileExtensions(), QStringList({"cfg515", "yk515"}));

        // Seven entries in two groups; only Connect and the report entry are open before a login.
        QMenu* menu = window.controllerMenu();
        QStringList entries;
        int separators = 0;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                ++separators;
            else
                entries << action->text();
        }
        QCOMPARE(entries, QStringList({"&Connect", "Disconnect", "Upload configuration", "Download configuration",
                                       "Monitoring", "&Admin tools", "Modbus report"}));
        QCOMPARE(separators, 2);
        QVERIFY(view->connectAction()->isEnabled());
        for (QAction* closed : {view->disconnectAction(), view->uploadAction(), view->downloadAction(),
                                view->monitoringAction(), view->adminToolsAction()})
            QVERIFY2(!closed->isEnabled(), qPrintable(closed->text()));
        QCOMPARE(view->monitoringAction()->shortcut(), QKeySequence(Qt::Key_F10));
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip);
        QCOMPARE(strip->communicationManager(), manager);
        QCOMPARE(strip->statusLabel()->text(), QStringLiteral("Disconnected"));

        // A project opens the send: the multi-device sender can reach a controller the
        // user has not logged in to.
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        window.projectReadOk(built.release(), QString());
        QVERIFY(manager->project());
        QVERIFY(view->uploadAction()->isEnabled());
        window.slotCloseProject();
        QVERIFY(!manager->project());
        QVERIFY(!view->uploadAction()->isEnabled());
    }

    // A search in which nothing answers says so while it runs and when it ends, and points
    // to adding a controller by its address.
    void searchThatFindsNothing()
    {
        ControllerEmulator silent(ControllerEmulator::NV515);
        silent.setDiscoveryReplies({});
        QVERIFY(silent.startDiscovery());
        nvtest::searchOnLoopback(silent.discoveryPort());
        Nolvex_Designer window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ControllerMenu* view = window.controllerMenuView();
        nvtest::clickMenuEntry(window.controllerMenu(), view->connectAction());
        DriversSearchDialog* dialog = view->searchDialog();
        QTRY_VERIFY(dialog->isVisible());
        QLabel* status = dialog->searchStatusLabel();
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QString::fromUtf8("Searching…"));
        QVERIFY(!dialog->searchButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->searchButton()->isEnabled(), 10000);
        QVERIFY(status->isVisible());
        QVERIFY2(status->text().startsWith(QLatin1String("No controller or touch panel answered the search."))
                     && status->text().contains(QLatin1String("\"Manage remote\"")),
                 qPrintable(status->text()));
        QCOMPARE(dialog->driversTable()->rowCount(), 0);
        QTRY_VERIFY(!silent.discoveryRequests().isEmpty());

        // Searching again with a controller that answers: the message goes.
        silent.setDiscoveryReplies({silent.discoveryReply()});
        QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
        QCOMPARE(status->text(), QString::fromUtf8("Searching…"));
        QTRY_VERIFY_WITH_TIMEOUT(dialog->searchButton()->isEnabled(), 10000);
        QCOMPARE(dialog->driversTable()->rowCount(), 1);
        QVERIFY(!status->isVisible());
        dialog->reject();
    }

    // Leaving the program while logged in logs off without a box that would outlive the
    // window.
    void quittingLogsOffWithoutABox()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        auto window = std::make_unique<Nolvex_Designer>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        DriverCommunicationGUImanager* manager = window->controllerMenuView()->manager();
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        QTRY_VERIFY(asked(*m_prompts, QStringLiteral("Login OK"), QStringLiteral("Logged in.")));
        m_prompts->asked.clear();

        QSignalSpy loggedOff(manager, &DriverCommunicationGUImanager::loggedOff);
        QVERIFY(window->close());
        QVERIFY(!manager->isLoggedIn());
        // The logoff's answer arrives once the window is gone from the screen.
        QVERIFY(loggedOff.wait(10000));
        QCoreApplication::processEvents();
        QVERIFY2(!asked(*m_prompts, QStringLiteral("Logoff OK"), QStringLiteral("Logged off.")),
                 qPrintable(m_prompts->asked.value(0).text));
    }

    // The whole road: find, log in, send, download, and the project comes back.
    void connectSendAndDownload()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        // A second controller answers the network search on the loopback interface.
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        neighbour.setSerial((16u << 19) | (40u << 13) | 7u);
        QVERIFY(neighbour.startDiscovery());
        nvtest::searchOnLoopback(neighbour.discoveryPort());
        // The controller to log in to is remembered as a remote one, behind its own ports.
        DriverDatabase::getInstance()->setRemoteDriver(controller.serial(), QStringLiteral("Hall"),
                                                       controller.address(),
                                                       {controller.loginPort(), controller.commandPort()},
                                                       DEVICE_NV515);

        Nolvex_Designer window;
        QVERIFY(shown(window));
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        auto* session = qobject_cast<Upgrader_515_517_296*>(manager->getUpgrader());
        QVERIFY(session);
        Upgrader_515_517_296::Timings timings = session->timings();
        timings.resetRoundMs = 20;
        timings.reconnectionDelay = 0;
        session->setTimings(timings);

        Project* sent = ProjectFixture::build(QStringLiteral("NV515")).release();
        window.projectReadOk(sent, QString());
        QCOMPARE(window.getProject(), sent);

        // Connect: the search lists the remembered controller and the one found.
        nvtest::clickMenuEntry(window.controllerMenu(), view->connectAction());
        DriversSearchDialog* dialog = view->searchDialog();
        QTRY_VERIFY(dialog->isVisible());
        DriverInfoTableView* table = dialog->driversTable();
        QTRY_COMPARE(table->rowCount(), 2);
        int hall = -1;
        int found = -1;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->model()->index(row, 0).data().toString() == QLatin1String("Hall"))
                hall = row;
            if (table->serialNumberAt(row) == Crypt::serialToString(neighbour.serial()))
                found = row;
        }
        QVERIFY(hall != -1 && found != -1 && hall != found);
        QVERIFY(!dialog->loginButton()->isEnabled());

        // Pick it, take the factory login, log in.
        clickRow(table, hall);
        QCOMPARE(table->currentRow(), hall);
        QVERIFY(dialog->loginButton()->isEnabled());
        QTest::mouseClick(dialog->loginWidget()->findChild<QPushButton*>(QStringLiteral("defaultButton")),
                          Qt::LeftButton);
        QCOMPARE(dialog->loginWidget()->login(), QStringLiteral("ADMIN"));
        QCOMPARE(dialog->loginWidget()->password(), controller.adminPassword());
        QSignalSpy logged(manager, &DriverCommunicationGUImanager::loginResult);
        QTest::mouseClick(dialog->loginButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(logged.count(), 1, 10000);
        QCOMPARE(logged.first().first().value<Upgrader::LOGIN_RESULT>(), Upgrader::LOGIN_OK);
        QVERIFY(manager->isLoggedIn());
        QTRY_VERIFY(!dialog->isVisible());
        // The box comes from the session's answer of its own, which may reach the window
        // after the login's result.
        QTRY_VERIFY(asked(*m_prompts, QStringLiteral("Login OK"), QStringLiteral("Logged in.")));
        QTRY_VERIFY(view->disconnectAction()->isEnabled());
        // The strip beside the tabs names the controller once it answers.
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip && strip->isVisible());
        QTRY_COMPARE(strip->statusLabel()->text(), QStringLiteral("Connected with:\n") + QString::fromUtf8(controller.name()));
        QVERIFY(strip->statusLabel()->connectionStatus());
        QCOMPARE(strip->connectButton()->text(), QStringLiteral("Disconnect"));
        QVERIFY(strip->uploadButton()->isVisible());
        QVERIFY(!strip->downloadButton()->isVisible());

        // Live mode sends the preview scene to the controller.
        strip->setPreviewScene(sent->getProjectSceneList().first());
        QSignalSpy live(strip, &DriverConnectionStatusWidget::liveModeChanged);
        QTest::mouseClick(strip->liveButton(), Qt::LeftButton);
        QCOMPARE(live.count(), 1);
        QVERIFY(live.first().first().toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.lastLiveFrame().isEmpty(), 10000);
        QTest::mouseClick(strip->liveButton(), Qt::LeftButton);
        QCOMPARE(live.count(), 2);
        QVERIFY(!live.last().first().toBool());
        strip->setPreviewScene({});
        QVERIFY(!view->connectAction()->isEnabled());
        QVERIFY(view->downloadAction()->isEnabled());
        QVERIFY(view->monitoringAction()->isEnabled());

        // Upload: one logged-in controller and nothing else to reach, so the send is direct.
        QList<DriverCommunicationGUImanager::State> states;
        connect(manager, &DriverCommunicationGUImanager::stateChanged, this,
                [&states](DriverCommunicationGUImanager::State state) { states << state; });
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, 60000);
        QCOMPARE(states, (QList<DriverCommunicationGUImanager::State>{DriverCommunicationGUImanager::Uploading,
                                                                      DriverCommunicationGUImanager::Idle}));
        QVERIFY(controller.hasFile(QStringLiteral("project.cfg")));
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        QVERIFY(!view->sendWindow()->isVisible());
        QTRY_VERIFY2(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                 qPrintable(m_prompts->asked.isEmpty() ? QString() : m_prompts->asked.last().text));
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 20000);

        // What must come back is the project in memory as it was sent. A project file holds
        // every input of a module, set or not: saving gives the project each one, as the
        // copy the controller got has them.
        QTemporaryDir saved;
        QVERIFY(ProjectSaver().saveProject(sent, saved.filePath(QStringLiteral("sent.cfg515"))));
        const QStringList expected = ProjectSnapshot::take(*sent);

        // Download: the project comes back and opens in the window.
        m_prompts->choices.enqueue(2); // discard changes, if the window asks
        nvtest::clickMenuEntry(window.controllerMenu(), view->downloadAction());
        QTRY_VERIFY_WITH_TIMEOUT(window.getProject() && window.getProject() != sent, 60000);
        const QStringList actual = ProjectSnapshot::take(*window.getProject());
        QVERIFY2(actual == expected, qPrintable(ProjectSnapshot::firstDifference(expected, actual)));
        QTRY_VERIFY(asked(*m_prompts, QStringLiteral("Download status"), QStringLiteral("completed successfully")));

        // Disconnect.
        nvtest::clickMenuEntry(window.controllerMenu(), view->disconnectAction());
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoggedIn(), 10000);
        QTRY_VERIFY(view->connectAction()->isEnabled());
        QTRY_VERIFY(asked(*m_prompts, QStringLiteral("Logoff OK"), QStringLiteral("Logged off.")));
        QTRY_COMPARE(strip->statusLabel()->text(), QStringLiteral("Disconnected"));
        QCOMPARE(strip->connectButton()->text(), QStringLiteral("Connect"));
    }

    // A Download the controller spoils fails with its reason, and the session gives the
    // controller up: the window shows it disconnected, the controller's session is closed,
    // nothing more goes out, an Upload asked then opens the send dialog, and Connect opens
    // the Devices dialog, where the user logs in anew. A refusal keeps the session, and the
    // window shows it connected.
    // An SD file command the session takes up only after another transfer took its file
    // channel (the click found it free) says why under the command's title, writes nothing,
    // and works once the channel is free again.
    void sdFileCommandRefusedByTheSessionSaysWhy()
    {
        Preferences::getInstance()->setDeveloper(true);
        const auto normal = qScopeGuard([] { Preferences::getInstance()->setDeveloper(false); });
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setFile(QStringLiteral("config.bin"), QByteArray(3000, 'c'));
        QVERIFY(controller.start());
        Nolvex_Designer window;
        showLoggedIn(window, controller);
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        QCOMPARE(view->fileActions().size(), 4);
        QAction* download = view->fileActions().at(1);
        QCOMPARE(download->text(), QStringLiteral("Download file from SD"));
        Upgrader* session = manager->getUpgrader();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.bin"));

        QSemaphore gate;
        QMetaObject::invokeMethod(session, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
        m_prompts->fileNames.enqueue(path);
        download->trigger();
        int token = 0;
        QVERIFY(session->takeFileChannel(&token, QStringLiteral("A log map read")));
        gate.release();
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Download file from SD"),
                                                       QStringLiteral("A log map read is under way on this connection")),
                                 10000);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
        session->releaseFileChannel(&token);

        m_prompts->fileNames.enqueue(path);
        download->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(3000, 'c'));
        // The refusal, then the whole download's end.
        QTRY_COMPARE(m_prompts->timesAsked(QStringLiteral("Download file from SD"),
                                           QStringLiteral("\"config.bin\" was downloaded from the controller to")),
                     1);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Download file from SD")), 2);
        nvtest::logOff(manager);
    }

    // Another NvDesigner's logoff (or a restart) ends the window's login at a controller that
    // keeps one login for this computer. The window's next request finds it (the Upload clicked
    // then, or a query the window still had to make after its login): the window shows
    // Disconnected and says "The controller ended this login…" once, nothing is written, an
    // Upload that found it says so, and the next Upload asks for a login in the send dialog.
    void loginEndedUnderTheWindowIsToldAtItsNextRequest()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setSessionMode(ControllerEmulator::OneLoginPerClient);
        QVERIFY(controller.start());
        Nolvex_Designer window;
        showLoggedIn(window, controller);
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip);

        // The other program's logoff, on a connection of its own.
        QTcpSocket other;
        other.connectToHost(controller.address(), controller.commandPort());
        QVERIFY(other.waitForConnected(10000));
        other.write(LinkFrame::make(Upgrader_515_517_296::CMD_LOGOFF, 3));
        QVERIFY(other.waitForReadyRead(10000));
        other.disconnectFromHost();
        QTRY_VERIFY(!controller.isSessionOpen());

        int dialogs = 0;
        QTimer watch;
        rejectSendDialogs(watch, dialogs);
        const QString ended = QStringLiteral("The controller ended this login");
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Disconnected"), ended), 1, 30000);
        // Found by the Upload, which then says so; or before it, and the Upload asked for a login.
        QTRY_VERIFY_WITH_TIMEOUT(dialogs == 1 || m_prompts->timesAsked(QStringLiteral("Upload status")) == 1, 30000);
        if (dialogs == 0) {
            QVERIFY2(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("Upload failed! ") + ended),
                     qPrintable(m_prompts->asked.last().text));
        }
        QTRY_COMPARE(strip->statusLabel()->text(), QStringLiteral("Disconnected"));
        QVERIFY(!manager->isLoggedIn());
        QVERIFY(controller.writtenFiles().isEmpty());
        QCOMPARE(controller.resetCount(), 0);

        const int before = dialogs;
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_COMPARE_WITH_TIMEOUT(dialogs, before + 1, 10000);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Disconnected")), 1);
        QVERIFY(!asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("Connection error")));
    }

    void spoiledDownloadLeavesTheWindowDisconnected_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("givenUp");
        using E = ControllerEmulator;
        QTest::newRow("cut short, then silence") << int(E::CutShort) << 0 << "the controller's answer could not be read" << true;
        QTest::newRow("cut short, then closed")
            << int(E::CutShortClose) << 0 << "the connection to the controller was lost" << true;
        QTest::newRow("corrupt reply code") << int(E::WrongCode) << 91 << "unexpected answer 91" << true;
        QTest::newRow("block of another file size")
            << int(E::OtherFileSize) << 0 << "a block of a file of 4024 bytes came for this file of 3000" << true;
        QTest::newRow("file that ends early") << int(E::EndsEarly) << 10 << "1034 of its 3000 bytes came" << true;
        QTest::newRow("reset") << int(E::ResetConnection) << 0 << "the connection to the controller was lost" << true;
        QTest::newRow("refused") << int(E::Nack) << 3 << "refused by the controller (reason 3)" << false;
    }

    void spoiledDownloadLeavesTheWindowDisconnected()
    {
        QFETCH(int, kind);
        QFETCH(int, param);
        QFETCH(QString, reason);
        QFETCH(bool, givenUp);
        Site site;
        ControllerEmulator& controller = site.controller;
        for (const char* name : {"project.cfg", "config.bin", "scenes.bin"})
            controller.setFile(QString::fromLatin1(name), QByteArray(3000, 'p'));
        Nolvex_Designer window;
        showWindowBeside(window, site);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        Project* project = window.getProject();
        nvtest::logInToEmulator(manager, controller, [](Upgrader_515_517_296::Timings& timings) {
            timings.downloadIdleMs = 1500; // the cut reply's wait
        });
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip);
        QTRY_COMPARE(strip->connectButton()->text(), QStringLiteral("Disconnect"));
        spoilOnce(controller, Upgrader_515_517_296::CMD_READ_NEXT_BLOCK, kind, 0, param);

        m_prompts->choices.enqueue(2); // discard changes, if the window asks
        nvtest::clickMenuEntry(window.controllerMenu(), view->downloadAction());
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Download status"), reason), 30000);
        QCOMPARE(window.getProject(), project);
        if (!givenUp) {
            // Still logged in, and shown so.
            QTest::qWait(300);
            QVERIFY(manager->isLoggedIn());
            QVERIFY(controller.isSessionOpen());
            QCOMPARE(strip->connectButton()->text(), QStringLiteral("Disconnect"));
            QVERIFY(strip->statusLabel()->text().startsWith(QLatin1String("Connected with:")));
            QVERIFY(view->disconnectAction()->isEnabled());
            nvtest::logOff(manager);
            return;
        }

        expectGivenUpThenConnectAnew(window, controller);
        if (QTest::currentTestFailed())
            return;
        nvtest::logOff(manager);
    }

    // The window's login to a controller whose reply the link loses after the controller
    // accepted the login (the version, name or serial number query that follows it) is
    // refused with its reason, never "Login OK": the window shows Disconnected, and the next
    // Connect opens the Devices dialog.
    // The box names the query and what came there: silent, closed, unreadable (cut short or
    // another request's code) or refused with its reason. A refused version, rights or serial
    // number is no login either, and offers no firmware.
    void lostIdentityReplyRefusesTheLogin_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        for (const IdentityReplyFault& fault : identityReplyFaults())
            QTest::newRow(fault.name) << fault.code << fault.skip << fault.kind
                                      << QStringLiteral("Not logged in. ") + fault.text;
    }

    void lostIdentityReplyRefusesTheLogin()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QFETCH(int, kind);
        QFETCH(QString, box);
        Site site;
        ControllerEmulator& controller = site.controller;
        Nolvex_Designer window;
        showWindowBeside(window, site);
        if (QTest::currentTestFailed())
            return;
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        spoilOnce(controller, code, kind, skip);
        QSignalSpy results(manager, &DriverCommunicationGUImanager::loginResult);
        QSignalSpy logged(manager, &DriverCommunicationGUImanager::loggedChanged);
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Login problem"), box), 20000);
        QVERIFY(!asked(*m_prompts, QStringLiteral("Login OK"), QString()));
        // A failed login is no logoff, and offers nothing for a version it did not read.
        QTest::qWait(300);
        QVERIFY(!asked(*m_prompts, QStringLiteral("Logoff OK"), QString()));
        QVERIFY(!asked(*m_prompts, QStringLiteral("Warning"), QString()));
        QCOMPARE(results.count(), 1);
        QVERIFY(results.first().first().value<Upgrader::LOGIN_RESULT>() != Upgrader::LOGIN_OK);
        for (const QList<QVariant>& change : qAsConst(logged))
            QVERIFY(!change.first().toBool());
        QVERIFY(!manager->isLoggedIn());
        expectGivenUpThenConnectAnew(window, controller);
        if (QTest::currentTestFailed())
            return;
        nvtest::logOff(manager);
    }

    // An upload on the window's session whose login after the controller's restart fails
    // ends with its result naming the controller, and the window follows the session:
    // Disconnected, no live mode, and the next Connect opens the Devices dialog.
    // The window asks some of these codes itself after its login (the administration window
    // the name, version and serial number; the strip the name when the login told none),
    // while the test goes on: each row runs with those questions answered before the reply
    // is spoiled, and with them answered only after it.
    void failedLoginAfterTheUploadsRestartLeavesTheWindowDisconnected_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("late");
        for (const IdentityReplyFault& fault : identityReplyFaults()) {
            if (!fault.lost())
                continue;
            QTest::newRow(fault.name) << fault.code << fault.skip << fault.kind << fault.text << false;
            QTest::addRow("%s, the window's own questions late", fault.name)
                << fault.code << fault.skip << fault.kind << fault.text << true;
        }
        // The controller comes back with another password for the account: the login is refused.
        QTest::newRow("password changed") << -1 << 0 << 0 << "Bad username or password." << false;
    }

    void failedLoginAfterTheUploadsRestartLeavesTheWindowDisconnected()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QFETCH(bool, late);
        Site site;
        ControllerEmulator& controller = site.controller;
        Nolvex_Designer window;
        showWindowBeside(window, site);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        nvtest::SessionHeldAfterLogin held(manager->getUpgrader());
        if (!late)
            held.release();
        QSignalSpy logins(manager, &DriverCommunicationGUImanager::loginResult);
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip);
        QTRY_COMPARE(strip->statusLabel()->text(), QStringLiteral("Connected with:\nEmulated"));
        QVERIFY(window.findChild<MainStatusBar*>()->connectedToDriver());
        // The window has had the login, and asked what it asks after one.
        QTRY_COMPARE_WITH_TIMEOUT(logins.count(), 1, 10000);
        if (late)
            QTRY_VERIFY_WITH_TIMEOUT(held.isHolding(), 10000);
        else
            nvtest::waitForTheSession(manager->getUpgrader());
        const QVector<quint8> rights{1, 1, 1, 1, 1, 1, 1, 1};
        if (code < 0) {
            controller.setUser(2, QStringLiteral("ADMIN"), QStringLiteral("changed"), rights);
        } else {
            // Armed at the restart: the window asks some of these codes by itself after its
            // login, before or after this line, and the upload asks none of them; so the first
            // after the restart is the login's.
            controller.addFaultAfter(Upgrader_515_517_296::CMD_RESET, onceFault(code, kind, skip));
        }
        held.release();

        // Logged in, Upload sends at once: a send dialog would wait for a user, and is closed.
        int dialogs = 0;
        QTimer watch;
        rejectSendDialogs(watch, dialogs);
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status")) > 0 || dialogs > 0, 60000);
        watch.stop();
        QCOMPARE(dialogs, 0);
        // The result names why the login failed, as the login's own box does.
        QVERIFY2(asked(*m_prompts, QStringLiteral("Upload status"),
                       QStringLiteral("Upload failed!<br><b>127.0.0.1</b> - Upload failed! The login after the restart "
                                      "failed: %1")
                           .arg(reason)),
                 qPrintable(m_prompts->asked.last().text));
        QCOMPARE(controller.resetCount(), 1);
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
        controller.setUser(2, QStringLiteral("ADMIN"), controller.adminPassword(), rights);
        expectGivenUpThenConnectAnew(window, controller);
        if (QTest::currentTestFailed())
            return;
        nvtest::logOff(manager);
    }

    // The window logged in to a controller of serial 0 that refuses the network query, which
    // tells its MAC address, at some of its logins (every time, the window's login only, until
    // its restart, only after it): Upload sends the whole configuration and the accounts, and
    // the window is logged in again after the restart.
    void uploadToSerialZeroWithoutMacAddressCompletes_data()
    {
        QTest::addColumn<QString>("refused");
        for (const QString& when : macqueryrefusal::cases())
            QTest::newRow(qPrintable(when)) << when;
    }

    void uploadToSerialZeroWithoutMacAddressCompletes()
    {
        QFETCH(QString, refused);
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setSerial(0);
        controller.setUser(2, QStringLiteral("ADMIN"), controller.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(controller.start());
        macqueryrefusal::arm(controller, refused);
        Nolvex_Designer window;
        showLoggedIn(window, controller);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status")) > 0, 60000);
        QVERIFY2(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                 qPrintable(m_prompts->asked.last().text));
        QCOMPARE(controller.resetCount(), 1);
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        QVERIFY(controller.hasFile(QStringLiteral("project.cfg")));
        QCOMPARE(controller.user(2).name, QStringLiteral("ADMIN"));
        QCOMPARE(controller.user(controller.userTableRecords() - 1).name, QStringLiteral("PANEL"));
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 20000);
        nvtest::logOff(manager);
    }

    // Disconnect, and the controller does not answer the logoff, or refuses it: the window is
    // logged off all the same, and its box says that the controller's logoff goes when it
    // answers again, instead of "Logoff OK". The logoff is owed, and the next login there sends
    // it first.
    void disconnectWhoseLogoffDidNotEndSaysSo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<QString>("told");
        QTest::newRow("answer lost") << int(ControllerEmulator::Silence) << 0 << "The controller did not answer the logoff";
        QTest::newRow("never reached") << int(ControllerEmulator::Unreached) << 1
                                       << "The controller did not answer the logoff";
        QTest::newRow("refused") << int(ControllerEmulator::Refuse) << 3 << "The controller refused the logoff";
    }

    void disconnectWhoseLogoffDidNotEndSaysSo()
    {
        QFETCH(int, kind);
        QFETCH(int, param);
        QFETCH(QString, told);
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setKeepsLoginUntilLogoff(true);
        QVERIFY(controller.start());
        Nolvex_Designer window;
        showLoggedIn(window, controller);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        controller.addFault({Upgrader_515_517_296::CMD_LOGOFF, ControllerEmulator::FaultKind(kind), param, 0, 1});
        nvtest::clickMenuEntry(window.controllerMenu(), view->disconnectAction());
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoggedIn(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Logged off here"),
                                       told + QStringLiteral(": it goes again when the controller answers.")),
                                 10000);
        QVERIFY(!asked(*m_prompts, QStringLiteral("Logoff OK"), QString()));
        QTRY_COMPARE(window.findChild<DriverConnectionStatusWidget*>()->statusLabel()->text(),
                     QStringLiteral("Disconnected"));

        // The controller, which refuses a second login, takes the next: the owed logoff went
        // first, or had found the login ended.
        logInAgain(manager, controller);
        nvtest::logOff(manager);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSessionOpen(), 10000);
    }

    // The window logged in through a route that drops, while it is idle or in the middle of an
    // Upload (right after the first write, the clearing): every connection cut, and for two
    // seconds the route refuses new ones. The window shows Disconnected (an Upload fails); the
    // controller, which keeps its login until a logoff, still holds it, and its logoff is owed,
    // never forgotten. With the route back, Connect sends the owed logoff first and the
    // controller takes the login; Upload then sends the whole configuration.
    void routeCutLeavesTheLoginsLogoffOwed_data() { loginmodes::addRowsWith("uploading", "in an Upload", "idle"); }

    void routeCutLeavesTheLoginsLogoffOwed()
    {
        QFETCH(int, mode);
        QFETCH(bool, uploading);
        ControllerEmulator controller(ControllerEmulator::NV515);
        TcpForward route;
        QVERIFY(loginmodes::startWithARoute(controller, route, mode));
        Nolvex_Designer window;
        showLoggedIn(window, controller, &route);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip);
        TcpForward* forward = &route;
        const auto cut = [forward] {
            forward->setRefusing(true);
            forward->cutConnections();
        };
        if (uploading) {
            controller.setAfterConnectionsLost(cut);
            controller.addFaultAfter(Upgrader_515_517_296::CMD_WRITE_FILE, {-1, ControllerEmulator::DropConnection, 0, 0, 1});
            nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
            QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("Upload failed")),
                                     60000);
        } else {
            cut();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoggedIn(), 10000);
        QTRY_COMPARE(strip->statusLabel()->text(), QStringLiteral("Disconnected"));
        QVERIFY(controller.isSessionOpen());
        QTest::qWait(2000);
        QVERIFY(controller.isSessionOpen());
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 0);

        QVERIFY(route.setRefusing(false));
        logInAgain(manager, controller, &route);
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
        if (uploading) {
            m_prompts->asked.clear();
            controller.clearWrittenFiles();
            nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
            QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status")) > 0, 60000);
            QVERIFY2(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                     qPrintable(m_prompts->asked.last().text));
            for (const char* name : {"config.bin", "scenes.bin", "programs.bin", "project.cfg"})
                QVERIFY2(!controller.file(QString::fromLatin1(name)).isEmpty(), name);
            QCOMPARE(controller.resetCount(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 20000);
        }
        nvtest::logOff(manager);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSessionOpen(), 10000);
    }

    // The window logged in through a route that drops keeping what it is given, as a real one
    // does. Disconnect during the drop: its logoff is not answered, and the window shows
    // Disconnected. With the route back for new connections, Login logs in there and Upload
    // starts; in its middle the route hands over what it held. The logoff given up never reaches
    // the controller: the Upload completes and the window stays logged in.
    void disconnectInADropNeverEndsTheNextLogin_data() { loginmodes::addRows(); }

    void disconnectInADropNeverEndsTheNextLogin()
    {
        QFETCH(int, mode);
        ControllerEmulator controller(ControllerEmulator::NV515);
        TcpForward route;
        QVERIFY(loginmodes::startWithARoute(controller, route, mode));
        Nolvex_Designer window;
        showLoggedIn(window, controller, &route);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip);

        QVERIFY(route.drop());
        nvtest::clickMenuEntry(window.controllerMenu(), view->disconnectAction());
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoggedIn(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Logged off here"),
                                       QStringLiteral("did not answer the logoff: it goes again when the controller "
                                                      "answers.")),
                                 10000);
        QTRY_COMPARE(strip->statusLabel()->text(), QStringLiteral("Disconnected"));
        QVERIFY(controller.isSessionOpen());

        QVERIFY(route.restore());
        logInAgain(manager, controller, &route);
        m_prompts->asked.clear();
        const auto answers = qScopeGuard([&controller] {
            controller.clearFaults();
            controller.releaseWithheld();
        });
        // The Upload's third file waits for its answer while the route hands over what it held.
        controller.addFault({Upgrader_515_517_296::CMD_WRITE_FILE, ControllerEmulator::Withheld, 0, 2, 1});
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_COMPARE_WITH_TIMEOUT(controller.withheldCount(), 1, 60000);
        const int logoffs = controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF);
        QVERIFY(route.releaseHeld());
        QTRY_COMPARE_WITH_TIMEOUT(route.heldConnections(), 0, 60000);
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), logoffs);
        controller.releaseWithheld();
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status")) > 0, 60000);
        QVERIFY2(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                 qPrintable(m_prompts->asked.last().text));
        for (const ScriptedPrompts::Asked& box : qAsConst(m_prompts->asked))
            QVERIFY2(!box.text.contains(QStringLiteral("The controller ended this login")), qPrintable(box.text));
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 20000);
        QVERIFY(controller.isSessionOpen());
        nvtest::logOff(manager);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSessionOpen(), 10000);
    }

    // A project with touch-panel configurations goes through the send dialog: the user
    // picks the controller there, takes the factory login and sends.
    void uploadThroughTheSendDialog()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        // The search finds a touch panel on the loopback interface and no controller.
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        findOnePanel(neighbour, controller);

        Nolvex_Designer window;
        QVERIFY(shown(window));
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*built);
        QVERIFY(built->getTpConfigModel()->rowCount() > 0);
        window.projectReadOk(built.release(), QString());
        QCOMPARE(manager->dialogModeSelector(), DriverCommunicationGUImanager::SingleDriverAndPanels);

        bool driven = false;
        // The send logs off at its own end, while its box still stands.
        bool loggedOffAtTheBox = false;
        m_prompts->whileOpen = [&controller, &loggedOffAtTheBox](const QString& title) {
            if (title == QLatin1String("Upload status"))
                loggedOffAtTheBox = QTest::qWaitFor([&controller] { return !controller.isSessionOpen(); }, 10000);
        };
        // The dialog runs modally from the menu entry: it is driven from inside its loop,
        // once it is there.
        uploadFromTheMenu(window, controller, driven);
        QVERIFY(driven);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                                 60000);
        m_prompts->whileOpen = nullptr;
        QVERIFY(loggedOffAtTheBox);
        QVERIFY(controller.hasFile(QStringLiteral("project.cfg")));
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        // The panel had no configuration chosen: nothing went to it.
        QVERIFY(manager->multiUpgrader()->panelTargets().isEmpty());
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
    }

    // A Download asked while an upload sent through the send dialog runs on the window's
    // session waits for it and for its "Upload status" box, a real modal one left open for
    // two seconds, and starts when the box closes: never refused by it.
    void downloadDuringAnUploadThroughTheSendDialogStartsWhenItsBoxCloses()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setResetDelayMs(3000); // away long enough after its reset for the click
        QVERIFY(controller.start());
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        findOnePanel(neighbour, controller);

        Nolvex_Designer window;
        QVERIFY(shown(window));
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*built);
        const QString sentScene = QStringLiteral("Scene of the upload");
        built->getProjectSceneAt(0)->setName(sentScene);
        Project* sent = built.release();
        window.projectReadOk(sent, QString());
        nvtest::logInToEmulator(manager, controller, [](Upgrader_515_517_296::Timings& timings) {
            timings.resetRoundMs = 800; // ten rounds: the controller is back within them
        });
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);

        int readsWhileOpen = -1;
        m_prompts->whileOpen = [&](const QString& title) {
            if (title != QLatin1String("Upload status") || readsWhileOpen >= 0)
                return;
            nvtest::showRealBoxFor(&window, title, 2000, [&] {
                readsWhileOpen = controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE);
            });
        };
        bool driven = false;
        uploadFromTheMenu(window, controller, driven);
        QVERIFY(driven);
        QTRY_COMPARE_WITH_TIMEOUT(controller.resetCount(), 1, 60000);
        nvtest::clickMenuEntry(window.controllerMenu(), view->downloadAction());
        QVERIFY(asked(*m_prompts, QStringLiteral("Download configuration"),
                      QStringLiteral("An upload is sending to this controller. The download starts as soon as the "
                                     "upload has ended: its progress window, which Upload shows again, tells when.")));
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Download status"), QStringLiteral("completed")),
                                 90000);
        m_prompts->whileOpen = nullptr;
        QCOMPARE(readsWhileOpen, 0);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Project in use")), 0);
        QTRY_VERIFY(window.getProject() && window.getProject() != sent);
        QCOMPARE(window.getProject()->getProjectSceneAt(0)->getName(), sentScene);
        nvtest::logOff(manager);
    }

    // A controller replaced at the same address and ports answers with a serial number
    // other than the one it is remembered with. Logged in to it in the window, the send
    // dialog shows "Logged as ADMIN" on its row with no login fields, and Send uses the
    // window's session: the controller gets the project. An NV515 with touch-panel pages,
    // and an NV296 master with its slave, whose own login is typed in its row. A slave
    // replaced at its address too is named in the master's image by the serial number it
    // answers with, and the result box says so.
    void replacedControllerIsSentOnTheWindowsSession_data()
    {
        QTest::addColumn<bool>("masterAndSlave");
        // The administration window's log download asked while the send checks its devices.
        QTest::addColumn<bool>("logDuringTheSend");
        QTest::addColumn<bool>("slaveReplaced");
        QTest::newRow("NV515") << false << false << false;
        QTest::newRow("NV296 master and slave") << true << false << false;
        QTest::newRow("NV296 master and slave, Download log file during the checks") << true << true << false;
        QTest::newRow("NV296 master and slave, the slave replaced too") << true << false << true;
    }

    void replacedControllerIsSentOnTheWindowsSession()
    {
        QFETCH(bool, masterAndSlave);
        QFETCH(bool, logDuringTheSend);
        QFETCH(bool, slaveReplaced);
        const quint32 rememberedSerial = Crypt::serialFromString(QStringLiteral("21140099"));
        const quint32 answeringSerial = Crypt::serialFromString(QStringLiteral("21140042"));
        // The slave answers as 16230202; replaced, it is remembered as the 16461730 of before.
        const quint32 slaveSerial = Crypt::serialFromString(QStringLiteral("16230202"));
        const quint32 rememberedSlaveSerial = slaveReplaced ? 3000002 : slaveSerial;
        ControllerEmulator controller(masterAndSlave ? ControllerEmulator::NV296 : ControllerEmulator::NV515);
        ControllerEmulator slave(ControllerEmulator::NV296);
        controller.setSerial(answeringSerial);
        // The factory account follows the serial number it answers with.
        controller.setUser(2, QStringLiteral("ADMIN"), controller.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(controller.start());
        DriverDatabase* database = DriverDatabase::getInstance();
        const auto forget = qScopeGuard([database] { database->clearRemoteDrivers(); });
        // The search finds a touch panel and no controller: the remembered ones are listed.
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        findOnePanel(neighbour, controller, rememberedSerial, masterAndSlave ? DEVICE_NV296_MASTER : DEVICE_NV515);
        if (masterAndSlave) {
            slave.setDeviceType(DEVICE_NV296_SLAVE);
            slave.setSerial(slaveSerial);
            slave.setUser(2, QStringLiteral("ADMIN"), slave.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
            QVERIFY(slave.start());
            database->setRemoteDriver(rememberedSlaveSerial, QStringLiteral("Balcony"), slave.address(),
                                      {slave.loginPort(), slave.commandPort()}, DEVICE_NV296_SLAVE);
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
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        if (!masterAndSlave)
            ProjectFixture::addCrossReferences(*built);
        window.projectReadOk(built.release(), QString());
        QCOMPARE(manager->dialogModeSelector(), masterAndSlave ? DriverCommunicationGUImanager::MultipleDrivers
                                                               : DriverCommunicationGUImanager::SingleDriverAndPanels);
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        QCOMPARE(manager->getUpgrader()->getSerialNumber(), answeringSerial);

        bool driven = false;
        QTimer watch;
        driveSendDialogWhenOpen(watch, driven, [&](DriversSendConfigDialog* dialog) {
            DriverInfoTableView* slaves = dialog->driversTable();
            if (masterAndSlave)
                QTRY_COMPARE_WITH_TIMEOUT(slaves->rowCount(), 1, 30000);
            else
                QTRY_COMPARE_WITH_TIMEOUT(dialog->pairWidget()->panelConfigParingModel()->rowCount(), 1, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(dialog->searchButton()->isEnabled(), 30000);
            DriverSelectionWidget* selection = dialog->selectionWidget();
            selection->setControllerComboToSerial(rememberedSerial);
            QCOMPARE(selection->currentSerialNumber(), rememberedSerial);
            QCOMPARE(selection->driverState(), DriverSelectionWidget::LoggedInState);
            QCOMPARE(selection->findChild<QLabel*>(QStringLiteral("loginLabel"))->text(), QStringLiteral("Logged as ADMIN"));
            QVERIFY(!selection->findChild<QWidget*>(QStringLiteral("userLineEdit"))->isVisible());
            QVERIFY(!selection->findChild<QWidget*>(QStringLiteral("passwordLineEdit"))->isVisible());
            if (masterAndSlave) {
                // The slave is not the window's controller: its row asks for its login.
                QCOMPARE(slaves->model()->index(0, DriverInfoModel::NameColumn).data().toString(),
                         QStringLiteral("Balcony"));
                nvtest::fillSlaveRow(slaves, slave);
                if (QTest::currentTestFailed())
                    return;
            }
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
            driven = true;
        });
        DriverAdminToolsWidget515* admin = view->adminWindow();
        if (logDuringTheSend) {
            controller.setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\n"));
            nvtest::clickMenuEntry(window.controllerMenu(), view->adminToolsAction());
            QTRY_VERIFY(admin->isVisible());
        }
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QVERIFY(driven);
        if (logDuringTheSend) {
            // The send holds the window's session from its click: the log download is refused there.
            QTRY_VERIFY_WITH_TIMEOUT(manager->multiUpgrader()->isBusy(), 10000);
            QTest::mouseClick(admin->logButton(), Qt::LeftButton);
            QVERIFY(m_prompts->timesAsked(QStringLiteral("Download log"),
                                          QStringLiteral("An upload is under way on this connection, and the device "
                                                         "takes one file transfer at a time.")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status")) > 0, 60000);
        QVERIFY2(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                 qPrintable(m_prompts->asked.last().text));
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        QCOMPARE(controller.resetCount(), 1);
        const QString note = QStringLiteral("\n\nBalcony - The controller at its address answered with serial number "
                                            "16230202, not the remembered 16461730: the master was told 16230202.");
        QCOMPARE(asked(*m_prompts, QStringLiteral("Upload status"), note), slaveReplaced);
        if (masterAndSlave) {
            QVERIFY(slave.hasFile(QStringLiteral("config.bin")));
            QCOMPARE(slave.resetCount(), 1);
            // The slave serial numbers of the master's image, entry 0 for configuration 1.
            const QByteArray image = controller.file(QStringLiteral("config.bin"));
            QCOMPARE(image.mid(865444, 4).toHex(' '), QByteArray("ca e0 2a 00")); // 2810058, "16230202"
            // The remembered row stays as the user entered it; the result told the difference.
            QVERIFY(database->containsRemote(rememberedSlaveSerial));
            QCOMPARE(database->containsRemote(slaveSerial), !slaveReplaced);
        }
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
        if (logDuringTheSend) {
            QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
            admin->close();
        }
        nvtest::logOff(manager);
    }

    // The controller the window is logged in to is remembered in two rows: as the master
    // and as a slave. The send dialog shows the window's login on the master's row only;
    // the slave row shows no login of the window's. Send agrees: the master's row is the
    // window's session, and the two rows of one controller go nowhere, with the reason,
    // before anything reaches the controller; the window stays logged in.
    void twoRowsOfTheWindowsControllerAgreeWithTheSend()
    {
        ControllerEmulator controller(ControllerEmulator::NV296);
        controller.setSerial(Crypt::serialFromString(QStringLiteral("21140042")));
        controller.setUser(2, QStringLiteral("ADMIN"), controller.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(controller.start());
        DriverDatabase* database = DriverDatabase::getInstance();
        const auto forget = qScopeGuard([database] { database->clearRemoteDrivers(); });
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        findOnePanel(neighbour, controller, 0, DEVICE_NV296_MASTER);
        database->setRemoteDriver(Crypt::serialFromString(QStringLiteral("21140077")), QStringLiteral("ghostslave"),
                                  controller.address(), {controller.loginPort(), controller.commandPort()},
                                  DEVICE_NV296_SLAVE);

        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV296"));
        const auto family = qScopeGuard([] { ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515")); });
        Nolvex_Designer window;
        QVERIFY(shown(window));
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        window.projectReadOk(ProjectFixture::build(options).release(), QString());
        QCOMPARE(manager->dialogModeSelector(), DriverCommunicationGUImanager::MultipleDrivers);
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);

        bool driven = false;
        QString slaveShown;
        QTimer watch;
        driveSendDialogWhenOpen(watch, driven, [&](DriversSendConfigDialog* dialog) {
            DriverInfoTableView* slaves = dialog->driversTable();
            QTRY_COMPARE_WITH_TIMEOUT(slaves->rowCount(), 1, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(dialog->searchButton()->isEnabled(), 30000);
            DriverSelectionWidget* selection = dialog->selectionWidget();
            selection->setControllerComboToSerial(controller.serial());
            QCOMPARE(selection->driverState(), DriverSelectionWidget::LoggedInState);
            QCOMPARE(selection->findChild<QLabel*>(QStringLiteral("loginLabel"))->text(), QStringLiteral("Logged as ADMIN"));
            const QModelIndex name = slaves->model()->index(0, DriverInfoModel::NameColumn);
            auto* delegate = qobject_cast<DriverSearchNameDelegate*>(slaves->itemDelegateForColumn(DriverInfoModel::NameColumn));
            QVERIFY(delegate);
            slaveShown = delegate->displayText(name);
            auto* config = qobject_cast<QComboBox*>(
                slaves->indexWidget(slaves->model()->index(0, DriverInfoModel::ConfigColumn)));
            QVERIFY(config && config->count() > 1);
            config->setCurrentIndex(1);
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
            driven = true;
        });
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QVERIFY(driven);
        QCOMPARE(slaveShown, QStringLiteral("ghostslave"));
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status")) > 0, 30000);
        const QString reason =
            QStringLiteral("Nothing was sent: \"ghostslave\" leads to the same controller as the master \"Hall\" "
                           "(127.0.0.1, ports %1 and %2), and one controller cannot be both the master and a slave. "
                           "Give each configuration the row of its own controller, then send again.")
                .arg(controller.loginPort())
                .arg(controller.commandPort());
        QVERIFY2(asked(*m_prompts, QStringLiteral("Upload status"), reason), qPrintable(m_prompts->asked.last().text));
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Upload status")), 1);
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
        QVERIFY(controller.writtenFiles().isEmpty());
        QVERIFY(manager->isLoggedIn());
        QCOMPARE(manager->getUpgrader()->getUsername(), QStringLiteral("ADMIN"));
        nvtest::logOff(manager);
    }

    // A file of the format whose first scene row holds text for its number opens with the
    // list of what was read; Upload then sends nothing and says why, with the same list.
    // Once the user saves the project as read, Upload sends it. Straight to the logged-in
    // controller, and through the send dialog when the project has touch-panel pages.
    void damagedFileIsSentOnlyOnceSaved_data()
    {
        QTest::addColumn<bool>("panels");
        QTest::newRow("direct") << false;
        QTest::newRow("send dialog") << true;
    }

    void damagedFileIsSentOnlyOnceSaved()
    {
        QFETCH(bool, panels);
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        if (panels)
            findOnePanel(neighbour, controller);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("site.cfg515"));
        QString firstScene;
        QVERIFY(nvtest::saveDamagedSite(path, panels, &firstScene));

        Nolvex_Designer window;
        QVERIFY(shown(window));
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        window.openProjectFromPath(path);
        QTRY_VERIFY(window.getProject());
        QCOMPARE(m_prompts->tables.size(), 1);
        QCOMPARE(m_prompts->tables.first().title, QStringLiteral("Damaged project"));
        const QList<QStringList> listed = m_prompts->tables.first().rows;
        QVERIFY(!listed.isEmpty());
        QCOMPARE(listed.first().at(0), QStringLiteral("projectScene"));
        // The damaged row as an SQLite browser shows the table: the first, with the scene's
        // name, though the reader takes it last.
        const auto lots = std::find_if(listed.begin(), listed.end(), [](const QStringList& line) {
            return line.at(2).startsWith(QLatin1String("sceneIndex: text \"lots\""));
        });
        QVERIFY(lots != listed.end());
        QCOMPARE(lots->at(1), QStringLiteral("1 \"%1\"").arg(firstScene));
        QCOMPARE(window.getProject()->getTpConfigModel()->rowCount() > 0, panels);
        if (!panels) {
            nvtest::logInToEmulator(manager, controller, [](Upgrader_515_517_296::Timings& timings) {
                timings.resetRoundMs = 20;
                timings.reconnectionDelay = 0;
            });
            QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        }

        // Upload: refused before anything is asked or sent, with the list shown on opening.
        bool driven = false;
        uploadFromTheMenu(window, controller, driven);
        QVERIFY(!driven);
        QTRY_COMPARE(m_prompts->tables.size(), 2);
        const ScriptedPrompts::Table& refusal = m_prompts->tables.last();
        QCOMPARE(refusal.title, QStringLiteral("Project not sent"));
        QVERIFY2(refusal.text.startsWith(QLatin1String("Nothing was sent.")), qPrintable(refusal.text));
        QVERIFY2(refusal.text.contains(QLatin1String("save it first")), qPrintable(refusal.text));
        QCOMPARE(refusal.rows, listed);
        QTest::qWait(300);
        QVERIFY(!driven);
        QVERIFY(controller.writtenFiles().isEmpty());
        QCOMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
        QVERIFY(!asked(*m_prompts, QStringLiteral("Upload status"), QString()));

        // Saved as read (Ctrl+S, answered Save): the file is whole now, and Upload sends it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        m_prompts->choices.enqueue(0);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(asked(*m_prompts, QStringLiteral("Save damaged project?"), QString()));
        QVERIFY(window.getProject()->getReadProblems().isEmpty());
        {
            ProjectReader reader;
            const std::unique_ptr<Project> saved(reader.readProject(path));
            QVERIFY(saved);
            QVERIFY2(reader.getProblems().isEmpty(), qPrintable(ProjectReader::problemsText(reader.getProblems())));
            ProjectFixture::releaseReferences(*saved);
        }
        uploadFromTheMenu(window, controller, driven);
        QCOMPARE(driven, panels);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                                 60000);
        QVERIFY(controller.hasFile(QStringLiteral("project.cfg")));
        QVERIFY(controller.hasFile(QStringLiteral("config.bin")));
        QVERIFY(controller.hasFile(QStringLiteral("scenes.bin")));
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
    }

    // A configuration downloaded from a controller is read as a file is: what its reading
    // left out or changed is listed when it opens, and Upload refuses it with advice that
    // fits a project without a file.
    void downloadedDamagedProjectShowsItsList()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("downloaded.cfg"));
        QVERIFY(nvtest::saveDamagedSite(path, false));
        QFile database(path);
        QVERIFY(database.open(QIODevice::ReadOnly));
        auto handed = QSharedPointer<QTemporaryFile>::create();
        QVERIFY(handed->open());
        handed->write(qCompress(database.readAll()));
        handed->close();

        Nolvex_Designer window;
        QVERIFY(shown(window));
        ControllerMenu* view = window.controllerMenuView();
        emit view->downloadWindow()->downloadFinished(true, 10, QString(), {handed});
        QTRY_VERIFY(window.getProject());
        QCOMPARE(m_prompts->tables.size(), 1);
        QCOMPARE(m_prompts->tables.first().title, QStringLiteral("Damaged project"));
        QVERIFY2(m_prompts->tables.first().text.contains(QLatin1String("downloaded from the controller")),
                 qPrintable(m_prompts->tables.first().text));
        const QList<QStringList> listed = m_prompts->tables.first().rows;
        QCOMPARE(listed.value(0).value(0), QStringLiteral("projectScene"));

        DriverCommunicationGUImanager* manager = view->manager();
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QTRY_COMPARE(m_prompts->tables.size(), 2);
        const ScriptedPrompts::Table& refusal = m_prompts->tables.last();
        QCOMPARE(refusal.title, QStringLiteral("Project not sent"));
        QVERIFY2(refusal.text.contains(QLatin1String("downloaded from a controller")), qPrintable(refusal.text));
        QVERIFY2(refusal.text.contains(QLatin1String("File > Save as")), qPrintable(refusal.text));
        QCOMPARE(refusal.rows, listed);
        QTest::qWait(300);
        QVERIFY(controller.writtenFiles().isEmpty());
    }
};

NV_TEST_MAIN(TestWindowConnection)
#include "tst_windowconnection.moc"
