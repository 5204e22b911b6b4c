/*
 * Drives controller sessions through login, requests, transfers, resets and logoff against a
 * ControllerEmulator, and checks both ends: return values and signals on the session, recorded
 * frames and stored state on the emulator. Each test takes a fresh emulator from init(), builds
 * sessions with makeSession(), and logs in before making requests that need a login. Signal spies
 * are created just before the action they watch, because a spy records nothing emitted earlier.
 * Later tests add a second session, a second controller, a port forward or a separate thread, to
 * check what sessions of one program do to each other's logins.
 */
#include "link/crypt.h"
#include "link/linkframe.h"
#include "link/upgrader_nv268.h"
#include "firmwareimage.h"
#include "macqueryrefusal.h"
#include "sessionfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "tcpforward.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>
#include <QTimeZone>
#include <QtTest>
#include <zlib.h>

using namespace linktest;

class TestControllerSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_emulator;

private slots:
    // QtTest calls this before every test function and again before every data row, so settings
    // made on the emulator in one row (serial, brand, device type, planned faults) do not reach
    // the next. A failed QVERIFY here makes QtTest skip the test body, so tests can use m_emulator
    // without checking it.
    void init()
    {
        m_emulator = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_emulator->start());
    }

    // Runs after the test body has returned. Sessions held in local variables are destroyed by
    // then, so they go while their controller still exists.
    void cleanup() { m_emulator.reset(); }

    void loginAndLogoff()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QSignalSpy results(session.get(), &Upgrader::loginResultWithData);
        QSignalSpy loggedIn(session.get(), &Upgrader::loggedIn);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QVERIFY(session->isLoggedIn());
        QCOMPARE(session->upgraderState(), Upgrader::LoggedIn);
        QCOMPARE(loggedIn.count(), 1);
        // Argument 0 of loginResultWithData is the result and argument 1 the LoginData. The first
        // emission is read with at(0), so the data must already be complete when the signal is
        // first sent, not filled in by a later one.
        const auto data = results.at(0).at(1).value<Upgrader::LoginData>();
        QCOMPARE(data.serialNumber, QStringLiteral("16230123"));
        QCOMPARE(data.username, QStringLiteral("ADMIN"));
        QCOMPARE(data.ports, QList<int>({m_emulator->loginPort(), m_emulator->commandPort()}));
        QCOMPARE(data.deviceType, 0);
        QCOMPARE(session->getName(), QStringLiteral("Emulated"));
        QCOMPARE(session->firmwareVersion().toString(), QStringLiteral("2.3.0.4"));
        // The serial number exists in two forms: the text in LoginData and the number kept by the
        // session. Crypt::serialFromString() turns the first into the second, so the two are
        // compared in the same form.
        QCOMPARE(session->getSerialNumber(), Crypt::serialFromString("16230123"));
        QCOMPARE(session->getCurrentUserRights(3), 1);
        QCOMPARE(session->isUpgradeRequired(), ushort(Upgrader::SoftwareCompatible));
        QVERIFY(m_emulator->isSessionOpen());

        QSignalSpy off(session.get(), &Upgrader::loggedOff);
        QVERIFY(session->logoff());
        QCOMPARE(off.count(), 1);
        QCOMPARE(off.at(0).at(0).toBool(), true);
        QCOMPARE(session->upgraderState(), Upgrader::Disconnected);
        // The session is off as soon as logoff() returns, but the emulator may see the end of the
        // connection a little later. QTRY_VERIFY keeps events running and polls; a plain QVERIFY
        // could fail on timing alone.
        QTRY_VERIFY(!m_emulator->isSessionOpen());

        // Not logged in: no frame, only the signal.
        m_emulator->clearReceived();
        QVERIFY(!session->logoff());
        QCOMPARE(off.count(), 2);
        QCOMPARE(off.at(1).at(0).toBool(), false);
        QCOMPARE(m_emulator->received().size(), 0);
    }

    void loginLayout()
    {
        // The login frame carries the name and the MD5 of the password at fixed places.
        m_emulator->setUser(2, QStringLiteral("ADMIN"), QStringLiteral("secret"), {1, 1, 1, 1, 1, 1, 1, 0});
        auto session = makeSession<Upgrader_NV515>(*m_emulator, QStringLiteral("ADMIN"), QStringLiteral("secret"));
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        const QByteArray frame = m_emulator->lastLoginFrame();
        const uchar expected[] = {
            0x00, 0x43, 0x00,        // code 0x00, total length 67
            'A', 'D', 'M', 'I', 'N', // user name, zero-padded to 32
        };
        // The total length counts the header: 3 bytes of code and length, 32 of user name and 32
        // of password hash make 67, which is 0x43 in the low length byte.
        QCOMPARE(frame.size(), 67);
        QCOMPARE(frame.left(8), QByteArray(reinterpret_cast<const char*>(expected), 8));
        // The name starts at byte 3 and ADMIN fills 5 of its 32 bytes, so 27 zeros follow from
        // byte 8 and the password field starts at 35. Stale bytes in the padding would show here.
        QCOMPARE(frame.mid(8, 27), QByteArray(27, '\0'));
        // MD5("secret") = 5ebe2294ecd0e0f08eab7690d2a6ee69, then 16 zero bytes
        QCOMPARE(frame.mid(35, 32), QByteArray::fromHex("5ebe2294ecd0e0f08eab7690d2a6ee69") + QByteArray(16, '\0'));
    }

    void loginRefusals()
    {
        QSignalSpy* errors = nullptr;
        {
            // This session lives in its own block so that it is gone before the next two log in;
            // what they show must depend only on each other.
            auto wrong = makeSession<Upgrader_NV515>(*m_emulator, QStringLiteral("ADMIN"), QStringLiteral("nope"));
            QSignalSpy data(wrong.get(), &Upgrader::loginResultWithData);
            errors = new QSignalSpy(wrong.get(), &Upgrader::loginErrorOccured);
            QCOMPARE(wrong->login(), Upgrader::BAD_USERNAME_PASSWORD);
            QVERIFY(!wrong->isLoggedIn());
            // A refused login still emits its data, with device type -1. Zero could not serve as
            // the mark for unknown, since 0 is the type of a real NV515.
            QCOMPARE(data.at(0).at(1).value<Upgrader::LoginData>().deviceType, -1);
            QCOMPARE(errors->count(), 1);
            QCOMPARE(wrong->loginError(), Upgrader::BAD_USERNAME_PASSWORD);
            delete errors;
        }
        auto first = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(first->login(), Upgrader::LOGIN_OK);
        // The emulator's default mode allows one open session, and the first stays logged in while
        // it is in scope. The second therefore gets SESSION_EXISTS although its name and password
        // are right.
        auto second = makeSession<Upgrader_NV515>(*m_emulator);
        QSignalSpy text(second.get(), &Upgrader::sendText);
        QCOMPARE(second->login(), Upgrader::SESSION_EXISTS);
        QVERIFY(text.count() > 0);
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Socket occupied"));
    }

    void unreachable()
    {
        quint16 closedPort = 0;
        {
            // Listening without naming a port lets the system pick a free one. The server is
            // destroyed at the end of the block, which leaves a port number where nothing listens,
            // so the connection is refused quickly instead of running into a long timeout.
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            closedPort = server.serverPort();
        }
        Upgrader_NV515 session;
        session.setDriver(QStringLiteral("127.0.0.1"), QStringLiteral("ADMIN"), QStringLiteral("x"));
        session.setPortNumber(0, closedPort);
        session.setTimings(fastTimings());
        // The result must be the unreachable code and not a password error, and
        // isConnectionError() must agree, because no controller ever judged the name or password.
        QCOMPARE(session.login(), Upgrader::LOGIN_DEVICE_UNREACHABLE);
        QVERIFY(session.isConnectionError());
    }

    void incorrectDeviceType()
    {
        // Only the reported type changes; the emulator is still built as an NV515. The login
        // itself is accepted, and the session refuses the controller when it learns the type, so
        // it must also undo the login it has just made.
        m_emulator->setDeviceType(1); // an NV517 answering an NV515 session
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QSignalSpy data(session.get(), &Upgrader::loginResultWithData);
        QCOMPARE(session->login(), Upgrader::LOGIN_INCORRECT_DEVICE_TYPE);
        QVERIFY(!session->isLoggedIn());
        // The last emission is read, and its serial number is empty: a controller of the wrong
        // type is not presented as if it were the one asked for.
        QCOMPARE(data.last().at(1).value<Upgrader::LoginData>().serialNumber, QString());
        QTRY_VERIFY(!m_emulator->isSessionOpen()); // the controller's session was closed
    }

    void rightsLimitWrites()
    {
        // The list holds the eight rights by index. Here only 0 and 2 are granted, so asking for
        // right 2 gives 1 and asking for right 3 gives 0.
        m_emulator->setUser(3, QStringLiteral("viewer"), QStringLiteral("pw"), {1, 0, 1, 0, 0, 0, 0, 0});
        auto session = makeSession<Upgrader_NV515>(*m_emulator, QStringLiteral("viewer"), QStringLiteral("pw"));
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(session->getCurrentUserRights(2), 1);
        QCOMPARE(session->getCurrentUserRights(3), 0);
        // An index beyond the eight rights answers 0, meaning not granted, instead of reading past
        // the end of the list.
        QCOMPARE(session->getCurrentUserRights(200), 0);
        QCOMPARE(session->lastUserRight(2), 1);
        QSignalSpy text(session.get(), &Upgrader::sendText);
        // The write must fail in three visible ways: the return value, isNoRights() and the text
        // with the reason. The emulator must also hold no config.bin afterwards, so not even an
        // empty file may be left by the refused write.
        QVERIFY(!session->writeFile(QStringLiteral("config.bin"), "abc", 3));
        QVERIFY(session->isNoRights());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Error: NACK_REASON_NO_RIGHTS"));
        QVERIFY(!m_emulator->hasFile(QStringLiteral("config.bin")));
    }

    void oldFirmwareReadsRightsFromUserTable_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("NV515, 11 x 57") << int(ControllerEmulator::NV515);
        QTest::newRow("NV517, 7 x 57") << int(ControllerEmulator::NV517);
        QTest::newRow("NV296, 19 x 73") << int(ControllerEmulator::NV296);
    }

    void oldFirmwareReadsRightsFromUserTable()
    {
        QFETCH(int, model);
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        QVERIFY(emulator.start());
        emulator.setFirmwareText("0.0.0.80");
        // The account sits in the last record of the table. A read that stops early, or steps
        // through the records with the wrong length, would miss it or pick up wrong rights.
        emulator.setUser(emulator.userTableRecords() - 1, QStringLiteral("last"), QStringLiteral("pw"), {1, 1, 1, 0, 1, 0, 1, 0});
        std::unique_ptr<Upgrader_515_517_296> session;
        if (model == ControllerEmulator::NV515)
            session = makeSession<Upgrader_NV515>(emulator, QStringLiteral("last"), QStringLiteral("pw"));
        else if (model == ControllerEmulator::NV517)
            session = makeSession<Upgrader_NV517>(emulator, QStringLiteral("last"), QStringLiteral("pw"));
        else
            session = makeSession<Upgrader_NV296>(emulator, QStringLiteral("last"), QStringLiteral("pw"));
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(emulator.receivedCount(0x21), 1);
        QCOMPARE(emulator.receivedCount(0x31), 0);
        // The pattern mixes ones and zeros so that a shifted index shows up; eight equal rights
        // would pass even if they were read from neighbouring bytes.
        const int expected[] = {1, 1, 1, 0, 1, 0, 1, 0};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(session->getCurrentUserRights(uint8_t(i)), expected[i]);
    }

    // Old firmware reads the rights from the user table: an account the controller lets in
    // that the table does not list logs in with no rights, and the session says so.
    void oldFirmwareAccountMissingFromTableHasNoRights()
    {
        // The old firmware text has to be set before the login, since the version decides during
        // the login where the rights come from.
        m_emulator->setFirmwareText("0.0.0.80");
        m_emulator->setAccountOutsideTable(QStringLiteral("service"), QStringLiteral("pw"));
        auto session = makeSession<Upgrader_NV515>(*m_emulator, QStringLiteral("service"), QStringLiteral("pw"));
        QSignalSpy text(session.get(), &Upgrader::sendText);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QVERIFY(session->isLoggedIn());
        QCOMPARE(session->getSerialNumber(), m_emulator->serial());
        QCOMPARE(m_emulator->receivedCount(0x21), 1);
        // The login succeeds, yet all eight rights are 0. An account that is not found must not
        // keep default rights or take those of another record.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(session->getCurrentUserRights(uint8_t(i)), 0);
        // Other texts may be sent during the login, before or after this one, so the whole list is
        // searched instead of comparing only the last entry.
        bool told = false;
        for (const QList<QVariant>& line : qAsConst(text))
            told = told || line.at(0).toString() == QLatin1String("The controller's user table does not list \"service\": the account has no rights.");
        QVERIFY(told);
        QVERIFY(session->logoff());
    }

    void modelIdentity_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("driverType");
        QTest::addColumn<QList<int>>("accepted");
        QTest::addColumn<QList<int>>("capacities"); // dmx in, dmx out, keyboards, analog in, analog out, shows
        QTest::newRow("NV515") << "515" << 0 << "NV515" << QList<int>{0, 5} << QList<int>{512, 512, 16, 68, 2, 256};
        QTest::newRow("NV517") << "517" << 1 << "NV517" << QList<int>{1, 6} << QList<int>{0, 128, 0, 0, 0, 0};
        QTest::newRow("NV296") << "296" << 2 << "NV296" << QList<int>{2, 3, 7, 8} << QList<int>{512, 1024, 64, 260, 2, 256};
        QTest::newRow("NV296 slave") << "296S" << 2 << "NV296" << QList<int>{3, 8} << QList<int>{512, 1024, 64, 260, 2, 256};
    }

    // Checks what each session class knows by itself; no emulator is contacted. The classes share
    // a base, so a value left out in one of them would silently come from the base, and each row
    // pins the full set for its class.
    void modelIdentity()
    {
        QFETCH(QString, cls);
        QFETCH(int, type);
        QFETCH(QString, driverType);
        QFETCH(QList<int>, accepted);
        QFETCH(QList<int>, capacities);
        std::unique_ptr<Upgrader_515_517_296> session;
        if (cls == "515")
            session = std::make_unique<Upgrader_NV515>();
        else if (cls == "517")
            session = std::make_unique<Upgrader_NV517>();
        else if (cls == "296")
            session = std::make_unique<Upgrader_NV296>();
        else
            session = std::make_unique<Upgrader_NV296_S>();
        QCOMPARE(int(session->type()), type);
        QCOMPARE(session->getDriverType(), driverType);
        // Every type from 0 to 8 is tried, not just the accepted ones, so a class that accepts too
        // much fails as well. Type 4 is in none of the lists. The slave class takes 3 and 8 but
        // not 2 and 7, which the plain NV296 class also accepts.
        for (int t = 0; t <= 8; ++t)
            QCOMPARE(session->isDeviceTypeAccepted(device_type_e(t)), accepted.contains(t));
        const QList<int> actual = {session->dmxInputChannelsNum(), session->dmxOutputChannelsNum(), session->keyboardsNum(),
                                   session->analogInputsNum(),     session->analogOutputsNum(),    session->driverMovieCount()};
        QCOMPARE(actual, capacities);
        // The total must agree with its parts. For an NV515 the 68 inputs are the device's own
        // plus 16 keyboards times the inputs of one; an NV517 has no keyboards, so its total of 0
        // leaves none on the device either.
        QCOMPARE(session->analogInputsNum(),
                 session->deviceAnalogInputsNum() + session->keyboardsNum() * session->keyboardAnalogInputsNum());
        QCOMPARE(session->ports(), QList<int>({50000, 50001}));
        // There are two ports, at index 0 and 1. An index outside them gives -1, which cannot be
        // mistaken for a port number.
        QCOMPARE(session->getPortNumber(5), -1);
        QCOMPARE(session->requiredPortsCount(), 2);
    }

    void driverNumber()
    {
        ControllerEmulator emulator(ControllerEmulator::NV296);
        QVERIFY(emulator.start());
        // Type 3 is one that the slave class accepts, and both it and the number are set before
        // the login, because the login itself already fetches the controller number:
        // getDriverNumber() gives 3 with no separate request.
        emulator.setDeviceType(3);
        emulator.setDriverNumber(3);
        auto slave = makeSession<Upgrader_NV296_S>(emulator);
        QCOMPARE(slave->login(), Upgrader::LOGIN_OK);
        QCOMPARE(slave->getDriverNumber(), 3);

        emulator.setPayload(0x2E, QByteArray()); // not used by 0x2E; the fault below is
        ControllerEmulator::Fault wrong;
        wrong.code = 0x2E;
        // The reply will carry a code that does not belong to the request. requestDriverNumber()
        // then returns -1 for this call, while the stored number stays 3, so one bad answer does
        // not wipe out what is known.
        wrong.kind = ControllerEmulator::WrongCode;
        emulator.addFault(wrong);
        QCOMPARE(slave->requestDriverNumber(), -1);
        QCOMPARE(slave->getDriverNumber(), 3);

        // A master is controller 0 without asking.
        emulator.clearFaults();
        emulator.setDeviceType(2);
        // The slave session leaves first, since the emulator's default mode turns away a second
        // login while one is open, as loginRefusals shows.
        slave->logoff();
        auto master = makeSession<Upgrader_NV296>(emulator);
        QCOMPARE(master->login(), Upgrader::LOGIN_OK);
        // Cleared after the login so that the count of 0x2E frames below covers only
        // requestDriverNumber(). The result 0 alone would not prove that nothing was asked.
        emulator.clearReceived();
        QCOMPARE(master->requestDriverNumber(), 0);
        QCOMPARE(emulator.receivedCount(0x2E), 0);
    }

    void fileExtensionAndFilter_data()
    {
        QTest::addColumn<int>("brand");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("filter");
        QTest::newRow("0/NV515") << 0 << 0 << "cfg515" << "Nv515";
        QTest::newRow("0/NV517") << 0 << 1 << "cfg517" << "Nv517";
        QTest::newRow("0/NV296 master") << 0 << 2 << "cfg296" << "Nv296_Master";
        QTest::newRow("0/NV296 slave") << 0 << 3 << "cfg296" << "Nv296_Slave";
        QTest::newRow("2/NV515") << 2 << 0 << "yk515" << "Nv515";
        QTest::newRow("2/NV296 slave") << 2 << 3 << "yk296" << "Nv296_Slave";
        // Brand 7 has no extension of its own and falls back to the cfg prefix; type 5 still gives
        // 515, as type 0 does. The filter is empty for this row, while the extension remains
        // usable.
        QTest::newRow("unknown brand, plus type") << 7 << 5 << "cfg515" << "";
    }

    void fileExtensionAndFilter()
    {
        QFETCH(int, brand);
        QFETCH(int, deviceType);
        QFETCH(QString, extension);
        QFETCH(QString, filter);
        m_emulator->setBrand(quint16(brand));
        m_emulator->setDeviceType(quint16(deviceType));
        std::unique_ptr<Upgrader_515_517_296> session;
        // The class must accept the reported type, otherwise the login ends with
        // LOGIN_INCORRECT_DEVICE_TYPE before brand or extension can be checked. Type 5 goes to the
        // last branch, because the NV515 class accepts both 0 and 5.
        if (deviceType == 1)
            session = makeSession<Upgrader_NV517>(*m_emulator);
        else if (deviceType == 2 || deviceType == 3)
            session = makeSession<Upgrader_NV296>(*m_emulator);
        else
            session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(session->getBrand(), brand);
        QCOMPARE(session->getFileExtension(), extension);
        QCOMPARE(session->firmwareFilter(), filter);
    }

    // After copyFromOther() two session objects refer to one socket and one login on the
    // controller. The copy needs no login of its own, but only one of the two may end the shared
    // one.
    void copyHandsOverTheConnection()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        Upgrader_NV515 copy;
        copy.setPortNumber(1, m_emulator->commandPort());
        copy.copyFromOther(*session);
        QVERIFY(copy.isLoggedIn());
        QCOMPARE(copy.socket(), session->socket());
        QCOMPARE(copy.getSerialNumber(), session->getSerialNumber());
        QCOMPARE(copy.getCurrentUserRights(4), 1);
        QCOMPARE(copy.getBrand(), session->getBrand());
        // Same connection, so the copy talks to the controller at once.
        QCOMPARE(copy.requestSerialNumber(), QStringLiteral("16230123"));
        // The copy is declared later and is therefore destroyed first. Marked as not logged in, it
        // has no login left to end while the original still uses the connection.
        copy.setLogged(false); // the original logs off for both
    }

    void compatibility_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("expected");
        QTest::newRow("equal") << QByteArray("2.3.0.4") << 0 << int(Upgrader::SoftwareCompatible);
        QTest::newRow("plus needs newer") << QByteArray("2.3.0.4") << 5 << int(Upgrader::OutdatedFirmware);
        QTest::newRow("newer firmware") << QByteArray("2.4.0.0") << 0 << int(Upgrader::OutdatedApplication);
        QTest::newRow("experimental") << QByteArray("99.0.0.1") << 5 << int(Upgrader::SoftwareCompatible);
        // A whole answer whose text names no version reads as 0.0.0.0: outdated, so that new
        // firmware can mend it.
        QTest::newRow("two parts") << QByteArray("2.3") << 0 << int(Upgrader::OutdatedFirmware);
        QTest::newRow("empty") << QByteArray() << 0 << int(Upgrader::OutdatedFirmware);
    }

    void compatibility()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(int, deviceType);
        QFETCH(int, expected);
        m_emulator->setFirmwareText(firmware);
        m_emulator->setDeviceType(quint16(deviceType));
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QSignalSpy shown(session.get(), &Upgrader_515_517_296::driverFirmwareInfo);
        // The login succeeds in every row, the empty version included. Compatibility is a separate
        // answer from isUpgradeRequired(), because a controller that needs new firmware must still
        // be reachable to receive it.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(int(session->isUpgradeRequired()), expected);
        // The text is shown as it came.
        QCOMPARE(shown.count(), 1);
        // The raw text is compared, not the parsed version: for the row with 2.3 the signal
        // carries 2.3 although the comparison treats it as 0.0.0.0.
        QCOMPARE(shown.at(0).at(0).value<QList<QString>>().value(0), QString::fromLatin1(firmware));
    }

    void identityAndNetwork()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy serial(session.get(), &Upgrader::serialNumberInfo);
        QCOMPARE(session->requestSerialNumber(), QStringLiteral("16230123"));
        QCOMPARE(serial.count(), 1);
        QSignalSpy block(session.get(), &Upgrader_515_517_296::firmwareVersionStruct);
        session->getFirmwareVersionStruct();
        QCOMPARE(block.count(), 1);
        // The version arrives here as a struct inside the signal; its text must match what the
        // login reported, so both ways of asking lead to the same version.
        QCOMPARE(block.at(0).at(0).value<version_struct_t>().versionText(), QByteArray("2.3.0.4"));

        // Settings in use with DHCP (mode 2) emit only netConfig.
        QSignalSpy inUse(session.get(), &Upgrader_515_517_296::netConfig);
        QSignalSpy stored(session.get(), &Upgrader_515_517_296::staticNetConfig);
        session->requestNetConfig();
        QCOMPARE(inUse.count(), 1);
        QCOMPARE(stored.count(), 0);
        const DriverInfo info = inUse.at(0).at(0).value<DriverInfo>();
        QCOMPARE(info.getMac(), QStringLiteral("0A:1B:2C:3D:4E:5F"));
        QCOMPARE(info.getIp(), QHostAddress("192.168.1.10"));
        QCOMPARE(info.address(), QStringLiteral("192.168.1.10"));
        QCOMPARE(info.getMask(), QHostAddress("255.255.255.0"));
        QCOMPARE(info.getDNS(), QHostAddress("8.8.8.8"));
        QVERIFY(info.getUseDHCP());
        // Each block has 23 bytes: MAC 6, address 4, mask 4, gateway 4, DNS 4 and the mode 1. The
        // mode is now 1, static. The blocks differ only in the last byte of the address, 0x0a
        // against 0x64, so the .100 read below proves that the second block was used.
        m_emulator->setNetConfig(QByteArray::fromHex("0a1b2c3d4e5fc0a8010affffff00c0a801010808080801"),
                                 QByteArray::fromHex("0a1b2c3d4e5fc0a80164ffffff00c0a801010808080801"));
        session->requestNetConfig();
        // Still 1 from the earlier request: with static settings only staticNetConfig is emitted,
        // the reverse of the DHCP case above.
        QCOMPARE(inUse.count(), 1);
        QCOMPARE(stored.count(), 1);
        QCOMPARE(stored.at(0).at(0).value<DriverInfo>().getIp(), QHostAddress("192.168.1.100"));

        // The MAC address is left unset on purpose. The frame must carry zeros in its place, which
        // shows that the session neither invents one nor repeats the one it read before.
        DriverInfo wanted;
        wanted.setIp(QHostAddress("10.1.2.3"));
        wanted.setMask(QHostAddress("255.0.0.0"));
        wanted.setGateway(QHostAddress("10.0.0.1"));
        wanted.setDNS(QHostAddress("1.1.1.1"));
        QSignalSpy set(session.get(), &Upgrader_515_517_296::netConfigSet);
        QSignalSpy off(session.get(), &Upgrader::loggedOff);
        // New settings may move the controller to another address, so a successful change ends the
        // login. Both signals carry true, and a caller has to log in again before the next
        // request.
        session->setNetConfig(wanted);
        QCOMPARE(set.at(0).at(0).toBool(), true);
        QCOMPARE(off.at(0).at(0).toBool(), true);
        QVERIFY(!session->isLoggedIn());
        const uchar expected[] = {
            0x0A, 0x1A, 0x00,             // code, total length 26
            0, 0, 0, 0, 0, 0,             // MAC: not filled
            10, 1, 2, 3,                  // IP
            255, 0, 0, 0,                 // mask
            10, 0, 0, 1,                  // gateway
            1, 1, 1, 1,                   // DNS
            1,                            // static
        };
        // Three header bytes and the 23 bytes of the settings block make 26, or 0x1A. The last
        // byte is 1 because the settings given are not DHCP ones.
        QCOMPARE(m_emulator->lastNetConfigFrame(), QByteArray(reinterpret_cast<const char*>(expected), 26));
    }

    void driverName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("20 ASCII") << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOP");
        // Nine letters of two bytes take 18 bytes in UTF-8, and eight of them fill the 16 that are
        // stored. The limit counts bytes: nine characters would pass a limit of 16 characters
        // uncut.
        QTest::newRow("9 two-byte") << QString::fromUtf8("ééééééééé") << QString::fromUtf8("éééééééé").toUtf8();
        QTest::newRow("short") << "Hall" << QByteArray("Hall");
    }

    void driverName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy set(session.get(), &Upgrader::driverNameSet);
        session->setDriverName(name);
        QCOMPARE(set.at(0).at(0).toBool(), true);
        QCOMPARE(m_emulator->name(), stored);
        // Setting a name does not touch the name the session remembers. It changes only when
        // requestDriverName() reads it back, so getName() shows what the controller really stored,
        // shortened if it was too long.
        QCOMPARE(session->getName(), QStringLiteral("Emulated")); // not changed by setting
        QSignalSpy read(session.get(), &Upgrader::driverName);
        session->requestDriverName();
        QCOMPARE(read.at(0).at(0).toString(), QString::fromUtf8(stored));
        QCOMPARE(session->getName(), QString::fromUtf8(stored));
    }

    // A reply whose date, time or offset no clock can show gives an unknown time, never
    // a date the views would look up.
    void unreadableClock_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<int>("offset");
        QTest::newRow("no date, no time") << QDateTime() << 60;
        // The offset is in minutes: 30000 of them are 500 hours, nearly 21 days. It still fits the
        // signed 16-bit field, so the value reaches the session intact and has to be rejected
        // there. The date itself is valid in this row.
        QTest::newRow("offset of weeks") << QDateTime(QDate(2026, 7, 1), QTime(10, 0), Qt::UTC) << 30000;
    }

    void unreadableClock()
    {
        QFETCH(QDateTime, clock);
        QFETCH(int, offset);
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        m_emulator->setDateTime(clock, qint16(offset), 0);
        QSignalSpy read(session.get(), &Upgrader::driverDateTime);
        // Must be set up before the request that causes the warning. It also serves as a check,
        // since QtTest fails the test if the expected message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^unreadable date and time in the reply")));
        session->requestDateTime();
        // The signal is still sent, once, with an invalid time. A view waiting for the answer gets
        // one and can show the time as unknown.
        QCOMPARE(read.size(), 1);
        QVERIFY(!read.at(0).at(0).toDateTime().isValid());
    }

    void clock()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // The controller keeps UTC and two offsets in minutes, the standard one and the one for
        // summer time. 60 and 60 add up to 120 minutes, or 7200 seconds, so 10:00 UTC has to be
        // shown as 12:00.
        m_emulator->setDateTime(QDateTime(QDate(2026, 7, 1), QTime(10, 0, 0), Qt::UTC), 60, 60);
        QSignalSpy read(session.get(), &Upgrader::driverDateTime);
        session->requestDateTime();
        const QDateTime local = read.at(0).at(0).toDateTime();
        QCOMPARE(local.offsetFromUtc(), 7200);
        QCOMPARE(local.time(), QTime(12, 0, 0));
        // Comparing in UTC as well guards against a result that has the right clock face and
        // offset but stands for another moment.
        QCOMPARE(local.toUTC(), QDateTime(QDate(2026, 7, 1), QTime(10, 0, 0), Qt::UTC));

        // Summer time in Warsaw: UTC+2, standard offset +60 minutes.
        const QDateTime warsaw(QDate(2026, 7, 1), QTime(14, 30, 5), QTimeZone("Europe/Warsaw"));
        QSignalSpy set(session.get(), &Upgrader::driverDateTimeSet);
        session->setDateTime(warsaw);
        QCOMPARE(set.at(0).at(0).toBool(), true);
        const uchar expected[] = {
            0x18, 0x0D, 0x00, // code, total length 13
            5, 30, 12,        // second, minute, hour (UTC)
            3,                // Wednesday
            1, 7,             // day, month
            0xEA, 0x07,       // 2026
            60, 0,            // standard offset, minutes
        };
        QCOMPARE(m_emulator->lastDateTimeFrame(), QByteArray(reinterpret_cast<const char*>(expected), 13));
        // Days run from 1 for Monday to 7 for Sunday. The values just outside, 0 and 8, give a
        // text instead of an index out of range.
        QCOMPARE(Upgrader::dayOfWeekToText(0), QStringLiteral("Undefined"));
        QCOMPARE(Upgrader::dayOfWeekToText(8), QStringLiteral("Undefined"));
        QCOMPARE(Upgrader::dayOfWeekToText(7), QStringLiteral("Sunday"));
    }

    void rtcCalibration_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("replies");
        // The byte holds the size in the low five bits and sets 0x20 for a positive value: -5 is
        // 0x05 and 5 is 0x25. Zero has no sign bit. 40 is first limited to 31, which is 0x1F, and
        // with the sign bit gives 0x3F.
        QTest::newRow("-5 with reply") << -5 << 0x05 << true;
        QTest::newRow("5 with reply") << 5 << 0x25 << true;
        QTest::newRow("5 without reply") << 5 << 0x25 << false;
        QTest::newRow("0") << 0 << 0x00 << true;
        QTest::newRow("clamped 40") << 40 << 0x3F << true;
    }

    void rtcCalibration()
    {
        QFETCH(int, value);
        QFETCH(int, byte);
        QFETCH(bool, replies);
        m_emulator->setRtcReplies(replies);
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy set(session.get(), &Upgrader_515_517_296::rtcCalSet);
        // Success is also expected in the row where the controller sends no confirmation. Silence
        // after this command counts as done, and the byte held by the emulator shows that the
        // value did arrive.
        QVERIFY(session->setRTCcal(value));
        QCOMPARE(set.at(0).at(0).toBool(), true);
        QCOMPARE(int(m_emulator->rtcByte()), byte);
        QVERIFY(session->isLoggedIn()); // a missing confirmation is not a lost controller
        QCOMPARE(session->getRTCcal(), qBound(-31, value, 31));
    }

    void rtcCalibrationRefused()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        ControllerEmulator::Fault nack;
        nack.code = 0x19;
        // An explicit refusal differs from the silence allowed in rtcCalibration: here both the
        // return value and the signal must be false.
        nack.kind = ControllerEmulator::Nack;
        nack.param = 3;
        m_emulator->addFault(nack);
        QSignalSpy set(session.get(), &Upgrader_515_517_296::rtcCalSet);
        QVERIFY(!session->setRTCcal(3));
        QCOMPARE(set.at(0).at(0).toBool(), false);
    }

    void timeServer()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        // Without a login the setter returns false and the status query gives 255. That value
        // marks the status as not known and is distinct from the 4 the emulator reports at the
        // end.
        QVERIFY(!session->setNTPserver(QHostAddress("192.168.1.10"), true)); // not logged in
        QCOMPARE(session->getNTPServerStatus(), uint8_t(255));
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        m_emulator->clearReceived();
        QVERIFY(session->setNTPserver(QHostAddress("192.168.1.10"), true));
        // mid(3, 5) skips the code and the two length bytes. The first byte says whether the
        // server is used, and the next four are the address in the order it is written.
        QCOMPARE(m_emulator->received().last().mid(3, 5), QByteArray::fromHex("01c0a8010a")); // use, 192.168.1.10
        QSignalSpy info(session.get(), &Upgrader_515_517_296::NTPserverInfo);
        session->getNTPserver();
        QCOMPARE(info.at(0).at(0).value<QHostAddress>(), QHostAddress("192.168.1.10"));
        QCOMPARE(info.at(0).at(1).toBool(), true);
        m_emulator->setNtpStatus(4);
        QCOMPARE(session->getNTPServerStatus(), uint8_t(4));
    }

    void formatAndReset()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // The file is there so that the empty list at the end proves that the format took place;
        // without it the list would be empty from the start.
        m_emulator->setFile(QStringLiteral("a.bin"), "x");
        QSignalSpy resetOk(session.get(), &Upgrader::resetOk);
        QSignalSpy off(session.get(), &Upgrader::loggedOff);
        // One call does two things: it formats the card and then resets the controller. The reset
        // ends the login, so the session reports loggedOff with true and has to log in again
        // before further use.
        QVERIFY(session->formatSD());
        QCOMPARE(m_emulator->formatCount(), 1);
        QCOMPARE(m_emulator->resetCount(), 1);
        QCOMPARE(resetOk.count(), 1);
        QCOMPARE(off.at(0).at(0).toBool(), true);
        QVERIFY(!session->isLoggedIn());
        QVERIFY(m_emulator->fileNames().isEmpty());
    }

    void resetWaitsAndRelogins()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy progress(session.get(), &Upgrader::sendProgressText);
        QElapsedTimer timer;
        timer.start();
        // The wait is divided into ten rounds, each with one progress text. The bar has nine
        // places and starts with none filled, so the tenth text is the one with nine stars.
        QVERIFY(session->resetRelogin(300, true)); // ten rounds of 30 ms
        QVERIFY(timer.elapsed() >= 300);
        QCOMPARE(progress.count(), 10);
        QCOMPARE(progress.first().at(0).toString(), QStringLiteral("[.........] Waiting for connection after reboot"));
        QCOMPARE(progress.last().at(0).toString(), QStringLiteral("[*********] Waiting for connection after reboot"));
        // Being logged in at the end shows that the login after the wait was made by
        // resetRelogin() itself; the test does not call login() a second time.
        QVERIFY(session->isLoggedIn());
        QCOMPARE(m_emulator->resetCount(), 1);
    }

    void resetBeforeControllerIsBackFailsTheRelogin()
    {
        // The controller stays away for 3000 ms while the session waits only 100 ms, so the login
        // after the wait finds nobody. The call must return false and leave the session logged
        // off, not keep the state it had before the reset.
        m_emulator->setResetDelayMs(3000);
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QVERIFY(!session->resetRelogin(100, true));
        QVERIFY(!session->isLoggedIn());
    }

    void adminPassword()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy changed(session.get(), &Upgrader::adminPasswordChanged);
        QVERIFY(session->changeAdminPassword(Upgrader::passwordToHash(QStringLiteral("new one"))));
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        // The user record has 57 bytes: the name in 0 to 15, the password hash in 16 to 31, flags
        // in 32 to 47, rights in 48 to 55 and the active mark at 56. ADMIN is followed by zeros,
        // which the initial fill supplies.
        QByteArray expected(57, '\0');
        expected.replace(0, 5, "ADMIN");
        expected.replace(16, 16, Upgrader::passwordToHash(QStringLiteral("new one")));
        for (int i = 32; i < 48; ++i)
            expected[i] = char(0xFF); // zone flags
        for (int i = 48; i < 56; ++i)
            expected[i] = 1; // seven rights and the spare byte
        expected[56] = 1;    // active
        // The record follows the three header bytes, so it covers 3 to 59 and the slot number
        // comes at 60.
        QCOMPARE(m_emulator->received().last().mid(3, 57), expected);
        QCOMPARE(LinkFrame::byteAt(m_emulator->received().last(), 60), quint8(2)); // slot 2
        // Logging off first frees the controller's single session. The login with the new password
        // then proves that the controller stored the hash in the form in which a login sends it.
        session->logoff();
        auto again = makeSession<Upgrader_NV515>(*m_emulator, QStringLiteral("ADMIN"), QStringLiteral("new one"));
        QCOMPARE(again->login(), Upgrader::LOGIN_OK);
    }

    void firmwareUpgrade()
    {
        // The filler is not zero, so a transfer that loses or shifts a part of the file cannot
        // pass the comparison below by accident.
        QByteArray image(Firmware::FileSize, '\x11');
        // The description of the image is its last 256 bytes. Clearing the block first leaves a
        // zero after the 19 characters of version text, and zeros in all the fields not set here.
        char* block = image.data() + Firmware::FileSize - 256;
        std::memset(block, 0, 256);
        std::memcpy(block + 16, "2.4.0.0 release 1 2", 19);
        qToLittleEndian<quint16>(0, block + 48); // brand
        qToLittleEndian<quint16>(0, block + 50); // device type
        // The checksum covers everything except its own four bytes at the very end, offset 252 of
        // the block. It has to be computed after text, brand and type are written, and before the
        // encryption, since it describes the plain content.
        qToLittleEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(image.constData()), Firmware::FileSize - 4)),
                                 block + 252);
        // Encrypted in place as the last step. From here on image holds what goes into the file
        // and, unchanged, to the controller; the upload is compared with it below.
        Crypt().encrypt(image.data(), unsigned(image.size()));
        QTemporaryDir dir;
        QFile file(dir.filePath("fw.upg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        Firmware firmware;
        QCOMPARE(firmware.open(file.fileName()), Firmware::Opened);

        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy done(session.get(), &Upgrader_515_517_296::firmwareUpgraded515);
        QSignalSpy percent(session.get(), &Upgrader::percentageUploadChanged);
        session->upgradeFirmware(firmware);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(m_emulator->file(QStringLiteral("upgrade.upg")), image);
        // The file takes 90 %; the reboot wait the rest, from 91 up.
        QCOMPARE(percent.at(percent.count() - 11).at(0).toFloat(), 90.0f);
        QCOMPARE(percent.at(percent.count() - 10).at(0).toFloat(), 91.0f);
        QCOMPARE(percent.last().at(0).toFloat(), 100.0f);
        QVERIFY(session->isLoggedIn());
        QCOMPARE(session->transferMode(), 4);

        // Another controller answers there after the restart: the upgrade fails, naming both
        // serial numbers, and the session leaves it.
        const QString began = Crypt::serialToString(m_emulator->serial());
        ControllerEmulator* emulator = m_emulator.get();
        emulator->setAfterConnectionsLost(
            [emulator] { emulator->setSerial(Crypt::serialFromString(QStringLiteral("21140078"))); });
        // The upload goes through and the emulator restarts, but the serial number changes while
        // the connections are down. The login after the restart notices the difference, so the
        // upgrade as a whole counts as failed.
        session->upgradeFirmware(firmware);
        QCOMPARE(done.last().at(0).toBool(), false);
        QVERIFY(!session->isLoggedIn());
        QVERIFY2(session->lastLoginFailure().contains(QStringLiteral("serial number 21140078, not %1").arg(began)),
                 qPrintable(session->lastLoginFailure()));
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        // A plain login to the same controller works. The comparison of serial numbers belongs to
        // the login that follows a restart and does not bind later logins.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);

        // The brand is changed after the login, and the upgrade still notices it. The check
        // therefore uses what the controller says at the time of the upgrade, not what the login
        // remembered.
        m_emulator->setBrand(2);
        session->upgradeFirmware(firmware);
        QCOMPARE(done.last().at(1).value<Upgrader_515_517_296::UpgradeInfo>(), Upgrader_515_517_296::IncorrectBrand);
        // Brand 2 is still set, so now both brand and type differ from the image. The answer names
        // the type, which means that this mismatch takes precedence over the brand.
        m_emulator->setDeviceType(5);
        m_emulator->clearReceived();
        session->upgradeFirmware(firmware);
        QCOMPARE(done.last().at(1).value<Upgrader_515_517_296::UpgradeInfo>(), Upgrader_515_517_296::IncorrectDevType);
        QCOMPARE(m_emulator->receivedCount(0x04), 0);
    }

    // The session lives on a worker thread and is driven from the test thread by queued calls, the
    // way a window uses it. Results come back as queued signals, while a few state getters are
    // read directly from this thread.
    void sessionOnItsOwnThread()
    {
        // Ownership is released because the session must be deleted on its own thread, not by a
        // smart pointer on this one. The connection of finished to deleteLater takes over that
        // duty and has to be made before the thread ends.
        auto* session = makeSession<Upgrader_NV515>(*m_emulator).release();
        QThread thread;
        thread.setObjectName(QStringLiteral("Upgrader thread"));
        session->moveToThread(&thread);
        connect(&thread, &QThread::finished, session, &QObject::deleteLater);
        thread.start();
        // Counted here, on this thread (a spy records on the session's thread, and may do so
        // before a wait() here has begun).
        QList<Upgrader::LOGIN_RESULT> results;
        int names = 0;
        // Locals are destroyed in reverse order, so the receiver goes before the list and the
        // counter that the lambdas write to. Declared ahead of them, it could still be handed a
        // queued signal after they were gone.
        QObject receiver; // goes first, with whatever is still queued for it
        connect(session, &Upgrader::loginResult, &receiver, [&results](Upgrader::LOGIN_RESULT r) { results << r; });
        connect(session, &Upgrader::driverName, &receiver, [&names] { ++names; });
        QMetaObject::invokeMethod(session, "login", Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 30000);
        QCOMPARE(results.at(0), Upgrader::LOGIN_OK);
        QVERIFY(session->isLoggedIn()); // readable from here
        QCOMPARE(session->lastUserRight(4), 1);
        QTRY_COMPARE_WITH_TIMEOUT(names, 1, 30000); // the login read the name once
        QMetaObject::invokeMethod(session, "requestDriverName", Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(names, 2, 30000);
        // This call blocks until the logoff has been carried out on the session's thread. With a
        // plain queued call, quit() could end the event loop before the controller had been left.
        QMetaObject::invokeMethod(session, "logoff", Qt::BlockingQueuedConnection);
        thread.quit();
        // The thread must have finished before its QThread object goes out of scope, since
        // destroying one that is still running ends the program.
        QVERIFY(thread.wait(5000));
    }

    // A login asked for from another thread is carried out on the session's: the settings
    // change there, before the login. Held by a send, nothing changes: refused at once when
    // the hold is seen first, told by loginRefused when it came between the request and
    // the session's turn.
    void loginRequestedFromAnotherThread()
    {
        ControllerEmulator other(ControllerEmulator::NV515);
        // Account, password and ports all differ from those of m_emulator. Any setting that
        // changes too early, or not at all, can thus be told apart in the checks below.
        other.setUser(1, QStringLiteral("Operator"), QStringLiteral("s3cret"), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(other.start());
        auto* session = makeSession<Upgrader_NV515>(*m_emulator).release();
        session->setTimings(patientTimings());
        QThread thread;
        session->moveToThread(&thread);
        connect(&thread, &QThread::finished, session, &QObject::deleteLater);
        thread.start();
        QList<Upgrader::LOGIN_RESULT> results;
        QStringList refusals;
        QObject receiver;
        connect(session, &Upgrader::loginResult, &receiver, [&results](Upgrader::LOGIN_RESULT r) { results << r; });
        connect(session, &Upgrader::loginRefused, &receiver, [&refusals](const QString& why) { refusals << why; });
        Upgrader::LoginTarget target;
        target.address = other.address();
        target.username = QStringLiteral("Operator");
        target.password = QStringLiteral("s3cret");
        target.ports = {{0, other.loginPort()}, {1, other.commandPort()}};

        // First case: the hold is already there when the request is made, so requestLogin() itself
        // returns false and fills in the reason. No signal is needed, as the caller has its answer
        // at once.
        session->setHeldBySend(true);
        QString refusal;
        QVERIFY(!session->requestLogin(target, false, &refusal));
        QVERIFY(refusal.contains(QStringLiteral("An upload is still running")));
        QCOMPARE(session->loginRefusal(), refusal);

        // The session's thread busy while the request is made; the send takes it meanwhile.
        session->setHeldBySend(false);
        QSemaphore hold;
        // The semaphore starts at zero, so this call blocks the session's thread until release()
        // below. The login request then waits in the queue behind it, which leaves a gap of known
        // length in which to set the hold.
        QMetaObject::invokeMethod(session, [&hold] { hold.acquire(); }, Qt::QueuedConnection);
        QVERIFY(session->requestLogin(target, false, &refusal));
        QVERIFY(refusal.isEmpty());
        session->setHeldBySend(true);
        hold.release();
        // The request had been accepted, so the refusal can only be told by signal. Name and port
        // must still be the old ones: the hold is checked again on the session's thread before any
        // setting is changed.
        QTRY_COMPARE_WITH_TIMEOUT(refusals.size(), 1, 30000);
        QVERIFY(results.isEmpty());
        QCOMPARE(session->getUsername(), QStringLiteral("ADMIN"));
        QCOMPARE(session->getPortNumber(0), m_emulator->loginPort());
        QVERIFY(other.loginNames().isEmpty());

        session->setHeldBySend(false);
        // With the hold gone the same target is accepted, and this time the settings are taken
        // over and the other controller sees exactly one login name.
        QVERIFY(session->requestLogin(target, false));
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 30000);
        QCOMPARE(results.first(), Upgrader::LOGIN_OK);
        QCOMPARE(session->getUsername(), QStringLiteral("Operator")); // readable from here
        QCOMPARE(session->ports(), (QList<int>{other.loginPort(), other.commandPort()}));
        QCOMPARE(other.loginNames(), QStringList{QStringLiteral("Operator")});

        // Without a login: the settings only, on the session's thread.
        Upgrader::LoginTarget back;
        back.address = m_emulator->address();
        back.username = QStringLiteral("ADMIN");
        back.password = m_emulator->adminPassword();
        // Only port 1 is named. Port 0 is not reset, so the list afterwards mixes the login port
        // of the other controller with the command port of this one.
        back.ports = {{1, m_emulator->commandPort()}};
        back.driverNumber = 3;
        session->setLoginTarget(back);
        // An empty call that blocks until it has run. Queued calls run in order, so the settings
        // handed over before it are in place when it returns and can be read from here.
        QMetaObject::invokeMethod(session, [] {}, Qt::BlockingQueuedConnection);
        QCOMPARE(session->getUsername(), QStringLiteral("ADMIN"));
        QCOMPARE(session->ports(), (QList<int>{other.loginPort(), m_emulator->commandPort()}));
        QCOMPARE(session->getDriverNumber(), 3);
        QCOMPARE(results.size(), 1);
        thread.quit();
        QVERIFY(thread.wait(5000));
    }

    // A send holds its session; a login from another session to any controller waits, since
    // no route tells which controller it reaches before the login is made, and a controller
    // keeps one login for this computer. A logoff of a session logged in at the send's device
    // waits too. A panel is free, and so is everything once the hold ends or its session has
    // gone.
    void loginToADeviceAnotherSessionSendsTo_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("sameLoginPort");
        QTest::addColumn<bool>("withSerial");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same address and port") << "127.0.0.1" << true << false << false << true;
        // The same device written as an IPv4 address inside an IPv6 one. Compared as text the two
        // forms differ, so this row fails if the refusal rests on the spelling.
        QTest::newRow("same device, mapped address") << "::ffff:127.0.0.1" << true << false << false << true;
        QTest::newRow("remembered serial, other route") << "localhost" << false << true << false << true;
        QTest::newRow("other login port") << "127.0.0.1" << false << false << false << true;
        QTest::newRow("other address") << "192.0.2.1" << true << false << false << true;
        QTest::newRow("a panel at that place") << "127.0.0.1" << true << true << true << false;
    }

    void loginToADeviceAnotherSessionSendsTo()
    {
        QFETCH(QString, address);
        QFETCH(bool, sameLoginPort);
        QFETCH(bool, withSerial);
        QFETCH(bool, panel);
        QFETCH(bool, refused);
        // In this mode several sessions of this computer can be logged in together. In the default
        // mode the second login would be turned away by the controller itself, and the hold could
        // not be examined.
        m_emulator->setSessionMode(ControllerEmulator::OneLoginPerClient);
        auto sending = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(sending->login(), Upgrader::LOGIN_OK);
        // Logged in there by itself before the send (the controller takes several sessions here).
        auto there = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(there->login(), Upgrader::LOGIN_OK);
        sending->setHeldBySend(true);
        QVERIFY(sending->isDeviceHeldBySend());

        std::unique_ptr<Upgrader> window;
        if (panel)
            window = std::make_unique<Upgrader_NV268>();
        else
            window = makeSession<Upgrader_NV515>(*m_emulator);
        Upgrader::LoginTarget target;
        target.address = address;
        target.username = QStringLiteral("ADMIN");
        target.password = m_emulator->adminPassword();
        // One more than the real login port is enough to make the route look different. Nothing
        // has to listen there, because the refusal must come before any connection is tried.
        target.ports = {{0, sameLoginPort ? m_emulator->loginPort() : m_emulator->loginPort() + 1},
                        {1, m_emulator->commandPort()}};
        target.serialNumber = withSerial ? m_emulator->serial() : 0;
        const QString refusal = window->loginRefusal(target);
        // For the panel this is false, although its target is the same place as in the first row:
        // a session of that kind is not held up by a controller's upload.
        QCOMPARE(refusal.startsWith(QStringLiteral("An upload is under way on connections of its own.")), refused);
        if (refused) {
            QString told;
            QVERIFY(!window->requestLogin(target, false, &told));
            QCOMPARE(told, refusal);
            // Two names, from the sending session and the one beside it, show that the refused
            // login never reached the controller.
            QCOMPARE(m_emulator->loginNames().size(), 2); // the sending session's and the one beside it
        }

        // The one logged in there beside the send: its logoff waits too.
        if (!panel) {
            QVERIFY(there->isDeviceHeldBySend());
            // The hold is switched off, on again, and finally removed by destroying its session.
            // After each step both the session beside it and the waiting one must follow, so
            // neither may keep an earlier answer.
            sending->setHeldBySend(false);
            QVERIFY(!there->isDeviceHeldBySend());
            QVERIFY(window->loginRefusal(target).isEmpty());
            // A held session that goes is no longer asked.
            sending->setHeldBySend(true);
            QVERIFY(there->isDeviceHeldBySend());
            // The session is destroyed while its hold is still set. If the hold outlived it, every
            // later login would be refused with no session left that could lift it.
            sending.reset();
            QVERIFY(!there->isDeviceHeldBySend());
            QVERIFY(window->loginRefusal(target).isEmpty());
        }
    }

    // A controller that keeps one login for this computer: a session that leaves it while
    // another session of ours is logged in there closes its connection without a logoff,
    // and the other's login stays; the last one to leave logs off.
    void noLogoffWhileAnotherSessionIsLoggedInThere()
    {
        m_emulator->setSessionMode(ControllerEmulator::OneLoginPerClient);
        auto first = makeSession<Upgrader_NV515>(*m_emulator);
        auto second = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(first->login(), Upgrader::LOGIN_OK);
        QCOMPARE(second->login(), Upgrader::LOGIN_OK);
        QSignalSpy off(first.get(), &Upgrader::loggedOff);
        // Returns true and reports loggedOff as a normal logoff does, so the caller sees no
        // difference; only the frame count below shows that no logoff was sent.
        QVERIFY(first->logoff());
        QCOMPARE(off.count(), 1);
        QVERIFY(!first->isLoggedIn());
        QCOMPARE(first->upgraderState(), Upgrader::Disconnected);
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 0);
        QVERIFY(m_emulator->isSessionOpen());
        // The session that stayed gets a real answer, and the emulator has refused no request for
        // lack of a login. Together they show that the shared login was never interrupted, not
        // merely that the second session still believes in it.
        QVERIFY(!second->requestSerialNumber().isEmpty());
        QVERIFY(m_emulator->refusedWithoutLogin().isEmpty());
        QVERIFY(second->logoff());
        // The count goes from 0 to 1 only now. Were the last session to skip the logoff too, the
        // controller would stay occupied.
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
        QTRY_VERIFY(!m_emulator->isSessionOpen());
    }

    // A reset through one session ends the controller's login for every session of ours
    // there: each other one shows that it is off; the one that reset logs in again.
    void resetEndsTheOtherSessionsLoginThere()
    {
        m_emulator->setSessionMode(ControllerEmulator::OneLoginPerClient);
        auto resetting = makeSession<Upgrader_NV515>(*m_emulator);
        auto other = makeSession<Upgrader_NV515>(*m_emulator);
        ControllerEmulator elsewhere(ControllerEmulator::NV515);
        QVERIFY(elsewhere.start());
        // The control case: a session at a different controller, logged in at the same time. A
        // reset that marked all sessions of the program as off would show up here.
        auto apart = makeSession<Upgrader_NV515>(elsewhere);
        for (Upgrader_NV515* session : {resetting.get(), other.get(), apart.get()})
            QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy off(other.get(), &Upgrader::loggedOff);
        QVERIFY(resetting->resetRelogin());
        // The other session hears of the reset through its signal, possibly only once events are
        // processed, hence the polling. Exactly one loggedOff is expected.
        QTRY_COMPARE(off.count(), 1);
        QVERIFY(!other->isLoggedIn());
        QCOMPARE(other->upgraderState(), Upgrader::Disconnected);
        QVERIFY(resetting->isLoggedIn());
        // A controller with a serial of its own is another one.
        QVERIFY(apart->isLoggedIn());
    }

    // Reset and relogin, or a firmware upgrade, whose login after the restart reaches another
    // controller (the address taken over, a forward since changed), or the same one answering
    // its serial, 0 included: another serial fails the login naming both and leaves no login
    // there; the same serial is logged in again. Where another session of ours is logged in to
    // the other controller, the failed login leaves without a logoff, which would end that one's.
    // A controller of serial 0 that refuses the network query, which tells its MAC address, at
    // some of the job's logins (every time, the first only, until its restart, only after it) is
    // reached by the same route after the restart, and the job completes. Where its MAC address
    // is known before the restart (asked again before the job's first write, the login having
    // got none), another controller of serial 0 answering after it with a MAC address of its
    // own ends the job, naming it.
    void resetAndReloginComparesTheSerial_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<quint32>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<QString>("refused"); // the network query (empty: never)
        QTest::addColumn<bool>("otherOfSerialZero");
        const QString reset = QStringLiteral("reset and relogin");
        // The zero is written as 0u so that both values are quint32. QtTest requires the exact
        // type of the column, and a plain 0 would be an int; the rows further down write it the
        // same way.
        for (const quint32 before : {Crypt::serialFromString(QStringLiteral("16230555")), 0u}) {
            for (const char* after : {"another controller", "itself"})
                QTest::addRow("%s, %s", before ? "a serial" : "serial 0", after)
                    << reset << before << QString::fromLatin1(after) << false << QString() << false;
        }
        QTest::addRow("another controller, a session logged in there")
            << reset << Crypt::serialFromString(QStringLiteral("16230555")) << QStringLiteral("another controller")
            << true << QString() << false;
        for (const QString& job : {reset, QStringLiteral("firmware upgrade")}) {
            for (const QString& when : macqueryrefusal::cases())
                QTest::addRow("%s, serial 0, itself, MAC address refused %s", qPrintable(job), qPrintable(when))
                    << job << 0u << QStringLiteral("itself") << false << when << false;
            QTest::addRow("%s, serial 0, another controller of serial 0, MAC address refused first only", qPrintable(job))
                << job << 0u << QStringLiteral("another controller") << false << QStringLiteral("first only") << true;
        }
    }

    // The session reaches its controller through a forward, so the address and ports it uses stay
    // the same while the device behind them can change. Each row does a job that includes a
    // restart and checks who answers the login after it.
    void resetAndReloginComparesTheSerial()
    {
        QFETCH(QString, job);
        QFETCH(quint32, before);
        QFETCH(QString, after);
        QFETCH(bool, beside);
        QFETCH(QString, refused);
        QFETCH(bool, otherOfSerialZero);
        m_emulator->setSerial(before);
        // Both controllers get the same account with the same password and rights. The login after
        // the restart would therefore succeed on either, and only the comparison of identities can
        // make it fail.
        m_emulator->setUser(2, QStringLiteral("ADMIN"), m_emulator->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        ControllerEmulator stranger(ControllerEmulator::NV515);
        if (otherOfSerialZero)
            stranger.setSerial(0);
        stranger.setUser(2, QStringLiteral("ADMIN"), m_emulator->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(stranger.start());
        // The other controller keeps one login for this computer, which the session beside shares.
        stranger.setSessionMode(ControllerEmulator::OneLoginPerClient);
        auto there = makeSession<Upgrader_NV515>(stranger, QStringLiteral("ADMIN"), m_emulator->adminPassword());
        if (beside)
            QCOMPARE(there->login(), Upgrader::LOGIN_OK);
        TcpForward forward;
        QVERIFY(forward.start({m_emulator->loginPort(), m_emulator->commandPort()}));
        // The refusals are set up before the first login, because some rows count from it: in the
        // row with first only, that login must be the one that gets no MAC address.
        if (!refused.isEmpty())
            macqueryrefusal::arm(*m_emulator, refused);
        // The switch happens when the connections drop at the restart. Made earlier, it would send
        // part of the job itself to the other controller; made later, the new login could still
        // reach the first one.
        if (after == QLatin1String("another controller"))
            m_emulator->setAfterConnectionsLost(
                [&forward, &stranger] { forward.setTargets({stranger.loginPort(), stranger.commandPort()}); });
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        session->setPortNumber(0, forward.port(0));
        session->setPortNumber(1, forward.port(1));
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // Created after the first login, so the only entry it may hold is that of the login after
        // the restart.
        QSignalSpy results(session.get(), &Upgrader::loginResultWithData);
        bool relogged = false;
        if (job == QLatin1String("firmware upgrade")) {
            QTemporaryDir dir;
            QFile file(dir.filePath(QStringLiteral("fw.upg")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(nvtest::firmwareImage("2.4.0.0 release 1 2"));
            file.close();
            Firmware firmware;
            QCOMPARE(firmware.open(file.fileName()), Firmware::Opened);
            QSignalSpy upgraded(session.get(), &Upgrader_515_517_296::firmwareUpgraded515);
            session->upgradeFirmware(firmware);
            QCOMPARE(upgraded.count(), 1);
            relogged = upgraded.first().first().toBool();
            QVERIFY(m_emulator->hasFile(QStringLiteral("upgrade.upg")));
        } else {
            relogged = session->resetRelogin(false);
        }
        QCOMPARE(m_emulator->resetCount(), 1);
        // Rows in which the same controller comes back end here: the job succeeds and the serial
        // number is unchanged, 0 included. A serial of 0 must not be read as a missing one that
        // fails the comparison.
        if (after == QLatin1String("itself")) {
            QVERIFY2(relogged, qPrintable(session->lastLoginFailure()));
            QVERIFY(session->isLoggedIn());
            QCOMPARE(session->getSerialNumber(), before);
            return;
        }
        QVERIFY(!relogged);
        QVERIFY(!session->isLoggedIn());
        QCOMPARE(session->loginError(), Upgrader::LOGIN_OTHER_CONTROLLER);
        // Two of serial 0 are named by their MAC addresses.
        const QString named = otherOfSerialZero
            ? QStringLiteral("The controller that answered the login again has serial number %1 and MAC address ")
                  .arg(Crypt::serialToString(0))
            : QStringLiteral("The controller that answered the login again has serial number %1, not %2 as when this "
                             "began")
                  .arg(Crypt::serialToString(stranger.serial()), Crypt::serialToString(before));
        QVERIFY2(session->lastLoginFailure().startsWith(named), qPrintable(session->lastLoginFailure()));
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).value<Upgrader::LOGIN_RESULT>(), Upgrader::LOGIN_OTHER_CONTROLLER);
        QVERIFY(results.first().at(1).value<Upgrader::LoginData>().failure.startsWith(named));
        // The login was refused in time: the other controller received no file and was not reset,
        // so no part of the job was carried out on it.
        QVERIFY(stranger.writtenFiles().isEmpty());
        QCOMPARE(stranger.resetCount(), 0);
        // Another session of this program shares the login there. The failed one must leave
        // without a logoff, and the request below shows that the remaining session still gets
        // answers.
        if (beside) {
            QCOMPARE(stranger.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 0);
            QVERIFY(stranger.isSessionOpen());
            QVERIFY(there->isLoggedIn());
            QCOMPARE(there->requestSerialNumber(), Crypt::serialToString(stranger.serial()));
            QVERIFY(stranger.refusedWithoutLogin().isEmpty());
            return;
        }
        // The other controller is left without a login of ours.
        QTRY_VERIFY(!stranger.isSessionOpen());
        // Without a session beside it, the failed login has to be taken back by exactly one
        // logoff, or the other controller would remain occupied.
        QCOMPARE(stranger.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
    }

    // After a logoff, what the window asked for meanwhile (name, versions, device information,
    // time server, clock calibration, network settings and the rest) sends nothing: no new
    // connection without a login. A remote event needs no login and still goes.
    // A logoff whose answer never comes, is refused or cannot go out leaves the session off
    // all the same, and says the logoff failed: the window shows Disconnected, as it is.
    void unansweredLogoffLeavesTheSessionOff_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("silent") << int(ControllerEmulator::Silence);
        QTest::newRow("refused") << int(ControllerEmulator::Nack);
        QTest::newRow("closed") << int(ControllerEmulator::DropConnection);
        // -1 is not a fault of the emulator but tells the test to stop it altogether, so the
        // logoff finds no controller at all.
        QTest::newRow("controller gone") << -1;
    }

    void unansweredLogoffLeavesTheSessionOff()
    {
        QFETCH(int, kind);
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        if (kind < 0)
            m_emulator->stop();
        else
            m_emulator->addFault({Upgrader_515_517_296::CMD_LOGOFF, ControllerEmulator::FaultKind(kind), 3, 0, 1});
        QSignalSpy off(session.get(), &Upgrader::loggedOff);
        // False says that the controller did not confirm, not that the session is still on. The
        // checks below require the session to be off all the same, with every loggedOff signal
        // carrying false.
        QVERIFY(!session->logoff());
        QVERIFY(!session->isLoggedIn());
        QCOMPARE(session->upgraderState(), Upgrader::Disconnected);
        QVERIFY(!off.isEmpty());
        for (const QList<QVariant>& told : off)
            QCOMPARE(told.first().toBool(), false);
        QVERIFY(Upgrader::loginUnderWay(false).isEmpty());
    }

    void nothingGoesOutAfterTheLogoff()
    {
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QVERIFY(session->logoff());
        // Waits until the controller has closed its session before the list is cleared. Otherwise
        // frames of the logoff could still arrive and be counted against the requests below.
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        m_emulator->clearReceived();
        QSignalSpy names(session.get(), &Upgrader::driverName);
        session->requestDriverName();
        session->requestFirmwareVersion();
        // Requests with a result give their failure value: an empty serial number here, false for
        // the clock calibration, the rights and the reset below.
        QCOMPARE(session->requestSerialNumber(), QString());
        session->getNTPserver();
        session->getRTCcal();
        session->requestNetConfig();
        session->setDriverName(QStringLiteral("Hall"));
        QVERIFY(!session->setRTCcal(3));
        session->setNetConfig(DriverInfo());
        QVERIFY(!session->requestCurrentUserRights());
        QVERIFY(!session->reset());
        QCOMPARE(names.count(), 0);
        // The emulator must have seen no frame at all. It would refuse such requests anyway, but a
        // request that went out would have opened a connection without a login.
        QCOMPARE(m_emulator->received(), QList<QByteArray>());

        // The exception: one frame with code 0x2B goes out although the session is logged off, and
        // the count of 1 also shows that no login was made for it.
        session->runEventCode(16, 0);
        QCOMPARE(m_emulator->received().size(), 1);
        QCOMPARE(quint8(m_emulator->received().first().at(0)), quint8(0x2B));

        // Logged in again, the same requests go out and are answered.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        m_emulator->clearReceived();
        // The new login adds its own reading of the name, so the count is taken after it. The
        // request that follows must then add exactly one.
        const int named = names.count(); // the login reads the name too
        session->requestDriverName();
        QCOMPARE(names.count(), named + 1);
        QCOMPARE(m_emulator->refusedWithoutLogin(), QList<quint8>());
    }
};

NV_TEST_GUILESS_MAIN(TestControllerSession)
#include "tst_controllersession.moc"
