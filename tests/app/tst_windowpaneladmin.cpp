// The touch panel's administration window in the main window: it opens after a
// successful panel login, works on the window's panel session and reaches the
// configuration download. The panel is the emulator on 127.0.0.1.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/controllermenu.h"
#include "link/linksecrets.h"
#include "link/upgrader_nv268.h"
#include "controller/monitoring/driveradmintoolsdialog268.h"
#include "controller/monitoring/panelconfigdownloaddialog.h"
#include "core/preferences.h"
#include "model/projectmanager.h"
#include "panelemulator.h"
#include "services/metatyperegistry.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QtTest>

class TestWindowPanelAdmin : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    // What the search dialog's login does with a touch panel row.
    static void loginToPanel(DriverCommunicationGUImanager* manager, const PanelEmulator& panel, const QString& password)
    {
        QSharedPointer<Upgrader_NV268> session = manager->panelUpgrader();
        session->setDriverParameters(panel.address(), LinkSecrets::panelFactoryUsername(), password);
        session->setPortNumber(0, panel.port());
        QMetaObject::invokeMethod(session.data(), "login", Qt::QueuedConnection, Q_ARG(bool, false));
    }

    // The window on the screen, as a user has it.
    static bool showWindow(Nolvex_Designer& window)
    {
        window.resize(1200, 800);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // The window's panel session logged in to `panel`, its administration window open and filled.
    static DriverAdminToolsDialog268* openAdministration(Nolvex_Designer& window, const PanelEmulator& panel)
    {
        if (!showWindow(window))
            return nullptr;
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        auto* dialog = window.findChild<DriverAdminToolsDialog268*>();
        loginToPanel(manager, panel, LinkSecrets::panelFactoryPassword());
        if (!QTest::qWaitFor([dialog] { return dialog && dialog->isVisible(); }, 30000))
            return nullptr;
        auto* serial = dialog->findChild<QLineEdit*>(QStringLiteral("serialLineEdit"));
        if (!QTest::qWaitFor([serial, &panel] { return serial->text() == panel.serialNumber(); }, 10000))
            return nullptr;
        return dialog;
    }

    // "Download" in the panel's window, every configuration it lists into `path`; `listed`
    // counts the lists it offered.
    void downloadAll(DriverAdminToolsDialog268* dialog, const QString& path, int& listed)
    {
        nvtest::onNextModal<PanelConfigDownloadDialog>([this, &listed, path](PanelConfigDownloadDialog* choice) {
            ++listed;
            choice->selectAll();
            m_prompts->fileNames.enqueue(path);
            QTest::mouseClick(choice->findChild<QPushButton*>(QStringLiteral("downloadSelectedButton")), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("downloadConfigButton")), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        DriverInfoModel::initColumnNames();
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        QSettings().clear();
        Preferences::getInstance()->setAutoLogin(false);
        Preferences::getInstance()->setPasswordRemember(false);
    }

    void cleanup()
    {
        nvtest::clearModalHandlers();
        UserPrompts::install(nullptr);
    }

    void opensAfterAPanelLogin()
    {
        PanelEmulator panel;
        QVERIFY(panel.start());
        panel.setDeviceName(QStringLiteral("Foyer"));
        panel.setConfigs({{QStringLiteral("Lobby"), QStringLiteral("22010001")}});

        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        auto* dialog = window.findChild<DriverAdminToolsDialog268*>();
        QVERIFY(dialog);
        QCOMPARE(view->panelAdminDialog(), dialog);
        QCOMPARE(dialog->panelUpgrader(), manager->panelUpgrader());
        QVERIFY(dialog->isModal());
        QVERIFY(!dialog->isVisible());

        // A refused login leaves it closed.
        loginToPanel(manager, panel, QStringLiteral("wrong"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->asked.isEmpty(), 30000);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Not logged in. Bad username or password."));
        QVERIFY(!dialog->isVisible());

        loginToPanel(manager, panel, LinkSecrets::panelFactoryPassword());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 30000);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"));
        QTRY_COMPARE(name->text(), QStringLiteral("Foyer"));
        QTRY_COMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("serialLineEdit"))->text(), panel.serialNumber());

        // The name goes to the panel through the window's session.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Bar counter"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("changeNameButton")), Qt::LeftButton);
        QTRY_COMPARE(panel.deviceName(), QStringLiteral("Bar counter"));

        // "Download" lists what the panel holds; the user closes the choice.
        bool listed = false;
        nvtest::onNextModal<PanelConfigDownloadDialog>([&listed](PanelConfigDownloadDialog* choice) {
            listed = choice->tableView()->model()->rowCount() == 1;
            QTest::mouseClick(choice->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("downloadConfigButton")), Qt::LeftButton);
        QTRY_VERIFY(listed);
        QVERIFY(panel.lastDownloadRequest().isEmpty());

        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("closeAndLogoutButton")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    // A panel lost or unreadable after it accepted the login is no login: the box says at
    // which query and what happened, and the administration window stays closed.
    void lostPanelAfterItsLoginAnswer_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("closed at the version") << int(Nv268::ReqApplicationVersion) << int(PanelEmulator::DropConnection)
                                               << "Not logged in. The touch panel closed the connection at the "
                                                  "application version query.";
        QTest::newRow("other code at the serial number")
            << int(Nv268::ReqSerialNumber) << int(PanelEmulator::WrongCode)
            << "Not logged in. The touch panel's answer to the serial number query could not be read: it carries "
               "the code 0x7e.";
    }

    void lostPanelAfterItsLoginAnswer()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(QString, text);
        PanelEmulator panel;
        QVERIFY(panel.start());
        PanelEmulator::Fault fault;
        fault.code = code;
        fault.kind = PanelEmulator::FaultKind(kind);
        fault.param = kind == PanelEmulator::WrongCode ? 0x7E : 0;
        fault.count = 1;
        panel.addFault(fault);
        Nolvex_Designer window;
        QVERIFY(showWindow(window));
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        auto* dialog = window.findChild<DriverAdminToolsDialog268*>();
        QVERIFY(dialog);
        loginToPanel(manager, panel, LinkSecrets::panelFactoryPassword());
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->asked.isEmpty(), 30000);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Login problem"));
        QCOMPARE(m_prompts->asked.first().text, text);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!manager->panelUpgrader()->isLoggedIn());
        // The panel is fine: the next login opens the window.
        loginToPanel(manager, panel, LinkSecrets::panelFactoryPassword());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 30000);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("closeAndLogoutButton")), Qt::LeftButton);
    }

    // Closing the window logs off from the panel, but not while an upload sends to that
    // panel on a session of its own: the logoff goes once that send has let go.
    void closingWaitsForAnUploadToThePanel()
    {
        PanelEmulator panel;
        QVERIFY(panel.start());
        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        auto* dialog = window.findChild<DriverAdminToolsDialog268*>();
        QVERIFY(dialog);
        loginToPanel(manager, panel, LinkSecrets::panelFactoryPassword());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 30000);
        QTRY_COMPARE(panel.openConnectionCount(), 1);

        // The send's own session, held from its check to its end, as the sender holds it.
        Upgrader_NV268 send;
        send.setDriverParameters(panel.address(), LinkSecrets::panelFactoryUsername(), LinkSecrets::panelFactoryPassword());
        send.setPortNumber(0, panel.port());
        send.setHeldBySend(true);

        QSharedPointer<Upgrader_NV268> session = manager->panelUpgrader();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("closeAndLogoutButton")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // Whatever the close asked of the session has run once a call behind it has.
        QMetaObject::invokeMethod(session.data(), [] {}, Qt::BlockingQueuedConnection);
        QVERIFY(session->isLoggedIn());
        QTest::qWait(200); // time for the panel to see a connection that closed
        QCOMPARE(panel.openConnectionCount(), 1);

        send.setHeldBySend(false);
        QTRY_COMPARE_WITH_TIMEOUT(panel.openConnectionCount(), 0, 10000);
    }

    // A configuration download says how it ended: where the file went, or why it failed,
    // the file that stood there kept as it was.
    void configurationDownloadSaysHowItEnded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("whole") << -1 << QString();
        QTest::newRow("the panel closes the connection")
            << int(PanelEmulator::DropConnection) << "The connection to the touch panel was lost during the download.";
        QTest::newRow("the panel stays silent")
            << int(PanelEmulator::Silence) << "The touch panel did not answer the download request.";
    }

    void configurationDownloadSaysHowItEnded()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        PanelEmulator panel;
        QVERIFY(panel.start());
        panel.setConfigs({{QStringLiteral("Lobby"), QStringLiteral("22010001")}});
        const QByteArray content(20000, 'z');
        panel.setDownloadContent(content);
        if (kind >= 0) {
            PanelEmulator::Fault fault;
            fault.code = Nv268::ReqDownloadConfig;
            fault.kind = PanelEmulator::FaultKind(kind);
            fault.param = 6 + 64; // the reply's header and a little of the file
            panel.addFault(fault);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("panel.zip"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        Nolvex_Designer window;
        DriverAdminToolsDialog268* dialog = openAdministration(window, panel);
        QVERIFY(dialog);
        m_prompts->asked.clear();
        int listed = 0;
        downloadAll(dialog, path, listed);
        QTRY_COMPARE(listed, 1);
        const QString title = reason.isEmpty() ? QStringLiteral("Download configuration") : QStringLiteral("Error");
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(title) == 1, 30000);
        const ScriptedPrompts::Asked told = m_prompts->asked.last();
        if (reason.isEmpty()) {
            QCOMPARE(told.text, QStringLiteral("The configurations were downloaded from the touch panel to %1.")
                                    .arg(QDir::toNativeSeparators(path)));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
            return;
        }
        QCOMPARE(int(told.icon), int(UserPrompts::Icon::Critical));
        QCOMPARE(told.text, QStringLiteral("The configurations could not be downloaded from the touch panel.\n") + reason);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }

    // A panel that closed the connection during a Download: the window says it is gone and no
    // longer shows the panel's name, serial number and versions; it offers none of its
    // commands, and a list asked of the session all the same is a failure with its reason,
    // never an empty list. A new login shows the panel again.
    void aPanelWhoseConnectionDroppedShowsAsGone()
    {
        PanelEmulator panel;
        QVERIFY(panel.start());
        panel.setDeviceName(QStringLiteral("Foyer"));
        panel.setConfigs({{QStringLiteral("Lobby"), QStringLiteral("22010001")}});
        panel.setDownloadContent(QByteArray(20000, 'z'));
        PanelEmulator::Fault drop;
        drop.code = Nv268::ReqDownloadConfig;
        drop.kind = PanelEmulator::DropConnection;
        drop.param = 6 + 64;
        drop.count = 1;
        panel.addFault(drop);
        QTemporaryDir dir;
        Nolvex_Designer window;
        DriverAdminToolsDialog268* dialog = openAdministration(window, panel);
        QVERIFY(dialog);
        auto* lost = dialog->findChild<QLabel*>(QStringLiteral("connectionLostLabel"));
        QVERIFY(lost);
        QVERIFY(!lost->isVisible());
        auto* download = dialog->findChild<QPushButton*>(QStringLiteral("downloadConfigButton"));
        QVERIFY(download->isEnabled());
        m_prompts->asked.clear();
        int listed = 0;
        downloadAll(dialog, dir.filePath(QStringLiteral("panel.zip")), listed);
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Error")) == 1, 30000);

        QTRY_VERIFY(lost->isVisible());
        QCOMPARE(lost->text(), QStringLiteral("The connection to the touch panel is lost. Close this window and log in again."));
        for (const char* name : {"nameLineEdit", "serialLineEdit", "systemLineEdit", "softwareLineEdit"})
            QVERIFY2(dialog->findChild<QLineEdit*>(QLatin1String(name))->text().isEmpty(), name);
        QVERIFY(!download->isEnabled());
        QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("changeNameButton"))->isEnabled());
        QVERIFY(!window.controllerMenuView()->manager()->panelUpgrader()->isLoggedIn());

        // The list asked of the session all the same (as a click before the window heard of
        // the loss would): a failure with its reason, no list offered.
        emit dialog->downloadConfigurationList();
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Download configuration")) == 1, 10000);
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("The list of configurations could not be read from the "
                                                              "touch panel.\nThe connection to the touch panel was lost."));
        QCoreApplication::processEvents();
        QCOMPARE(listed, 1);
        nvtest::clearModalHandlers();

        // Logged in anew, the window shows the panel again.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("closeAndLogoutButton")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        loginToPanel(window.controllerMenuView()->manager(), panel, LinkSecrets::panelFactoryPassword());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 30000);
        QTRY_VERIFY(!lost->isVisible());
        QVERIFY(download->isEnabled());
        QTRY_COMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->text(), QStringLiteral("Foyer"));
    }
};

NV_TEST_MAIN(TestWindowPanelAdmin)
#include "tst_windowpaneladmin.moc"
