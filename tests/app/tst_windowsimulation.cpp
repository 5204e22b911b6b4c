// The simulation tab and its control panel in the main window: where they sit, a run
// started from the panel that the status bar follows, the tab's docks across tab
// switches, and the project and folder the window hands over.

#include "app/commandline.h"
#include "app/dockwidgetparams.h"
#include "app/mainstatusbar.h"
#include "app/nolvex_designer.h"
#include "core/clock.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "simulation/driversimulator.h"
#include "simulation/simulationtimer.h"
#include "simulationviews/driversimulatorwidget.h"
#include "simulationviews/simulationtab.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Runs the simulation from its panel in a real main window and reads the outcome from the status
// bar, the docks and the simulator. Each test creates a Window, whose constructor loads a fixture
// project, looks up the tab and the panel and shows everything; the test then clicks the panel's
// buttons and switches tabs. The status bar test also replaces the shared clock and sets the
// simulation timer to stepped mode, and puts both back after its window is destroyed.
struct Window
{
    Nolvex_Designer window;
    // Valid only until the window takes another project; the tab and panel below belong to the
    // window and live as long as it does.
    Project* project = nullptr;
    SimulationTab* tab = nullptr;
    DriverSimulatorWidget* panel = nullptr;

    explicit Window(const QString& path = QString())
    {
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        // The simulation data goes in before the window receives the project, so the tab and the
        // panel load it complete.
        ProjectFixture::addSimulation(*built);
        project = built.get();
        window.projectReadOk(built.release(), path);
        tab = window.findChild<SimulationTab*>();
        panel = window.findChild<DriverSimulatorWidget*>();
        window.resize(1400, 900);
        window.show();
        window.activateWindow();
        // QVERIFY would leave only this constructor and not the calling test, so a timeout is just
        // logged and the test goes on to its own checks.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }

    DockWidgetParams* dock(const QString& title) const
    {
        for (DockWidgetParams* params : window.dockParams()) {
            if (params->dock()->windowTitle() == title)
                return params;
        }
        // Null when no dock has exactly this title; the caller checks for it before using the
        // result.
        return nullptr;
    }
};

} // namespace

class TestWindowSimulation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void tabAndPanelSitInTheWindow()
    {
        // The simulator finds track files beside the project file.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("fixture.cfg515"));
        // QFileInfo::canonicalPath() gives an empty string for a file that does not exist, so an
        // empty one is created before its path is used.
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::WriteOnly));
        touched.close();
        // Declared after the folder, so the window is destroyed first and the folder stays on disk
        // for as long as the window may use it.
        Window w(file);
        QVERIFY(w.tab);
        QVERIFY(w.panel);
        QCOMPARE(w.window.mainTabWidget()->widget(Nolvex_Designer::Simulation), static_cast<QWidget*>(w.tab));
        QCOMPARE(w.tab->mainWindow(), w.window.dockWindow());
        QCOMPARE(w.tab->project(), w.project);
        QCOMPARE(w.panel->driverSimulator()->project(), w.project);
        // The canonical path has symbolic links resolved, so the simulator's path must be in that
        // form too; a plain path could differ where the temporary folder is reached through a
        // link.
        QCOMPARE(w.panel->driverSimulator()->currentPath(), QFileInfo(file).canonicalPath());
        QCOMPARE(w.tab->previewScene(), w.panel->driverSimulator()->getEffectiveScene());
        DockWidgetParams* simulation = w.dock(QStringLiteral("Simulation"));
        QVERIFY(simulation);
        QCOMPARE(simulation->dock()->widget(), static_cast<QWidget*>(w.panel));

        // The dock is checked in both directions, shown with the Simulation tab and hidden with
        // Config, since it belongs to the one tab only.
        w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Simulation);
        QVERIFY(simulation->dock()->isVisible());
        QVERIFY(w.panel->isVisible());
        w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        QVERIFY(!simulation->dock()->isVisible());
    }

    void statusBarFollowsARun()
    {
        // A fixed UTC start makes the run independent of the machine's date and time zone. The
        // clock must stay valid until install(nullptr) at the end.
        auto* clock = new ManualClock(QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC));
        Clock::install(clock);
        SimulationTimer::setStepped(true);
        {
            // The inner block destroys the window, and with it the simulator, before the clock and
            // the timer mode are put back.
            Window w;
            w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Simulation);
            MainStatusBar* bar = w.window.mainStatusBar();
            auto* label = bar->findChild<QLabel*>(QStringLiteral("simulationLabel"));
            QVERIFY(!label->isVisible());

            QTest::mouseClick(w.panel->startButton(), Qt::LeftButton);
            QCOMPARE(bar->simulationStatus(), DriverSimulator::SimulationRunning);
            QVERIFY(label->isVisible());
            // Moves the manual clock on by hand, so that the pause below meets a run that has
            // already advanced.
            SimulationTimer::advance(*clock, 500);
            QTest::mouseClick(w.panel->pauseButton(), Qt::LeftButton);
            QCOMPARE(bar->simulationStatus(), DriverSimulator::SimulationPaused);
            // The same button resumes: the first click went from running to paused, this one goes
            // back to running.
            QTest::mouseClick(w.panel->pauseButton(), Qt::LeftButton);
            QCOMPARE(bar->simulationStatus(), DriverSimulator::SimulationRunning);

            // The status list's dock goes with the tab and comes back with it.
            QTest::mouseClick(w.panel->statusCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            QDockWidget* statusDock = w.panel->statusDock();
            QCOMPARE(statusDock->parent(), w.window.dockWindow());
            QVERIFY(statusDock->isVisible());
            w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
            QVERIFY(!statusDock->isVisible());
            // With the action disabled, the dock cannot be brought up from a menu while another
            // tab is in front.
            QVERIFY(!statusDock->toggleViewAction()->isEnabled());
            // Leaving the tab only hides its docks; the run itself goes on.
            QCOMPARE(bar->simulationStatus(), DriverSimulator::SimulationRunning);
            w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Simulation);
            QVERIFY(statusDock->isVisible());

            QTest::mouseClick(w.panel->stopButton(), Qt::LeftButton);
            QCOMPARE(bar->simulationStatus(), DriverSimulator::SimulationStopped);
            QVERIFY(!label->isVisible());
        }
        // Both settings are static and would otherwise carry over into the next test, which starts
        // a run without a manual clock.
        SimulationTimer::setStepped(false);
        Clock::install(nullptr);
    }

    void closingTheProjectStopsTheRun()
    {
        Window w;
        w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Simulation);
        QTest::mouseClick(w.panel->startButton(), Qt::LeftButton);
        QCOMPARE(w.window.mainStatusBar()->simulationStatus(), DriverSimulator::SimulationRunning);
        // Loading a second project replaces the first while the run is still going. After this
        // line w.project must not be used.
        w.window.projectReadOk(ProjectFixture::build(QStringLiteral("NV515")).release(), QString());
        QCOMPARE(w.window.mainStatusBar()->simulationStatus(), DriverSimulator::SimulationStopped);
        QVERIFY(!w.panel->pauseButton()->isEnabled());
        // Compared with the tab's project because w.project still points to the replaced one; the
        // simulator and the tab must have moved on together.
        QCOMPARE(w.panel->driverSimulator()->project(), w.tab->project());
    }
};

NV_TEST_MAIN(TestWindowSimulation)
#include "tst_windowsimulation.moc"
