// The records of the modules behind a controller's hub, and the session's list
// operations on them against the controller emulator's hub.

#include "link/externalmodule.h"
#include "link/externalmoduleparamsdiff.h"
#include "link/hubupgradefile.h"
#include "link/modulesettngs.h"
#include "sessionfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace linktest;

namespace {

// Builds a module with only a type and a settings block; serial, label and addresses keep their
// defaults. An empty array is accepted for tests that don't look at the settings.
ExternalModule moduleOf(quint8 type, const QByteArray& settings)
{
    ExternalModule module;
    module.m_deviceType = type;
    module.m_settings = ModuleSettngs::fromByteArray(settings);
    return module;
}

// Describes a module on the emulator's side of the hub. The label is made from the serial in
// decimal, so 0x0068E02A gives "Module 6873130", and a test can work out the label it should read
// back.
ControllerEmulator::Module emulatorModule(quint32 serial, quint8 type, quint8 digital, quint8 analog)
{
    ControllerEmulator::Module module;
    module.serial = serial;
    module.type = type;
    module.digitalInputs = digital;
    module.analogInputs = analog;
    module.label = "Module " + QByteArray::number(serial);
    return module;
}

} // namespace

// The first tests work on records in memory; the last two log in to an emulator and send the
// module list over a real session. Each of those starts its own emulator, so there is no state
// shared between tests.
class TestExternalModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the list under the name used in the signal, so that a QSignalSpy can keep the
        // argument as a QVariant and value() can take it out again.
        qRegisterMetaType<QList<ExternalModule>>("QList<ExternalModule>");
    }

    void serialText_data()
    {
        QTest::addColumn<quint32>("serial");
        QTest::addColumn<QString>("text");
        // 0x68E02A splits into 13 from bit 19, 7 from bit 13 and 42 in the low 13 bits. The year
        // counts from 11, so the text is 24, 07, 0042.
        QTest::newRow("year 13, week 7, number 42") << quint32(0x0068E02A) << QStringLiteral("24070042");
        // The serial uses 24 bits. 0xAB in the top byte must not change the text, or the same
        // module would show two serials.
        QTest::newRow("high byte ignored") << quint32(0xAB68E02A) << QStringLiteral("24070042");
        // The largest value of each field: 31 + 11 = 42, week 63, number 8191. The week isn't
        // limited to a real calendar week.
        QTest::newRow("all bits") << quint32(0xFFFFFFFF) << QStringLiteral("42638191");
        QTest::newRow("zero") << quint32(0) << QStringLiteral("11000000");
    }

    void serialText()
    {
        QFETCH(quint32, serial);
        QFETCH(QString, text);
        ExternalModule module;
        module.m_serialNumber = serial;
        QCOMPARE(module.serialNumberString(), text);
    }

    void modelsAndNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::newRow("NV459") << 1 << QStringLiteral("NV459") << QStringLiteral("NV459");
        // The name and the model tests differ on purpose in the expected data: types 2 and 3 are
        // recognised by their predicates, yet deviceTypeString() calls them "Unknown".
        QTest::newRow("NV405") << 2 << QStringLiteral("Unknown") << QStringLiteral("NV405");
        QTest::newRow("NV937") << 3 << QStringLiteral("Unknown") << QStringLiteral("NV937");
        QTest::newRow("NV482") << 6 << QStringLiteral("NV482") << QStringLiteral("NV482");
        // The empty model makes all four predicates expect false.
        QTest::newRow("type 4") << 4 << QStringLiteral("Unknown") << QString();
    }

    void modelsAndNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, model);
        const ExternalModule module = moduleOf(quint8(type), QByteArray());
        QCOMPARE(module.deviceTypeString(), name);
        QCOMPARE(module.isNV459(), model == QLatin1String("NV459"));
        QCOMPARE(module.isNV405(), model == QLatin1String("NV405"));
        QCOMPARE(module.isNV937(), model == QLatin1String("NV937"));
        QCOMPARE(module.isNV482(), model == QLatin1String("NV482"));
    }

    // Shows how many bytes of the eight-byte block count for each type: 3 for NV482, 7 for NV405
    // and all 8 for NV459. Bytes past the record must not count as a change, since they mean
    // nothing to the module.
    void settingsComparison_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("equal");
        const QByteArray base = QByteArray::fromHex("0102030405060708");
        QTest::newRow("NV482 ignores bytes 3-7") << 6 << base << QByteArray::fromHex("010203FFFFFFFFFF") << true;
        QTest::newRow("NV482 byte 2") << 6 << base << QByteArray::fromHex("0102FF0405060708") << false;
        QTest::newRow("NV405 ignores byte 7") << 2 << base << QByteArray::fromHex("01020304050607FF") << true;
        QTest::newRow("NV405 byte 6") << 2 << base << QByteArray::fromHex("010203040506FF08") << false;
        QTest::newRow("NV459 byte 7") << 1 << base << QByteArray::fromHex("01020304050607FF") << false;
        QTest::newRow("NV937 same") << 3 << base << base << true;
        // A type with no known settings record can't be compared, so even identical blocks count
        // as different.
        QTest::newRow("type 4 never equal") << 4 << base << base << false;
    }

    void settingsComparison()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, equal);
        const ExternalModule a = moduleOf(quint8(type), first);
        const ExternalModule b = moduleOf(quint8(type), second);
        QCOMPARE(a.cmpParameters(b), equal);
        // The diff must agree with cmpParameters(), because it decides which modules have settings
        // left to send.
        QCOMPARE(ExternalModuleParamsDiff(a, b).areSettingsDiff(), !equal);
        // Uses the same bytes on both sides, so only the type can make them unequal.
        QVERIFY(!moduleOf(1, first).cmpParameters(moduleOf(3, first))); // types differ
    }

    void missingFlagAndDiff()
    {
        ExternalModule missing;
        missing.m_missing = true;
        ExternalModule source = moduleOf(ExternalModule::NV459, QByteArray());
        source.m_serialNumber = 5;
        source.m_label = QStringLiteral("Hall");
        // Assignment copies the data but leaves m_missing alone; the copy constructor a few lines
        // down takes the flag along with the rest.
        missing = source;
        QVERIFY(missing.m_missing); // the target keeps its own flag
        QCOMPARE(missing.m_label, QStringLiteral("Hall"));
        ExternalModule copied(missing);
        QVERIFY(copied.m_missing);
        // The flag is the only difference left between the two, so it takes part in equality.
        QVERIFY(copied != source);

        const ExternalModuleParamsDiff diff(copied, source);
        // A missing flag alone is not a difference to send: the diff looks at addresses, label and
        // settings, while operator!= also looks at the flag.
        QVERIFY(!diff.isAnyDiff());
        // The module the diff hands back is not marked missing, although the first of the two
        // compared is.
        QVERIFY(!diff.getModule().m_missing);
        source.m_analogAddress = 3;
        source.m_label = QStringLiteral("Gate");
        const ExternalModuleParamsDiff other(copied, source);
        QVERIFY(other.areAddressesDiff());
        QVERIFY(other.isLabelDiff());
        QVERIFY(!other.areSettingsDiff());
        source.m_deviceType = 4;
        copied.m_deviceType = 4;
        // Addresses and labels don't matter here; with type 4 on both sides the settings alone are
        // reported as different.
        QVERIFY(ExternalModuleParamsDiff(copied, source).areSettingsDiff()); // no record: never equal
    }

    void wireRecords()
    {
        // serial 0x0068E02A, digital 0x0102, analog 7, NV482, 0 digital, 4 analog inputs
        const QByteArray entry = QByteArray::fromHex("2AE06800" "0201" "07" "06" "00" "04");
        const ExternalModule fromEntry(kbd_dev_info_t::fromBytes(entry, 0));
        QCOMPARE(fromEntry.m_serialNumber, 0x0068E02Au);
        QCOMPARE(int(fromEntry.m_digitalAddress), 0x0102);
        QCOMPARE(int(fromEntry.m_analogAddress), 7);
        QVERIFY(fromEntry.isNV482());
        QCOMPARE(int(fromEntry.m_digitalInputsCount), 0);
        QCOMPARE(int(fromEntry.m_analogInputsCount), 4);

        // A device-information reply: 36 unread bytes, a label filling all 32 bytes with
        // no zero byte, the entry at 68.
        QByteArray reply(36, '\x55');
        reply += QByteArray(32, 'L');
        reply += entry;
        kbd_msg_get_device_info_response_t response;
        QVERIFY(kbd_msg_get_device_info_response_t::fromBytes(reply, &response));
        const ExternalModule fromReply(response);
        // With no zero byte to stop at, the label must end after 32 characters and not run on into
        // the entry behind it.
        QCOMPARE(fromReply.m_label, QString(32, QLatin1Char('L')));
        QCOMPARE(fromReply.m_serialNumber, 0x0068E02Au);

        // A label in UTF-8 ends at its zero byte.
        QByteArray utf8Reply = reply;
        const QByteArray label = QStringLiteral("Küche").toUtf8();
        // The label takes six bytes, as the umlaut needs two, and the zero makes seven. The same
        // number is replaced, so the entry stays at 68; the letters L left after the zero must not
        // show.
        utf8Reply.replace(36, label.size() + 1, label + '\0');
        QVERIFY(kbd_msg_get_device_info_response_t::fromBytes(utf8Reply, &response));
        QCOMPARE(ExternalModule(response).m_label, QStringLiteral("Küche"));

        // A whole reply is 36 + 32 + 10 = 78 bytes, so 77 would cut off the entry's last byte and
        // has to be refused.
        QVERIFY(!kbd_msg_get_device_info_response_t::fromBytes(reply.left(77), &response));

        // Settings records in their blocks: the bytes past a record stay.
        ModuleSettngs block = ModuleSettngs::fromByteArray(QByteArray(8, '\x77'));
        nv482_settings_t nv482;
        nv482.range = 2;
        nv482.curve = 3;
        nv482.invert = 1;
        nv482ToModuleSettings(&block, nv482);
        QCOMPARE(block.toByteArray(), QByteArray::fromHex("0203017777777777"));
        nv405_settings_t nv405;
        nv405.backlight = 50;
        nv405.indicatorBrightness = 100;
        nv405.darkMode = 1;
        nv405.darkModeTimeout = 0x11223344;
        nv405ToModuleSettings(&block, nv405);
        // 50 is 0x32, 100 is 0x64, and the timeout 0x11223344 follows unaligned at offset 3, low
        // byte first. The last 77 is left from the fill.
        QCOMPARE(block.toByteArray(), QByteArray::fromHex("3264014433221177"));
        QCOMPARE(moduleSettingsToNv405(block).darkModeTimeout, 0x11223344u);
    }

    // A hub file must be exactly 28672 bytes (28 * 1024); one byte either way makes it invalid.
    void hubFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one short") << 28671 << false;
        QTest::newRow("exact") << 28672 << true;
        QTest::newRow("one over") << 28673 << false;
    }

    void hubFile()
    {
        QFETCH(int, size);
        QFETCH(bool, valid);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hub.upg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pattern(size));
        // Closed before the check so that the buffered bytes are on disk when HubUpgradeFile reads
        // the path.
        file.close();
        QCOMPARE(HubUpgradeFile(path).isValid(), valid);
        // The same size rule must hold for contents passed as bytes, with no file involved.
        QCOMPARE(HubUpgradeFile(pattern(size)).checkSize(), valid);
        QVERIFY(!HubUpgradeFile(QString()).isValid());
        // A path that doesn't exist gives empty data and no failure of its own; callers find out
        // through the size check.
        QVERIFY(HubUpgradeFile(dir.filePath(QStringLiteral("none.upg"))).data().isEmpty());
    }

    // The session lists the hub's modules with their missing flags, labels and settings.
    void sessionListsModules()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        ControllerEmulator::Module keyboard = emulatorModule(0x0068E02A, 1, 16, 0);
        // Eight bytes, a full NV459 block; its last four are the dark mode timeout, 0x1388 or
        // 5000, low byte first.
        keyboard.settings = QByteArray::fromHex("0302010188130000");
        ControllerEmulator::Module gone = emulatorModule(77, 6, 0, 4);
        gone.missing = true;
        emulator.setModules({keyboard, gone});
        auto session = makeSession<Upgrader_NV515>(emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);

        QSignalSpy found(session.get(), &Upgrader::externalDevicesFound);
        const QList<ExternalModule> modules = session->searchExternalDevices();
        QCOMPARE(found.size(), 1);
        // The signal and the return value must carry the same list, as a caller may use either.
        QCOMPARE(found.at(0).at(0).value<QList<ExternalModule>>(), modules);
        QCOMPARE(modules.size(), 2);
        QCOMPARE(modules.at(0).m_label, QStringLiteral("Module %1").arg(0x0068E02A));
        QCOMPARE(modules.at(0).m_settings.toByteArray(), keyboard.settings);
        QCOMPARE(int(modules.at(0).m_digitalInputsCount), 16);
        QVERIFY(!modules.at(0).m_missing);
        QVERIFY(modules.at(1).m_missing);
        // The emulator does have a label for this module, but one marked missing can't be asked
        // for it. The input count below is still known.
        QVERIFY(modules.at(1).m_label.isEmpty());
        QCOMPARE(int(modules.at(1).m_analogInputsCount), 4);
        QCOMPARE(session->requestExternalDevicesTable(), modules);

        QVERIFY(session->logoff());
        // Empties the spy of what the earlier reads recorded, so the check below sees only signals
        // from after the logoff.
        found.clear();
        QVERIFY(session->requestExternalDevicesTable().isEmpty());
        QVERIFY(found.isEmpty()); // a logged-off session answers nothing
    }

    // Sending an edited list writes only what differs and reports what did not take.
    void sessionSendsChanges()
    {
        ControllerEmulator emulator(ControllerEmulator::NV296);
        QVERIFY(emulator.start());
        ControllerEmulator::Module keyboard = emulatorModule(0x0068E02A, 1, 16, 0);
        ControllerEmulator::Module stubborn = emulatorModule(0x00010001, 6, 0, 4);
        // This module is present but keeps its old values, so a failed change can be noticed only
        // by reading it back.
        stubborn.ignoresWrites = true;
        // Type 4 is left unedited. Its settings never compare equal, so without special treatment
        // it would be reported as failed on every send.
        ControllerEmulator::Module other = emulatorModule(0x00020002, 4, 8, 0);
        ControllerEmulator::Module leaving = emulatorModule(0x00030003, 2, 8, 0);
        emulator.setModules({keyboard, stubborn, other, leaving});
        auto session = makeSession<Upgrader_NV296>(emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QList<ExternalModule> edited = session->requestExternalDevicesTable();
        QCOMPARE(edited.size(), 4);

        edited[0].m_label = QStringLiteral("Stage left");
        edited[0].m_digitalAddress = 32;
        nv459_settings_t nv459;
        nv459.buzzerVolume = 2;
        nv459.darkModeTimeout = 2000;
        // Stores the record in the module's settings block in wire form: volume 2 in the first
        // byte, and 2000, which is 0x07D0, as D0 07 00 00 in the last four.
        edited[0] << nv459;
        edited[1].m_analogAddress = 9;
        edited[1].m_label = QStringLiteral("Faders");
        QList<ControllerEmulator::Module> now = emulator.modules();
        // Only the emulator's copy changes. The edited list was read earlier and still shows the
        // module as present, so the session has to discover the absence itself.
        now[3].missing = true; // gone before the changes are sent
        emulator.setModules(now);
        emulator.clearReceived();

        QSignalSpy progress(session.get(), &Upgrader::externalModuleUpdatingProgress);
        QSignalSpy found(session.get(), &Upgrader::externalDevicesFound);
        QSignalSpy result(session.get(), &Upgrader::externalDevicesParamaetersSet);
        // Blocks until the write and the read-back are done: the emulator's state and the spies
        // are checked right after it, with no wait.
        session->setExternalModuleData(edited);

        QCOMPARE(emulator.modules().at(0).label, QByteArray("Stage left"));
        QCOMPARE(int(emulator.modules().at(0).digitalAddress), 32);
        QCOMPARE(emulator.modules().at(0).settings.toHex(), QByteArray("02000000d0070000"));
        QCOMPARE(found.size(), 1); // only the read-back is announced
        QCOMPARE(progress.last().at(0).toInt(), 75); // three of four modules applied
        QCOMPARE(result.size(), 1);
        // One failed module makes the whole result false, even though the changes to the first
        // module have been applied.
        QVERIFY(!result.at(0).at(0).toBool());
        // The module of an unknown type has no settings to send and reports none.
        QCOMPARE(result.at(0).at(1).toString(),
                 QStringLiteral("Couldn't connect to the following devices:\n"
                                " -Unknown 11240003\n"
                                "Couldn't set the following parameters:\n"
                                "NV482 11080001\n"
                                "- logical address\n"
                                "- label"));

        // Nothing left to change: one read, one read-back, success.
        const QList<ExternalModule> again = found.at(0).at(0).value<QList<ExternalModule>>();
        QList<ExternalModule> clean;
        // Keeps the edited module and the type 4 one, and leaves out the two that failed, so that
        // an unchanged list can succeed.
        clean << again.at(0) << again.at(2);
        result.clear();
        session->setExternalModuleData(clean);
        QCOMPARE(result.size(), 1);
        QVERIFY(result.at(0).at(0).toBool());
        QCOMPARE(result.at(0).at(1).toString(), QString());

        // An empty table while logged in says so; without a login it cannot reach the driver.
        result.clear();
        // With nothing to send, the result must explain why and not pass for a success.
        session->setExternalModuleData({});
        QCOMPARE(result.at(0).at(1).toString(),
                 QStringLiteral("The table holds no external modules: nothing was sent. Search for them first."));
        QVERIFY(session->logoff());
        result.clear();
        // The list is not empty this time, so the message can only come from the missing login.
        session->setExternalModuleData(clean);
        QCOMPARE(result.at(0).at(1).toString(), QStringLiteral("Couldn't connect to driver."));
    }
};

NV_TEST_GUILESS_MAIN(TestExternalModule)
#include "tst_externalmodule.moc"
