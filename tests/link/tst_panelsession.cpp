#include "panelfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace paneltest;
using namespace Nv268;

// Every wait of the session is bounded (a few seconds here); the ceiling only catches a hang,
// generous enough that a loaded machine cannot fail it.
constexpr qint64 NoHangMs = 30000;


class TestPanelSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<PanelEmulator> m_emulator;
    std::unique_ptr<PanelSession> m_session;

private slots:
    void init()
    {
        m_emulator = std::make_unique<PanelEmulator>();
        QVERIFY(m_emulator->start());
        m_session = makeSession(*m_emulator);
    }

    void cleanup()
    {
        m_session.reset();
        m_emulator.reset();
    }

    void loginReadsThePanel()
    {
        QSignalSpy results(m_session.get(), &Upgrader::loginResult);
        QSignalSpy withData(m_session.get(), &Upgrader::loginResultWithData);
        QSignalSpy display(m_session.get(), &Upgrader_NV268::screenSettings);
        QSignalSpy network(m_session.get(), &Upgrader_NV268::networkSettings);
        QSignalSpy name(m_session.get(), &Upgrader_NV268::deviceName);
        QSignalSpy serial(m_session.get(), &Upgrader::serialNumberInfo);
        QSignalSpy system(m_session.get(), &Upgrader_NV268::systemVersion);
        QSignalSpy version(m_session.get(), &Upgrader_NV268::softwareVersionRead);

        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        QVERIFY(m_session->isLoggedIn());
        QCOMPARE(m_emulator->receivedCodes(),
                 (QList<quint8>{ReqLogin, ReqApplicationVersion, ReqGetDisplay, ReqGetNetwork, ReqGetName, ReqSerialNumber,
                                ReqSystemVersion}));
        QCOMPARE(m_emulator->logins().value(0).userName, LinkSecrets::panelFactoryUsername());
        QCOMPARE(m_emulator->logins().value(0).password, LinkSecrets::panelFactoryPassword());

        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<Upgrader::LOGIN_RESULT>(), Upgrader::LOGIN_OK);
        QCOMPARE(withData.count(), 1);
        const auto data = withData.at(0).at(1).value<Upgrader::LoginData>();
        QCOMPARE(data.serialNumber, m_emulator->serialNumber());
        QCOMPARE(data.username, LinkSecrets::panelFactoryUsername());
        QCOMPARE(data.password, LinkSecrets::panelFactoryPassword());
        QCOMPARE(data.address, m_emulator->address());
        QCOMPARE(data.ports, (QList<int>{m_emulator->port(), -1}));
        QCOMPARE(data.deviceType, int(DEVICE_NV268));

        // Each value is told empty as the login begins, then as the panel answered.
        QCOMPARE(version.last().value(0).toString(), QStringLiteral("1.6.4"));
        QCOMPARE(m_session->applicationVersion(), QStringLiteral("1.6.4"));
        QCOMPARE(display.last().value(0).value<msgDisplaySettings>().interval, 300);
        QCOMPARE(network.last().value(0).value<msgNetwork>().mac, QByteArray("0A:1B:2C:3D:4E:5F"));
        QCOMPARE(name.last().value(0).toString(), QStringLiteral("Emulated panel"));
        QCOMPARE(serial.last().value(0).toString(), m_emulator->serialNumber());
        QCOMPARE(system.last().value(0).toString(), QStringLiteral("3.2.1"));

        // A second login keeps the connection.
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        QCOMPARE(m_emulator->connectionCount(), 1);
    }

    void refusedLogins_data()
    {
        QTest::addColumn<PanelEmulator::FaultKind>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("expected");
        QTest::newRow("wrong user or password") << PanelEmulator::WrongCode << int(RspBadLogin) << int(Upgrader::BAD_USERNAME_PASSWORD);
        QTest::newRow("wrong device type") << PanelEmulator::WrongCode << int(RspWrongDeviceType)
                                           << int(Upgrader::LOGIN_INCORRECT_DEVICE_TYPE);
        QTest::newRow("other code") << PanelEmulator::WrongCode << 0x42 << int(Upgrader::LOGIN_UNKNOWN_ERROR);
        // A header of another kind is no answer: it cannot be read.
        QTest::newRow("accepting code, wrong kind") << PanelEmulator::WrongKind << 7 << int(Upgrader::LOGIN_REPLY_UNREADABLE);
        QTest::newRow("connection dropped") << PanelEmulator::DropConnection << 0 << int(Upgrader::LOGIN_UNKNOWN_ERROR);
        QTest::newRow("half a header, then dropped") << PanelEmulator::DropConnection << 3 << int(Upgrader::LOGIN_UNKNOWN_ERROR);
        QTest::newRow("silence") << PanelEmulator::Silence << 0 << int(Upgrader::LOGIN_UNKNOWN_ERROR);
        QTest::newRow("split header") << PanelEmulator::SplitFrames << 1 << int(Upgrader::LOGIN_OK);
        // The login's answer carries nothing: a length that claims more is no answer of it.
        QTest::newRow("100 bytes too long") << PanelEmulator::CorruptLength << 100 << int(Upgrader::LOGIN_REPLY_UNREADABLE);
        QTest::newRow("about 2 GB") << PanelEmulator::Oversized << 0 << int(Upgrader::LOGIN_REPLY_UNREADABLE);
    }

    void refusedLogins()
    {
        QFETCH(PanelEmulator::FaultKind, kind);
        QFETCH(int, param);
        QFETCH(int, expected);
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);

        m_emulator->addFault(fault(ReqLogin, kind, param));
        m_session->setLoginTimeout(500);
        QSignalSpy results(m_session.get(), &Upgrader::loginResult);
        QSignalSpy withData(m_session.get(), &Upgrader::loginResultWithData);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(int(m_session->login(false)), expected);
        // Every wait of the login is bounded, whatever the panel does.
        QVERIFY2(timer.elapsed() < NoHangMs, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(m_session->isLoggedIn(), expected == Upgrader::LOGIN_OK);
        QCOMPARE(results.count(), 1);
        QCOMPARE(int(results.at(0).at(0).value<Upgrader::LOGIN_RESULT>()), expected);
        QCOMPARE(withData.count(), 1);
        if (expected != Upgrader::LOGIN_OK) {
            QCOMPARE(withData.at(0).at(1).value<Upgrader::LoginData>().deviceType, -1);
            // Nothing more is read from a panel that did not let the session in.
            QCOMPARE(m_session->socket()->state(), QAbstractSocket::UnconnectedState);
            QTRY_COMPARE(m_emulator->openConnectionCount(), 0);
        }
    }

    // A login that fails after a good one leaves nothing of the first to be shown: every
    // value the login reads is told empty as it begins.
    void failedLoginAfterAGoodOneShowsNothingOfTheFirst()
    {
        msgDisplaySettings screen;
        screen.brightness = 70;
        screen.interval = 30;
        screen.language = QStringLiteral("pl");
        m_emulator->setDisplaySettings(screen);
        msgNetwork network;
        network.mac = "0a:1b:2c:3d:4e:5f";
        network.ip = QHostAddress(QStringLiteral("10.1.2.3"));
        m_emulator->setNetworkSettings(network);
        m_emulator->setDeviceName(QStringLiteral("Hall"));
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);

        QSignalSpy versions(m_session.get(), &Upgrader_NV268::softwareVersionRead);
        QSignalSpy systems(m_session.get(), &Upgrader_NV268::systemVersion);
        QSignalSpy names(m_session.get(), &Upgrader_NV268::deviceName);
        QSignalSpy serials(m_session.get(), &Upgrader::serialNumberInfo);
        QSignalSpy screens(m_session.get(), &Upgrader_NV268::screenSettings);
        QSignalSpy networks(m_session.get(), &Upgrader_NV268::networkSettings);
        m_emulator->addFault(fault(ReqApplicationVersion, PanelEmulator::DropConnection, 0, 0, 1));
        QVERIFY(m_session->login(false) != Upgrader::LOGIN_OK);
        // Each value is told, and told empty only.
        for (QSignalSpy* spy : {&versions, &systems, &names, &serials, &screens, &networks})
            QVERIFY(!spy->isEmpty());
        for (QSignalSpy* spy : {&versions, &systems, &names, &serials})
            for (const QList<QVariant>& told : qAsConst(*spy))
                QVERIFY(told.at(0).toString().isEmpty());
        for (const QList<QVariant>& told : qAsConst(screens)) {
            const auto shown = told.at(0).value<msgDisplaySettings>();
            QCOMPARE(shown.brightness, 0);
            QVERIFY(shown.language.isEmpty());
        }
        for (const QList<QVariant>& told : qAsConst(networks)) {
            const auto shown = told.at(0).value<msgNetwork>();
            QVERIFY(shown.mac.isEmpty());
            QVERIFY(shown.ip.isNull());
        }
        QVERIFY(m_session->applicationVersion().isEmpty());
        QVERIFY(m_session->systemVersionString().isEmpty());
    }

    // Every answer the login waits for after the panel accepted it must come: a panel lost
    // there (closed, silent) or answering what cannot be read fails the login with the query
    // and what happened, the connection closed; the next login reads the panel again.
    void lostAnswerAfterTheLogin_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<PanelEmulator::FaultKind>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("failure");
        const QList<QPair<int, QString>> queries = {{ReqApplicationVersion, QStringLiteral("application version")},
                                                    {ReqGetDisplay, QStringLiteral("display settings")},
                                                    {ReqGetNetwork, QStringLiteral("network settings")},
                                                    {ReqGetName, QStringLiteral("device name")},
                                                    {ReqSerialNumber, QStringLiteral("serial number")},
                                                    {ReqSystemVersion, QStringLiteral("system version")}};
        const int unknown = Upgrader::LOGIN_UNKNOWN_ERROR;
        const int unreadable = Upgrader::LOGIN_REPLY_UNREADABLE;
        for (const auto& query : queries) {
            const QByteArray name = query.second.toLatin1();
            QTest::addRow("%s, closed", name.constData())
                << query.first << PanelEmulator::DropConnection << 0 << unknown
                << QStringLiteral("The touch panel closed the connection at the %1 query.").arg(query.second);
            QTest::addRow("%s, other code", name.constData())
                << query.first << PanelEmulator::WrongCode << 0x7E << unreadable
                << QStringLiteral("The touch panel's answer to the %1 query could not be read: it carries the code 0x7e.")
                       .arg(query.second);
        }
        QTest::newRow("application version, silent")
            << int(ReqApplicationVersion) << PanelEmulator::Silence << 0 << unknown
            << QStringLiteral("The touch panel did not answer the application version query.");
        QTest::newRow("serial number, cut short")
            << int(ReqSerialNumber) << PanelEmulator::DropConnection << 8 << unknown
            << QStringLiteral("The touch panel closed the connection at the serial number query.");
    }

    void lostAnswerAfterTheLogin()
    {
        QFETCH(int, code);
        QFETCH(PanelEmulator::FaultKind, kind);
        QFETCH(int, param);
        QFETCH(int, result);
        QFETCH(QString, failure);
        // A first login reads every value, so that none of it can stand for the next one's.
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->addFault(fault(code, kind, param, 0, 1));
        QSignalSpy results(m_session.get(), &Upgrader::loginResult);
        QSignalSpy withData(m_session.get(), &Upgrader::loginResultWithData);
        QCOMPARE(int(m_session->login(false)), result);
        QVERIFY(!m_session->isLoggedIn());
        QCOMPARE(results.count(), 1);
        QCOMPARE(withData.count(), 1);
        QCOMPARE(withData.at(0).at(1).value<Upgrader::LoginData>().failure, failure);
        QCOMPARE(m_session->lastLoginFailure(), failure);
        QCOMPARE(m_session->socket()->state(), QAbstractSocket::UnconnectedState);
        // Nothing of the first login stands for this one: no version, so none outdated.
        QVERIFY(m_session->applicationVersion().isEmpty());
        QCOMPARE(int(m_session->isUpgradeRequired()), int(Upgrader::UnknownVersion));

        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        QCOMPARE(m_session->applicationVersion(), QStringLiteral("1.6.4"));
    }

    // A send's check of a panel lost after its login answer, or since its login, tells it
    // unreachable, never outdated.
    void lostPanelInTheCheckIsUnreachable()
    {
        m_emulator->addFault(fault(ReqApplicationVersion, PanelEmulator::DropConnection, 0, 0, 1));
        QSignalSpy results(m_session.get(), &Upgrader_NV268::checkSendingResult);
        m_session->checkSendingSlot();
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<Upgrader::CheckSendEnum>(), Upgrader::CS_DriverUnreachable);

        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->stop();
        QTRY_COMPARE(m_session->socket()->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(m_session->checkSending(), Upgrader::CS_DriverUnreachable);
        QVERIFY(!m_session->isLoggedIn());
    }

    void wrongPassword()
    {
        m_session->setDriverParameters(m_emulator->address(), QStringLiteral("ADMIN"), QStringLiteral("guess"));
        QCOMPARE(m_session->login(false), Upgrader::BAD_USERNAME_PASSWORD);
        QCOMPARE(m_emulator->receivedCodes(), QList<quint8>{ReqLogin});
    }

    void unreachablePanel()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        m_session->setPortNumber(0, port);
        QSignalSpy texts(m_session.get(), &Upgrader::sendText);
        QSignalSpy errors(m_session.get(), &Upgrader::error);
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_UNKNOWN_ERROR);
        QVERIFY(m_session->isConnectionError());
        QCOMPARE(errors.count(), 1);
        QVERIFY(texts.value(0).value(0).toString().startsWith(QLatin1String("Connection error: ")));
        QCOMPARE(m_session->checkSending(), Upgrader::CS_DriverUnreachable);
    }

    void oldPanelGetsNoOperations()
    {
        m_emulator->setApplicationVersion(QStringLiteral("1.4.9"));
        QSignalSpy withData(m_session.get(), &Upgrader::loginResultWithData);
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        QVERIFY(withData.at(0).at(1).value<Upgrader::LoginData>().serialNumber.isEmpty());
        QCOMPARE(withData.at(0).at(1).value<Upgrader::LoginData>().deviceType, -1);
        QCOMPARE(m_emulator->receivedCodes(), (QList<quint8>{ReqLogin, ReqApplicationVersion}));

        QSignalSpy lists(m_session.get(), &Upgrader_NV268::configList);
        m_session->setDeviceName(QStringLiteral("New"));
        m_session->clearAllConfiguraions();
        QVERIFY(m_session->requestConfigFileList().isEmpty());
        QCOMPARE(lists.count(), 0);
        QVERIFY(!m_session->sendUpdate(new QBuffer));
        QCOMPARE(m_emulator->receivedCodes().size(), 2);
        QCOMPARE(m_emulator->deviceName(), QStringLiteral("Emulated panel"));
    }

    void compatibility_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("required");
        QTest::addColumn<int>("check");
        QTest::newRow("1.6.0") << "1.6.0" << int(Upgrader::SoftwareCompatible) << int(Upgrader::CS_OK);
        QTest::newRow("1.6.4") << "1.6.4" << int(Upgrader::SoftwareCompatible) << int(Upgrader::CS_OK);
        QTest::newRow("1.6.9") << "1.6.9" << int(Upgrader::SoftwareCompatible) << int(Upgrader::CS_OK);
        QTest::newRow("1.5.9") << "1.5.9" << int(Upgrader::OutdatedFirmware) << int(Upgrader::CS_OutdatedFirmware);
        QTest::newRow("1.7.0") << "1.7.0" << int(Upgrader::OutdatedApplication) << int(Upgrader::CS_OutdatedApplication);
        QTest::newRow("experimental") << "99.0.0.1" << int(Upgrader::SoftwareCompatible) << int(Upgrader::CS_OK);
    }

    void compatibility()
    {
        QFETCH(QString, version);
        QFETCH(int, required);
        QFETCH(int, check);
        m_emulator->setApplicationVersion(version);
        QSignalSpy results(m_session.get(), &Upgrader_NV268::checkSendingResult);
        m_session->checkSendingSlot(); // logs in first
        QCOMPARE(int(m_session->isUpgradeRequired()), required);
        QCOMPARE(results.count(), 1);
        QCOMPARE(int(results.at(0).at(0).value<Upgrader::CheckSendEnum>()), check);
        QCOMPARE(m_session->firmwareVersion(), FirmwareVersion(version));
    }

    void checkSendingRefusals()
    {
        m_emulator->setWrongDeviceType(true);
        QCOMPARE(m_session->checkSending(), Upgrader::CS_IncorrectDeviceType);
        m_emulator->setWrongDeviceType(false);
        m_emulator->setUser(LinkSecrets::panelFactoryUsername(), QStringLiteral("changed"));
        QCOMPARE(m_session->checkSending(), Upgrader::CS_IncorrectLogin);
    }

    void everySettingReadAndWritten()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);

        msgDisplaySettings display;
        display.brightness = 55;
        display.screenSaverEnabled = false;
        display.interval = 120;
        display.screenSaverBrightness = 3;
        display.language = QStringLiteral("pl");
        m_session->setScreenSettings(display);
        QCOMPARE(m_emulator->displaySettings().language, QStringLiteral("pl"));
        QSignalSpy displays(m_session.get(), &Upgrader_NV268::screenSettings);
        QVERIFY(m_session->requestSettings());
        const auto readDisplay = displays.at(0).at(0).value<msgDisplaySettings>();
        QCOMPARE(readDisplay.brightness, 55);
        QCOMPARE(readDisplay.screenSaverEnabled, false);
        QCOMPARE(readDisplay.interval, 120);
        QCOMPARE(readDisplay.screenSaverBrightness, 3);

        m_session->setDeviceName(QStringLiteral("Hall panel ż"));
        QCOMPARE(m_emulator->deviceName(), QStringLiteral("Hall panel ż"));
        QSignalSpy names(m_session.get(), &Upgrader_NV268::deviceName);
        QVERIFY(m_session->requestDeviceName());
        QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("Hall panel ż"));

        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
        m_emulator->setSystemVersion(QStringLiteral("4.0"));
        QVERIFY(m_session->requestSystemVersion());
        QCOMPARE(m_session->systemVersionString(), QStringLiteral("4.0"));

        msgConfigInfo lobby;
        lobby.configType = QStringLiteral("Lobby");
        lobby.serialNumber = QStringLiteral("17450012");
        m_emulator->setConfigs({lobby, lobby});
        QSignalSpy lists(m_session.get(), &Upgrader_NV268::configList);
        QCOMPARE(m_session->requestConfigFileList().size(), 2);
        QCOMPARE(lists.at(0).at(0).value<QList<msgConfigInfo>>().value(1).serialNumber, QStringLiteral("17450012"));
        m_session->clearAllConfiguraions();
        QCOMPARE(m_emulator->clearCount(), 1);
        QVERIFY(m_session->requestConfigFileList().isEmpty());

        m_session->changeUserPassword(QStringLiteral("ADMIN"), QStringLiteral("n3w"));
        QCOMPARE(m_emulator->password(QStringLiteral("ADMIN")), QStringLiteral("n3w"));
        m_session->setDriverParameters(m_emulator->address(), QStringLiteral("ADMIN"), QStringLiteral("n3w"));
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
    }

    void networkSettingsMoveTheSession()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        msgNetwork network = m_emulator->networkSettings();
        network.dhcp = true;
        network.ip = QHostAddress(QStringLiteral("127.0.0.1"));
        network.dns = QHostAddress(QStringLiteral("127.0.0.53"));
        m_session->setDriverParameters(QStringLiteral("localhost"), m_session->getUsername(), m_session->passwordString());
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        const int connections = m_emulator->connectionCount();
        QSignalSpy results(m_session.get(), &Upgrader::loginResult);
        m_session->setNetworkSettings(network);
        // Acknowledged: the session logs in again at the address it was given.
        QCOMPARE(m_emulator->networkSettings().dns, QHostAddress(QStringLiteral("127.0.0.53")));
        QVERIFY(m_emulator->networkSettings().dhcp);
        QCOMPARE(m_session->getDriverAddress(), QStringLiteral("127.0.0.1"));
        QCOMPARE(results.count(), 1);
        QCOMPARE(m_emulator->connectionCount(), connections + 1);

        // Not acknowledged: the session stays.
        m_emulator->addFault(fault(ReqSetNetwork, PanelEmulator::WrongCode, 0x36));
        m_session->setNetworkSettings(network);
        QCOMPARE(results.count(), 1);
        QCOMPARE(m_emulator->connectionCount(), connections + 1);
    }

    void queryFaults_data()
    {
        QTest::addColumn<PanelEmulator::FaultKind>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<bool>("answered");
        QTest::newRow("split frames") << PanelEmulator::SplitFrames << 5 << true;
        QTest::newRow("slow reply") << PanelEmulator::SlowReply << 300 << true;
        QTest::newRow("silence") << PanelEmulator::Silence << 0 << false;
        QTest::newRow("wrong code") << PanelEmulator::WrongCode << 0x33 << false;
        QTest::newRow("wrong kind") << PanelEmulator::WrongKind << 8 << false;
        QTest::newRow("payload never complete") << PanelEmulator::CorruptLength << 32 << false;
        QTest::newRow("oversized") << PanelEmulator::Oversized << 0 << false;
        QTest::newRow("too late") << PanelEmulator::SlowReply << 3500 << false;
        QTest::newRow("dropped mid-reply") << PanelEmulator::DropConnection << 10 << false;
    }

    // The configuration list waits 3 s, the shortest of the queries.
    void queryFaults()
    {
        QFETCH(PanelEmulator::FaultKind, kind);
        QFETCH(int, param);
        QFETCH(bool, answered);
        msgConfigInfo lobby;
        lobby.configType = QStringLiteral("Lobby");
        m_emulator->setConfigs({lobby});
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->addFault(fault(ReqConfigList, kind, param, 0, 1));
        QSignalSpy lists(m_session.get(), &Upgrader_NV268::configList);
        QSignalSpy failed(m_session.get(), &Upgrader_NV268::configListFailed);
        QCOMPARE(m_session->requestConfigFileList().size(), answered ? 1 : 0);
        // A query that failed is told as a failure with its reason, never as an empty list.
        QCOMPARE(lists.count(), answered ? 1 : 0);
        QCOMPARE(failed.count(), answered ? 0 : 1);
        if (!answered) {
            const bool dropped = kind == PanelEmulator::DropConnection;
            QCOMPARE(failed.first().first().toString(),
                     dropped ? QStringLiteral("The connection to the touch panel was lost.")
                             : QStringLiteral("The touch panel did not answer the request for its list."));
            // A connection that has gone leaves no login behind.
            QCOMPARE(m_session->isLoggedIn(), !dropped);
        }
        if (kind == PanelEmulator::DropConnection)
            QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK); // connects again
        else if (kind == PanelEmulator::SlowReply && !answered) // the late reply is in before the next request
            QTRY_VERIFY_WITH_TIMEOUT(m_session->socket()->bytesAvailable() > 0, 30000);
        // Whatever came late or broken does not spoil the next exchange.
        QCOMPARE(m_session->requestConfigFileList().size(), 1);
        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
    }

    void commandWithoutAcknowledgementEnds()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->addFault(fault(ReqSetName, PanelEmulator::Silence));
        QElapsedTimer timer;
        timer.start();
        m_session->setDeviceName(QStringLiteral("Quiet"));
        QVERIFY(timer.elapsed() < NoHangMs);
        QCOMPARE(m_emulator->deviceName(), QStringLiteral("Quiet"));
        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
    }

    void operationsBeforeAnyConnection()
    {
        QVERIFY(!m_session->requestSettings());
        QVERIFY(m_session->requestSerialNumber().isEmpty());
        QCOMPARE(m_session->getFirmwareVersion(), QString());
        m_session->setDeviceName(QStringLiteral("x"));
        QVERIFY(!m_session->logoff());
        QCOMPARE(m_emulator->connectionCount(), 0);
    }

    void stateAndName()
    {
        QSignalSpy states(m_session.get(), &Upgrader_NV268::stateChanged);
        QSignalSpy names(m_session.get(), &Upgrader_NV268::panelConfigNameChanged);
        m_session->setState(Upgrader_NV268::IdleState);
        QCOMPARE(states.count(), 0);
        m_session->setState(Upgrader_NV268::SendingState);
        m_session->setState(Upgrader_NV268::SendingState);
        QCOMPARE(states.count(), 1);
        QCOMPARE(m_session->state(), Upgrader_NV268::SendingState);
        m_session->setPanelConfigName(QStringLiteral("Lobby"));
        m_session->setPanelConfigName(QStringLiteral("Lobby"));
        QCOMPARE(names.count(), 1);
    }

    void fixedAnswers()
    {
        QCOMPARE(m_session->type(), Upgrader::Device_NV268);
        QCOMPARE(m_session->getDeviceType(), DEVICE_NV268);
        QVERIFY(m_session->isDeviceTypeAccepted(DEVICE_NV268));
        QVERIFY(!m_session->isDeviceTypeAccepted(DEVICE_NV515));
        QCOMPARE(m_session->getDriverType(), QStringLiteral("NV268"));
        QCOMPARE(m_session->minSupportedVersionString(), QStringLiteral("1.6.4"));
        QCOMPARE(m_session->firmwareFilter(), QStringLiteral("Nv268"));
        Upgrader_NV268 fresh;
        QCOMPARE(fresh.getPortNumber(0), 50000);
        QVERIFY(!fresh.isLoggedIn());
    }
};

NV_TEST_MAIN(TestPanelSession)
#include "tst_panelsession.moc"
