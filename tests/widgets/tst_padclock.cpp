// The moving-head pan/tilt pad and the LED-look digital clock.

#include "support/testenv.h"
#include "widgets/digitalclock.h"
#include "widgets/movingheadxycontrolwidget.h"
#include "widgets/movingheadxywidget.h"
#include "displays/sevensegmentdisplay.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Sends a move with the left button held straight to the widget. The event is handled before this
// returns, and the point may lie outside the widget, as in a real drag that leaves it.
void dragTo(QWidget* w, QPoint at)
{
    // A move is caused by no button, so the first button argument is NoButton; the held button
    // goes in the second.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void showSized(QWidget* w, QSize size)
{
    // Sized before it is shown, so the widget is laid out at the wanted size by the time it is
    // exposed.
    w->resize(size);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

// Reads the clock as one string, such as "JAN-05-2024 07:03:09". The two dashes are displays 15
// and 16, at the end of the list, so they are picked out of order; the space and the colons are no
// displays and are added here.
QString shown(const DigitalClock& clock)
{
    // Month, "-", day, "-", year, " ", hours, minutes, seconds in the order they stand.
    const QList<SevenSegmentDisplay*>& d = clock.getDisplays();
    // A blank display becomes "_", so the string keeps its length and a missing digit shows at its
    // place.
    auto c = [&](int i) { return d.at(i)->getCharacter().isEmpty() ? QStringLiteral("_") : d.at(i)->getCharacter(); };
    return c(0) + c(1) + c(2) + c(15) + c(3) + c(4) + c(16) + c(5) + c(6) + c(7) + c(8) + QLatin1Char(' ') + c(9) +
           c(10) + QLatin1Char(':') + c(11) + c(12) + QLatin1Char(':') + c(13) + c(14);
}

} // namespace

class TestPadClock : public QObject
{
    Q_OBJECT

private slots:
    void padMapsDmxValues()
    {
        MovingHeadXYcontrolWidget pad;
        // The starting values differ between the axes, which the next steps use: setting x to 128
        // is no change, setting y to 128 is one.
        QCOMPARE(pad.getDMXx(), 128);
        QCOMPARE(pad.getDMXy(), 127);
        QSignalSpy x(&pad, &MovingHeadXYcontrolWidget::dmxXchanged);
        QSignalSpy y(&pad, &MovingHeadXYcontrolWidget::dmxYchanged);
        QSignalSpy both(&pad, &MovingHeadXYcontrolWidget::dmxXYchanged);
        pad.setDMXx(128);
        QCOMPARE(x.count(), 0);
        QCOMPARE(both.count(), 0);
        pad.setDMXy(128);
        QCOMPARE(y.count(), 1);
        QCOMPARE(y.first().first().toInt(), 128);
        // A change on one axis sends that axis's signal and the combined one, once each.
        QCOMPARE(both.count(), 1);
        QCOMPARE(pad.getDMXy(), 128);

        // Values outside 0 to 255 are clamped to the nearer end, not wrapped or refused.
        pad.setDMXx(300);
        QCOMPARE(pad.getDMXx(), 255);
        pad.setDMXx(-5);
        QCOMPARE(pad.getDMXx(), 0);
        pad.setDMXy(0);
        QCOMPARE(pad.getDMXy(), 0);
        pad.setDMXy(255);
        QCOMPARE(pad.getDMXy(), 255);
    }

    void padGeometry()
    {
        MovingHeadXYcontrolWidget pad;
        showSized(&pad, QSize(200, 150));
        // The pad is a square bound by the smaller side, here the height of 150. It is centred
        // across the width: (200 - 139) / 2 = 30.5, which becomes 30.
        QCOMPARE(pad.getPadRect(), QRectF(30, 5, 139, 139));
    }

    void padDragsClampToTheBorder()
    {
        MovingHeadXYcontrolWidget pad;
        showSized(&pad, QSize(200, 150));
        QSignalSpy pressed(&pad, &MovingHeadXYcontrolWidget::pressed);
        QSignalSpy released(&pad, &MovingHeadXYcontrolWidget::released);
        QSignalSpy both(&pad, &MovingHeadXYcontrolWidget::dmxXYchanged);
        // Top-left corner of the pad: x 0, y 255.
        QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(30, 5));
        // The press itself moves the head; no move event is needed. The y axis points up, so the
        // top edge is 255.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pad.getDMXx(), 0);
        QCOMPARE(pad.getDMXy(), 255);
        QCOMPARE(both.count(), 2);  // a diagonal step changes both axes
        // Far outside the widget, so both axes stop at the bottom-right corner: x 255, y 0.
        dragTo(&pad, QPoint(500, 500));
        QCOMPARE(pad.getDMXx(), 255);
        QCOMPARE(pad.getDMXy(), 0);
        QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
        QCOMPARE(released.count(), 1);
        // The event still claims a held left button, so the pad has to remember for itself that
        // the drag ended with the release.
        dragTo(&pad, QPoint(100, 70));  // no longer dragging
        QCOMPARE(pad.getDMXx(), 255);
    }

    void padMarginPressStartsNoDrag()
    {
        MovingHeadXYcontrolWidget pad;
        showSized(&pad, QSize(200, 150));
        QSignalSpy pressed(&pad, &MovingHeadXYcontrolWidget::pressed);
        QSignalSpy released(&pad, &MovingHeadXYcontrolWidget::released);
        // x 5 is inside the widget but left of the pad, which starts at x 30.
        QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(5, 70));
        dragTo(&pad, QPoint(100, 70));
        QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
        QCOMPARE(pressed.count(), 0);
        // The release is reported even though no press was, so a listener cannot count on the two
        // signals coming in pairs.
        QCOMPARE(released.count(), 1);
        QCOMPARE(pad.getDMXx(), 128);
    }

    // The widget is never shown or sized here, so the press comes before the pad has been laid out
    // for a window. It must neither start a drag nor move the value from 128.
    void padPressBeforeLayoutIsHarmless()
    {
        MovingHeadXYcontrolWidget pad;
        QSignalSpy pressed(&pad, &MovingHeadXYcontrolWidget::pressed);
        QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(pad.getDMXx(), 128);
    }

    void padLabelsStayInside()
    {
        MovingHeadXYcontrolWidget pad;
        showSized(&pad, QSize(200, 200));
        pad.setDMXx(255);
        pad.setDMXy(255);  // top-right corner
        // grab() paints the widget at once, and the sides of the labels are read after that paint.
        // Near the right edge they must go left, near the top they must go below.
        pad.grab();
        QVERIFY(pad.labelsOnLeft());
        QVERIFY(!pad.labelsAbove());
        pad.setDMXx(0);
        pad.setDMXy(0);  // bottom-left corner
        pad.grab();
        QVERIFY(!pad.labelsOnLeft());
        QVERIFY(pad.labelsAbove());
    }

    void padAndSpinBoxesKeepInStep()
    {
        MovingHeadXYwidget widget;
        // The spin box starts at 0 while the pad starts at 128, so setDMXx(128) has to update the
        // box even though the pad sees no change.
        QCOMPARE(widget.getXSpinBox()->value(), 0);
        widget.setDMXx(128);  // unchanged pad, but the spin box shows it now
        QCOMPARE(widget.getXSpinBox()->value(), 128);
        QSignalSpy changed(&widget, &MovingHeadXYwidget::dmxXYchanged);
        widget.getYSpinBox()->setValue(200);
        QCOMPARE(widget.getDMXy(), 200);
        // The value goes from the spin box to the pad and the two must agree afterwards, yet one
        // edit may be announced only once.
        QCOMPARE(changed.count(), 1);
        widget.setDMXx(40);
        QCOMPARE(widget.getXSpinBox()->value(), 40);
        QCOMPARE(widget.getDMXx(), 40);
    }

    void sevenSegmentTables()
    {
        SevenSegmentDisplay display;
        QCOMPARE(display.minimumSize(), QSize(141, 200));
        display.drawCharacter(QStringLiteral("A"));
        QCOMPARE(display.getCharacter(), QString());  // no letters on 7 segments
        display.drawDigit(8);
        QCOMPARE(display.getCharacter(), QStringLiteral("8"));
        // One bit per segment: 0x7f has its seven low bits set.
        QCOMPARE(display.getLitSegments(), quint32(0x7f));  // all seven
        display.setSegmentsCount(14);
        display.drawCharacter(QStringLiteral("j"));
        // Lower case letters are shown, and reported, as upper case.
        QCOMPARE(display.getCharacter(), QStringLiteral("J"));
        // A character without a pattern blanks the display, so the J before it must not stay lit.
        display.drawCharacter(QStringLiteral("?"));
        QCOMPARE(display.getCharacter(), QString());
        QCOMPARE(display.getLitSegments(), quint32(0));
        // A count of 9 is refused and the 14 set before stays in force.
        display.setSegmentsCount(9);
        QCOMPARE(display.getSegmentsCount(), 14);
        display.setSize(25);
        // The width keeps the proportion of 141 to 200: 25 * 141 / 200 = 17.6, cut to 17.
        QCOMPARE(display.maximumSize(), QSize(17, 25));
        display.setColorScheme(SevenSegmentDisplay::Yellow);
        QCOMPARE(display.getOnColor(), QColor(255, 225, 0));
        QCOMPARE(display.getOffColor(), QColor(70, 20, 10));
        QCOMPARE(display.getBackColor(), QColor(Qt::black));
    }

    void clockShowsTheDateTime()
    {
        DigitalClock clock;
        QCOMPARE(clock.minimumSize(), QSize(314, 25));
        QCOMPARE(clock.getDisplays().size(), 17);
        // Left edges in list order, in cells of 17 pixels. Half a cell is left free before the
        // hours, the minutes and the seconds, with fractions cut: the hours start at 11.5 * 17 =
        // 195.5, so 195. The last two entries are the dashes, in cells 3 and 6.
        const int x[17] = {0, 17, 34, 68, 85, 119, 136, 153, 170, 195, 212, 238, 255, 280, 297, 51, 102};
        for (int i = 0; i < 17; ++i)
            QCOMPARE(clock.getDisplays().at(i)->x(), x[i]);
        QCOMPARE(shown(clock), QStringLiteral("___________ __:__:__"));

        clock.setDateTime(QDateTime(QDate(2024, 1, 5), QTime(7, 3, 9)));
        QCOMPARE(shown(clock), QStringLiteral("JAN-05-2024 07:03:09"));
        clock.setDateTime(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
        QCOMPARE(shown(clock), QStringLiteral("DEC-31-2023 23:59:58"));
        // A year of three digits stands at the left and leaves the fourth display blank; it is not
        // padded with a zero as day and time are.
        clock.setDateTime(QDateTime(QDate(999, 5, 1), QTime(0, 0, 0)));
        QCOMPARE(shown(clock), QStringLiteral("MAY-01-999_ 00:00:00"));

        // An invalid date has to clear what was shown, the dashes included.
        clock.setDateTime(QDateTime());
        QCOMPARE(shown(clock), QStringLiteral("___________ __:__:__"));
    }

    void clockColonsFollowValidity()
    {
        DigitalClock clock;
        showSized(&clock, QSize(314, 25));
        // The gap before the seconds runs from cell 16 to 16.5, so its middle is at 16.25 cells:
        // 276.25 + 0.7225 rounds to x 277, and 8.25 rounds to y 8.
        const QPoint colon(qRound(16.25 * 17 + 0.7225), qRound(25 * 0.33));  // upper dot, seconds colon
        // The clock paints the colons itself, in the off and on colours that the Yellow scheme of
        // the displays has.
        QCOMPARE(clock.grab().toImage().pixelColor(colon), QColor(70, 20, 10));
        clock.setDateTime(QDateTime(QDate(2024, 1, 5), QTime(7, 3, 9)));
        QCOMPARE(clock.grab().toImage().pixelColor(colon), QColor(255, 225, 0));
        clock.setDateTime(QDateTime());
        QCOMPARE(clock.grab().toImage().pixelColor(colon), QColor(70, 20, 10));
    }
};

NV_TEST_MAIN(TestPadClock)
#include "tst_padclock.moc"
