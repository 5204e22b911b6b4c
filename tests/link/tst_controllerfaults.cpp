#include "link/crypt.h"
#include "link/linkframe.h"
#include "sessionfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace linktest;

// A command that meets a fault ends within its wait (about a second here) and never hangs;
// the ceiling is generous so that a loaded machine cannot fail it.
constexpr qint64 NoHangMs = 30000;

Q_DECLARE_METATYPE(ControllerEmulator::FaultKind)

// Every fault a controller or the network can produce ends in the command's failure
// result within its wait, never in a hang or a crash.
class TestControllerFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_emulator;
    std::unique_ptr<Upgrader_NV515> m_session;

    void addFault(int code, ControllerEmulator::FaultKind kind, int param = 0, int skip = 0, int count = -1)
    {
        ControllerEmulator::Fault fault;
        fault.code = code;
        fault.kind = kind;
        fault.param = param;
        fault.skip = skip;
        fault.count = count;
        m_emulator->addFault(fault);
    }

private slots:
    void init()
    {
        m_emulator = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_emulator->start());
        m_session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
    }

    void cleanup()
    {
        m_session.reset();
        m_emulator.reset();
    }

    void faultyReply_data()
    {
        QTest::addColumn<ControllerEmulator::FaultKind>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<bool>("answered");    // driverName emitted
        QTest::addColumn<bool>("stillLogged"); // the session still counts as logged in
        QTest::addColumn<bool>("nextWorks");   // the next command succeeds
        // The session gave the connection up: closed, and nothing goes out before a new login.
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("silence") << ControllerEmulator::Silence << 0 << false << false << true << true;
        QTest::newRow("nack") << ControllerEmulator::Nack << 4 << false << true << true << false;
        QTest::newRow("dropped") << ControllerEmulator::DropConnection << 0 << false << false << false << false;
        QTest::newRow("split, in time") << ControllerEmulator::SplitFrames << 50 << true << true << true << false;
        // A reply that cannot be framed leaves bytes the next request would take for its
        // answer (the other half comes after the test): the connection is given up.
        QTest::newRow("split, too late") << ControllerEmulator::SplitFrames << 60000 << false << false << true << true;
        QTest::newRow("cut short") << ControllerEmulator::CutShort << 0 << false << false << true << true;
        QTest::newRow("cut short, then closed") << ControllerEmulator::CutShortClose << 0 << false << false << true << true;
        QTest::newRow("reset") << ControllerEmulator::ResetConnection << 0 << false << false << true << true;
        QTest::newRow("corrupt length") << ControllerEmulator::CorruptLength << 0 << false << false << true << true;
        QTest::newRow("bad length") << ControllerEmulator::BadLength << 0 << false << false << true << true;
        // A whole frame of the wrong kind keeps the connection framed: the session goes on.
        QTest::newRow("wrong code") << ControllerEmulator::WrongCode << 0 << false << true << true << false;
        QTest::newRow("oversized") << ControllerEmulator::Oversized << 0 << false << true << true << false;
        QTest::newRow("slow, in time") << ControllerEmulator::SlowReply << 200 << true << true << true << false;
        QTest::newRow("slow, too late") << ControllerEmulator::SlowReply << 2000 << false << false << true << true;
    }

    void faultyReply()
    {
        QFETCH(ControllerEmulator::FaultKind, kind);
        QFETCH(int, param);
        QFETCH(bool, answered);
        QFETCH(bool, stillLogged);
        QFETCH(bool, nextWorks);
        QFETCH(bool, givenUp);
        addFault(0x1D, kind, param, 0, 1);
        QSignalSpy name(m_session.get(), &Upgrader::driverName);
        QSignalSpy off(m_session.get(), &Upgrader::loggedOff);
        QElapsedTimer timer;
        timer.start();
        m_session->requestDriverName();
        QVERIFY(timer.elapsed() < NoHangMs);
        QCOMPARE(name.count(), answered ? 1 : 0);
        QCoreApplication::processEvents(); // a dropped connection is noticed here
        QCOMPARE(m_session->isLoggedIn(), stillLogged);
        QCOMPARE(m_session->upgraderState(), stillLogged ? Upgrader::LoggedIn : Upgrader::Disconnected);
        if (!stillLogged) {
            QVERIFY(off.count() >= 1);
            QCOMPARE(off.last().at(0).toBool(), false);
        }
        if (givenUp) {
            QCOMPARE(m_session->socket()->state(), QAbstractSocket::UnconnectedState);
            // The login's logoff, owed, asks the controller on a connection of its own first:
            // answered, it goes; refused (the controller ended the login with the connection), it
            // stays owed, since the refusal did not say which controller it came from.
            QTRY_VERIFY_WITH_TIMEOUT(noLogoffOwedAt(*m_emulator) || owedLogoffHasAskedAt(*m_emulator), 10000);
            // Whatever asks without looking at the login sends nothing on it.
            const int before = framesBesideQuestions(*m_emulator);
            m_session->setLogged(true);
            QCOMPARE(m_session->requestSerialNumber(), QString());
            QCOMPARE(framesBesideQuestions(*m_emulator), before);
            QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
            // The new login tells its controller: whatever of the old one was owed there is left to it.
            QTRY_VERIFY_WITH_TIMEOUT(noLogoffOwedAt(*m_emulator), 10000);
        }
        // The next exchange: a late reply or a half frame may still sit in the connection.
        m_session->setLogged(true);
        timer.restart();
        const QString serial = m_session->requestSerialNumber();
        QVERIFY(timer.elapsed() < NoHangMs);
        QCOMPARE(!serial.isEmpty(), nextWorks);
        if (nextWorks)
            QCOMPARE(serial, Crypt::serialToString(m_emulator->serial()));
    }

    // A reply that comes after its wait ran out, while the next request waits for its own,
    // is not taken for the next one's.
    void lateReplyIsNotTheNextOnesAnswer()
    {
        addFault(0x1D, ControllerEmulator::SlowReply, 1500, 0, 1);
        addFault(0x06, ControllerEmulator::SlowReply, 3000, 0, 1); // comes after the late 0x1D
        m_emulator->setFile(QStringLiteral("a"), QByteArray("abc"));
        QSignalSpy name(m_session.get(), &Upgrader::driverName);
        m_session->requestDriverName();
        QCOMPARE(name.count(), 0);
        // The silence closed the connection; the late reply cannot reach the next one.
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
        name.clear(); // the login asks for the name too
        QCOMPARE(m_session->requestFileChecksum(QStringLiteral("a")), Crypt::crc32c(QByteArray("abc")));
        // And the one after that gets its own too.
        m_session->requestDriverName();
        QCOMPARE(name.count(), 1);
        QCOMPARE(name.at(0).at(0).toString(), QStringLiteral("Emulated"));
    }

    // TCP may hand a reply over in any pieces: the reply is gathered by its bytes until it is
    // whole, at login and in the middle of a transfer.
    void repliesInPieces_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("1 byte") << 1;
        QTest::newRow("32 bytes") << 32;
    }

    void repliesInPieces()
    {
        QFETCH(int, piece);
        QVERIFY(m_session->logoff());
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        addFault(-1, ControllerEmulator::Pieces, piece);
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QSignalSpy text(session.get(), &Upgrader::sendText);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(session->getDeviceType(), DEVICE_NV515);
        QCOMPARE(session->getName(), QStringLiteral("Emulated"));
        const QByteArray data = pattern(3000);
        QVERIFY(session->writeFile(QStringLiteral("big.bin"), data.constData(), data.size()));
        QCOMPARE(m_emulator->file(QStringLiteral("big.bin")), data);
        std::vector<quint8> read;
        QVERIFY(session->readFile(QStringLiteral("big.bin"), read));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.data()), int(read.size())), data);
        QVERIFY(session->isLoggedIn());
        for (const QList<QVariant>& line : qAsConst(text))
            QVERIFY2(!line.at(0).toString().contains(QStringLiteral("Error")), qPrintable(line.at(0).toString()));
    }

    // A first reply that cannot be read is reported as such; only a readable reply that names
    // another model is a wrong model.
    void unreadableFirstReply_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("result");
        const int unreadable = Upgrader::LOGIN_REPLY_UNREADABLE;
        QTest::newRow("login: bad length") << 0x00 << int(ControllerEmulator::BadLength) << 0 << unreadable;
        QTest::newRow("login: garbage") << 0x00 << int(ControllerEmulator::WrongCode) << 0 << unreadable;
        QTest::newRow("login: refused") << 0x00 << int(ControllerEmulator::Nack) << 4 << int(Upgrader::LOGIN_UNKNOWN_ERROR);
        QTest::newRow("device: bad length") << 0x26 << int(ControllerEmulator::BadLength) << 0 << unreadable;
        QTest::newRow("device: cut short") << 0x26 << int(ControllerEmulator::ShortFrame) << 100 << unreadable;
        QTest::newRow("device: length beyond data") << 0x26 << int(ControllerEmulator::CorruptLength) << 0 << unreadable;
        QTest::newRow("device: garbage") << 0x26 << int(ControllerEmulator::WrongCode) << 0 << unreadable;
        QTest::newRow("device: silence") << 0x26 << int(ControllerEmulator::Silence) << 0
                                         << int(Upgrader::LOGIN_UNKNOWN_ERROR);
    }

    void unreadableFirstReply()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, param);
        QFETCH(int, result);
        QVERIFY(m_session->logoff());
        addFault(code, ControllerEmulator::FaultKind(kind), param, 0, 1);
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QSignalSpy text(session.get(), &Upgrader::sendText);
        QCOMPARE(int(session->login()), result);
        const bool said = std::any_of(text.cbegin(), text.cend(), [](const QList<QVariant>& line) {
            return line.at(0).toString() == QStringLiteral("The controller's reply could not be read");
        });
        QCOMPARE(said, result == Upgrader::LOGIN_REPLY_UNREADABLE);
        // The controller is fine: the next login works.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
    }

    // The controller takes the login and its answer is lost: silent, cut, closed, reset,
    // unreadable, of another code, or only late (a slow route). The controller may hold the
    // login, so the session ends it with a logoff, which needs none: on a controller that
    // refuses a second login, a fresh session logs in at once. The same for an answer lost
    // at a query after the login was accepted.
    void lostLoginAnswerLeavesNoLoginBehind_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("mode");
        using C = ControllerEmulator;
        const QList<QPair<const char*, QPair<int, int>>> spoils = {
            {"silent", {C::Silence, 0}},          {"cut short", {C::CutShort, 0}},
            {"cut and closed", {C::CutShortClose, 0}}, {"closed", {C::DropConnection, 0}},
            {"reset", {C::ResetConnection, 0}},   {"bad length", {C::BadLength, 0}},
            {"length beyond data", {C::CorruptLength, 0}}, {"another code", {C::WrongCode, 0}},
            {"late", {C::SlowReply, 1500}}};
        const QList<QPair<const char*, QPair<int, int>>> queries = {
            {"login", {Upgrader_515_517_296::CMD_LOGIN, 0}},
            {"serial number", {Upgrader_515_517_296::CMD_GET_DEVICE_INFO, 2}}};
        for (const int mode : {int(C::RefuseSecondLogin), int(C::OneLoginPerClient)})
            for (const auto& query : queries)
                for (const auto& spoil : spoils)
                    QTest::addRow("%s, %s, %s", mode == C::RefuseSecondLogin ? "one login" : "per client", query.first,
                                  spoil.first)
                        << query.second.first << query.second.second << spoil.second.first << spoil.second.second
                        << mode;
    }

    void lostLoginAnswerLeavesNoLoginBehind()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QFETCH(int, kind);
        QFETCH(int, param);
        QFETCH(int, mode);
        QVERIFY(m_session->logoff());
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
        m_emulator->setSessionMode(ControllerEmulator::SessionMode(mode));
        addFault(code, ControllerEmulator::FaultKind(kind), param, skip, 1);
        auto failing = makeSession<Upgrader_NV515>(*m_emulator);
        QVERIFY(failing->login() != Upgrader::LOGIN_OK);
        QVERIFY(!failing->isLoggedIn());
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 2);
        QVERIFY(!m_emulator->isSessionOpen());
        auto fresh = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(fresh->login(), Upgrader::LOGIN_OK);
    }

    // A login is OK only once every query it makes after the controller accepted it has its
    // answer. A reply lost there gives the controller up: the login fails with its reason,
    // the session never counted as logged in, whoever follows it hears it is off, the
    // connection is closed on both sides, and the next login works.
    void lostIdentityReplyFailsTheLogin_data() { addLostIdentityRows(true); }

    void lostIdentityReplyFailsTheLogin()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QFETCH(int, kind);
        const int result = lostReplyResult(kind);
        // An NV296 slave is asked its number too.
        const bool slave = code == Upgrader_515_517_296::CMD_GET_DRIVER_NUMBER;
        QVERIFY(m_session->logoff());
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        ControllerEmulator slaveController(ControllerEmulator::NV296);
        slaveController.setDeviceType(DEVICE_NV296_SLAVE);
        slaveController.setDriverNumber(2);
        QVERIFY(slaveController.start());
        ControllerEmulator& controller = slave ? slaveController : *m_emulator;
        controller.addFault(faultAt(code, ControllerEmulator::FaultKind(kind), skip));
        std::unique_ptr<Upgrader_515_517_296> session = makeSession515OrSlave(controller, slave);

        QSignalSpy results(session.get(), &Upgrader::loginResult);
        QSignalSpy withData(session.get(), &Upgrader::loginResultWithData);
        QSignalSpy logged(session.get(), &Upgrader::loggedChanged);
        QSignalSpy loggedIn(session.get(), &Upgrader::loggedIn);
        QSignalSpy off(session.get(), &Upgrader::loggedOff);
        QSignalSpy text(session.get(), &Upgrader::sendText);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(int(session->login()), result);
        QVERIFY(timer.elapsed() < NoHangMs);
        QCOMPARE(results.count(), 1);
        QCOMPARE(int(results.at(0).at(0).value<Upgrader::LOGIN_RESULT>()), result);
        QCOMPARE(int(session->loginError()), result);
        // The reason names the query and what happened there.
        QCOMPARE(withData.count(), 1);
        const QString failure = withData.at(0).at(1).value<Upgrader::LoginData>().failure;
        QVERIFY2(failure.contains(lostReplyTold(kind)), qPrintable(failure));
        QVERIFY2(failure.contains(QStringLiteral(" %1 query").arg(identityQueryText(code, skip))), qPrintable(failure));
        QCOMPARE(session->lastLoginFailure(), failure);
        QVERIFY(!session->isLoggedIn());
        QCOMPARE(session->upgraderState(), Upgrader::Disconnected);
        for (const QList<QVariant>& change : qAsConst(logged))
            QVERIFY(!change.at(0).toBool());
        QCOMPARE(loggedIn.count(), 0);
        for (const QList<QVariant>& line : qAsConst(text))
            QVERIFY(line.at(0).toString() != QLatin1String("Login OK"));
        QVERIFY(!off.isEmpty());
        QCOMPARE(off.last().at(0).toBool(), false);
        QCOMPARE(session->socket()->state(), QAbstractSocket::UnconnectedState);
        QTRY_VERIFY(!controller.isSessionOpen());
        // Nothing goes out on the lost login.
        const int before = controller.received().size();
        QCOMPARE(session->requestSerialNumber(), QString());
        QCOMPARE(controller.received().size(), before);

        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QVERIFY(session->isLoggedIn());
        QCOMPARE(session->getSerialNumber(), controller.serial());
    }

    // A refused answer to a query that decides which controller it is (the serial number),
    // whether a configuration fits it (the firmware version) or what the account may do (the
    // rights) fails the login with its reason, and closes it without telling a logoff; the
    // name, the brand, the number and the hub may be refused and stay empty.
    void refusedIdentityReply_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("skip");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("query");
        QList<IdentityQuery> queries = identityQueries();
        queries.append(slaveNumberQuery());
        for (const IdentityQuery& query : qAsConst(queries))
            QTest::newRow(query.name) << query.code << query.skip << query.required << QString::fromLatin1(query.query);
    }

    void refusedIdentityReply()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QFETCH(bool, required);
        QFETCH(QString, query);
        QVERIFY(m_session->logoff());
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        const bool slave = code == Upgrader_515_517_296::CMD_GET_DRIVER_NUMBER;
        ControllerEmulator controller(slave ? ControllerEmulator::NV296 : ControllerEmulator::NV515);
        if (slave) {
            controller.setDeviceType(DEVICE_NV296_SLAVE);
            controller.setDriverNumber(2);
        }
        controller.setBrand(2);
        QVERIFY(controller.start());
        std::unique_ptr<Upgrader_515_517_296> session = makeSession515OrSlave(controller, slave);
        // A first login reads every value, so that none of it can stand for the next one's.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QVERIFY(session->logoff());
        QTRY_VERIFY(!controller.isSessionOpen());
        controller.addFault(faultAt(code, ControllerEmulator::Nack, skip, 1, 4));

        QSignalSpy withData(session.get(), &Upgrader::loginResultWithData);
        QSignalSpy off(session.get(), &Upgrader::loggedOff);
        QSignalSpy text(session.get(), &Upgrader::sendText);
        QSignalSpy names(session.get(), &Upgrader::driverName);
        const Upgrader::LOGIN_RESULT result = session->login();
        for (const QList<QVariant>& line : qAsConst(text))
            QVERIFY(line.at(0).toString() != QLatin1String("Logoff OK"));
        for (const QList<QVariant>& change : qAsConst(off))
            QVERIFY(!change.at(0).toBool());
        QCOMPARE(withData.count(), 1);
        if (required) {
            QCOMPARE(result, Upgrader::LOGIN_UNKNOWN_ERROR);
            QCOMPARE(withData.at(0).at(1).value<Upgrader::LoginData>().failure,
                     QStringLiteral("The controller refused the %1 query (reason 4: NACK_REASON_UNKNOWN_COMMAND).")
                         .arg(query));
            QVERIFY(!session->isLoggedIn());
            QCOMPARE(session->upgraderState(), Upgrader::Disconnected);
            // Nothing this login did not read is offered as the controller's.
            QVERIFY(session->isUpgradeRequired() != Upgrader::OutdatedFirmware);
            if (code == Upgrader_515_517_296::CMD_GET_VERSION_INFO)
                QCOMPARE(int(session->isUpgradeRequired()), int(Upgrader::UnknownVersion));
            QCOMPARE(session->getSerialNumber(), 0u);
            QCOMPARE(session->lastUserRight(3), 0);
            // The controller's side of the login is closed.
            QTRY_VERIFY(!controller.isSessionOpen());
        } else {
            QCOMPARE(result, Upgrader::LOGIN_OK);
            QVERIFY(session->isLoggedIn());
            QCOMPARE(session->getSerialNumber(), controller.serial());
            QCOMPARE(int(session->isUpgradeRequired()), int(Upgrader::SoftwareCompatible));
            QCOMPARE(session->getName().isEmpty(), code == Upgrader_515_517_296::CMD_GET_DRIVER_NAME);
            QCOMPARE(session->getBrand(), code == Upgrader_515_517_296::CMD_GET_DEVICE_INFO ? -1 : 2);
            QCOMPARE(session->getDriverNumber(), slave ? -1 : 0);
            // Followers hear the name this login read, an empty one when it was refused.
            QCOMPARE(names.count(), 1);
            QCOMPARE(names.at(0).at(0).toString(), session->getName());
        }
        // The controller is fine: the next login reads it all.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(session->getName(), QStringLiteral("Emulated"));
        QCOMPARE(session->getBrand(), 2);
        QCOMPARE(session->getSerialNumber(), controller.serial());
        QCOMPARE(session->getDriverNumber(), slave ? 2 : 0);
    }

    // A whole answer with another request's code is no answer and no refusal: it cannot be
    // read, at the login port and at every query after it, and the session is given up.
    void otherCodeIsUnreadable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("skip");
        QTest::newRow("login") << int(Upgrader_515_517_296::CMD_LOGIN) << 0;
        QTest::newRow("device information") << int(Upgrader_515_517_296::CMD_GET_DEVICE_INFO) << 0;
        QList<IdentityQuery> queries = identityQueries();
        queries.append(slaveNumberQuery());
        for (const IdentityQuery& query : qAsConst(queries))
            QTest::newRow(query.name) << query.code << query.skip;
    }

    void otherCodeIsUnreadable()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QVERIFY(m_session->logoff());
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        const bool slave = code == Upgrader_515_517_296::CMD_GET_DRIVER_NUMBER;
        ControllerEmulator controller(slave ? ControllerEmulator::NV296 : ControllerEmulator::NV515);
        if (slave)
            controller.setDeviceType(DEVICE_NV296_SLAVE);
        QVERIFY(controller.start());
        controller.addFault(faultAt(code, ControllerEmulator::WrongCode, skip, 1));
        std::unique_ptr<Upgrader_515_517_296> session = makeSession515OrSlave(controller, slave);
        QSignalSpy withData(session.get(), &Upgrader::loginResultWithData);
        QSignalSpy text(session.get(), &Upgrader::sendText);
        QCOMPARE(session->login(), Upgrader::LOGIN_REPLY_UNREADABLE);
        QCOMPARE(withData.count(), 1);
        QCOMPARE(withData.at(0).at(1).value<Upgrader::LoginData>().failure,
                 QStringLiteral("The controller's answer to the %1 query could not be read: it carries the code 0x7e.")
                     .arg(identityQueryText(code, skip)));
        for (const QList<QVariant>& line : qAsConst(text))
            QVERIFY(line.at(0).toString() != QLatin1String("Logoff OK"));
        QVERIFY(!session->isLoggedIn());
        QCOMPARE(session->upgraderState(), Upgrader::Disconnected);
        QCOMPARE(session->socket()->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
    }

    // The login port's own answer lost or refused says so.
    void loginAnswerNamed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("failure");
        QTest::newRow("silent") << int(ControllerEmulator::Silence) << int(Upgrader::LOGIN_UNKNOWN_ERROR)
                                << "The controller did not answer the login query.";
        QTest::newRow("closed") << int(ControllerEmulator::DropConnection) << int(Upgrader::LOGIN_UNKNOWN_ERROR)
                                << "The controller closed the connection at the login query.";
        QTest::newRow("reset") << int(ControllerEmulator::ResetConnection) << int(Upgrader::LOGIN_UNKNOWN_ERROR)
                               << "The controller closed the connection at the login query.";
        QTest::newRow("cut short") << int(ControllerEmulator::CutShort) << int(Upgrader::LOGIN_REPLY_UNREADABLE)
                                   << "The controller's answer to the login query could not be read.";
        QTest::newRow("refused") << int(ControllerEmulator::Nack) << int(Upgrader::LOGIN_UNKNOWN_ERROR)
                                 << "The controller refused the login query (reason 4: NACK_REASON_UNKNOWN_COMMAND).";
    }

    void loginAnswerNamed()
    {
        QFETCH(int, kind);
        QFETCH(int, result);
        QFETCH(QString, failure);
        QVERIFY(m_session->logoff());
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        m_emulator->setSessionMode(ControllerEmulator::OneLoginPerClient);
        addFault(Upgrader_515_517_296::CMD_LOGIN, ControllerEmulator::FaultKind(kind), 4, 0, 1);
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        QSignalSpy withData(session.get(), &Upgrader::loginResultWithData);
        QCOMPARE(int(session->login()), result);
        QCOMPARE(withData.count(), 1);
        QCOMPARE(withData.at(0).at(1).value<Upgrader::LoginData>().failure, failure);
        QCOMPARE(session->upgraderState(), Upgrader::Disconnected);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
    }

    // A login to a second controller that refuses its version, after a login to a first:
    // refused, and nothing of the first stands for the second.
    void secondControllerNeverShowsTheFirstsValues()
    {
        QCOMPARE(m_session->firmwareVersion().toString(), QStringLiteral("2.3.0.4"));
        const quint32 first = m_session->getSerialNumber();
        QVERIFY(m_session->logoff());
        ControllerEmulator second;
        second.setSerial(first + 1);
        second.setUser(2, QStringLiteral("ADMIN"), second.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        second.setFirmwareText("2.2.0.1");
        second.setName("Second");
        QVERIFY(second.start());
        second.addFault(faultAt(Upgrader_515_517_296::CMD_GET_VERSION_INFO, ControllerEmulator::Nack, 0, -1, 4));
        m_session->setDriver(second.address(), QStringLiteral("ADMIN"), second.adminPassword());
        m_session->setPortNumber(0, second.loginPort());
        m_session->setPortNumber(1, second.commandPort());
        QSignalSpy firmware(m_session.get(), &Upgrader::driverFirmwareInfo);
        QCOMPARE(m_session->login(), Upgrader::LOGIN_UNKNOWN_ERROR);
        QCOMPARE(firmware.count(), 0);
        QVERIFY(m_session->firmwareVersion().toString() != QStringLiteral("2.3.0.4"));
        QCOMPARE(int(m_session->isUpgradeRequired()), int(Upgrader::UnknownVersion));
        QCOMPARE(m_session->getSerialNumber(), 0u);
        QVERIFY(m_session->getName().isEmpty());
        QCOMPARE(m_session->lastUserRight(3), 0);
        // Readable, its version is its own: outdated.
        second.clearFaults();
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(m_session->firmwareVersion().toString(), QStringLiteral("2.2.0.1"));
        QCOMPARE(int(m_session->isUpgradeRequired()), int(Upgrader::OutdatedFirmware));
        QCOMPARE(m_session->getSerialNumber(), first + 1);
    }

    // What the login learns is known when the session counts as logged in: a thread that
    // sees the login reads the controller's identity, never the values of no controller.
    void identityIsKnownOnceLoggedIn()
    {
        QVERIFY(m_session->logoff());
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        m_emulator->setSerial(Crypt::serialFromString(QStringLiteral("21140042")));
        m_emulator->setUser(2, QStringLiteral("ADMIN"), m_emulator->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        m_emulator->setFirmwareText("2.3.0.5");
        auto session = makeSession<Upgrader_NV515>(*m_emulator);
        quint32 serial = 0;
        QString firmware;
        int rights = -1;
        int changes = 0;
        connect(session.get(), &Upgrader::loggedChanged, this, [&](bool logged) {
            if (!logged)
                return;
            ++changes;
            serial = session->getSerialNumber();
            firmware = session->firmwareVersion().toString();
            rights = session->getCurrentUserRights(3);
        });
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(changes, 1);
        QCOMPARE(serial, m_emulator->serial());
        QCOMPARE(firmware, QStringLiteral("2.3.0.5"));
        QCOMPARE(rights, 1);
    }

    void nackSetsTextAndNoRights()
    {
        addFault(0x1C, ControllerEmulator::Nack, 0, 0, 1);
        addFault(0x1C, ControllerEmulator::Nack, 9, 0, 1);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        QSignalSpy set(m_session.get(), &Upgrader::driverNameSet);
        m_session->setDriverName(QStringLiteral("x"));
        QVERIFY(m_session->isNoRights());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Error: NACK_REASON_NO_RIGHTS"));
        m_session->setDriverName(QStringLiteral("x"));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Unknown error: 9"));
        QCOMPARE(set.count(), 2);
        QCOMPARE(set.at(1).at(0).toBool(), false);
    }

    void droppedInTheMiddleOfAWrite()
    {
        addFault(0x05, ControllerEmulator::DropConnection, 0, 2, 1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!m_session->writeFile(QStringLiteral("big.bin"), pattern(10000).constData(), 10000));
        QVERIFY(timer.elapsed() < NoHangMs);
        QCoreApplication::processEvents();
        QVERIFY(!m_session->isLoggedIn());
        QVERIFY(!m_emulator->hasFile(QStringLiteral("big.bin"))); // never completed
        // The controller is still there: a new login works.
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
    }

    void droppedInTheMiddleOfARead()
    {
        m_emulator->setFile(QStringLiteral("big.bin"), pattern(10000));
        addFault(0x01, ControllerEmulator::DropConnection, 0, 3, 1);
        std::vector<quint8> data;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!m_session->readFile(QStringLiteral("big.bin"), data));
        QVERIFY(timer.elapsed() < NoHangMs);
        QVERIFY(data.empty());
    }

    void refusalsInAWrite()
    {
        // A refused block: the write fails with the reason on the console.
        addFault(0x05, ControllerEmulator::Nack, 3, 1, 1);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        QVERIFY(!m_session->writeFile(QStringLiteral("a"), pattern(5000).constData(), 5000));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("writeFile: tcp_nack_response, reason: 3"));
        // An unexpected first answer closes the file with an empty block.
        m_emulator->clearReceived();
        addFault(0x04, ControllerEmulator::WrongCode, 0, 0, 1);
        QVERIFY(!m_session->writeFile(QStringLiteral("b"), "abc", 3));
        QVERIFY(text.last().at(0).toString().contains(QStringLiteral("unexpected answer (writeFile3): 126")));
        // And the link goes on.
        QVERIFY(m_session->writeFile(QStringLiteral("c"), "abc", 3));
        QCOMPARE(m_emulator->file(QStringLiteral("c")), QByteArray("abc"));
    }

    // A controller silent at a file's first block is given up: the connection closes, which
    // ends the file on its side, and no closing block follows on it.
    void silentFirstBlockClosesTheConnection()
    {
        addFault(0x04, ControllerEmulator::Silence, 0, 0, 1);
        m_emulator->clearReceived();
        QVERIFY(!m_session->writeFile(QStringLiteral("a"), "abc", 3));
        QVERIFY(!m_session->isLoggedIn()); // the silence counts as a lost controller
        QCOMPARE(m_session->socket()->state(), QAbstractSocket::UnconnectedState);
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        // The first block only; the login's logoff, owed, first asks which controller is there.
        QCOMPARE(m_emulator->receivedCount(0x04), 1);
        QCOMPARE(m_emulator->receivedCount(0x05), 0);
        QCOMPARE(m_emulator->received().first().size(), 1061);
    }

    void controllerGone()
    {
        m_emulator->stop();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        m_session->setLogged(true);
        QCOMPARE(m_session->requestSerialNumber(), QString());
        QCOMPARE(m_session->login(), Upgrader::LOGIN_DEVICE_UNREACHABLE);
        QVERIFY(timer.elapsed() < NoHangMs);
        QVERIFY(text.count() > 0);
    }
};

NV_TEST_GUILESS_MAIN(TestControllerFaults)
#include "tst_controllerfaults.moc"
