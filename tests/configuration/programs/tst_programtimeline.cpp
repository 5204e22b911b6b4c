// The program timeline: the layout of the steps in time, the range and cursor, an empty
// program, and the mouse: switch-in and boundary drags, moving selected steps, the seeded
// group stretch, drops, and the step menu with its dialogs.

#include "configuration/programs/programtesthelpers.h"
#include "configuration/programs/programtimeline.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/selectscenedialog.h"
#include "configuration/programs/timeeditdialog.h"
#include "core/randomsource.h"
#include "model/nvmimedata.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QTimer>
#include <QUndoStack>

using programtest::ms;
using programtest::StepTimes;

// All tests but the last call show() to lay out a program, turn times into pixels with x(), send
// synthetic events to the widget and read the results back from the program's steps. The events go
// through sendEvent, so each one has been handled in full by the time the helper returns and the
// next check can follow at once. Step times are written as pairs in milliseconds, switch-in first
// and holding time second: {1000, 5000} is a step of 6 s.
class TestProgramTimeline : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // The project owns what the timeline works on. The timeline gets only raw pointers to the
    // project and to m_stack, so both have to outlive it. The members are declared in that order
    // and cleanup() takes them down in reverse.
    std::unique_ptr<Project> m_project;
    QUndoStack m_stack;
    std::unique_ptr<ProgramTimeline> m_timeline;
    QSharedPointer<ProjectProgram> m_program;

    // A timeline at 40 pixels per second over the whole program.
    void show(const QList<StepTimes>& steps, bool loop = false, int endMs = 0)
    {
        // The program is complete, with its loop flag and end time, before the timeline gets it,
        // and the length is read only after that. The width depends on that length: 11 s give 11 *
        // 40 + 20 = 460 pixels, where the 20 are the margin that the scale leaves out. A length of
        // 0 falls back to 660 pixels.
        m_program = programtest::timedProgram(m_project.get(), steps);
        m_program->setLoopProgram(loop);
        m_program->setEndTime(ms(endMs));
        m_timeline.reset(new ProgramTimeline);
        m_timeline->setProject(m_project.get());
        m_timeline->setUndoStack(&m_stack);
        m_timeline->setProjectProgram(m_program);
        const float length = m_timeline->getLengthSec();
        m_timeline->resize(length > 0 ? int(length * 40) + 20 : 660, 120);
        m_timeline->show();
        // A failed QVERIFY in a helper leaves only the helper, not the test that called it. The
        // test then goes on without the range set below, so later failures may just follow from
        // this one.
        QVERIFY(QTest::qWaitForWindowExposed(m_timeline.get()));
        // The range is set last, when the width is final, because pixels per second come from
        // both: (460 - 20) / 11 = 40.
        m_timeline->setRange(0, length);
    }
    QSharedPointer<ProgramStep> step(int i) const { return m_program->getStep(i); }
    // The result holds for the present range and width only. Calls such as drag(QPoint(x(3.0f),
    // ...)) work out both points before the first event is sent, so a layout that changes during
    // the drag does not shift its target.
    int x(float sec) const { return m_timeline->secToPos(sec); }
    // The row within the band decides what a press takes hold of: the tests use the top edge for
    // switch-in handles, the bottom edge for step boundaries and the middle for the step itself.
    int top() const { return m_timeline->getTimelineRect().top(); }
    int bottom() const { return m_timeline->getTimelineRect().bottom(); }
    int middle() const { return m_timeline->getTimelineRect().center().y(); }
    // Qt expects button to be the one that changed and buttons to be the state after the event. A
    // press therefore has the left button in both, a release has it in button only, and a move has
    // NoButton with whatever is still held.
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, pos, m_timeline->mapToGlobal(pos), button, buttons, modifiers);
        QApplication::sendEvent(m_timeline.get(), &event);
    }
    // Hover onto the start point, press, drag to the end point and release, as a user would.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A move without buttons comes first, so the widget has seen the pointer over the handle
        // before the press, with the same modifiers as the drag.
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, modifiers);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        // The drag arrives in two moves, the first already at the end height. From x 40 to x 120
        // it passes x 80, so the outcome has to be right after an intermediate position too.
        const QPoint half((from.x() + to.x()) / 2, to.y());
        mouse(QEvent::MouseMove, half, Qt::NoButton, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void click(QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, modifiers);
        mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // Opens the step menu at the point and picks the entry once it is up.
    void chooseFromMenu(QPoint pos, const QString& entry)
    {
        // The timer is set before the event is sent, because sendEvent does not return while the
        // menu is open. The zero timer fires inside the menu's own event loop and finds the menu
        // as the active popup.
        QTimer::singleShot(0, this, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions()) {
                if (action->text() == entry) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            // The menu is closed before the failure is reported: QFAIL only leaves this lambda,
            // and an open menu would keep sendEvent below from returning.
            menu->close();
            QFAIL(qPrintable(entry));
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_timeline->mapToGlobal(pos));
        QApplication::sendEvent(m_timeline.get(), &event);
    }
    // Both getters return a QTime used as a duration, so the milliseconds since midnight are its
    // length: 0:00:05 gives 5000.
    int stepMs(int i) const { return step(i)->getStepTime().msecsSinceStartOfDay(); }
    int riseMs(int i) const { return step(i)->getSwitchInTime().msecsSinceStartOfDay(); }

private slots:
    void initTestCase() { m_prompts = ScriptedPrompts::install(); }

    void init()
    {
        // The prompts are installed once for the whole run, so an answer that one test queued and
        // did not use would otherwise be given to a question of the next.
        m_prompts->buttons.clear();
        m_prompts->asked.clear();
        m_project = programtest::fixtureProject();
        m_stack.clear();
    }

    void cleanup()
    {
        // The order matters. The timeline goes first, as it holds pointers to the stack and the
        // project. The undo commands go next, while the steps they work on still exist. The
        // references are released through the project, so that has to happen before it is deleted.
        m_timeline.reset();
        m_stack.clear();
        ProjectFixture::releaseReferences(*m_project);
        m_project.reset();
        // Takes out the seeded source that seededGroupStretch() installs, so its number sequence
        // does not run on into later tests.
        RandomSource::install(nullptr);
    }

    void layout_data()
    {
        // QTest checks the type of each value against its column, which is why the rows spell out
        // their numbers as floats.
        QTest::addColumn<bool>("loop");
        QTest::addColumn<float>("length");
        QTest::addColumn<float>("secondStart");
        // The steps last 6 s and 5 s, so the second starts at 6 s in both rows. Not looped, the 4
        // s end time is added: 6 + 5 + 4 = 15. Looped, the end time does not count and the length
        // is 11 + 1 = 12, the extra second being as long as the first step's switch-in.
        QTest::newRow("not looped") << false << 15.0f << 6.0f;
        QTest::newRow("looped") << true << 12.0f << 6.0f;
    }

    void layout()
    {
        QFETCH(bool, loop);
        QFETCH(float, length);
        QFETCH(float, secondStart);
        show({{1000, 5000}, {2000, 3000}}, loop, 4000);
        QCOMPARE(m_timeline->getStepStart(step(0)), 0.0f);
        QCOMPARE(m_timeline->getStepStart(step(1)), secondStart);
        QCOMPARE(m_timeline->getLengthSec(), length);
        QCOMPARE(m_timeline->stepAtSec(3.0f), step(0));
        QCOMPARE(m_timeline->stepAtSec(10.0f), step(1));
        // A boundary belongs to no step.
        QVERIFY(!m_timeline->stepAtSec(6.0f));
        QVERIFY(!m_timeline->stepAtSec(0.0f));
        // An infinite step holds for ten seconds.
        step(0)->setInfiniteTime(true);
        // The holding time of 5 s is drawn as 10 s, and the switch-in still comes on top: 1 + 10 =
        // 11.
        QCOMPARE(m_timeline->getStepStart(step(1)), 11.0f);
    }

    void rangeAndCursor()
    {
        show({{1000, 5000}, {2000, 3000}});
        QSignalSpy range(m_timeline.get(), &ProgramTimeline::rangeChanged);
        // Bounds given the wrong way round are stored in order, as 2 to 8, but the signal passes
        // them on as they were given, 8 and then 2. A receiver cannot rely on the first argument
        // being the smaller.
        m_timeline->setRange(8, 2);
        QCOMPARE(m_timeline->getFromSec(), 2.0f);
        QCOMPARE(m_timeline->getToSec(), 8.0f);
        QCOMPARE(range.count(), 1);
        QCOMPARE(range.first().at(0).toFloat(), 8.0f);
        QCOMPARE(range.first().at(1).toFloat(), 2.0f);
        QCOMPARE(m_timeline->getOffsetSec(), 2.0f);
        QCOMPARE(m_timeline->getPixelsPerSecond(), float(m_timeline->width() - 20) / 6.0f);

        QSignalSpy cursor(m_timeline.get(), &ProgramTimeline::secCursorChanged);
        m_timeline->setSecCursor(4);
        // A negative time is held at 0 and still announced, which makes two signals for two calls.
        m_timeline->setSecCursor(-3);
        QCOMPARE(m_timeline->getSecCursor(), 0.0f);
        QCOMPARE(cursor.count(), 2);
        // While a step is being edited the cursor is locked: the 5 s are ignored and it stays at
        // 0.
        m_timeline->setEditStep(step(0));
        m_timeline->setSecCursor(5);
        QCOMPARE(m_timeline->getSecCursor(), 0.0f);
    }

    void emptyProgramKeepsItsScale()
    {
        show({});
        QCOMPARE(m_timeline->getLengthSec(), 0.0f);
        const float scale = m_timeline->getPixelsPerSecond();
        QVERIFY(std::isfinite(scale) && scale > 0.0f);
        // A range of no width would mean a division by zero, so the scale in use before has to
        // stay.
        m_timeline->setRange(3, 3);
        QCOMPARE(m_timeline->getPixelsPerSecond(), scale);
        m_timeline->setZoomMode(true);
        m_timeline->resize(300, 60);
        QVERIFY(std::isfinite(m_timeline->getPixelsPerSecond()));
        // Painting the band, scale and markers only.
        m_timeline->slotMarkersChanged({1.0f});
        // grab() renders the widget at once, which runs its painting code for a program without
        // steps.
        QVERIFY(!m_timeline->grab().isNull());
        QVERIFY(std::isfinite(m_timeline->posToSec(QPoint(50, 10))));
    }

    void switchInDrag()
    {
        show({{1000, 5000}, {1000, 5000}});
        // The switch-in handle of the first step, two seconds to the right.
        drag(QPoint(x(1.0f), top()), QPoint(x(3.0f), top()));
        // The handle moves time between the two parts of the step and leaves its sum alone: 1 + 5
        // s become 3 + 3 s. That is why the next drag can find the handle at 3 s.
        QCOMPARE(riseMs(0), 3000);
        QCOMPARE(stepMs(0), 3000);
        // Further than its whole length stops at switch-in 6 s and step time 0.
        drag(QPoint(x(3.0f), top()), QPoint(x(9.0f), top()));
        QCOMPARE(riseMs(0), 6000);
        QCOMPARE(stepMs(0), 0);
        // Dragging a handle writes the times straight into the step and puts no command on the
        // undo stack, unlike moving steps in moveSelectedSteps().
        QCOMPARE(m_stack.count(), 0);
    }

    void boundaryDrag_data()
    {
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("secondStepMs");
        QTest::addColumn<float>("thirdStart");
        // The boundary at 6 s is pulled to 7 s, so the first step holds for 6 s. Without Ctrl the
        // second step keeps its 1 + 5 s and the third starts at 7 + 6 = 13. With Ctrl the second
        // gives up the second gained, holds for 4 s, and the third stays at 12.
        QTest::newRow("later steps move") << false << 5000 << 13.0f;
        QTest::newRow("Ctrl keeps the end") << true << 4000 << 12.0f;
    }

    void boundaryDrag()
    {
        QFETCH(bool, ctrl);
        QFETCH(int, secondStepMs);
        QFETCH(float, thirdStart);
        show({{1000, 5000}, {1000, 5000}, {1000, 5000}});
        drag(QPoint(x(6.0f), bottom()), QPoint(x(7.0f), bottom()), ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(stepMs(0), 6000);
        QCOMPARE(stepMs(1), secondStepMs);
        QCOMPARE(m_timeline->getStepStart(step(2)), thirdStart);
    }

    void selectionClicks()
    {
        show({{0, 5000}, {0, 5000}, {0, 5000}, {0, 5000}});
        QSignalSpy selection(m_timeline.get(), &ProgramTimeline::selectedStepsChanged);
        click(QPoint(x(2.5f), middle()));
        QCOMPARE(m_timeline->getSelectedSteps(), QList<QSharedPointer<ProgramStep>>{step(0)});
        QCOMPARE(selection.count(), 1);
        // Ctrl and Shift clicks change the drawn selection without announcing it.
        click(QPoint(x(17.5f), middle()), Qt::ControlModifier);
        click(QPoint(x(12.5f), middle()), Qt::ShiftModifier);
        // The list keeps the order of selection, not that of the program. Shift starts from the
        // step clicked last, here the fourth, so the third is added and the second is left out.
        QCOMPARE(m_timeline->getSelectedSteps(),
                 (QList<QSharedPointer<ProgramStep>>{step(0), step(3), step(2)}));
        QCOMPARE(selection.count(), 1);
        // The same list again announces nothing.
        m_timeline->setSelectedSteps(m_timeline->getSelectedSteps());
        QCOMPARE(selection.count(), 1);
    }

    void moveSelectedSteps()
    {
        show({{0, 5000}, {0, 5000}, {0, 5000}, {0, 5000}});
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QSharedPointer<ProgramStep> first = step(0);
        click(QPoint(x(2.5f), middle()));
        QSignalSpy selection(m_timeline.get(), &ProgramTimeline::selectedStepsChanged);
        drag(QPoint(x(2.5f), middle()), QPoint(x(12.5f), middle()));
        // The drop point lies in the third step and the moved step lands in front of it. That is
        // index 1, not 2, because its own old place at the front is gone.
        QCOMPARE(m_program->getStepIndex(first), 1);
        QCOMPARE(selection.count(), 1);
        QVERIFY(!m_timeline->isInsertCursorShown());
        QCOMPARE(m_stack.count(), 1);
        // Beyond the end moves to the end; left of 0 to the front.
        drag(QPoint(x(7.5f), middle()), QPoint(m_timeline->width() + 20, middle()));
        QCOMPARE(m_program->getStepIndex(first), 3);
        drag(QPoint(x(17.5f), middle()), QPoint(5, middle()));
        QCOMPARE(m_program->getStepIndex(first), 0);
        QCOMPARE(m_stack.count(), 3);
        // Each of the three moves is one command, and undoing them all has to give exactly the
        // project recorded before the first click.
        while (m_stack.canUndo())
            m_stack.undo();
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
    }

    void seededGroupStretch()
    {
        // The stretch spreads rounding leftovers at random, and a fixed seed makes the outcome the
        // same in each run.
        RandomSource::install(new RandomSource(42));
        // A group of 10 s (steps 1 and 2) before a step of 6 s: 640 px over 16 s.
        show({{333, 4667}, {1111, 3889}, {1000, 5000}});
        QCOMPARE(m_timeline->getPixelsPerSecond(), 40.0f);
        click(QPoint(x(2.5f), middle()));
        click(QPoint(x(7.5f), middle()), Qt::ShiftModifier);
        QCOMPARE(m_timeline->getSelectedSteps().size(), 2);
        // The group's end handle is the boundary of the step after it, at 10 s.
        drag(QPoint(x(10.0f), bottom()), QPoint(x(15.0f), bottom()));
        const int total = riseMs(0) + stepMs(0) + riseMs(1) + stepMs(1);
        // The exact products are 499.5, 7000.5, 1666.5 and 5833.5 ms. Rounded one by one they
        // would miss 15000 by 2 ms, so the sum is checked exactly and the single times only to
        // within 2 ms.
        QCOMPARE(total, 15000);
        QCOMPARE(m_timeline->getStepStart(step(2)), 15.0f);
        // Each time was scaled by 1.5, give or take the spread milliseconds.
        QVERIFY(qAbs(riseMs(0) - 500) <= 2 && qAbs(stepMs(0) - 7000) <= 2);
        QVERIFY(qAbs(riseMs(1) - 1667) <= 2 && qAbs(stepMs(1) - 5833) <= 2);
        QCOMPARE(stepMs(2), 5000);
    }

    void stretchOfZeroTimesEnds()
    {
        // Nothing in the group can take the remainder: the spreading stops.
        show({{0, 0, true}, {0, 0}, {1000, 5000}});
        // The second step has no width and could not be clicked, so the selection is set directly.
        // The infinite step before it is drawn 10 s long, which puts the group's handle at 10 s.
        m_timeline->setSelectedSteps({step(0), step(1)});
        drag(QPoint(x(10.0f), bottom()), QPoint(x(12.0f), bottom()));
        QCOMPARE(stepMs(1), 0);
        QVERIFY(step(0)->getInfiniteTime());
    }

    void dropsOfScenes()
    {
        show({{0, 5000}, {0, 5000}});
        NvMimeData data;
        data.setScenes({m_project->getProjectSceneAt(4)});
        const QPoint boundary(x(5.0f), middle());
        QDragEnterEvent enter(boundary, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_timeline.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(boundary, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_timeline.get(), &move);
        QVERIFY(m_timeline->isInsertCursorShown());
        // The answer is queued before the drop is sent, because sendEvent runs the whole drop
        // handler before it returns.
        m_prompts->buttons.enqueue(UserPrompts::No);
        QSignalSpy selection(m_timeline.get(), &ProgramTimeline::selectedStepsChanged);
        QDropEvent drop(boundary, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_timeline.get(), &drop);
        // Exactly on a boundary no step is hit: the new step goes to the end.
        QCOMPARE(m_program->getStepCount(), 3);
        QCOMPARE(step(2)->getProjectScene(), m_project->getProjectSceneAt(4));
        QCOMPARE(m_timeline->getSelectedSteps(), QList<QSharedPointer<ProgramStep>>{step(2)});
        QCOMPARE(selection.count(), 1);
        QVERIFY(!m_timeline->isInsertCursorShown());
        QCOMPARE(m_stack.count(), 1);
    }

    void stepMenu()
    {
        show({{0, 5000}, {0, 5000}, {0, 5000}, {0, 5000}});
        click(QPoint(x(2.5f), middle()));
        click(QPoint(x(12.5f), middle()), Qt::ShiftModifier);
        QCOMPARE(m_timeline->getSelectedSteps().size(), 3);

        nvtest::whenModalShown<TimeEditDialog>([](TimeEditDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Step properties"));
            QVERIFY(!dialog->findChild<QCheckBox*>()->isVisible());
            dialog->findChild<QTimeEdit*>()->setTime(QTime(0, 0, 2, 500));
            dialog->accept();
        });
        chooseFromMenu(QPoint(x(7.5f), middle()), QStringLiteral("Rising time"));
        QVERIFY(nvtest::modalHandled());
        // The entry works on the whole selection although only the second step was under the
        // pointer. The fourth step is not selected and keeps its 0.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(riseMs(i), 2500);
        QCOMPARE(riseMs(3), 0);

        nvtest::whenModalShown<TimeEditDialog>([](TimeEditDialog* dialog) {
            dialog->findChild<QTimeEdit*>()->setTime(QTime(0, 0, 4));
            dialog->setInf(true);
            dialog->accept();
        });
        // The new switch-in times have moved the steps: the second now runs from 7.5 s to 15 s, so
        // 10 s lies inside it.
        chooseFromMenu(QPoint(x(10.0f), middle()), QStringLiteral("Last time"));
        QVERIFY(step(1)->getInfiniteTime());
        // The infinite flag does not replace the holding time: the 4 s from the dialog are stored
        // beside it.
        QCOMPARE(stepMs(1), 4000);

        nvtest::whenModalShown<SelectSceneDialog>([](SelectSceneDialog* dialog) {
            dialog->comboBox()->setCurrentIndex(5);
            dialog->accept();
        });
        chooseFromMenu(QPoint(x(3.0f), middle()), QStringLiteral("Step scene"));
        QCOMPARE(step(2)->getProjectScene(), m_project->getProjectSceneAt(5));
        // Times and scenes changed through the menu leave no undo command, so the deletion below
        // is the first one on the stack.
        QCOMPARE(m_stack.count(), 0);

        QSignalSpy toEdit(m_timeline.get(), &ProgramTimeline::stepsToEdit);
        chooseFromMenu(QPoint(x(3.0f), middle()), QStringLiteral("Edit"));
        QCOMPARE(toEdit.count(), 1);

        // Deleting is one undo step that brings every step back at its place.
        const QStringList beforeDelete = ProjectSnapshot::take(*m_project);
        chooseFromMenu(QPoint(x(3.0f), middle()), QStringLiteral("Delete"));
        QCOMPARE(m_program->getStepCount(), 1);
        QVERIFY(m_timeline->getSelectedSteps().isEmpty());
        QCOMPARE(m_stack.count(), 1);
        m_stack.undo();
        PROGRAM_COMPARE_SNAPSHOT(beforeDelete, *m_project);

        // A right click beside the selection opens no menu.
        QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(x(17.5f), middle()));
        QApplication::sendEvent(m_timeline.get(), &outside);
        // A new event counts as accepted until a handler ignores it, so false shows that the
        // timeline turned the click down.
        QVERIFY(!outside.isAccepted());
    }

    void overviewDrivesTheRange()
    {
        m_program = programtest::timedProgram(m_project.get(), {{0, 10000}, {0, 10000}});
        // This test uses a local host instead of m_timeline, so the pixel helpers above must not
        // be called here. The host is destroyed when the test returns, before cleanup() deletes
        // the project it points to.
        ProgramTimelineWidget host;
        host.setProject(m_project.get());
        host.setUndoStack(&m_stack);
        host.resize(660, 200);
        host.setProjectProgram(m_program);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        ProgramTimeline* overview = host.overview();
        QVERIFY(overview->isZoomMode());
        QVERIFY(overview->height() <= 50);
        overview->setRange(5, 10);
        QCOMPARE(host.timeline()->getFromSec(), 5.0f);
        QCOMPARE(host.timeline()->getToSec(), 10.0f);
        // Wheel up without Ctrl when the range start is within a quarter range of the end.
        overview->setRange(19.5, 21.5);
        const QPoint centre = overview->getTimelineRect().center();
        QWheelEvent wheel(centre, overview->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(overview, &wheel);
        QCOMPARE(overview->getFromSec(), 19.5f);
        // With Ctrl it zooms out around the range.
        QWheelEvent zoomOut(centre, overview->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(overview, &zoomOut);
        // One notch doubles the range around its centre at 20.5 s, from 2 s to 4 s. The end of
        // 22.5 s may lie beyond the program's 20 s.
        QCOMPARE(host.timeline()->getFromSec(), 18.5f);
        QCOMPARE(host.timeline()->getToSec(), 22.5f);

        // The host passes selections both ways without echoing them back.
        QSignalSpy out(&host, &ProgramTimelineWidget::selectedStepsChanged);
        host.setSelectedSteps({m_program->getStep(1)});
        QCOMPARE(host.timeline()->getSelectedSteps(), QList<QSharedPointer<ProgramStep>>{m_program->getStep(1)});
        QCOMPARE(out.count(), 0);
    }
};

NV_TEST_MAIN(TestProgramTimeline)
#include "tst_programtimeline.moc"
