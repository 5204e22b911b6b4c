// The configuration tab in the main window: where it sits, the timeline dock's toggle in
// the View menu, and the window's routing of the opened scenes, masks, programs and
// effects to it, down to a slider drag that writes the opened scenes.

#include "app/commandline.h"
#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/configtab.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "plan/nvgraphicsview.h"
#include "plan/projectelementsgui.h"
#include "model/hardware/projectelement.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QDockWidget>
#include <QGraphicsItem>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// Gives a test a shown main window that already holds a twelve-fixture project, with the Config
// tab in front. The tests push scenes, masks or programs in through open(), which goes by way of
// the project's selection, and then read the outcome from the tab, its sliders and the docks. The
// window is a member, so it goes away with the struct when the test returns.
struct Window
{
    Nolvex_Designer window;
    // Not owned here: the constructor hands the object to the window with release(). Once the
    // window has taken a new project, newProjectReachesTheTab uses this pointer for comparison
    // only.
    Project* project = nullptr;
    ConfigTab* tab = nullptr;

    Window()
    {
        ProjectFixture::Options options;
        options.fixtures = 12;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        // Taken before release() on the next line, which leaves the unique_ptr empty.
        project = built.get();
        window.projectReadOk(built.release(), QString());
        tab = window.findChild<ConfigTab*>();
        window.resize(1400, 900);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        // Widgets on a tab page that is not current report isVisible() as false, so the visibility
        // checks in the tests need Config in front.
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
    }

    // Finds a dock by its exact window title and returns null when none matches. The tests use the
    // result directly, so they pass titles the window has, such as "Params" and "Control".
    DockWidgetParams* dock(const QString& title) const
    {
        for (DockWidgetParams* params : window.dockParams()) {
            if (params->dock()->windowTitle() == title)
                return params;
        }
        return nullptr;
    }
    // T becomes part of the type stored in the QVariant, so scenes, masks and programs each arrive
    // as a different list type. Callers therefore spell out the element type of the list.
    template<typename T>
    void open(const QList<QSharedPointer<T>>& elements)
    {
        project->setSelectedConfigElements(QVariant::fromValue(elements));
    }
};

} // namespace

class TestWindowConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void tabSitsInTheWindow()
    {
        Window w;
        QVERIFY(w.tab);
        // QCOMPARE wants both sides of one type, hence the cast to QWidget* here and the QPointer
        // wrapped around the project below.
        QCOMPARE(w.window.mainTabWidget()->widget(Nolvex_Designer::Config), static_cast<QWidget*>(w.tab));
        QVERIFY(w.tab->isDockNestingEnabled());
        QCOMPARE(w.tab->project(), w.project);
        QCOMPARE(w.tab->getSliders()->channelSliders()->project(), QPointer<Project>(w.project));

        // The View menu holds the Timeline toggle right after the Control dock's.
        QMenu* view = nullptr;
        // The menu is recognised by the action it contains and not by its title; view stays null
        // when no menu holds the toggle.
        for (QAction* action : w.window.menuBar()->actions()) {
            if (action->menu() && action->menu()->actions().contains(w.tab->getProgramTimelineDockWidget()
                                                                          ->toggleViewAction()))
                view = action->menu();
        }
        QVERIFY(view);
        const QList<QAction*> actions = view->actions();
        const int timeline = actions.indexOf(w.tab->getProgramTimelineDockWidget()->toggleViewAction());
        // The index less one is the entry straight before the toggle, so a separator or another
        // action between the two fails the check.
        QCOMPARE(actions.at(timeline - 1), w.dock(QStringLiteral("Control"))->toggleViewAction());
        QCOMPARE(actions.at(timeline)->text(), QStringLiteral("Timeline"));
    }

    void openedScenesReachTheTabAndItsSliders()
    {
        Window w;
        const QList<QSharedPointer<ProjectScene>> scenes{w.project->getProjectSceneAt(0), w.project->getProjectSceneAt(3)};
        w.open(scenes);
        QCOMPARE(w.tab->editMode(), ConfigTab::EditScene);
        // With scenes 0 and 3 opened, the last of the list, scene 3, is the active one, and the
        // preview shows its values.
        QCOMPARE(w.tab->activeScene(), scenes.last());
        QCOMPARE(w.tab->previewScene()->getValue(0, 5, true), scenes.last()->getValue(0, 5, true));
        // isHidden() tells whether the dock itself was hidden; unlike isVisible(), it does not
        // depend on its parents being on screen.
        QVERIFY(!w.dock(QStringLiteral("Params"))->dock()->isHidden());
        QVERIFY(!w.dock(QStringLiteral("Control"))->dock()->isHidden());

        // The user switches to the sliders and drags channel 12.
        w.tab->slidersAction()->trigger();
        ChannelSliders* sliders = w.tab->getSliders()->channelSliders();
        QVERIFY(sliders->isVisible());
        // Sliders count from zero: index 11 is channel 12, and the same index is used in the
        // getValue() calls below.
        LabeledChannelSliderSpinBox* slider = sliders->sliderAt(11);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        DmxChannelSlider* part = slider->slider();
        const QStyleOptionSlider option = part->styleOption();
        // The style is asked where the handle is, so the press lands on it at any size or
        // position; on the groove, a plain QSlider would not start a drag.
        const QPoint handle =
            part->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, part).center();
        QTest::mousePress(part, Qt::LeftButton, Qt::NoModifier, handle);
        // Set between press and release: while the slider is down, QAbstractSlider treats this as
        // a drag and emits sliderMoved(). It gives exactly 144, which a mouse move in pixels might
        // miss.
        part->setSliderPosition(144);
        QTest::mouseRelease(part, Qt::LeftButton, Qt::NoModifier, handle);
        // The drag has to write every opened scene, 0 as well as 3, and not just the active one.
        for (const QSharedPointer<ProjectScene>& scene : scenes)
            QCOMPARE(scene->getValue(0, 11, true), 144);
        QCOMPARE(w.tab->previewScene()->getValue(0, 11, true), 144);
        QCOMPARE(slider->value(), 144);

        // A program makes them read-only.
        w.open(QList<QSharedPointer<ProjectProgram>>{w.project->getProjectProgramAt(0)});
        QVERIFY(w.tab->getSliders()->isReadOnly());
    }

    void maskSwitchesToSlidersAndSceneBack()
    {
        Window w;
        QVERIFY(w.tab->getGraphicProject()->isVisible());
        w.open(QList<QSharedPointer<ProjectMask>>{w.project->getProjectMaskAt(0)});
        QCOMPARE(w.tab->editMode(), ConfigTab::EditMask);
        QVERIFY(w.tab->getSliders()->isVisible());
        // The active scene is the mask itself, held through its base type; shared pointers compare
        // by address, so a copy would fail here.
        QCOMPARE(w.tab->activeScene(), QSharedPointer<ProjectScene>(w.project->getProjectMaskAt(0)));
        w.open(QList<QSharedPointer<ProjectScene>>{w.project->getProjectSceneAt(1)});
        QVERIFY(w.tab->getGraphicProject()->isVisible());
        QVERIFY(!w.tab->getSliders()->isVisible());
    }

    void programOpensTheTimelineDock()
    {
        Window w;
        const QSharedPointer<ProjectProgram> program = w.project->getProjectProgramAt(0);
        w.open(QList<QSharedPointer<ProjectProgram>>{program});
        QCOMPARE(w.tab->editMode(), ConfigTab::EditProgram);
        QCOMPARE(w.tab->getProgramTimeline()->getProjectProgram(), program);
        QVERIFY(w.tab->getProgramTimelineDockWidget()->isVisible());
        QVERIFY(w.tab->getProgramTimelineDockWidget()->toggleViewAction()->isEnabled());

        // Another tab hides it; coming back shows it again.
        w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
        // The toggle is checked as well as the dock, since an enabled one would let the user bring
        // the timeline up over another tab.
        QVERIFY(!w.tab->getProgramTimelineDockWidget()->toggleViewAction()->isEnabled());
        w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        QVERIFY(w.tab->getProgramTimelineDockWidget()->isVisible());

        w.open(QList<QSharedPointer<ProjectScene>>{w.project->getProjectSceneAt(0)});
        QVERIFY(!w.tab->getProgramTimelineDockWidget()->isVisible());
    }

    // A click on the Config tab's plan selects the fixture in the elements panel and on the
    // plan tab; a pick in the panel selects it on the Config tab's plan.
    void planSelectionTravelsToAndFromTheTab()
    {
        using Elements = QList<QSharedPointer<ProjectElement>>;
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        GraphicProjectWidget* plan = w.tab->getGraphicProject();
        QVERIFY(plan->isVisible());
        // The last fixture lies above its neighbours, which it overlaps at this zoom.
        const QSharedPointer<ProjectElement> target =
            w.project->getProjectElementAt(w.project->getProjectElementsCount() - 1);
        QGraphicsItem* item = plan->getScene()->itemOfElement(target);
        QVERIFY(item);
        // Scrolling changes how scene points map to the viewport, so it has to come before the
        // click point is worked out.
        plan->getView()->ensureVisible(item);
        const QPoint at = plan->getView()->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseClick(plan->getView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(plan->getScene()->selectedProjectElements(), Elements{target});
        ProjectElementsGUI* panel = w.window.findChild<ProjectElementsGUI*>();
        // The plan's own selection is checked at once, while the panel and the plan tab are polled
        // and may follow later through the event loop.
        QTRY_COMPARE(panel->getTree()->selectedElements(), Elements{target});
        GraphicProjectWidget* planTab = nullptr;
        // The window has more than one widget of this class, so the object name picks the one on
        // the plan tab.
        for (GraphicProjectWidget* candidate : w.window.findChildren<GraphicProjectWidget*>()) {
            if (candidate->objectName() == QStringLiteral("Visual tab - graphics project widget"))
                planTab = candidate;
        }
        QVERIFY(planTab);
        QTRY_COMPARE(planTab->selectedProjectElements(), Elements{target});

        // Without this, the fixture clicked above could stay selected beside the new one, and the
        // comparison expects a single element.
        panel->getTree()->clearSelection();
        panel->getTree()->itemOf(w.project->getProjectElementAt(2))->setSelected(true);
        QTRY_COMPARE(plan->getScene()->selectedProjectElements(), Elements{w.project->getProjectElementAt(2)});
    }

    void newProjectReachesTheTab()
    {
        Window w;
        w.window.slotNewProjectRequested();
        QVERIFY(w.window.getProject() != w.project);
        QCOMPARE(w.tab->project(), w.window.getProject());
        // Nothing is opened in the new project yet, so there is no program for the timeline and
        // nothing for the parameter editor.
        QVERIFY(!w.tab->getProgramTimelineDockWidget()->isVisible());
        QVERIFY(!w.tab->isValidForParams());
    }
};

NV_TEST_MAIN(TestWindowConfig)
#include "tst_windowconfig.moc"
