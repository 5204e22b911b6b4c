/*
 * Checks the two calendar tables of the NV515 image: one record per day with sunset and sunrise,
 * and one per year from 2000 to 2099 with the start and end of daylight saving time. A test puts
 * sun times or a time zone into the project's system settings first, then builds, and compares raw
 * bytes at the table's offset. The static getTimeShifts() is also tested on its own, without an
 * image.
 */
#include "images/projectstruct.h"
#include "images/projectstructtesthelpers.h"
#include "images/projectstructfactory.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

#include <memory>

using namespace projectstructtest;

namespace {

// NV515 offsets.

std::unique_ptr<ProjectStruct> buildWithZone(Project& project, const QByteArray& zone)
{
    project.getSystemSettings()->setTimezone(zone);
    return std::unique_ptr<ProjectStruct>(
        ProjectStructFactory::createProjectStruct(DEVICE_NV515, &project, 0, 0, {}));
}

} // namespace

class TestProjectStructCalendar : public QObject
{
    Q_OBJECT

private slots:
    void sunTable()
    {
        Project project(QStringLiteral("NV515"));
        SystemSettings::SunTimesTable table;
        for (int i = 0; i < 366; ++i)
            table.append({QTime(7, 0), QTime(17, 0)});
        // The table has 366 rows, one per day of a leap year, while the image keeps 31 records for
        // every month. Row 59 and record 59 still agree, but 1 March is row 60 and record 2 x 31 =
        // 62.
        table[0] = {QTime(5, 43), QTime(23, 55)};
        table[1] = {QTime(0, 10), QTime()};
        table[59] = {QTime(6, 59), QTime(18, 1)}; // 29 February
        project.getSystemSettings()->setSunTimes(table);
        // Both offsets are minutes, added to the table's times with a wrap at midnight. A record
        // holds sunset minute, sunset hour, sunrise minute and sunrise hour: 17:00 + 10 gives 0A
        // 11, and 07:00 - 15 gives 2D 06.
        project.getSystemSettings()->setSunriseOffset(-15);
        project.getSystemSettings()->setSunsetOffset(10);
        const std::unique_ptr<ProjectStruct> b(
            ProjectStructFactory::createProjectStruct(DEVICE_NV515, &project, 0, 0, {}));
        // 1 January: sunset 00:05 (wrapped past midnight), sunrise 05:28.
        QCOMPARE(bytesAt(*b, kSunTable, 4), hex("05 00 1C 05"));
        // 2 January: no sunset, sunrise 00:10 - 15 minutes wraps to 23:55.
        QCOMPARE(bytesAt(*b, kSunTable + 4, 4), hex("FF FF 37 17"));
        // 29 February is record 1 x 31 + 28.
        QCOMPARE(bytesAt(*b, kSunTable + 4 * 59, 4), hex("0B 12 2C 06"));
        // 30 and 31 February and 31 April do not exist.
        QCOMPARE(bytesAt(*b, kSunTable + 4 * 60, 8), QByteArray(8, char(0xFF)));
        QCOMPARE(bytesAt(*b, kSunTable + 4 * (3 * 31 + 30), 4), QByteArray(4, char(0xFF)));
        // 31 December.
        QCOMPARE(bytesAt(*b, kSunTable + 4 * 371, 4), hex("0A 11 2D 06"));
    }

    // Expected periods from the tz database, read with an independent tool.
    void daylightSaving_data()
    {
        // An expected record is ten bytes: the shift in minutes, low byte first, then month, day,
        // hour and minute of the start, and the same four for the end. The times are UTC, so
        // Sydney's start on 27 August 2000 at 02:00 local time is stored as 26 August, 16:00.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("record");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Berlin 2000") << QByteArray("Europe/Berlin") << 0
                                     << hex("3C00"          // shift 60 minutes
                                            "03 1A 01 00"   // 26 March 01:00 UTC
                                            "0A 1D 01 00"); // 29 October 01:00 UTC
        QTest::newRow("Berlin 2099") << QByteArray("Europe/Berlin") << 99 << hex("3C00 03 1D 01 00 0A 19 01 00");
        QTest::newRow("New York 2000") << QByteArray("America/New_York") << 0
                                       << hex("3C00 04 02 07 00 0A 1D 06 00");
        QTest::newRow("New York 2007") << QByteArray("America/New_York") << 7
                                       << hex("3C00 03 0B 07 00 0B 04 06 00");
        QTest::newRow("New York 2099") << QByteArray("America/New_York") << 99
                                       << hex("3C00 03 08 07 00 0B 01 06 00");
        // The year begins in daylight time: each period starts with the next start.
        QTest::newRow("Sydney 2000") << QByteArray("Australia/Sydney") << 0
                                     << hex("3C00 08 1A 10 00 03 18 10 00");
        // The end of this period falls in 2100, past the year of the last record, so none is
        // stored: month and day are 0 and the time is FF FF.
        QTest::newRow("Sydney last, without end") << QByteArray("Australia/Sydney") << 99
                                                  << hex("3C00 0A 03 10 00 00 00 FF FF");
    }

    void daylightSaving()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, record);
        QFETCH(QByteArray, expected);
        if (!QTimeZone(zone).isValid())
            QSKIP("time zone database not installed");
        Project project(QStringLiteral("NV515"));
        const auto b = buildWithZone(project, zone);
        QCOMPARE(bytesAt(*b, kDstFlag, 1), hex("01"));
        QCOMPARE(bytesAt(*b, kDstTable + 10 * record, 10), expected);
    }

    void noDaylightSaving_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("unknown") << QByteArray("Nowhere/Atlantis");
        QTest::newRow("fixed offset") << QByteArray("UTC+05:00");
        QTest::newRow("never daylight time") << QByteArray("Etc/GMT-5");
        // Daylight time only before 2000.
        QTest::newRow("daylight time only in the past") << QByteArray("Asia/Kolkata");
    }

    // No skip is needed here. Where the zone database is missing, the named zones are invalid, and
    // an invalid zone has the same outcome: flag 0 and all 100 records of 10 bytes filled with
    // 0xFF.
    void noDaylightSaving()
    {
        QFETCH(QByteArray, zone);
        Project project(QStringLiteral("NV515"));
        const auto b = buildWithZone(project, zone);
        QCOMPARE(bytesAt(*b, kDstFlag, 1), hex("00"));
        QCOMPARE(bytesAt(*b, kDstTable, 1000), QByteArray(1000, char(0xFF)));
    }

    void timeShiftsRule()
    {
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid())
            QSKIP("time zone database not installed");
        const auto shifts = ProjectStruct::getTimeShifts(berlin, 2000, 2099);
        QCOMPARE(shifts.size(), 100);
        QCOMPARE(shifts.first().first, QDateTime(QDate(2000, 3, 26), QTime(1, 0), Qt::UTC));
        QCOMPARE(shifts.first().second, QDateTime(QDate(2000, 10, 29), QTime(1, 0), Qt::UTC));
        // Entry i belongs to the year 2000 + i, so entry 24 is 2024.
        QCOMPARE(shifts.at(24).first, QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC));
        // No zone, a fixed offset of 18000 seconds, and a range that ends before it starts each
        // give an empty list.
        QVERIFY(ProjectStruct::getTimeShifts(QTimeZone(), 2000, 2001).isEmpty());
        QVERIFY(ProjectStruct::getTimeShifts(QTimeZone(5 * 3600), 2000, 2001).isEmpty());
        QVERIFY(ProjectStruct::getTimeShifts(berlin, 2001, 2000).isEmpty());
    }
};

NV_TEST_MAIN(TestProjectStructCalendar)
#include "tst_projectstructcalendar.moc"
