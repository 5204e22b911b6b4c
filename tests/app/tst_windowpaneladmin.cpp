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

#include <QLineEdit>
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
};

NV_TEST_MAIN(TestWindowPanelAdmin)
#include "tst_windowpaneladmin.moc"
