// Editing a fixture show in the layer table with the mouse and the keyboard: element
// drags (move, copy, refused, Escape), drops from the element lists, corner edits,
// markers, layers, and the element parameters panel.

#include "support/testenv.h"

#include "model/movielayer.h"
#include "model/movielayerslist.h"
#include "model/moviemarkerslist.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "shows/movieelementparamswidget.h"
#include "widgets/movietimeedit.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "showtesthelpers.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QUndoStack>
#include <QtTest>

using namespace showtest;

namespace {

// Edits a show through synthetic mouse, key and drag events, then checks the model, the undo stack
// and the way back. Each test builds its own Editor, which owns the project, the stack and the
// table and takes a snapshot before the first edit; undoRestores unwinds the stack and compares
// with that snapshot. Rows count downwards and layers upwards, so with the four layers of the
// fixture row r shows layer 3 - r. A test that drags sets the drag's outcome first, then moves the
// mouse.
struct Editor
{
    Editor()
        : project(ProjectFixture::build(QStringLiteral("NV515")))
    {
        ProjectFixture::addShows(*project);
        show = fixtureShow(*project);
        // Rows 2 and 1 (layers 1 and 2) get one element each, clear of the others.
        a = addScene(*project, show->layer(1), 8000);
        b = addScene(*project, show->layer(2), 9000);
        // Taken after a and b are in place, because addScene does not go through the undo stack:
        // an earlier snapshot would lack them and could not match after undoRestores.
        before = ProjectSnapshot::take(*project);
        table.setProject(project.get());
        table.setUndoStack(&stack);
        table.resize(1100, 400);
        table.setMovie(show);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Comes last, on the exposed table, so that the time scale is set for a viewport that
        // already has its size on screen.
        twentyMsPerPixel(table);
    }

    // Clicks a, then Ctrl+clicks b: both selected.
    void selectBoth()
    {
        // Both clicks land 1000 ms behind the start of their element: a begins at 8000 on row 2, b
        // at 9000 on row 1.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(table, 2, 9000));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ControlModifier, pointAt(table, 1, 10000));
    }

    // Presses on a at 10 s and pulls the mouse down within its row.
    void dragFromRowTwoAtTenSeconds(Qt::KeyboardModifiers modifiers)
    {
        // The fraction counts from the bottom of the row, so going from 0.7 to 0.2 moves down.
        // Time and row stay the same: where the elements land is decided by the drag runner, not
        // by the release point.
        const QPoint press = pointAt(table, 2, 10000, 0.7);
        QTest::mousePress(table.viewport(), Qt::LeftButton, modifiers, press);
        leftDragMove(table.viewport(), pointAt(table, 2, 10000, 0.2), modifiers);
        QTest::mouseRelease(table.viewport(), Qt::LeftButton, modifiers, pointAt(table, 2, 10000, 0.2));
    }

    // Leaves the stack with nothing to undo, so it also serves tests with several commands. A
    // mismatch fails the running test and prints the first line that differs, but returns from
    // this helper only.
    void undoRestores()
    {
        while (stack.canUndo())
            stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // Members are destroyed in reverse order: the table goes first, while the stack and the
    // project, which it was given as plain pointers, still exist.
    std::unique_ptr<Project> project;
    QSharedPointer<ProjectMovie> show;
    QSharedPointer<AbstractMovieElement> a;
    QSharedPointer<AbstractMovieElement> b;
    QStringList before;
    QUndoStack stack;
    MovieLayersTableWidget table;
};

} // namespace

class TestShowTimelineEditing : public QObject
{
    Q_OBJECT

private slots:
    void clicksSelectAndCtrlClickAdds()
    {
        Editor editor;
        editor.selectBoth();
        QVERIFY(editor.a->selected());
        QVERIFY(editor.b->selected());
        // A click (no drag) on one of the selected leaves it alone selected.
        QTest::mouseClick(editor.table.viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(editor.table, 2, 9000));
        QVERIFY(editor.a->selected());
        QVERIFY(!editor.b->selected());
        // Selecting is not an edit and must leave no undo step.
        QCOMPARE(editor.stack.count(), 0);
    }

    // The drag starts at row 2 and 10000 ms and is dropped at row 3 and 12000 ms, so each element
    // moves one row down and 2000 ms later.
    void moveDragIsOneUndoStep()
    {
        Editor editor;
        editor.selectBoth();
        // Neither -1 is an expected value, so the comparisons below also fail if the drag runner
        // is not called.
        int sourceRow = -1;
        int sourceTime = -1;
        QList<int> keys;
        // Stands in for the blocking drag loop and returns the drop action the table then acts on.
        // QVERIFY cannot be used inside, as its plain return does not fit a lambda with a result;
        // returning IgnoreAction makes the undo count below fail instead.
        editor.table.setDragRunner([&](QDrag* drag, Qt::DropAction action) {
            const NvMimeData* data = NvMimeData::fromMimeData(drag->mimeData());
            data->getMovieElementsData(&sourceRow, &sourceTime);
            keys = data->getMovieElements().keys();
            // While the move runs the elements belong to no layer.
            if (editor.show->layer(1)->contains(editor.a) || editor.show->layer(2)->contains(editor.b))
                return Qt::IgnoreAction;
            return deliverDrag(editor.table, drag->mimeData(), action, Qt::NoModifier, 3, 12000, DragEnd::Drop);
        });
        editor.dragFromRowTwoAtTenSeconds(Qt::NoModifier);
        QCOMPARE(sourceRow, 2);
        QCOMPARE(sourceTime, 10000);
        // Keys are row offsets from the pressed row: b on row 1 gives 1 - 2 = -1, a on row 2 gives
        // 0.
        QCOMPARE(keys, (QList<int>{-1, 0}));
        QCOMPARE(editor.stack.count(), 1);
        QCOMPARE(editor.stack.text(0), QStringLiteral("Move elements"));
        // Row 3 shows layer 0, so a goes from layer 1 to layer 0 and b, one row above it, from
        // layer 2 to layer 1.
        QVERIFY(editor.show->layer(0)->contains(editor.a));
        QVERIFY(editor.show->layer(1)->contains(editor.b));
        // Elements keep their distance from the grabbed time: 8000 + (12000 - 10000) = 10000 for
        // a, 9000 + 2000 = 11000 for b.
        QCOMPARE(editor.a->begin().ms(), 10000);
        QCOMPARE(editor.b->begin().ms(), 11000);
        // The drag keeps a stack of its own beside the undo stack; it has to be empty again once
        // the drop is done.
        QCOMPARE(editor.table.dragStack()->count(), 0);
        editor.undoRestores();
    }

    void ctrlDragPastesCopies()
    {
        Editor editor;
        editor.selectBoth();
        // Has to come before the drag, as it decides how the coming drag ends.
        dragTo(editor.table, 3, 12000);
        editor.dragFromRowTwoAtTenSeconds(Qt::ControlModifier);
        QCOMPARE(editor.stack.count(), 1);
        QCOMPARE(editor.stack.text(0), QStringLiteral("Paste elements"));
        QVERIFY(editor.show->layer(1)->contains(editor.a));
        QVERIFY(editor.show->layer(2)->contains(editor.b));
        QCOMPARE(editor.a->begin().ms(), 8000);
        // The layer held two scenes, and the copy of a becomes the third, at 8000 + 2000 = 10000
        // ms. The originals stay where they were.
        QCOMPARE(editor.show->layer(0)->elementsCount(), 3);
        QCOMPARE(editor.show->layer(0)->elementAtIndex(2)->begin().ms(), 10000);
        // One fixture element, a itself and the copy of b.
        QCOMPARE(editor.show->layer(1)->elementsCount(), 3);
        editor.undoRestores();
    }

    void refusedOrEscapedMoveGivesEverythingBack_data()
    {
        QTest::addColumn<int>("msecs");
        QTest::addColumn<bool>("escape");
        // The shift is 7000 - 10000 = -3000, which puts a at 5000 on layer 0, just where the
        // second scene of that layer begins.
        QTest::newRow("overlapping drop") << 7000 << false;
        // The same target as in the successful move, so Escape alone can be the reason that
        // nothing is moved.
        QTest::newRow("escape") << 12000 << true;
    }

    void refusedOrEscapedMoveGivesEverythingBack()
    {
        QFETCH(int, msecs);
        QFETCH(bool, escape);
        Editor editor;
        editor.selectBoth();
        dragTo(editor.table, 3, msecs, escape ? DragEnd::Escape : DragEnd::Drop);
        editor.dragFromRowTwoAtTenSeconds(Qt::NoModifier);
        QCOMPARE(editor.stack.count(), 0);
        QVERIFY(editor.show->layer(1)->contains(editor.a));
        QVERIFY(editor.show->layer(2)->contains(editor.b));
        QCOMPARE(editor.a->begin().ms(), 8000);
        QCOMPARE(editor.table.dragStack()->count(), 0);
        // No row may keep the temporary elements that it was shown during the drag.
        for (int row = 0; row < editor.table.rowCount(); ++row)
            QVERIFY(!editor.table.getMovieLayerWidget(row)->tmpElementsPtr());
        const QStringList after = ProjectSnapshot::take(*editor.project);
        QVERIFY2(after == editor.before, qPrintable(ProjectSnapshot::firstDifference(editor.before, after)));
    }

    void scenesFromTheListLandEndToEndAsCopies()
    {
        Editor editor;
        NvMimeData data;
        const QList<QSharedPointer<ProjectScene>> scenes = {editor.project->getProjectSceneAt(0),
                                                            editor.project->getProjectSceneAt(1),
                                                            editor.project->getProjectSceneAt(2)};
        data.setScenes(scenes);
        // Shift makes the list's drag propose a move; the elements still land as copies.
        const Qt::DropAction taken = deliverDrag(editor.table, &data, Qt::CopyAction | Qt::MoveAction,
                                                 Qt::ShiftModifier, 0, 5000, DragEnd::Drop);
        QCOMPARE(taken, Qt::CopyAction);
        QCOMPARE(editor.stack.count(), 1);
        QCOMPARE(editor.stack.text(0), QStringLiteral("Paste elements"));
        // Row 0 is the topmost layer, index 3 of 4. It holds one element before the drop and 1 + 3
        // = 4 after it.
        const QSharedPointer<MovieLayer> top = editor.show->layer(3);
        QCOMPARE(top->elementsCount(), 4);
        // Scenes from a list all lie under row offset 0. Read back after the drop, they begin at
        // the drop time of 5000 instead of 0, each one starting where the one before ends.
        const auto placed = data.getMovieElements().value(0);
        QCOMPARE(placed->at(0)->begin().ms(), 5000);
        QCOMPARE(placed->at(1)->begin(), placed->at(0)->end());
        QCOMPARE(placed->at(2)->begin(), placed->at(1)->end());
        editor.undoRestores();
    }

    // The fixture show yields no elements for a timeline, so the table has to answer with
    // IgnoreAction and push no command.
    void aShowThatIsNoStreamIsNotAccepted()
    {
        Editor editor;
        NvMimeData data;
        data.setMovies({editor.show});
        QCOMPARE(deliverDrag(editor.table, &data, Qt::CopyAction, Qt::NoModifier, 0, 5000, DragEnd::Drop),
                 Qt::IgnoreAction);
        QCOMPARE(editor.stack.count(), 0);
    }

    void cornerEditIsOneUndoStep()
    {
        Editor editor;
        const QSharedPointer<AbstractMovieElement> scene = editor.show->layer(0)->elementAtIndex(0);
        QCOMPARE(scene->risingTime().ms(), 100);
        // The end of the fade-in: 100 ms at the top of row 3.
        const QPoint corner = pointAt(editor.table, 3, 100, 0.97);
        // A press and release without movement must not leave an empty undo step. The same corner
        // is then pressed again for the real edit.
        QTest::mousePress(editor.table.viewport(), Qt::LeftButton, Qt::NoModifier, corner);
        QTest::mouseRelease(editor.table.viewport(), Qt::LeftButton, Qt::NoModifier, corner);
        QCOMPARE(editor.stack.count(), 0);

        QTest::mousePress(editor.table.viewport(), Qt::LeftButton, Qt::NoModifier, corner);
        QVERIFY(editor.table.timeEdit()->editing());
        leftDragMove(editor.table.viewport(), corner + QPoint(50, 0));
        QTest::mouseRelease(editor.table.viewport(), Qt::LeftButton, Qt::NoModifier, corner + QPoint(50, 0));
        QCOMPARE(editor.stack.count(), 1);
        // The edit maps the pointer over the viewport's width less one pixel.
        const QPoint to = corner + QPoint(50, 0);
        // The formula has no term for the begin of the range, so it holds only while the table's
        // range starts at 0.
        const int expected = qRound(double(to.x()) * editor.table.end().ms() / (editor.table.viewport()->width() - 1));
        QCOMPARE(scene->risingEnd().ms(), expected);
        // Only the corner moves: the scene still ends at 2400 ms, so the longer fade-in is taken
        // from inside the element.
        QCOMPARE(scene->end().ms(), 2400);
        editor.undoRestores();
        QCOMPARE(scene->risingTime().ms(), 100);
    }

    // The cursor stays at 4000 between the two key presses. The second one finds a marker there,
    // so it adds none and pushes no command.
    void spaceTwiceAddsOneMarker()
    {
        Editor editor;
        const int markers = editor.show->markers()->count();
        editor.table.setCursor(MovieTime(4000));
        editor.table.setFocus();
        QTest::keyClick(&editor.table, Qt::Key_Space);
        QTest::keyClick(&editor.table, Qt::Key_Space);
        QCOMPARE(editor.show->markers()->count(), markers + 1);
        QCOMPARE(editor.stack.count(), 1);
        editor.undoRestores();
    }

    void theEleventhLayerIsRefused()
    {
        Editor editor;
        // The show starts with 4 layers and holds at most 10: six of the eight calls add a layer,
        // the last two change nothing.
        for (int i = 0; i < 8; ++i)
            editor.table.slotAddLayer();
        QCOMPARE(editor.show->layerCount(), 10);
        QCOMPARE(editor.table.rowCount(), 10);
        // Refused calls push no command, hence 6 steps and not 8.
        QCOMPARE(editor.stack.count(), 6);
        editor.undoRestores();
        QCOMPARE(editor.table.rowCount(), 4);
    }

    // Four rows go in a single command, so one undo brings all of them back. The table must also
    // cope with a show that has no rows left.
    void removingEveryLayerIsOneStep()
    {
        Editor editor;
        editor.table.selectAll();
        editor.table.removeSelectedLayers();
        QCOMPARE(editor.table.rowCount(), 0);
        QCOMPARE(editor.stack.count(), 1);
        editor.undoRestores();
        QCOMPARE(editor.table.rowCount(), 4);
    }

    void elementTimesAreClampedAtTheNeighbours()
    {
        Editor editor;
        MovieElementParamsWidget panel;
        panel.setUndoStack(&editor.stack);
        panel.setProject(editor.project.get());
        panel.setMovie(editor.show);
        const QSharedPointer<AbstractMovieElement> first = editor.show->layer(0)->elementAtIndex(0);  // 0 .. 2400
        // The panel already has the show at this point, so it has to follow the selection to find
        // its element.
        first->setSelected(true);
        QCOMPARE(panel.movieElement(), first);
        // The panel itself is never shown, so isVisible would be false in any case; isVisibleTo
        // tells whether the box would appear along with its panel.
        QVERIFY(!panel.loopBox()->isVisibleTo(&panel));

        // A start that runs into the next element (5000) ends the element there.
        panel.startField()->setValue(4000);
        // The duration of 2400 ms is kept: 4000 + 2400 = 6400 would pass 5000, so the begin moves
        // back to 5000 - 2400 = 2600. The field has to show the corrected value too.
        QCOMPARE(first->begin().ms(), 2600);
        QCOMPARE(first->end().ms(), 5000);
        QCOMPARE(panel.startField()->value(), 2600);
        // An end beyond the next element's begin stops at it.
        editor.stack.undo();
        // The undo has put the element back to 0 .. 2400. Here the begin stays and only the end is
        // cut, so the duration grows to 5000 ms.
        panel.endField()->setValue(6000);
        QCOMPARE(first->end().ms(), 5000);
        QCOMPARE(first->begin().ms(), 0);
        // A fade-in keeps the duration.
        panel.fadeInField()->setValue(500);
        QCOMPARE(first->risingTime().ms(), 500);
        QCOMPARE(first->end().ms(), 5000);
        editor.undoRestores();
    }

    void aBlendModeGoesToTheWholeSelectionAsOneStep()
    {
        Editor editor;
        MovieElementParamsWidget panel;
        panel.setUndoStack(&editor.stack);
        panel.setMovie(editor.show);
        const QList<QSharedPointer<AbstractMovieElement>> three = {editor.show->layer(0)->elementAtIndex(0),
                                                                   editor.a, editor.b};
        for (const auto& element : three)
            element->setSelected(true);
        // The element selected last is the active one, and the panel shows its values.
        QCOMPARE(panel.activeElement(), editor.b);
        QList<AbstractMovieElement::MergeType> before;
        for (const auto& element : three)
            before << element->merge();
        // Guards the test itself: if all three were Alpha already, the comparisons below would
        // prove nothing.
        QVERIFY(before.count(AbstractMovieElement::Alpha) < 3);
        panel.mergeCombo()->setCurrentIndex(panel.mergeCombo()->findText(QStringLiteral("Alpha")));
        for (const auto& element : three)
            QCOMPARE(element->merge(), AbstractMovieElement::Alpha);
        QCOMPARE(editor.stack.count(), 1);
        QCOMPARE(editor.stack.undoText(), QStringLiteral("Set blend mode"));
        editor.stack.undo();
        for (int i = 0; i < three.size(); ++i)
            QCOMPARE(three.at(i)->merge(), before.at(i));
        // After the undo the box has to follow the model again and show the old mode of b, the
        // active element.
        QCOMPARE(panel.mergeCombo()->currentData().toInt(), int(before.last()));
        editor.stack.redo();
        // Deselecting the active element makes the last remaining one active.
        editor.b->setSelected(false);
        QCOMPARE(panel.activeElement(), editor.a);
    }
};

NV_TEST_MAIN(TestShowTimelineEditing)
#include "tst_showtimelineediting.moc"
