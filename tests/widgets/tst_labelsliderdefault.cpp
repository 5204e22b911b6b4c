/*
 * Exercises a slider whose integer positions map onto a scale of real numbers in two straight
 * pieces joined at a default position, plus the variant that shows its value as tooltip and
 * caption. The tests go through the outer control and its inner slider alike, because a change on
 * one has to appear on the other. Where a test sends keys or mouse events, the window is shown and
 * exposed first.
 */
#include "support/testenv.h"
#include "widgets/labelsliderdefault.h"
#include "widgets/labelsliderdefaulttooltip.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {
// A value of 250 gives 2.5x and 10 gives 0.1x.
QString speedText(float value) { return QStringLiteral("%1x").arg(double(value) / 100.0); }
} // namespace

class TestLabelSliderDefault : public QObject
{
    Q_OBJECT

private slots:
    void defaultsFollowTheRange()
    {
        LabelSliderDefault slider(QStringLiteral("Speed"));
        // The untouched range is Qt's 0 to 99, and the default is its middle in whole numbers: 99
        // / 2 = 49. The scale starts out equal to the positions, so 30 stays 30.
        QCOMPARE(slider.getDefaultValue(), 49);
        QCOMPARE(slider.getScaledValue(30), 30.0f);
        QVERIFY(slider.captionLabel()->isVisibleTo(&slider));
        LabelSliderDefault unnamed;
        QVERIFY(!unnamed.captionLabel()->isVisibleTo(&unnamed));
        QCOMPARE(unnamed.defaultButton()->toolTip(), QStringLiteral("Default"));
        unnamed.setDefaultToolTip(QStringLiteral("1x"));
        QCOMPARE(unnamed.defaultButton()->toolTip(), QStringLiteral("1x"));
        unnamed.setDefaultToolTip(QString());
        QCOMPARE(unnamed.defaultButton()->toolTip(), QStringLiteral("Default"));
    }

    void bentScale()
    {
        LabelSliderDefault slider(QStringLiteral("Preview speed:"));
        slider.setValues(1, 500, 20000);
        slider.setScaledValues(10, 100, 200000);
        slider.setScaledValue(100);
        QCOMPARE(slider.value(), 500);
        // Position 250 lies in the lower piece, 1 to 500 onto 10 to 100: 10 + 249 / 499 * 90 =
        // 54.9098. Above 500 the other piece runs from 100 to 200000.
        QVERIFY(qAbs(slider.getScaledValue(250) - 54.9098f) < 0.01f);
        QCOMPARE(slider.getScaledValue(20000), 200000.0f);
        QCOMPARE(slider.getScaledValue(1), 10.0f);

        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QSignalSpy scaled(&slider, &LabelSliderDefault::scaledValueChanged);
        slider.innerSlider()->setFocus();
        QTest::keyClick(slider.innerSlider(), Qt::Key_End);
        QCOMPARE(slider.value(), 20000);
        QCOMPARE(scaled.last().at(0).toFloat(), 200000.0f);
        QTest::mouseClick(slider.defaultButton(), Qt::LeftButton);
        QCOMPARE(slider.value(), 500);
        QCOMPARE(slider.innerSlider()->value(), 500);
        QCOMPARE(scaled.last().at(0).toFloat(), 100.0f);
    }

    void edgesOfTheScale()
    {
        LabelSliderDefault slider;
        slider.setValues(0, 0, 10);  // default at the bottom end
        slider.setScaledValues(-5, 0, 5);
        QCOMPARE(slider.getScaledValue(0), 0.0f);
        QCOMPARE(slider.getScaledValue(-3), 0.0f);  // no span below the default
        QCOMPARE(slider.getScaledValue(10), 5.0f);
        // Exactly between two positions: the lower one.
        slider.setScaledValue(0.25f);
        QCOMPARE(slider.value(), 0);
        // One position is worth 0.5 here, so 0.75 is halfway between position 1 (0.5) and position
        // 2 (1.0).
        slider.setScaledValue(0.75f);
        QCOMPARE(slider.value(), 1);
        slider.setValues(4, 4, 4);
        // 1000 lies far off the scale; with a single position the result can only be 4.
        slider.setScaledValue(1000);
        QCOMPARE(slider.value(), 4);
    }

    void rangeFirstThenDefault()
    {
        LabelSliderDefault slider;
        slider.setValue(90);
        QList<int> defaultsSeen;
        connect(&slider, &LabelSliderDefault::scaledValueChanged, this,
                [&]() { defaultsSeen << slider.getDefaultValue(); });
        // The new range is applied first: 90 is cut to 20 and the signal goes out while the
        // default is the middle of the new range, 10. The requested default 5 is set afterwards
        // without a second signal. A listener therefore never sees the old default 49, which lies
        // outside 0 to 20.
        slider.setValues(0, 5, 20);
        QCOMPARE(slider.value(), 20);
        QCOMPARE(defaultsSeen, QList<int>{10});
        QCOMPARE(slider.getDefaultValue(), 5);
        QCOMPARE(slider.innerSlider()->maximum(), 20);
    }

    void innerSliderDrivesTheControl()
    {
        LabelSliderDefault slider(QStringLiteral("Level"));
        slider.resize(300, 30);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // The spies watch the outer control, which has to pass on the press and release made on
        // the inner slider.
        QSignalSpy pressed(&slider, &QAbstractSlider::sliderPressed);
        QSignalSpy released(&slider, &QAbstractSlider::sliderReleased);
        QSignalSpy moved(&slider, &QAbstractSlider::sliderMoved);
        QSlider* inner = slider.innerSlider();
        slider.setValue(50);  // handle in the middle of the inner slider
        const QPoint handle = inner->rect().center();
        QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, handle);
        QVERIFY(slider.isSliderDown());
        QTest::mouseMove(inner, handle + QPoint(40, 0));
        QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, handle + QPoint(40, 0));
        QVERIFY(!slider.isSliderDown());
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(slider.value(), inner->value());

        slider.setLabel(QString());
        QVERIFY(!slider.captionLabel()->isVisible());
        slider.setLabel(QStringLiteral("Back"));
        QVERIFY(slider.captionLabel()->isVisible());
        // Hiding and showing again must leave the caption at the front of the layout.
        QCOMPARE(slider.layout()->indexOf(slider.captionLabel()), 0);
        Q_UNUSED(moved)
    }

    void toolTipShowsTheValue()
    {
        LabelSliderDefaultToolTip slider(QStringLiteral("Hue"));
        slider.setValues(0, 50, 100);
        slider.setScaledValues(0, 50, 100);
        slider.setValue(99);
        QCOMPARE(slider.toolTip(), QStringLiteral("99%"));
        QCOMPARE(slider.captionLabel()->text(), QStringLiteral("99%"));
        // The fraction is cut, not rounded: 42.7 gives 42% and, below, 100.9 gives 100%.
        QCOMPARE(slider.getToolTipString(42.7f), QStringLiteral("42%"));
        slider.setScaledValues(0, 50, 100.9f);
        slider.setValue(100);
        QCOMPARE(slider.toolTip(), QStringLiteral("100%"));
        // The caption returns one second after the last change.
        QTRY_COMPARE_WITH_TIMEOUT(slider.captionLabel()->text(), QStringLiteral("Hue"), 3000);
        slider.setLabel(QStringLiteral("Colour"));
        QCOMPARE(slider.captionLabel()->text(), QStringLiteral("Colour"));
        QCOMPARE(slider.caption(), QStringLiteral("Colour"));
    }

    void captionStaysHiddenWhileHeld()
    {
        LabelSliderDefaultToolTip slider(QStringLiteral("Speed"));
        slider.setToolTipGetter(&speedText);
        QCOMPARE(slider.toolTip(), speedText(slider.getScaledValue()));
        // Holds the slider without a mouse; the delay below may expire, but the caption must wait
        // for the release.
        slider.setSliderDown(true);
        slider.setValue(10);
        QCOMPARE(slider.captionLabel()->text(), speedText(10));
        // The caption's delay runs out while the slider is held: the value stays.
        auto* delay = slider.findChild<QTimer*>();
        QVERIFY(delay && delay->isActive());
        QSignalSpy timedOut(delay, &QTimer::timeout);
        // The wait ends with the timeout signal; 30 seconds is just an upper limit for a slow
        // machine.
        QVERIFY(timedOut.wait(30000));
        QCOMPARE(slider.captionLabel()->text(), speedText(10));
        slider.setSliderDown(false);
        QTRY_COMPARE_WITH_TIMEOUT(slider.captionLabel()->text(), QStringLiteral("Speed"), 3000);
    }
};

NV_TEST_MAIN(TestLabelSliderDefault)
#include "tst_labelsliderdefault.moc"
