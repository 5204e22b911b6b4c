// The action table driven as a user drives it: tool bar, keys, drags, dialogs and cells.
// Every edit must be one undo step that gives back an equal project.

#include "configuration/events/eventactioneditdialog.h"
#include "configuration/events/eventactioncheckbox.h"
#include "configuration/events/eventactionelementwidget.h"
#include "configuration/events/eventactionheaderview.h"
#include "configuration/events/eventactionparameterwidget.h"
#include "configuration/events/eventactiontable.h"
#include "configuration/events/eventactiontablemodel.h"
#include "configuration/events/eventactiontableview.h"
#include "configuration/events/stateconddialog.h"
#include "configuration/events/statecondtablemodel.h"
#include "configuration/events/statecondtableview.h"
#include "configuration/events/statecondwidget.h"
#include "configuration/events/timefromtorestrwidget.h"
#include "configuration/events/timerestrwidget.h"
#include "model/nvmimedata.h"
#include "editing/projectclipboard.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/undostack.h"
#include "support/widgets/modaldialogs.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "widgets/emptydialog.h"
#include "widgets/nvcombobox.h"
#include "widgets/nvspinbox.h"
#include "support/testregistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

using A = EventAction;

// The kind has to be wrapped in a QVariant of its own enum type, as the combo box stores it. The
// result is -1 if the list lacks the kind.
int kindIndex(QComboBox* kinds, A::ActionElement kind) { return kinds->findData(QVariant::fromValue(kind)); }

// The event is delivered at once, so the cursor or a width can be checked on the next line. The
// last argument holds the buttons still down after the event: a release passes none, and a move
// during a drag passes the left one. Qt reports no causing button for a move, which is why it is
// set apart here.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Every test starts with a visible table on an event with four rows, SCENE_ON for scenes 0 to 3,
// and with an empty undo stack. A typical test calls remember(), edits through the table, checks
// the event and ends with checkOneStepUndone(). Changes made directly on the actions leave no undo
// step, so as preparation they must come before remember().
class TestEventActionTable : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // The same object is held by the project and by the table, so tests read the outcome of an
    // edit here without going through the view.
    QSharedPointer<ProjectEvent> m_event;
    std::unique_ptr<EventActionTable> m_table;
    // Not owned: this is the stack from UndoStack::getUndoStack(), which outlives a single test.
    // It is therefore cleared in both init() and cleanup().
    QUndoStack* m_stack = nullptr;
    // Holds the answers queued for questions and records what was asked. It is used between init()
    // and cleanup() only.
    ScriptedPrompts* m_prompts = nullptr;
    // The project as it was at the last remember(); checkOneStepUndone() compares against it.
    QStringList m_before;

    QTableView* view() const { return m_table->view(); }
    QSharedPointer<EventAction> actionAt(int row) const { return m_event->getEventActionAt(row); }
    // Adds a row straight to the event, past the table and the undo stack. It is meant for
    // preparing a test, not for the edit that is being tested.
    QSharedPointer<EventAction> add(const std::function<void(EventAction&)>& setup)
    {
        QSharedPointer<EventAction> action(new EventAction);
        setup(*action);
        m_event->addEventAction(action);
        return action;
    }
    // Actions are found by their exact text, and the first match wins. The result is null if there
    // is none, so clickTool() checks it before use.
    QAction* toolAction(const QString& text) const
    {
        for (QAction* action : m_table->getToolBar()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    // The button itself is clicked instead of triggering the action, so a button that is missing
    // from the tool bar is noticed too. A failed QVERIFY leaves only this helper, and the calling
    // test goes on after it.
    void clickTool(const QString& text)
    {
        QAction* action = toolAction(text);
        QVERIFY2(action, qPrintable(text));
        QVERIFY2(action->isEnabled(), qPrintable(text));
        auto* button = qobject_cast<QToolButton*>(m_table->getToolBar()->widgetForAction(action));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The point is in viewport coordinates, so mouse events have to be sent to the viewport and
    // not to the view, whose origin also covers the headers.
    QPoint cellCentre(int row, int column) const
    {
        return view()->visualRect(view()->model()->index(row, column)).center();
    }
    // Each row is added by a click with Ctrl, which toggles, so a row listed twice would end up
    // unselected and the count at the end would not match. Column 3 is used because a single click
    // in column 2 can switch the check box of a value, as parameterCell() shows.
    void selectRows(const QList<int>& rows)
    {
        // Clicks with Ctrl add to what is selected, so rows of an earlier call have to go first.
        view()->clearSelection();
        for (int row : rows)
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(row, 3));
        QCOMPARE(view()->selectionModel()->selectedRows().size(), rows.size());
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : view()->selectionModel()->selectedRows())
            rows.append(index.row());
        // The selection model does not promise rows from top to bottom, so they are sorted to be
        // comparable with a fixed list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The open editor of the view; editors closed before are gone first.
    template <typename T>
    T* editor() const
    {
        // A view closes an editor with deleteLater(), so it stays a child of the viewport until
        // the deferred deletion is handled. Without this line the search could return an editor
        // that is already closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Null means that no editor of this type is open, which the tests use to wait for an
        // editor to close.
        return view()->viewport()->findChild<T*>();
    }
    void doubleClick(int row, int column)
    {
        // As a window system delivers it: press, release, double click, release.
        const QPoint pos = cellCentre(row, column);
        // A dialog opened by the double click is modal and blocks inside this helper. Its answer
        // must therefore be queued with answerNextModal() before doubleClick() is called.
        QWidget* viewport = view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    }
    // Has to be called after all direct preparation and before the edit. A direct change made
    // later would stay after the undo and show up as a difference.
    void remember() { m_before = ProjectSnapshot::take(*m_project); }
    // One more undo step; undoing it gives back the project as it was remembered.
    void checkOneStepUndone(int stepsBefore)
    {
        // The argument is the number of steps before the edit. With 0 the stack must hold exactly
        // 1, so an edit that pushes two commands instead of one macro fails here, as does one that
        // pushes nothing.
        QCOMPARE(m_stack->count(), stepsBefore + 1);
        m_stack->undo();
        // An empty string means no difference. Comparing strings instead of a flag puts the first
        // differing entry into the failure message.
        QCOMPARE(ProjectSnapshot::firstDifference(m_before, ProjectSnapshot::take(*m_project)), QString());
        // The edit is put back, so a test can go on from the edited state and count further steps
        // on top of it.
        m_stack->redo();
    }
    // A drag that ends over the view with the given action.
    void sendDrop(QMimeData* data, Qt::DropAction action, const QPoint& pos)
    {
        // Enter, move and drop are sent in the order of a real drag, all to the viewport. The data
        // stays with the caller, who must keep it alive until this returns.
        QWidget* viewport = view()->viewport();
        const Qt::DropActions actions = action | Qt::CopyAction;
        QDragEnterEvent enter(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
        // The event would otherwise pick an action from the offered ones and the modifiers. Since
        // copying is always offered too, a wanted move has to be set explicitly on each event.
        enter.setDropAction(action);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(action);
        QApplication::sendEvent(viewport, &move);
        // The view has to accept the position while the drag is moving, since a real drag would
        // not be dropped on a place that was refused.
        QVERIFY(move.isAccepted());
        QDropEvent drop(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(action);
        QApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
    }

private slots:
    void init()
    {
        // Replaced before the table exists, so that its questions are answered from the queue and
        // do not open a message box that would wait for a user.
        m_prompts = ScriptedPrompts::install();
        ProjectFixture::Options options;
        m_project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*m_project);
        ProjectFixture::addShows(*m_project);
        m_event.reset(new ProjectEvent);
        m_event->setName(QStringLiteral("Table event"));
        m_event->setPowerOn();
        // The event joins those of the fixture at the end, so getProjectEventAt(0) and
        // getProjectEventAt(1) are other events, and tests use them as such.
        m_project->addProjectEvent(m_event);
        for (int i = 0; i < 4; ++i)
            add([this, i](EventAction& a) { a.setAction(m_project->getProjectSceneAt(i), A::SCENE_ON); });
        m_stack = UndoStack::getUndoStack();
        // The four rows belong to the starting state. Clearing after they are added lets every
        // test count its undo steps from 0.
        m_stack->clear();
        m_table.reset(new EventActionTable);
        m_table->setUndoStack(m_stack);
        m_table->setProject(m_project.get());
        m_table->setProjectEvent(m_event);
        // Real mouse clicks need cells that are laid out and visible, so the table gets a size
        // with room for all columns and rows and is shown. The wait makes sure the window is on
        // screen before the first click.
        m_table->resize(1100, 500);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
    }

    void cleanup()
    {
        // A handler whose dialog never opened, for example after a failed check, would otherwise
        // answer a dialog of the next test.
        nvtest::clearModalHandlers();
        // The table goes first, because it works with a raw pointer to the project. The stack
        // outlives the test and is emptied before the event and the project are released.
        m_table.reset();
        m_stack->clear();
        m_event.reset();
        m_project.reset();
        UserPrompts::install(nullptr);
    }

    // The state of the tool bar follows the selection. Deleting needs some row, while setting the
    // type needs rows that share a list of types.
    void enablesWithEventAndSelection()
    {
        QVERIFY(m_table->isEnabled());
        QVERIFY(toolAction("New action")->isEnabled());
        QVERIFY(!toolAction("Delete action")->isEnabled());
        selectRows({1});
        for (const char* text : {"Delete action", "Set action", "Set time limits", "Set status limits", "Copy"})
            QVERIFY2(toolAction(text)->isEnabled(), text);
        // Mixed kinds, a panel signal, no row: no common type to set.
        add([this](EventAction& a) { a.setAction(m_project->getProjectProgramAt(0), A::PROGRAM_ON); });
        // Row 4 is now a program and row 5 a panel signal. Rows 0 and 4 together have no common
        // type but can still be deleted, and row 5 has no type to choose even on its own.
        add([](EventAction& a) { a.setPanelAction(1, 2, false); });
        selectRows({0, 4});
        QVERIFY(!toolAction("Set action")->isEnabled());
        QVERIFY(toolAction("Delete action")->isEnabled());
        selectRows({5});
        QVERIFY(!toolAction("Set action")->isEnabled());
        view()->clearSelection();
        QVERIFY(!toolAction("Set action")->isEnabled());

        // A new event leaves the old event's selection behind and every selection action off.
        selectRows({1});
        m_table->setProjectEvent(m_project->getProjectEventAt(0));
        QVERIFY(!toolAction("Delete action")->isEnabled());
        QVERIFY(!toolAction("Copy")->isEnabled());
        // Without an event the whole table is disabled and its model is empty, so no row of the
        // former event can still be edited.
        m_table->setProjectEvent({});
        QVERIFY(!m_table->isEnabled());
        QCOMPARE(m_table->model()->rowCount(), 0);
    }

    // Covers both ends of the dialog: accepted, it adds one row at the end in one undo step;
    // cancelled, it adds neither row nor step.
    void newAction()
    {
        remember();
        bool seen = false;
        // The handler is queued before the click because the click returns only after the dialog
        // has closed. The flag is needed as the checks inside the handler would be skipped
        // silently if no dialog opened.
        nvtest::answerNextModal<EmptyDialog>(true, [&seen](EmptyDialog* dialog) {
            seen = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New action"));
            auto* editor = dialog->findChild<EventActionElementWidget*>();
            QVERIFY(editor);
            editor->kindComboBox()->setCurrentIndex(kindIndex(editor->kindComboBox(), A::ProjectMaskElement));
            editor->elementComboBox()->setCurrentIndex(1);
        });
        clickTool("New action");
        QVERIFY(seen);
        QCOMPARE(m_event->getEventActionsCount(), 5);
        QCOMPARE(actionAt(4)->getAction(), A::MASK_ON);
        QCOMPARE(actionAt(4)->getProjectMask(), m_project->getProjectMaskAt(1));
        // The dialog asks only for the element, so the rest comes from defaults: the parameter is
        // 255 and there are no time limits.
        QCOMPARE(actionAt(4)->parameter(), 255);
        QVERIFY(!actionAt(4)->hasTimeLimits());
        checkOneStepUndone(0);

        nvtest::answerNextModal<EmptyDialog>(false);
        clickTool("New action");
        QCOMPARE(m_event->getEventActionsCount(), 5);
        // The one step is that of the accepted dialog, which was redone at the end of
        // checkOneStepUndone().
        QCOMPARE(m_stack->count(), 1);
    }

    // The question is reached by the Delete key and by the tool button. Cancel leaves the event as
    // it is, and Ok removes all selected rows in one step.
    void deleteAsksFirst()
    {
        remember();
        // Without rows 0 and 2, the former row 1 must be the new row 0. The pointer is kept to
        // show that it is the same action and not a copy.
        const QSharedPointer<EventAction> kept = actionAt(1);
        selectRows({0, 2});
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::keyClick(view(), Qt::Key_Delete);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.at(0).title, QStringLiteral("Confirm delete actions"));
        QCOMPARE(m_prompts->asked.at(0).text, QStringLiteral("Do you want to delete selected actions?"));
        QCOMPARE(m_event->getEventActionsCount(), 4);

        m_prompts->buttons.enqueue(UserPrompts::Ok);
        clickTool("Delete action");
        QCOMPARE(m_event->getEventActionsCount(), 2);
        QCOMPARE(actionAt(0), kept);
        QCOMPARE(m_stack->text(0), QStringLiteral("removing event actions"));
        checkOneStepUndone(0);
    }

    // Cutting copies first and asks afterwards. A cancelled cut therefore keeps the rows but has
    // already filled the clipboard, so pasting becomes possible.
    void cutCancelledKeepsRowsAndClipboard()
    {
        selectRows({1, 3});
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::keyClick(view(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(m_event->getEventActionsCount(), 4);
        ProjectClipboard* clipboard = ProjectClipboard::getInstance();
        QCOMPARE(clipboard->getSelectionType(), int(ProjectClipboard::EventActions));
        // The clipboard holds the very actions of the event, in row order. Copies are made when
        // pasting, as copyAndPasteActions() shows.
        QCOMPARE(clipboard->getEventActions(), (QList<QSharedPointer<EventAction>>{actionAt(1), actionAt(3)}));
        QVERIFY(toolAction("Paste")->isEnabled());
        QCOMPARE(m_stack->count(), 0);
    }

    // Actions are pasted before the selected row, or at the end if no row is selected, and the new
    // rows become the selection.
    void copyAndPasteActions()
    {
        selectRows({0});
        QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
        // Copying does not change the project, so the snapshot can be taken after it and still be
        // the state before the paste.
        remember();
        selectRows({2});
        QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_event->getEventActionsCount(), 5);
        // The paste came before the former row 2, so the new action is at row 2. It is another
        // object than row 0 but refers to the same scene.
        QVERIFY(actionAt(2) != actionAt(0));
        QCOMPARE(actionAt(2)->getProjectScene(), m_project->getProjectSceneAt(0));
        QCOMPARE(selectedRows(), QList<int>{2});
        QCOMPARE(m_stack->text(0), QStringLiteral("drop event actions"));
        checkOneStepUndone(0);

        // Pasted twice: two independent copies.
        view()->clearSelection();
        // With the selection gone, the six actions end with the new one at row 5. It differs from
        // the first paste, so editing one does not change the other.
        clickTool("Paste");
        QCOMPARE(m_event->getEventActionsCount(), 6);
        QVERIFY(actionAt(5) != actionAt(2));
        QCOMPARE(selectedRows(), QList<int>{5});
    }

    // Each row pairs a kind of clipboard content with the action type that a paste must give its
    // items. Both are passed as int, which needs no registration as a meta type.
    void pasteProjectItems_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::newRow("scenes") << int(ProjectClipboard::Scenes) << int(A::SCENE_ON);
        QTest::newRow("masks") << int(ProjectClipboard::Masks) << int(A::MASK_ON);
        QTest::newRow("programs") << int(ProjectClipboard::Programs) << int(A::PROGRAM_ON);
        QTest::newRow("sequences") << int(ProjectClipboard::Sequences) << int(A::SEQUENCE_START);
        QTest::newRow("delays") << int(ProjectClipboard::Delays) << int(A::DELAY_ON);
        QTest::newRow("shows") << int(ProjectClipboard::Movies) << int(A::MOVIE_PLAY);
        QTest::newRow("zones") << int(ProjectClipboard::Zones) << int(A::ZONE_SET_MASTER);
    }

    // Items are pasted in the order of the clipboard and not of the project. Scenes 5, 2 and 7
    // pasted on row 1 become rows 1, 2 and 3, and the former row 1 moves to row 4.
    void pasteProjectItems()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        ProjectClipboard* clipboard = ProjectClipboard::getInstance();
        Project& p = *m_project;
        // The expected elements are held by their common base class, so a single loop can check
        // every kind.
        QList<QSharedPointer<ProjectConfigElement>> items;
        switch (kind) {
        case ProjectClipboard::Scenes:
            clipboard->setScenes({p.getProjectSceneAt(5), p.getProjectSceneAt(2), p.getProjectSceneAt(7)});
            items = {p.getProjectSceneAt(5), p.getProjectSceneAt(2), p.getProjectSceneAt(7)};
            break;
        case ProjectClipboard::Masks:
            clipboard->setMasks({p.getProjectMaskAt(1)});
            items = {p.getProjectMaskAt(1)};
            break;
        case ProjectClipboard::Programs:
            clipboard->setPrograms({p.getProjectProgramAt(2), p.getProjectProgramAt(0)});
            items = {p.getProjectProgramAt(2), p.getProjectProgramAt(0)};
            break;
        case ProjectClipboard::Sequences:
            clipboard->setSequences({p.getProjectSequenceAt(1)});
            items = {p.getProjectSequenceAt(1)};
            break;
        case ProjectClipboard::Delays:
            clipboard->setDelays({p.getProjectDelayAt(0), p.getProjectDelayAt(1)});
            items = {p.getProjectDelayAt(0), p.getProjectDelayAt(1)};
            break;
        case ProjectClipboard::Movies:
            clipboard->setMovies({p.getProjectMovieAt(1)});
            items = {p.getProjectMovieAt(1)};
            break;
        case ProjectClipboard::Zones:
            clipboard->setZones({p.getProjectZoneAt(0)});
            items = {p.getProjectZoneAt(0)};
            break;
        }
        QVERIFY(toolAction("Paste")->isEnabled());
        remember();
        // A row in the middle is chosen so that a paste which ignored the selection and appended
        // would be noticed.
        selectRows({1});
        clickTool("Paste");
        QCOMPARE(m_event->getEventActionsCount(), 4 + items.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(int(actionAt(1 + i)->getAction()), type);
            // The pointers must be equal: the new action refers to the element in the project and
            // not to a copy of it.
            QCOMPARE(actionAt(1 + i)->getConfigElement(), items.at(i));
        }
        checkOneStepUndone(0);
    }

    // Events and sequence steps are containers, so pasting one inserts the actions it holds. With
    // no row selected they go to the end.
    void pasteEventsAndSteps()
    {
        ProjectClipboard* clipboard = ProjectClipboard::getInstance();
        const QSharedPointer<ProjectEvent> other = m_project->getProjectEventAt(1);
        // The table's own event among the copied ones adds nothing of its own.
        clipboard->setEvents({other, m_event});
        remember();
        clickTool("Paste");
        // Only the actions of the other event are counted. Had the table's own event been
        // included, there would be 4 more.
        QCOMPARE(m_event->getEventActionsCount(), 4 + other->getEventActionsCount());
        for (int i = 0; i < other->getEventActionsCount(); ++i) {
            // The type is the same but the object must be new, or an edit in this table would also
            // change the other event.
            QVERIFY(actionAt(4 + i) != other->getEventActionAt(i));
            QCOMPARE(actionAt(4 + i)->getAction(), other->getEventActionAt(i)->getAction());
        }
        checkOneStepUndone(0);

        const QSharedPointer<ProjectSequenceStep> step = m_project->getProjectSequenceAt(1)->getSequenceStepAt(1);
        clipboard->setSequenceSteps({step});
        const int before = m_event->getEventActionsCount();
        clickTool("Paste");
        QCOMPARE(m_event->getEventActionsCount(), before + step->getEventActionsCount());
        // The first paste was redone by checkOneStepUndone(), so this one is the second step
        // however many actions it brought.
        QCOMPARE(m_stack->count(), 2);
    }

    // Rows 0 and 1 are dropped before row 3, so the order 0, 1, 2, 3 becomes 2, 0, 1, 3 and the
    // moved rows, now 1 and 2, stay selected. Removing and inserting must form a single undo step.
    void dragMovesRows()
    {
        const QList<QSharedPointer<EventAction>> actions{actionAt(0), actionAt(1), actionAt(2), actionAt(3)};
        remember();
        selectRows({0, 1});
        // The data comes from the model, as it does when the view starts a drag. The caller owns
        // what mimeData() returns, hence the unique pointer.
        std::unique_ptr<QMimeData> data(m_table->model()->mimeData(view()->selectionModel()->selectedIndexes()));
        const QRect target = view()->visualRect(view()->model()->index(3, 3));
        // Two pixels below its upper edge the drop counts as in front of row 3. The centre of the
        // row would not tell before from after.
        sendDrop(data.get(), Qt::MoveAction, QPoint(target.center().x(), target.top() + 2));
        QList<QSharedPointer<EventAction>> order;
        for (int i = 0; i < 4; ++i)
            order.append(actionAt(i));
        // Pointers are compared, so the move has to keep the actions themselves and not replace
        // them by copies.
        QCOMPARE(order, (QList<QSharedPointer<EventAction>>{actions[2], actions[0], actions[1], actions[3]}));
        QCOMPARE(selectedRows(), (QList<int>{1, 2}));
        QCOMPARE(m_stack->text(0), QStringLiteral("move event actions"));
        checkOneStepUndone(0);
    }

    // One drag may carry several kinds of items. They become one undo step, with the scenes first
    // and then the mask.
    void dropsScenesAndAMask()
    {
        remember();
        NvMimeData data;
        data.setScenes({m_project->getProjectSceneAt(6), m_project->getProjectSceneAt(7)});
        data.setMasks({m_project->getProjectMaskAt(0)});
        const QRect last = view()->visualRect(view()->model()->index(3, 3));
        // The point lies 20 pixels under the last row, in the empty part of the viewport, so the
        // actions are appended as rows 4, 5 and 6.
        sendDrop(&data, Qt::CopyAction, QPoint(last.center().x(), last.bottom() + 20));
        QCOMPARE(m_event->getEventActionsCount(), 7);
        QCOMPARE(actionAt(4)->getAction(), A::SCENE_ON);
        QCOMPARE(actionAt(4)->getProjectScene(), m_project->getProjectSceneAt(6));
        QCOMPARE(actionAt(5)->getAction(), A::SCENE_ON);
        QCOMPARE(actionAt(6)->getAction(), A::MASK_ON);
        QCOMPARE(m_stack->text(0), QStringLiteral("drop event actions"));
        QCOMPARE(selectedRows(), (QList<int>{4, 5, 6}));
        checkOneStepUndone(0);
    }

    // The dialog opens with what the selected actions share and writes only what was changed in
    // it. The test accepts it untouched, then with a value, then with a type, and cancels it at
    // last.
    void setActionOnSeveralRows()
    {
        const QSharedPointer<EventAction> first = actionAt(0);
        const QSharedPointer<EventAction> second = actionAt(1);
        // Both rows get the same type but differ in the value, 100 against 200, and in the flag,
        // which is switched on for the first only. This is what the dialog has to show as mixed.
        first->setAction(A::SCENE_SET_V);
        first->setParameter(100);
        first->setParameterEnabled(true);
        second->setAction(A::SCENE_SET_V);
        second->setParameter(200);
        selectRows({0, 1});
        remember();

        bool seen = false;
        nvtest::answerNextModal<EventActionEditDialog>(true, [&seen](EventActionEditDialog* dialog) {
            seen = true;
            QCOMPARE(dialog->actionComboBox()->currentData(Qt::UserRole + 1).value<A::ActionType>(), A::SCENE_SET_V);
            // A mixed value is shown as dashes and a mixed flag as partial. Neither may be written
            // back, so accepting the dialog now must leave the stack empty.
            QCOMPARE(dialog->parameterSpinBox()->text(), QStringLiteral("---"));
            QVERIFY(dialog->parameterSpinBox()->isEnabled());
            QCOMPARE(dialog->parameterCheckBox()->checkState(), Qt::PartiallyChecked);
            QVERIFY(dialog->parameterRow()->isVisibleTo(dialog));
        });
        clickTool("Set action");
        QVERIFY(seen);
        QCOMPARE(m_stack->count(), 0);

        nvtest::answerNextModal<EventActionEditDialog>(true, [](EventActionEditDialog* dialog) {
            // One click takes the partial box to checked. The flag and the value 50 are now
            // decided and go to both actions.
            QTest::mouseClick(dialog->parameterCheckBox(), Qt::LeftButton);
            QCOMPARE(dialog->parameterCheckBox()->checkState(), Qt::Checked);
            dialog->parameterSpinBox()->setValue(50);
        });
        clickTool("Set action");
        QCOMPARE(m_stack->text(0), QStringLiteral("Update event actions"));
        QVERIFY(first->parameterEnabled() && second->parameterEnabled());
        QCOMPARE(first->parameter(), 50);
        QCOMPARE(second->parameter(), 50);
        checkOneStepUndone(0);

        // A new type for both; a cancelled dialog changes nothing.
        nvtest::answerNextModal<EventActionEditDialog>(true, [](EventActionEditDialog* dialog) {
            dialog->actionComboBox()->setCurrentIndex(1);
        });
        clickTool("Set action");
        QCOMPARE(first->getAction(), A::SCENE_OFF);
        QCOMPARE(second->getAction(), A::SCENE_OFF);
        nvtest::answerNextModal<EventActionEditDialog>(false, [](EventActionEditDialog* dialog) {
            dialog->actionComboBox()->setCurrentIndex(0);
        });
        clickTool("Set action");
        QCOMPARE(first->getAction(), A::SCENE_OFF);
        // Two steps remain, one for the value and one for the type. The cancelled dialog added
        // none, although a type was chosen in it.
        QCOMPARE(m_stack->count(), 2);
    }

    // Double-clicking column 3 opens the limits of that single row. The text of the cell is
    // checked as well, so the stored kinds and time must also reach the model.
    void timeLimitsOfOneRow()
    {
        remember();
        nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Time limits"));
            auto* editor = dialog->findChild<TimeFromToRestrWidget*>();
            editor->fromWidget()->sunriseButton()->setChecked(true);
            editor->toWidget()->timeButton()->setChecked(true);
            // The edit is enabled only while the time button is checked, so the button comes
            // first, as it would for a user.
            editor->toWidget()->timeEdit()->setTime(QTime(22, 0));
        });
        doubleClick(1, 3);
        QCOMPARE(view()->model()->index(1, 3).data().toString(), QStringLiteral("from sunrise to 22:00"));
        checkOneStepUndone(0);

        // Accepted unchanged: no command, though the unused time edit shows its own time.
        nvtest::answerNextModal<EmptyDialog>(true);
        doubleClick(1, 3);
        nvtest::answerNextModal<EmptyDialog>(true);
        doubleClick(0, 3);
        // Neither the row with limits nor the one without may add a step when its dialog is
        // accepted without a change.
        QCOMPARE(m_stack->count(), 1);
    }

    // The limits chosen in the dialog go to all selected rows, but a row that has them already
    // gets no command of its own.
    void timeLimitsOfSeveralRows()
    {
        actionAt(2)->setTimeFrom(A::Sunset, QTime());
        remember();
        selectRows({0, 2, 3});
        nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
            dialog->findChild<TimeFromToRestrWidget*>()->fromWidget()->sunsetButton()->setChecked(true);
        });
        clickTool("Set time limits");
        for (int row : {0, 2, 3})
            QCOMPARE(view()->model()->index(row, 3).data().toString(), QStringLiteral("from sunset"));
        QCOMPARE(m_stack->text(0), QStringLiteral("Event actions time limits"));
        // Three rows are selected and row 2 was set to sunset before, so the macro holds two
        // commands, for rows 0 and 3.
        QCOMPARE(m_stack->command(0)->childCount(), 2);
        checkOneStepUndone(0);
    }

    // For several rows the accepted dialog replaces the conditions of all statuses. Row 2
    // therefore loses its WhenUnset on the first status, although only the second status was
    // touched.
    void statusLimitsOfSeveralRows()
    {
        actionAt(2)->setStatus(m_project->getProjectStatusAt(0), A::WhenUnset);
        remember();
        selectRows({0, 2});
        QSize firstSize;
        nvtest::answerNextModal<StateCondDialog>(true, [this, &firstSize](StateCondDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Status limits"));
            QCOMPARE(dialog->objectName(), QStringLiteral("Status dialog"));
            StateCondWidget* widget = dialog->stateWidget();
            // Every status starts ignored, whatever the actions hold.
            QCOMPARE(widget->getStatuses().size(), m_project->getProjectStatusCount());
            QVERIFY(!widget->getStatuses().values().contains(A::WhenUnset));
            widget->view()->selectRow(1);
            // The ids of the button group are the conditions themselves, so the button is found by
            // the condition it sets. It acts on the statuses selected in the view, here the
            // second.
            widget->multiEditGroup()->button(A::WhenSet)->click();
            dialog->resize(800, 640);
            // The size is read back after resizing, since a window may not get exactly the size it
            // asks for. The next dialog is compared with this one.
            firstSize = dialog->size();
        });
        clickTool("Set status limits");
        for (int row : {0, 2}) {
            QCOMPARE(actionAt(row)->getStatus(m_project->getProjectStatusAt(1)), A::WhenSet);
            QCOMPARE(actionAt(row)->getStatus(m_project->getProjectStatusAt(0)), A::Ignore);
        }
        QCOMPARE(m_stack->text(0), QStringLiteral("Set status limits"));
        // One command for each of the two rows, under a single macro.
        QCOMPARE(m_stack->command(0)->childCount(), 2);
        checkOneStepUndone(0);

        // The next status dialog opens where the last one closed; one row by double-click.
        nvtest::answerNextModal<StateCondDialog>(true, [this, firstSize](StateCondDialog* dialog) {
            QCOMPARE(dialog->size(), firstSize);
            StateCondWidget* widget = dialog->stateWidget();
            // A dialog for a single row starts from that row's own conditions, so the WhenSet
            // written in the step before is visible here.
            QCOMPARE(widget->getStatuses().value(m_project->getProjectStatusAt(1)), A::WhenSet);
            // The condition is written through the model with its own role. Column 1 of the first
            // row belongs to the first status.
            widget->model()->setData(widget->model()->index(0, 1), A::WhenSet, StateCondTableModel::ConditionRole);
        });
        doubleClick(2, 4);
        QCOMPARE(actionAt(2)->getStatus(m_project->getProjectStatusAt(0)), A::WhenSet);
        QCOMPARE(m_stack->count(), 2);
    }

    // A project without statuses has nothing to put into the dialog, so the double click shows a
    // message and pushes nothing. Only the table's project is exchanged; the event is still the
    // one from init().
    void statusDialogNeedsStatuses()
    {
        ProjectFixture::Options options;
        options.statuses = 0;
        std::unique_ptr<Project> bare = ProjectFixture::build(options);
        m_table->setProject(bare.get());
        doubleClick(0, 4);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.at(0).title, QStringLiteral("No statuses"));
        QCOMPARE(m_prompts->asked.at(0).text, QStringLiteral("No statuses have been defined. Define statuses first."));
        QCOMPARE(m_stack->count(), 0);
        // The bare project is destroyed at the end of this function, so the table has to be given
        // its former project back before that.
        m_table->setProject(m_project.get());
    }

    // The four rows cover a scene with a type other than the first, a panel page, a panel signal
    // and an action without a type. Each has something that a careless write from the dialog would
    // replace.
    void elementDialog()
    {
        const QSharedPointer<TpConfig> config = m_project->getTpConfigModel()->configAt(0);
        actionAt(0)->setAction(m_project->getProjectSceneAt(0), A::SCENE_OFF);
        actionAt(1)->setAction(config, config->pageAt(1));
        actionAt(2)->setPanelAction(4, 7, false);
        actionAt(3)->clearAction();
        remember();

        // Accepted unchanged, nothing is pushed: the panel page, the signal number and the
        // missing type stay as they are.
        for (int row = 0; row < 4; ++row) {
            // One handler answers one dialog, so it is queued anew for each row.
            nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Action element"));
            });
            doubleClick(row, 0);
        }
        QCOMPARE(m_stack->count(), 0);
        // The empty stack alone would not reveal a change written past it, so the project itself
        // is compared as well.
        QCOMPARE(ProjectSnapshot::firstDifference(m_before, ProjectSnapshot::take(*m_project)), QString());

        // Another scene keeps the type; another kind takes that kind's first type.
        nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
            dialog->findChild<EventActionElementWidget*>()->elementComboBox()->setCurrentIndex(3);
        });
        doubleClick(0, 0);
        QCOMPARE(actionAt(0)->getAction(), A::SCENE_OFF);
        QCOMPARE(actionAt(0)->getProjectScene(), m_project->getProjectSceneAt(3));
        checkOneStepUndone(0);
        nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
            auto* editor = dialog->findChild<EventActionElementWidget*>();
            // Only the kind is changed. The element list then starts at its first entry, so the
            // action takes the first status along with the type STATUS_ON.
            editor->kindComboBox()->setCurrentIndex(kindIndex(editor->kindComboBox(), A::ProjectStatusElement));
        });
        doubleClick(0, 0);
        QCOMPARE(actionAt(0)->getAction(), A::STATUS_ON);
        QCOMPARE(actionAt(0)->getProjectStatus(), m_project->getProjectStatusAt(0));
        QCOMPARE(m_stack->count(), 2);
    }

    // The editor in the cell depends on the action: a combo box with the types of its kind, an
    // empty one if it has no type, or a spin box for a panel signal.
    void actionCellEditsTheType()
    {
        remember();
        doubleClick(0, 1);
        auto* combo = editor<QComboBox>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), A::getAvailableActions(A::ProjectSceneElement).size());
        combo->setCurrentIndex(combo->findData(QVariant::fromValue(A::SCENE_TOGGLE)));
        QTest::keyClick(combo, Qt::Key_Return);
        // The view may write the value only after the key event has been handled, so the check is
        // repeated while the event loop runs.
        QTRY_COMPARE(actionAt(0)->getAction(), A::SCENE_TOGGLE);
        checkOneStepUndone(0);
        // The same type again: nothing.
        doubleClick(0, 1);
        combo = editor<QComboBox>();
        QVERIFY(combo);
        QTest::keyClick(combo, Qt::Key_Return);
        // The editor has to be gone before the next double click, or the search for the next one
        // could find this one. The pointer in combo must not be used after this.
        QTRY_VERIFY(!editor<QComboBox>());
        QCOMPARE(m_stack->count(), 1);

        // An action without a type offers none and writes none.
        actionAt(2)->clearAction();
        doubleClick(2, 1);
        combo = editor<QComboBox>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 0);
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_VERIFY(!editor<QComboBox>());
        // An empty combo box has no current type. Confirming it must leave NoAction in place
        // instead of writing some default.
        QCOMPARE(actionAt(2)->getAction(), A::NoAction);
        QCOMPARE(m_stack->count(), 1);

        // A panel signal's number is edited in a spin box, without an undo step.
        actionAt(3)->setPanelAction(2, 7, false);
        doubleClick(3, 1);
        auto* spin = editor<QSpinBox>();
        QVERIFY(spin);
        QCOMPARE(spin->value(), 7);
        spin->setValue(9);
        QTest::keyClick(spin, Qt::Key_Return);
        // The number 9 reaches the action directly. The stack keeps the one step from the type
        // edit above.
        QTRY_COMPARE(actionAt(3)->getPanelSignalNumber(), 9);
        QCOMPARE(m_stack->count(), 1);
    }

    // A click on the check box of the cell does two things at once: it switches the flag, as one
    // undo step, and opens the editor with the stored value.
    void parameterCell()
    {
        actionAt(0)->setAction(A::SCENE_SET_V);
        actionAt(0)->setParameter(128);
        remember();
        const QRect cell = view()->visualRect(view()->model()->index(0, 2));
        // The check box is drawn by the cell and is no widget before the editor opens, so it has
        // to be hit by position, 18 pixels from the left edge. The same offset is used for the
        // other row at the end.
        const QPoint box(cell.left() + 11 + 7, cell.center().y());
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, box);
        QVERIFY(actionAt(0)->parameterEnabled());
        QCOMPARE(m_stack->count(), 1);
        auto* editor = this->editor<EventActionParameterWidget>();
        QVERIFY(editor);
        QVERIFY(editor->spinBox()->isVisibleTo(editor));
        QCOMPARE(editor->spinBox()->value(), 128);
        // The undo and redo run while the editor is open, and the editor must still show the
        // checked state afterwards.
        checkOneStepUndone(0);

        // Unchecking in the editor hides the value and is one macro of the flag alone.
        QVERIFY(editor->checkBox()->isChecked());
        editor->checkBox()->click();
        QVERIFY(!editor->spinBox()->isVisibleTo(editor));
        QVERIFY(!actionAt(0)->parameterEnabled());
        QCOMPARE(m_stack->count(), 2);
        QCOMPARE(m_stack->text(1), QStringLiteral("Set event action parameters"));
        // The macro contains just the change of the flag. The value stays at 128 and gets no
        // command.
        QCOMPARE(m_stack->command(1)->childCount(), 1);
        editor->checkBox()->click();
        editor->spinBox()->setValue(42);
        QTest::keyClick(editor->spinBox(), Qt::Key_Return);
        QTRY_COMPARE(actionAt(0)->parameter(), 42);
        // Wait until the editor has closed, because the end of the test checks that no editor is
        // open.
        QTRY_VERIFY(!this->editor<EventActionParameterWidget>());

        // The same place in a row without a value changes nothing and opens nothing.
        const int steps = m_stack->count();
        const QRect other = view()->visualRect(view()->model()->index(1, 2));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(other.left() + 18, other.center().y()));
        QCOMPARE(m_stack->count(), steps);
        QVERIFY(!actionAt(1)->parameterEnabled());
        QVERIFY(!this->editor<EventActionParameterWidget>());
    }

    // For a panel action column 2 holds the page. An action with a configuration but no page shows
    // "Undefined", and the combo box writes only when the choice is confirmed and differs.
    void panelPageCell()
    {
        const QSharedPointer<TpConfig> config = m_project->getTpConfigModel()->configAt(0);
        actionAt(0)->setAction(config, config->pageAt(1));
        actionAt(1)->setAction(config, QSharedPointer<TpPage>());
        QCOMPARE(view()->model()->index(1, 2).data().toString(), QStringLiteral("Undefined"));
        // The editor is opened through the view directly, so the test does not depend on which
        // click starts editing in this column.
        view()->edit(view()->model()->index(0, 2));
        auto* combo = editor<QComboBox>();
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), 1);
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_VERIFY(!editor<QComboBox>());
        QCOMPARE(m_stack->count(), 0);
        view()->edit(view()->model()->index(0, 2));
        combo = editor<QComboBox>();
        QVERIFY(combo);
        combo->setCurrentIndex(0);
        // The new page is chosen in the combo box but not written yet, so this is still the state
        // before the edit.
        remember();
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_COMPARE(actionAt(0)->getPage(), config->pageAt(0));
        checkOneStepUndone(0);
    }

    // The test follows the header as the mouse hovers near a column border, drags it below the
    // minimum and above it, and leaves the header.
    void headerKeepsMinimumWidths()
    {
        QHeaderView* header = view()->horizontalHeader();
        // The first show sized the columns to their contents, at least to their minimums.
        QVERIFY(header->sectionSize(0) >= 200);
        QVERIFY(header->sectionSize(1) >= 128);
        QVERIFY(header->sectionSize(2) >= 100);
        QWidget* surface = header->viewport();
        // The border between columns 0 and 1 in viewport coordinates. Points 2 pixels to its right
        // and 1 to its left both count as on it, while 40 pixels away does not.
        const int edge = header->sectionViewportPosition(1);
        const int y = header->height() / 2;
        sendMouse(surface, QEvent::MouseMove, QPoint(edge + 2, y), Qt::NoButton);
        // The header sets the cursor on the table view and not on itself, so that is where it is
        // read.
        QCOMPARE(view()->cursor().shape(), Qt::SplitHCursor);
        sendMouse(surface, QEvent::MouseMove, QPoint(edge + 40, y), Qt::NoButton);
        QCOMPARE(view()->cursor().shape(), Qt::ArrowCursor);
        sendMouse(surface, QEvent::MouseButtonPress, QPoint(edge - 1, y), Qt::LeftButton);
        sendMouse(surface, QEvent::MouseMove, QPoint(60, y), Qt::LeftButton);
        sendMouse(surface, QEvent::MouseButtonRelease, QPoint(60, y), Qt::NoButton);
        // The mouse was dragged to x = 60, but the column stops at its minimum of 200.
        QCOMPARE(header->sectionSize(0), 200);
        // The border has moved to 200 by now, so its position is asked for again instead of using
        // the old value.
        sendMouse(surface, QEvent::MouseButtonPress, QPoint(header->sectionViewportPosition(1) + 1, y), Qt::LeftButton);
        sendMouse(surface, QEvent::MouseMove, QPoint(260, y), Qt::LeftButton);
        sendMouse(surface, QEvent::MouseButtonRelease, QPoint(260, y), Qt::NoButton);
        // The width follows the pointer and not the distance dragged: from 201 to 260 are 59
        // pixels, which would give 259, but the border ends up at 260.
        QCOMPARE(header->sectionSize(0), 260);
        QEvent leave(QEvent::Leave);
        sendMouse(surface, QEvent::MouseMove, QPoint(header->sectionViewportPosition(2) - 1, y), Qt::NoButton);
        QCOMPARE(view()->cursor().shape(), Qt::SplitHCursor);
        // No further mouse move reaches the header once the pointer has left it. The leave event
        // has to restore the cursor, or the view would keep the split cursor.
        QApplication::sendEvent(header, &leave);
        QCOMPARE(view()->cursor().shape(), Qt::ArrowCursor);
    }
};

NV_TEST_MAIN(TestEventActionTable)
#include "tst_eventactiontable.moc"
