// The simulation tab: its read-only plan and sliders on the output scene, and the docks
// that come and go with it.

#include "configuration/scenes/sliderconfigurationwidget.h"
#include "model/hardware/digitalmodule.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "simulationviews/digitalmodulesimulationwidget.h"
#include "simulationviews/simulationtab.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QTabWidget>
#include <QtTest>

namespace {

// A main window with the simulation tab beside a plain one, so that tests can hide and show the
// tab as a user does, by switching. The pointers need no delete: addTab() and setCentralWidget()
// give the widgets parents, and the window destroys them.
struct Host
{
    QMainWindow window;
    QTabWidget* tabs = new QTabWidget;
    QWidget* other = new QWidget;
    SimulationTab* tab = new SimulationTab;

    Host()
    {
        // The tab needs the main window before a dock is added, since that window becomes the
        // dock's parent.
        tab->setMainWindow(&window);
        // The first tab added becomes the current one, so the simulation tab is in the background
        // until show() selects it.
        tabs->addTab(other, QStringLiteral("Other"));
        tabs->addTab(tab, QStringLiteral("Simulation"));
        window.setCentralWidget(tabs);
        window.resize(1200, 800);
    }
    bool show()
    {
        window.show();
        tabs->setCurrentWidget(tab);
        // False if the window did not appear in time; callers check it, as the visibility tests
        // mean nothing without a shown window.
        return QTest::qWaitForWindowExposed(&window);
    }
    void leave() { tabs->setCurrentWidget(other); }
    void enter() { tabs->setCurrentWidget(tab); }
};

// Returns a bound panel without a parent; callers hand it to addDockWidget(). The optional module
// pointer lets a test rename the module later.
DigitalModuleSimulationWidget* panel(const QString& name, QSharedPointer<DigitalModule>* module = nullptr)
{
    auto digital = QSharedPointer<DigitalModule>::create(4, 4);
    digital->setName(name);
    auto* widget = new DigitalModuleSimulationWidget;
    widget->setDigitalModule(digital);
    if (module)
        *module = digital;
    return widget;
}

} // namespace

class TestSimulationTab : public QObject
{
    Q_OBJECT

private slots:
    void showsTheOutputSceneReadOnly()
    {
        SimulationTab tab;
        QCOMPARE(tab.getGraphicProject()->objectName(), QStringLiteral("Simulation tab graphics widget"));
        QVERIFY(tab.getGraphicProject()->isShowOnly());
        QVERIFY(tab.getSliders()->isReadOnly());

        auto output = QSharedPointer<ProjectScene>::create();
        // The output scene is set before a project is. The loop then checks that it stays the
        // active scene through two projects in turn.
        tab.setActiveScene(output);
        std::unique_ptr<Project> first = ProjectFixture::build(QStringLiteral("NV515"));
        std::unique_ptr<Project> second = ProjectFixture::build(QStringLiteral("NV296"));
        for (Project* project : {first.get(), second.get()}) {
            tab.setProject(project);
            QCOMPARE(tab.project(), project);
            QCOMPARE(tab.previewScene(), output);
            QCOMPARE(tab.getGraphicsScene()->getActiveScene(), output);
            // Checked again for each project, because loading one must not make the sliders
            // editable.
            QVERIFY(tab.getSliders()->isReadOnly());
        }
        // The tab is declared before the projects and so is destroyed after them. It must let go
        // of the second one while that still exists.
        tab.setProject(nullptr);
    }

    void docksComeAndGoWithTheTab()
    {
        Host host;
        QVERIFY(host.show());
        QSharedPointer<DigitalModule> module;
        DigitalModuleSimulationWidget* open = panel(QStringLiteral("Keys"), &module);
        DigitalModuleSimulationWidget* closed = panel(QStringLiteral("More keys"));
        QDockWidget* openDock = host.tab->addDockWidget(open);
        QDockWidget* closedDock = host.tab->addDockWidget(closed);
        QCOMPARE(openDock->windowTitle(), QStringLiteral("Keys"));
        QCOMPARE(openDock->parent(), &host.window);
        QCOMPARE(host.window.dockWidgetArea(openDock), Qt::RightDockWidgetArea);
        // A new dock starts closed, but its action is enabled so that the user can open it.
        QVERIFY(!openDock->isVisible());
        QVERIFY(openDock->toggleViewAction()->isEnabled());

        openDock->toggleViewAction()->trigger();
        QVERIFY(openDock->isVisible());
        // A floating dock has a geometry of its own, which the tab must bring back later.
        openDock->setFloating(true);
        openDock->setGeometry(QRect(200, 150, 320, 260));
        // The window system may apply the size with a delay, hence the retry. The geometry is read
        // only afterwards, and read back instead of assumed, since the position may differ from
        // the one asked for.
        QTRY_COMPARE(openDock->geometry().size(), QSize(320, 260));
        const QRect geometry = openDock->geometry();

        // Leaving the tab hides the docks and also takes their actions away, so a dock cannot be
        // opened from another tab.
        host.leave();
        for (QDockWidget* dock : {openDock, closedDock}) {
            QVERIFY(!dock->isVisible());
            QVERIFY(!dock->toggleViewAction()->isEnabled());
            QVERIFY(!dock->toggleViewAction()->isVisible());
        }
        host.enter();
        // Coming back restores the state from before: the open dock returns at its old place, the
        // closed one stays closed.
        QVERIFY(openDock->isVisible());
        QCOMPARE(openDock->geometry(), geometry);
        QVERIFY(!closedDock->isVisible());
        for (QDockWidget* dock : {openDock, closedDock}) {
            QVERIFY(dock->toggleViewAction()->isEnabled());
            QVERIFY(dock->toggleViewAction()->isVisible());
        }

        module->setName(QStringLiteral("Door keys"));
        QCOMPARE(openDock->windowTitle(), QStringLiteral("Door keys"));
    }

    void dockAddedWhileHiddenWaitsForTheTab()
    {
        Host host;
        QVERIFY(host.show());
        host.leave();
        // Added while the other tab is in front, the dock has its action disabled and hidden.
        // Entering the tab enables the action but does not open the dock.
        QDockWidget* dock = host.tab->addDockWidget(panel(QStringLiteral("Late")));
        QVERIFY(!dock->toggleViewAction()->isEnabled());
        QVERIFY(!dock->toggleViewAction()->isVisible());
        host.enter();
        QVERIFY(dock->toggleViewAction()->isEnabled());
        QVERIFY(dock->toggleViewAction()->isVisible());
        QVERIFY(!dock->isVisible());
    }

    void removingAPanelTakesItsDock()
    {
        Host host;
        QVERIFY(host.show());
        DigitalModuleSimulationWidget* widget = panel(QStringLiteral("Gone"));
        // QPointer turns null when the dock is destroyed, which makes the deletion visible to the
        // test.
        QPointer<QDockWidget> dock = host.tab->addDockWidget(widget);
        host.tab->removeDockWidgetFromParams(widget);
        QVERIFY(!host.tab->dockOf(widget));
        QVERIFY(!host.tab->docks().contains(dock));
        // The deletion may wait for the event loop, so this retries, while the tab must have
        // forgotten the dock at once.
        QTRY_VERIFY(!dock);
        // A dock the tab does not know changes nothing.
        QDockWidget foreign;
        host.tab->removeDockWidget(&foreign);
        // Switching away and back goes through the tab's docks once more, which would reach an
        // entry left behind by the removal.
        host.leave();
        host.enter();
    }
};

NV_TEST_MAIN(TestSimulationTab)
#include "tst_simulationtab.moc"
