// How every command that changes a controller ends, against the emulator: its answer lost
// after the request (the controller did it) leaves it unknown, its request refused (the
// controller did nothing) ends it as not done, and each says why.

#include "firmwareimage.h"
#include "link/linkframe.h"
#include "link/firmware.h"
#include "model/hardware/driverinfo.h"
#include "sessionfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace linktest;

namespace {

using Command = Upgrader::ControllerCommand;

// The user table's write, which only an upload asks for.
struct CommandEndsUsers : Upgrader_515_517_296
{
    static void write(Upgrader_515_517_296& s)
    {
        bool (Upgrader_515_517_296::*call)() = &CommandEndsUsers::createUsers;
        (s.*call)();
    }
};

// A command of the list, as a window asks for it, and where its fault applies: the request
// of `code` after `skip` others of it.
struct CommandEndsRow
{
    const char* name;
    Command command;
    int code;
    int skip;
    std::function<void(Upgrader_515_517_296&)> run;
    // Whether the controller holds what the command changes (its answer then lost, or not);
    // none where nothing shows it.
    std::function<bool(const ControllerEmulator&)> done;
    // How its refusal is told.
    const char* refusedText = "the controller refused it (reason 3";
    // Its answer is awaited long: the closed connection stands for a silent controller.
    bool slow = false;
};

ControllerEmulator::Module commandEndsKeyboard()
{
    ControllerEmulator::Module module;
    module.serial = 0x0068E02A;
    module.type = 1;
    module.digitalInputs = 16;
    module.label = "Door";
    return module;
}

QList<CommandEndsRow> commandEndsRows(const Firmware& firmware)
{
    const QHostAddress ntp(QStringLiteral("10.1.1.7"));
    DriverInfo net;
    net.setIp(QHostAddress(QStringLiteral("192.168.1.77")));
    net.setMask(QHostAddress(QStringLiteral("255.255.255.0")));
    net.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    net.setDNS(QHostAddress(QStringLiteral("8.8.8.8")));
    const QByteArray hub(28672, '\x5A');
    return {
        {"name", Command::Name, Upgrader_515_517_296::CMD_SET_DRIVER_NAME, 0,
         [](Upgrader_515_517_296& s) { s.setDriverName(QStringLiteral("Lobby")); },
         [](const ControllerEmulator& e) { return e.name() == "Lobby"; }},
        {"date and time", Command::DateTime, Upgrader_515_517_296::CMD_SET_DATE_TIME, 0,
         [](Upgrader_515_517_296& s) { s.setDateTime(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9), Qt::UTC)); },
         [](const ControllerEmulator& e) { return e.dateTimeUtc().date().year() == 2031; }},
        {"NTP server", Command::TimeServer, Upgrader_515_517_296::CMD_SET_NTP_SERVER, 0,
         [ntp](Upgrader_515_517_296& s) { s.setNTPserver(ntp, true); },
         [ntp](const ControllerEmulator& e) { return e.ntpServer() == qMakePair(true, ntp); }},
        {"RTC calibration", Command::RtcCalibration, Upgrader_515_517_296::CMD_SET_RTC_CALIBRATION, 0,
         [](Upgrader_515_517_296& s) { s.setRTCcal(5); }, [](const ControllerEmulator& e) { return e.rtcByte() == 0x25; }},
        {"network", Command::Network, Upgrader_515_517_296::CMD_SET_NET_CONFIG, 0,
         [net](Upgrader_515_517_296& s) { s.setNetConfig(net); },
         [](const ControllerEmulator& e) { return !e.lastNetConfigFrame().isEmpty(); }},
        {"ADMIN password", Command::Password, Upgrader_515_517_296::CMD_SET_USER, 0,
         [](Upgrader_515_517_296& s) { s.changeAdminPassword(Upgrader::passwordToHash(QStringLiteral("newpw1"))); },
         [](const ControllerEmulator& e) { return e.user(2).hash == Upgrader::passwordToHash(QStringLiteral("newpw1")); }},
        {"users", Command::Users, Upgrader_515_517_296::CMD_SET_USER, 0,
         [](Upgrader_515_517_296& s) { CommandEndsUsers::write(s); },
         [](const ControllerEmulator& e) { return !e.user(3).active; }},
        {"PID parameters", Command::PidParameters, Upgrader_515_517_296::CMD_SET_PID_PARAMS, 0,
         [](Upgrader_515_517_296& s) { s.setPidParams(1, 1.5f, 0.25f, 0.0f, 100.0f, -100.0f); },
         nullptr},
        // The erase: once its answer is lost the hub may hold no firmware.
        {"hub firmware", Command::HubFirmwareUpgrade, Upgrader_515_517_296::CMD_HUB_MESSAGE, 0,
         [hub](Upgrader_515_517_296& s) { s.upgradeHUBFirmware(hub); },
         [](const ControllerEmulator& e) { return e.hubFirmware().isEmpty(); }, "the controller refused it (reason 3", true},
        // The label's write, after the search and the table's read (each a list, the missing
        // list, the label and the settings).
        {"hub Send changes", Command::HubChanges, Upgrader_515_517_296::CMD_HUB_MESSAGE, 8,
         [](Upgrader_515_517_296& s) {
             QList<ExternalModule> modules = s.searchExternalDevices();
             if (modules.isEmpty())
                 return;
             modules[0].m_label = QStringLiteral("Gate");
             s.setExternalModuleData(modules);
         },
         [](const ControllerEmulator& e) { return e.modules().value(0).label == "Gate"; },
         "Couldn't set the following parameters:\nNV459 24070042\n- label", true},
        {"reset", Command::Reset, Upgrader_515_517_296::CMD_RESET, 0,
         [](Upgrader_515_517_296& s) { s.resetRelogin(false); },
         [](const ControllerEmulator& e) { return e.resetCount() == 1; }},
        {"format", Command::MemoryFormat, Upgrader_515_517_296::CMD_FORMAT_SD, 0,
         [](Upgrader_515_517_296& s) { s.formatSD(); }, [](const ControllerEmulator& e) { return e.formatCount() == 1; },
         "the controller refused it (reason 3", true},
        {"delete", Command::FileDeletion, Upgrader_515_517_296::CMD_DELETE_FILE, 0,
         [](Upgrader_515_517_296& s) { s.deleteFile(QStringLiteral("show.bin")); },
         [](const ControllerEmulator& e) { return !e.hasFile(QStringLiteral("show.bin")); },
         "the controller refused \"show.bin\""},
        // The restart that takes the new firmware, once the file is written.
        {"firmware", Command::FirmwareUpgrade, Upgrader_515_517_296::CMD_RESET, 0,
         [firmware](Upgrader_515_517_296& s) { s.upgradeFirmware(firmware); },
         [](const ControllerEmulator& e) { return e.resetCount() == 1; }},
    };
}

} // namespace

class TestCommandEnds : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Firmware m_firmware;

    // The ends the session told for `command`.
    static QList<QPair<Upgrader::CommandEnd, QString>> endsOf(const QSignalSpy& results, Command command)
    {
        QList<QPair<Upgrader::CommandEnd, QString>> ends;
        for (const QList<QVariant>& result : results) {
            if (result.at(0).value<Command>() == command)
                ends.append({result.at(1).value<Upgrader::CommandEnd>(), result.at(2).toString()});
        }
        return ends;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile file(m_dir.filePath(QStringLiteral("fw.upg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(nvtest::firmwareImage("2.4.0.0 release 1 2"));
        file.close();
        QCOMPARE(m_firmware.open(file.fileName()), Firmware::Opened);
    }

    void everyCommandEnds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("end");
        const QList<CommandEndsRow> rows = commandEndsRows(m_firmware);
        for (int i = 0; i < rows.size(); ++i) {
            const CommandEndsRow& row = rows.at(i);
            QTest::addRow("%s: connection closed after the request", row.name)
                << i << int(ControllerEmulator::DropConnection) << int(Upgrader::CommandUnknown);
            if (!row.slow) {
                // A calibration that is not confirmed is read back: there it was taken.
                const bool readBack = row.command == Command::RtcCalibration;
                QTest::addRow("%s: answer lost, the connection open", row.name)
                    << i << int(ControllerEmulator::Silence)
                    << int(readBack ? Upgrader::CommandDone : Upgrader::CommandUnknown);
            }
            QTest::addRow("%s: refused", row.name) << i << int(ControllerEmulator::Refuse) << int(Upgrader::CommandNotDone);
        }
    }

    void everyCommandEnds()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(int, end);
        const CommandEndsRow command = commandEndsRows(m_firmware).at(row);
        ControllerEmulator emulator(ControllerEmulator::NV515);
        emulator.setModules({commandEndsKeyboard()});
        emulator.setHubFirmware("hub 3.1");
        emulator.setFile(QStringLiteral("show.bin"), "show");
        emulator.setUser(3, QStringLiteral("old"), QStringLiteral("pw"), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(emulator.start());
        auto session = makeSession<Upgrader_NV515>(emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        emulator.clearReceived();
        ControllerEmulator::Fault fault;
        fault.code = command.code;
        fault.kind = ControllerEmulator::FaultKind(kind);
        fault.param = 3;
        fault.skip = command.skip;
        // Refused for good, so that no retry of the session takes it; the hub's later requests are answered.
        fault.count = kind == ControllerEmulator::Refuse && fault.code != Upgrader_515_517_296::CMD_HUB_MESSAGE ? -1 : 1;
        emulator.addFault(fault);

        QSignalSpy results(session.get(), &Upgrader::commandResult);
        command.run(*session);
        const auto ends = endsOf(results, command.command);
        QCOMPARE(ends.size(), 1);
        QCOMPARE(int(ends.first().first), end);
        const QString reason = ends.first().second;
        if (end == Upgrader::CommandUnknown)
            QVERIFY2(reason.contains(QLatin1String("stopped answering after it got the command")), qPrintable(reason));
        if (end == Upgrader::CommandNotDone)
            QVERIFY2(reason.contains(QLatin1String(command.refusedText)), qPrintable(reason));
        // What is told matches what the controller did.
        if (command.done)
            QCOMPARE(command.done(emulator), end != Upgrader::CommandNotDone);
    }
};

NV_TEST_MAIN(TestCommandEnds)
#include "tst_commandends.moc"
