#include "link/linksecrets.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/loginkeychain.h"
#include "link/multiupgrader296.h"
#include "link/touchpanelinfo.h"
#include "link/upgrader_nv296.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "panelfixture.h"
#include "sendfixture.h"
#include "sessionfixture.h"
#include "support/projectfixture.h"
#include "uploadcheck.h"
#include "link/panelconfigpackage.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "tcpforward.h"
#include "macqueryrefusal.h"
#include "firmwareimage.h"
#include "link/externalmodule.h"
#include "link/firmware.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

// A serial typed for a second route to a controller, which the Devices dialog cannot check.
const quint32 OtherSerial = Crypt::serialFromString(QStringLiteral("21149999"));

// A device that passed its check while another failed.
const QString NotSentText = QStringLiteral("Nothing was sent: another device failed its check.");

const QString RefusalText = QStringLiteral("A log map read is under way on this connection, and the device takes one "
                                          "file transfer at a time. Try again when it has ended.");

enum Outcome { Unreachable = 1, WrongPassword = 2, WrongDeviceType = 3, NoRights = 4, OldFirmware = 5 };

QString singleText(int outcome)
{
    switch (outcome) {
    case Unreachable: return "Controller is unreachable. Please check your network connection.";
    case WrongPassword: return "Not logged in. Bad username or password.";
    case WrongDeviceType: return "Device type is incorrect. Please login to correct device.";
    case NoRights: return "Current user has no permissions to upload the configuration.";
    default: return "The firmware version is outdated. Please update the firmware. Update process may take a few minutes.";
    }
}

// A command of the list of those that write to or restart a controller, as the window asks
// for it: the request the emulator can hold back (after `skip` of its code), and how to run
// it on its session's thread, telling whether it ended whole. `modules` are the hub's, as
// the hub's table shows them edited.
struct ListedCommand
{
    Upgrader::ControllerCommand command;
    int code;
    int skip;
    int after; // the code whose answer arms the hold (-1: held from the start)
    std::function<bool(sendtest::BesideSession*, const QList<ExternalModule>&)> run;
};

// The first argument of the first emission of `signal`, made while `work` runs.
template<typename Signal>
QVariant firstResult(sendtest::BesideSession* session, Signal signal, int argument, const std::function<void()>& work)
{
    QSignalSpy spy(session, signal);
    work();
    return spy.isEmpty() ? QVariant() : spy.first().value(argument);
}

QList<ListedCommand> listedCommands(const QByteArray& firmware)
{
    using C = Upgrader::ControllerCommand;
    using U = Upgrader_515_517_296;
    return {
        {C::FirmwareUpgrade, U::CMD_WRITE_FILE, 0, -1,
         [firmware](sendtest::BesideSession* s, const QList<ExternalModule>&) {
             QTemporaryDir dir;
             QFile file(dir.filePath(QStringLiteral("fw.upg")));
             if (!file.open(QIODevice::WriteOnly) || file.write(firmware) != firmware.size())
                 return false;
             file.close();
             Firmware image;
             if (image.open(file.fileName()) != Firmware::Opened)
                 return false;
             return firstResult(s, &U::firmwareUpgraded515, 0, [s, image] { s->upgradeFirmware(image); }).toBool();
         }},
        {C::MemoryFormat, U::CMD_FORMAT_SD, 0, -1, [](sendtest::BesideSession* s, const QList<ExternalModule>&) { return s->formatSD(); }},
        // The restart itself cannot wait: the login after it does.
        {C::Reset, U::CMD_LOGIN, 0, U::CMD_RESET,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) { return s->resetRelogin(false); }},
        {C::FileDeletion, U::CMD_DELETE_FILE, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) { return s->deleteFile(QStringLiteral("old.bin")); }},
        {C::HubFirmwareUpgrade, U::CMD_HUB_MESSAGE, 2, -1, // the erase and the first block are answered
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) { return s->upgradeHUBFirmware(QByteArray(1300, '\x5A')); }},
        {C::HubChanges, U::CMD_HUB_MESSAGE, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>& modules) {
             return firstResult(s, &Upgrader::externalDevicesParamaetersSet, 0,
                                [s, modules] { s->setExternalModuleData(modules); })
                 .toBool();
         }},
        {C::Name, U::CMD_SET_DRIVER_NAME, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) {
             return firstResult(s, &Upgrader::driverNameSet, 0, [s] { s->setDriverName(QStringLiteral("Hall")); }).toBool();
         }},
        {C::DateTime, U::CMD_SET_DATE_TIME, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) {
             return firstResult(s, &Upgrader::driverDateTimeSet, 0, [s] {
                        s->setDateTime(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
                    }).toBool();
         }},
        {C::TimeServer, U::CMD_SET_NTP_SERVER, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) {
             return s->setNTPserver(QHostAddress(QStringLiteral("10.0.0.1")), true);
         }},
        {C::RtcCalibration, U::CMD_SET_RTC_CALIBRATION, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) { return s->setRTCcal(3); }},
        {C::Network, U::CMD_SET_NET_CONFIG, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) {
             DriverInfo info;
             info.setIp(QHostAddress(QStringLiteral("10.1.2.3")));
             info.setMask(QHostAddress(QStringLiteral("255.255.255.0")));
             info.setGateway(QHostAddress(QStringLiteral("10.1.2.254")));
             info.setDNS(QHostAddress(QStringLiteral("10.1.2.254")));
             return firstResult(s, &Upgrader_515_517_296::netConfigSet, 0, [s, info] { s->setNetConfig(info); }).toBool();
         }},
        {C::Password, U::CMD_SET_USER, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) { return s->changeAdminPassword(s->getPasswordHash()); }},
        {C::Users, U::CMD_SET_USER, 0, -1, [](sendtest::BesideSession* s, const QList<ExternalModule>&) { return s->createUsers(); }},
        {C::PidParameters, U::CMD_SET_PID_PARAMS, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) {
             return firstResult(s, &Upgrader::setPidParamsResult, 1,
                                [s] { s->setPidParams(3, 1.5f, 0.25f, 0.0f, 100.0f, -100.0f); })
                 .toBool();
         }},
        {C::LiveModeEnd, U::CMD_END_LIVE_MODE, 0, -1,
         [](sendtest::BesideSession* s, const QList<ExternalModule>&) {
             QSignalSpy ended(s, &Upgrader::liveModeEnded);
             s->endLiveMode();
             return ended.count() == 1;
         }},
    };
}

// A firmware file for the master the tests' emulator plays.
QByteArray masterFirmware()
{
    return nvtest::firmwareImage("2.3.0.4 release 1 2", '\x22', true, DEVICE_NV296_MASTER);
}

} // namespace

Q_DECLARE_METATYPE(ControllerEmulator::Fault)

class TestMultiUpgrader : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_master;
    std::unique_ptr<ControllerEmulator> m_slave;
    std::unique_ptr<PanelEmulator> m_panel;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<sendtest::TestSender> m_sender;
    ScriptedPrompts* m_prompts = nullptr;

    static QSharedPointer<Upgrader> logInOnAThread(const ControllerEmulator& emulator, QThread& thread)
    {
        return sendtest::logInOnAThread(emulator, thread);
    }

    // Ends the window's session after the sender that may use it, then its thread.
    auto endingFrontEnd(QThread& thread, QSharedPointer<Upgrader>& session)
    {
        return qScopeGuard([this, &thread, &session] {
            MultiUpgrader::setCurrentSessionProvider(nullptr);
            m_sender.reset();
            session.reset();
            thread.quit();
            thread.wait();
        });
    }

    MultiDriverInfo target(const ControllerEmulator& emulator, int configIndex, const QString& name,
                           const QString& user = QStringLiteral("ADMIN"), QString password = QString(), bool remember = false)
    {
        return sendtest::target(emulator, configIndex, name, user, password, remember);
    }

    // A panel row at the emulator's port, as a panel remembered at a port of its own.
    void addPanel(const QString& name, bool remember = false) { sendtest::addPanel(*m_sender, *m_panel, name, remember); }

    static QString differenceFromTheSend(const ControllerEmulator& emulator)
    {
        return sendtest::differenceFromTheSend(emulator);
    }

    QStringList reports() const { return sendtest::reports(*m_prompts); }

private slots:
    void init() { QVERIFY(sendtest::setUp(m_master, m_slave, m_panel, m_project, m_sender, m_prompts)); }

    void cleanup() { sendtest::tearDown(m_master, m_slave, m_panel, m_project, m_sender); }

    void checkOutcomes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("list");
        for (int outcome = Unreachable; outcome <= OldFirmware; ++outcome) {
            QTest::addRow("%d single", outcome) << outcome << false;
            QTest::addRow("%d in a list", outcome) << outcome << true;
        }
    }

    void checkOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(bool, list);
        MultiDriverInfo master = target(*m_master, 0, QStringLiteral("Master <A>"));
        switch (outcome) {
        case Unreachable: {
            m_sender->patient = false;
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            master.setRemotePorts({closed.serverPort(), closed.serverPort()});
            break;
        }
        case WrongPassword: master.setPassword(QStringLiteral("nope")); break;
        case WrongDeviceType: m_master->setDeviceType(DEVICE_NV296_SLAVE); break;
        case NoRights:
            m_master->setUser(5, QStringLiteral("op"), QStringLiteral("pw"), {1, 1, 1, 0, 1, 1, 1, 1});
            master.setUsername(QStringLiteral("op"));
            master.setPassword(QStringLiteral("pw"));
            break;
        default: m_master->setFirmwareText("2.3.0.1"); break;
        }
        QList<MultiDriverInfo> targets{master};
        if (list) {
            targets << target(*m_slave, 1, QStringLiteral("Slave"));
            addPanel(QStringLiteral("Panel"));
        }
        m_sender->setDrivers(targets);
        QSignalSpy checkError(m_sender.get(), &MultiUpgrader::checkingDriversErrorMessage);
        QSignalSpy begin(m_sender.get(), &MultiUpgrader::uploadBegin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->asked.size(), 1, 20000);

        const QString line = list ? QStringLiteral("<b>Master &lt;A&gt;</b> - ") + singleText(outcome) : singleText(outcome);
        // In a list the devices are sorted by outcome: the slave that passed comes first, and
        // each device that passed says it got nothing.
        const QString expected = list ? QStringLiteral("Upload failed!<br><br><b>Slave</b> - ") + NotSentText
                                            + QStringLiteral("<br><br>") + line + QStringLiteral("<br><br><b>Panel</b> - ")
                                            + NotSentText
                                      : QStringLiteral("Upload failed!<br>") + line;
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|") + expected});
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Critical);
        QCOMPARE(checkError.count(), 1);
        QCOMPARE(checkError.at(0).at(0).toString(), QStringLiteral("Checking driver error"));
        QCOMPARE(begin.count(), 0);
        QCOMPARE(end.count(), 0);
        QVERIFY(m_master->writtenFiles().isEmpty());
        QVERIFY(m_slave->writtenFiles().isEmpty());
        QVERIFY(m_panel->packages().isEmpty());
        // The targets stay until the caller clears them.
        QCOMPARE(m_sender->driverTargets().size(), targets.size());
    }

    // Serial number 0 names no controller: a login kept under it would be offered to every
    // controller that answers no serial of its own.
    void noLoginKeptUnderSerialZero()
    {
        // Remembered with its serial number, the controller at the address answers 0.
        const MultiDriverInfo master =
            target(*m_master, 0, QStringLiteral("Master"), QStringLiteral("ADMIN"), QString(), true);
        m_master->setSerial(0);
        m_sender->setDrivers({master, target(*m_slave, 1, QStringLiteral("Slave"))});
        QSignalSpy checked(m_sender.get(), &MultiUpgrader::allDevicesChecked);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, sendtest::SendWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(end.count() == 1 || !m_prompts->asked.isEmpty(), sendtest::SendWaitMs);
        QVERIFY(!DriverDatabase::getInstance()->containsDriver(0));
    }

    void wholeSendReachesEveryDevice()
    {
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master"), QStringLiteral("ADMIN"), QString(), true),
                              target(*m_slave, 1, QStringLiteral("Slave"))});
        addPanel(QStringLiteral("Panel"));
        QCOMPARE(m_sender->sendList().size(), 1);
        QSignalSpy begin(m_sender.get(), &MultiUpgrader::uploadBegin);
        QSignalSpy configBegin(m_sender.get(), &MultiUpgrader::configUploadBegin);
        QSignalSpy progress(m_sender.get(), &MultiUpgrader::uploadingProgressChanged);
        QSignalSpy texts(m_sender.get(), &MultiUpgrader::sendProgressText);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QCOMPARE(reports(), QStringList());
        QCOMPARE(begin.count(), 1);
        QCOMPARE(configBegin.count(), 1);

        auto names = [](const ControllerEmulator& emulator) {
            QStringList list;
            for (const auto& file : emulator.writtenFiles())
                list << file.first;
            return list;
        };
        for (const char* name : {"config.bin", "scenes.bin", "programs.bin", "project.cfg", "hashes.bin", "ADMIN.ui"}) {
            QVERIFY2(names(*m_master).contains(name), qPrintable(name));
            QVERIFY2(names(*m_slave).contains(name), qPrintable(name));
        }
        QVERIFY(m_master->file("scenes.bin") != m_slave->file("scenes.bin")); // each its own configuration
        QCOMPARE(m_master->resetCount(), 1);
        QCOMPARE(m_slave->resetCount(), 1);
        QCOMPARE(m_panel->packages().size(), 1);
        QCOMPARE(m_panel->packages().first().name, QStringLiteral("21140042"));

        // Progress starts at 0, is whole and never goes back: each value is the floor of a mean.
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.first().at(0).toDouble(), 0.0);
        double last = 0;
        for (const QVariantList& args : progress) {
            const double value = args.at(0).toDouble();
            QCOMPARE(value, std::floor(value));
            QVERIFY(value >= last);
            last = value;
        }
        QVERIFY(!texts.isEmpty());
        QVERIFY(texts.first().at(0).toString().contains(QStringLiteral(" (127.0.0.1): ")));

        // The remembered master login and the panel pairing (the controller's packed serial).
        QCOMPARE(DriverDatabase::getInstance()->driver(sendtest::MasterSerial).userName, QStringLiteral("ADMIN"));
        QVERIFY(!DriverDatabase::getInstance()->containsDriver(sendtest::SlaveSerial));
        QCOMPARE(DriverDatabase::getInstance()->panelDriverPair(Crypt::serialFromString(sendtest::PanelSerialText)), sendtest::MasterSerial);
        // Done: every target is gone.
        QVERIFY(m_sender->driverTargets().isEmpty());
        QVERIFY(m_sender->panelTargets().isEmpty());
    }

    // One device whose files cannot be built stops the send before the first byte goes to
    // any device: the master, whose own files are whole, and the panel get nothing either.
    void configurationThatCannotBeBuiltSendsNothing()
    {
        // The slave's line timing does not fit its image; the master's image is whole.
        m_project->getSystemSettings()->getDriverByNumber(1)->getDmxLine(0)->setMtbf(70000);
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("Slave"))});
        addPanel(QStringLiteral("Panel"));
        QSignalSpy begin(m_sender.get(), &MultiUpgrader::uploadBegin);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->asked.size(), 1, 20000);
        const QString report = reports().first();
        QVERIFY2(report.contains(QLatin1String("<b>Slave</b> - The configuration could not be built"))
                     && report.contains(QLatin1String("DMX line 3: mtbf 70000 does not fit")),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("<b>Master</b> - ") + NotSentText), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("<b>Panel</b> - ") + NotSentText), qPrintable(report));
        QCOMPARE(begin.count(), 0);
        QVERIFY(m_master->writtenFiles().isEmpty());
        QVERIFY(m_slave->writtenFiles().isEmpty());
        QVERIFY(m_panel->packages().isEmpty());
    }

    // A project read with problems the user has not accepted goes to no device, with the
    // list of what the read left out or changed; once accepted it goes as usual.
    void projectReadWithProblemsGoesNowhereUntilAccepted()
    {
        m_project->setReadProblems({ReadProblem{QStringLiteral("projectScene"), 1,
                                                QStringLiteral("sceneIndex: \"lots\" is no whole number"),
                                                QStringLiteral("sceneIndex"), QStringLiteral("Intro")},
                                    ReadProblem{QStringLiteral("projectScene"), 2,
                                                QStringLiteral("sceneIndex: \"lots\" is no whole number"),
                                                QStringLiteral("sceneIndex"), QStringLiteral("Finale")}});
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("Slave"))});
        addPanel(QStringLiteral("Panel"));
        QSignalSpy begin(m_sender.get(), &MultiUpgrader::uploadBegin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.first().first().toBool(), false);
        QCOMPARE(m_prompts->tables.size(), 1);
        const ScriptedPrompts::Table& table = m_prompts->tables.first();
        QCOMPARE(table.title, QStringLiteral("Project not sent"));
        QVERIFY2(table.text.contains(QLatin1String("save it first")), qPrintable(table.text));
        QCOMPARE(table.columns, QStringList({"Table", "Row", "Reason"}));
        QCOMPARE(table.rows, QList<QStringList>{QStringList(
                                 {"projectScene", "1 \"Intro\", 2 \"Finale\"", "sceneIndex: \"lots\" is no whole number"})});
        // Nothing reached any device, not even a login.
        QTest::qWait(200);
        QCOMPARE(begin.count(), 0);
        QVERIFY(m_master->lastLoginFrame().isEmpty());
        QVERIFY(m_slave->lastLoginFrame().isEmpty());
        QVERIFY(m_master->writtenFiles().isEmpty());
        QVERIFY(m_slave->writtenFiles().isEmpty());
        QVERIFY(m_panel->packages().isEmpty());

        // The user accepted the project as read (the window clears the problems on saving).
        m_project->setReadProblems({});
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 2, sendtest::SendWaitMs);
        QCOMPARE(end.last().first().toBool(), true);
        QVERIFY(!m_master->file("config.bin").isEmpty());
        QVERIFY(!m_slave->file("config.bin").isEmpty());
        QCOMPARE(m_panel->packages().size(), 1);
    }

    // Two users a controller would take for one account (it keeps 16 bytes of a name):
    // nothing is sent, and both are named.
    void usersAlikeOnAControllerGoNowhere()
    {
        const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
        settings->addUser(QSharedPointer<User>::create(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"), QStringLiteral("a")));
        settings->addUser(QSharedPointer<User>::create(QStringLiteral("ABCDEFGHIJKLMNOPXYZ"), QStringLiteral("b")));
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master"))});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(end.count(), 1);
        QCOMPARE(m_prompts->asked.size(), 1);
        const QString text = m_prompts->asked.first().text;
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Project not sent"));
        QVERIFY2(text.contains(QLatin1String("users \"ABCDEFGHIJKLMNOPQRSTUV\" and \"ABCDEFGHIJKLMNOPXYZ\" are one account "
                                             "on a controller, which keeps only the first 16 bytes of a name: "
                                             "\"ABCDEFGHIJKLMNOP\"")),
                 qPrintable(text));
        QTest::qWait(200);
        QVERIFY(m_master->lastLoginFrame().isEmpty());
        QVERIFY(m_master->writtenFiles().isEmpty());
    }

    void failedUploadNamesThatDevice_data()
    {
        QTest::addColumn<bool>("slaveRefuses");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<QString>("report");
        // Every device is named with what it got, one a line.
        QTest::newRow("slave refuses writes")
            << true << "Panel"
            << "Upload failed!<br><b>Master</b> - Upload completed.<br><b>Slave</b> - Upload failed! Connection "
               "error.<br><b>Panel</b> - Upload completed.";
        QTest::newRow("panel refuses the send")
            << false << "Panel"
            << "Upload failed!<br><b>Master</b> - Upload completed.<br><b>Slave</b> - Upload completed.<br><b>Panel</b> - "
               "Upload failed! The touch panel refused the login; the configuration was not sent.";
        QTest::newRow("unnamed panel")
            << false << ""
            << "Upload failed!<br><b>Master</b> - Upload completed.<br><b>Slave</b> - Upload completed.<br><b>127.0.0.1</b> "
               "- Upload failed! The touch panel refused the login; the configuration was not sent.";
    }

    void failedUploadNamesThatDevice()
    {
        QFETCH(bool, slaveRefuses);
        QFETCH(QString, panelName);
        QFETCH(QString, report);
        if (slaveRefuses) {
            ControllerEmulator::Fault fault;
            fault.code = 0x04; // file write
            fault.kind = ControllerEmulator::Nack;
            fault.param = 3; // data out of range
            m_slave->addFault(fault);
        } else {
            // The panel takes the check's login and refuses the send's.
            m_panel->addFault(paneltest::fault(Nv268::ReqLogin, PanelEmulator::WrongCode, Nv268::RspBadLogin, 1));
        }
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("Slave"))});
        addPanel(panelName);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|") + report});
        QVERIFY(m_sender->driverTargets().isEmpty());
    }

    // A slave whose login is refused keeps the whole send back: the result names it with
    // its reason, and names the master and the panel, which were sent nothing because of it.
    // A controller without a name is named by its address.
    void devicesNotSentBecauseOfAnotherAreNamed_data()
    {
        QTest::addColumn<QString>("slaveName");
        QTest::addColumn<QString>("slaveLine");
        QTest::newRow("named") << "Slave" << "<b>Slave</b> - Not logged in. Bad username or password.";
        QTest::newRow("unnamed") << "" << "<b>127.0.0.1</b> - Not logged in. Bad username or password.";
    }

    void devicesNotSentBecauseOfAnotherAreNamed()
    {
        QFETCH(QString, slaveName);
        QFETCH(QString, slaveLine);
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")),
                              target(*m_slave, 1, slaveName, QStringLiteral("ADMIN"), QStringLiteral("wrong"))});
        addPanel(QStringLiteral("Panel"));
        QSignalSpy begin(m_sender.get(), &MultiUpgrader::uploadBegin);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->asked.size(), 1, 20000);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|Upload failed!<br><br><b>Master</b> - ") + NotSentText
                                        + QStringLiteral("<br><br>") + slaveLine
                                        + QStringLiteral("<br><br><b>Panel</b> - ") + NotSentText});
        QCOMPARE(begin.count(), 0);
        QVERIFY(m_master->writtenFiles().isEmpty());
        QVERIFY(m_panel->packages().isEmpty());
    }

    // A send to one controller that fails names the controller in its result, by its name
    // or, without one (the window's own session sends so), by its address.
    void failedUploadToOneControllerNamesIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("named") << "Master" << "Master";
        QTest::newRow("unnamed") << "" << "127.0.0.1";
    }

    void failedUploadToOneControllerNamesIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ControllerEmulator::Fault fault;
        fault.code = Upgrader_515_517_296::CMD_WRITE_FILE;
        fault.kind = ControllerEmulator::Nack;
        fault.param = 3; // data out of range
        m_master->addFault(fault);
        m_sender->setDrivers({target(*m_master, 0, name)});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        QSignalSpy texts(m_sender.get(), &MultiUpgrader::sendProgressText);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|Upload failed!<br><b>%1</b> - Upload failed! "
                                                       "Connection error.").arg(shown)});
        QStringList said;
        for (const QVariantList& args : texts)
            said << args.first().toString();
        QVERIFY2(said.contains(shown + QStringLiteral(" - Upload failed! Connection error.")), qPrintable(said.join('\n')));
    }

    // A controller lost at any query of its check, the front-end's own session among them,
    // is told as unreachable: never as one with outdated firmware, and no firmware upgrade
    // is offered for it.
    void controllerLostDuringTheCheckIsUnreachable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("windowsSession");
        for (const linktest::IdentityQuery& query : linktest::identityQueries())
            for (bool windows : {false, true})
                QTest::addRow("%s, closed%s", query.name, windows ? ", the window's session" : "")
                    << query.code << query.skip << int(ControllerEmulator::DropConnection) << windows;
        for (const linktest::LostReply& lost : linktest::lostReplies())
            QTest::addRow("version, %s, the window's session", lost.name)
                << int(Upgrader_515_517_296::CMD_GET_VERSION_INFO) << 0 << int(lost.kind) << true;
    }

    void controllerLostDuringTheCheckIsUnreachable()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QFETCH(int, kind);
        QFETCH(bool, windowsSession);
        m_sender->patient = kind == int(ControllerEmulator::DropConnection); // the others wait for what never comes
        m_master->addFault(linktest::faultAt(code, ControllerEmulator::FaultKind(kind), skip));
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master"))});
        if (windowsSession) {
            const QWeakPointer<Upgrader> session = m_sender->driverTargets().first()->session.staticCast<Upgrader>();
            MultiUpgrader::setCurrentSessionProvider([session] { return session.toStrongRef(); });
        }
        QSignalSpy outdated(m_sender.get(), &MultiUpgrader::outdatedFirmware);
        QSignalSpy begin(m_sender.get(), &MultiUpgrader::uploadBegin);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->asked.size(), 1, 20000);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|Upload failed!<br>") + singleText(Unreachable)});
        QCOMPARE(outdated.count(), 0);
        QCOMPARE(begin.count(), 0);
        QVERIFY(m_master->writtenFiles().isEmpty());
    }

    // From the click to the end of its last controller, the send holds each of its sessions:
    // another transfer asked on one of them in any phase is refused with the text that names
    // the send, a transfer of the session's own as well, and the send reaches both.
    void sendHoldsItsSessionsInEveryPhase_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("checks") << "checks";
        QTest::newRow("upload") << "upload";
        QTest::newRow("restart") << "restart";
    }

    void sendHoldsItsSessionsInEveryPhase()
    {
        QFETCH(QString, phase);
        // The controller is away for a while after its reset, and the session waits for it.
        m_master->setResetDelayMs(1000);
        m_sender->resetRoundMs = 300;
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("Slave"))});
        QList<Upgrader_515_517_296*> sessions;
        for (const auto& driver : m_sender->driverTargets())
            sessions << driver->session.data();
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        QSignalSpy refused(sessions.first(), &Upgrader::transferRefused);
        // What the sessions say once the send lets them go, before they go with it.
        QStringList afterEnd;
        connect(m_sender.get(), &MultiUpgrader::busyChanged, this, [&](bool busy) {
            for (Upgrader_515_517_296* session : qAsConst(sessions)) {
                if (!busy)
                    afterEnd << session->fileChannelRefusal() + (session->isHeldBySend() ? "held" : "");
            }
        });
        QTemporaryDir dir;
        bool ownDownload = true;
        if (phase == QLatin1String("checks")) {
            m_sender->sendConfig();
            // Asked right behind the check, on the master's thread.
            Upgrader_515_517_296* master = sessions.first();
            const QString path = dir.filePath(QStringLiteral("log.txt"));
            QMetaObject::invokeMethod(master, [master, path, &ownDownload] {
                ownDownload = master->downloadFile(QStringLiteral("log.txt"), path);
            }, Qt::QueuedConnection);
        } else {
            m_sender->sendConfig();
            if (phase == QLatin1String("upload"))
                QTRY_VERIFY_WITH_TIMEOUT(!m_master->writtenFiles().isEmpty(), sendtest::SendWaitMs);
            else
                QTRY_COMPARE_WITH_TIMEOUT(m_master->resetCount(), 1, sendtest::SendWaitMs);
        }
        QVERIFY(end.isEmpty());
        const QString upload = QStringLiteral("An upload is under way on this connection");
        int token = 0;
        for (const auto& session : qAsConst(sessions)) {
            QVERIFY2(session->fileChannelRefusal().startsWith(upload), qPrintable(session->fileChannelRefusal()));
            QString why;
            QVERIFY(!session->takeFileChannel(&token, QStringLiteral("A log map read"), &why));
            QVERIFY2(why.startsWith(upload), qPrintable(why));
        }
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.first().first().toBool(), true);
        QVERIFY2(reports().isEmpty(), qPrintable(reports().join('\n')));
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            QVERIFY(emulator->hasFile(QStringLiteral("config.bin")));
            QCOMPARE(emulator->resetCount(), 1);
        }
        if (phase == QLatin1String("checks")) {
            QVERIFY(!ownDownload);
            QCOMPARE(refused.count(), 1);
            QVERIFY(refused.first().at(1).toString().startsWith(upload));
            QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("log.txt"))));
        // The send let go of them: the channel is free again.
        QCOMPARE(afterEnd, QStringList({QString(), QString()}));
    }

    // A master that does not start its upload ends the send: its slaves, which it would
    // have started, are told as not sent, the result names what each got, and the send lets
    // its sessions go, so that what waited for it acts.
    void refusedMasterEndsTheSendForItsSlaves()
    {
        m_sender->refusingMaster = true;
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("Slave"))});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        QSignalSpy busy(m_sender.get(), &MultiUpgrader::busyChanged);
        QSignalSpy texts(m_sender.get(), &MultiUpgrader::sendProgressText);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.first().first().toBool(), false);
        QCOMPARE(reports(),
                 QStringList{QStringLiteral("Upload status|Upload failed!<br><b>Master</b> - Nothing was sent: ")
                             + RefusalText
                             + QStringLiteral("<br><b>Slave</b> - Nothing was sent: the master controller's upload, "
                                              "which starts this controller's, did not start.")});
        QCOMPARE(busy.count(), 2);
        QCOMPARE(busy.last().first().toBool(), false);
        QVERIFY(!m_sender->isBusy());
        QVERIFY(m_slave->writtenFiles().isEmpty());
        QVERIFY(m_master->writtenFiles().isEmpty());
        // The progress window's console names them too.
        QStringList said;
        for (const QVariantList& args : texts)
            said << args.first().toString();
        QVERIFY2(said.contains(QStringLiteral("Slave - Nothing was sent: the master controller's upload, which starts "
                                               "this controller's, did not start.")),
                 qPrintable(said.join('\n')));
        QVERIFY(m_sender->driverTargets().isEmpty());
    }

    // A session of its own to a device the send goes to (the window's, not taken by the
    // send) refuses a transfer meanwhile too: the send restarts the device under it.
    void sessionBesideTheSendRefusesTransfers()
    {
        m_master->setSessionMode(ControllerEmulator::OneLoginPerClient);
        QThread thread;
        auto* beside = new Upgrader_NV296;
        beside->setDriver(m_master->address(), QStringLiteral("ADMIN"), m_master->adminPassword());
        beside->setPortNumber(0, m_master->loginPort());
        beside->setPortNumber(1, m_master->commandPort());
        beside->setTimings(linktest::patientTimings());
        beside->moveToThread(&thread);
        thread.start();
        const auto stop = qScopeGuard([&] {
            QMetaObject::invokeMethod(beside, [beside] { delete beside; }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        });
        Upgrader::LOGIN_RESULT login = Upgrader::LOGIN_UNKNOWN_ERROR;
        QMetaObject::invokeMethod(beside, [beside] { return beside->login(); }, Qt::BlockingQueuedConnection, &login);
        QCOMPARE(login, Upgrader::LOGIN_OK);
        QVERIFY(beside->fileChannelRefusal().isEmpty());

        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master"))});
        QVERIFY(m_sender->driverTargets().first()->session.data() != beside);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        QString during;
        connect(m_sender.get(), &MultiUpgrader::uploadBegin, this, [&] { during = beside->fileChannelRefusal(); });
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.first().first().toBool(), true);
        QVERIFY2(during.startsWith(QStringLiteral("An upload is sending to this device on a connection of its own")),
                 qPrintable(during));
        QVERIFY(beside->fileChannelRefusal().isEmpty());
    }

    // One controller in two remembered rows, as the Devices dialog makes them: the window's
    // session logged in at its own ports, and the send's row reaching it through a forward,
    // remembered under another serial number. From the click, while the checks have not all
    // answered, every session is held; once they have, every session whose controller
    // answered with a target's serial, to the send's end. A transfer, a command that changes
    // the controller and a login are refused meanwhile, and the send still reaches both.
    void secondRouteIsHeldInEveryPhase_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("checks, before any answer") << "before an answer";
        QTest::newRow("checks, the master answered") << "checks";
        QTest::newRow("upload") << "upload";
        QTest::newRow("login again") << "login again";
    }

    void secondRouteIsHeldInEveryPhase()
    {
        QFETCH(QString, phase);
        m_master->setSessionMode(ControllerEmulator::OneLoginPerClient);
        sendtest::Beside beside(*m_master);
        QCOMPARE(beside.login(), Upgrader::LOGIN_OK);
        QCOMPARE(beside.session->getSerialNumber(), sendtest::MasterSerial);
        sendtest::Beside other(*m_master); // logged off, about to log in at the window's route
        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        MultiDriverInfo masterB = target(*m_master, 0, QStringLiteral("masterB"));
        masterB.setRemotePorts(forward.ports());
        masterB.setSerialNumber(OtherSerial);

        using U = Upgrader_515_517_296;
        const bool inChecks = phase == QLatin1String("checks") || phase == QLatin1String("before an answer");
        ControllerEmulator& holder = phase == QLatin1String("checks") ? *m_slave : *m_master;
        const ControllerEmulator::Fault fault{phase == QLatin1String("upload") ? U::CMD_WRITE_FILE : U::CMD_LOGIN,
                                              ControllerEmulator::Withheld, 0, 0, 1};
        if (phase == QLatin1String("login again"))
            holder.addFaultAfter(U::CMD_RESET, fault);
        else
            holder.addFault(fault);
        m_sender->setDrivers({masterB, target(*m_slave, 1, QStringLiteral("Slave"))});
        const QSharedPointer<U> sendSession = m_sender->driverTargets().first()->session;
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QVERIFY(m_sender->isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(holder.withheldCount(), 1, sendtest::SendWaitMs);
        // A login starts from nothing: while the send logs in again its session has read no
        // serial yet, and the hold stands by the one its check read.
        const bool unread = phase == QLatin1String("before an answer") || phase == QLatin1String("login again");
        QCOMPARE(sendSession->getSerialNumber(), unread ? 0u : sendtest::MasterSerial);

        const QString held = inChecks
                                 ? QStringLiteral("The upload to \"masterB\", \"Slave\" is checking its controllers")
                                 : QStringLiteral("An upload is");
        // The restart cuts the window's connection too: a session that has seen it go is
        // logged off, and nothing can be clicked there; one that has not is refused.
        const QString change = beside.session->controllerChangeRefusal();
        const QString transfer = beside.session->fileChannelRefusal();
        const bool heldThere = beside.session->isDeviceHeldBySend();
        int token = 0;
        const bool taken = beside.session->takeFileChannel(&token, QStringLiteral("A log map read"));
        if (taken)
            beside.session->releaseFileChannel(&token);
        if (phase != QLatin1String("login again") || beside.session->isLoggedIn()) {
            QVERIFY2(change.startsWith(held), qPrintable(change));
            QVERIFY2(transfer.startsWith(held), qPrintable(transfer));
            QVERIFY(heldThere);
            QVERIFY(!taken);
        }
        const Upgrader::LoginTarget route{m_master->address(), QStringLiteral("ADMIN"), m_master->adminPassword(),
                                          {{0, m_master->loginPort()}, {1, m_master->commandPort()}}};
        // No route tells its controller before the login is made, and the controller keeps one
        // login for this computer: the login is refused at the click in every phase, and
        // nothing of it reaches the controller.
        const int logins = m_master->loginNames().size();
        QString refusal;
        QVERIFY(!other.session->requestLogin(route, false, &refusal));
        QVERIFY2(refusal.startsWith(QStringLiteral("An upload is under way to \"masterB\", \"Slave\"")),
                 qPrintable(refusal));
        QCOMPARE(m_master->loginNames().size(), logins);
        holder.clearFaults();
        holder.releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.first().first().toBool(), true);
        QVERIFY2(reports().isEmpty(), qPrintable(reports().join('\n')));
        QVERIFY(m_master->hasFile(QStringLiteral("config.bin")));
        QVERIFY(m_slave->hasFile(QStringLiteral("config.bin")));
        QCOMPARE(m_master->resetCount(), 1);
        // The send's own logins only: the one after the restart, unless it was under way.
        QCOMPARE(m_master->loginNames().size(), logins + (phase == QLatin1String("login again") ? 0 : 1));
        // The restart ended the login of the session beside too, which says so; the send's
        // logged off at its end, so the controller holds none.
        QTRY_VERIFY_WITH_TIMEOUT(!beside.session->isLoggedIn(), sendtest::SendWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen(), sendtest::SendWaitMs);
        // Free again at the end.
        QVERIFY(beside.session->controllerChangeRefusal().isEmpty());
        QVERIFY(beside.session->fileChannelRefusal().isEmpty());
        QVERIFY(beside.session->takeFileChannel(&token, QStringLiteral("A log map read")));
        beside.session->releaseFileChannel(&token);
    }

    // The window not logged in; the send goes to the master through a forward (remembered
    // under another serial) and to the slave. A login the window asks meanwhile, at the
    // master's own route or at the slave's, in any phase, is refused at the click: no route
    // tells its controller before the login is made, and a login there would end the send's.
    // Nothing of it reaches the controller, and the send completes with every file whole,
    // whether the controller refuses a second login or keeps one for this computer.
    void windowLoginDuringASendIsRefusedAtTheClick_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("toSlave");
        QTest::addColumn<QString>("phase");
        for (const int mode : {int(ControllerEmulator::RefuseSecondLogin), int(ControllerEmulator::OneLoginPerClient)}) {
            for (const bool toSlave : {false, true}) {
                for (const char* phase : {"checks", "writes", "restart", "login again"})
                    QTest::addRow("%s, %s, %s", mode == ControllerEmulator::RefuseSecondLogin ? "one login" : "per client",
                                  toSlave ? "slave" : "master", phase)
                        << mode << toSlave << QString::fromLatin1(phase);
            }
        }
    }

    void windowLoginDuringASendIsRefusedAtTheClick()
    {
        QFETCH(int, mode);
        QFETCH(bool, toSlave);
        QFETCH(QString, phase);
        using U = Upgrader_515_517_296;
        for (ControllerEmulator* emulator : {m_master.get(), m_slave.get()})
            emulator->setSessionMode(ControllerEmulator::SessionMode(mode));
        ControllerEmulator& reached = toSlave ? *m_slave : *m_master;
        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        MultiDriverInfo masterB = target(*m_master, 0, QStringLiteral("masterB"));
        masterB.setRemotePorts(forward.ports());
        masterB.setSerialNumber(OtherSerial);

        // The send stays in its phase while the controller holds back a reply (in the checks,
        // the slave's login), or while it waits for the controller to come back.
        const ControllerEmulator::Fault login{U::CMD_LOGIN, ControllerEmulator::Withheld, 0, 0, 1};
        if (phase == QLatin1String("checks"))
            m_slave->addFault(login);
        else if (phase == QLatin1String("writes"))
            reached.addFault({U::CMD_WRITE_FILE, ControllerEmulator::Withheld, 0, 2, 1}); // config.bin's content
        else if (phase == QLatin1String("login again"))
            reached.addFaultAfter(U::CMD_RESET, login);
        else
            m_sender->resetRoundMs = 150;
        m_sender->setDrivers({masterB, target(*m_slave, 1, QStringLiteral("Slave"))});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        if (phase == QLatin1String("restart"))
            QTRY_COMPARE_WITH_TIMEOUT(reached.resetCount(), 1, sendtest::SendWaitMs);
        else
            QTRY_COMPARE_WITH_TIMEOUT((phase == QLatin1String("checks") ? *m_slave : reached).withheldCount(), 1,
                                      sendtest::SendWaitMs);
        QVERIFY(m_sender->isBusy());

        sendtest::Beside window(reached);
        const Upgrader::LoginTarget route{reached.address(), QStringLiteral("ADMIN"), reached.adminPassword(),
                                          {{0, reached.loginPort()}, {1, reached.commandPort()}}};
        const int logins = m_master->loginNames().size() + m_slave->loginNames().size();
        QString refusal;
        QVERIFY(!window.session->requestLogin(route, false, &refusal));
        QVERIFY2(refusal.startsWith(QStringLiteral("An upload is under way to \"masterB\", \"Slave\"")),
                 qPrintable(refusal));
        QCOMPARE(m_master->loginNames().size() + m_slave->loginNames().size(), logins);

        for (ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            emulator->clearFaults();
            emulator->releaseWithheld();
        }
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports().join('\n')));
        QVERIFY2(reports().isEmpty(), qPrintable(reports().join('\n')));
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            // The send's logins only, its check's and the one after the restart, and it
            // logged off at its end.
            QCOMPARE(emulator->loginNames().size(), 2);
            QCOMPARE(emulator->resetCount(), 1);
            const QString difference = differenceFromTheSend(*emulator);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QTRY_VERIFY_WITH_TIMEOUT(!emulator->isSessionOpen(), sendtest::SendWaitMs);
        }
        QVERIFY(!window.session->isLoggedIn());
        // Once the send has ended, the login goes.
        QVERIFY(window.session->requestLogin(route, false, &refusal));
        QTRY_VERIFY_WITH_TIMEOUT(window.session->isLoggedIn(), sendtest::SendWaitMs);
    }

    // The window's login to the master (through the master's own route) is under way at the
    // click of a send to the master through a second route and to its slave: the send waits
    // for that login's end, telling so, and sends nothing meanwhile. The login then fails (its
    // serial query refused) and logs off; the send starts after that and completes, the
    // controllers holding what was sent.
    void sendWaitsForAWindowLoginUnderWay_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("one login") << int(ControllerEmulator::RefuseSecondLogin);
        QTest::newRow("per client") << int(ControllerEmulator::OneLoginPerClient);
    }

    void sendWaitsForAWindowLoginUnderWay()
    {
        QFETCH(int, mode);
        using U = Upgrader_515_517_296;
        for (ControllerEmulator* emulator : {m_master.get(), m_slave.get()})
            emulator->setSessionMode(ControllerEmulator::SessionMode(mode));
        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        MultiDriverInfo masterB = target(*m_master, 0, QStringLiteral("masterB"));
        masterB.setRemotePorts(forward.ports());
        masterB.setSerialNumber(OtherSerial);
        // The window's login waits at its firmware query, then its serial query is refused.
        m_master->addFault({U::CMD_GET_VERSION_INFO, ControllerEmulator::Withheld, 0, 0, 1});
        m_master->addFault({U::CMD_GET_DEVICE_INFO, ControllerEmulator::Nack, 4, 2, 1});
        const auto answered = sendtest::answeredAtTheEnd(*m_master);
        sendtest::Beside window(*m_master);
        const Upgrader::LoginTarget route{m_master->address(), QStringLiteral("ADMIN"), m_master->adminPassword(),
                                          {{0, m_master->loginPort()}, {1, m_master->commandPort()}}};
        QSignalSpy loginEnd(window.session, &Upgrader::loginResult);
        QVERIFY(window.session->requestLogin(route, false));
        QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);

        m_sender->setDrivers({masterB, target(*m_slave, 1, QStringLiteral("Slave"))});
        QSignalSpy waiting(m_sender.get(), &MultiUpgrader::waitingForLogin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(waiting.count(), 1);
        QVERIFY2(waiting.first().first().toString().startsWith(
                     QStringLiteral("The upload waits for the login to 127.0.0.1 (port %1) to end").arg(m_master->loginPort())),
                 qPrintable(waiting.first().first().toString()));
        QVERIFY(!m_sender->isBusy());
        QTest::qWait(300);
        QCOMPARE(m_master->loginNames().size() + m_slave->loginNames().size(), 1); // the window's alone
        QVERIFY(m_sender->isBusy() == false);

        m_master->releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(loginEnd.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(loginEnd.first().first().value<Upgrader::LOGIN_RESULT>(), Upgrader::LOGIN_UNKNOWN_ERROR);
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports().join('\n')));
        QCOMPARE(waiting.count(), 1);
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            QVERIFY2(emulator->refusedWithoutLogin().isEmpty(), "a request was refused for want of a login");
            const QString difference = differenceFromTheSend(*emulator);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        QVERIFY(!window.session->isLoggedIn());
    }

    // A send whose checks fail lets go of the logins it made at once: the master's check
    // leaves the controller, so the window then logs in there, and the next send, on the
    // window's session, reaches both controllers with nothing of the first in the way.
    void sendThatFailsItsChecksLeavesNoLogin_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("one login") << int(ControllerEmulator::RefuseSecondLogin);
        QTest::newRow("per client") << int(ControllerEmulator::OneLoginPerClient);
    }

    void sendThatFailsItsChecksLeavesNoLogin()
    {
        QFETCH(int, mode);
        for (ControllerEmulator* emulator : {m_master.get(), m_slave.get()})
            emulator->setSessionMode(ControllerEmulator::SessionMode(mode));
        const QList<MultiDriverInfo> rows{target(*m_master, 0, QStringLiteral("master")),
                                          target(*m_slave, 1, QStringLiteral("slave"))};
        const quint16 slaveLogin = m_slave->loginPort();
        const quint16 slaveCommand = m_slave->commandPort();
        m_slave->stop(); // not running
        m_sender->setDrivers(rows);
        m_sender->sendConfig();
        QTRY_VERIFY_WITH_TIMEOUT(!m_sender->isBusy(), sendtest::SendWaitMs);
        QCOMPARE(reports().size(), 1);
        QVERIFY2(reports().first().contains(QStringLiteral("<b>slave</b> - Controller is unreachable")),
                 qPrintable(reports().first()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen(), sendtest::SendWaitMs);
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);

        QThread thread;
        QSharedPointer<Upgrader> window = logInOnAThread(*m_master, thread);
        const auto ending = endingFrontEnd(thread, window);
        QVERIFY(window);
        MultiUpgrader::setCurrentSessionProvider([&window] { return window; });
        QVERIFY(m_slave->start(slaveLogin, slaveCommand));
        m_sender->clear();
        m_sender->setDrivers(rows);
        QCOMPARE(m_sender->driverTargets().first()->session.data(), window.data());
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports().join('\n')));
        QCOMPARE(reports().size(), 1);
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            QVERIFY2(emulator->refusedWithoutLogin().isEmpty(), "a request was refused for want of a login");
            const QString difference = differenceFromTheSend(*emulator);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        QTRY_VERIFY_WITH_TIMEOUT(window->isLoggedIn(), sendtest::SendWaitMs);
    }

    // After the restart, after a show file's lost connection, or once the controller closed
    // the connection the check logged in on right after its last answer (the upload logs in
    // again at its start), the address leads elsewhere: another controller answers (a forward
    // now leading to it), or the controller answers with another serial, or with 0. The send
    // fails naming both serials, and nothing more is written, there or anywhere. A controller
    // whose own serial reads 0 is told apart from another all the same.
    void loginAgainThatReachesAnotherControllerFailsTheSend_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<quint32>("serial");
        for (const char* when : {"after the restart", "a show's retry", "the check's connection closed"}) {
            for (const char* answer : {"another controller", "another serial", "serial 0"})
                QTest::addRow("%s, %s", when, answer) << QString::fromLatin1(when) << QString::fromLatin1(answer)
                                                      << sendtest::MasterSerial;
            QTest::addRow("%s, serial 0, another controller", when)
                << QString::fromLatin1(when) << QStringLiteral("another controller") << 0u;
        }
        QTest::addRow("serial 0, after the restart, another serial")
            << QStringLiteral("after the restart") << QStringLiteral("another serial") << 0u;
        // The check's login got no MAC address; the one asked again before the first write
        // tells the two apart.
        QTest::addRow("serial 0, after the restart, another controller of serial 0, the check's MAC address refused")
            << QStringLiteral("after the restart") << QStringLiteral("another controller of serial 0") << 0u;
    }

    void loginAgainThatReachesAnotherControllerFailsTheSend()
    {
        QFETCH(QString, when);
        QFETCH(QString, answer);
        QFETCH(quint32, serial);
        using U = Upgrader_515_517_296;
        m_master->setSerial(serial);
        m_master->setUser(2, QStringLiteral("ADMIN"), m_master->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        ControllerEmulator stranger(ControllerEmulator::NV296);
        stranger.setDeviceType(DEVICE_NV296_MASTER);
        stranger.setFirmwareText("2.3.0.4");
        const bool strangerOfSerialZero = answer == QLatin1String("another controller of serial 0");
        const quint32 strangerSerial = strangerOfSerialZero ? 0u : Crypt::serialFromString(QStringLiteral("21140077"));
        stranger.setSerial(strangerSerial);
        if (strangerOfSerialZero)
            macqueryrefusal::arm(*m_master, QStringLiteral("first only"));
        // The same password: only the serial tells the two apart.
        stranger.setUser(2, QStringLiteral("ADMIN"), m_master->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(stranger.start());
        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        MultiDriverInfo master = target(*m_master, 0, QStringLiteral("master"));
        master.setRemotePorts(forward.ports());
        if (when == QLatin1String("a show's retry")) {
            ProjectFixture::addShow(*m_project, QStringLiteral("Show 1"), 500);
            // The show's write: after the two clearing writes, the configuration, the scenes and the programs.
            m_master->addFault({U::CMD_WRITE_FILE, ControllerEmulator::DropConnection, 0, 5, 1});
        } else if (when == QLatin1String("the check's connection closed")) {
            // The hub information is the last thing the check asks; the master notices the
            // closed connection before its upload starts.
            m_master->addFault({U::CMD_HUB_MESSAGE, ControllerEmulator::CloseAfterReply, 0, 0, 1});
            m_sender->noticingMaster = true;
        }
        quint32 answered = strangerSerial;
        if (answer == QLatin1String("another serial"))
            answered = Crypt::serialFromString(QStringLiteral("21140078"));
        else if (answer == QLatin1String("serial 0"))
            answered = 0;
        auto writtenBefore = std::make_shared<std::atomic_int>(-1);
        ControllerEmulator* emulator = m_master.get();
        emulator->setAfterConnectionsLost([emulator, &forward, &stranger, answer, answered, writtenBefore] {
            *writtenBefore = emulator->writtenFiles().size();
            if (answer.startsWith(QLatin1String("another controller")))
                forward.setTargets({stranger.loginPort(), stranger.commandPort()});
            else
                emulator->setSerial(answered);
        });
        m_sender->setDrivers({master, target(*m_slave, 1, QStringLiteral("slave"))});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.first().first().toBool(), false);
        QCOMPARE(reports().size(), 1);
        // Two of serial 0 are named by their MAC addresses.
        const QString named = strangerOfSerialZero
            ? QStringLiteral("The controller that answered the login again has serial number %1 and MAC address ")
                  .arg(Crypt::serialToString(0))
            : QStringLiteral("The controller that answered the login again has serial number %1, not %2 as when this "
                             "began")
                  .arg(Crypt::serialToString(answered), Crypt::serialToString(serial));
        QVERIFY2(reports().first().contains(QStringLiteral("<b>master</b> - Upload failed! ") + named),
                 qPrintable(reports().first()));
        // Nothing more went out after the connection was lost: no file, no user table, on
        // either controller.
        QVERIFY(*writtenBefore >= 0);
        QCOMPARE(m_master->writtenFiles().size(), int(*writtenBefore));
        QCOMPARE(m_master->receivedCount(U::CMD_SET_USER), 0);
        QVERIFY(stranger.writtenFiles().isEmpty());
        QCOMPARE(stranger.receivedCount(U::CMD_SET_USER), 0);
        QCOMPARE(stranger.receivedCount(U::CMD_DELETE_FILE), 0);
        // The send logged off where its login again ended up.
        QTRY_VERIFY_WITH_TIMEOUT(!stranger.isSessionOpen() && !m_master->isSessionOpen(), sendtest::SendWaitMs);
    }

    // A master whose serial reads 0 restarts during the send and answers 0 again: it is the
    // same controller, and the send completes, its slave's too. So it does where the master
    // refuses the network query, which tells its MAC address, at some of the send's logins
    // (every time, the check's only, until its restart, only after it): it is known by its route.
    void controllerOfSerialZeroRestartingAsItselfCompletesTheSend_data()
    {
        QTest::addColumn<QString>("refused"); // empty: never
        QTest::newRow("its MAC address told") << QString();
        for (const QString& when : macqueryrefusal::cases())
            QTest::newRow(qPrintable(QStringLiteral("the MAC address refused ") + when)) << when;
    }

    void controllerOfSerialZeroRestartingAsItselfCompletesTheSend()
    {
        QFETCH(QString, refused);
        m_master->setSerial(0);
        m_master->setUser(2, QStringLiteral("ADMIN"), m_master->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        if (!refused.isEmpty())
            macqueryrefusal::arm(*m_master, refused);
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("master")), target(*m_slave, 1, QStringLiteral("slave"))});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports().join('\n')));
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            QCOMPARE(emulator->resetCount(), 1);
            const QString difference = differenceFromTheSend(*emulator);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QVERIFY(emulator->receivedCount(Upgrader_515_517_296::CMD_SET_USER) > 0);
        }
    }

    // A transfer, or any command of the list of those that write to or restart a controller,
    // under way through one route refuses a send through the other once the send's check has
    // read the serial that answers, before anything is written, naming it; what was under way
    // ends whole.
    void workThroughOneRouteRefusesASendThroughTheOther_data()
    {
        QTest::addColumn<int>("row"); // a row of listedCommands(), -1: a file download
        QTest::newRow("a file download") << -1;
        const QList<ListedCommand> commands = listedCommands(QByteArray());
        for (int i = 0; i < commands.size(); ++i)
            QTest::newRow(qPrintable(Upgrader::commandText(commands.at(i).command))) << i;
    }

    void workThroughOneRouteRefusesASendThroughTheOther()
    {
        QFETCH(int, row);
        // Both routes come from this computer: the emulator keeps their one login.
        m_master->setSessionMode(ControllerEmulator::OneLoginPerClient);
        ControllerEmulator::Module module;
        module.serial = 0x01020304;
        module.label = "Door";
        m_master->setModules({module});
        m_master->setFile(QStringLiteral("old.bin"), QByteArray("old"));
        sendtest::Beside beside(*m_master);
        const auto answer = sendtest::answeredAtTheEnd(*m_master);
        QCOMPARE(beside.login(), Upgrader::LOGIN_OK);
        sendtest::BesideSession* session = beside.session;
        const QList<ExternalModule> modules = [session] {
            QList<ExternalModule> listed;
            QMetaObject::invokeMethod(session, [session] { return session->requestExternalDevicesTable(); },
                                      Qt::BlockingQueuedConnection, &listed);
            return listed;
        }();
        QCOMPARE(modules.size(), 1);
        int token = 0;
        // -1: under way; then whether it ended whole. Shared: the command may outlive a failed check.
        const auto ended = std::make_shared<std::atomic_int>(-1);
        QString what = QStringLiteral("A file download");
        if (row >= 0) {
            const ListedCommand command = listedCommands(masterFirmware()).at(row);
            what = Upgrader::commandText(command.command);
            // The command's request waits for the controller's answer, which comes when the test lets it.
            const ControllerEmulator::Fault hold{command.code, ControllerEmulator::Withheld, 0, command.skip, 1};
            if (command.after >= 0)
                m_master->addFaultAfter(command.after, hold);
            else
                m_master->addFault(hold);
            const auto run = command.run;
            QList<ExternalModule> edited = modules;
            edited.first().m_label = QStringLiteral("Gate");
            QMetaObject::invokeMethod(session, [session, run, edited, ended] { *ended = run(session, edited) ? 1 : 0; },
                                      Qt::QueuedConnection);
            QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);
        } else {
            QVERIFY(beside.session->takeFileChannel(&token, what));
        }
        const int writes = m_master->receivedCount(Upgrader_515_517_296::CMD_WRITE_FILE);
        const int deletes = m_master->receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE);
        const int liveEnds = m_master->receivedCount(Upgrader_515_517_296::CMD_END_LIVE_MODE);
        const int resets = m_master->resetCount(); // Reset and relogin's own
        const int users = m_master->receivedCount(Upgrader_515_517_296::CMD_SET_USER);
        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        MultiDriverInfo masterB = target(*m_master, 0, QStringLiteral("masterB"));
        masterB.setRemotePorts(forward.ports());
        masterB.setSerialNumber(OtherSerial);
        m_sender->setDrivers({masterB});
        m_sender->sendConfig();
        QVERIFY(m_sender->isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!m_sender->isBusy(), sendtest::SendWaitMs);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|Upload failed!<br>Nothing was sent: %1 is under way "
                                                       "to the controller of &quot;masterB&quot; (serial number "
                                                       "21140042) on another connection, and the upload would change "
                                                       "the controller under it. Try again when it has ended.")
                                            .arg(what)});
        // Nothing of the send reached the controller.
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_WRITE_FILE), writes);
        QVERIFY(m_master->writtenFiles().isEmpty());
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE), deletes);
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_END_LIVE_MODE), liveEnds);
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_SET_USER), users);
        QCOMPARE(m_master->resetCount(), resets);
        QCOMPARE(int(*ended), -1);
        // Nothing of the send holds the controller any more, and what was under way ends as it would have.
        if (row >= 0) {
            m_master->clearFaults();
            m_master->releaseWithheld();
            QTRY_VERIFY_WITH_TIMEOUT(*ended >= 0, sendtest::SendWaitMs);
            QCOMPARE(int(*ended), 1);
            QVERIFY(beside.session->controllerChangeRefusal().isEmpty());
        } else {
            QVERIFY(beside.session->controllerChangeRefusal().isEmpty());
            beside.session->releaseFileChannel(&token);
        }
    }

    // Commands that waited in their session's queue behind a long request ask the holds
    // again when they start: a send that took the controller through another route meanwhile
    // refuses them, each says so, and nothing of them reaches the controller; the send goes on.
    void queuedCommandIsRefusedWhenASendTookTheControllerMeanwhile()
    {
        m_master->setSessionMode(ControllerEmulator::OneLoginPerClient);
        sendtest::Beside beside(*m_master);
        const auto answer = sendtest::answeredAtTheEnd(*m_master);
        QCOMPARE(beside.login(), Upgrader::LOGIN_OK);
        sendtest::BesideSession* session = beside.session;
        // A read (no command of the list) waits for its answer; the format is queued behind it.
        m_master->addFault({Upgrader_515_517_296::CMD_GET_DATE_TIME, ControllerEmulator::Withheld, 0, 0, 1});
        QMetaObject::invokeMethod(session, [session] { session->requestDateTime(); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);
        // -1: not yet ended; then whether it formatted, and its reason. Shared: the format
        // may outlive a failed check.
        struct Format
        {
            std::atomic_int formatted{-1};
            QString reason;
            QList<QVariantList> ends; // the name's
            QList<QVariantList> refused;
            bool named = true;
        };
        const auto format = std::make_shared<Format>();
        QMetaObject::invokeMethod(session, [session, format] {
            QSignalSpy end(session, &Upgrader::commandResult);
            const bool formatted = session->formatSD();
            format->reason = end.value(0).value(2).toString();
            end.clear();
            QSignalSpy refused(session, &Upgrader::commandRefused);
            format->named = firstResult(session, &Upgrader::driverNameSet, 0, [session] {
                                session->setDriverName(QStringLiteral("Hall"));
                            }).toBool();
            format->refused = refused;
            format->ends = end;
            format->formatted = formatted ? 1 : 0;
        }, Qt::QueuedConnection);

        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        MultiDriverInfo masterB = target(*m_master, 0, QStringLiteral("masterB"));
        masterB.setRemotePorts(forward.ports());
        masterB.setSerialNumber(OtherSerial);
        // Every write of the send waits: it holds the controller from before its first one.
        m_master->addFault({Upgrader_515_517_296::CMD_WRITE_FILE, ControllerEmulator::Withheld, 0, 0, -1});
        m_sender->setDrivers({masterB});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 2, sendtest::SendWaitMs);
        // The read's answer goes (and the send's write's, whose next one waits again).
        m_master->releaseWithheld();
        QTRY_VERIFY_WITH_TIMEOUT(format->formatted >= 0, sendtest::SendWaitMs);
        QCOMPARE(int(format->formatted), 0);
        QVERIFY2(format->reason.startsWith(QStringLiteral("An upload is writing to this device on a connection of its own")),
                 qPrintable(format->reason));
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_FORMAT_SD), 0);
        QCOMPARE(m_master->formatCount(), 0);
        // The name's end says it was not done, and why; nothing else tells it again.
        QVERIFY(!format->named);
        QVERIFY(format->refused.isEmpty());
        QCOMPARE(format->ends.size(), 1);
        QCOMPARE(format->ends.first().value(0).value<Upgrader::ControllerCommand>(), Upgrader::ControllerCommand::Name);
        QCOMPARE(format->ends.first().value(1).value<Upgrader::CommandEnd>(), Upgrader::CommandNotDone);
        QVERIFY2(format->ends.first().value(2).toString().startsWith(QStringLiteral("An upload is writing")),
                 qPrintable(format->ends.first().value(2).toString()));
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_SET_DRIVER_NAME), 0);
        m_master->clearFaults();
        m_master->releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.first().first().toBool(), true);
        QCOMPARE(m_master->resetCount(), 1);
        QVERIFY2(reports().isEmpty(), qPrintable(reports().join('\n')));
    }

    // A command under way on the window's session refuses a send that this very session
    // serves, at its click and before anything goes out; the command ends whole.
    void commandOnTheWindowsSessionRefusesItsSend()
    {
        QThread upgraderThread;
        QSharedPointer<Upgrader> frontEnd;
        const auto stop = endingFrontEnd(upgraderThread, frontEnd);
        frontEnd = logInOnAThread(*m_master, upgraderThread);
        QVERIFY(frontEnd);
        MultiUpgrader::setCurrentSessionProvider([&frontEnd] { return frontEnd; });
        auto* session = static_cast<Upgrader_NV296*>(frontEnd.data());
        // The hub upgrade's second block waits for the controller's answer (given before the
        // session's end, should a check fail).
        m_master->addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::Withheld, 0, 2, 1});
        const auto answer = qScopeGuard([this] {
            m_master->clearFaults();
            m_master->releaseWithheld();
        });
        const auto ended = std::make_shared<std::atomic_int>(-1);
        QMetaObject::invokeMethod(session, [session, ended] {
            *ended = session->upgradeHUBFirmware(QByteArray(1300, '\x5A')) ? 1 : 0;
        }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);

        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master"), QString(), QString())});
        QCOMPARE(m_sender->driverTargets().first()->session.data(), frontEnd.data());
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.first().first().toBool(), false);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload|A hub firmware upgrade is under way on this connection, "
                                                       "and the upload would change the device under it. Try again "
                                                       "when it has ended.")});
        QVERIFY(!session->isHeldBySend());
        m_master->clearFaults();
        m_master->releaseWithheld();
        QTRY_VERIFY_WITH_TIMEOUT(*ended >= 0, sendtest::SendWaitMs);
        QCOMPARE(int(*ended), 1);
        QCOMPARE(m_master->hubFirmware(), QByteArray(1300, '\x5A'));
        QVERIFY(m_master->writtenFiles().isEmpty());
        QCOMPARE(m_master->resetCount(), 0);
    }

    // A second send, through the other route to a controller a send is writing to, is
    // refused before its first write: the first one ends as it would have.
    void secondSendThroughTheOtherRouteIsRefusedBeforeAnyWrite()
    {
        m_master->setSessionMode(ControllerEmulator::OneLoginPerClient);
        m_master->addFault({Upgrader_515_517_296::CMD_WRITE_FILE, ControllerEmulator::Withheld, 0, 0, 1});
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master"))});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);

        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        MultiDriverInfo masterB = target(*m_master, 0, QStringLiteral("masterB"));
        masterB.setRemotePorts(forward.ports());
        masterB.setSerialNumber(OtherSerial);
        sendtest::TestSender second;
        second.setProject(m_project.get());
        second.setDrivers({masterB});
        // The first send waits for its write's answer meanwhile: any write now is the second's.
        const int writes = m_master->receivedCount(Upgrader_515_517_296::CMD_WRITE_FILE);
        const int deletes = m_master->receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE);
        second.sendConfig();
        QVERIFY(second.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!second.isBusy(), sendtest::SendWaitMs);
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_WRITE_FILE), writes);
        QCOMPARE(m_master->receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE), deletes);
        QCOMPARE(m_master->withheldCount(), 1);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|Upload failed!<br>Nothing was sent: another upload "
                                                       "is writing to the controller of &quot;masterB&quot; (serial "
                                                       "number 21140042) on another connection. Try again when it has "
                                                       "ended.")});
        m_master->clearFaults();
        m_master->releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.first().first().toBool(), true);
        QCOMPARE(m_master->resetCount(), 1);
    }

    // Two slave rows that reach one slave controller (its own ports, and a forward under
    // another serial) answer with one serial, or both with serial 0, with a MAC address or
    // without one (the network query refused every time): the send is refused before
    // anything is written to any controller, naming both rows.
    void twoSlaveRowsOfOneSlaveAreRefusedBeforeAnyWrite_data()
    {
        QTest::addColumn<quint32>("serial");
        QTest::addColumn<bool>("macRefused");
        QTest::addColumn<QString>("told");
        QTest::newRow("a serial") << sendtest::SlaveSerial << false
                                  << "both answered with serial number 21140043: they lead to one controller";
        // No serial tells the two apart: they may be one controller.
        const QString noSerial = QStringLiteral("both answered no serial number (their serial numbers read 0), so they "
                                                "may lead to one controller");
        QTest::newRow("serial 0") << 0u << false << noSerial;
        QTest::newRow("serial 0, no MAC address") << 0u << true << noSerial;
    }

    void twoSlaveRowsOfOneSlaveAreRefusedBeforeAnyWrite()
    {
        QFETCH(quint32, serial);
        QFETCH(bool, macRefused);
        QFETCH(QString, told);
        if (macRefused)
            macqueryrefusal::arm(*m_slave, QStringLiteral("every time"));
        m_slave->setSerial(serial);
        m_slave->setUser(2, QStringLiteral("ADMIN"), m_slave->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        m_slave->setSessionMode(ControllerEmulator::OneLoginPerClient);
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 2;
        m_project = ProjectFixture::build(options);
        m_sender->setProject(m_project.get());
        TcpForward forward;
        QVERIFY(forward.start({m_slave->loginPort(), m_slave->commandPort()}));
        MultiDriverInfo s2 = target(*m_slave, 2, QStringLiteral("s2"));
        s2.setRemotePorts(forward.ports());
        s2.setSerialNumber(OtherSerial);
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("s1")), s2});
        m_sender->sendConfig();
        QVERIFY(m_sender->isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!m_sender->isBusy(), sendtest::SendWaitMs);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|Upload failed!<br>Nothing was sent: &quot;s1&quot; "
                                                       "and &quot;s2&quot; %1, and one controller takes one "
                                                       "configuration. Give each configuration the row of its own "
                                                       "controller, then send again.")
                                            .arg(told)});
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            QVERIFY(emulator->writtenFiles().isEmpty());
            QCOMPARE(emulator->receivedCount(Upgrader_515_517_296::CMD_DELETE_FILE), 0);
            QCOMPARE(emulator->resetCount(), 0);
        }
    }

    // The other way round: a transfer under way on a session beside the send, to the same
    // controller at the same address and ports, refuses the send at its click with that
    // transfer's text. (Through another route: transferThroughOneRouteRefusesASendThroughTheOther.)
    void transferBesideRefusesTheSendAtItsClick()
    {
        m_master->setSessionMode(ControllerEmulator::OneLoginPerClient);
        sendtest::Beside beside(*m_master);
        QCOMPARE(beside.login(), Upgrader::LOGIN_OK);
        const int logins = m_master->loginNames().size();
        int token = 0;
        QVERIFY(beside.session->takeFileChannel(&token, QStringLiteral("A log map read")));

        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master"))});
        const QSharedPointer<Upgrader_515_517_296> sendSession = m_sender->driverTargets().first()->session;
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.first().first().toBool(), false);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload|A log map read is under way to this device on another "
                                                       "connection, and the device takes one file transfer at a time. "
                                                       "Try again when it has ended.")});
        QVERIFY(!m_sender->isBusy());
        QVERIFY(!sendSession->isHeldBySend());
        // Nothing was held: the transfer goes on and the controller heard from no one else.
        QVERIFY(beside.session->controllerChangeRefusal().isEmpty());
        beside.session->releaseFileChannel(&token);
        QTest::qWait(200);
        QCOMPARE(m_master->loginNames().size(), logins);
    }

    // A transfer under way on a session of the send at its click refuses the send there,
    // with its text, before anything goes out; no session stays held.
    void transferUnderWayRefusesTheSendAtItsClick()
    {
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("Slave"))});
        const QSharedPointer<Upgrader_515_517_296> master = m_sender->driverTargets().first()->session;
        const QSharedPointer<Upgrader_515_517_296> slave = m_sender->driverTargets().last()->session;
        int token = 0;
        QVERIFY(slave->takeFileChannel(&token, QStringLiteral("A log map read")));
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.first().first().toBool(), false);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload|Slave: ") + RefusalText});
        QVERIFY(!m_sender->isBusy());
        QVERIFY(!master->isHeldBySend());
        QVERIFY(master->fileChannelRefusal().isEmpty());
        slave->releaseFileChannel(&token);
        QVERIFY(slave->fileChannelRefusal().isEmpty());
        QTest::qWait(200);
        QVERIFY(m_master->lastLoginFrame().isEmpty());
        QVERIFY(m_slave->lastLoginFrame().isEmpty());
    }

    // The window's session is the one a send to the controller at its address and ports
    // uses, whatever serial number that controller was remembered with: the send dialog
    // shows it logged in there and hides the login fields, so the entry comes with no
    // login of its own. An entry whose ports lead elsewhere gets a session of its own,
    // with the login typed for it, even with the serial number the window's session
    // reports. The window logged in to the master or to its slave; both are sent.
    void windowSessionServesTheControllerAtItsAddress_data()
    {
        QTest::addColumn<bool>("onSlave");
        QTest::addColumn<bool>("otherSerial");
        QTest::addColumn<bool>("otherPorts");
        QTest::newRow("master as remembered") << false << false << false;
        QTest::newRow("master remembered with another serial") << false << true << false;
        QTest::newRow("master remembered at other ports") << false << false << true;
        QTest::newRow("slave as remembered") << true << false << false;
        QTest::newRow("slave remembered with another serial") << true << true << false;
    }

    void windowSessionServesTheControllerAtItsAddress()
    {
        QFETCH(bool, onSlave);
        QFETCH(bool, otherSerial);
        QFETCH(bool, otherPorts);
        // The emulator takes one session at a time: a second login would be refused.
        QThread upgraderThread;
        QSharedPointer<Upgrader> frontEnd;
        const auto stop = endingFrontEnd(upgraderThread, frontEnd);
        ControllerEmulator& window = onSlave ? *m_slave : *m_master;
        frontEnd = logInOnAThread(window, upgraderThread);
        QVERIFY(frontEnd);
        Upgrader* raw = frontEnd.data();
        QCOMPARE(raw->getSerialNumber(), window.serial());
        MultiUpgrader::setCurrentSessionProvider([&frontEnd] { return frontEnd; });

        // The entry of the window's controller as the dialog gives it: no login when shown
        // logged in, the typed one otherwise.
        const bool served = !otherPorts;
        MultiDriverInfo remembered =
            target(window, onSlave ? 1 : 0, QStringLiteral("Remembered"), served ? QString() : QStringLiteral("TYPED"),
                   served ? QString() : QStringLiteral("typed"));
        if (otherSerial)
            remembered.setSerialNumber(Crypt::serialFromString(QStringLiteral("21140099")));
        if (otherPorts)
            remembered.setRemotePorts({window.commandPort() + 1000, window.commandPort() + 1001});
        const MultiDriverInfo other = onSlave ? target(*m_master, 0, QStringLiteral("Master"))
                                              : target(*m_slave, 1, QStringLiteral("Slave"));
        m_sender->setDrivers({onSlave ? other : remembered, onSlave ? remembered : other});
        QCOMPARE(m_sender->driverTargets().size(), 2);
        const int windowIndex = onSlave ? 1 : 0;
        QCOMPARE(m_sender->driverTargets().at(windowIndex)->session.data() == raw, served);
        QVERIFY(m_sender->driverTargets().at(1 - windowIndex)->session.data() != raw);
        if (!served) {
            // Its own session, with the login the dialog asked for; nothing is sent here.
            const QSharedPointer<Upgrader_515_517_296> own = m_sender->driverTargets().at(windowIndex)->session;
            QCOMPARE(own->getUsername(), QStringLiteral("TYPED"));
            QCOMPARE(own->getPassword(), QStringLiteral("typed"));
            QCOMPARE(own->getPortNumber(0), window.commandPort() + 1000);
            return;
        }
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(reports().isEmpty(), qPrintable(reports().join('\n')));
        QCOMPARE(end.at(0).at(0).toBool(), true);
        for (ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            QVERIFY(emulator->hasFile(QStringLiteral("config.bin")));
            QCOMPARE(emulator->resetCount(), 1);
        }
        QCOMPARE(raw->thread(), &upgraderThread); // it stayed on the front-end's thread
    }

    // Two rows of one send that lead to one controller (its address and ports). The window's
    // session serves the master's row, as the send dialog shows it logged in, never the
    // slave row listed before it; and the send goes nowhere, saying why, before anything
    // reaches a controller. Two slave rows of one slave are refused the same way.
    void rowsOfOneControllerAreRefusedAtSend_data()
    {
        QTest::addColumn<bool>("windowOnMaster");
        QTest::addColumn<QString>("text");
        QTest::newRow("the window's master and a slave row there")
            << true
            << "Nothing was sent: \"ghostslave\" leads to the same controller as the master \"master296\" (127.0.0.1, "
               "ports %1 and %2), and one controller cannot be both the master and a slave. Give each configuration "
               "the row of its own controller, then send again.";
        const QString twoSlaves =
            "Nothing was sent: \"Slave\" and \"Slave again\" lead to the same controller (127.0.0.1, ports %1 and "
            "%2), and one controller takes one configuration. Give each configuration the row of its own "
            "controller, then send again.";
        QTest::newRow("two slave rows of one slave") << false << twoSlaves;
    }

    void rowsOfOneControllerAreRefusedAtSend()
    {
        QFETCH(bool, windowOnMaster);
        QFETCH(QString, text);
        QThread upgraderThread;
        QSharedPointer<Upgrader> frontEnd;
        const auto stop = endingFrontEnd(upgraderThread, frontEnd);
        QList<MultiDriverInfo> rows;
        if (windowOnMaster) {
            frontEnd = logInOnAThread(*m_master, upgraderThread);
            QVERIFY(frontEnd && frontEnd->isLoggedIn());
            MultiUpgrader::setCurrentSessionProvider([&frontEnd] { return frontEnd; });
            // As the dialog gives them: the slaves first, the master shown logged in with no login.
            MultiDriverInfo ghost = target(*m_master, 1, QStringLiteral("ghostslave"), QString(), QString());
            ghost.setSerialNumber(Crypt::serialFromString(QStringLiteral("21140077")));
            rows << ghost << target(*m_master, 0, QStringLiteral("master296"), QString(), QString());
        } else {
            MultiDriverInfo again = target(*m_slave, 2, QStringLiteral("Slave again"));
            rows << target(*m_slave, 1, QStringLiteral("Slave")) << again << target(*m_master, 0, QStringLiteral("Master"));
        }
        const QList<int> ports = rows.at(windowOnMaster ? 0 : 1).getRemotePorts();
        m_sender->setDrivers(rows);
        QCOMPARE(m_sender->driverTargets().size(), rows.size());
        if (windowOnMaster) {
            QVERIFY(m_sender->driverTargets().at(0)->session.data() != frontEnd.data());
            QCOMPARE(m_sender->driverTargets().at(1)->session.data(), frontEnd.data());
        }
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|")
                                        + text.arg(ports.value(0)).arg(ports.value(1))});
        QVERIFY(!m_sender->isBusy());
        // Nothing went out: no check's login, no file.
        QVERIFY(m_master->writtenFiles().isEmpty());
        QVERIFY(m_slave->writtenFiles().isEmpty());
        QVERIFY(m_slave->lastLoginFrame().isEmpty());
        if (windowOnMaster)
            QVERIFY(frontEnd->isLoggedIn());
    }

    // A slave remembered under the serial number of a controller since replaced at its
    // address and ports: the master's image names the controller that answered the slave's
    // check, never the remembered number, and the result says so, in the progress console
    // and in the box, whether the send succeeds or fails elsewhere.
    void masterIsToldTheSerialOfTheSlaveThatAnswered_data()
    {
        QTest::addColumn<bool>("panelRefuses");
        QTest::newRow("all sent") << false;
        QTest::newRow("the panel refuses the send") << true;
    }

    void masterIsToldTheSerialOfTheSlaveThatAnswered()
    {
        QFETCH(bool, panelRefuses);
        m_slave->setSerial(Crypt::serialFromString(QStringLiteral("16230202")));
        QCOMPARE(m_slave->serial(), quint32(2810058));
        m_slave->setUser(2, QStringLiteral("ADMIN"), m_slave->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        MultiDriverInfo slave =
            target(*m_slave, 1, QStringLiteral("Slave controller 1"), QStringLiteral("ADMIN"), QString(), true);
        slave.setSerialNumber(3000002); // "16461730", the controller that was there before
        if (panelRefuses) {
            m_panel->addFault(paneltest::fault(Nv268::ReqLogin, PanelEmulator::WrongCode, Nv268::RspBadLogin, 1));
            addPanel(QStringLiteral("Panel"));
        }
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), slave});
        QSignalSpy texts(m_sender.get(), &MultiUpgrader::sendProgressText);
        QList<QPair<UserPrompts::Icon, QString>> notes;
        connect(m_sender.get(), &MultiUpgrader::uploadEndMessage, this,
                [&notes](UserPrompts::Icon icon, const QString& text) { notes.append({icon, text}); });
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.at(0).at(0).toBool(), !panelRefuses);

        QVERIFY(m_slave->hasFile(QStringLiteral("config.bin")));
        const QByteArray image = m_master->file(QStringLiteral("config.bin"));
        const int slaveSerials = 865444; // 0xD34A4: 7 x u32, entry 0 for configuration 1
        QVERIFY(image.size() >= slaveSerials + 28);
        QCOMPARE(image.mid(slaveSerials, 4).toHex(' '), QByteArray("ca e0 2a 00")); // 2810058, not c2 c6 2d 00
        QCOMPARE(image.mid(slaveSerials + 4, 4).toHex(' '), QByteArray("ff ff ff ff")); // no configuration 2

        const QString note = QStringLiteral("The controller at its address answered with serial number 16230202, not "
                                            "the remembered 16461730: the master was told 16230202.");
        QStringList console;
        for (const QVariantList& args : qAsConst(texts))
            console << args.at(0).toString();
        QVERIFY2(console.contains(QStringLiteral("Slave controller 1 - ") + note), qPrintable(console.join('\n')));
        if (panelRefuses) {
            QVERIFY(notes.isEmpty());
            QCOMPARE(reports(), QStringList{QStringLiteral("Upload status|Upload failed!<br><b>Master</b> - Upload "
                                                           "completed.<br><b>Slave controller 1</b> - Upload "
                                                           "completed.<br><b>Panel</b> - Upload failed! The touch "
                                                           "panel refused the login; the configuration was not "
                                                           "sent.<br><b>Slave controller 1</b> - ")
                                            + note});
        } else {
            QCOMPARE(reports(), QStringList());
            QCOMPARE(notes.size(), 1);
            QVERIFY(notes.at(0).first == UserPrompts::Icon::Information);
            QCOMPARE(notes.at(0).second, QStringLiteral("Slave controller 1 - ") + note);
        }
        // The login is remembered under the serial number that answered.
        QCOMPARE(DriverDatabase::getInstance()->driver(2810058).userName, QStringLiteral("ADMIN"));
        QVERIFY(!DriverDatabase::getInstance()->containsDriver(3000002));
    }

    // A touch panel paired with a controller remembered under the serial number of one since
    // replaced there: the panel is told the controller that answered that row's check, in
    // its package and its pairing, never the remembered number, and the result says so.
    void panelIsToldTheControllerThatAnswered()
    {
        const QString stale = QStringLiteral("16461730");
        MultiDriverInfo master = target(*m_master, 0, QStringLiteral("Master"));
        master.setSerialNumber(Crypt::serialFromString(stale));
        m_sender->panelPorts << m_panel->port();
        m_sender->addTouchpanel(QStringLiteral("Panel"), m_panel->address(), LinkSecrets::panelFactoryUsername(),
                                LinkSecrets::panelFactoryPassword(), stale, 0, false);
        m_sender->setDrivers({master, target(*m_slave, 1, QStringLiteral("Slave"))});
        QSignalSpy texts(m_sender.get(), &MultiUpgrader::sendProgressText);
        QStringList notes;
        connect(m_sender.get(), &MultiUpgrader::uploadEndMessage, this,
                [&notes](UserPrompts::Icon, const QString& text) { notes << text; });
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QCOMPARE(reports(), QStringList());

        QCOMPARE(m_panel->packages().size(), 1);
        const Nv268::msgSendConfigData message = m_panel->packages().first();
        QCOMPARE(message.name, QStringLiteral("21140042"));
        QCOMPARE(message.number, 21140042);
        // The package made again for it names that controller too.
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("package.zip"));
        QVERIFY(paneltest::writeFile(archive, message.data));
        const QString out = dir.filePath(QStringLiteral("out"));
        QCOMPARE(paneltest::unzip(archive, PanelConfigPackage::password(), out), 0);
        const QJsonObject config = QJsonDocument::fromJson(paneltest::readFile(out + QStringLiteral("/config_info.json")))
                                       .object()
                                       .value(QStringLiteral("nv268-config"))
                                       .toObject();
        QCOMPARE(config.value(QStringLiteral("controller-sn")).toDouble(), 21140042.0);
        QCOMPARE(config.value(QStringLiteral("configuration-list")).toArray().size(), 1);

        const QString note = QStringLiteral("Panel - The controller it pairs with answered with serial number 21140042, "
                                            "not the remembered 16461730: the touch panel was told 21140042.");
        QCOMPARE(notes, QStringList{note});
        QStringList console;
        for (const QVariantList& args : qAsConst(texts))
            console << args.at(0).toString();
        QVERIFY2(console.contains(note), qPrintable(console.join('\n')));
        QCOMPARE(DriverDatabase::getInstance()->panelDriverPair(Crypt::serialFromString(sendtest::PanelSerialText)), sendtest::MasterSerial);
    }

    // Rows whose serial numbers are those of the controllers that answer tell nothing more.
    void currentSlaveRowsAddNoNote()
    {
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("Slave"))});
        QSignalSpy texts(m_sender.get(), &MultiUpgrader::sendProgressText);
        int notes = 0;
        connect(m_sender.get(), &MultiUpgrader::uploadEndMessage, this, [&notes] { ++notes; });
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QCOMPARE(notes, 0);
        for (const QVariantList& args : qAsConst(texts))
            QVERIFY2(!args.at(0).toString().contains(QStringLiteral("answered with serial number")),
                     qPrintable(args.at(0).toString()));
        const QByteArray image = m_master->file(QStringLiteral("config.bin"));
        QCOMPARE(image.mid(865444, 4).toHex(' '), QByteArray("2b c0 51 00")); // 21140043
    }

    void emptySendTellsTheUser()
    {
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        // No address at all: the entry is dropped, nothing is left to send to.
        m_sender->setDrivers({MultiDriverInfo()});
        QVERIFY(m_sender->driverTargets().isEmpty());
        m_sender->sendConfig();
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Upload status"));
        QVERIFY(m_prompts->asked.first().text.contains(QStringLiteral("No device was chosen")));
    }

    void mastersAndSlavesOfTheSendList()
    {
        // Without configuration 0 every session is ordered; with two, the first is the master.
        m_sender->setDrivers({target(*m_slave, 2, "b"), target(*m_master, 1, "a")});
        QCOMPARE(m_sender->sendList().size(), 2);
        m_sender->clear();
        m_sender->setDrivers({target(*m_slave, 1, "s"), target(*m_master, 0, "m1"), target(*m_master, 0, "m2")});
        QCOMPARE(m_sender->sendList().size(), 1);
        const auto master = m_sender->sendList().first();
        QCOMPARE(master.data(), m_sender->driverTargets().at(1)->session.data());
        QCOMPARE(master->slaveUpgraders().size(), 2);
        QCOMPARE(master->slaveUpgraders().at(0).data(), m_sender->driverTargets().at(0)->session.data());
        QCOMPARE(master->slaveUpgraders().at(1).data(), m_sender->driverTargets().at(2)->session.data());
        QCOMPARE(master->getMultiDrivers().size(), 1); // the entries whose index is not 0
    }

    // The sessions send a copy of the project taken when the send starts: the project
    // edited and then freed while they check and send changes nothing of what the
    // devices receive, and a second send asked meanwhile waits for none of them.
    void sendsTheProjectAsItWasAtTheStart()
    {
        const QString name = m_project->getSystemSettings()->getUserAt(0)->getUsername();
        m_sender->setDrivers({target(*m_master, 0, QStringLiteral("Master")), target(*m_slave, 1, QStringLiteral("Slave"))});
        QSignalSpy checked(m_sender.get(), &MultiUpgrader::allDevicesChecked);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QVERIFY(m_sender->isBusy());
        const QSharedPointer<Project> copy = m_sender->driverTargets().at(0)->session->uploadProject();
        QVERIFY(copy && copy.data() != m_project.get());
        QCOMPARE(m_sender->driverTargets().at(1)->session->uploadProject(), copy);
        QVERIFY(m_sender->driverTargets().at(0)->session->uploadDatabase());

        m_project->getSystemSettings()->getUserAt(0)->setUsername(QStringLiteral("renamed"));
        m_sender->setProject(nullptr);
        m_project.reset();
        m_sender->sendConfig();

        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QCOMPARE(checked.count(), 1);
        QCOMPARE(reports(), QStringList());
        QVERIFY(!m_sender->isBusy());
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            QCOMPARE(emulator->user(3).name, name);
            QCOMPARE(emulator->resetCount(), 1);
        }
    }

    // The master and its slave build their images side by side from one copy of a project
    // with patched fixtures whose channels keep their default settings: each receives the
    // image it would get if it were built alone, the channels that follow the master too.
    void eachControllerGetsItsOwnImage()
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        options.universes = 4;
        options.fixtures = 600; // over the lines of both controllers
        m_project = ProjectFixture::build(options);
        m_sender->setProject(m_project.get());
        const MultiDriverInfo master = target(*m_master, 0, QStringLiteral("Master"));
        const MultiDriverInfo slave = target(*m_slave, 1, QStringLiteral("Slave"));
        const ProjectStructLayout* layout = ProjectStructFactory::layoutOf(DEVICE_NV296_MASTER);
        QVERIFY(layout);

        for (int send = 0; send < 4; ++send) {
            m_master->clearWrittenFiles();
            m_slave->clearWrittenFiles();
            m_sender->setDrivers({master, slave});
            QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
            m_sender->sendConfig();
            QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
            QCOMPARE(end.at(0).at(0).toBool(), true);
            QCOMPARE(reports(), QStringList());

            const struct {
                ControllerEmulator* emulator;
                device_type_e type;
                int configuration;
                QList<MultiDriverInfo> slaves;
            } controllers[] = {{m_master.get(), DEVICE_NV296_MASTER, 0, {slave}},
                               {m_slave.get(), DEVICE_NV296_SLAVE, 1, {}}};
            for (const auto& controller : controllers) {
                const QByteArray database =
                    uploadcheck::unzipOnly(controller.emulator->file(QStringLiteral("project.cfg")), QStringLiteral("project.cfg"));
                const std::unique_ptr<ProjectStruct> alone(ProjectStructFactory::createProjectStruct(
                    controller.type, m_project.get(), controller.configuration, int(Crypt::crc32c(database)),
                    controller.slaves));
                QVERIFY(alone);
                const QByteArray expected(alone->getConfig(), alone->getConfigSize());
                // The fixtures' channels follow the master on this controller's lines.
                int masterable = 0;
                for (int ch = 0; ch < layout->channels(); ++ch)
                    masterable += expected.at(layout->dmxOutputs + 4 * ch + 3) != 0 ? 1 : 0;
                QVERIFY(masterable > 0);
                const QByteArray received = controller.emulator->file(QStringLiteral("config.bin"));
                QVERIFY2(received == expected,
                         qPrintable(QStringLiteral("send %1, configuration %2: config.bin differs from the image built alone")
                                        .arg(send)
                                        .arg(controller.configuration)));
            }
        }
    }

    void progressIsTheFloorOfTheMean()
    {
        m_sender->setDrivers({target(*m_master, 0, "m"), target(*m_slave, 1, "s")});
        addPanel(QStringLiteral("Panel"));
        QSignalSpy progress(m_sender.get(), &MultiUpgrader::uploadingProgressChanged);
        Upgrader* master = m_sender->driverTargets().at(0)->session.data();
        Upgrader* slave = m_sender->driverTargets().at(1)->session.data();
        Upgrader* panel = m_sender->panelTargets().at(0)->session.data();
        emit master->percentageUploadChanged(50.9f);
        emit panel->percentageUploadChanged(25.5f);
        emit slave->percentageUploadChanged(100.0f);
        QTRY_COMPARE(progress.count(), 3);
        QCOMPARE(progress.at(0).at(0).toDouble(), 16.0); // (50 + 0 + 0) / 3
        QCOMPARE(progress.at(1).at(0).toDouble(), 25.0); // (50 + 0 + 25) / 3
        QCOMPARE(progress.at(2).at(0).toDouble(), 58.0); // (50 + 100 + 25) / 3
    }
};

NV_TEST_MAIN(TestMultiUpgrader)
#include "tst_multiupgrader.moc"
