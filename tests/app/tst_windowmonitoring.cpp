// The monitoring window in the main window: "Monitoring" in the controller menu opens it
// over the window's project for the logged-in controller, and a logoff hides it.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/controllermenu.h"
#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"
#include "controller/monitoring/dmxvaluelistmodel.h"
#include "controller/monitoring/drivermonitoringwidget.h"
#include "connectionwindowtest.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "plan/graphicprojectwidget.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <QtTest>

#include <memory>

class TestWindowMonitoring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
    }
    void init()
    {
        ScriptedPrompts::install();
        QSettings().clear();
        Preferences::getInstance()->setAutoLogin(false);
    }
    void cleanup() { UserPrompts::install(nullptr); }

    void monitoringFromTheControllerMenu()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QByteArray dmx(514, '\0'); // one line of 512 and its count
        for (int i = 0; i < 512; ++i)
            dmx[i] = char(i & 0xFF);
        LinkFrame::put<quint16>(dmx, 512, 512);
        controller.setPayload(0x11, dmx);
        QVERIFY(controller.start());

        Nolvex_Designer window;
        window.resize(1200, 800);
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        ControllerMenu* menu = window.controllerMenuView();
        DriverMonitoringWidget* monitoring = menu->monitoringWindow();
        QVERIFY(monitoring);
        QCOMPARE(monitoring->parentWidget(), &window);
        QCOMPARE(monitoring->project(), project);
        QVERIFY(!menu->monitoringAction()->isEnabled());

        DriverCommunicationGUImanager* manager = menu->manager();
        Upgrader_515_517_296* session = manager->upgrader_515_517_296();
        QVERIFY(session);
        QCOMPARE(monitoring->upgrader(), session);
        nvtest::logInToEmulator(manager, controller,
                                [](Upgrader_515_517_296::Timings& timings) { timings.reconnectionDelay = 0; });
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        QTRY_VERIFY(menu->monitoringAction()->isEnabled());

        nvtest::clickMenuEntry(window.controllerMenu(), menu->monitoringAction());
        QTRY_VERIFY(monitoring->isVisible());
        QCOMPARE(monitoring->windowTitle(), QStringLiteral("Monitoring"));
        QTRY_COMPARE_WITH_TIMEOUT(monitoring->lineModel(0)->rowCount(), 512, 10000);
        QCOMPARE(monitoring->lineModel(0)->values().at(100), 100);
        QVERIFY(monitoring->projectStruct());
        // The clock runs from the controller's time.
        QTRY_VERIFY_WITH_TIMEOUT(monitoring->clockLabel()->text().startsWith(QStringLiteral("Driver time:")), 10000);

        // The plan page shows the window's project with the controller's values.
        QTabBar* tabs = monitoring->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(DriverMonitoringWidget::PreviewIndex).center());
        QVERIFY(monitoring->previewWidget()->isVisible());
        QCOMPARE(monitoring->previewWidget()->getProject(), project);

        // A new project reaches the window.
        window.projectReadOk(ProjectFixture::build(QStringLiteral("NV515")).release(), QString());
        QCOMPARE(monitoring->project(), window.getProject());

        emit manager->logoff();
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoggedIn(), 10000);
        QTRY_VERIFY(!monitoring->isVisible());
        QTRY_COMPARE(monitoring->clockLabel()->text(), QStringLiteral("Not connected"));
    }
};

NV_TEST_MAIN(TestWindowMonitoring)
#include "tst_windowmonitoring.moc"
