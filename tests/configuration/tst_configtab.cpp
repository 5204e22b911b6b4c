// The configuration tab: its preview scene following the selected scenes, program steps
// and effects, the routing of the active element (edit mode, dock, timelines), the dock's
// memory across tab switches, Escape ending an effect, and which docks may act.

#include "configuration/programs/programtimelinewidget.h"
#include "configuration/configtab.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "effects/abstracteffect.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "plan/graphicprojectwidget.h"
#include "shows/movietimelinewidget.h"
#include "configuration/scenes/slidertesthelpers.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDockWidget>
#include <QSignalSpy>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

using namespace slidertest;

namespace {

// The smallest effect the tab accepts. It hands out the same scene on each call, so a test can
// write to that scene after the effect is set and watch the values arrive in the preview.
class TestEffect : public AbstractEffect
{
public:
    QSharedPointer<ProjectScene> scene = QSharedPointer<ProjectScene>::create();
    // Set by a test before the tab is asked, to choose the answer of requiresControl.
    bool control = false;
    QSharedPointer<ProjectScene> getEffectScene() const override { return scene; }
    bool requiresControl() const override { return control; }
};

// A shown tab with its own project and undo stack, built afresh for each test or data row so that
// no selection or dock state carries over.
struct Tab
{
    // Members are destroyed in reverse order: the tab goes first, then the stack and the project
    // it points to. Keep the tab last.
    std::unique_ptr<Project> project = slidertest::project(6);
    QUndoStack stack;
    ConfigTab tab;

    Tab()
    {
        tab.setUndoStack(&stack);
        tab.setProject(project.get());
        tab.resize(1000, 700);
        tab.show();
        tab.activateWindow();
        // A timeout only logs a warning; the test goes on, and a later check on focus or keys may
        // then fail because of it.
        if (!QTest::qWaitForWindowActive(&tab))
            qWarning("tab not active");
    }
    // Detaches the project while tab and project are both still whole, before the members are
    // destroyed.
    ~Tab() { tab.setProject(nullptr); }

    QSharedPointer<ProjectScene> scene(int row) const { return project->getProjectSceneAt(row); }
    QDockWidget* dock() const { return tab.getProgramTimelineDockWidget(); }
    // What the main window does when the user opens an element.
    void open(const QSharedPointer<ProjectConfigElement>& element)
    {
        // The tab learns of the active element first, then the matching timeline gets it. A null
        // element fails both casts, so only this call is made for it.
        tab.setActiveConfigElement(element);
        if (auto program = element.dynamicCast<ProjectProgram>())
            tab.slotActiveProgram(program);
        if (auto movie = element.dynamicCast<ProjectMovie>())
            tab.slotActiveMovie(movie);
    }
};

} // namespace

class TestConfigTab : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test builds a tab.
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }

    // The preview is a scene of its own that copies the last scene in the selection and then
    // follows it. Single values, whole-scene changes and the master value each have to come
    // through.
    void previewFollowsTheLastSelectedScene()
    {
        Tab t;
        // Kept to prove that a selection changes the preview's contents and not the object, so
        // whoever holds or watches this scene stays connected.
        const QSharedPointer<ProjectScene> preview = t.tab.previewScene();
        QVERIFY(t.tab.getSliders()->isReadOnly());
        t.tab.slotScenesSelectionChanged({t.scene(0), t.scene(1), t.scene(2)});
        QCOMPARE(t.tab.previewScene(), preview);
        QCOMPARE(t.tab.activeScene(), t.scene(2));
        QCOMPARE(values(*preview, 0), values(*t.scene(2), 0));
        QCOMPARE(values(*preview, 1), values(*t.scene(2), 1));
        QVERIFY(!t.tab.getSliders()->isReadOnly());

        QSignalSpy previewChanges(preview.data(), &ProjectScene::valueChanged);
        // Scene 0 is selected too but is not the last one, so its changes must not reach the
        // preview.
        t.scene(0)->setValue(0, 10, 201);
        QVERIFY(preview->getValue(0, 10, true) != 201);
        QCOMPARE(previewChanges.count(), 0);

        t.scene(2)->setValue(0, 10, 202);
        QCOMPARE(preview->getValue(0, 10, true), 202);
        QCOMPARE(previewChanges.count(), 1);
        // The change is passed on with the same three arguments, so a listener to the preview can
        // update that one channel.
        QCOMPARE(previewChanges.last(), (QList<QVariant>{0, 10, 202}));

        // A whole-scene change copies the scene again.
        QSignalSpy previewResets(preview.data(), &ProjectScene::allValuesChanged);
        {
            // With signals blocked the two writes go unannounced, and the preview can learn of
            // them only through notifyBigChange below.
            const QSignalBlocker blocker(t.scene(2).data());
            t.scene(2)->setValue(0, 11, 55);
            t.scene(2)->setValue(1, 12, 56);
        }
        t.scene(2)->notifyBigChange();
        QCOMPARE(values(*preview, 0), values(*t.scene(2), 0));
        QCOMPARE(values(*preview, 1), values(*t.scene(2), 1));
        QCOMPARE(previewResets.count(), 1);
        // The full copy is announced once as a whole. The count of single changes stays at 1,
        // although two values differ.
        QCOMPARE(previewChanges.count(), 1);
        t.scene(2)->setMasterValue(42);
        QCOMPARE(preview->getMasterValue(), 42);
    }

    // Losing the selection ends editing but does not blank the preview: the last values stay, the
    // sliders turn read-only and there is no active scene.
    void clearedOrNullSelectionKeepsThePreview()
    {
        Tab t;
        t.tab.slotScenesSelectionChanged({t.scene(1)});
        const QList<int> shown = values(*t.tab.previewScene(), 0);
        t.tab.slotScenesSelectionChanged({});
        QCOMPARE(values(*t.tab.previewScene(), 0), shown);
        QVERIFY(t.tab.getSliders()->isReadOnly());
        QVERIFY(!t.tab.activeScene());

        // The last entry decides even when it is null. Scene 1 is in the list, yet the preview
        // does not follow it, as the 177 written next shows.
        t.tab.slotScenesSelectionChanged({t.scene(1), QSharedPointer<ProjectScene>()});
        QCOMPARE(values(*t.tab.previewScene(), 0), shown);
        t.scene(1)->setValue(0, 3, 177);
        QVERIFY(t.tab.previewScene()->getValue(0, 3, true) != 177);

        // A program step without a scene leaves it too.
        auto empty = QSharedPointer<ProgramStep>::create();
        t.tab.setSelectedSteps({empty});
        QCOMPARE(values(*t.tab.previewScene(), 0), shown);
        const QSharedPointer<ProgramStep> step = t.project->getProjectProgramAt(0)->getStep(0);
        // The same rule for steps: the empty one comes first and the last one has a scene, so that
        // scene is shown.
        t.tab.setSelectedSteps({empty, step});
        QCOMPARE(values(*t.tab.previewScene(), 0), values(*step->getProjectScene(), 0));
    }

    // Only programs and shows open the dock, each with its own timeline. A sequence has no edit
    // mode here and ends in EditNone, just like no element at all.
    void routesTheActiveElement_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dock");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("movie");
        QTest::newRow("nothing") << "none" << int(ConfigTab::EditNone) << false << false << false;
        QTest::newRow("scene") << "scene" << int(ConfigTab::EditScene) << false << false << false;
        QTest::newRow("mask") << "mask" << int(ConfigTab::EditMask) << false << false << false;
        QTest::newRow("program") << "program" << int(ConfigTab::EditProgram) << true << true << false;
        QTest::newRow("show") << "show" << int(ConfigTab::EditMovie) << true << false << true;
        QTest::newRow("effect") << "effect" << int(ConfigTab::EditEffect) << false << false << false;
        QTest::newRow("sequence") << "sequence" << int(ConfigTab::EditNone) << false << false << false;
    }

    void routesTheActiveElement()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(bool, dock);
        QFETCH(bool, program);
        QFETCH(bool, movie);
        Tab t;
        // Adds shows to the project so that the "show" row finds one; that row takes the last in
        // the list.
        ProjectFixture::addShows(*t.project);
        TestEffect effect;
        // Start from a program with its dock open, so every row leaves it.
        t.open(t.project->getProjectProgramAt(1));
        QVERIFY(t.dock()->isVisible());

        // Stays null for the "nothing" row.
        QSharedPointer<ProjectConfigElement> element;
        if (kind == QLatin1String("scene"))
            element = t.scene(0);
        else if (kind == QLatin1String("mask"))
            element = t.project->getProjectMaskAt(0);
        else if (kind == QLatin1String("program"))
            element = t.project->getProjectProgramAt(0);
        else if (kind == QLatin1String("show"))
            element = t.project->getProjectMovieAt(t.project->getProjectMoviesCount() - 1);
        else if (kind == QLatin1String("sequence"))
            element = t.project->getProjectSequenceAt(0);
        else if (kind == QLatin1String("effect"))
            element = QSharedPointer<ProjectConfigElement>(&effect, [](ProjectConfigElement*) {});
        // The effect lives on the stack, so the shared pointer made for it above has a deleter
        // that does nothing; the default one would delete a local variable.
        t.open(element);
        QCOMPARE(int(t.tab.editMode()), mode);
        QCOMPARE(t.dock()->isVisible(), dock);
        if (dock)
            QVERIFY(t.dock()->toggleViewAction()->isEnabled());
        // The test for null comes first because a timeline without a program would equal a null
        // element and make the "nothing" row look like a match.
        QCOMPARE(element && t.tab.getProgramTimeline()->getProjectProgram() == element, program);
        QCOMPARE(element && t.tab.getMovieTimelineWidget()->getMovie() == element, movie);
        // One dock serves both timelines and swaps its content, so being visible is not enough:
        // the right widget has to be inside.
        if (dock)
            QCOMPARE(t.dock()->widget(), program ? static_cast<QWidget*>(t.tab.getProgramTimeline())
                                                 : static_cast<QWidget*>(t.tab.getMovieTimelineWidget()));
    }

    // The toggle action stands in for the user. What it last chose is remembered and outlives
    // other programs, tab switches, scenes and a new project, even while the dock itself is hidden
    // for another reason.
    void dockKeepsTheUsersChoice()
    {
        Tab t;
        t.open(t.project->getProjectProgramAt(0));
        QVERIFY(t.dock()->isVisible());
        t.dock()->toggleViewAction()->trigger();
        QVERIFY(!t.dock()->isVisible());
        t.open(t.project->getProjectProgramAt(1));
        QVERIFY(!t.dock()->isVisible());
        // The closed dock can still be reopened, since a program is active.
        QVERIFY(t.dock()->toggleViewAction()->isEnabled());
        QVERIFY(!t.tab.rememberedDockVisible());
        t.dock()->toggleViewAction()->trigger();
        QVERIFY(t.dock()->isVisible());

        // Away to another tab and back.
        t.tab.hide();
        // While the tab is away the action is disabled, so the dock cannot be opened over another
        // tab.
        QVERIFY(!t.dock()->toggleViewAction()->isEnabled());
        t.tab.show();
        QVERIFY(t.dock()->isVisible());
        QVERIFY(t.dock()->toggleViewAction()->isEnabled());
        // The same round trip with the dock closed: coming back must not open it.
        t.dock()->toggleViewAction()->trigger();
        t.tab.hide();
        t.tab.show();
        QVERIFY(!t.dock()->isVisible());

        // A scene in between hides the dock; the next program brings back the remembered state.
        t.dock()->toggleViewAction()->trigger();
        t.open(t.scene(0));
        QVERIFY(!t.dock()->isVisible());
        t.open(t.project->getProjectProgramAt(0));
        QVERIFY(t.dock()->isVisible());

        // A new project hides it even with a program active.
        auto other = slidertest::project(1);
        t.tab.setProject(other.get());
        QVERIFY(!t.dock()->isVisible());
        QVERIFY(!t.dock()->toggleViewAction()->isEnabled());
        // The dock is hidden because of the new project and not by the user, so the remembered
        // choice stays true.
        QVERIFY(t.tab.rememberedDockVisible());
        // The other project is a local that dies before the fixture does, so the tab must let go
        // of it here.
        t.tab.setProject(t.project.get());
    }

    // abstractEffectSet reports both the start and the end of an effect; at the end its argument
    // is null.
    void effectsFeedThePreviewAndEndOnEscape()
    {
        Tab t;
        TestEffect effect;
        QSignalSpy set(&t.tab, &ConfigTab::abstractEffectSet);
        t.tab.setAbstractEffect(&effect);
        QCOMPARE(int(t.tab.editMode()), int(ConfigTab::EditEffect));
        QCOMPARE(set.count(), 1);
        // Written after the effect was set, so the value can reach the preview only if the tab
        // follows the effect's scene.
        effect.scene->setValue(0, 20, 140);
        QCOMPARE(t.tab.previewScene()->getValue(0, 20, true), 140);

        QTest::keyClick(&t.tab, Qt::Key_Escape);
        QCOMPARE(int(t.tab.editMode()), int(ConfigTab::EditNone));
        QCOMPARE(set.count(), 2);
        QCOMPARE(set.last().at(0).value<AbstractEffect*>(), nullptr);

        // Escape means nothing special while a scene is edited.
        t.open(t.scene(0));
        QTest::keyClick(&t.tab, Qt::Key_Escape);
        QCOMPARE(int(t.tab.editMode()), int(ConfigTab::EditScene));
        // The count grows by one over opening the scene and pressing Escape together.
        QCOMPARE(set.count(), 3);
    }

    // Two separate questions about the project's selection: may the parameter dock act, and may
    // the control dock. For an effect the first answer stays no, and the second is whatever its
    // requiresControl returns.
    void docksMayAct_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("params");
        QTest::addColumn<bool>("control");
        QTest::newRow("nothing") << "none" << false << false;
        QTest::newRow("scenes") << "scene" << true << true;
        QTest::newRow("masks") << "mask" << true << true;
        QTest::newRow("programs") << "program" << true << true;
        QTest::newRow("sequences") << "sequence" << false << false;
        QTest::newRow("effect without control") << "effect" << false << false;
        QTest::newRow("effect with control") << "effect+control" << false << true;
    }

    void docksMayAct()
    {
        QFETCH(QString, selected);
        QFETCH(bool, params);
        QFETCH(bool, control);
        Tab t;
        auto effect = QSharedPointer<TestEffect>::create();
        // The row name carries the setting: "effect+control" gives true and plain "effect" gives
        // false, while both match the startsWith check further down.
        effect->control = selected.endsWith(QLatin1String("+control"));
        QSharedPointer<ProjectConfigElement> element;
        if (selected == QLatin1String("scene"))
            element = t.scene(0);
        else if (selected == QLatin1String("mask"))
            element = t.project->getProjectMaskAt(0);
        else if (selected == QLatin1String("program"))
            element = t.project->getProjectProgramAt(0);
        else if (selected == QLatin1String("sequence"))
            element = t.project->getProjectSequenceAt(0);
        else if (selected.startsWith(QLatin1String("effect")))
            element = effect;
        // The "nothing" row leaves the selection of the new project untouched.
        if (element)
            t.project->setSelectedConfigElements(element);
        QCOMPARE(t.tab.isValidForParams(), params);
        QCOMPARE(t.tab.isValidForControl(), control);
        // The project still has its selection at this point, but a tab without a project must
        // answer no to both.
        t.tab.setProject(nullptr);
        QVERIFY(!t.tab.isValidForParams());
        QVERIFY(!t.tab.isValidForControl());
        // An empty QVariant clears the selection, so the project does not hold on to the row's
        // element while the fixture is torn down.
        t.project->setSelectedConfigElements(QVariant());
    }

    // Plan and sliders take turns: the action in the plan's toolbar shows the sliders, and the
    // sliders' request signal brings the plan back. isVisible can be true only because the fixture
    // has shown the tab.
    void slidersActionAndWayBack()
    {
        Tab t;
        QAction* sliders = t.tab.slidersAction();
        QCOMPARE(sliders->text(), QStringLiteral("Sliders"));
        QVERIFY(t.tab.getGraphicProject()->getToolBar()->actions().contains(sliders));
        sliders->trigger();
        QVERIFY(t.tab.getSliders()->isVisible());
        QVERIFY(!t.tab.getGraphicProject()->isVisible());
        // Emitted directly, so the test covers how the tab answers the request, not which control
        // in the slider view raises it.
        emit t.tab.getSliders()->graphicProjectRequest();
        QVERIFY(!t.tab.getSliders()->isVisible());
        QVERIFY(t.tab.getGraphicProject()->isVisible());
    }
};

NV_TEST_MAIN(TestConfigTab)
#include "tst_configtab.moc"
