// The plan tab, the elements panel, the zone list and the device library as the main
// window places and wires them, driven through the window over the shared fixture
// project.

#include "app/commandline.h"
#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "library/devicelibrarycategorytableview.h"
#include "library/devicelibrarycategoryview.h"
#include "library/devicelibrarywidget.h"
#include "lists/abstractzonelistview.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "lists/projectzoneswidget.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "plan/nvgraphicsview.h"
#include "lists/projectelementsgui.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QDockWidget>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

using Elements = QList<QSharedPointer<ProjectElement>>;

// The window over a fixture project with eight plan elements, two element groups and two
// zones, on the plan tab.
struct PlanWindow
{
    // The window owns the views that the pointers below name: findChild() takes them out of its
    // object tree. They are good only as long as this member lives.
    Nolvex_Designer window;
    Project* project = nullptr;
    GraphicProjectWidget* plan = nullptr;
    ProjectElementsGUI* panel = nullptr;
    ProjectZonesWidget* zones = nullptr;
    DeviceLibraryWidget* library = nullptr;

    // Builds the whole project before the window sees it, then hands it over and looks the views
    // up. The element groups go in beforehand, so the views load a finished project and the undo
    // stack has no step from this setup.
    PlanWindow()
    {
        ProjectFixture::Options options;
        options.fixtures = 8;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*built);
        // The raw pointer is kept before release() empties the unique_ptr one line down. It serves
        // for looking into the project and is not deleted here.
        project = built.get();
        window.projectReadOk(built.release(), QString());
        // findChild() gives null when the window has no such view; viewsSitInTheWindow checks all
        // four, the other tests use them straight away.
        plan = window.findChild<GraphicProjectWidget*>();
        panel = window.findChild<ProjectElementsGUI*>();
        zones = window.findChild<ProjectZonesWidget*>();
        library = window.findChild<DeviceLibraryWidget*>();
    }

    // Reached through the scene, so the tests see the stack the plan really pushes on.
    // viewsSitInTheWindow compares it with the global one.
    QUndoStack* stack() const { return plan->getScene()->getUndoStack(); }
    QSharedPointer<ProjectElement> element(int i) const { return project->getProjectElementAt(i); }
    QWidget* viewport() const { return plan->getView()->viewport(); }
    // Goes from project coordinates over scene coordinates to pixels of the view's viewport. Mouse
    // and drag events built from the result must therefore be sent to viewport(), not to the view
    // itself.
    QPoint at(QPointF p) const { return plan->getView()->mapFromScene(plan->getScene()->mapFromProject(p)); }
    // Finds a dock by its window title, letter for letter, and gives null when none has it. The
    // callers dereference the result at once.
    DockWidgetParams* dock(const QString& title) const
    {
        for (DockWidgetParams* params : window.dockParams()) {
            if (params->dock()->windowTitle() == title)
                return params;
        }
        return nullptr;
    }
};

// The do/while makes the macro one statement and keeps its local out of the caller's scope.
// QVERIFY2 returns from the test function on a difference, and `expected` is evaluated again for
// the message, so pass a stored snapshot and not a call.
#define COMPARE_SNAPSHOT(project, expected)                                                                            \
    do {                                                                                                               \
        const QStringList actual = ProjectSnapshot::take(project);                                                     \
        QVERIFY2(actual == (expected), qPrintable(ProjectSnapshot::firstDifference((expected), actual)));              \
    } while (false)

} // namespace

// Each test makes its own PlanWindow on the stack, so the window goes at the end of the test or at
// the first failed check. The undo stack is the program's global one, yet the tests compare its
// count with plain 0 and 1: they rely on it being empty once the fixture project is open.
class TestWindowPlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
    }

    // Qt Test calls this before each test function, so answers are queued on the prompts installed
    // for that test.
    void init() { m_prompts = ScriptedPrompts::install(); }

    void viewsSitInTheWindow()
    {
        PlanWindow w;
        // Comes first because the checks below dereference all four views.
        QVERIFY(w.plan && w.panel && w.zones && w.library);
        QCOMPARE(w.plan->objectName(), QStringLiteral("Visual tab - graphics project widget"));
        QCOMPARE(w.window.mainTabWidget()->widget(Nolvex_Designer::VisualProject), w.plan);
        QCOMPARE(w.window.currentTab(), int(Nolvex_Designer::VisualProject));
        QCOMPARE(w.dock(QStringLiteral("Device Library"))->dock()->widget(), w.library);
        QCOMPARE(w.dock(QStringLiteral("Devices"))->dock()->widget(), w.panel);
        QCOMPARE(w.dock(QStringLiteral("Zones"))->dock()->widget(), w.zones);
        QVERIFY(w.plan->getScene()->isMasterGraphicsScene());
        QCOMPARE(w.plan->getProject(), w.project);
        QVERIFY(w.stack());
        QCOMPARE(w.stack(), UndoStack::getUndoStack());

        // Every view lets go of the project when it closes.
        w.window.slotCloseProject();
        QCOMPARE(w.plan->getProject(), nullptr);
        QCOMPARE(w.panel->getTree()->topLevelItemCount(), 0);
        QCOMPARE(w.zones->zoneView()->model()->rowCount(), 0);
    }

    // A click on the plan selects the fixture in the elements panel, and a pick in the
    // panel selects it on the plan; the panel is editable on the plan tab only.
    void selectionTravelsBetweenPlanAndPanel()
    {
        PlanWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QSharedPointer<ProjectElement> target = w.element(7);
        // Index 7 is the last of the eight elements. The click lands on its position as mapped to
        // viewport pixels.
        QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, w.at(target->getPosition()));
        QCOMPARE(w.plan->getScene()->selectedProjectElements(), Elements{target});
        // The plan has its selection when the click returns, while the panel is given time to
        // follow through the event loop.
        QTRY_COMPARE(w.panel->getTree()->selectedElements(), Elements{target});
        QVERIFY(w.panel->getTree()->itemOf(target)->isSelected());
        // Selecting is no edit and must leave nothing to undo.
        QCOMPARE(w.stack()->count(), 0);

        ProjectElementsAndGroupsTreeWidget* tree = w.panel->getTree();
        // Without this, element 7 from the click above would stay selected beside element 4, and
        // the plan would report two elements instead of one.
        tree->clearSelection();
        tree->itemOf(w.element(4))->setSelected(true);
        QTRY_COMPARE(w.plan->getScene()->selectedProjectElements(), Elements{w.element(4)});

        QVERIFY(w.panel->getToolBar()->isVisible());
        // On the address tab the panel takes on two states together, read-only and address mode;
        // going back to the plan tab has to clear both.
        w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Address);
        QVERIFY(w.panel->isReadOnlyMode());
        QVERIFY(w.panel->isAddressMode());
        w.window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
        QVERIFY(!w.panel->isReadOnlyMode());
        QVERIFY(!w.panel->isAddressMode());
        QVERIFY(w.panel->getToolBar()->isVisible());
    }

    // The panel's commands push on the window's undo stack: one deletion, one step.
    void panelCommandsUseTheWindowStack()
    {
        PlanWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QStringList start = ProjectSnapshot::take(*w.project);
        ProjectElementsAndGroupsTreeWidget* tree = w.panel->getTree();
        tree->clearSelection();
        for (int i : {6, 7})
            tree->itemOf(w.element(i))->setSelected(true);
        // The answer is queued before trigger(), which runs the command before it returns.
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        w.panel->findChild<QAction*>(QStringLiteral("deleteDevicesAction"))->trigger();
        // Eight elements less the two selected, 6 and 7, leaves six. Both go in a single step, so
        // one undo must bring back the whole starting snapshot.
        QCOMPARE(w.project->getProjectElementsCount(), 6);
        QCOMPARE(w.stack()->count(), 1);
        w.stack()->undo();
        COMPARE_SNAPSHOT(*w.project, start);
        // The element is looked up again at each poll, as the tree may take a moment to rebuild
        // the row after the undo.
        QTRY_VERIFY(w.panel->getTree()->itemOf(w.element(7)));
    }

    // A fixture of the library dropped on the plan becomes one element in one undo step.
    void libraryFixtureDroppedOnThePlan()
    {
        PlanWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QStringList start = ProjectSnapshot::take(*w.project);
        const int before = w.project->getProjectElementsCount();

        // The test owns the drag data, and the three events below carry a bare pointer to it, so
        // it has to stay until the drop has been handled.
        std::unique_ptr<QMimeData> data = nvtest::libraryDragData(w.library, QStringLiteral("Dimmer"));
        QVERIFY(data);

        const QPoint pixel = w.at(QPointF(2.5, 2.5));
        // Enter, move and drop are sent in the order of a real drag. sendEvent() returns after
        // delivery, so the accepted flag can be read on the next line.
        QDragEnterEvent enter(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.viewport(), &move);
        // The drop asks for a name; the answer waits in the queue before the event is sent and
        // comes back as the element's name below.
        m_prompts->texts.enqueue(QStringLiteral("Stage dimmer"));
        QDropEvent drop(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.viewport(), &drop);
        QVERIFY(drop.isAccepted());
        data.reset();

        QCOMPARE(w.project->getProjectElementsCount(), before + 1);
        // A new element is appended: with eight before, it is found at index 8.
        const QSharedPointer<ProjectElement> added = w.project->getProjectElementAt(before);
        QCOMPARE(added->getName(), QStringLiteral("Stage dimmer"));
        QCOMPARE(added->getFixture()->getModel(), QStringLiteral("Dimmer"));
        QCOMPARE(w.stack()->count(), 1);
        QTRY_VERIFY(w.panel->getTree()->itemOf(added));

        // Undo from the window's Edit menu.
        QAction* undo = w.window.undoAction();
        QCOMPARE(undo->text(), QStringLiteral("Undo Add element"));
        QVERIFY(undo->isEnabled());
        undo->trigger();
        COMPARE_SNAPSHOT(*w.project, start);
        // `added` is a shared pointer, so the element still exists after the undo and can be
        // looked up although the project has dropped it.
        QVERIFY(!w.panel->getTree()->itemOf(added));
    }

    // The zones dock lists the project's zones; picking one makes it the plan's active zone.
    void zonesDockFeedsThePlan()
    {
        PlanWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QAbstractItemModel* model = w.zones->zoneView()->model();
        QCOMPARE(model->rowCount(), w.project->getProjectZonesCount());
        QVERIFY(model->rowCount() >= 2);
        QCOMPARE(model->index(0, 0).data().toString(), w.project->getProjectZoneAt(0)->getName());

        // Row 1 stands for zone 1, hence the check for two rows above. ClearAndSelect replaces any
        // earlier pick, so exactly one zone is expected on the plan.
        w.zones->zoneView()->selectionModel()->select(model->index(1, 0), QItemSelectionModel::ClearAndSelect);
        QTRY_COMPARE(w.plan->getScene()->getActiveZones(),
                     QList<QSharedPointer<ProjectZone>>{w.project->getProjectZoneAt(1)});
    }

    // The plan's coordinate text reaches the status bar, and leaves it with the cursor.
    void coordinatesInTheStatusBar()
    {
        PlanWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QPoint pixel = w.at(QPointF(3, 4));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w.viewport(), &enter);
        // A move with no button held is plain hovering. The event is made by hand, so the test
        // does not depend on where the real cursor is.
        QMouseEvent move(QEvent::MouseMove, pixel, w.viewport()->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w.viewport(), &move);
        QTRY_VERIFY(w.window.statusBar()->currentMessage().startsWith(QStringLiteral("X: ")));
        QVERIFY(w.window.statusBar()->currentMessage().contains(QStringLiteral(", Y: ")));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w.viewport(), &leave);
        // Leaving has to empty the message at once: this is compared without waiting.
        QCOMPARE(w.window.statusBar()->currentMessage(), QString());
    }

private:
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestWindowPlan)
#include "tst_windowplan.moc"
