#include "model/hardware/systemsettings.h"
#include "simulation/driversimulator.h"
#include "simulationeventlog.h"
#include "simulationtesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace simtest;

namespace {

// 2 March 2026 is a Monday.
const QDate kMonday(2026, 3, 2);

QDateTime at(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

// A location in UTC whose table gives every day the same sun times, except the days
// listed without them.
void setSunTable(Project& project, const QTime& sunrise, const QTime& sunset, const QList<QDate>& without = {},
                 int sunriseOffset = 0, int sunsetOffset = 0)
{
    SystemSettings& settings = *project.getSystemSettings();
    SystemSettings::SunTimesTable table;
    for (int row = 0; row < 366; ++row)
        table.append(qMakePair(sunrise, sunset));
    for (const QDate& date : without)
        table[SystemSettings::sunTableRow(date)] = qMakePair(QTime(), QTime());
    settings.setTimezone("UTC");
    settings.setSunTimes(table);
    settings.setSunriseOffset(sunriseOffset);
    settings.setSunsetOffset(sunsetOffset);
}

struct Clocked
{
    SteppedRun run;
    std::unique_ptr<Project> project = smallProject();
    DriverSimulator simulator;
    EventLog log {*project, simulator};

    QSharedPointer<ProjectEvent> timeEvent(const QString& name, const QList<int>& hours, const QList<int>& minutes,
                                           const QList<int>& daysOfWeek = {})
    {
        const auto event = log.add(name);
        event->setTimeEvent(-1, -1, -1, -1, -1, -1);
        event->setTimeEventHours(hours);
        event->setTimeEventMinutes(minutes);
        event->setTimeEventDaysOfWeek(daysOfWeek);
        return event;
    }
    void startAt(const QDateTime& dateTime, float speed = 1.0f)
    {
        simulator.setProject(project.get());
        simulator.setForeignTimeAccel(speed);
        simulator.initDateTime(dateTime);
        simulator.start();
    }
    // Runs until the simulated clock reaches the time.
    void runUntil(const QDateTime& dateTime)
    {
        while (simulator.getCurrentDateTime() < dateTime)
            run.advance(30);
    }
};

} // namespace

class TestSimulatedClock : public QObject
{
    Q_OBJECT

private slots:
    void timeEvents_data();
    void timeEvents();
    void everyMinuteCrossedFiresInOrder();
    void settingTheClockFiresNothing();
    void startingFiresTheEventsOfThatMoment();
    void sunriseWithOffset();
    void sunsetPastMidnightFiresOnTheSameDate();
    void sunEventFiresOncePerCrossing();
    void dayWithoutSunriseHasNoSunriseEvent();
    void dayChangeReadsTheNewDaysSunTimes();
    void clockNeverSetFiresNothing();
};

void TestSimulatedClock::timeEvents_data()
{
    QTest::addColumn<QList<int>>("hours");
    QTest::addColumn<QList<int>>("minutes");
    QTest::addColumn<QList<int>>("daysOfWeek");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("times");
    QTest::newRow("07:30, into 07:30") << QList<int>{7} << QList<int>{30} << QList<int>{}
                                       << at(kMonday, QTime(7, 29, 50)) << at(kMonday, QTime(7, 31, 30)) << 1;
    QTest::newRow("hour 7, whatever minute") << QList<int>{7} << QList<int>{} << QList<int>{}
                                             << at(kMonday, QTime(6, 59, 50)) << at(kMonday, QTime(7, 20)) << 1;
    QTest::newRow("Monday, at midnight") << QList<int>{} << QList<int>{} << QList<int>{1}
                                         << at(kMonday.addDays(-1), QTime(23, 59, 50)) << at(kMonday, QTime(0, 30))
                                         << 1;
    QTest::newRow("nothing listed") << QList<int>{} << QList<int>{} << QList<int>{}
                                    << at(kMonday, QTime(6, 59, 50)) << at(kMonday, QTime(8, 0)) << 0;
    QTest::newRow("two hours, same minute") << QList<int>{8, 9} << QList<int>{15} << QList<int>{}
                                            << at(kMonday, QTime(8, 0)) << at(kMonday, QTime(10, 0)) << 2;
}

void TestSimulatedClock::timeEvents()
{
    QFETCH(QList<int>, hours);
    QFETCH(QList<int>, minutes);
    QFETCH(QList<int>, daysOfWeek);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, times);
    Clocked c;
    c.timeEvent(QStringLiteral("event"), hours, minutes, daysOfWeek);
    c.startAt(from, 100.0f);
    c.runUntil(to);
    QCOMPARE(c.log.entries.size(), times);
}

void TestSimulatedClock::everyMinuteCrossedFiresInOrder()
{
    Clocked c;
    c.timeEvent(QStringLiteral("33"), {7}, {33});
    c.timeEvent(QStringLiteral("31"), {7}, {31});
    c.timeEvent(QStringLiteral("32"), {7}, {32});
    // One tick moves the clock on by five minutes.
    c.startAt(at(kMonday, QTime(7, 30, 30)), 10000.0f);
    c.run.advance(30);
    QCOMPARE(c.simulator.getCurrentDateTime(), at(kMonday, QTime(7, 35, 30)));
    QCOMPARE(c.log.entries, (QStringList{"31", "32", "33"}));
    c.run.advance(30);
    QCOMPARE(c.log.entries.size(), 3);
}

void TestSimulatedClock::settingTheClockFiresNothing()
{
    Clocked c;
    c.timeEvent(QStringLiteral("07:30"), {7}, {30});
    c.startAt(at(kMonday, QTime(12, 0)));
    c.run.advance(90);
    c.simulator.initDateTime(at(kMonday, QTime(7, 30)));
    c.run.advance(3000);
    QVERIFY(c.log.entries.isEmpty());
    c.simulator.initDateTime(at(kMonday, QTime(7, 29, 59)));
    c.run.advance(1020);
    QCOMPARE(c.log.entries, QStringList{"07:30"});
}

void TestSimulatedClock::startingFiresTheEventsOfThatMoment()
{
    Clocked c;
    c.timeEvent(QStringLiteral("07:30"), {7}, {30});
    const auto sunrise = c.log.add(QStringLiteral("sunrise"));
    sunrise->setSunrise();
    setSunTable(*c.project, QTime(7, 30), QTime(19, 0));
    c.startAt(at(kMonday, QTime(7, 30)));
    QCOMPARE(c.log.entries, QStringList{"07:30"});
    c.run.advance(3000);
    QCOMPARE(c.log.entries, QStringList{"07:30"});
}

void TestSimulatedClock::sunriseWithOffset()
{
    Clocked c;
    const auto sunrise = c.log.add(QStringLiteral("sunrise"));
    sunrise->setSunrise();
    // The event's lists play no part.
    sunrise->setTimeEventHours({3});
    setSunTable(*c.project, QTime(6, 10, 42), QTime(19, 0), {}, 20);
    c.startAt(at(kMonday, QTime(6, 0)), 100.0f);
    QCOMPARE(c.simulator.getCurrentSunrise(), QTime(6, 10));
    QCOMPARE(c.simulator.getSunriseOffset(), 20);
    c.runUntil(at(kMonday, QTime(6, 29, 50)));
    QVERIFY(c.log.entries.isEmpty());
    c.runUntil(at(kMonday, QTime(6, 31)));
    QCOMPARE(c.log.entries, QStringList{"sunrise"});
    // A tick that jumps over the minute still fires it, the next day.
    c.simulator.setForeignTimeAccel(10000.0f);
    c.runUntil(at(kMonday.addDays(1), QTime(12, 0)));
    QCOMPARE(c.log.entries, (QStringList{"sunrise", "sunrise"}));
}

void TestSimulatedClock::sunsetPastMidnightFiresOnTheSameDate()
{
    Clocked c;
    const auto sunset = c.log.add(QStringLiteral("sunset"));
    sunset->setSunset();
    setSunTable(*c.project, QTime(6, 0), QTime(21, 0), {}, 0, 240);
    QList<QDateTime> fired;
    QObject::connect(&c.simulator, &DriverSimulator::stateCondChanged, &c.simulator,
                     [&] { fired.append(c.simulator.getCurrentDateTime()); });
    c.startAt(at(kMonday, QTime(0, 0)), 1000.0f);
    fired.clear();
    c.runUntil(at(kMonday.addDays(2), QTime(0, 0)));
    QCOMPARE(fired, (QList<QDateTime>{at(kMonday, QTime(1, 0)), at(kMonday.addDays(1), QTime(1, 0))}));
}

void TestSimulatedClock::sunEventFiresOncePerCrossing()
{
    Clocked c;
    const auto sunrise = c.log.add(QStringLiteral("sunrise"));
    sunrise->setSunrise();
    setSunTable(*c.project, QTime(6, 30), QTime(19, 0));
    // The first tick ends right on the sun time, the next starts from it.
    c.startAt(at(kMonday, QTime(6, 29, 59, 970)));
    c.run.advance(30);
    QCOMPARE(c.simulator.getCurrentDateTime(), at(kMonday, QTime(6, 30)));
    QCOMPARE(c.log.entries.size(), 1);
    c.run.advance(30);
    QCOMPARE(c.log.entries.size(), 1);
}

void TestSimulatedClock::dayWithoutSunriseHasNoSunriseEvent()
{
    Clocked c;
    const auto sunrise = c.log.add(QStringLiteral("sunrise"));
    sunrise->setSunrise();
    setSunTable(*c.project, QTime(6, 30), QTime(19, 0), {kMonday});
    c.startAt(at(kMonday.addDays(-1), QTime(23, 0)), 1000.0f);
    c.runUntil(at(kMonday, QTime(23, 0)));
    QVERIFY(!c.simulator.getCurrentSunrise().isValid());
    QVERIFY(c.log.entries.isEmpty());
    c.runUntil(at(kMonday.addDays(1), QTime(7, 0)));
    QCOMPARE(c.log.entries, QStringList{"sunrise"});
}

void TestSimulatedClock::dayChangeReadsTheNewDaysSunTimes()
{
    Clocked c;
    SystemSettings::SunTimesTable table;
    for (int row = 0; row < 366; ++row)
        table.append(qMakePair(QTime(5, 0).addSecs(60 * (row % 60)), QTime(20, 0)));
    c.project->getSystemSettings()->setTimezone("UTC");
    c.project->getSystemSettings()->setSunTimes(table);
    c.startAt(at(QDate(2026, 12, 31), QTime(23, 59, 50)), 10.0f);
    QCOMPARE(c.simulator.getCurrentSunrise(), QTime(5, 0).addSecs(60 * (365 % 60)));
    c.run.advance(1200);
    QCOMPARE(c.simulator.getCurrentDateTime().date(), QDate(2027, 1, 1));
    QCOMPARE(c.simulator.getCurrentSunrise(), QTime(5, 0));
}

void TestSimulatedClock::clockNeverSetFiresNothing()
{
    Clocked c;
    c.timeEvent(QStringLiteral("any hour"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                            21, 22, 23},
                {});
    c.simulator.setProject(c.project.get());
    QSignalSpy moves(&c.simulator, &DriverSimulator::currentDateTimeChanged);
    c.simulator.start();
    c.run.advance(300);
    QVERIFY(c.log.entries.isEmpty());
    QVERIFY(!c.simulator.getCurrentSunrise().isValid());
    QVERIFY(!moves.isEmpty());
    QVERIFY(!moves.last().at(0).toDateTime().isValid());
}

NV_TEST_MAIN(TestSimulatedClock)
#include "tst_simulatedclock.moc"
