/*
 * Checks the settings of a project: its controllers and the DMX universes they supply, users,
 * Modbus module, location, sun times, and the ways of copying all this. Controllers share one
 * numbering, with the master at 0 and the slaves after it, and universes run through them in that
 * order; many expected values follow from this. Most tests start from settingsWithoutCity, change
 * the object, and compare its state and the numbers carried by its signals. The copy tests change
 * source and copy in turn to prove that nothing is shared. Preferences are a singleton and are
 * reset after each test.
 */
#include "core/citytable.h"
#include "core/preferences.h"
#include "model/hardware/suntimes.h"
#include "model/hardware/systemsettings.h"
#include "support/testenv.h"
#include "hardwaretesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A project's settings without a default location.
QSharedPointer<SystemSettings> settingsWithoutCity(const QString& type)
{
    // A name the city table does not know, so the constructor finds no location. It must be set
    // before the object is created, and the defaults return at once so that later objects are not
    // affected.
    Preferences::getInstance()->setDefaultCity("Atlantis");
    auto settings = QSharedPointer<SystemSettings>::create(type);
    Preferences::getInstance()->resetDefaults();
    return settings;
}

} // namespace

class TestSystemSettings : public QObject
{
    Q_OBJECT

private slots:
    // The preferences name the settings store.
    void initTestCase() { Preferences::getInstance(); }

    // Needed above all after defaultCity, which leaves its chosen city in the preferences.
    void cleanup() { Preferences::getInstance()->resetDefaults(); }

    void newProject_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("masterName");
        // Universes that one controller of this type brings: two for NV296, one for the others.
        QTest::addColumn<int>("universes");
        QTest::addColumn<int>("modbusInputs");
        QTest::newRow("NV296") << "NV296" << "Master" << 2 << 512;
        QTest::newRow("NV515") << "NV515" << "Driver" << 1 << 512;
        QTest::newRow("NV517") << "NV517" << "Driver" << 1 << 512;
    }

    void newProject()
    {
        QFETCH(QString, type);
        QFETCH(QString, masterName);
        QFETCH(int, universes);
        QFETCH(int, modbusInputs);
        const auto settings = settingsWithoutCity(type);
        QCOMPARE(settings->getDriverType(), type);
        QCOMPARE(settings->getDriverCount(), 1);
        QCOMPARE(settings->getSlaveDriverCount(), 0);
        // An index without a slave gives a null pointer, here because a new project has just the
        // master.
        QVERIFY(!settings->getSlaveDriverAt(0));
        QCOMPARE(settings->getMasterDriver()->getName(), masterName);
        QVERIFY(!settings->getMasterDriver()->isDMXinputUsed());
        QCOMPARE(settings->getDmxUniverseCount(), universes);
        // Universe u of a new project is output line u of the master, as the same object and not a
        // copy.
        for (int u = 0; u < universes; ++u)
            QCOMPARE(settings->dmxUniverse(u), settings->getMasterDriver()->getDmxLine(u));
        // One past the last universe and -1 both give null, so callers may probe without checking
        // the range first.
        QVERIFY(!settings->dmxUniverse(universes));
        QVERIFY(!settings->dmxUniverse(-1));
        QCOMPARE(settings->getModbusConfig()->getInputsCount(), modbusInputs);
        QCOMPARE(settings->getModbusConfig()->getName(), QString("Modbus input"));
        QVERIFY(!settings->isModbusUsed());
        QVERIFY(settings->getCity().isEmpty());
        QVERIFY(settings->getTimeZone().isEmpty());
        QCOMPARE(settings->getLatitude(), 0.0);
        QCOMPARE(settings->getLongitude(), 0.0);
        // Without a city the coordinates read 0, but no table is calculated for that point. The
        // list stays empty.
        QVERIFY(settings->getSunTimes().isEmpty());
        QCOMPARE(settings->driverTransitionTimes()->sceneMasterSmoothMs(), 2000);
    }

    void defaultCity_data()
    {
        // An empty setting leaves the preferences at their defaults, so that the fallback city is
        // tested.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QByteArray>("timeZone");
        QTest::newRow("preferred fallback") << QString() << "Warsaw" << QByteArray("Europe/Warsaw");
        QTest::newRow("user's choice") << "Buenos Aires" << "Buenos Aires"
                                       << QByteArray("America/Argentina/Buenos_Aires");
    }

    void defaultCity()
    {
        QFETCH(QString, setting);
        QFETCH(QString, city);
        QFETCH(QByteArray, timeZone);
        if (!setting.isEmpty())
            Preferences::getInstance()->setDefaultCity(setting);
        // Built directly and not through the helper, since the constructor is what has to pick up
        // the default city.
        SystemSettings settings("NV515");
        QCOMPARE(settings.getCity(), city);
        QCOMPARE(settings.getTimeZone(), timeZone);
        const QGeoCoordinate coordinate = CityTable::getCityCoords(city);
        QCOMPARE(settings.getLatitude(), coordinate.latitude());
        QCOMPARE(settings.getLongitude(), coordinate.longitude());
        // The table must be the one calculated from the coordinates of this very city, for both
        // rows of data.
        QCOMPARE(settings.getSunTimes(), SunTimes::calculateSunTimesUTC(coordinate, 90.83));
        QCOMPARE(settings.getSunTimes().size(), 366);
    }

    void slavesAndUniverses()
    {
        const auto settings = settingsWithoutCity("NV296");
        QSignalSpy added(settings.data(), &SystemSettings::slaveDriverAdded);
        QSignalSpy removed(settings.data(), &SystemSettings::slaveDriverRemoved);
        const auto master = settings->getMasterDriver();
        // Two output lines each, so that the order of universes within and across controllers can
        // be checked.
        const auto first = QSharedPointer<Driver>::create("NV296", false);
        const auto second = QSharedPointer<Driver>::create("NV296", false);
        settings->addSlaveDriver(first);
        settings->insertSlaveDriver(9, second); // past the end: appended as slave 1
        // A null controller is refused and nothing is announced, hence two signals after three
        // calls.
        settings->insertSlaveDriver(3, {});
        // The signal carries the position really taken. The second slave was asked for at 9 and is
        // announced at 1.
        QCOMPARE(hardwaretest::signalInts(added), (QList<int>{0, 1}));
        // The driver number counts the master as 0, so slave 1 is number 2. The shared and the raw
        // pointer must give the same answer.
        QCOMPARE(settings->getDriverNumber(second), 2);
        QCOMPARE(settings->getDriverNumber(second.data()), 2);
        // A null pointer is no controller of this project and gives -1, not the number of the
        // master.
        QCOMPARE(settings->getDriverNumber(QSharedPointer<Driver>()), -1);

        const QList<QSharedPointer<DMXoutConfig>> expected{master->getDmxLine(0), master->getDmxLine(1),
                                                           first->getDmxLine(0),  first->getDmxLine(1),
                                                           second->getDmxLine(0), second->getDmxLine(1)};
        QCOMPARE(settings->getDmxUniverseCount(), 6);
        for (int u = 0; u < 6; ++u)
            QCOMPARE(settings->dmxUniverse(u), expected.at(u));
        // Two controllers with two lines come before it: 2 * 2 + 1 = 5.
        QCOMPARE(settings->getDmxUniverseIndex(second->getDmxLine(1)), 5);

        settings->removeSlaveDriver(5); // no such slave: nothing, and nothing announced
        settings->removeSlaveDriver(-1);
        QCOMPARE(removed.count(), 0);
        // The remaining slave moves up from 1 to 0 and its universes from 4 and 5 to 2 and 3.
        // Positions kept from before a removal are no longer valid.
        settings->removeSlaveDriver(0);
        QCOMPARE(hardwaretest::signalInts(removed), (QList<int>{0}));
        QCOMPARE(settings->getSlaveDriverAt(0), second);
        QCOMPARE(settings->getDmxUniverseCount(), 4);
        QCOMPARE(settings->dmxUniverse(2), second->getDmxLine(0));

        // The outputs fill the lines in turn: 600 is 512 on the first and 88 on the second. The
        // master still has two full lines.
        second->setDMXoutputsCount(600);
        QCOMPARE(settings->dmxChannelCountList(), (QList<int>{512, 512, 512, 88}));
    }

    void usersAnnounceRealPositions()
    {
        const auto settings = settingsWithoutCity("NV515");
        QSignalSpy added(settings.data(), &SystemSettings::userAdded);
        QSignalSpy removed(settings.data(), &SystemSettings::userRemoved);
        const auto a = QSharedPointer<User>::create("a", "x");
        const auto b = QSharedPointer<User>::create("b", "x");
        const auto c = QSharedPointer<User>::create("c", "x");
        settings->addUser(a);
        settings->insertUser(10, b); // appended at 1
        settings->insertUser(-4, c); // at the front
        // Positions are those really taken, not those asked for: 10 became 1 and -4 became 0.
        QCOMPARE(hardwaretest::signalInts(added), (QList<int>{0, 1, 0}));
        QCOMPARE(settings->getUsers(), (QList<QSharedPointer<User>>{c, a, b}));
        // b was added at 1 and moved to 2 when c went in at the front.
        QCOMPARE(settings->getUserIndex(b), 2);
        QVERIFY(!settings->getUserAt(3));

        // Removal does not pull a bad index into range as insertion does. Otherwise 7 would delete
        // the last user.
        settings->removeUser(7);
        settings->removeUser(-1);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(settings->getUsersCount(), 3);
        // Takes out a, which stands between c and b by now.
        settings->removeUser(1);
        QCOMPARE(hardwaretest::signalInts(removed), (QList<int>{1}));
        QCOMPARE(settings->getUsers(), (QList<QSharedPointer<User>>{c, b}));
    }

    void offsetsAndModbusSignalOnChange()
    {
        const auto settings = settingsWithoutCity("NV515");
        QSignalSpy sunrise(settings.data(), &SystemSettings::sunriseOffsetChanged);
        QSignalSpy sunset(settings.data(), &SystemSettings::sunsetOffsetChanged);
        QSignalSpy modbus(settings.data(), &SystemSettings::useModbusChanged);
        // 0 is the starting value, so this is no change and must not signal. The same goes for the
        // sunset offset and for the Modbus switch, which starts off.
        settings->setSunriseOffset(0);
        settings->setSunriseOffset(-15);
        settings->setSunsetOffset(0);
        settings->setSunsetOffset(20);
        settings->setUseModbus(false);
        settings->setUseModbus(true);
        // The signal carries the new offset, and negative ones pass unchanged.
        QCOMPARE(hardwaretest::signalInts(sunrise), (QList<int>{-15}));
        QCOMPARE(hardwaretest::signalInts(sunset), (QList<int>{20}));
        QCOMPARE(modbus.count(), 1);
    }

    void forwardsMasterAndModbusCounts()
    {
        const auto settings = settingsWithoutCity("NV296");
        // The settings object repeats the counts of its parts, so that a listener need not connect
        // to the master or the module itself.
        QSignalSpy modbus(settings.data(), &SystemSettings::modbusCountChanged);
        QSignalSpy dmxIn(settings.data(), &SystemSettings::dmxInputCountChanged);
        QSignalSpy dmxOut(settings.data(), &SystemSettings::dmxOutputCountChanged);
        settings->getModbusConfig()->setInputsCount(10);
        settings->getMasterDriver()->setDMXinputsCount(20);
        settings->getMasterDriver()->setDMXoutputsCount(600);
        const auto slave = QSharedPointer<Driver>::create("NV296", false);
        settings->addSlaveDriver(slave);
        // A slave's count is not repeated. The list for outputs below holds the master's 600 and
        // no 100.
        slave->setDMXoutputsCount(100);
        QCOMPARE(hardwaretest::signalInts(modbus), (QList<int>{10}));
        QCOMPARE(hardwaretest::signalInts(dmxIn), (QList<int>{20}));
        QCOMPARE(hardwaretest::signalInts(dmxOut), (QList<int>{600}));
    }

    void copyIsDeep()
    {
        // Two controllers of two lines, a user and changed values throughout, so that a field left
        // at its default shows up in the copy.
        const auto source = settingsWithoutCity("NV296");
        source->addSlaveDriver(QSharedPointer<Driver>::create("NV296", false));
        source->addUser(QSharedPointer<User>::create("a", "b"));
        source->setCity("Warsaw");
        source->setTimezone("Europe/Warsaw");
        source->setCoordinates(52.25, 21.0);
        source->setSunsetOffset(5);
        source->driverTransitionTimes()->setZoneMasterSmoothMs(300);
        // Deep inside the module, where a copied pointer would look right until one side is
        // edited.
        source->getModbusConfig()->getInputConfig(4)->setHystHi(11);

        SystemSettings copy(*source);
        QCOMPARE(copy.getDriverCount(), 2);
        QVERIFY(copy.getMasterDriver() != source->getMasterDriver());
        QCOMPARE(copy.getDmxUniverseCount(), 4);
        // Universe 2 must belong to the copy's own slave. A list taken over as it stands would
        // still point into the source.
        QCOMPARE(copy.dmxUniverse(2), copy.getSlaveDriverAt(0)->getDmxLine(0));
        // Users are left out of a copy, although the source has one.
        QCOMPARE(copy.getUsersCount(), 0);
        QCOMPARE(copy.getCity(), QString("Warsaw"));
        QCOMPARE(copy.getLatitude(), 52.25);
        QCOMPARE(copy.getSunsetOffset(), 5);
        QCOMPARE(copy.driverTransitionTimes()->zoneMasterSmoothMs(), 300);
        // The times are equal but the object is a separate one, so that editing one project does
        // not change the other.
        QVERIFY(copy.driverTransitionTimes() != source->driverTransitionTimes());
        QVERIFY(copy.getModbusConfig() != source->getModbusConfig());
        QCOMPARE(copy.getModbusConfig()->getInputConfig(4)->hystLvlHi(), 11);

        // Both masters are changed below. The list must hold 10 from the copy's own master and not
        // 20 from the source's.
        QSignalSpy dmxOut(&copy, &SystemSettings::dmxOutputCountChanged);
        copy.getMasterDriver()->setDMXoutputsCount(10);
        source->getMasterDriver()->setDMXoutputsCount(20);
        QCOMPARE(hardwaretest::signalInts(dmxOut), (QList<int>{10}));
    }

    // The copy made in pieces is the whole copy once the last piece is in: controllers,
    // their DMX inputs and universes in order, and the master's and Modbus counts forwarded
    // once each, though the forwarders are connected twice on the way.
    void copyAControllerAtATime()
    {
        const auto source = settingsWithoutCity("NV296");
        source->addSlaveDriver(QSharedPointer<Driver>::create("NV296", false));
        source->addSlaveDriver(QSharedPointer<Driver>::create("NV296", false));
        // The name tells the slaves apart later, to prove that they arrive in order.
        source->getSlaveDriverAt(1)->setName("Second slave");
        source->setCity("Warsaw");
        source->getModbusConfig()->getInputConfig(4)->setHystHi(11);
        const auto sourceInputs = source->getMasterDriver()->getDMXinputs();
        // More than ten, so that pieces of two and then seven really need several calls and the
        // loop below is entered.
        QVERIFY(sourceInputs->storedInputs().size() > 10);
        // The highest number is copied in the last piece. Its marked address 77 shows that the
        // final piece arrives with its contents.
        const int lastInput = sourceInputs->storedInputs().lastKey();
        sourceInputs->getInputConfig(lastInput)->setOutAddress(77);

        // Everything but the controllers is copied at once. With no controllers there are no
        // universes yet either.
        SystemSettings copy(*source, SystemSettings::DriversLater);
        QCOMPARE(copy.getDriverCount(), 0);
        QCOMPARE(copy.getDmxUniverseCount(), 0);
        QCOMPARE(copy.getCity(), QString("Warsaw"));
        QCOMPARE(copy.getModbusConfig()->getInputConfig(4)->hystLvlHi(), 11);

        // The master with two of its DMX inputs, then the rest a few at a time.
        QVERIFY(!copy.copyNextDriverFrom(*source, 2));
        // The return value tells whether the whole copy is finished. It is false here because
        // inputs and both slaves are still to come.
        QCOMPARE(copy.getDriverCount(), 1);
        QCOMPARE(copy.getMasterDriver()->getDMXinputs()->storedInputs().size(), 2);
        QVERIFY(copy.isCopyingDmxInputs());
        // The master's universes are in place as soon as the master is, though most of its inputs
        // are still missing.
        QCOMPARE(copy.getDmxUniverseCount(), copy.getMasterDriver()->getDmxLineCount());
        while (copy.isCopyingDmxInputs()) {
            // Taken before the call, so that the growth can be checked: seven more, or fewer when
            // the source runs out.
            const int held = copy.getMasterDriver()->getDMXinputs()->storedInputs().size();
            // Stays false even for the call that brings in the last input, since the slaves still
            // follow.
            QVERIFY(!copy.copyNextDriverFrom(*source, 7));
            QCOMPARE(copy.getMasterDriver()->getDMXinputs()->storedInputs().size(),
                     qMin(held + 7, sourceInputs->storedInputs().size()));
        }
        QCOMPARE(copy.getMasterDriver()->getDMXinputs()->storedInputNumbers(), sourceInputs->storedInputNumbers());
        QCOMPARE(copy.getMasterDriver()->getDMXinputs()->storedInputConfig(lastInput)->getOutAddress(), 77);
        // The same contents in a different object: inputs copied in pieces must not be shared with
        // the source either.
        QVERIFY(copy.getMasterDriver()->getDMXinputs()->storedInputConfig(lastInput)
                != sourceInputs->storedInputConfig(lastInput));

        // The slaves have no DMX inputs: one piece each.
        QCOMPARE(copy.getDriverCount(), 1);
        // Slave 0 goes in and false says that one remains. The next call adds slave 1 and returns
        // true. A further call also returns true and adds nothing, as the count of 3 shows.
        QVERIFY(!copy.copyNextDriverFrom(*source, 0));
        QVERIFY(copy.copyNextDriverFrom(*source, 0));
        QVERIFY(copy.copyNextDriverFrom(*source, 0));
        QCOMPARE(copy.getDriverCount(), 3);
        QCOMPARE(copy.getSlaveDriverAt(1)->getName(), QString("Second slave"));

        // The universes run through the controllers in the same order.
        const SystemSettings whole(*source);
        // A copy made in one step serves as the measure for the one made in pieces.
        QCOMPARE(copy.getDmxUniverseCount(), whole.getDmxUniverseCount());
        for (int u = 0; u < copy.getDmxUniverseCount(); ++u) {
            // The two copies have different objects, so pointers cannot be compared. The number of
            // the controller and the position of the line within it say the same thing for both.
            QCOMPARE(copy.getDriverNumber(copy.dmxUniverse(u)->driver().data()),
                     whole.getDriverNumber(whole.dmxUniverse(u)->driver().data()));
            QCOMPARE(copy.dmxUniverse(u)->driver()->getDmxLines().indexOf(copy.dmxUniverse(u)),
                     whole.dmxUniverse(u)->driver()->getDmxLines().indexOf(whole.dmxUniverse(u)));
        }
        // Neither the master nor a slave may be the source's own object.
        for (int d = 0; d < copy.getDriverCount(); ++d)
            QVERIFY(copy.getDriverByNumber(d) != source->getDriverByNumber(d));

        // Attached once all the pieces are in. A forwarder connected twice would make the lists
        // below {10, 10} and {7, 7}.
        QSignalSpy dmxOut(&copy, &SystemSettings::dmxOutputCountChanged);
        QSignalSpy modbus(&copy, &SystemSettings::modbusCountChanged);
        copy.getMasterDriver()->setDMXoutputsCount(10);
        copy.getModbusConfig()->setInputsCount(7);
        QCOMPARE(hardwaretest::signalInts(dmxOut), (QList<int>{10}));
        QCOMPARE(hardwaretest::signalInts(modbus), (QList<int>{7}));
    }

    // The autosave writes the assigned copy on its own thread while the project is
    // edited: nothing of the Modbus inputs may be shared.
    void assignmentCopiesModbusInputs()
    {
        const auto source = settingsWithoutCity("NV515");
        source->getModbusConfig()->getInputConfig(2)->setMode(AnalogInputConfig::Value);
        // One row is enough here, as the table is just compared after the assignment. setSunTimes
        // takes it at any length.
        source->setSunTimes({{QTime(6, 0), QTime(18, 0)}});
        const auto target = settingsWithoutCity("NV515");
        const auto user = QSharedPointer<User>::create("kept", "x");
        target->addUser(user);
        // Held on to so that it outlives the assignment and can still emit signals afterwards.
        const auto oldMaster = target->getMasterDriver();

        *target = *source;
        QVERIFY(target->getModbusConfig() != source->getModbusConfig());
        QCOMPARE(target->getModbusConfig()->getInputConfig(2)->getMode(), AnalogInputConfig::Value);
        // Edits the target and then looks at the source, which must keep Value. A shared input
        // would show OnOff on both sides.
        target->getModbusConfig()->getInputConfig(2)->setMode(AnalogInputConfig::OnOff);
        QCOMPARE(source->getModbusConfig()->getInputConfig(2)->getMode(), AnalogInputConfig::Value);

        // Assignment replaces settings and controllers but leaves the target its own users.
        QCOMPARE(target->getUsers(), (QList<QSharedPointer<User>>{user}));
        QCOMPARE(target->getSunTimes(), source->getSunTimes());
        QVERIFY(target->getMasterDriver() != source->getMasterDriver());
        // The list of universes has to be rebuilt for the new master. Otherwise it would still
        // hold lines of the old one.
        QCOMPARE(target->dmxUniverse(0), target->getMasterDriver()->getDmxLine(0));

        // Signals now come from the new master and module only.
        QSignalSpy dmxOut(target.data(), &SystemSettings::dmxOutputCountChanged);
        QSignalSpy modbus(target.data(), &SystemSettings::modbusCountChanged);
        // The replaced master and the source's module both send 1. Neither may show up below,
        // where just the target's own 2 and 3 are expected.
        oldMaster->setDMXoutputsCount(1);
        source->getModbusConfig()->setInputsCount(1);
        target->getMasterDriver()->setDMXoutputsCount(2);
        target->getModbusConfig()->setInputsCount(3);
        QCOMPARE(hardwaretest::signalInts(dmxOut), (QList<int>{2}));
        QCOMPARE(hardwaretest::signalInts(modbus), (QList<int>{3}));
    }

    void localSunTimes()
    {
        const auto settings = settingsWithoutCity("NV515");
        SystemSettings::SunTimesTable table;
        // All rows hold the same UTC times, so that a difference between local rows can come only
        // from the offset of their date. Row 100 has no sunset.
        for (int row = 0; row < 366; ++row)
            table.append({QTime(12, 0), row == 100 ? QTime() : QTime(20, 0)});
        settings->setSunTimes(table);
        settings->setTimezone("Europe/Warsaw");

        // The year matters because it decides on which dates summer time starts and ends.
        const auto local = settings->getLocalSunTimes(2023);
        QCOMPARE(local.size(), 366);
        QCOMPARE(local.at(0).first, QTime(13, 0));              // 1 January: UTC+1
        // January to June take 31 + 29 + 31 + 30 + 31 + 30 = 182 rows, so row 182 is 1 July. 12:00
        // UTC becomes 14:00 and 20:00 becomes 22:00.
        QCOMPARE(local.at(182).first, QTime(14, 0));            // 1 July: UTC+2
        QCOMPARE(local.at(182).second, QTime(22, 0));
        // A missing sunset stays missing. It must not turn into midnight plus an offset.
        QVERIFY(local.at(100).second.isNull());
        // Summer time starts on 26 March 2023; the row of 25 March is still winter.
        QCOMPARE(SystemSettings::sunTableRow(QDate(2023, 3, 25)), 84);
        // Rows are counted as in a leap year, with a row for 29 February in any year: 31 + 29 + 24
        // = 84, although 25 March 2023 is the 84th day and would be 83 counted from 0.
        QCOMPARE(local.at(84).first, QTime(13, 0));
        QCOMPARE(local.at(SystemSettings::sunTableRow(QDate(2023, 3, 26))).first, QTime(14, 0));
        QCOMPARE(local.at(59).first, QTime(13, 0));             // 29 February, converted on 28 February
        // In 2024 (leap) summer time starts on 31 March.
        const auto leap = settings->getLocalSunTimes(2024);
        // The last winter day and the first summer day, one hour apart. The same table gives other
        // local times for another year.
        QCOMPARE(leap.at(SystemSettings::sunTableRow(QDate(2024, 3, 30))).first, QTime(13, 0));
        QCOMPARE(leap.at(SystemSettings::sunTableRow(QDate(2024, 3, 31))).first, QTime(14, 0));
        QCOMPARE(SystemSettings::sunTableRow(QDate(2024, 12, 31)), 365);
        // 31 December is row 365 with or without a leap day, so a date has the same row in both
        // kinds of year.
        QCOMPARE(SystemSettings::sunTableRow(QDate(2023, 12, 31)), 365);

        // A zone Qt does not know leaves the table at its full length, but the time read from it
        // is null rather than passed off as UTC.
        settings->setTimezone("Not/AZone");
        const auto unknown = settings->getLocalSunTimes(2023);
        QCOMPARE(unknown.size(), 366);
        QVERIFY(unknown.at(0).first.isNull());
    }
};

NV_TEST_MAIN(TestSystemSettings)
#include "tst_systemsettings.moc"
