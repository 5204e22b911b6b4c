// The elements panel beside an editable plan, wired as the main window wires them:
// selections both ways, grouping, ungrouping and deleting with answers, each undone to an
// equal project, the stepped selection keys and the device sheet's type check.

#include "core/preferences.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "plan/nvgraphicsview.h"
#include "lists/projectelementsgui.h"
#include "plan/setdevicexyangledialog.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

namespace {

// A macro rather than a function, because QVERIFY2 returns from the function it stands in and so
// has to expand inside the test itself. The do-while makes it one statement. The expected argument
// is expanded twice, so pass a plain variable, and not one called actual, which the local list
// would hide.
#define COMPARE_SNAPSHOT(project, expected)                                                                            \
    do {                                                                                                               \
        const QStringList actual = ProjectSnapshot::take(project);                                                     \
        QVERIFY2(actual == (expected), qPrintable(ProjectSnapshot::firstDifference((expected), actual)));              \
    } while (false)

// The plan and the panel side by side, connected as the main window connects them.
struct Window
{
    // Declared first so that it is destroyed last: members die in reverse order, so the frame with
    // both widgets goes first, then the undo stack, then the project they refer to.
    std::unique_ptr<Project> project;
    QUndoStack stack;
    QWidget frame;
    // Not owned through these pointers. Adding the widgets to the frame's layout makes them
    // children of the frame, which deletes them.
    GraphicProjectWidget* plan;
    ProjectElementsGUI* panel;

    Window()
    {
        ProjectFixture::Options options;
        // Tests address elements by index 0 to 7 and expect two groups to start with. Elements 0
        // and 2 sit in different groups, while 3, 4, 6 and 7 are free to be grouped. Changing the
        // fixture shifts the counts checked below.
        options.fixtures = 8;
        project = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*project);
        auto* layout = new QHBoxLayout(&frame);
        plan = new GraphicProjectWidget;
        panel = new ProjectElementsGUI;
        layout->addWidget(plan, 3);
        layout->addWidget(panel, 1);
        plan->setUndoStack(&stack);
        plan->getScene()->setMasterGraphicsScene(true);
        panel->setUndoStack(&stack);
        // Queued in both directions, so a selection reaches the other side only once the event
        // loop runs. Tests that look at the far side therefore poll with QTRY_COMPARE before using
        // plain checks.
        QObject::connect(panel, &ProjectElementsGUI::selectionChanged, plan,
                         &GraphicProjectWidget::slotSelectionChanged, Qt::QueuedConnection);
        QObject::connect(plan, &GraphicProjectWidget::selectionChanged, panel,
                         &ProjectElementsGUI::slotSelectionChanged, Qt::QueuedConnection);
        // Default connection: within one thread the slot runs at once, unlike the two queued ones
        // above.
        QObject::connect(panel, &ProjectElementsGUI::ActiveProjectElementGroupChanged, plan,
                         &GraphicProjectWidget::slotActiveProjectElementGroupChanged);
        plan->setProject(project.get());
        panel->setProject(project.get());
        panel->setReadOnlyMode(false);
        frame.resize(1200, 700);
        frame.show();
        frame.activateWindow();
        // Key clicks and focus depend on an active window. A timeout only logs a warning, so later
        // focus failures can be traced back to it.
        if (!QTest::qWaitForWindowActive(&frame))
            qWarning("window not active");
    }
    // Runs before any member is destroyed, so both widgets let go of the project while it still
    // exists.
    ~Window()
    {
        plan->setProject(nullptr);
        panel->setProject(nullptr);
    }
    ProjectElementsAndGroupsTreeWidget* tree() const { return panel->getTree(); }
    QSharedPointer<ProjectElement> element(int i) const { return project->getProjectElementAt(i); }
    QSharedPointer<ProjectElementGroup> group(int i) const { return project->getProjectElementGroupAt(i); }
    // Replaces the tree selection with the given items. Every item must be non-null, since it is
    // dereferenced; an empty list just clears the selection.
    void selectInTree(const QList<QTreeWidgetItem*>& items)
    {
        tree()->clearSelection();
        for (QTreeWidgetItem* item : items)
            item->setSelected(true);
        // NoUpdate moves the current item without touching the selection. The default would apply
        // the tree's own selection rule and could drop the items selected just above.
        if (!items.isEmpty())
            tree()->setCurrentItem(items.first(), 0, QItemSelectionModel::NoUpdate);
    }
    // Looks the action up by object name among all descendants of the panel. An unknown name gives
    // null, and callers trigger the result directly, so the names must match those set in the
    // panel.
    QAction* action(const char* name) const { return panel->findChild<QAction*>(QLatin1String(name)); }
    // Goes from project to scene to view coordinates. The result is in viewport pixels, which is
    // why mouse events are sent to the viewport and not to the view.
    QPoint at(QPointF p) const
    {
        return plan->getView()->mapFromScene(plan->getScene()->mapFromProject(p));
    }
};

} // namespace

class TestProjectElementsGUI : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so recorded questions and queued answers are
    // set up anew for every test.
    void init() { m_prompts = ScriptedPrompts::install(); }
    // Also runs after a failed test, so a dialog handler that was never used cannot fire in the
    // next one.
    void cleanup() { nvtest::clearModalHandlers(); }

    void selectionsTravelBothWays()
    {
        Window window;
        // Plan to tree: Ctrl+A, Ctrl+I.
        window.plan->setFocus();
        QTest::keyClick(window.plan, Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(window.tree()->selectedElements().size(), 8);
        // Leaves only element 7 selected, so that inverting must give the other 8 - 1 = 7.
        window.plan->getScene()->slotSelectionChanged({window.element(7)});
        QTest::keyClick(window.plan, Qt::Key_I, Qt::ControlModifier);
        QTRY_COMPARE(window.tree()->selectedElements().size(), 7);
        // The count alone would not show which element was left out.
        QVERIFY(!window.tree()->itemOf(window.element(7))->isSelected());

        // Plan to tree: the rubber band.
        QWidget* viewport = window.plan->getView()->viewport();
        const QPointF first = window.element(6)->getPosition();
        // The band is 1.8 by 0.8 project units. With element 6 at (5, 2) it would run from (4.6,
        // 1.6) to (6.4, 2.4), wide enough to take in element 7 as well.
        const QPoint from = window.at(first - QPointF(0.4, 0.4));
        const QPoint to = window.at(first + QPointF(1.4, 0.4));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        for (QPoint p : {(from + to) / 2, to}) {
            // Built by hand so that the event reports the left button as held while no button
            // changes, which is how Qt describes a drag. Two steps, the midpoint and then the end,
            // let the band grow before the release.
            QMouseEvent move(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        // The tree reports in its own row order.
        QTRY_COMPARE(window.tree()->selectedElements().size(), 2);
        QVERIFY(window.tree()->selectedElements().contains(window.element(6)));
        QVERIFY(window.tree()->selectedElements().contains(window.element(7)));

        // Tree to plan.
        window.selectInTree({window.tree()->itemOf(window.element(3))});
        QTRY_COMPARE(window.plan->getScene()->selectedProjectElements(),
                     QList<QSharedPointer<ProjectElement>>{window.element(3)});
        // Needs no polling: once the scene has the new selection, the position dialog must already
        // show it.
        QCOMPARE(window.plan->getPositionDialog()->getProjectElements(),
                 QList<QSharedPointer<ProjectElement>>{window.element(3)});
    }

    void groupAndUngroup()
    {
        Window window;
        const QStringList start = ProjectSnapshot::take(*window.project);
        window.selectInTree({window.tree()->itemOf(window.element(3)), window.tree()->itemOf(window.element(4))});
        // Registered before the trigger, because the action opens a modal dialog and returns only
        // after it has closed.
        nvtest::onNextModal<QDialog>([](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New Group"));
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Side"));
            dialog->accept();
        });
        window.action("groupAction")->trigger();
        // Two fixture groups plus the new one, which is appended at index 2.
        QCOMPARE(window.project->getProjectElementGroupsCount(), 3);
        const QSharedPointer<ProjectElementGroup> side = window.group(2);
        QCOMPARE(side->getName(), QStringLiteral("Side"));
        QCOMPARE(window.element(4)->getProjectElementGroup(), side);
        // Creating the group and adding both elements must form a single undo step, so one undo
        // restores the snapshot.
        QCOMPARE(window.stack.count(), 1);
        window.stack.undo();
        COMPARE_SNAPSHOT(*window.project, start);

        // Grouped elements cannot be grouped again.
        window.selectInTree({window.tree()->itemOf(window.element(0)), window.tree()->itemOf(window.element(3))});
        // Element 0 is already in a group and element 3 is free again after the undo; one grouped
        // element is enough to refuse the whole selection.
        window.action("groupAction")->trigger();
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Elements cannot be grouped"));
        QCOMPARE(window.project->getProjectElementGroupsCount(), 2);

        window.selectInTree({window.tree()->itemOf(window.group(0))});
        // The answer has to be queued first, since the question is asked while the action is being
        // triggered.
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        window.action("ungroupAction")->trigger();
        QCOMPARE(window.project->getProjectElementGroupsCount(), 1);
        QVERIFY(!window.element(0)->isInGroup());
        // Ungrouping removes the group but keeps its members, unlike deleting the group.
        QCOMPARE(window.project->getProjectElementsCount(), 8);
        window.stack.undo();
        COMPARE_SNAPSHOT(*window.project, start);
    }

    void deleteGroupAndDevices()
    {
        Window window;
        const QStringList start = ProjectSnapshot::take(*window.project);
        // A group and an element of another group: refused.
        window.selectInTree({window.tree()->itemOf(window.group(0)), window.tree()->itemOf(window.element(2))});
        window.action("deleteGroupAction")->trigger();
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Cannot delete groups"));
        QCOMPARE(window.project->getProjectElementGroupsCount(), 2);

        window.selectInTree({window.tree()->itemOf(window.group(0))});
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        window.action("deleteGroupAction")->trigger();
        QCOMPARE(window.project->getProjectElementGroupsCount(), 1);
        // Deleting the group takes its two members along: 8 - 2 = 6.
        QCOMPARE(window.project->getProjectElementsCount(), 6);
        window.stack.undo();
        COMPARE_SNAPSHOT(*window.project, start);

        window.selectInTree({window.tree()->itemOf(window.element(6)), window.tree()->itemOf(window.element(7))});
        // Cancel must leave both the project and the selection alone, because the second trigger
        // reuses the same selection.
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        window.action("deleteDevicesAction")->trigger();
        QCOMPARE(window.project->getProjectElementsCount(), 8);
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        window.action("deleteDevicesAction")->trigger();
        QCOMPARE(window.project->getProjectElementsCount(), 6);
        window.stack.undo();
        COMPARE_SNAPSHOT(*window.project, start);
    }

    void infoComparesFixtures()
    {
        Window window;
        window.selectInTree({window.tree()->itemOf(window.element(3)), window.tree()->itemOf(window.element(4))});
        // Elements 3 and 4 differ in type, so the action reports that through the prompts and no
        // dialog handler is needed.
        window.action("infoAction")->trigger();
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Device info"));
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Devices are of different type."));
    }

    void editWritesName()
    {
        Window window;
        window.selectInTree({window.tree()->itemOf(window.element(6))});
        nvtest::onNextModal<QDialog>([](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit element"));
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Spot left"));
            dialog->accept();
        });
        // The same action serves elements and groups; the selected item decides which dialog
        // opens, as the two window titles show.
        window.action("editAction")->trigger();
        QCOMPARE(window.element(6)->getName(), QStringLiteral("Spot left"));
        window.selectInTree({window.tree()->itemOf(window.group(1))});
        nvtest::onNextModal<QDialog>([](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit group"));
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Rig"));
            dialog->accept();
        });
        window.action("editAction")->trigger();
        QCOMPARE(window.group(1)->getName(), QStringLiteral("Rig"));
    }

    void steppedSelectionKeys()
    {
        Window window;
        auto group = QSharedPointer<ProjectElementGroup>::create();
        group->setName(QStringLiteral("Five"));
        window.project->addProjectElementGroup(group);
        // Changes the project directly, not through the undo stack. The tree must follow at once,
        // since its item is looked up on the next line without running the event loop.
        window.project->addProjectElementsToGroup(
            {window.element(3), window.element(4), window.element(6), window.element(7)}, group);
        QTreeWidgetItem* groupItem = window.tree()->itemOf(group);
        QVERIFY(groupItem);
        QCOMPARE(groupItem->childCount(), 4);
        window.tree()->setFocus();
        window.tree()->setCurrentItem(groupItem);
        // Ctrl+2 on a group selects every second child, starting with the first, and deselects the
        // group row: of children 0 to 3 it takes 0 and 2.
        QTest::keyClick(window.tree(), Qt::Key_2, Qt::ControlModifier);
        QVERIFY(!groupItem->isSelected());
        QVERIFY(groupItem->child(0)->isSelected());
        QVERIFY(!groupItem->child(1)->isSelected());
        QVERIFY(groupItem->child(2)->isSelected());
        // On a US layout Shift+2 types @, so Ctrl+Shift+2 arrives as Key_At. It takes the same
        // stepped children out of the selection again.
        QTest::keyClick(window.tree(), Qt::Key_At, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!groupItem->child(0)->isSelected());
        QVERIFY(!groupItem->child(2)->isSelected());

        window.tree()->setCurrentItem(groupItem);
        // Ctrl+1 asks for the pattern in a dialog. Accepting it unchanged gives the same children
        // as Ctrl+2.
        nvtest::onNextModal<QDialog>([](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select"));
            dialog->accept();
        });
        QTest::keyClick(window.tree(), Qt::Key_1, Qt::ControlModifier);
        QVERIFY(groupItem->child(0)->isSelected());
        QVERIFY(!groupItem->child(1)->isSelected());
        QVERIFY(groupItem->child(2)->isSelected());
    }

    void readOnlyHidesToolBar()
    {
        Window window;
        window.panel->setReadOnlyMode(true);
        QVERIFY(!window.panel->getToolBar()->isVisible());
        // Gives the Delete key something to act on, so that the unchanged count means the key was
        // ignored and not that nothing was selected.
        window.selectInTree({window.tree()->itemOf(window.element(6))});
        window.panel->setFocus();
        QTest::keyClick(window.panel, Qt::Key_Delete);
        QCOMPARE(window.project->getProjectElementsCount(), 8);
        // No question was asked either, so read-only mode stops the deletion before the
        // confirmation.
        QVERIFY(m_prompts->asked.isEmpty());
    }

private:
    // Set by init() before each test; not valid before that.
    ScriptedPrompts* m_prompts = nullptr;
};

// The Q_OBJECT class is defined in this source file, so the generated moc code has to be included
// after it.
NV_TEST_MAIN(TestProjectElementsGUI)
#include "tst_projectelementsgui.moc"
