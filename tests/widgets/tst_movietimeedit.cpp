// The time spin box: what a committed entry becomes, stepping a section, Tab between the
// sections, and long typed times that must clamp instead of wrapping around.

#include "widgets/movietimeedit.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TestMovieTimeEdit : public QObject
{
    Q_OBJECT

    static QLineEdit* line(MovieTimeEdit& edit) { return edit.findChild<QLineEdit*>(); }

    // Types the text over the whole field as a user would and presses Enter.
    static void commit(MovieTimeEdit& edit, const QString& text)
    {
        line(edit)->selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

private slots:
    void newWidget()
    {
        MovieTimeEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("00:00:00.050"));
        QCOMPARE(edit.minimum(), -86399999);
        QCOMPARE(edit.maximum(), 172799998);
        QCOMPARE(edit.time().msecsSinceStartOfDay(), 50);
    }

    void committedText_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << 50 << "01:02:03.004" << "01:02:03.004" << 3723004;
        QTest::newRow("parts out of range") << 50 << "1:2:3.4" << "01:02:03.004" << 3723004;
        QTest::newRow("beyond the maximum") << 50 << "48:00:00.000" << "47:59:59.998" << 172799998;
        QTest::newRow("zero") << 50 << "0" << "00:00:00.000" << 0;
        QTest::newRow("relative plus") << 50 << "00:01:00.000+30s" << "00:01:30.000" << 90000;
        QTest::newRow("relative on a negative") << 50 << "-00:00:10.000+5s" << "-00:00:05.000" << -5000;
        QTest::newRow("relative without amount") << 50 << "00:01:00.000+" << "00:01:00.000" << 60000;
        QTest::newRow("relative unsigned terms") << 50 << "00:01:00.000+1min -30s" << "00:02:30.000" << 150000;
        QTest::newRow("relative minus") << 50 << "00:01:00.000-1min" << "00:00:00.000" << 0;
        QTest::newRow("units") << 50 << "1h 30min" << "01:30:00.000" << 5400000;
        QTest::newRow("seconds") << 50 << "90s" << "00:01:30.000" << 90000;
        QTest::newRow("signed units") << 50 << "1h -30min" << "00:30:00.000" << 1800000;
        QTest::newRow("negative units") << 50 << "-2s" << "-00:00:02.000" << -2000;
        QTest::newRow("unreadable") << 1500 << "abc" << "00:00:01.500" << 1500;
        // 600 hours overflow 32-bit milliseconds; every path clamps to the range.
        QTest::newRow("600 hours") << 50 << "600:00:00.000" << "47:59:59.998" << 172799998;
        QTest::newRow("600 hours negative") << 50 << "-600:00:00.000" << "-23:59:59.999" << -86399999;
        QTest::newRow("600 hours relative") << 50 << "599:00:00.000+2h" << "47:59:59.998" << 172799998;
        QTest::newRow("600 hours of units") << 50 << "600h" << "47:59:59.998" << 172799998;
        QTest::newRow("huge digits") << 50 << "99999999999999:00:00.000" << "47:59:59.998" << 172799998;
    }

    void committedText()
    {
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, value);
        MovieTimeEdit edit;
        edit.setValue(start);
        commit(edit, typed);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.value(), value);
    }

    void timeRoundTrip()
    {
        MovieTimeEdit edit;
        QSignalSpy changed(&edit, &MovieTimeEdit::timeChanged);
        edit.setTime(QTime(1, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toTime().msecsSinceStartOfDay(), 3600000);
        // Beyond a day and below zero still travel as milliseconds since midnight.
        edit.setValue(90000000);
        QCOMPARE(edit.time().msecsSinceStartOfDay(), 90000000);
        edit.setValue(-1500);
        QCOMPARE(edit.time().msecsSinceStartOfDay(), -1500);
        // -1 is the null time, which reads as 0.
        edit.setValue(-1);
        edit.setTime(edit.time());
        QCOMPARE(edit.value(), 0);
        edit.setTime(QTime());
        QCOMPARE(edit.value(), 0);
    }

    void steppingKeepsTheSection()
    {
        MovieTimeEdit edit;
        edit.setValue(1800000);
        line(edit)->setCursorPosition(0);
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.text(), QStringLiteral("-00:30:00.000"));
        QCOMPARE(line(edit)->selectedText(), QStringLiteral("00"));
        QCOMPARE(line(edit)->selectionStart(), 1);
        QCOMPARE(line(edit)->cursorPosition(), 1);
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.text(), QStringLiteral("00:30:00.000"));
        QCOMPARE(line(edit)->selectionStart(), 0);
        QCOMPARE(line(edit)->selectedText(), QStringLiteral("00"));

        // Seconds carry into the minutes; the section stays selected.
        edit.setValue(59000);
        line(edit)->setCursorPosition(7);
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.text(), QStringLiteral("00:01:00.000"));
        QCOMPARE(line(edit)->selectedText(), QStringLiteral("00"));
        QCOMPARE(line(edit)->selectionStart(), 6);

        // Before the sign no section is under the cursor.
        edit.setValue(-1500);
        line(edit)->setCursorPosition(0);
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.value(), -1500);

        // Stepping clamps.
        edit.setValue(172000000);
        line(edit)->setCursorPosition(0);
        QTest::keyClick(&edit, Qt::Key_PageUp);
        QCOMPARE(edit.value(), 172799998);
    }

    void tabMovesBetweenSections()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* before = new QLineEdit;
        auto* edit = new MovieTimeEdit;
        auto* after = new QLineEdit;
        layout->addWidget(before);
        layout->addWidget(edit);
        layout->addWidget(after);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setValue(3723004);
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());

        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(line(*edit)->selectedText(), QStringLiteral("01"));
        QCOMPARE(line(*edit)->selectionStart(), 0);
        const QStringList sections = {"02", "03", "004"};
        for (const QString& section : sections) {
            QTest::keyClick(edit, Qt::Key_Tab);
            QVERIFY(edit->hasFocus());
            QCOMPARE(line(*edit)->selectedText(), section);
        }
        QCOMPARE(edit->sectionRange(5), qMakePair(9, 12));
        // Tab in the milliseconds leaves the widget.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(after->hasFocus());

        // Shift+Tab coming back selects the milliseconds; back through to the hours and out.
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(line(*edit)->selectedText(), QStringLiteral("004"));
        for (const QString& section : {QStringLiteral("03"), QStringLiteral("02"), QStringLiteral("01")}) {
            QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(line(*edit)->selectedText(), section);
        }
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(before->hasFocus());
    }

    void timeArithmetic()
    {
        MovieTimeEdit::Time time;
        time.fromMs(-61001);
        QCOMPARE(time.hours, 0);
        QCOMPARE(time.minutes, -1);
        QCOMPARE(time.seconds, -1);
        QCOMPARE(time.milliseconds, -1);
        QCOMPARE(time.toString(), QStringLiteral("-00:01:01.001"));
        MovieTimeEdit::Time typed;
        typed.fromString(QStringLiteral("1:75:00.000"));
        QCOMPARE(typed.minutes, 75);
        QCOMPARE(typed.toMs(), qint64(3600000 + 75 * 60000));
        MovieTimeEdit::Time sum(0, 0, 30, 0);
        sum + MovieTimeEdit::Time(0, 0, 45, 0);
        QCOMPARE(sum.toString(), QStringLiteral("00:01:15.000"));
        sum * 2;
        QCOMPARE(sum.toString(), QStringLiteral("00:02:30.000"));
        // A product past every range saturates instead of wrapping to a negative time.
        MovieTimeEdit::Time big(1000000, 0, 0, 0);
        big * 1000000;
        QVERIFY(big.toMs() > 0);
    }
};

NV_TEST_MAIN(TestMovieTimeEdit)
#include "tst_movietimeedit.moc"
