/*
 * Checks how TpTimerData converts between its bit masks and the two list shapes it accepts: lists
 * of numbers and lists of check marks. The table-driven tests name a field with TimerField,
 * accessOf turns that into the matching accessors, and one test body then runs for all five
 * fields. Each run first stores other values, then the row's own, and compares the raw mask before
 * reading a list back. Further tests cover defaults, in-place list updates, equality, day and
 * month names and the debug text.
 */
#include "support/testenv.h"
#include "model/touchpanel/tptimerdata.h"
#include "support/testregistry.h"

#include <QtTest>

// Which field of a schedule a row of the tables below is about.
enum class TimerField { Minutes, Hours, DaysOfMonth, Months, DaysOfWeek };
// QTest keeps table cells by meta type, so addColumn and QFETCH need this declaration before they
// can carry a TimerField.
Q_DECLARE_METATYPE(TimerField)

namespace {

// The accessors of one field, so that one table serves all five.
struct TimerFieldAccess
{
    // The getters are widened to quint64 here, so masks of different widths can share one expected
    // column. The lambdas capture nothing and therefore convert to plain function pointers.
    quint64 (*raw)(const TpTimerData&);
    // The number and row setters are overloads of one name; the parameter type in this and the
    // next pointer decides which overload is taken.
    void (TpTimerData::*setNumbers)(const QList<int>&);
    void (TpTimerData::*setRows)(const QList<bool>&);
    QList<int> (TpTimerData::*numbers)() const;
    // Writes into the caller's list instead of returning a new one, so the length passed in
    // decides how many rows are filled.
    void (TpTimerData::*updateRows)(QList<bool>&) const;
};

TimerFieldAccess accessOf(TimerField field)
{
    using D = TpTimerData;
    switch (field) {
    case TimerField::Minutes:
        return { [](const D& d) { return quint64(d.minutes()); }, &D::setMinuteList, &D::setMinuteList,
                 &D::minuteList, &D::updateMinuteList };
    case TimerField::Hours:
        return { [](const D& d) { return quint64(d.hours()); }, &D::setHourList, &D::setHourList, &D::hourList,
                 &D::updateHourList };
    case TimerField::DaysOfMonth:
        return { [](const D& d) { return quint64(d.daysOfMonths()); }, &D::setDaysOfMonthList,
                 &D::setDaysOfMonthList, &D::daysOfMonthList, &D::updateDaysOfMonthList };
    case TimerField::Months:
        return { [](const D& d) { return quint64(d.months()); }, &D::setMonthList, &D::setMonthList,
                 &D::monthList, &D::updateMonthList };
    // Weekdays leave the switch and use the return below, which gives the function a result on
    // every path. A new enumerator without its own case would end there too and be tested as
    // weekdays.
    case TimerField::DaysOfWeek:
        break;
    }
    return { [](const D& d) { return quint64(d.daysOfWeek()); }, &D::setDaysOfWeekList, &D::setDaysOfWeekList,
             &D::daysOfWeekList, &D::updateDaysOfWeekList };
}

// Builds a check list from row positions: rowsWith(7, { 0, 6 }) is true in the first and last of
// seven rows. Positions at or beyond size have no effect, so size 0 gives an empty list.
QList<bool> rowsWith(int size, const QList<int>& set)
{
    QList<bool> rows;
    for (int i = 0; i < size; ++i)
        rows << set.contains(i);
    return rows;
}

} // namespace

// QTest runs the private slots as tests and takes a slot's table from the slot of the same name
// with _data added. Renaming one of a pair means renaming both.
class TestTpTimerData : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        TpTimerData data;
        QCOMPARE(data.mode(), TpTimerData::TimeMode);
        QVERIFY(data.minuteList().isEmpty() && data.hourList().isEmpty() && data.daysOfMonthList().isEmpty());
        QVERIFY(data.monthList().isEmpty() && data.daysOfWeekList().isEmpty());
        // The year is 0 and separate from the useYear flag; the cast gives both sides of the
        // comparison the same type.
        QCOMPARE(data.year(), ushort(0));
        QVERIFY(!data.useYear());
    }

    // Number lists: number v is bit v in every field.
    void fromNumbers_data()
    {
        QTest::addColumn<TimerField>("field");
        QTest::addColumn<QList<int>>("numbers");
        // Holds what the mask stores, while the next column holds what the number list reports.
        // They differ where the mask has room for numbers the field does not list.
        QTest::addColumn<quint64>("bits");
        QTest::addColumn<QList<int>>("listed");
        // 70 is too large for a 64-bit mask and -1 is negative; neither leaves a bit or disturbs 5
        // and 59.
        QTest::newRow("minutes") << TimerField::Minutes << QList<int> { 5, 70, 59, -1 }
                                 << (quint64(1) << 5 | quint64(1) << 59) << QList<int> { 5, 59 };
        // 63 is the highest bit of the mask and is stored, but is no minute and so is not listed.
        // 64 must be dropped before any shift, as shifting a 64-bit value by 64 is undefined.
        QTest::newRow("minute 0 and bit 63") << TimerField::Minutes << QList<int> { 0, 63, 64 }
                                             << (quint64(1) | quint64(1) << 63) << QList<int> { 0 };
        // Bit 24 is kept in the mask although the hour list stops at 23.
        QTest::newRow("hours past the day") << TimerField::Hours << QList<int> { 23, 24 }
                                            << (quint64(1) << 23 | quint64(1) << 24) << QList<int> { 23 };
        QTest::newRow("hour 0 and bit 31") << TimerField::Hours << QList<int> { 0, 31, 32 }
                                           << (quint64(1) | quint64(1) << 31) << QList<int> { 0 };
        QTest::newRow("first and last day") << TimerField::DaysOfMonth << QList<int> { 1, 31, 32 }
                                            << (quint64(1) << 1 | quint64(1) << 31) << QList<int> { 1, 31 };
        // Month 0 is both stored and listed: 0x3 is bits 0 and 1. The list is trimmed at the upper
        // end, as the next row shows, but not here.
        QTest::newRow("month 0 and January") << TimerField::Months << QList<int> { 0, 1 } << quint64(0x3)
                                             << QList<int> { 0, 1 };
        QTest::newRow("December and bit 15") << TimerField::Months << QList<int> { 12, 15, 16 }
                                             << (quint64(1) << 12 | quint64(1) << 15) << QList<int> { 12 };
        // 0x82 is bit 7 plus bit 1 (128 + 2); 8 does not fit and is dropped.
        QTest::newRow("Monday to Sunday") << TimerField::DaysOfWeek << QList<int> { 1, 7, 8 } << quint64(0x82)
                                          << QList<int> { 1, 7 };
        QTest::newRow("empty") << TimerField::Hours << QList<int>() << quint64(0) << QList<int>();
    }

    void fromNumbers()
    {
        QFETCH(TimerField, field);
        QFETCH(QList<int>, numbers);
        QFETCH(quint64, bits);
        QFETCH(QList<int>, listed);
        const TimerFieldAccess access = accessOf(field);
        // The numbers stored first, 2, 3 and 4, occur in no table row, so a bit left over from
        // them would show in the raw mask.
        TpTimerData data;
        (data.*access.setNumbers)({ 2, 3, 4 }); // replaced, not merged
        (data.*access.setNumbers)(numbers);
        QCOMPARE(access.raw(data), bits);
        QCOMPARE((data.*access.numbers)(), listed);
    }

    // Model rows: row i is minute or hour i, but day, month or weekday i + 1.
    void rowsAndBits_data()
    {
        QTest::addColumn<TimerField>("field");
        QTest::addColumn<QList<bool>>("rows");
        QTest::addColumn<quint64>("bits");
        // How many leading rows the field can carry. Rows from this position on must come back
        // false, whatever was set.
        QTest::addColumn<int>("rowsRead");
        // QVector supplies the constructor that fills a list with one value; toList turns the
        // result into the type the setters take.
        const QList<bool> allTrue8 = QVector<bool>(8, true).toList();
        const QList<bool> allTrue16 = QVector<bool>(16, true).toList();
        const QList<bool> allTrue40 = QVector<bool>(40, true).toList();
        const QList<bool> allTrue70 = QVector<bool>(70, true).toList();
        QTest::newRow("minute rows") << TimerField::Minutes << rowsWith(60, { 0, 59 })
                                     << (quint64(1) | quint64(1) << 59) << 64;
        // The first 64 rows fill the mask completely and the last six are ignored.
        QTest::newRow("70 minute rows") << TimerField::Minutes << allTrue70 << ~quint64(0) << 64;
        QTest::newRow("hour rows") << TimerField::Hours << rowsWith(24, { 0, 23 }) << (quint64(1) | quint64(1) << 23)
                                   << 32;
        QTest::newRow("day rows") << TimerField::DaysOfMonth << rowsWith(31, { 0, 30 })
                                  << (quint64(1) << 1 | quint64(1) << 31) << 31;
        // Row 0 is day 1, so bit 0 stays clear and rows 0 to 30 fill bits 1 to 31, which is
        // 0xfffffffe. The other nine rows have no bit.
        QTest::newRow("40 day rows") << TimerField::DaysOfMonth << allTrue40 << quint64(0xfffffffe) << 31;
        QTest::newRow("month rows") << TimerField::Months << rowsWith(12, { 0, 11 })
                                    << (quint64(1) << 1 | quint64(1) << 12) << 15;
        // Rows 0 to 14 become bits 1 to 15, giving 0xfffe. Row 15 would need bit 16 and is
        // dropped, so 15 rows are read back and not 16.
        QTest::newRow("16 month rows") << TimerField::Months << allTrue16 << quint64(0xfffe) << 15;
        QTest::newRow("weekday rows") << TimerField::DaysOfWeek << rowsWith(7, { 0, 6 })
                                      << (quint64(1) << 1 | quint64(1) << 7) << 7;
        // Seven rows fill bits 1 to 7 (0xfe); the eighth would be bit 8.
        QTest::newRow("eight weekday rows") << TimerField::DaysOfWeek << allTrue8 << quint64(0xfe) << 7;
        QTest::newRow("no rows") << TimerField::Minutes << QList<bool>() << quint64(0) << 64;
    }

    void rowsAndBits()
    {
        QFETCH(TimerField, field);
        QFETCH(QList<bool>, rows);
        QFETCH(quint64, bits);
        QFETCH(int, rowsRead);
        const TimerFieldAccess access = accessOf(field);
        TpTimerData data;
        (data.*access.setRows)(rowsWith(rows.size(), { 1, 2 })); // replaced, not merged
        (data.*access.setRows)(rows);
        QCOMPARE(access.raw(data), bits);

        // Back into a list of the same length: rows past the field are cleared.
        QList<bool> back = QVector<bool>(rows.size(), true).toList();
        (data.*access.updateRows)(back);
        // The list started out all true, so a false row proves that the update wrote it. With 40
        // day rows, rows 0 to 30 return true and rows 31 to 39 return false although they were set
        // to true.
        QCOMPARE(back.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(back.at(i), rows.at(i) && i < rowsRead);
    }

    // The update functions neither grow nor shrink the list: an empty one stays empty, and five
    // rows receive just the first five hours of a full mask.
    void updateKeepsTheListLength()
    {
        TpTimerData data;
        data.setHours(0xffffffff);
        QList<bool> none;
        data.updateHourList(none);
        QVERIFY(none.isEmpty());
        QList<bool> five(QVector<bool>(5, false).toList());
        data.updateHourList(five);
        QCOMPARE(five, QVector<bool>(5, true).toList());

        data.setDaysOfMonths(0xffffffff);
        QList<bool> forty(QVector<bool>(40, true).toList());
        data.updateDaysOfMonthList(forty);
        QCOMPARE(forty.mid(0, 31), QVector<bool>(31, true).toList());
        QCOMPARE(forty.mid(31), QVector<bool>(9, false).toList());

        data.setDaysOfMonths(quint32(1) << 1); // day 1 only
        // The list still has 31 true rows from the call before, so row 1 turning false shows that
        // clear bits are written as well as set ones.
        data.updateDaysOfMonthList(forty);
        QVERIFY(forty.at(0));
        QVERIFY(!forty.at(1));
    }

    void equality()
    {
        TpTimerData a, b;
        QVERIFY(a == b);
        b.setYear(2030); // unused year still counts
        QVERIFY(a != b);
        // Assignment removes the difference in year, so the next inequality rests on the mode
        // alone.
        b = a;
        b.setMode(TpTimerData::SunsetMode);
        QVERIFY(a != b);
        TpTimerData copy(b);
        QVERIFY(copy == b);
    }

    // One number is looked up as both day and month: days run from 1 to 7, months from 1 to 12,
    // and anything outside gives an empty name. Thus 8 is August but no day.
    void names_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::newRow("0") << 0 << "" << "";
        QTest::newRow("1") << 1 << "Monday" << "January";
        QTest::newRow("7") << 7 << "Sunday" << "July";
        QTest::newRow("8") << 8 << "" << "August";
        QTest::newRow("12") << 12 << "" << "December";
        QTest::newRow("13") << 13 << "" << "";
        QTest::newRow("-1") << -1 << "" << "";
    }

    void names()
    {
        QFETCH(int, n);
        QFETCH(QString, day);
        QFETCH(QString, month);
        QCOMPARE(TpTimerData::dayName(n), day);
        QCOMPARE(TpTimerData::monthName(n), month);
    }

    void debugText()
    {
        TpTimerData data;
        data.setMode(TpTimerData::SunriseMode);
        data.setMinuteList(QList<int> { 0, 30 });
        data.setDaysOfWeekList(QList<int> { 1 });
        data.setYear(2027);
        QString text;
        // The temporary QDebug is destroyed at the end of this statement, so its output is
        // complete in the string before the comparison. The blank before each line break is part
        // of the expected text.
        QDebug(&text) << data;
        QCOMPARE(text, QString("Mode: TpTimerData::SunriseMode \n"
                               "Minutes: (0, 30) \n"
                               "Hours: () \n"
                               "Days of month: () \n"
                               "Months: () \n"
                               "Days of week: (1) \n"
                               "Year: 2027 \n"
                               "Use year: false \n"));
    }
};

NV_TEST_MAIN(TestTpTimerData)
#include "tst_tptimerdata.moc"
