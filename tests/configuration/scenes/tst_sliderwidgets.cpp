// The slider widgets: slider and spin box kept in step, what each kind of change
// reports, presses with their modifiers, the read-only state and the frame.

#include "configuration/scenes/dmxchannellineedit.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/dmxchannelspinbox.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest>

namespace {

// A drag starts only if the press lands on the handle, so the point comes from the style and the
// slider's current style option and follows its size, range and value. It is in slider
// coordinates, as QTest::mousePress expects.
QPoint sliderHandleCentre(DmxChannelSlider* slider)
{
    const QStyleOptionSlider option = slider->styleOption();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Whether the widget took the wheel turn; one it leaves goes on to its parent.
bool turnWheel(QWidget* widget, int steps)
{
    const QPoint at = widget->rect().center();
    // Qt counts wheel angles in eighths of a degree and a usual notch is 15 degrees, so one step
    // is 120 and minus one step is -120.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns and leaves the event with the caller, so the accepted
    // flag can be read straight afterwards.
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

} // namespace

class TestSliderWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets start, then set, then the range. In the third row 200 is in place first and
    // the range 0 to 100 then pulls it down to 100; the other two rows end at the nearer limit,
    // 300 at 255 and -4 at 0.
    void outsideValuesChangeBothPartsSilently_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("shown");
        QTest::newRow("value above the range") << 0 << 300 << 0 << 255 << 255;
        QTest::newRow("value below the range") << 10 << -4 << 0 << 255 << 0;
        QTest::newRow("range that moves the value") << 200 << 200 << 0 << 100 << 100;
    }

    // Values set from code must reach slider and spin box alike while neither signal fires, unlike
    // the key, drag and wheel changes tested further down.
    void outsideValuesChangeBothPartsSilently()
    {
        QFETCH(int, start);
        QFETCH(int, set);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, shown);
        LabeledSliderSpinBox widget(1, 1);
        // The start value goes in before the spies exist, so the counts cover only the two calls
        // under test.
        widget.setValue(start);
        QSignalSpy changed(&widget, &LabeledSliderSpinBox::valueChanged);
        QSignalSpy moved(&widget, &LabeledSliderSpinBox::sliderMoved);
        widget.setValue(set);
        widget.setRange(minimum, maximum);
        QCOMPARE(widget.value(), shown);
        QCOMPARE(widget.slider()->value(), shown);
        QCOMPARE(widget.spinBox()->value(), shown);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(moved.count(), 0);
    }

    // The step travels from the spin box to the slider. If the slider's own change were reported
    // again on the way, the counts would be 2 instead of 1.
    void spinStepReportsOneChangeAndOneMove()
    {
        LabeledSliderSpinBox widget(1, 1);
        widget.show();
        // Focus and key input need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.setValue(127);
        QSignalSpy changed(&widget, &LabeledSliderSpinBox::valueChanged);
        QSignalSpy moved(&widget, &LabeledSliderSpinBox::sliderMoved);
        widget.spinBox()->setFocus();
        QTest::keyClick(widget.spinBox(), Qt::Key_Up);
        QCOMPARE(widget.slider()->value(), 128);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 128);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toInt(), 128);
    }

    // While the handle is dragged, valueChanged and sliderMoved must go out in pairs, and the last
    // move reported must be the value the widget ends on.
    void dragReportsEveryValueToBothListeners()
    {
        LabeledSliderSpinBox widget(1, 1);
        widget.resize(80, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QSignalSpy changed(&widget, &LabeledSliderSpinBox::valueChanged);
        QSignalSpy moved(&widget, &LabeledSliderSpinBox::sliderMoved);
        DmxChannelSlider* slider = widget.slider();
        const QPoint from = sliderHandleCentre(slider);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
        // Four moves, 10 to 40 pixels above the press; y grows downwards, hence the subtraction.
        // The events are built by hand because QTest::mouseMove has no parameter for a held
        // button, and a drag needs the left one down.
        for (int dy = 10; dy <= 40; dy += 10) {
            QMouseEvent move(QEvent::MouseMove, from - QPoint(0, dy), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
        }
        // Released where the last move ended, so the release itself brings no new position.
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 40));
        // How many values 40 pixels cover depends on style and handle size, so the test asks for a
        // rise and for equal counts, not for exact numbers.
        QVERIFY(widget.value() > 0);
        QCOMPARE(widget.spinBox()->value(), widget.value());
        QVERIFY(moved.count() > 0);
        QCOMPARE(changed.count(), moved.count());
        QCOMPARE(moved.last().at(0).toInt(), widget.value());
    }

    // A wheel turn counts as a change but not as a slider move, so a listener to sliderMoved alone
    // does not hear of it. Once read-only, both parts must leave the event unaccepted.
    void wheelChangesWithoutMoveAndReadOnlyPassesItOn()
    {
        QWidget parent;
        // Owned by the parent, which deletes it when the test function ends.
        auto* widget = new LabeledSliderSpinBoxFrame(1, 1, &parent);
        parent.resize(100, 300);
        widget->resize(100, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        widget->setValue(100);
        QSignalSpy changed(widget, &LabeledSliderSpinBox::valueChanged);
        QSignalSpy moved(widget, &LabeledSliderSpinBox::sliderMoved);
        QVERIFY(turnWheel(widget->slider(), 1));
        // The size of a wheel step is left open; only the fact of a change is checked.
        QVERIFY(widget->value() != 100);
        QCOMPARE(widget->spinBox()->value(), widget->value());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(moved.count(), 0);

        const int before = widget->value();
        widget->setReadOnly(true);
        QVERIFY(!turnWheel(widget->slider(), 1));
        QVERIFY(!turnWheel(widget->spinBox(), 1));
        QCOMPARE(widget->value(), before);
        // Still the one change from before the widget became read-only.
        QCOMPARE(changed.count(), 1);
    }

    // The row under test has two labels, 0 and 1, so -1 and 2 are the nearest indexes outside it.
    void labelIndexesOutsideTheRowDoNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("below") << -1;
        QTest::newRow("one past the row") << 2;
    }

    void labelIndexesOutsideTheRowDoNothing()
    {
        QFETCH(int, index);
        LabeledSliderSpinBox widget(2, 1);
        widget.setPrimaryText(index, QStringLiteral("x"));
        widget.setPrimaryTextVisible(index, false);
        widget.setSecondaryText(index, QStringLiteral("x"));
        // An index outside the row gives a null label, so callers have to check the pointer before
        // using it.
        QVERIFY(!widget.primaryLabelAt(index));
        QVERIFY(!widget.secondaryLabelAt(index));
        // A valid write afterwards shows that the row still works. Label 0 staying empty proves
        // that neither the earlier "x" nor this text ended up in the wrong place.
        widget.setPrimaryText(1, QStringLiteral("second"));
        QCOMPARE(widget.primaryLabelAt(1)->text(), QStringLiteral("second"));
        QVERIFY(widget.primaryLabelAt(0)->text().isEmpty());
    }

    // Part 0 is the slider's handle, 1 the text field inside the spin box, 2 the frame's own
    // margin. The modifiers travel as int and are turned back into flags in the test.
    void pressesReportTheirModifiers_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("slider, plain") << 0 << int(Qt::NoModifier);
        QTest::newRow("slider, ctrl") << 0 << int(Qt::ControlModifier);
        QTest::newRow("spin box text, shift") << 1 << int(Qt::ShiftModifier);
        QTest::newRow("frame margin, ctrl+shift") << 2 << int(Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Wherever the press lands, the frame must report it exactly once with the keys held. A press
    // that both a child and the frame reported would show as a count of 2.
    void pressesReportTheirModifiers()
    {
        // QSignalSpy keeps signal arguments as QVariant, so the flags type has to be known to the
        // meta-type system before the spy records one.
        qRegisterMetaType<Qt::KeyboardModifiers>();
        QFETCH(int, part);
        QFETCH(int, modifiers);
        LabeledChannelSliderSpinBox widget(1, 1);
        widget.resize(widget.sizeHint());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QSignalSpy pressed(&widget, &LabeledSliderSpinBoxFrame::pressed);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        // The text field is a child widget that receives mouse events itself, so the press goes to
        // it and not to the spin box around it. The point (1, 1) lies in the margin, outside both
        // parts.
        if (part == 0)
            QTest::mousePress(widget.slider(), Qt::LeftButton, keys, sliderHandleCentre(widget.slider()));
        else if (part == 1)
            QTest::mousePress(widget.spinBox()->findChild<DmxChannelLineEdit*>(), Qt::LeftButton, keys);
        else
            QTest::mousePress(&widget, Qt::LeftButton, keys, QPoint(1, 1));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).value<Qt::KeyboardModifiers>(), keys);
    }

    // Read-only blocks editing, focus and selection, but presses are still passed on.
    void readOnlyFrameReportsPressesButKeepsItsValue()
    {
        LabeledChannelSliderSpinBox widget(1, 1);
        widget.resize(widget.sizeHint());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QSignalSpy readOnly(&widget, &LabeledSliderSpinBoxFrame::readOnlyChanged);
        widget.setReadOnly(true);
        // Repeating the same state must not signal again, hence the count of 1 after two calls.
        widget.setReadOnly(true);
        QCOMPARE(readOnly.count(), 1);
        QVERIFY(widget.spinBox()->isReadOnly());
        QCOMPARE(widget.slider()->focusPolicy(), Qt::NoFocus);
        QVERIFY(!widget.canBeSelected());

        QSignalSpy pressed(&widget, &LabeledSliderSpinBoxFrame::pressed);
        QSignalSpy changed(&widget, &LabeledSliderSpinBox::valueChanged);
        DmxChannelSlider* slider = widget.slider();
        // Two pixels below the top edge, well away from a handle resting at 0, where a slider open
        // to editing could react with a jump or a page step.
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 2));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(widget.value(), 0);
        QCOMPARE(changed.count(), 0);
        // The spin box's text reports its press once as well.
        QTest::mouseClick(widget.spinBox()->findChild<DmxChannelLineEdit*>(), Qt::LeftButton);
        QCOMPARE(pressed.count(), 2);

        // Read-only is lifted first, so the second refusal can come only from the disabled state.
        // Either one alone is enough to rule out selection.
        widget.setReadOnly(false);
        QVERIFY(widget.canBeSelected());
        widget.setEnabled(false);
        QVERIFY(!widget.canBeSelected());
    }

    void frameDrawsBlackUnselectedAndFillColourSelected()
    {
        LabeledChannelSliderSpinBox widget(1, 1);
        widget.resize(widget.sizeHint());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Without a frame the corner shows the plain window colour, which makes the black found
        // there later meaningful.
        QCOMPARE(widget.grab().toImage().pixelColor(0, 0), widget.palette().window().color());
        QSignalSpy frame(&widget, &LabeledSliderSpinBoxFrame::frameChanged);
        widget.setFrame(true);
        widget.setFrame(true);
        QCOMPARE(frame.count(), 1);
        QImage image = widget.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
        // The last pixel is at width - 1 and height - 1; a frame drawn one pixel too large would
        // miss it.
        QCOMPARE(image.pixelColor(widget.width() - 1, widget.height() - 1), QColor(Qt::black));
        widget.setSelected(true);
        image = widget.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), widget.slider()->genFillColor());
        // The middle of the top edge is checked as well, so a coloured corner alone does not pass.
        QCOMPARE(image.pixelColor(widget.width() / 2, 0), widget.slider()->genFillColor());
    }

    void channelIdentityAndSize()
    {
        LabeledChannelSliderSpinBox widget(1, 1);
        widget.setUniverseAndChannel(3, 41);
        QCOMPARE(widget.dmxUniverse(), 3);
        QCOMPARE(widget.channel(), 41);
        // The preferred width equals the maximum width, so a layout can stretch the widget in
        // height but not beyond 100 pixels across.
        QCOMPARE(widget.sizeHint(), QSize(100, 200));
        QCOMPARE(widget.maximumWidth(), 100);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class has no meta-object code.
NV_TEST_MAIN(TestSliderWidgets)
#include "tst_sliderwidgets.moc"
