// The program step table: cumulative times, cell edits straight into the steps, the
// tool bar's add, delete, copy and paste, drops of scenes, programs and steps, the keyboard
// selection, and the correctness check with its correction as one undo step.

#include "configuration/programs/lasttimecell.h"
#include "configuration/programs/projectprogramdropmimedata.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/programs/projectprogramtablemodel.h"
#include "configuration/programs/projectprogramtableview.h"
#include "configuration/programs/programtesthelpers.h"
#include "editing/projectclipboard.h"
#include "lists/projecteventcombobox.h"
#include "lists/projectscenecombobox.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/nvmimedata.h"
#include "model/projectevent.h"
#include "widgets/movietimeedit.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QToolBar>
#include <QUndoStack>

using programtest::ms;
using programtest::StepTimes;


// Most tests follow one pattern: take a snapshot of the project, act through the table as a user
// would, expect a single entry on the undo stack, undo it and compare with the snapshot. Cell and
// tool bar edits differ: they write straight into the steps, and their tests expect an empty
// stack. init() builds a fresh project and table for each test, so a change made by one does not
// reach the next.
class TestProgramStepTable : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<Project> m_project;
    // One stack serves all tests, so it is cleared both before and after each of them.
    QUndoStack m_stack;
    std::unique_ptr<ProjectProgramTable> m_table;
    // The program on show in m_table. Change it through showProgram(), or the checks here would
    // look at a different program than the table does.
    QSharedPointer<ProjectProgram> m_program;

    ProjectProgramTableView* view() const { return m_table->view(); }
    // Reads the display text from the model, top row first, so the result can be compared with a
    // list of expected strings.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < m_table->model()->rowCount(); ++row)
            texts << m_table->model()->index(row, c).data().toString();
        return texts;
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : view()->selectionModel()->selectedRows())
            rows << index.row();
        // The selection model promises no order, so the rows are sorted before the tests compare
        // them with a list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void selectRows(const QList<int>& rows)
    {
        // Clears the selection but not the current index, which keyboardSelection() depends on. An
        // empty list therefore just deselects everything.
        view()->selectionModel()->clearSelection();
        for (int row : rows)
            view()->selectionModel()->select(m_table->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void clickTool(QAction* action)
    {
        // A click on a disabled button would do nothing and show up later as a puzzling failure.
        // QVERIFY returns from this helper alone: the failure is recorded, but the calling test
        // runs on.
        QVERIFY(action->isEnabled());
        QTest::mouseClick(m_table->toolBar()->widgetForAction(action), Qt::LeftButton);
    }
    // Where a drop lands before the row (its upper edge), or after the last row.
    QPoint dropPointBefore(int row) const
    {
        // With four rows, dropPointBefore(4) gives a point 8 pixels below row 3, in the empty area
        // of the view. The program needs at least one row, since the point is measured from the
        // last one.
        if (row >= m_table->model()->rowCount()) {
            const QRect last = view()->visualRect(m_table->model()->index(m_table->model()->rowCount() - 1, 0));
            return QPoint(last.center().x(), last.bottom() + 8);
        }
        const QRect rect = view()->visualRect(m_table->model()->index(row, 0));
        // One pixel below the top edge is still close enough to count as above the row, not on it.
        return QPoint(rect.center().x(), rect.top() + 1);
    }
    // Sends enter, move and drop in the order of a real drag. sendEvent() is synchronous, so a
    // prompt raised by the drop is answered before this returns; its answer has to be queued
    // beforehand. The data stays the caller's.
    void sendDrop(QMimeData* data, Qt::DropAction action, const QPoint& pos)
    {
        QWidget* viewport = view()->viewport();
        QDragEnterEvent enter(pos, action, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(pos, action, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(pos, action, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    }
    void showProgram(const QSharedPointer<ProjectProgram>& program)
    {
        m_program = program;
        m_table->setProjectProgram(program);
    }

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        // Installed once for the whole run; init() empties its queue of answers and its record of
        // questions between tests.
        m_prompts = ScriptedPrompts::install();
    }

    void init()
    {
        // An answer left over from a failed test would otherwise be given to the first question of
        // the next one.
        m_prompts->buttons.clear();
        m_prompts->asked.clear();
        m_project = programtest::fixtureProject();
        m_stack.clear();
        m_table.reset(new ProjectProgramTable);
        m_table->setUndoStack(&m_stack);
        m_table->setProject(m_project.get());
        m_table->resize(1000, 400);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
        // This program has four steps, a number that the delete, paste and drop tests count from.
        showProgram(m_project->getProjectProgramAt(1));
    }

    void cleanup()
    {
        // The order matters: the table goes first because it was given the stack and the project,
        // then the commands, and the project last, once its references are released.
        m_table.reset();
        m_stack.clear();
        ProjectFixture::releaseReferences(*m_project);
        m_project.reset();
    }

    void cumulativeTimes_data()
    {
        QTest::addColumn<QList<StepTimes>>("steps");
        QTest::addColumn<QStringList>("expected");
        // An infinite step marks its own row and the rows after it with "inf", while the sum in
        // brackets goes on: 1 + 2 = 3 s, + 0.5 = 3.5 s, + 1 + 1 = 5.5 s.
        QTest::newRow("infinite in the middle")
            << QList<StepTimes>{{1000, 2000, false}, {500, 0, true}, {1000, 1000, false}}
            << QStringList{"00:00:03.000", "inf (00:00:03.500)", "inf (00:00:05.500)"};
        // The boundary of the day format: 86399999 ms is still 23:59:59.999, and 1 ms of rise in
        // the next step makes it one day exactly.
        QTest::newRow("one day") << QList<StepTimes>{{0, 86400000 - 1, false}, {1, 0, false}}
                                 << QStringList{"23:59:59.999", "1d 00:00:00.000"};
        // 1 h + 12 h = 13 h, then 12 h more is 25 h, written as one day and one hour.
        QTest::newRow("25 hours") << QList<StepTimes>{{3600000, 43200000, false}, {0, 43200000, false}}
                                  << QStringList{"13:00:00.000", "1d 01:00:00.000"};
    }

    void cumulativeTimes()
    {
        QFETCH(QList<StepTimes>, steps);
        QFETCH(QStringList, expected);
        showProgram(programtest::timedProgram(m_project.get(), steps));
        // Column 3 holds the cumulative time: the rise and step times of this row and the rows
        // above it.
        QCOMPARE(column(3), expected);
    }

    void cumulativeTimesFollowAnEdit()
    {
        // Three steps of 1 s rise and 1 s length total 6 s. Raising the first rise to 3 s adds 2
        // s, hence the 8 s at the end.
        showProgram(programtest::timedProgram(m_project.get(), {{1000, 1000}, {1000, 1000}, {1000, 1000}}));
        QCOMPARE(column(3).constLast(), QStringLiteral("00:00:06.000"));
        QSignalSpy changed(m_table->model(), &QAbstractItemModel::dataChanged);
        // Through the rise-time cell editor of the first row, as a user would.
        const QModelIndex rise = m_table->model()->index(0, 1);
        view()->edit(rise);
        // An item view makes its cell editors children of the viewport, so the open editor is
        // found beneath the view.
        auto* editor = view()->findChild<MovieTimeEdit*>();
        QVERIFY(editor);
        editor->setTime(ms(3000));
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's delegates commit on Return through a queued call, so the value is polled for
        // instead of being read at once.
        QTRY_COMPARE(m_program->getStep(0)->getSwitchInTime(), ms(3000));
        QCOMPARE(m_stack.count(), 0);
        // Every row below the edited one is announced, so no stale total stays on screen.
        bool lastRowAnnounced = false;
        // Argument 1 of dataChanged is the bottom right index. Looking for row 2 there accepts one
        // signal for a range of rows as well as a signal for each row.
        for (const QList<QVariant>& signal : changed)
            lastRowAnnounced = lastRowAnnounced || signal.at(1).toModelIndex().row() == 2;
        QVERIFY(lastRowAnnounced);
        QCOMPARE(column(3).constLast(), QStringLiteral("00:00:08.000"));
    }

    void cellValues_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("shown");
        // "taken" is what setData() returns and "shown" is the cell's text afterwards. A refused
        // value must leave the old text, here the "Scene 2" the step had before.
        QTest::newRow("scene -1 refused") << 0 << QVariant(-1) << false << "Scene 2";
        // Unlike -1, an index past the end is accepted and leaves the step's scene cell empty.
        QTest::newRow("scene beyond the list") << 0 << QVariant(99) << true << "";
        // Scene values are indexes from 0, so 3 is the fourth scene.
        QTest::newRow("scene 3") << 0 << QVariant(3) << true << "Scene 4";
        // The step time cell takes a flag and a time in one string, joined by a semicolon.
        QTest::newRow("finite 2.5 s") << 2 << QVariant("inf_no;00:00:02.500") << true << "00:00:02.500";
        // The cell shows just "inf", yet the 2.5 s are stored in the step as well; cellValues()
        // checks that separately.
        QTest::newRow("infinite keeps its time") << 2 << QVariant("inf_yes;00:00:02.500") << true << "inf";
        // For the event column -1 is a valid value meaning no event, while the scene column
        // refuses it.
        QTest::newRow("event -1 clears") << 4 << QVariant(-1) << true << "";
        QTest::newRow("cumulative refused") << 3 << QVariant(QStringLiteral("x")) << false << "00:01:00.000";
    }

    void cellValues()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(bool, taken);
        QFETCH(QString, shown);
        const QSharedPointer<ProgramStep> step = m_program->getStep(0);
        // Puts the step in a known state: an event for the "event -1 clears" row to remove, and no
        // infinite flag, so the cumulative cell shows a plain total without "inf".
        step->setProjectEvent(m_project->getProjectEventAt(0));
        step->setInfiniteTime(false);
        const QModelIndex index = m_table->model()->index(0, column);
        QCOMPARE(m_table->model()->setData(index, value, Qt::EditRole), taken);
        QCOMPARE(index.data().toString(), shown);
        // Both rows for column 2 carry 2.5 s, so one expected value serves the finite and the
        // infinite case.
        if (column == 2)
            QCOMPARE(step->getStepTime(), ms(2500));
        QCOMPARE(m_stack.count(), 0);
    }

    void eventColumnComesWithTheProject()
    {
        ProjectProgramTableModel model;
        // Without a project the model has no Event column, so setProject() has to announce the
        // fifth one as an insertion for views that are already attached.
        QCOMPARE(model.columnCount(), 4);
        QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
        model.setProject(m_project.get());
        QCOMPARE(model.columnCount(), 5);
        QCOMPARE(inserted.count(), 1);
        // Argument 1 of columnsInserted is the first new column: index 4, after the existing 0 to
        // 3.
        QCOMPARE(inserted.first().at(1).toInt(), 4);
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Event"));
        QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QString());
    }

    void addStep_data()
    {
        QTest::addColumn<int>("base");  // combo row: 0 is "none"
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<bool>("newScene");
        // With "none" there is no scene to share, so a new one is made. With a base scene the
        // check box decides between a copy and the scene itself.
        QTest::newRow("none") << 0 << true << true;
        QTest::newRow("duplicated scene") << 2 << true << true;
        QTest::newRow("shared scene") << 2 << false << false;
    }

    void addStep()
    {
        QFETCH(int, base);
        QFETCH(bool, duplicate);
        QFETCH(bool, newScene);
        const QStringList before = ProjectSnapshot::take(*m_project);
        const int scenes = m_project->getProjectScenesCount();
        const int steps = m_program->getStepCount();
        // Registered before the click, because the modal dialog holds up the click until it is
        // closed. The handler fills in the dialog and accepts it from inside that wait.
        nvtest::whenModalShown<EmptyDialog>([base, duplicate](EmptyDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New program step"));
            dialog->findChild<ProjectSceneComboBox*>()->setCurrentIndex(base);
            dialog->findChild<QCheckBox*>()->setChecked(duplicate);
            dialog->accept();
        });
        clickTool(m_table->addAction());
        // Confirms that the dialog did appear, so that the checks inside the handler were not
        // skipped.
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(m_program->getStepCount(), steps + 1);
        QCOMPARE(m_project->getProjectScenesCount(), scenes + (newScene ? 1 : 0));
        // The old count is the index of the appended step: with four steps before, the new one is
        // at 4 and its scene's name ends in " step 5".
        const QSharedPointer<ProgramStep> step = m_program->getStep(steps);
        if (newScene) {
            QCOMPARE(step->getProjectScene()->getName(),
                     m_program->getName() + QStringLiteral(" step %1").arg(steps + 1));
        } else {
            // Row 0 of the combo box is "none", so row 2 is the project's scene 1.
            QCOMPARE(step->getProjectScene(), m_project->getProjectSceneAt(1));
        }
        if (base == 0) {
            // A new scene is infinite with rise 0 and last one minute; so is the step.
            QVERIFY(step->getInfiniteTime());
            QCOMPARE(step->getSwitchInTime(), ms(0));
            QCOMPARE(step->getStepTime(), ms(60000));
        }
        // The new scene and the new step share one entry, so a single undo takes back both.
        QCOMPARE(m_stack.count(), 1);
        m_stack.undo();
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
    }

    void deleteAsksFirst()
    {
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QSharedPointer<ProgramStep> kept = m_program->getStep(0);
        selectRows({1, 2});
        // Answers are taken in the order they are queued, one for each question. After Cancel the
        // four steps stay, and so does the selection, since the second key press deletes without
        // selecting again.
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::keyClick(view(), Qt::Key_Delete);
        QCOMPARE(m_program->getStepCount(), 4);
        QCOMPARE(m_prompts->asked.constLast().title, QStringLiteral("Confirm delete steps"));
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        QTest::keyClick(view(), Qt::Key_Delete);
        QCOMPARE(m_program->getStepCount(), 2);
        QCOMPARE(m_program->getStep(0), kept);
        // Two deleted steps make one entry, and the cancelled attempt added none.
        QCOMPARE(m_stack.count(), 1);
        m_stack.undo();
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
    }

    void copyAndPaste()
    {
        const QStringList before = ProjectSnapshot::take(*m_project);
        QVERIFY(!m_table->copyAction()->isEnabled());
        selectRows({0, 1});
        QVERIFY(m_table->copyAction()->isEnabled());
        QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
        // The clipboard is a singleton that init() does not reset, so its content outlives this
        // test.
        QCOMPARE(ProjectClipboard::getInstance()->getSelectionType(), int(ProjectClipboard::ProgramSteps));
        QVERIFY(m_table->pasteAction()->isEnabled());

        // Nothing selected: the copies are appended and become the selection.
        view()->selectionModel()->clearSelection();
        // No means the pasted steps share the scenes of the originals: the steps are new objects,
        // but their scene pointers are equal.
        m_prompts->buttons.enqueue(UserPrompts::No);
        clickTool(m_table->pasteAction());
        QCOMPARE(m_program->getStepCount(), 6);
        QCOMPARE(selectedRows(), (QList<int>{4, 5}));
        QCOMPARE(m_program->getStep(4)->getProjectScene(), m_program->getStep(0)->getProjectScene());
        QVERIFY(m_program->getStep(4) != m_program->getStep(0));

        // Rows 2 to 4 selected: the paste goes before row 4 (1-based), duplicating scenes.
        const int scenes = m_project->getProjectScenesCount();
        // Indexes 1, 2 and 3 are selected, and the paste goes in before the last of them, so the
        // copies end up at 3 and 4.
        selectRows({1, 2, 3});
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(selectedRows(), (QList<int>{3, 4}));
        // Yes copies the scene of each of the two pasted steps; the count was taken after the
        // first paste, which added no scenes.
        QCOMPARE(m_project->getProjectScenesCount(), scenes + 2);
        QCOMPARE(m_program->getStep(3)->getProjectScene()->getName(),
                 m_program->getStep(0)->getProjectScene()->getName() + QStringLiteral(" - copy"));
        QCOMPARE(m_stack.count(), 2);
        // Each paste is an entry of its own, so two undos lead back to the snapshot.
        m_stack.undo();
        m_stack.undo();
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
    }

    void drops_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("newScenes");
        for (const char* kind : {"scenes", "program"}) {
            const int count = QByteArray(kind) == "scenes" ? 2 : 5;  // the first program has five steps
            // Yes gives every inserted step a scene of its own, No reuses the existing scenes, and
            // Cancel inserts nothing.
            QTest::addRow("%s, Yes", kind) << kind << int(UserPrompts::Yes) << count << count;
            QTest::addRow("%s, No", kind) << kind << int(UserPrompts::No) << count << 0;
            QTest::addRow("%s, Cancel", kind) << kind << int(UserPrompts::Cancel) << 0 << 0;
        }
    }

    void drops()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        QFETCH(int, inserted);
        QFETCH(int, newScenes);
        const QStringList before = ProjectSnapshot::take(*m_project);
        const int scenes = m_project->getProjectScenesCount();
        NvMimeData data;
        if (kind == QLatin1String("scenes"))
            data.setScenes({m_project->getProjectSceneAt(4), m_project->getProjectSceneAt(5)});
        else
            data.setPrograms({m_project->getProjectProgramAt(0)});
        m_prompts->buttons.enqueue(UserPrompts::Button(answer));
        // Row 4 is past the end of the four-step program, so the drop appends and the new steps
        // start at index 4.
        sendDrop(&data, Qt::CopyAction, dropPointBefore(4));
        QCOMPARE(m_prompts->asked.constLast().title, QStringLiteral("Copy scenes?"));
        QCOMPARE(m_program->getStepCount(), 4 + inserted);
        QCOMPARE(m_project->getProjectScenesCount(), scenes + newScenes);
        QList<int> rows;
        for (int i = 0; i < inserted; ++i)
            rows << 4 + i;
        // The inserted rows become the selection, such as 4 to 8 for the dropped program. After
        // Cancel the list is empty, and so must the selection be.
        QCOMPARE(selectedRows(), rows);
        if (inserted == 0) {
            QCOMPARE(m_stack.count(), 0);
            return;
        }
        QCOMPARE(m_stack.count(), 1);
        m_stack.undo();
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
    }

    void dropRefusals()
    {
        // Scenes with programs, a program onto itself, and no list at all ask nothing.
        QCOMPARE(projectProgramDropMimeData(m_project.get(), m_program, {m_project->getProjectSceneAt(0)},
                                           QList<QSharedPointer<ProjectProgram>>{m_project->getProjectProgramAt(0)},
                                           0, &m_stack),
                 -1);
        QCOMPARE(projectProgramDropMimeData(m_project.get(), m_program, {},
                                           QList<QSharedPointer<ProjectProgram>>{m_program}, 0, &m_stack),
                 -1);
        NvMimeData empty;
        QCOMPARE(projectProgramDropMimeData(m_project.get(), m_program, &empty, 0, &m_stack), -1);
        QCOMPARE(projectProgramDropMimeData(m_project.get(), m_program, &empty, -1, &m_stack), -1);
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(m_stack.count(), 0);
    }

    void moveRowsByADrop()
    {
        // The seven steps have equal times, so a move can be recognised by the step objects alone,
        // not by what the rows show.
        showProgram(programtest::timedProgram(m_project.get(), QVector<StepTimes>(7, StepTimes{0, 1000}).toList()));
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QSharedPointer<ProgramStep> one = m_program->getStep(1);
        const QSharedPointer<ProgramStep> two = m_program->getStep(2);
        selectRows({1, 2});
        // mimeData() hands a new object to its caller, hence the unique_ptr, which keeps it alive
        // during the drop.
        std::unique_ptr<QMimeData> data(m_table->model()->mimeData(view()->selectionModel()->selectedIndexes()));
        // The target row is counted before the steps are taken out. Moving 1 and 2 before 5 turns
        // 0 1 2 3 4 5 6 into 0 3 4 1 2 5 6, so they end up at 3 and 4, not at 5 and 6.
        sendDrop(data.get(), Qt::MoveAction, dropPointBefore(5));
        QCOMPARE(m_program->getStep(3), one);
        QCOMPARE(m_program->getStep(4), two);
        QCOMPARE(selectedRows(), (QList<int>{3, 4}));
        QCOMPARE(m_stack.count(), 1);
        m_stack.undo();
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
    }

    void keyboardSelection()
    {
        showProgram(programtest::timedProgram(m_project.get(), QVector<StepTimes>(7, StepTimes{0, 1000}).toList()));
        view()->setCurrentIndex(m_table->model()->index(1, 0));
        // Removes the selection but leaves row 1 current, and the key counts from the current row.
        selectRows({});
        // Ctrl with a digit selects every so many rows: from row 1 in steps of 3 that gives 1 and
        // 4, and the next, 7, is past the last row, 6.
        QTest::keyClick(view(), Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(selectedRows(), (QList<int>{1, 4}));
        QTest::keyClick(view(), Qt::Key_NumberSign, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(selectedRows(), QList<int>());
        // The stepped selection: every 2nd row from 2 to 6 (1-based), inverted.
        selectRows({1});
        // The rows hit are 1, 3 and 5. Row 1 was selected and is switched off, while 3 and 5 are
        // switched on.
        m_table->selectEveryNElement(2, 1, 6, SelectionDialog::Invert);
        QCOMPARE(selectedRows(), (QList<int>{3, 5}));
    }

    void selectionSignals()
    {
        QSignalSpy steps(m_table.get(), &ProjectProgramTable::selectedStepsChanged);
        QSignalSpy scene(m_table.get(), &ProjectProgramTable::ActiveProjectSceneChanged);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view()->visualRect(m_table->model()->index(2, 0)).center());
        QCOMPARE(steps.count(), 1);
        QCOMPARE(steps.first().first().value<QList<QSharedPointer<ProgramStep>>>(),
                 QList<QSharedPointer<ProgramStep>>{m_program->getStep(2)});
        // The scene signal may come more than once for a click; what counts is that the last one
        // carries the clicked step's scene.
        QCOMPARE(scene.constLast().first().value<QSharedPointer<ProjectScene>>(),
                 m_program->getStep(2)->getProjectScene());
        steps.clear();
        scene.clear();
        m_table->setSelectedSteps({m_program->getStep(0), m_program->getStep(3)});
        QCOMPARE(selectedRows(), (QList<int>{0, 3}));
        // A selection set from code emits neither signal, so another view can pass its selection
        // on to the table without getting it back.
        QCOMPARE(steps.count(), 0);
        QCOMPARE(scene.count(), 0);
    }

    void toolBarAppliesToTheSelection()
    {
        selectRows({0, 2});
        m_table->riseTimeEdit()->setTime(ms(1500));
        // A tool bar edit goes to the selected steps, here 0 and 2, while step 1 between them
        // keeps its rise time.
        QCOMPARE(m_program->getStep(0)->getSwitchInTime(), ms(1500));
        QCOMPARE(m_program->getStep(2)->getSwitchInTime(), ms(1500));
        QVERIFY(m_program->getStep(1)->getSwitchInTime() != ms(1500));
        QTest::mouseClick(m_table->lastTimeCell()->infBox(), Qt::LeftButton);
        QVERIFY(m_program->getStep(0)->getInfiniteTime());
        QVERIFY(m_program->getStep(2)->getInfiniteTime());
        QSharedPointer<ProjectEvent> event;
        for (const QSharedPointer<ProjectEvent>& candidate : m_project->getEventList()) {
            // Takes the first event of either type; the QVERIFY after the loop stops the test if
            // the fixture has none.
            if (!event && (candidate->getEventType() == ProjectEvent::PowerOn
                           || candidate->getEventType() == ProjectEvent::Internal))
                event = candidate;
        }
        QVERIFY(event);
        m_table->eventComboBox()->setCurrentProjectEvent(event);
        QCOMPARE(m_program->getStep(2)->getProjectEvent(), event);
        // Row 0 of the event box stands for no event and clears the one just set.
        m_table->eventComboBox()->setCurrentIndex(0);
        QVERIFY(!m_program->getStep(2)->getProjectEvent());
        QCOMPARE(m_stack.count(), 0);
    }

    void correctnessText()
    {
        // The first step lasts 5 ms, under the 10 ms minimum. The second has a length of 0 but is
        // infinite, and the expected text has no complaint about it.
        showProgram(programtest::timedProgram(m_project.get(), {{0, 5}, {0, 0, true}}));
        m_program->getStep(1)->setProjectScene(m_project->getProjectSceneAt(2));  // no zone, as the program
        m_table->setProjectProgram(m_program);
        QVERIFY(!m_table->isCorrect());
        QCOMPARE(m_table->correctnessString(), QStringLiteral("Step 1 length is too short. Minimum length is 0.010s\n"));
        QVERIFY(m_table->checkAction()->isVisible());
        // Exactly 10 ms is accepted. The step is changed directly, and the table has to notice by
        // itself and hide the check action.
        m_program->getStep(0)->setStepTime(ms(10));
        QVERIFY(m_table->isCorrect());
        QVERIFY(!m_table->checkAction()->isVisible());
    }

    void correctionIsOneUndoStep()
    {
        // Step 1 too short, step 2 without a scene, step 3 on a scene of another zone that
        // the zone's smartphone page lists.
        const QSharedPointer<ProjectZone> zone = m_project->getProjectZoneAt(1);
        const QSharedPointer<ProjectZone> other = m_project->getProjectZoneAt(0);
        showProgram(programtest::timedProgram(m_project.get(), {{0, 5}, {0, 1000}, {0, 1000}}));
        m_program->setProjectZone(zone);
        // Steps 1 and 2 get scenes in the program's zone, so the zone error is left to step 3.
        // Step 2 then loses its scene altogether.
        for (int i = 0; i < 2; ++i)
            m_program->getStep(i)->getProjectScene()->setProjectZone(zone);
        m_program->getStep(1)->setProjectScene(nullptr);
        const QSharedPointer<ProjectScene> listed = m_program->getStep(2)->getProjectScene();
        listed->setProjectZone(other);
        other->smartphoneZone()->addItem(QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(listed)));
        m_table->setProjectProgram(m_program);
        QCOMPARE(m_table->correctnessString(),
                 QStringLiteral("Step 1 length is too short. Minimum length is 0.010s\n"
                                "Step 2 scene is null\n"
                                "Step 3 scene zone is different than program zone\n"));
        const QStringList before = ProjectSnapshot::take(*m_project);

        // Declining the smartphone question changes nothing and leaves no macro open.
        m_prompts->buttons << UserPrompts::Yes << UserPrompts::No;
        clickTool(m_table->checkAction());
        QCOMPARE(m_prompts->asked.constLast().title, QStringLiteral("Info"));
        // QUndoStack counts a macro from the moment it is opened, so a count of 0 rules out one
        // left open; canUndo() would be false in that case too.
        QCOMPARE(m_stack.count(), 0);
        QVERIFY(m_stack.index() == 0 && m_stack.canUndo() == false);
        QVERIFY(m_table->checkAction()->isVisible());

        m_prompts->buttons << UserPrompts::Yes << UserPrompts::Yes;
        clickTool(m_table->checkAction());
        QVERIFY(m_table->isCorrect());
        QVERIFY(!m_table->checkAction()->isVisible());
        // The length is raised from 5 ms to the minimum, not to some default.
        QCOMPARE(m_program->getStep(0)->getStepTime(), ms(10));
        // The missing scene is replaced by a new one, named after the program and the step, which
        // must also be in the project's own list.
        QCOMPARE(m_program->getStep(1)->getProjectScene()->getName(), QStringLiteral("Timed - step 2"));
        QVERIFY(m_project->getProjectSceneList().contains(m_program->getStep(1)->getProjectScene()));
        // The scene itself moves to the program's zone, and it has to leave the other zone's
        // smartphone page too, which is what the second question was about.
        QCOMPARE(listed->getProjectZone(), zone);
        QVERIFY(!other->smartphoneZone()->hasScene(listed));
        // All three corrections are gathered in one macro, whose text is that of the zone change.
        QCOMPARE(m_stack.count(), 1);
        QCOMPARE(m_stack.text(0), QStringLiteral("Change zone"));
        m_stack.undo();
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
        // Undo brings back the errors as well, and the table must report them again.
        QVERIFY(!m_table->isCorrect());
    }
};

NV_TEST_MAIN(TestProgramStepTable)
#include "tst_programsteptable.moc"
