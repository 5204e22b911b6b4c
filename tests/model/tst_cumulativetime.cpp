/*
 * Checks that CumulativeTime carries added clock times past midnight into a day count, converts to
 * milliseconds and back without loss, and prints a day prefix once there is a whole day.
 */
#include "model/cumulativetime.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

class TestCumulativeTime : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutTime();
    void addingCarriesWholeDays_data();
    void addingCarriesWholeDays();
    void text_data();
    void text();
};

void TestCumulativeTime::startsWithoutTime()
{
    CumulativeTime time;
    QVERIFY(!time.isValid());
    QCOMPARE(time.getDays(), 0);
    QCOMPARE(time.totalMSecs(), qint64(0));
    // An invalid time adds nothing but makes the time one.
    time += QTime();
    QVERIFY(time.isValid());
    QCOMPARE(time.getTime(), QTime(0, 0));
}

void TestCumulativeTime::addingCarriesWholeDays_data()
{
    QTest::addColumn<QList<QTime>>("added");
    QTest::addColumn<int>("days");
    QTest::addColumn<QTime>("time");
    QTest::newRow("one time") << QList<QTime>{QTime(10, 30)} << 0 << QTime(10, 30);
    // 20:00 and 05:00:00.001 make 25:00:00.001, which is one day and 01:00:00.001.
    QTest::newRow("past midnight") << QList<QTime>{QTime(20, 0), QTime(5, 0, 0, 1)} << 1 << QTime(1, 0, 0, 1);
    QTest::newRow("exactly a day") << QList<QTime>{QTime(12, 0), QTime(12, 0)} << 1 << QTime(0, 0);
    // Three times one millisecond short of a day leave 3 ms missing, which the last entry
    // supplies, so the total is exactly three days.
    QTest::newRow("three days") << QList<QTime>{QTime(23, 59, 59, 999), QTime(23, 59, 59, 999), QTime(23, 59, 59, 999),
                                                QTime(0, 0, 0, 3)}
                                << 3 << QTime(0, 0);
}

void TestCumulativeTime::addingCarriesWholeDays()
{
    QFETCH(QList<QTime>, added);
    QFETCH(int, days);
    QFETCH(QTime, time);
    CumulativeTime total;
    for (const QTime& t : qAsConst(added))
        total += t;
    QCOMPARE(total.getDays(), days);
    QCOMPARE(total.getTime(), time);
    // The sum is also sent through milliseconds and back, so days and time of day must both be in
    // totalMSecs.
    QCOMPARE(CumulativeTime::fromMSecs(total.totalMSecs()), total);
}

void TestCumulativeTime::text_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    // 3600000 + 2 * 60000 + 3 * 1000 + 4 milliseconds.
    QTest::newRow("under a day") << qint64(3723004) << "01:02:03.004";
    QTest::newRow("days") << qint64(2) * CumulativeTime::msPerDay + 5000 << "2d 00:00:05.000";
    // Input below zero is taken as zero rather than printed with a sign.
    QTest::newRow("negative counts 0") << qint64(-5) << "00:00:00.000";
}

void TestCumulativeTime::text()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(CumulativeTime::fromMSecs(ms).toString(), text);
}

NV_TEST_MAIN(TestCumulativeTime)
#include "tst_cumulativetime.moc"
