// Which docks each tab shows, and where the window puts the editors of the element the
// user picks.

#include "app/dockwidgetparams.h"
#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "configuration/configtab.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "simulationviews/simulationtab.h"
#include "model/projectstatus.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "windowtest.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDockWidget>
#include <QtTest>

namespace {

// The docks shown, by title, in creation order.
QStringList shownDocks(const Nolvex_Designer& window)
{
    // The order comes from dockParams(), and callers compare the result as a list, so the expected
    // titles have to stand in that same order.
    QStringList shown;
    for (DockWidgetParams* params : window.dockParams()) {
        // isHidden() asks whether the dock itself was hidden, not whether it is on screen, so the
        // answer also holds in a window that is not yet exposed.
        if (!params->dock()->isHidden())
            shown << params->dock()->windowTitle();
    }
    return shown;
}

// Editors are told apart by the object name of the widget inside the dock. The dock must hold a
// widget, since nothing here checks for null.
QString contentOf(const DockWidgetParams* params) { return params->dock()->widget()->objectName(); }

} // namespace

// Each test takes its window from m_window and starts a project or hands one over, so the expected
// docks are counted from a known tab. Tests that close, float or resize docks or count signals ask
// for fresh(); the two that only switch tabs or select a scene use get().
class TestTabRouting : public QObject
{
    Q_OBJECT

    nvtest::SharedWindow m_window;

    // Matches the title the dock has at this moment. The Control dock is renamed while a program
    // or show is selected, so look it up before selecting and keep the pointer.
    static DockWidgetParams* dock(const Nolvex_Designer& window, const QString& title)
    {
        for (DockWidgetParams* params : window.dockParams()) {
            if (params->dock()->windowTitle() == title)
                return params;
        }
        // Callers use the result unchecked, so a title that is misspelt or currently renamed ends
        // in a null dereference, not in a failed comparison.
        return nullptr;
    }

    static void switchTo(Nolvex_Designer& window, int tab)
    {
        // Goes through the tab widget, as a click on the tab would, and then checks that the
        // window followed.
        window.mainTabWidget()->setCurrentIndex(tab);
        // A failed QCOMPARE returns from this helper only. The failure is recorded, but the
        // calling test goes on with its next line.
        QCOMPARE(window.currentTab(), tab);
    }

private slots:
    void initTestCase()
    {
        // The touch-panel tab draws with OpenGL, which needs an X server.
        QVERIFY(tptest::openGLAvailable());
        // Both calls belong here because initTestCase runs before any test asks m_window for a
        // window.
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    // QtTest runs this after each data row too, so the seven rows of docksOfEachTab release the
    // window seven times, while cleanupTestCase resets it once at the end.
    void cleanup() { m_window.release(); }

    void cleanupTestCase() { m_window.reset(); }

    // One row per tab index, 0 to 6. The titles stand in dock creation order because shownDocks()
    // reports them so and the comparison is element by element.
    void docksOfEachTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("docks");
        QTest::newRow("settings") << 0 << QStringList();
        QTest::newRow("plan") << 1 << QStringList{"Device Library", "Devices", "Zones"};
        QTest::newRow("addressing") << 2 << QStringList{"Devices", "Zones"};
        QTest::newRow("rdm") << 3 << QStringList();
        // Params and Control are missing here on purpose: they show up only with a selected
        // element, which elementRouting covers.
        QTest::newRow("config, nothing selected") << 4 << QStringList{"Devices", "Configuration", "Effects"};
        QTest::newRow("simulation") << 5 << QStringList{"Simulation"};
        QTest::newRow("touch panel") << 6 << QStringList();
    }

    void docksOfEachTab()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, docks);
        Nolvex_Designer& window = m_window.get();
        window.slotNewProjectRequested();
        // A new project puts the plan tab in front, whichever tab an earlier row left current.
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        // Reaches the tested tab from each of the seven tabs, so docks hidden by the tab just left
        // must come back. When other equals tab, the second switch changes nothing and the docks
        // must simply stay.
        for (int other = 0; other < 7; ++other) {
            switchTo(window, other);
            switchTo(window, tab);
            QCOMPARE(shownDocks(window), docks);
            for (DockWidgetParams* params : window.dockParams()) {
                // The toggle action of a dock is enabled only on tabs that use the dock. On the
                // simulation tab, for example, only the action of "Simulation" may be enabled.
                const bool used = docks.contains(params->dock()->windowTitle());
                QCOMPARE(params->toggleViewAction()->isEnabled(), used);
            }
        }
    }

    // Live mode streams the scene of the tab the user looks at: the Config tab's preview, the
    // simulation's output, and an empty scene elsewhere.
    void connectionStripPreviewsTheTabsScene()
    {
        Nolvex_Designer& window = m_window.fresh();
        window.slotNewProjectRequested();
        auto* strip = window.findChild<DriverConnectionStatusWidget*>();
        auto* config = window.findChild<ConfigTab*>();
        auto* simulation = window.findChild<SimulationTab*>();
        QVERIFY(strip && config && simulation);
        QVERIFY(config->previewScene() && simulation->previewScene());
        // Were both tabs to share one scene, the comparisons below could not tell which of them
        // the strip is showing.
        QVERIFY(config->previewScene() != simulation->previewScene());

        // Created after the new project and before the first switch, so it counts the signals of
        // the switches alone.
        QSignalSpy changed(strip, &DriverConnectionStatusWidget::previewSceneChanged);
        switchTo(window, Nolvex_Designer::Config);
        QCOMPARE(strip->previewScene(), config->previewScene());
        switchTo(window, Nolvex_Designer::Simulation);
        QCOMPARE(strip->previewScene(), simulation->previewScene());
        // The tabs without a scene of their own. The strip must still hold a scene object there,
        // not null, and neither of the two real ones.
        for (int tab : {0, 1, 2, 3, 6}) {
            switchTo(window, tab);
            const QSharedPointer<ProjectScene> empty = strip->previewScene();
            QVERIFY(empty);
            QVERIFY(empty != config->previewScene() && empty != simulation->previewScene());
            // Samples both universes at channels 0, 37, 74 and so on up to 481, which makes 14
            // values per universe, instead of reading all 1024.
            for (int u = 0; u < 2; ++u)
                for (int c = 0; c < 512; c += 37)
                    QCOMPARE(empty->getValue(u, c, false), 0);
        }
        // Seven switches were made: Config, Simulation and the five in the loop. Each one signals
        // once, even the step from one tab with an empty scene to the next.
        QCOMPARE(changed.count(), 7);
    }

    void userChoicesOutliveTabSwitches()
    {
        Nolvex_Designer& window = m_window.fresh();
        window.slotNewProjectRequested();
        // Floating geometry means little before the window system has mapped the window, so the
        // test waits for that first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DockWidgetParams* zones = dock(window, QStringLiteral("Zones"));
        DockWidgetParams* library = dock(window, QStringLiteral("Device Library"));
        zones->dock()->close();
        library->dock()->setFloating(true);
        library->dock()->setGeometry(QRect(200, 150, 320, 400));
        // Lets pending events run, so the rectangle read next is the one the dock settled on,
        // which need not be exactly the one asked for.
        QTest::qWait(0);
        const QRect libraryGeometry = library->dock()->geometry();

        switchTo(window, Nolvex_Designer::Address);
        // The addressing tab normally shows Zones as well. Zones was closed on the plan tab, and
        // that choice has to hold here too.
        QCOMPARE(shownDocks(window), QStringList{"Devices"});
        QVERIFY(library->dock()->isHidden());
        // Config uses neither Zones nor Device Library, so both are out of use for a while before
        // the plan tab has to restore them.
        switchTo(window, Nolvex_Designer::Config);
        switchTo(window, Nolvex_Designer::VisualProject);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments; the one-title list above can do without.
        QCOMPARE(shownDocks(window), (QStringList{"Device Library", "Devices"}));
        QVERIFY(library->dock()->isFloating());
        QCOMPARE(library->dock()->geometry(), libraryGeometry);
        // Closed by the user is not the same as unused by the tab: the action stays enabled, so
        // the dock can be fetched back with it.
        QVERIFY(zones->toggleViewAction()->isEnabled());
        zones->toggleViewAction()->trigger();
        QVERIFY(!zones->dock()->isHidden());
    }

    // Changes to the Configuration dock do not outlive a tab switch.
    void configurationDockComesBackAsItWas()
    {
        Nolvex_Designer& window = m_window.fresh();
        window.slotNewProjectRequested();
        switchTo(window, Nolvex_Designer::Config);
        DockWidgetParams* configuration = dock(window, QStringLiteral("Configuration"));
        // The same kind of close that Zones remembers in userChoicesOutliveTabSwitches is
        // forgotten for this dock.
        configuration->dock()->close();
        switchTo(window, Nolvex_Designer::VisualProject);
        switchTo(window, Nolvex_Designer::Config);
        QVERIFY(!configuration->dock()->isHidden());
    }

    // The page is the object name of the widget at the Config tab's index, and the next two
    // columns name the contents of the Params and Control docks. An empty name means that the dock
    // must keep the content it had before the selection.
    void elementRouting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("controlTitle");
        QTest::addColumn<QStringList>("docks");

        // The fifth title is appended last in each row because that dock follows Params in
        // creation order. It is always the same dock, under the title the selected element gives
        // it.
        const QStringList all = {"Devices", "Configuration", "Effects", "Params"};
        QTest::newRow("scene") << int(ProjectConfigElement::Scene) << "ConfigTab" << "ProjectSceneParamsWidget"
                               << "DeviceControlWidget" << "Control" << all + QStringList{"Control"};
        QTest::newRow("mask") << int(ProjectConfigElement::Mask) << "ConfigTab" << "ProjectMaskParamsWidget"
                              << "DeviceControlWidget" << "Control" << all + QStringList{"Control"};
        QTest::newRow("program") << int(ProjectConfigElement::Program) << "ConfigTab" << "ProjectProgramParamsWidget"
                                 << "ProjectProgramTable" << "Steps" << all + QStringList{"Steps"};
        QTest::newRow("show") << int(ProjectConfigElement::Movie) << "ConfigTab"
                              << "ProjectMovieParamsWidgetScrollArea" << "MovieElementParamsWidget"
                              << "Element properties" << all + QStringList{"Element properties"};
        // From here on the Control dock holds the device control and keeps its plain title but is
        // not shown, so its content is checked even though it is missing from the list of docks.
        QTest::newRow("sequence") << int(ProjectConfigElement::Sequence) << "ProjectSequenceWidget"
                                  << "ProjectSequenceParamsWidget" << "DeviceControlWidget" << "Control"
                                  << QStringList{"Configuration", "Params"};
        QTest::newRow("event") << int(ProjectConfigElement::Event) << "EventActionTable" << "EventParamsWidget"
                               << "DeviceControlWidget" << "Control" << QStringList{"Configuration", "Params"};
        QTest::newRow("delay") << int(ProjectConfigElement::Delay) << "EventActionTable"
                               << "ProjectDelayParamsWidget" << "DeviceControlWidget" << "Control"
                               << QStringList{"Configuration", "Params"};
        QTest::newRow("smartphone zone") << int(ProjectConfigElement::Zone) << "SmartphoneZoneConfigWidget" << ""
                                         << "DeviceControlWidget" << "Control" << QStringList{"Configuration"};
        // A status leaves the Config page and its docks just as they are with nothing selected.
        QTest::newRow("status") << int(ProjectConfigElement::Status) << "ConfigTab" << "" << "DeviceControlWidget"
                                << "Control"
                                << QStringList{"Devices", "Configuration", "Effects"};
    }

    void elementRouting()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(QString, params);
        QFETCH(QString, control);
        QFETCH(QString, controlTitle);
        QFETCH(QStringList, docks);

        Nolvex_Designer& window = m_window.fresh();
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        // The "show" row opens movie 0, so the project needs at least one show.
        ProjectFixture::addShow(*built, QStringLiteral("Show"), 2000);
        // Kept because release() below empties the unique_ptr, which gives up ownership of the
        // project at that point.
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        QCOMPARE(window.getProject(), project);
        switchTo(window, Nolvex_Designer::Config);
        // Both docks are looked up before the selection. After selecting a program, for example,
        // the second is titled "Steps" and a search for "Control" would find nothing.
        DockWidgetParams* paramsDock = dock(window, QStringLiteral("Params"));
        DockWidgetParams* controlDock = dock(window, QStringLiteral("Control"));
        const QString paramsBefore = contentOf(paramsDock);
        const QString controlBefore = contentOf(controlDock);

        QSharedPointer<ProjectConfigElement> element;
        // The type travels through the data table as an int. A type without a case leaves element
        // null, which the check after the switch reports.
        switch (ProjectConfigElement::Type(type)) {
        case ProjectConfigElement::Scene: element = project->getProjectSceneAt(0); break;
        case ProjectConfigElement::Mask: element = project->getProjectMaskAt(0); break;
        case ProjectConfigElement::Program: element = project->getProjectProgramAt(0); break;
        case ProjectConfigElement::Movie: element = project->getProjectMovieAt(0); break;
        case ProjectConfigElement::Sequence: element = project->getProjectSequenceAt(0); break;
        case ProjectConfigElement::Event: element = project->getProjectEventAt(0); break;
        case ProjectConfigElement::Delay: element = project->getProjectDelayAt(0); break;
        case ProjectConfigElement::Zone: element = project->getProjectZoneAt(0); break;
        case ProjectConfigElement::Status: element = project->getProjectStatusAt(0); break;
        default: break;
        }
        QVERIFY(element);
        project->setSelectedConfigElements(element);

        QCOMPARE(window.currentTab(), int(Nolvex_Designer::Config));
        // Routing swaps the widget at the Config index and leaves the index alone, so the current
        // tab stays the same while its page differs.
        QCOMPARE(window.mainTabWidget()->widget(Nolvex_Designer::Config)->objectName(), page);
        QCOMPARE(contentOf(paramsDock), params.isEmpty() ? paramsBefore : params);
        QCOMPARE(contentOf(controlDock), control.isEmpty() ? controlBefore : control);
        QCOMPARE(controlDock->dock()->windowTitle(), controlTitle);
        QCOMPARE(shownDocks(window), docks);

        // Nothing selected: the Config tab comes back with its own docks, and the Control
        // dock, named so again in the View menu, holds the device control.
        project->setSelectedConfigElements(QVariant());
        QCOMPARE(window.mainTabWidget()->widget(Nolvex_Designer::Config)->objectName(), QStringLiteral("ConfigTab"));
        QCOMPARE(shownDocks(window), (QStringList{"Devices", "Configuration", "Effects"}));
        QCOMPARE(controlDock->dock()->windowTitle(), QStringLiteral("Control"));
        QCOMPARE(controlDock->toggleViewAction()->text(), QStringLiteral("Control"));
        QCOMPARE(contentOf(controlDock), QStringLiteral("DeviceControlWidget"));
    }

    // A scene picked while the plan tab is current leaves the plan tab current.
    void sceneOnPlanTabKeepsTab()
    {
        Nolvex_Designer& window = m_window.get();
        window.slotNewProjectRequested();
        auto scene = QSharedPointer<ProjectScene>::create();
        window.getProject()->addProjectScene(scene);
        window.getProject()->setSelectedConfigElements(scene);
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        // These are the plan tab's own docks: selecting the scene must not bring up Params or
        // Control here.
        QCOMPARE(shownDocks(window), (QStringList{"Device Library", "Devices", "Zones"}));
    }

    void paramsAndControlSplitOnce()
    {
        Nolvex_Designer& window = m_window.fresh();
        // A maximized window would not keep the size asked for next.
        window.showNormal();
        // Wide enough for the scene editor's own minimum at 40 % of the two docks.
        window.resize(1900, 900);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.slotNewProjectRequested();
        Project* project = window.getProject();
        auto first = QSharedPointer<ProjectScene>::create();
        auto second = QSharedPointer<ProjectScene>::create();
        project->addProjectScene(first);
        project->addProjectScene(second);
        switchTo(window, Nolvex_Designer::Config);
        project->setSelectedConfigElements(first);
        QDockWidget* params = dock(window, QStringLiteral("Params"))->dock();
        QDockWidget* control = dock(window, QStringLiteral("Control"))->dock();
        // The docks get their widths from the layout, which may run only after the selection call
        // has returned.
        QTRY_VERIFY(params->width() > 0 && control->width() > 0);
        const int total = params->width() + control->width();
        // Accepts 40 percent give or take 5 percent of the sum. With a total of 1000 pixels,
        // widths between 350 and 450 pass.
        QTRY_VERIFY2(qAbs(params->width() - total * 0.4) < total * 0.05,
                     qPrintable(QStringLiteral("%1 of %2").arg(params->width()).arg(total)));

        // The user's own split stays.
        window.dockWindow()->resizeDocks({params, control}, {total * 3 / 4, total / 4}, Qt::Horizontal);
        // Only more than half is required, since minimum widths may keep the docks from reaching
        // exactly three quarters.
        QTRY_VERIFY(params->width() > total / 2);
        const int widthSet = params->width();
        project->setSelectedConfigElements(second);
        // Gives a delayed layout the chance to run. If the second selection split the docks again,
        // Params would drop back to about 40 percent and the comparison would fail.
        QTest::qWait(0);
        QCOMPARE(params->width(), widthSet);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
NV_TEST_MAIN(TestTabRouting)
#include "tst_tabrouting.moc"
