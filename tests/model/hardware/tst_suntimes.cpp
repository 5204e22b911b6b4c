/*
 * Checks the calculation of sunrise and sunset and the city table that supplies coordinates and
 * time zones. Calculated times are compared with stored ones, then with the single-value functions
 * and the yearly table, which must agree with them. City tests write a file into a temporary
 * directory, make that the installation directory and reload the table. Both the directory setting
 * and the table are global, so each city test loads what it needs first, and the directory is put
 * back after every test.
 */
#include "core/apppaths.h"
#include "core/citytable.h"
#include "model/hardware/suntimes.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

class TestSunTimes : public QObject
{
    Q_OBJECT

    QString m_installationDir;
    // Plays the installation directory for the city files written by loadCities.
    QTemporaryDir m_dir;

    // Loads the city table from a file holding `content` (none when content is null).
    void loadCities(const QByteArray& content)
    {
        // Clears what the row before left, so that a null content really means a missing file.
        // mkpath then creates the directory again together with assets.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path() + "/assets");
        // Null and empty differ: a null array writes no file, an empty one would write an empty
        // file.
        if (!content.isNull()) {
            // Scoped to this block, so the file is closed and its content written out before
            // initCities reads it.
            QFile file(m_dir.path() + "/assets/cities.txt");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The path has to be set first, since initCities looks for the file below it.
        AppPaths::setInstallationDir(m_dir.path());
        CityTable::initCities();
    }

private slots:
    void initTestCase()
    {
        // Remembered before any test replaces it, for cleanup and for installedCityFile.
        m_installationDir = AppPaths::installationDir();
        QVERIFY(m_dir.isValid());
    }

    void cleanup()
    {
        // Runs after each data row too, so a failed row cannot leave the temporary path in force.
        AppPaths::setInstallationDir(m_installationDir);
    }

    // Expected values from an independent double-precision run of the same published
    // algorithm; the libm of another language may differ in the last millisecond.
    void sunTimes_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("day");
        // Sunrise and sunset are milliseconds since midnight UTC, with -1 where the sun does not
        // cross the horizon that day.
        QTest::addColumn<int>("sunrise");
        QTest::addColumn<int>("sunset");
        QTest::newRow("Warsaw, 1 January") << 52.23 << 21.01 << 1 << 24330410 << 52427719;     // 06:45:30 14:33:47
        QTest::newRow("Warsaw, 20 June") << 52.23 << 21.01 << 172 << 8055218 << 68459856;      // 02:14:15 19:00:59
        QTest::newRow("80 N, polar night") << 80.0 << 0.0 << 355 << -1 << -1;
        // Polar night and midnight sun both give -1 twice. The result does not tell them apart.
        QTest::newRow("80 N, midnight sun") << 80.0 << 0.0 << 172 << -1 << -1;
        // Sunrise is 20:13:31 UTC and sunset 07:39:24 UTC, so the sunrise number is the larger
        // one. Callers cannot assume that sunrise comes first.
        QTest::newRow("Sydney, wraps past midnight") << -33.87 << 151.21 << 100 << 72811608 << 27564532;
        // The evening in New York is already the next UTC day: 1408502 ms is 00:23:28, wrapped to
        // stay within one day.
        QTest::newRow("New York, sunset after 0 UTC") << 40.71 << -74.01 << 200 << 34841981 << 1408502;
    }

    void sunTimes()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, day);
        QFETCH(int, sunrise);
        QFETCH(int, sunset);
        const QGeoCoordinate place(latitude, longitude);
        const auto times = SunTimes::calculateSunriseSunsetTimes(place, day, 90.83);
        QVERIFY2(qAbs(times.first - sunrise) <= 1, qPrintable(QString::number(times.first)));
        QVERIFY2(qAbs(times.second - sunset) <= 1, qPrintable(QString::number(times.second)));
        QCOMPARE(SunTimes::calculateSunrise(place, day, 90.83), times.first);
        QCOMPARE(SunTimes::calculateSunset(place, day, 90.83), times.second);

        const auto table = SunTimes::calculateSunTimesUTC(place, 90.83);
        // One row for each day of a leap year. Day numbers start at 1 and rows at 0, so day 172 is
        // row 171.
        QCOMPARE(table.size(), 366);
        const auto row = table.at(day - 1);
        // The -1 of the calculation becomes a null QTime in the table.
        QCOMPARE(row.first.isNull(), sunrise < 0);
        QCOMPARE(row.second.isNull(), sunset < 0);
        // A null QTime reports 0 ms rather than -1, so the times are compared only when there is a
        // sunrise.
        if (sunrise >= 0)
            QCOMPARE(row.first.msecsSinceStartOfDay(), times.first);
    }

    void conversions()
    {
        // QCOMPARE allows a small relative difference between doubles, so rounding in the last
        // digit does not matter.
        QCOMPARE(rad2deg(3.141592653589793), 180.0);
        QCOMPARE(deg2rad(90.0), 3.141592653589793 / 2);
    }

    void cityFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");
        // The name looked up after loading. A NaN latitude in the row means that no valid
        // coordinate may be found for it.
        QTest::addColumn<QString>("probe");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QByteArray>("timeZone");

        QTest::newRow("four fields") << QByteArray("Warsaw, 52.25, 21.0, Europe/Warsaw\n")
                                     << QStringList{"Warsaw"} << "Warsaw" << 52.25 << 21.0
                                     << QByteArray("Europe/Warsaw");
        QTest::newRow("three fields: no zone") << QByteArray("Nowhere,1.5,-2.5\n") << QStringList{"Nowhere"}
                                               << "Nowhere" << 1.5 << -2.5 << QByteArray();
        // "Two, 1.0" has two fields and is skipped. Three are the least a city needs.
        QTest::newRow("comments, blanks, short lines")
            << QByteArray("# a comment\n\n   \nTwo, 1.0\nOne,1,2\n  # indented comment\n")
            << QStringList{"One"} << "One" << 1.0 << 2.0 << QByteArray();
        QTest::newRow("extra fields ignored") << QByteArray("Five, 3, 4, Europe/Paris, extra\n")
                                              << QStringList{"Five"} << "Five" << 3.0 << 4.0
                                              << QByteArray("Europe/Paris");
        // The tab, the blanks and the carriage return are stripped, and the name is read as UTF-8.
        QTest::newRow("fields trimmed, CRLF") << QByteArray("  Kraków ,\t50.06 , 19.94 ,Europe/Warsaw \r\n")
                                              << QStringList{QString::fromUtf8("Kraków")} << QString::fromUtf8("Kraków")
                                              << 50.06 << 19.94 << QByteArray("Europe/Warsaw");
        // "north" reads as 0 without rejecting the line. The comma in "1,5" separates fields, so
        // the longitude is 1 and "5" is taken as the time zone unchecked.
        QTest::newRow("not a number reads 0") << QByteArray("Bad, north, 1,5\n") << QStringList{"Bad"} << "Bad"
                                              << 0.0 << 1.0 << QByteArray("5");
        // A semicolon does not separate fields, so "1;5" stays whole and reads as 0.
        QTest::newRow("comma decimal is not a number") << QByteArray("Comma, 1;5, 2\n") << QStringList{"Comma"}
                                                       << "Comma" << 0.0 << 2.0 << QByteArray();
        QTest::newRow("empty name skipped") << QByteArray(", 1, 2, Europe/Rome\nReal, 3, 4\n")
                                            << QStringList{"Real"} << "" << qQNaN() << qQNaN() << QByteArray();
        // The length is given because the constructor would otherwise stop at the NUL itself, and
        // the text behind it would never reach the file.
        QTest::newRow("up to the first NUL") << QByteArray("Nul, 1, 2\0, Europe/Rome\n", 24) << QStringList{"Nul"}
                                             << "Nul" << 1.0 << 2.0 << QByteArray();
        // The list of names keeps both entries, while a lookup finds the values of the second.
        QTest::newRow("repeated name: last wins")
            << QByteArray("Twice, 1, 2, Europe/Rome\nTwice, 3, 4, Europe/Oslo\n") << QStringList{"Twice", "Twice"}
            << "Twice" << 3.0 << 4.0 << QByteArray("Europe/Oslo");
        // The second line has no zone and so replaces the coordinates but leaves the earlier zone
        // standing.
        QTest::newRow("repeated name keeps the zone it had")
            << QByteArray("Twice, 1, 2, Europe/Rome\nTwice, 3, 4\n") << QStringList{"Twice", "Twice"} << "Twice"
            << 3.0 << 4.0 << QByteArray("Europe/Rome");
        // With no usable line the list holds one empty string. It is not an empty list, so its
        // size alone does not tell whether cities were loaded.
        QTest::newRow("only comments") << QByteArray("# nothing\n") << QStringList{QString()} << "x" << qQNaN()
                                       << qQNaN() << QByteArray();
        QTest::newRow("no file") << QByteArray() << QStringList{QString()} << "Warsaw" << qQNaN() << qQNaN()
                                 << QByteArray();
    }

    void cityFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        QFETCH(QString, probe);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QByteArray, timeZone);
        loadCities(content);
        QCOMPARE(CityTable::getCities(), names);
        const QGeoCoordinate coordinate = CityTable::getCityCoords(probe);
        // NaN is unequal to itself, so the marker cannot be tested with a plain comparison.
        if (qIsNaN(latitude)) {
            QVERIFY(!coordinate.isValid());
        } else {
            // Read as single precision.
            QCOMPARE(coordinate.latitude(), double(float(latitude)));
            QCOMPARE(coordinate.longitude(), double(float(longitude)));
        }
        QCOMPARE(CityTable::getCityTimeZone(probe), timeZone);
    }

    void addCity()
    {
        loadCities("A, 1, 2\n");
        // A city without a name is not added, which is why the list below has two entries.
        CityTable::addCity(QString(), 5.0f, 6.0f, "Europe/Rome");
        CityTable::addCity("B", QGeoCoordinate(7, 8), QString());
        QCOMPARE(CityTable::getCities(), (QStringList{"A", "B"}));
        QCOMPARE(CityTable::getCityCoords("B").latitude(), 7.0);
        QVERIFY(CityTable::getCityTimeZone("B").isEmpty());
    }

    // The city file the build installs.
    void installedCityFile()
    {
        AppPaths::setInstallationDir(m_installationDir);
        // The table still holds whatever was loaded last, so it must be read again from the
        // installed file.
        CityTable::initCities();
        const QStringList cities = CityTable::getCities();
        // A failure prints the directory, the likeliest thing to be wrong.
        QVERIFY2(cities.size() > 100, qPrintable(m_installationDir));
        QVERIFY(cities.contains("Warsaw"));
        QCOMPARE(CityTable::getCityTimeZone("Warsaw"), QByteArray("Europe/Warsaw"));
        QVERIFY(qAbs(CityTable::getCityCoords("Warsaw").latitude() - 52.25) < 0.01);
        // South and west are negative, so adding the expected size leaves a difference near 0.
        QVERIFY(qAbs(CityTable::getCityCoords("Buenos Aires").latitude() + 34.6) < 0.01);
        QVERIFY(qAbs(CityTable::getCityCoords("Buenos Aires").longitude() + 58.45) < 0.01);
        // Coordinates given with seconds: +515248-1763929.
        QVERIFY(qAbs(CityTable::getCityCoords("Adak").latitude() - 51.88) < 0.0001);
        // West is negative: 176 degrees 39 minutes 29 seconds is 176 + 39/60 + 29/3600 = 176.6581.
        // The latitude above is 51 + 52/60 + 48/3600 = 51.88.
        QVERIFY(qAbs(CityTable::getCityCoords("Adak").longitude() + 176.6581) < 0.0001);
        // Every installed city needs a zone that Qt knows. An empty or misspelt one fails here
        // with the name of the city.
        for (const QString& city : cities)
            QVERIFY2(QTimeZone(CityTable::getCityTimeZone(city)).isValid(), qPrintable(city));
    }
};

NV_TEST_MAIN(TestSunTimes)
#include "tst_suntimes.moc"
