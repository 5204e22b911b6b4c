// The sequence editor: the steps table with its running totals, moves and drops of rows,
// paste, new and deleted steps, the keys, the tool bar's time, the step chosen for editing
// and the completion of steps. Every structural edit is one undo step back to an equal
// project.

#include "configuration/events/eventactiontable.h"
#include "configuration/programs/projectsequencesteptabledelegate.h"
#include "configuration/programs/projectsequencestepstablemodel.h"
#include "configuration/programs/projectsequencewidget.h"
#include "configuration/programs/sequencetesthelpers.h"
#include "editing/childlistcommands.h"
#include "editing/projectclipboard.h"
#include "model/nvmimedata.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTimeEdit>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using sequencetest::addAction;
using sequencetest::actionTexts;
using sequencetest::ms;

// Drives a visible ProjectSequenceWidget with synthetic mouse, key and drag events, direct model
// calls and triggered actions, then checks the table model, the selection and the project behind
// them. Each test gets a fresh project and editor from init, and most of them load a sequence with
// showSequence before acting. The undo stack is shared by the editor, the commands pushed by hand
// and the checks, so its count tells whether an edit was undoable. Tests of structural edits take
// a snapshot after the set-up, edit once, and let expectOneUndoRestores compare the project after
// one undo.
class TestSequenceEditor : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // Declared before m_editor because the editor holds a raw pointer to the project: members are
    // destroyed in reverse order, so the editor goes first, as in cleanup.
    std::unique_ptr<Project> m_project;
    std::unique_ptr<ProjectSequenceWidget> m_editor;

    // The stack is fetched from UndoStack and not owned here. It outlives a single test, so init
    // and cleanup both clear it.
    QUndoStack* stack() const { return UndoStack::getUndoStack(); }
    // Valid only between init and cleanup, since both this and model() dereference m_editor.
    QTableView* table() const { return m_editor->stepsTable(); }
    ProjectSequenceStepsTableModel* model() const { return m_editor->stepsModel(); }

    // Reads the display role as text. An invalid variant and an empty string both compare equal to
    // QString(), so a blank cell is recognised either way.
    QString cell(int row, int column) const { return model()->index(row, column).data().toString(); }
    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < model()->rowCount(); ++row)
            result << cell(row, ProjectSequenceStepsTableModel::NameColumn);
        return result;
    }
    QList<int> selectedRows() const
    {
        // selectedRows(0) reports a row only if the whole row is selected, and in selection order,
        // hence the sort before comparing with a literal list.
        QList<int> rows;
        for (const QModelIndex& index : table()->selectionModel()->selectedRows(0))
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void selectRows(const QList<int>& rows)
    {
        // The Select flag below adds to what is already selected, so the old selection has to go
        // first. The Rows flag then widens each column 0 index to its full row.
        table()->clearSelection();
        for (int row : rows)
            table()->selectionModel()->select(model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QSharedPointer<ProjectSequence> showSequence(const QList<int>& waitsMs)
    {
        // The waits are in milliseconds, one per step, and an empty list gives a sequence without
        // steps. Setting it up adds nothing to the undo stack, so a snapshot meant for an undo
        // check must be taken after this call.
        const QSharedPointer<ProjectSequence> sequence = sequencetest::timedSequence(m_project.get(), waitsMs);
        m_editor->setProjectSequence(sequence);
        return sequence;
    }
    // A drop on the table's viewport in the upper half of a row (or below the rows).
    bool dropOnRow(QMimeData* data, Qt::DropAction action, int row)
    {
        QPoint at;
        if (row < model()->rowCount()) {
            const QRect rect = table()->visualRect(model()->index(row, 0));
            // A quarter of the way down counts as the upper half, so the drop means "insert before
            // this row". For a row with top 60 and height 24 the point is at y = 66.
            at = QPoint(rect.center().x(), rect.top() + rect.height() / 4);
        } else {
            // There is no rectangle to aim at past the last row, so the point lies 5 pixels above
            // the viewport's bottom edge. The rows must leave that spot free, which the few rows
            // used here do at the size set in init.
            at = QPoint(10, table()->viewport()->height() - 5);
        }
        // Success is judged by the stack growing. An undone command still counts, and a new push
        // replaces it, so a drop made right after an undo would leave the count at 1 and report
        // false. Clear the stack before dropping again.
        const int before = stack()->count();
        QDragEnterEvent enter(at, action, data, Qt::LeftButton, Qt::NoModifier);
        // QApplication passes a drop on to the widget that accepted the preceding drag enter.
        // Without this event the drop would reach no widget.
        QCoreApplication::sendEvent(table()->viewport(), &enter);
        QDropEvent drop(at, action, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table()->viewport(), &drop);
        return stack()->count() > before;
    }
    void expectOneUndoRestores(const QStringList& before)
    {
        // The stack must have been empty before the edit. Exactly one command proves that an edit
        // of several steps was grouped. A failed comparison returns only from this helper, so the
        // calling test runs on, though it is still marked as failed.
        QCOMPARE(stack()->count(), 1);
        stack()->undo();
        // The undone command stays on the stack as a redo entry, so a test that goes on to another
        // counted edit clears the stack first.
        COMPARE_SNAPSHOT(before, *m_project);
    }

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        // Installed once for all tests: answers are taken from the buttons queue and the questions
        // are recorded in asked. A test queues its answer before the action that asks.
        m_prompts = ScriptedPrompts::install();
    }

    void init()
    {
        // The prompts object is kept from test to test, so an answer left over from one test would
        // otherwise be used up by the next.
        m_prompts->buttons.clear();
        m_prompts->asked.clear();
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        // Cleared after the project is built, so the counts in the tests start at zero whatever
        // the set-up did.
        stack()->clear();
        m_editor.reset(new ProjectSequenceWidget);
        m_editor->setProject(m_project.get());
        m_editor->setUndoStack(stack());
        m_editor->resize(900, 400);
        m_editor->show();
        // Drops and double clicks are aimed with visualRect, and keys need a window that is really
        // up, so the tests wait for the first exposure.
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }

    void cleanup()
    {
        // The order matters: the editor goes first because it uses the project and the stack, then
        // the commands, which can hold steps, then the references inside the project, and the
        // project itself last, since releaseReferences still needs it.
        m_editor.reset();
        stack()->clear();
        ProjectFixture::releaseReferences(*m_project);
        m_project.reset();
    }

    void startsEmptyAndDisabled()
    {
        QVERIFY(!m_editor->isEnabled());
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(!m_editor->completePreviousAction()->isEnabled());
        QVERIFY(!m_editor->completeAllAction()->isEnabled());
        QCOMPARE(m_editor->toolBar()->objectName(), QStringLiteral("Sequence tool bar"));
        QCOMPARE(model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Cumulative time"));
        // The vertical header numbers rows from one and answers for section 0 even though the
        // table has no rows yet.
        QCOMPARE(model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        // With no sequence shown, a drop is refused before the data is looked at, so a null
        // pointer is acceptable here.
        QVERIFY(!model()->dropMimeData(nullptr, Qt::CopyAction, -1, 0, {}));
        showSequence({1000});
        QVERIFY(m_editor->isEnabled());
        // A null sequence is a valid argument: it empties the table and disables the editor again,
        // as at the start.
        m_editor->setProjectSequence(nullptr);
        QVERIFY(!m_editor->isEnabled());
        QCOMPARE(model()->rowCount(), 0);
    }

    void cumulativeTimes_data()
    {
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QStringList>("totals");
        const int minute = 60000;
        const int hour = 60 * minute;
        // A lone step is also the last step, so its one-minute wait appears in neither time
        // column.
        QTest::newRow("one step") << QList<int>{minute} << QStringList{QString()} << QStringList{QString()};
        // The second total is 1 + 2 = 3 minutes. The third step is the last, so its cells stay
        // blank and a total of 6 minutes is never shown.
        QTest::newRow("1, 2, 3 min") << QList<int>{minute, 2 * minute, 3 * minute}
                                     << QStringList{QStringLiteral("00:01:00.000"), QStringLiteral("00:02:00.000"),
                                                    QString()}
                                     << QStringList{QStringLiteral("00:01:00.000"), QStringLiteral("00:03:00.000"),
                                                    QString()};
        // 23 h + 2 h = 25 h, shown as one day and one hour. A QTime cannot hold 24 hours or more,
        // so the totals need their own day count in front.
        QTest::newRow("past a day") << QList<int>{23 * hour, 2 * hour, minute}
                                    << QStringList{QStringLiteral("23:00:00.000"), QStringLiteral("02:00:00.000"),
                                                   QString()}
                                    << QStringList{QStringLiteral("23:00:00.000"), QStringLiteral("1d 01:00:00.000"),
                                                   QString()};
    }

    void cumulativeTimes()
    {
        QFETCH(QList<int>, waits);
        QFETCH(QStringList, times);
        QFETCH(QStringList, totals);
        showSequence(waits);
        QCOMPARE(model()->rowCount(), waits.size());
        // The sequence helper names the steps s1, s2 and so on by position. Later tests rely on
        // these names to tell where a step has moved.
        for (int row = 0; row < waits.size(); ++row) {
            QCOMPARE(cell(row, ProjectSequenceStepsTableModel::TimeColumn), times.at(row));
            QCOMPARE(cell(row, ProjectSequenceStepsTableModel::CumulativeTimeColumn), totals.at(row));
            QCOMPARE(cell(row, ProjectSequenceStepsTableModel::NameColumn), QStringLiteral("s%1").arg(row + 1));
        }
        // The last step's time cannot be edited: its wait ends the sequence.
        const int last = waits.size() - 1;
        // Column 1 is the step's own time. Only that cell is locked in the last row; the name next
        // to it stays editable.
        QVERIFY(!(model()->flags(model()->index(last, 1)) & Qt::ItemIsEditable));
        QVERIFY(model()->flags(model()->index(last, 0)) & Qt::ItemIsEditable);
        // Rows are not drop targets themselves, so a drop goes between rows instead of onto a
        // cell.
        QVERIFY(!(model()->flags(model()->index(0, 0)) & Qt::ItemIsDropEnabled));
    }

    void totalsFollowEveryChange()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({60000, 60000, 60000, 60000});
        QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
        // A wait changed elsewhere.
        sequence->getSequenceStepAt(0)->setDelayTime(ms(120000));
        // The step was changed directly, not through the model, so the model has to notice the
        // change itself and announce it to the view.
        QVERIFY(!changed.isEmpty());
        // Row 2 adds up the first three waits: 2 + 1 + 1 = 4 minutes.
        QCOMPARE(cell(2, 2), QStringLiteral("00:04:00.000"));
        // Typed into the table: straight into the step, no undo command.
        QVERIFY(model()->setData(model()->index(1, 1), QTime(0, 5), Qt::EditRole));
        QCOMPARE(sequence->getSequenceStepAt(1)->getDelayTime(), QTime(0, 5));
        // With the second wait now at 5 minutes the total is 2 + 5 + 1 = 8 minutes, so a change in
        // one row also updates the totals of the rows below it.
        QCOMPARE(cell(2, 2), QStringLiteral("00:08:00.000"));
        QVERIFY(model()->setData(model()->index(1, 0), QStringLiteral("renamed"), Qt::EditRole));
        QCOMPARE(sequence->getSequenceStepAt(1)->getName(), QStringLiteral("renamed"));
        // The cumulative time is calculated, so the model refuses to have it written. The next
        // check shows that names are accepted only through the edit role.
        QVERIFY(!model()->setData(model()->index(1, 2), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(!model()->setData(model()->index(1, 0), QStringLiteral("x"), Qt::DisplayRole));
        QCOMPARE(stack()->count(), 0);
        // The step that becomes the last loses its time cells; the one before regains them.
        stack()->push(new RemoveProjectSequenceStepCommand(sequence, sequence->getSequenceStepAt(3)));
        // With s4 gone, s3 in row 2 is the last step and its time is hidden. Its wait is kept in
        // the step, which is why the undo brings the minute back.
        QCOMPARE(cell(2, 1), QString());
        stack()->undo();
        QCOMPARE(cell(2, 1), QStringLiteral("00:01:00.000"));
        QCOMPARE(cell(3, 2), QString());
    }

    void delegateEditsNameAndTime()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({60000, 60000, 60000});
        // The delegate is used without a view, so the test makes the calls a view would: create
        // the editor, load it from the model, change it, write it back.
        ProjectSequenceStepTableDelegate delegate;
        QWidget parent;
        const QModelIndex time = model()->index(0, 1);
        // The editor is declared after its parent widget and so is destroyed before it. It then
        // removes itself from the parent, and nothing is deleted twice.
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, {}, time));
        auto* timeEdit = qobject_cast<QTimeEdit*>(editor.get());
        QVERIFY(timeEdit);
        QCOMPARE(timeEdit->displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
        QCOMPARE(timeEdit->minimumTime(), ms(100));
        delegate.setEditorData(timeEdit, time);
        QCOMPARE(timeEdit->time(), QTime(0, 1));
        timeEdit->setTime(ms(50));  // below the minimum: the field keeps 100 ms
        delegate.setModelData(timeEdit, model(), time);
        // The limit is applied by the field, so what reaches the step is the corrected 100 ms and
        // not the 50 ms that were asked for.
        QCOMPARE(sequence->getSequenceStepAt(0)->getDelayTime(), ms(100));

        // Row 2 is the last row, where the name can still be edited although the time cannot.
        const QModelIndex name = model()->index(2, 0);
        std::unique_ptr<QWidget> line(delegate.createEditor(&parent, {}, name));
        QVERIFY(qobject_cast<QLineEdit*>(line.get()));
        delegate.setEditorData(line.get(), name);
        QCOMPARE(qobject_cast<QLineEdit*>(line.get())->text(), QStringLiteral("s3"));
        qobject_cast<QLineEdit*>(line.get())->setText(QStringLiteral("finale"));
        delegate.setModelData(line.get(), model(), name);
        QCOMPARE(sequence->getSequenceStepAt(2)->getName(), QStringLiteral("finale"));
    }

    void movingRowsByADrag()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({1000, 2000, 3000, 4000, 5000});
        const QStringList before = ProjectSnapshot::take(*m_project);
        selectRows({0, 1});
        std::unique_ptr<QMimeData> data(model()->mimeData(table()->selectionModel()->selectedIndexes()));
        // The selection holds one index for each cell, several per row, yet each step may appear
        // only once in the data: two rows give two steps.
        QCOMPARE(NvMimeData::fromMimeData(data.get())->sequenceSteps().size(), 2);
        // Row 4 is s5, counted before the move. Taking s1 and s2 out from above shifts the
        // insertion point from 4 to 2, so they end in rows 2 and 3, right before s5.
        QVERIFY(dropOnRow(data.get(), Qt::MoveAction, 4));
        QCOMPARE(names(), (QStringList{"s3", "s4", "s1", "s2", "s5"}));
        QCOMPARE(selectedRows(), (QList<int>{2, 3}));
        // The moved steps are the same objects with their waits; the view's clean-up of the
        // dragged cells writes nothing into them.
        QCOMPARE(sequence->getSequenceStepAt(2)->getDelayTime(), ms(1000));
        // After a move, a table view in overwrite mode blanks the cells that were dragged by
        // calling setItemData with null values. The selection has followed the moved steps, so a
        // model that accepted this would wipe the names and waits of s1 and s2.
        for (const QModelIndex& index : table()->selectionModel()->selectedIndexes()) {
            QMap<int, QVariant> roles = model()->itemData(index);
            for (auto it = roles.begin(); it != roles.end(); ++it)
                it.value() = QVariant();
            model()->setItemData(index, roles);
        }
        QCOMPARE(names(), (QStringList{"s3", "s4", "s1", "s2", "s5"}));
        QCOMPARE(stack()->text(0), QStringLiteral("move sequence steps"));
        expectOneUndoRestores(before);
        QCOMPARE(names(), (QStringList{"s1", "s2", "s3", "s4", "s5"}));
    }

    void droppingDelaysAndEvents()
    {
        showSequence({1000, 2000, 3000, 4000});
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QSharedPointer<ProjectDelay> first = m_project->getProjectDelayAt(0);
        const QSharedPointer<ProjectDelay> second = m_project->getProjectDelayAt(1);
        NvMimeData delays;
        delays.setDelays({first, second});
        // The two delays are inserted before s3 in the order given, so they take rows 2 and 3 and
        // are selected there.
        QVERIFY(dropOnRow(&delays, Qt::CopyAction, 2));
        QCOMPARE(names().mid(2, 2), (QStringList{QStringLiteral("new step from: ") + first->getName(),
                                                 QStringLiteral("new step from: ") + second->getName()}));
        QCOMPARE(selectedRows(), (QList<int>{2, 3}));
        const QSharedPointer<ProjectSequenceStep> copy =
            m_editor->getProjectSequence()->getSequenceStepAt(3);
        QCOMPARE(copy->getDescription(), QString());
        // The copy keeps the wait and the actions of the delay but not its description.
        QCOMPARE(copy->getDelayTime(), second->getDelayTime());
        QCOMPARE(copy->getEventActionsCount(), second->getEventActionsCount());
        // The actions must be new objects, or editing the new step would change the delay in the
        // project as well. The guard covers a delay without actions.
        if (copy->getEventActionsCount() > 0)
            QVERIFY(copy->getEventActionAt(0) != second->getEventActionAt(0));
        QCOMPARE(stack()->text(0), QStringLiteral("drop sequence steps"));
        expectOneUndoRestores(before);

        // A plain event becomes a new one-minute delay with copies of its actions.
        stack()->clear();
        // An event has no wait of its own, so the new step gets a default of one minute.
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(0);
        QVERIFY(event->getEventActionsCount() > 0);
        NvMimeData events;
        events.setEvents({event});
        // The undo above left four rows, so a drop below them appends the new step at index 4.
        QVERIFY(dropOnRow(&events, Qt::CopyAction, model()->rowCount()));
        const QSharedPointer<ProjectSequenceStep> fromEvent = m_editor->getProjectSequence()->getSequenceStepAt(4);
        QCOMPARE(fromEvent->getName(), QStringLiteral("new step from: ") + event->getName());
        QCOMPARE(fromEvent->getDelayTime(), QTime(0, 1));
        QVERIFY(fromEvent->getAllowAccel());
        QCOMPARE(actionTexts(fromEvent), actionTexts(event));
        // Equal texts with different pointers show that the actions were copied rather than shared
        // with the event.
        QVERIFY(fromEvent->getEventActionAt(0) != event->getEventActionAt(0));
    }

    void dropsThatInsertNothing()
    {
        const QSharedPointer<ProjectSequence> shown = showSequence({1000, 2000, 3000});
        const QStringList before = ProjectSnapshot::take(*m_project);
        // The shown sequence itself, its own steps as a copy, lists dropped as a move.
        NvMimeData itself;
        itself.setSequences({shown});
        // The model is called directly from here on, so its return value for each action can be
        // checked without the view's own drag handling.
        QVERIFY(!model()->dropMimeData(&itself, Qt::CopyAction, 1, 0, {}));
        NvMimeData ownSteps;
        ownSteps.setSequenceSteps({shown->getSequenceStepAt(0)});
        // The steps of the shown sequence can be moved within it, but a copy drop of them is
        // refused.
        QVERIFY(!model()->dropMimeData(&ownSteps, Qt::CopyAction, 1, 0, {}));
        NvMimeData delays;
        delays.setDelays({m_project->getProjectDelayAt(0)});
        // Delays belong to the project's own list, so they can only be copied into a sequence. A
        // move or a link of the same data is refused.
        QVERIFY(!model()->dropMimeData(&delays, Qt::MoveAction, 1, 0, {}));
        QVERIFY(!model()->dropMimeData(&delays, Qt::LinkAction, 1, 0, {}));
        // Steps of another sequence are not moved out of it.
        NvMimeData foreign;
        foreign.setSequenceSteps({m_project->getProjectSequenceAt(0)->getSequenceStepAt(0)});
        QVERIFY(!model()->dropMimeData(&foreign, Qt::MoveAction, 1, 0, {}));
        // Each refused drop must also leave the undo stack alone, not even pushing a command that
        // changes nothing.
        QCOMPARE(stack()->count(), 0);
        COMPARE_SNAPSHOT(before, *m_project);

        // Another sequence's steps are copied in order.
        NvMimeData other;
        other.setSequences({m_project->getProjectSequenceAt(0), shown});
        // Row -1 with an invalid parent means the end of the table. The shown sequence is in the
        // list too but is skipped, so the count grows only by the steps of the other one.
        QVERIFY(model()->dropMimeData(&other, Qt::CopyAction, -1, 0, {}));
        QCOMPARE(model()->rowCount(), 3 + m_project->getProjectSequenceAt(0)->getSequenceStepsCount());
    }

    void newStep()
    {
        showSequence({});
        const QStringList empty = ProjectSnapshot::take(*m_project);
        // Clicking the tool bar's button rather than triggering the action also checks that the
        // action is in the tool bar and enabled.
        QTest::mouseClick(m_editor->toolBar()->widgetForAction(m_editor->newStepAction()), Qt::LeftButton);
        QCOMPARE(names(), QStringList{QStringLiteral("step 1")});
        expectOneUndoRestores(empty);

        // The undone command from the first part would still be counted, and expectOneUndoRestores
        // needs a stack with just the next edit.
        stack()->clear();
        showSequence({1000, 2000, 3000, 4000});
        const QStringList before = ProjectSnapshot::take(*m_project);
        QTest::mouseClick(m_editor->toolBar()->widgetForAction(m_editor->newStepAction()), Qt::LeftButton);
        const QSharedPointer<ProjectSequenceStep> added = m_editor->getProjectSequence()->getSequenceStepAt(4);
        // The number in the name is the old step count plus one: 4 + 1 = 5. With nothing selected
        // the step is added at the end.
        QCOMPARE(added->getName(), QStringLiteral("step 5"));
        QCOMPARE(added->getDelayTime(), QTime(0, 1));
        QCOMPARE(added->getEventActionsCount(), 0);
        QCOMPARE(selectedRows(), QList<int>{4});
        // The action table already shows the new step although it is not highlighted. The cast
        // gives both sides the same pointer type for QCOMPARE.
        QCOMPARE(m_editor->actionTable()->getProjectEvent(), added.staticCast<ProjectEvent>());
        // The new step is not the highlighted one: the choice of step stays as it was.
        QVERIFY(!model()->getHighlightedStep());
        expectOneUndoRestores(before);
    }

    void deleteAsksFirst()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({1000, 2000, 3000, 4000});
        const QStringList before = ProjectSnapshot::take(*m_project);
        selectRows({1, 2});
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::mouseClick(m_editor->toolBar()->widgetForAction(m_editor->deleteStepAction()), Qt::LeftButton);
        QCOMPARE(m_prompts->asked.constLast().title, QStringLiteral("Confirm delete steps"));
        QCOMPARE(sequence->getSequenceStepsCount(), 4);
        QCOMPARE(stack()->count(), 0);

        m_prompts->buttons.enqueue(UserPrompts::Ok);
        // The cancelled attempt left rows 1 and 2 selected, so the Delete key acts on the same two
        // steps and asks the same question again.
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(names(), (QStringList{"s1", "s4"}));
        QVERIFY(selectedRows().isEmpty());
        QCOMPARE(stack()->text(0), QStringLiteral("deleting selected steps"));
        expectOneUndoRestores(before);
    }

    void cutCopyAndPaste()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({1000, 2000, 3000, 4000, 5000});
        QVERIFY(!m_editor->copyAction()->isEnabled());
        selectRows({0, 1});
        QVERIFY(m_editor->copyAction()->isEnabled());
        // Ctrl+X copies, then asks; Cancel keeps the steps but they stay on the clipboard.
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::keyClick(table(), Qt::Key_X, Qt::ControlModifier);
        ProjectClipboard* clipboard = ProjectClipboard::getInstance();
        QCOMPARE(clipboard->getSelectionType(), int(ProjectClipboard::SequenceSteps));
        // The clipboard holds the very step objects of the sequence. Copies are made only when
        // pasting, which the pointer comparison further down relies on.
        QCOMPARE(clipboard->getSequenceSteps(),
                 (QList<QSharedPointer<ProjectSequenceStep>>{sequence->getSequenceStepAt(0),
                                                             sequence->getSequenceStepAt(1)}));
        QCOMPARE(sequence->getSequenceStepsCount(), 5);
        QVERIFY(m_editor->pasteAction()->isEnabled());

        // Pasted before the last selected row, selected afterwards, as copies.
        const QStringList before = ProjectSnapshot::take(*m_project);
        selectRows({3});
        QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
        // Row 3 was s4: the two copies take rows 3 and 4 and push s4 down to row 5.
        QCOMPARE(names().mid(3, 3), (QStringList{"new step from: s1", "new step from: s2", "s4"}));
        QCOMPARE(selectedRows(), (QList<int>{3, 4}));
        QCOMPARE(sequence->getSequenceStepAt(3)->getDescription(), QString());
        QVERIFY(sequence->getSequenceStepAt(3) != sequence->getSequenceStepAt(0));
        QCOMPARE(stack()->text(0), QStringLiteral("paste sequence steps"));
        // The count can be 1 here only because the cancelled cut pushed no command.
        expectOneUndoRestores(before);

        // Ctrl+C with the table focused copies the steps, not a cell's text.
        selectRows({4});
        QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->getSequenceSteps(),
                 QList<QSharedPointer<ProjectSequenceStep>>{sequence->getSequenceStepAt(4)});

        // Clipboard content that gives no step (only the shown sequence) pastes nothing.
        stack()->clear();
        clipboard->setSequences({sequence});
        // Paste is enabled by the kind of content and not by whether it yields a step. That is why
        // it has to cope with an empty result, without pushing a command.
        QVERIFY(m_editor->pasteAction()->isEnabled());
        m_editor->pasteAction()->trigger();
        QCOMPARE(stack()->count(), 0);
        clipboard->setScenes({m_project->getProjectSceneAt(0)});
        QVERIFY(!m_editor->pasteAction()->isEnabled());
    }

    void pastingAnEventMakesADelay()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({1000});
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(1);
        ProjectClipboard::getInstance()->setEvents({event});
        m_editor->pasteAction()->trigger();
        // Nothing is selected, so the paste goes to the end, at index 1 after the only step.
        const QSharedPointer<ProjectSequenceStep> pasted = sequence->getSequenceStepAt(1);
        QCOMPARE(pasted->getName(), QStringLiteral("new step from: ") + event->getName());
        QCOMPARE(pasted->getDelayTime(), QTime(0, 1));
        QVERIFY(pasted->getAllowAccel());
        QCOMPARE(actionTexts(pasted), actionTexts(event));
    }

    void timeOfTheToolBarSetsTheSelectedSteps()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({1000, 2000, 3000, 4000});
        selectRows({0, 1, 3});
        // Setting the value takes effect at once on each selected step. Row 2 is left out of the
        // selection to show that its 3000 ms survive.
        m_editor->timeEdit()->setTime(QTime(0, 0, 42));
        QCOMPARE(sequence->getSequenceStepAt(0)->getDelayTime(), QTime(0, 0, 42));
        QCOMPARE(sequence->getSequenceStepAt(1)->getDelayTime(), QTime(0, 0, 42));
        QCOMPARE(sequence->getSequenceStepAt(2)->getDelayTime(), ms(3000));
        QCOMPARE(sequence->getSequenceStepAt(3)->getDelayTime(), QTime(0, 0, 42));
        // Like times typed into the table, these changes go straight into the steps and cannot be
        // undone.
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(m_editor->timeEdit()->minimumTime(), ms(100));
    }

    void choosingTheStepToEdit()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({1000, 2000, 3000, 4000});
        auto doubleClick = [this](int row, int column) {
            // As a window system delivers it: press, release, double click, release.
            const QPoint at = table()->visualRect(model()->index(row, column)).center();
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(table()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        };
        // The cumulative time chooses the step, paints it and enables "Complete previous".
        doubleClick(1, 2);
        QCOMPARE(m_editor->actionTable()->getProjectEvent(), sequence->getSequenceStepAt(1).staticCast<ProjectEvent>());
        QCOMPARE(model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(65, 169, 76));
        QVERIFY(model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model()->index(0, 0).data(Qt::ForegroundRole).isValid());
        // Row 1 has a step before it, so its actions can be completed from that one. It is not the
        // last row, so completing from all steps stays off.
        QVERIFY(m_editor->completePreviousAction()->isEnabled());
        QVERIFY(!m_editor->completeAllAction()->isEnabled());
        // The last row's time cell chooses it; "Complete all steps" is for the last step only.
        doubleClick(3, 1);
        QCOMPARE(m_editor->actionTable()->getProjectEvent(), sequence->getSequenceStepAt(3).staticCast<ProjectEvent>());
        QVERIFY(m_editor->completeAllAction()->isEnabled());
        // The time cell of a step before the last opens its editor and chooses nothing.
        doubleClick(0, 1);
        // The focus on a QTimeEdit proves that the cell editor opened. Escape then closes it
        // without writing the time, so the later checks start from a closed editor.
        QVERIFY(qobject_cast<QTimeEdit*>(QApplication::focusWidget()));
        QCOMPARE(m_editor->actionTable()->getProjectEvent(), sequence->getSequenceStepAt(3).staticCast<ProjectEvent>());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Edit step needs exactly one selected row; row 0 has nothing before it.
        selectRows({0, 2});
        m_editor->editStepAction()->trigger();
        // With two rows selected the action does nothing, and the action table keeps the step
        // chosen by the earlier double click.
        QCOMPARE(m_editor->actionTable()->getProjectEvent(), sequence->getSequenceStepAt(3).staticCast<ProjectEvent>());
        selectRows({0});
        m_editor->editStepAction()->trigger();
        QCOMPARE(m_editor->actionTable()->getProjectEvent(), sequence->getSequenceStepAt(0).staticCast<ProjectEvent>());
        QVERIFY(!m_editor->completePreviousAction()->isEnabled());

        // Removing the highlighted step clears the highlight.
        stack()->push(new RemoveProjectSequenceStepCommand(sequence, sequence->getSequenceStepAt(0)));
        // The step was removed by a command from outside the widget, so the model has to drop its
        // highlight when the sequence changes and not only on its own delete action.
        QVERIFY(!model()->getHighlightedStep());
        for (int row = 0; row < model()->rowCount(); ++row)
            QVERIFY(!model()->index(row, 0).data(Qt::ForegroundRole).isValid());
    }

    void completePreviousStep()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({1000, 2000, 3000});
        const QSharedPointer<ProjectScene> scene = m_project->getProjectSceneAt(0);
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(0);
        const QSharedPointer<ProjectMovie> show = ProjectFixture::addShow(*m_project, QStringLiteral("Finale"), 10000);
        QVERIFY(scene && program && show);
        const QSharedPointer<ProjectSequenceStep> previous = sequence->getSequenceStepAt(0);
        const QSharedPointer<ProjectSequenceStep> chosen = sequence->getSequenceStepAt(1);
        addAction(previous, scene, EventAction::SCENE_ON);
        addAction(previous, program, EventAction::PROGRAM_ON);
        addAction(previous, show, EventAction::MOVIE_PLAY);
        addAction(chosen, m_project->getProjectSceneAt(1), EventAction::SCENE_ON);
        // The actions above were added without undo commands, so they belong to the state that the
        // undos must return to.
        const QStringList before = ProjectSnapshot::take(*m_project);
        selectRows({1});
        m_editor->editStepAction()->trigger();
        m_editor->completePreviousAction()->trigger();
        const QString sceneOff = QStringLiteral("SCENE_OFF ") + scene->getName();
        const QString programOff = QStringLiteral("PROGRAM_OFF ") + program->getName();
        const QString showStop = QStringLiteral("MOVIE_STOP ") + show->getName();
        // Each switching-on action of the previous step yields its counterpart, in the same order.
        // mid(1) skips the action the chosen step already had.
        QCOMPARE(actionTexts(chosen).mid(1), (QStringList{sceneOff, programOff, showStop}));
        QCOMPARE(stack()->text(0), QStringLiteral("completing sequece steps"));
        // Again: only the show stop, which is never taken as a duplicate.
        m_editor->completePreviousAction()->trigger();
        // The scene and program offs are found in the step and not added again, so this run adds a
        // single action, yet it is still a command of its own.
        QCOMPARE(actionTexts(chosen).mid(1), (QStringList{sceneOff, programOff, showStop, showStop}));
        QCOMPARE(stack()->count(), 2);
        stack()->undo();
        stack()->undo();
        COMPARE_SNAPSHOT(before, *m_project);

        // A step that already switches the scene off gets only the program off.
        stack()->clear();
        addAction(chosen, scene, EventAction::SCENE_OFF);
        // Index 2 is the movie action. It has to go, because its stop would be added on each run
        // and the result would not be the program off alone.
        previous->removeEventActionAt(2);
        m_editor->completePreviousAction()->trigger();
        // The chosen step already holds two actions, its own scene on and the scene off just
        // added, so whatever the completion adds starts at index 2.
        QCOMPARE(actionTexts(chosen).mid(2), QStringList{programOff});
    }

    void completeAllSteps()
    {
        const QSharedPointer<ProjectSequence> sequence = showSequence({1000, 2000, 3000, 4000});
        const QSharedPointer<ProjectScene> scene = m_project->getProjectSceneAt(2);
        // The same scene is switched on in three steps, to show that the last step gets only one
        // off for it. The loop stops before the last step, which starts without actions.
        for (int i = 0; i < 3; ++i)
            addAction(sequence->getSequenceStepAt(i), scene, EventAction::SCENE_ON);
        addAction(sequence->getSequenceStepAt(1), m_project->getProjectMaskAt(0), EventAction::MASK_ON);
        selectRows({3});
        m_editor->editStepAction()->trigger();
        QVERIFY(m_editor->completeAllAction()->isEnabled());
        m_editor->completeAllAction()->trigger();
        // The result follows the order in which the targets first appear: the scene from step 0,
        // then the mask from step 1.
        QCOMPARE(actionTexts(sequence->getSequenceStepAt(3)),
                 (QStringList{QStringLiteral("SCENE_OFF ") + scene->getName(),
                              QStringLiteral("MASK_OFF ") + m_project->getProjectMaskAt(0)->getName()}));
        QCOMPARE(stack()->count(), 1);

        // On a step that is not the last, "Complete all" does nothing even when called.
        selectRows({2});
        m_editor->editStepAction()->trigger();
        QVERIFY(!m_editor->completeAllAction()->isEnabled());
        m_editor->completeAllAction()->trigger();
        // The count is still 1 from the completion above, so the call on row 2 pushed nothing.
        QCOMPARE(stack()->count(), 1);

        // A one-step sequence has nothing to complete.
        showSequence({1000});
        selectRows({0});
        m_editor->editStepAction()->trigger();
        // Row 0 is both first and last here. Being the last step is not enough for "Complete all";
        // there must also be an earlier step to take actions from.
        QVERIFY(!m_editor->completePreviousAction()->isEnabled());
        QVERIFY(!m_editor->completeAllAction()->isEnabled());
    }
};

// The class has Q_OBJECT but lives in a .cpp file, so the moc output must be included after its
// definition. Without it the meta-object that lists the test slots would be undefined at link
// time.
NV_TEST_MAIN(TestSequenceEditor)
#include "tst_sequenceeditor.moc"
