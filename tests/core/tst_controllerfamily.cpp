/*
 * Checks the table of controller families and the ways into it: by name, project type, device type
 * and file suffix. families() takes each known family through all of these and expects the same
 * object back, while the other tests cover input that belongs to no family. Lookups answer null
 * for such input, whereas suffixes come back empty and limits come back as a usable set of small
 * values.
 */
#include "core/controllerfamily.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

// Lets the list be a data column: QtTest carries column values as QVariant, which needs the type
// declared.
Q_DECLARE_METATYPE(QList<device_type_e>)

class TestControllerFamily : public QObject
{
    Q_OBJECT

private slots:
    void families_data()
    {
        QTest::addColumn<QString>("name");
        // Enum values travel as int, which needs no declaration, and are cast back in families().
        QTest::addColumn<int>("projectType");
        QTest::addColumn<QList<device_type_e>>("devices");
        QTest::addColumn<int>("projectDevice");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("suffixes");
        QTest::newRow("NV515") << "NV515" << int(PROJECT_NV515) << QList<device_type_e>{DEVICE_NV515, DEVICE_NV515_PLUS}
                               << int(DEVICE_NV515_PLUS) << 512 << QStringList{"cfg515", "yk515"};
        QTest::newRow("NV517") << "NV517" << int(PROJECT_NV517) << QList<device_type_e>{DEVICE_NV517, DEVICE_NV517_PLUS}
                               << int(DEVICE_NV517_PLUS) << 128 << QStringList{"cfg517", "yk517"};
        QTest::newRow("NV296") << "NV296" << int(PROJECT_NV296)
                               << QList<device_type_e>{DEVICE_NV296_MASTER, DEVICE_NV296_SLAVE, DEVICE_NV296_MASTER_PLUS,
                                                       DEVICE_NV296_SLAVE_PLUS}
                               << int(DEVICE_NV296_MASTER_PLUS) << 1024 << QStringList{"cfg296", "yk296"};
    }

    void families()
    {
        QFETCH(QString, name);
        QFETCH(int, projectType);
        QFETCH(QList<device_type_e>, devices);
        QFETCH(int, projectDevice);
        QFETCH(int, channels);
        QFETCH(QStringList, suffixes);
        const ControllerFamily* family = ControllerFamily::find(name);
        QVERIFY(family);
        // Pointers are compared, so both lookups must lead to one shared entry and not to equal
        // copies.
        QCOMPARE(ControllerFamily::find(ProjectType(projectType)), family);
        QCOMPARE(family->deviceTypes, devices);
        for (device_type_e device : devices)
            QCOMPARE(ControllerFamily::ofDevice(device), family);
        QCOMPARE(int(family->projectDeviceType), projectDevice);
        QCOMPARE(family->dmxChannels, channels);
        QCOMPARE(family->suffixes(), suffixes);
        // Two brands share the first suffix, so a suffix tells the family but not which of these
        // brands it is.
        QCOMPARE(family->suffix(BRAND_NOLVEX), suffixes.first());
        QCOMPARE(family->suffix(BRAND_TB), suffixes.first());
        QCOMPARE(family->suffix(BRAND_YK), suffixes.last());
        // A brand number without a suffix gives an empty string.
        QCOMPARE(family->suffix(7), QString());
        for (const QString& suffix : suffixes)
            QCOMPARE(ControllerFamily::fromSuffix(suffix), family);
        // Compares addresses: the limits are the family's own, handed out by reference.
        QCOMPARE(&ControllerFamily::limitsOf(name), &family->limits);
    }

    void namesInOrder() { QCOMPARE(ControllerFamily::names(), QStringList({"NV515", "NV517", "NV296"})); }

    void noFamily_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("lower case") << "nv515";
        QTest::newRow("touch panel") << "NV268";
        QTest::newRow("slave model") << "NV296S";
        QTest::newRow("unknown model") << "cfg999";
        QTest::newRow("unknown prefix") << "abc515";
        QTest::newRow("prefix only") << "cfg";
        QTest::newRow("trailing text") << "cfg515x";
    }

    // Each text goes through both lookups. A suffix has to match as a whole: "cfg515x" fails
    // although it begins with a valid one, and "abc515" fails although its number is known.
    void noFamily()
    {
        QFETCH(QString, text);
        QVERIFY(!ControllerFamily::find(text));
        QVERIFY(!ControllerFamily::fromSuffix(text));
    }

    // A valid device type can still have no family, so callers of ofDevice() must be ready for
    // null.
    void touchPanelHasNoFamily() { QVERIFY(!ControllerFamily::ofDevice(DEVICE_NV268)); }

    // limitsOf() returns a reference and so cannot answer null. An unknown name gets 512 outputs
    // but no scenes, no users and no modbus.
    void unknownNameGetsNoElements()
    {
        const ControllerFamily::Limits& limits = ControllerFamily::limitsOf(QStringLiteral("NV999"));
        QCOMPARE(limits.maxDMXout, 512);
        QCOMPARE(limits.scenes, 0);
        QCOMPARE(limits.users, 0);
        QVERIFY(!limits.modbus);
    }

    void brandPrefixes()
    {
        // Two entries for the three brands used above, since the shared "cfg" is listed once.
        QCOMPARE(ControllerFamily::suffixPrefixes(), QStringList({"cfg", "yk"}));
        QCOMPARE(ControllerFamily::suffixPrefix(BRAND_TB), QStringLiteral("cfg"));
        QCOMPARE(ControllerFamily::suffixPrefix(-1), QString());
    }
};

NV_TEST_GUILESS_MAIN(TestControllerFamily)
#include "tst_controllerfamily.moc"
