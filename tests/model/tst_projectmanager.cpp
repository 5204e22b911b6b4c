/*
 * Checks fixed lookup tables for project types (names, file extensions, filters and capability
 * numbers) and the state kept by the shared ProjectManager instance. The two table-driven tests
 * take their rows from the slot with the matching _data name: strings() picks the function under
 * test from a text key, while capabilities() receives the function itself in the row. The other
 * two tests change process-wide objects, the manager and Preferences. They set the project type
 * and the developer flag back before they end, because every slot runs in the same process and the
 * capability rows depend on that flag.
 */
#include "core/preferences.h"
#include "model/projectdetails.h"
#include "model/projectmanager.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using Getter = std::function<int(const QString&)>;
// QtTest keeps each column value in a QVariant-like typed store, so the alias must be a declared
// metatype before it can be used in addColumn and QFETCH.
Q_DECLARE_METATYPE(Getter)

namespace {

// The capability functions return different types, such as counts and yes/no answers. Converting
// each result to int lets one Getter column and one set of int columns serve them all; a true
// result is compared as 1 and false as 0.
template <typename R>
Getter getter(R (*function)(const QString&))
{
    return [function](const QString& type) { return int(function(type)); };
}

} // namespace

// There is no init() or cleanup() slot, so a test that touches a singleton has to restore what the
// others rely on by itself.
class TestProjectManager : public QObject
{
    Q_OBJECT

private slots:
    void strings_data()
    {
        // Values streamed into a row must follow the order and exact types of these columns. The
        // type column is a plain int because its meaning depends on the key: a device type for
        // "driver", a project type for the others.
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("brand");
        QTest::addColumn<QString>("expected");
        // Device model names.
        QTest::newRow("driver 0/0") << "driver" << 0 << 0 << "NV515";
        QTest::newRow("driver 1/1") << "driver" << 1 << 1 << "TB517";
        QTest::newRow("driver 2/2") << "driver" << 2 << 2 << "YK296M";
        QTest::newRow("driver 3/0") << "driver" << 3 << 0 << "NV296S";
        // Device types run from 0 to 8 and project types only from 0 to 2, so 3 and above are
        // valid here but give "Unknown" in the family and selector rows.
        QTest::newRow("driver 4/1") << "driver" << 4 << 1 << "TB268";
        QTest::newRow("driver 5/0") << "driver" << 5 << 0 << "NV515+";
        QTest::newRow("driver 6/2") << "driver" << 6 << 2 << "YK517+";
        QTest::newRow("driver 7/1") << "driver" << 7 << 1 << "TB296M+";
        QTest::newRow("driver 8/0") << "driver" << 8 << 0 << "NV296S+";
        // One value is out of range while the other stays valid, here type 9 and in the next row
        // brand 3. This shows that either one alone is enough to give "Unknown".
        QTest::newRow("driver 9/0") << "driver" << 9 << 0 << "Unknown";
        QTest::newRow("driver 0/3") << "driver" << 0 << 3 << "Unknown";
        // Family type strings.
        QTest::newRow("family 0/0") << "family" << 0 << 0 << "NV515";
        QTest::newRow("family 1/0") << "family" << 1 << 0 << "NV517";
        QTest::newRow("family 2/0") << "family" << 2 << 0 << "NV296";
        QTest::newRow("family 0/1") << "family" << 0 << 1 << "TB515";
        QTest::newRow("family 2/2") << "family" << 2 << 2 << "YK296";
        QTest::newRow("family 3/0") << "family" << 3 << 0 << "Unknown";
        QTest::newRow("family 0/3") << "family" << 0 << 3 << "Unknown";
        // Family chooser texts.
        QTest::newRow("selector 0/0") << "selector" << 0 << 0 << "NV515 / NV515+";
        QTest::newRow("selector 1/1") << "selector" << 1 << 1 << "TB517 / TB517+";
        QTest::newRow("selector 2/2") << "selector" << 2 << 2 << "YK296 / YK296+";
        QTest::newRow("selector 3/0") << "selector" << 3 << 0 << "Unknown";
        QTest::newRow("selector 0/3") << "selector" << 0 << 3 << "Unknown";
        // File extensions: brand 1 shares brand 0's.
        QTest::newRow("ext 0/0") << "ext" << 0 << 0 << "cfg515";
        QTest::newRow("ext 1/1") << "ext" << 1 << 1 << "cfg517";
        QTest::newRow("ext 2/0") << "ext" << 2 << 0 << "cfg296";
        QTest::newRow("ext 0/2") << "ext" << 0 << 2 << "yk515";
        QTest::newRow("ext 2/2") << "ext" << 2 << 2 << "yk296";
        QTest::newRow("ext 3/0") << "ext" << 3 << 0 << "";
        QTest::newRow("ext 0/3") << "ext" << 0 << 3 << "Unknown";
        // Open-file filters: brands 0 and 2.
        QTest::newRow("filter 0") << "filter" << 0 << 0 << "Project files (*.cfg515);;Project files (*.yk515)";
        // The brand column is only filler for filter rows, since strings() does not pass it on.
        // The result lists both extensions of the family, joined by the ";;" that Qt file dialogs
        // expect between filters.
        QTest::newRow("filter 1") << "filter" << 1 << 0 << "Project files (*.cfg517);;Project files (*.yk517)";
        QTest::newRow("filter 2") << "filter" << 2 << 0 << "Project files (*.cfg296);;Project files (*.yk296)";
    }

    void strings()
    {
        QFETCH(QString, function);
        QFETCH(int, type);
        QFETCH(int, brand);
        QFETCH(QString, expected);
        // The casts do no range check, so numbers such as 3 reach the functions as they are. The
        // rows for unknown types and brands depend on this.
        const auto projectType = ProjectType(type);
        const auto brandId = brandId_e(brand);
        QString result;
        // Only this branch reads the number as a device type. A key that matches no branch leaves
        // the result empty, so a row that expects text then fails.
        if (function == "driver")
            result = ProjectManager::driverString(device_type_e(type), brandId);
        else if (function == "family")
            result = ProjectManager::projectDriverString(projectType, brandId);
        else if (function == "selector")
            result = ProjectManager::projectTypeSelectorString(projectType, brandId);
        else if (function == "ext")
            result = ProjectManager::projectFileExt(projectType, brandId);
        else if (function == "filter")
            result = ProjectManager::getOpenFileFilter(projectType);
        QCOMPARE(result, expected);
    }

    void singletonFollowsProjectType()
    {
        ProjectManager* manager = ProjectManager::getInstance();
        QCOMPARE(ProjectManager::getInstance(), manager);
        // The spy counts from here on, so signals sent earlier by the shared instance do not
        // matter.
        QSignalSpy spy(manager, &ProjectManager::projectTypeChanged);
        manager->setProjectType(PROJECT_NV515); // already stored
        // Names are matched with case: neither "nv517" nor "NV999" is a known type, so the stored
        // NV515 stays and no signal is sent.
        manager->setProjectType(QString("nv517"));
        manager->setProjectType(QString("NV999"));
        QCOMPARE(spy.count(), 0);
        // Text that is not recognised parses to PROJECT_NV515, so a caller cannot tell a bad name
        // from a real "NV515" by the result.
        QCOMPARE(ProjectManager::projectTypeFromString("nv296"), PROJECT_NV515);

        // A real change sends one signal. The calls without a type argument that follow answer for
        // this stored type, so they must come after it.
        manager->setProjectType(QString("NV296"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(manager->projectType(), PROJECT_NV296);
        QCOMPARE(manager->getDefaultFileExtension(), QString("cfg296"));
        QCOMPARE(manager->getFileExtensions(), QStringList({"cfg296", "yk296"}));
        QCOMPARE(manager->projectFileExt(BRAND_YK), QString("yk296"));
        QCOMPARE(manager->getOpenFileFilter(), QString("Project files (*.cfg296);;Project files (*.yk296)"));
        QCOMPARE(manager->deviceTypeFromProjectType(), DEVICE_NV296_MASTER_PLUS);
        // The static count takes the type as its argument, so it gives 128 for NV517 and 512 for
        // NV515 while NV296 is still stored.
        QCOMPARE(ProjectManager::dmxChannelCount(PROJECT_NV296), 1024);
        QCOMPARE(ProjectManager::dmxChannelCount(PROJECT_NV517), 128);
        QCOMPARE(ProjectManager::dmxChannelCount(PROJECT_NV515), 512);
        // Returns the shared instance to the type it had at the start, and also shows that the
        // device type is worked out again from the new project type.
        manager->setProjectType(QString("NV515"));
        QCOMPARE(manager->deviceTypeFromProjectType(), DEVICE_NV515_PLUS);

        QSignalSpy deviceSpy(manager, &ProjectManager::deviceTypeChanged);
        QVERIFY(manager->setProperty("deviceType", QVariant::fromValue(DEVICE_NV268)));
        // setProperty() returns true for an existing property and a fitting value even when
        // nothing changes. The signal count therefore does the real check: two writes of the same
        // value give one signal.
        QVERIFY(manager->setProperty("deviceType", QVariant::fromValue(DEVICE_NV268)));
        QCOMPARE(deviceSpy.count(), 1);
    }

    void capabilities_data()
    {
        QTest::addColumn<Getter>("get");
        QTest::addColumn<int>("nv515");
        QTest::addColumn<int>("nv517");
        QTest::addColumn<int>("nv296");
        // Expected result for a type string that matches none of the three families.
        QTest::addColumn<int>("other");
        // Taking the values as typed parameters gives each row one Getter and exactly four ints in
        // column order; a missing number fails to compile.
        auto row = [](const char* name, Getter get, int a, int b, int c, int d) {
            QTest::newRow(name) << get << a << b << c << d;
        };
        using D = ProjectDetails;
        row("minDMXout", getter(&D::getMinDMXoutCount), 24, 24, 24, 24);
        row("maxDMXout", getter(&D::getMaxDMXoutCount), 512, 128, 1024, 512);
        row("analogOutputs", getter(&D::getAnalogOutputsCount), 2, 0, 2, 0);
        // The fallback is not zero everywhere: an unknown type gets 24 here, where the known
        // families get 1.
        row("minDMXin", getter(&D::getMinDMXinCount), 1, 1, 1, 24);
        row("maxDMXin", getter(&D::getMaxDMXinCount), 512, 0, 512, 512);
        row("buildinDigital", getter(&D::getBuildinDigitalInputsCount), 16, 16, 16, 16);
        row("buildinAnalog", getter(&D::getBuildinAnalogInputsCount), 4, 0, 4, 0);
        row("analogModules", getter(&D::getMaxAnalogModulesCount), 0, 0, 0, 0);
        row("digitalModules", getter(&D::getMaxDigitalModulesCount), 0, 0, 0, 0);
        row("multirange", getter(&D::hasAnalogDMXMultirangeInputs), 1, 1, 1, 0);
        row("hysteresisInputs", getter(&D::hasAnalogDMXHysteresisInputs), 1, 1, 1, 0);
        row("hysteresisOutputs", getter(&D::hasDMXHysteresisOutputs), 0, 0, 0, 0);
        row("inputFilter", getter(&D::hasAnalogInputFilter), 1, 1, 1, 0);
        row("sequenceLooped", getter(&D::hasSequenceLooped), 1, 1, 1, 0);
        row("advancedDigital", getter(&D::hasAdvancedDigitalInputs), 1, 1, 1, 0);
        row("advancedTime", getter(&D::hasAdvancedTimeEvents), 1, 1, 1, 0);
        row("scenes", getter(&D::getMaxScenesCount), 1024, 1024, 1024, 0);
        row("editableScenes", getter(&D::getMaxEditableScenesCount), 64, 64, 64, 0);
        row("masks", getter(&D::getMaxMasksCount), 200, 200, 200, 0);
        row("programs", getter(&D::getMaxProgramsCount), 512, 512, 512, 0);
        row("sequences", getter(&D::getMaxSequencesCount), 128, 128, 128, 0);
        row("delays", getter(&D::getMaxDelaysCount), 1024, 1024, 1024, 0);
        row("movies", getter(&D::getMaxMoviesCount), 256, 0, 256, 0);
        row("statuses", getter(&D::getStatusesCount), 256, 256, 256, 0);
        row("zones", getter(&D::getMaxZonesCount), 15, 15, 31, 0);
        row("users", getter(&D::getMaxUsersCount), 7, 3, 15, 0);
        row("pidControllers", getter(&D::getMaxPIDControllerCount), 16, 0, 16, 0);
        row("externalDigital", getter(&D::getMaxExternalDigitalInputsCount), 256, 0, 1024, 0);
        row("externalAnalog", getter(&D::getMaxExternalAnalogInputsCount), 64, 0, 256, 0);
        row("modbusRegisters", getter(&D::getModbusInputRegistersCount), 512, 512, 512, 0);
        // This getter gives 1 even for an unknown type, unlike the other yes/no rows.
        row("programStepsEvents", getter(&D::haveProgramStepsEvents), 1, 1, 1, 1);
        row("sceneMasterable", getter(&D::isSceneMasterable), 1, 1, 1, 0);
        row("selfProgramming", getter(&D::hasSelfProgrammingEventAction), 1, 1, 1, 0);
        row("timeResolution", getter(&D::getMinTimeResolutionMs), 10, 10, 10, 10);
        row("smartphone", getter(&D::hasSmartphone), 1, 1, 1, 0);
        row("modbus", getter(&D::hasModbus), 1, 1, 1, 0);
        row("pid", getter(&D::hasPidControllers), 1, 0, 1, 0);
        // The 7 holds only while developer mode is off; with it on, NV296 gives 63.
        row("slaves", getter(&D::getMaxSlavesCount), 0, 0, 7, 0);
    }

    void capabilities()
    {
        QFETCH(Getter, get);
        QFETCH(int, nv515);
        QFETCH(int, nv517);
        QFETCH(int, nv296);
        QFETCH(int, other);
        QCOMPARE(get("NV515"), nv515);
        QCOMPARE(get("NV517"), nv517);
        QCOMPARE(get("NV296"), nv296);
        QCOMPARE(get("nv515"), other); // exact, case-sensitive
        // A null string takes the same fallback as a name that is not recognised.
        QCOMPARE(get(QString()), other);
    }

    void developerModeRaisesSlavesOnly()
    {
        Preferences::getInstance()->setDeveloper(true);
        QCOMPARE(ProjectDetails::getMaxSlavesCount("NV296"), 63);
        // Developer mode raises the limit only where slaves exist: NV515 stays at 0, and the zone
        // limit of NV296 does not move.
        QCOMPARE(ProjectDetails::getMaxSlavesCount("NV515"), 0);
        QCOMPARE(ProjectDetails::getMaxZonesCount("NV296"), 31);
        // Clearing the flag brings the limit back to 7 at once, so the flag is read on each call
        // and not remembered from the first.
        Preferences::getInstance()->setDeveloper(false);
        QCOMPARE(ProjectDetails::getMaxSlavesCount("NV296"), 7);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file and its
// generated code must see that definition.
NV_TEST_MAIN(TestProjectManager)
#include "tst_projectmanager.moc"
