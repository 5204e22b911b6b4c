// The channel sliders: selection by presses, keys and bulk operations, the line and its
// channel count, labels, zones and the values a moved slider writes into the selected
// scenes and masks.

#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "slidertesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace slidertest;

namespace {

// One press: the slider index and the modifiers held.
using Press = QPair<int, int>;

// A shown slider view over its own project, as most tests below need it. Tests press, drag or type
// on the view and then read the selection back from it, or the written values from the project's
// scenes and masks. The preview is a scene apart from the project's own: it feeds what the sliders
// display. Members are destroyed in reverse order, so the view goes before the project it points
// to.
struct Sliders
{
    std::unique_ptr<Project> project;
    QSharedPointer<ProjectScene> preview = QSharedPointer<ProjectScene>::create();
    ChannelSliders view;

    explicit Sliders(int fixtures = 30) : project(slidertest::project(fixtures))
    {
        view.setProject(project.get());
        view.setDmxLine(masterLine(*project));
        view.setLabels();
        view.setPreviewScene(preview);
        view.resize(1200, 800);
        view.show();
        // Key tests need keyboard focus, which only an active window gives. Without it the fixture
        // warns and carries on, so a later key test may fail for that reason.
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            qWarning("sliders not active");
    }
    // The view holds a plain pointer to the project, so it is detached while the project still
    // exists.
    ~Sliders() { view.setProject(nullptr); }

    LabeledChannelSliderSpinBox* at(int index) { return view.sliderAt(index); }
    // Selects exactly these sliders, in this order. Every press holds Ctrl because a plain one
    // would drop those before it. Ctrl toggles, so an index given twice ends up unselected, and an
    // empty list just clears the selection.
    void select(const QList<int>& indexes)
    {
        view.deselectAll();
        for (int index : indexes)
            press(at(index), Qt::ControlModifier);
    }
};

// Keeps the order of the rows, which matters where the result is compared with the view's own
// list.
QList<QSharedPointer<ProjectScene>> scenes(const Project& project, const QList<int>& rows)
{
    QList<QSharedPointer<ProjectScene>> result;
    for (int row : rows)
        result << project.getProjectSceneAt(row);
    return result;
}

} // namespace

// Lets a test table hold lists of presses. The alias also keeps the comma of QPair out of the
// macro's argument.
Q_DECLARE_METATYPE(QList<Press>)

class TestChannelSliders : public QObject
{
    Q_OBJECT

private slots:
    // The expected lists are in order of selection, not of channel, because selectedIndexes
    // follows the view's own list.
    void pressesSelect_data()
    {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<QList<int>>("selected");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("plain press selects alone") << QList<Press>{{3, none}, {5, none}} << QList<int>{5};
        QTest::newRow("plain press on a selected one keeps all")
            << QList<Press>{{3, none}, {4, ctrl}, {5, ctrl}, {4, none}} << QList<int>{3, 4, 5};
        QTest::newRow("ctrl toggles") << QList<Press>{{3, none}, {4, ctrl}, {3, ctrl}} << QList<int>{4};
        // The anchor is 20, the last slider pressed before Shift. The range is added from the
        // pressed slider towards it: 25, 24, 23, 22, 21.
        QTest::newRow("shift towards a higher anchor")
            << QList<Press>{{10, none}, {20, ctrl}, {25, shift}} << QList<int>{10, 20, 25, 24, 23, 22, 21};
        // From 5 up to the anchor 20 the range is added in rising order. Slider 10 is already
        // selected, so it keeps its place at the front and is not added twice.
        QTest::newRow("shift below the anchor")
            << QList<Press>{{10, none}, {20, ctrl}, {5, shift}}
            << (QList<int>{10, 20} + range(5, 9) + range(11, 19));
        // Ctrl on 23 takes it out. The Shift press on 30 then adds 30 to 26, passes over 25 and
        // 24, which are still selected, and puts 23 back at the end, written here as 25 - 2.
        QTest::newRow("new anchor is the neighbour of the old one")
            << QList<Press>{{10, none}, {20, ctrl}, {25, shift}, {23, ctrl}, {30, shift}}
            << (QList<int>{10, 20, 25, 24, 22, 21} + QList<int>{30, 29, 28, 27, 26, 25 - 2});
        QTest::newRow("shift with nothing selected") << QList<Press>{{7, shift}} << QList<int>{7};
    }

    void pressesSelect()
    {
        QFETCH(QList<Press>, presses);
        QFETCH(QList<int>, selected);
        Sliders sliders;
        for (const Press& p : presses)
            press(sliders.at(p.first), Qt::KeyboardModifiers(p.second));
        QCOMPARE(selectedIndexes(sliders.view), selected);
        // The view's list and each slider's own flag are separate answers and must agree for all
        // sliders, not just the pressed ones.
        for (int i = 0; i < ChannelSliders::SliderCount; ++i)
            QCOMPARE(sliders.at(i)->selected(), selected.contains(i));
    }

    void pressesNeverAddWhatCannotBeSelected()
    {
        Sliders sliders;
        sliders.select({3, 4});
        sliders.at(4)->setReadOnly(true);
        sliders.at(5)->setReadOnly(true);
        press(sliders.at(4), Qt::ControlModifier);
        press(sliders.at(5), Qt::ControlModifier);
        press(sliders.at(5), Qt::ShiftModifier);
        // Even a plain press, which normally replaces the selection, leaves slider 3 selected when
        // it lands on a read-only slider.
        press(sliders.at(5));
        QCOMPARE(selectedIndexes(sliders.view), QList<int>{3});

        // The background clears the selection without modifiers only.
        QTest::mouseClick(&sliders.view, Qt::LeftButton, Qt::ControlModifier, QPoint(1, 1));
        QCOMPARE(selectedIndexes(sliders.view), QList<int>{3});
        QTest::mouseClick(&sliders.view, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QVERIFY(selectedIndexes(sliders.view).isEmpty());
    }

    void everyNthKeys_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("ctrl+3 from channel 1") << QList<int>() << int(Qt::Key_3) << int(Qt::ControlModifier)
                                               << range(0, 510, 3);
        // Counting starts at the first selected slider: 4, 7, 10 and so on, up to 511 = 4 + 169 x
        // 3.
        QTest::newRow("ctrl+3 from the first selected") << QList<int>{4} << int(Qt::Key_3)
                                                        << int(Qt::ControlModifier) << range(4, 511, 3);
        // Removal also starts at the first selected one, so 4, 6 and 8 go and 5, 7 and 9 stay.
        QTest::newRow("ctrl+shift+2 removes every other one")
            << range(4, 9) << int(Qt::Key_2) << int(Qt::ControlModifier | Qt::ShiftModifier) << QList<int>{5, 7, 9};
    }

    void everyNthKeys()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, after);
        Sliders sliders;
        sliders.select(before);
        // Something inside the view must have focus, or focusWidget gives null to keyClick. With
        // nothing selected, value(0) falls back to slider 0.
        sliders.at(before.value(0))->spinBox()->setFocus();
        QTest::keyClick(sliders.view.focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(selectedIndexes(sliders.view), after);
    }

    void bulkOperations()
    {
        Sliders sliders;
        sliders.view.setReadOnly(false);
        // Arguments are the step, the first index and the end, which is not included: 0, 4 and 8
        // lie below 10. Inverting the same three again clears them.
        sliders.view.selectEveryNElement(4, 0, 10, SelectionDialog::Invert);
        QCOMPARE(selectedIndexes(sliders.view), (QList<int>{0, 4, 8}));
        sliders.view.selectEveryNElement(4, 0, 10, SelectionDialog::Invert);
        QVERIFY(selectedIndexes(sliders.view).isEmpty());
        // A step of 0 selects nothing, and neither does a range from 10 to 10, which is empty.
        sliders.view.selectEveryNElement(0, 0, 10, SelectionDialog::Select);
        sliders.view.selectEveryNElement(2, 10, 10, SelectionDialog::Select);
        QVERIFY(selectedIndexes(sliders.view).isEmpty());

        // From an empty selection this selects everything, and from a full one it clears
        // everything.
        sliders.view.selectDeselectAll();
        QCOMPARE(selectedIndexes(sliders.view), range(0, 511));
        sliders.view.selectDeselectAll();
        QVERIFY(selectedIndexes(sliders.view).isEmpty());

        sliders.select({1, 2});
        sliders.view.invertSelection();
        QCOMPARE(selectedIndexes(sliders.view), QList<int>{0} + range(3, 511));
    }

    void colourButtonsSelectByPatchedType()
    {
        // Fixtures repeat dimmer (1 slot), RGB bar (3) and moving head (6): red at 1, 11, 21...
        Sliders sliders(9);
        // Nine fixtures make three rounds of 1 + 3 + 6 = 10 channels, so each colour recurs every
        // 10 sliders.
        sliders.view.selectRed();
        QCOMPARE(selectedIndexes(sliders.view), (QList<int>{1, 11, 21}));
        // A colour replaces the selection instead of adding to it: no red slider is left in the
        // expected list.
        sliders.view.selectBlue();
        QCOMPARE(selectedIndexes(sliders.view), (QList<int>{3, 13, 23}));
        // Disabled sliders are selected by type all the same.
        sliders.at(12)->setEnabled(false);
        sliders.view.selectGreen();
        QCOMPARE(selectedIndexes(sliders.view), (QList<int>{2, 12, 22}));
    }

    // A short line hides the sliders beyond it; no bulk selection reaches them and a
    // drag never writes their channels.
    void nothingReachesSlidersBeyondTheLine()
    {
        // Sixty fixtures fill 20 rounds of 10 channels, 200 in all, so there are patched red
        // sliders on both sides of the cut at 100.
        Sliders sliders(60);
        const QSharedPointer<DMXoutConfig> line = masterLine(*sliders.project);
        // Everything is selected before the line shrinks, so the hidden sliders start out as
        // selected ones.
        sliders.view.selectAll();
        line->setDmxChannelCount(100);
        QVERIFY(sliders.at(99)->isVisible());
        QVERIFY(!sliders.at(100)->isVisible());
        // Hidden sliders stay enabled, so a check of isEnabled alone would not keep them out of a
        // bulk selection.
        QVERIFY(sliders.at(100)->isEnabled());

        // QFAIL returns from the lambda only: the failure is recorded and the test goes on. An
        // empty selection passes here, which is why the count after "select all" and the check
        // after "red" are made separately.
        auto checkNoneHidden = [&](const char* what) {
            for (int index : selectedIndexes(sliders.view)) {
                if (index >= 100)
                    QFAIL(qPrintable(QStringLiteral("%1 reached slider %2").arg(QLatin1String(what)).arg(index)));
            }
        };
        sliders.view.deselectAll();
        sliders.view.selectAll();
        checkNoneHidden("select all");
        QCOMPARE(selectedIndexes(sliders.view).size(), 100);
        sliders.view.deselectAll();
        sliders.view.invertSelection();
        checkNoneHidden("invert");
        sliders.view.selectRed();
        checkNoneHidden("red");
        QVERIFY(!selectedIndexes(sliders.view).isEmpty());
        sliders.view.selectEveryNElement(3, QItemSelectionModel::Select);
        checkNoneHidden("every third");
        sliders.view.selectEveryNElement(5, 0, 512, SelectionDialog::Invert);
        checkNoneHidden("every fifth inverted");
        sliders.select({98});
        press(sliders.at(99));
        // The plain press made 99 the anchor, so this range runs between 40 and 99, right up to
        // the last visible slider.
        press(sliders.at(40), Qt::ShiftModifier);
        checkNoneHidden("range");
        sliders.at(98)->spinBox()->setFocus();
        QTest::keyClick(sliders.view.focusWidget(), Qt::Key_2, Qt::ControlModifier);
        checkNoneHidden("ctrl+2");

        // Selected before the line shrank: kept, but not written.
        line->setDmxChannelCount(512);
        // Both sliders are picked while the line is full length, and the cut at 100 then hides
        // only the second.
        sliders.select({99, 100});
        line->setDmxChannelCount(100);
        const QSharedPointer<ProjectScene> scene = sliders.project->getProjectSceneAt(0);
        sliders.project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        drag(sliders.at(99), 77);
        QCOMPARE(scene->getValue(0, 99, true), 77);
        // The scene must not hold 77 here beforehand, or the check could not tell an untouched
        // channel from a written one.
        QVERIFY(scene->getValue(0, 100, true) != 77);
    }

    // The sliders are made late: what was set on a panel before it had them reaches them.
    void stateSetBeforeTheSlidersExistReachesThem()
    {
        std::unique_ptr<Project> project = slidertest::project(10);
        const QSharedPointer<DMXoutConfig> line = masterLine(*project);
        line->setDmxChannelCount(100);
        ChannelSliders view;
        view.setProject(project.get());
        view.setDmxLine(line);
        view.setLabels();
        view.setReadOnly(true);
        // None of the setters above makes the sliders. The first sliderAt call below does, and it
        // must then apply the line, the labels and the read-only state.
        QVERIFY(!view.slidersMade());

        LabeledChannelSliderSpinBox* first = view.sliderAt(0);
        QVERIFY(view.slidersMade());
        QCOMPARE(first->channel(), 0);
        QCOMPARE(view.sliderAt(511)->channel(), 511);
        QVERIFY(first->readOnly());
        // The view is never shown, so isVisible would be false for every slider. isHidden tells
        // whether the slider itself was hidden.
        QVERIFY(!first->isHidden());
        QVERIFY(view.sliderAt(100)->isHidden());
        // Labels count from 1 with three digits, while slider indexes and channels count from 0.
        QCOMPARE(first->secondaryLabelAt(0)->text(), QStringLiteral("001"));
        view.selectAll();
        QVERIFY(view.selectedSliders().isEmpty()); // read-only sliders take no selection
        view.setReadOnly(false);
        view.selectAll();
        // Once writable, only the 100 sliders of the short line are selected, out of 512.
        QCOMPARE(view.selectedSliders().size(), 100);
    }

    void dragWritesEverySelectedChannelOfEverySelectedScene()
    {
        Sliders sliders;
        Project& project = *sliders.project;
        const QList<QSharedPointer<ProjectScene>> selected = scenes(project, {0, 1});
        // A third scene, not selected, serves as the control that must stay as it was.
        const QList<QSharedPointer<ProjectScene>> others = scenes(project, {2});
        project.setSelectedConfigElements(QVariant::fromValue(selected));
        // The view takes its scenes from the project's selection, with no call on the view itself.
        QCOMPARE(sliders.view.scenes(), selected);
        // Whole universes are copied before the drag, so a write to any other channel shows up
        // too.
        const QList<int> before0 = values(*selected[0], 0);
        const QList<int> before1 = values(*selected[1], 0);
        const QList<int> beforeOther = values(*others[0], 0);
        QSignalSpy changes0(selected[0].data(), &ProjectScene::valueChanged);
        QSignalSpy changes1(selected[1].data(), &ProjectScene::valueChanged);

        press(sliders.at(40));
        press(sliders.at(42), Qt::ControlModifier);
        press(sliders.at(45), Qt::ControlModifier);
        // The dragged slider is one of the three selected, and its value goes to all of them.
        drag(sliders.at(42), 200);

        for (const auto& pair : {qMakePair(selected[0], before0), qMakePair(selected[1], before1)}) {
            QList<int> expected = pair.second;
            expected[40] = expected[42] = expected[45] = 200;
            QCOMPARE(values(*pair.first, 0), expected);
        }
        QCOMPARE(values(*others[0], 0), beforeOther);
        // Each scene names the channels written, and no others.
        for (QSignalSpy* spy : {&changes0, &changes1}) {
            // A drag may announce a channel more than once, so only the last value of each is
            // kept. Comparing whole maps also catches a channel that should not be there. The
            // arguments are universe, channel and value.
            QMap<int, int> last;
            for (const QList<QVariant>& change : qAsConst(*spy)) {
                QCOMPARE(change.at(0).toInt(), 0);
                last[change.at(1).toInt()] = change.at(2).toInt();
            }
            QCOMPARE(last, (QMap<int, int>{{40, 200}, {42, 200}, {45, 200}}));
        }
        // The view shows what the preview holds, not what it wrote.
        QCOMPARE(sliders.at(40)->value(), sliders.preview->getValue(0, 40, false));
    }

    // One drag, press to release, is one undo step however many moves it makes, and a
    // step of a slider's spin box is one of its own. Undo gives back exactly what the
    // scenes held, redo the last value written.
    void eachDragIsOneUndoStep()
    {
        Sliders sliders;
        Project& project = *sliders.project;
        QUndoStack* stack = UndoStack::getUndoStack();
        // The undo stack comes from a static call, not from the fixture, so steps of earlier tests
        // could still be on it and upset the counts.
        stack->clear();
        const QList<QSharedPointer<ProjectScene>> selected = scenes(project, {0, 1});
        project.setSelectedConfigElements(QVariant::fromValue(selected));
        const QList<int> before0 = values(*selected[0], 0);
        const QList<int> before1 = values(*selected[1], 0);
        press(sliders.at(40));
        press(sliders.at(42), Qt::ControlModifier);

        DmxChannelSlider* part = sliders.at(42)->slider();
        QTest::mousePress(part, Qt::LeftButton, Qt::NoModifier, handleCentre(part));
        // Three moves within one press, writing two channels in two scenes, must still add up to a
        // single step.
        for (int value : {10, 90, 200})
            part->setSliderPosition(value);
        // The handle has moved with the value, so its centre is worked out again for the release.
        QTest::mouseRelease(part, Qt::LeftButton, Qt::NoModifier, handleCentre(part));
        QCOMPARE(stack->count(), 1);
        // The list is taken by value, so the saved state stays intact for later comparisons.
        const auto written = [](QList<int> expected, int value) {
            expected[40] = expected[42] = value;
            return expected;
        };
        QCOMPARE(values(*selected[0], 0), written(before0, 200));
        stack->undo();
        QCOMPARE(values(*selected[0], 0), before0);
        QCOMPARE(values(*selected[1], 0), before1);
        stack->redo();
        QCOMPARE(values(*selected[1], 0), written(before1, 200));

        // The next drag of the same sliders is a step of its own.
        drag(sliders.at(42), 60);
        // The release closed the first step, so a second drag is not merged into it, though it
        // moves the same sliders.
        QCOMPARE(stack->count(), 2);

        DmxChannelSpinBox* spin = sliders.at(42)->spinBox();
        spin->setFocus();
        // Each Up key adds 1 to the 60 left by the drag, giving 61 and then 62. With the two drags
        // that makes four steps.
        QTest::keyClick(spin, Qt::Key_Up);
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(stack->count(), 4);
        QCOMPARE(values(*selected[0], 0), written(before0, 62));
        stack->undo();
        QCOMPARE(values(*selected[0], 0), written(before0, 61));
        // The first undo here takes back the other key press, giving 60, and the second takes back
        // the whole second drag, giving the 200 of the first.
        stack->undo();
        stack->undo();
        QCOMPARE(values(*selected[1], 0), written(before1, 200));
        // Emptied before the fixture goes, so that no step for its scenes is left to the next
        // test.
        stack->clear();
    }

    // A mask channel the drag defined is undefined again after undo, as it was.
    void undoneDragLeavesMaskChannelsUndefined()
    {
        Sliders sliders;
        Project& project = *sliders.project;
        QUndoStack* stack = UndoStack::getUndoStack();
        stack->clear();
        const QSharedPointer<ProjectMask> mask = project.getProjectMaskAt(0);
        project.setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMask>>{mask}));
        const QList<int> before = values(*mask, 0);
        const QList<short> defined = mask->definedChannels(0);
        // The drag must start from an undefined channel, or undo would have nothing to take back.
        // Thirty fixtures fill only the first 100 channels, so 300 is also unpatched.
        QVERIFY(!mask->isChannelModified(0, 300));
        press(sliders.at(300));
        drag(sliders.at(300), 9);
        QVERIFY(mask->isChannelModified(0, 300));
        stack->undo();
        QVERIFY(!mask->isChannelModified(0, 300));
        // Value and definition are separate states in a mask. Comparing the full list of defined
        // channels shows that undo restored the second as well as the first.
        QCOMPARE(mask->definedChannels(0), defined);
        QCOMPARE(values(*mask, 0), before);
        stack->redo();
        QVERIFY(mask->isChannelModified(0, 300));
        QCOMPARE(mask->getValue(0, 300, true), 9);
        stack->clear();
    }

    void dragMarksMaskChannelsDefined()
    {
        Sliders sliders;
        Project& project = *sliders.project;
        const QSharedPointer<ProjectMask> mask = project.getProjectMaskAt(0);
        project.setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMask>>{mask}));
        // Without this the check after the drag would prove nothing, as the channel might have
        // been defined all along.
        QVERIFY(!mask->isChannelModified(0, 300));
        press(sliders.at(300));
        drag(sliders.at(300), 9);
        QVERIFY(mask->isChannelModified(0, 300));
        QCOMPARE(mask->getValue(0, 300, true), 9);
    }

    void otherKindsAndOtherMovesWriteNothing()
    {
        Sliders sliders;
        Project& project = *sliders.project;
        const QSharedPointer<ProjectScene> scene = project.getProjectSceneAt(0);
        press(sliders.at(50));

        // With a program selected there is no scene to write to, even though slider 50 is selected
        // and really dragged.
        project.setSelectedConfigElements(
            QVariant::fromValue(QList<QSharedPointer<ProjectProgram>>{project.getProjectProgramAt(0)}));
        const QList<int> before = values(*scene, 0);
        drag(sliders.at(50), 123);
        QCOMPARE(values(*scene, 0), before);

        // The wheel and the groove change the display only.
        project.setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        // The scene is selected now, so only the kind of move differs: triggerAction changes the
        // value without the handle being held down.
        sliders.at(50)->slider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(values(*scene, 0), before);
    }

    void zonesDisableSlidersOutsideThem()
    {
        Sliders sliders;
        Project& project = *sliders.project;
        const QSharedPointer<ProjectZone> zone = project.getProjectZoneAt(0);
        // The dimmer takes index 0, so the bar's channels 2 to 4 are sliders 1 to 3, the only
        // enabled ones among the first eight.
        zone->setProjectElements({project.getProjectElementAt(1)}); // the RGB bar at channels 2 to 4
        const QSharedPointer<ProjectScene> zoned = project.getProjectSceneAt(0);
        const QSharedPointer<ProjectScene> global = project.getProjectSceneAt(1);
        project.setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{zoned}));
        // The zone is given to a scene that is already selected, so the view has to follow the
        // change without a new selection.
        zoned->setProjectZone(zone);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(sliders.at(i)->isEnabled(), i >= 1 && i <= 3);

        // An element without zone beside it enables everything.
        project.setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{zoned, global}));
        QVERIFY(sliders.at(0)->isEnabled());

        project.setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{zoned}));
        QVERIFY(!sliders.at(0)->isEnabled());
        sliders.view.setIgnoreZones(true);
        sliders.view.updateZones();
        // The same zoned scene is still selected, so only the ignore flag accounts for the enabled
        // slider.
        QVERIFY(sliders.at(0)->isEnabled());
    }

    void labelsShowThePatch()
    {
        Sliders sliders(3);
        QCOMPARE(sliders.at(0)->secondaryLabelAt(0)->text(), QStringLiteral("001"));
        QCOMPARE(sliders.at(511)->secondaryLabelAt(0)->text(), QStringLiteral("512"));
        // Three fixtures end at index 9, so slider 100 has no element to name and no tooltip
        // either.
        QCOMPARE(sliders.at(100)->primaryLabelAt(0)->text(), QStringLiteral("none\n-"));
        QVERIFY(sliders.at(100)->primaryLabelAt(0)->toolTip().isEmpty());
        // Slider 1 is the first channel of the second element, the RGB bar, hence its red.
        QCOMPARE(sliders.at(1)->primaryLabelAt(0)->text(), QStringLiteral("Fixture 2\n") +
                                                               ChannelItem::getTypeString(ChannelItem::ColorRed));
        // The moving head's 16-bit pan covers channels 5 and 6.
        QCOMPARE(sliders.at(5)->primaryLabelAt(0)->text(), sliders.at(4)->primaryLabelAt(0)->text());
    }

    void sharedChannelListsEveryElement()
    {
        Sliders sliders(3);
        Project& project = *sliders.project;
        // Moved to universe 0, index 1, the six-channel head covers sliders 1 to 6 and so overlaps
        // the bar on 1 to 3.
        project.getProjectElementAt(2)->setAddressing(0, 1); // over the RGB bar
        sliders.view.setLabels();
        QCOMPARE(sliders.at(1)->primaryLabelAt(0)->text(), QStringLiteral("*\n"));
        // The label has room for a star only, and the tooltip gives one line to each of the two
        // elements.
        QCOMPARE(sliders.at(1)->primaryLabelAt(0)->toolTip().split(QLatin1Char('\n')).size(), 2);
    }

    void previewValuesAndMissingPreview()
    {
        Sliders sliders;
        sliders.preview->setValue(0, 7, 99);
        QCOMPARE(sliders.at(7)->value(), 99);
        sliders.view.hide();
        sliders.preview->setValue(0, 7, 11);
        // While hidden, the view does not follow the preview: the slider keeps 99 although the
        // scene holds 11. Showing it again brings the value up to date.
        QCOMPARE(sliders.at(7)->value(), 99);
        sliders.view.show();
        QCOMPARE(sliders.at(7)->value(), 11);

        // Without a preview there are no values to show, so the sliders are disabled.
        sliders.view.setPreviewScene(nullptr);
        QVERIFY(!sliders.at(7)->isEnabled());
    }

    void programStepsBecomeTheSceneList()
    {
        Sliders sliders;
        const QSharedPointer<ProjectProgram> program = sliders.project->getProjectProgramAt(0);
        QList<QSharedPointer<ProgramStep>> steps{program->getStep(0), program->getStep(1)};
        QSignalSpy changed(&sliders.view, &ChannelSliders::scenesChanged);
        sliders.view.setProgramSteps(steps);
        // The scenes come in the order of the steps.
        QCOMPARE(sliders.view.scenes(),
                 (QList<QSharedPointer<ProjectScene>>{steps[0]->getProjectScene(), steps[1]->getProjectScene()}));
        // Setting the same steps again is no change, so the signal count stays at the 1 of the
        // first call.
        sliders.view.setProgramSteps(steps);
        QCOMPARE(changed.count(), 1);
    }
};

NV_TEST_MAIN(TestChannelSliders)
#include "tst_channelsliders.moc"
