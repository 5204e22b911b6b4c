// Only the controller's word ends a login of ours: its logoff answered, a request refused for
// want of a login, or a restart it made. A cut, a silence or a refused connection leaves the
// login's logoff owed; an owed logoff goes only to its own controller, which it asks first,
// and it keeps nobody waiting. A logoff given up over a route that drops never reaches the
// controller later, after a login of ours that came meanwhile.

#include "editing/projectcloner.h"
#include "link/controllerregistry.h"
#include "link/crypt.h"
#include "link/jobregistryfile.h"
#include "link/upgrader_nv296.h"
#include "loginmodes.h"
#include "otherprogram.h"
#include "sendfixture.h"
#include "sessionfixture.h"
#include "support/testregistry.h"
#include "tcpforward.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using U = Upgrader_515_517_296;

const int LoginEndWaitMs = sendtest::SendWaitMs;

// An NV296 master with the factory account, keeping its one login for this computer until a
// logoff ends it, as a controller does that takes its client's connections for a link that
// may come back.
void prepareController(ControllerEmulator& controller, int mode, quint32 serial = 0)
{
    controller.setDeviceType(DEVICE_NV296_MASTER);
    if (serial)
        controller.setSerial(serial);
    controller.setUser(2, QStringLiteral("ADMIN"), controller.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
    controller.setFirmwareText("2.3.0.4");
    controller.setSessionMode(ControllerEmulator::SessionMode(mode));
    controller.setKeepsLoginUntilLogoff(true);
}

// A session on the test's thread that reaches `controller` through `ports` (its own when empty).
std::unique_ptr<Upgrader_NV296> sessionTo(const ControllerEmulator& controller, const QList<int>& ports = {})
{
    auto session = linktest::makeSession<Upgrader_NV296>(controller);
    if (!ports.isEmpty()) {
        session->setPortNumber(0, ports.value(0));
        session->setPortNumber(1, ports.value(1));
    }
    return session;
}

// The registry's logoffs, as a look finds them.
QList<ControllerRegistry::PendingLogoff> owedLogoffs()
{
    const ControllerRegistry::Lock look;
    return ControllerRegistry::instance().pendingLogoffs;
}

// The one logoff owed at `loginPort`; its tries in `tries` (-1: none owed there).
int triesOfLogoffAt(int loginPort)
{
    for (const ControllerRegistry::PendingLogoff& pending : owedLogoffs()) {
        if (pending.where.loginPort == loginPort)
            return pending.tries;
    }
    return -1;
}

// The next login of `session`, by the route of a logoff owed there, sends that logoff first:
// the controller takes the login, then has had `logoffs` logoffs, and its logoff ends it.
void logsInAfterTheOwedLogoff(const ControllerEmulator& controller, Upgrader_NV296& session, int logoffs)
{
    QCOMPARE(session.login(), Upgrader::LOGIN_OK);
    QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), logoffs);
    QCOMPARE(triesOfLogoffAt(session.getPortNumber(0)), -1);
    QVERIFY(session.logoff());
    QVERIFY(!controller.isSessionOpen());
}

} // namespace

class TestLoginEnds : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void cleanup()
    {
        // Every test ends with its controllers answering: nothing of ours is left to go.
        QTRY_VERIFY_WITH_TIMEOUT(sendtest::registryHoldsNothingOfOurs(), LoginEndWaitMs);
    }

    // The window's login, through a route that then fails it: every connection cut, the route
    // back two seconds later; a reply that never comes; the route refusing connections at the
    // Disconnect. The session gives the controller up, or logs off here, but the controller
    // still holds the login: its logoff is owed, never forgotten, and goes before the next
    // login of ours by that route, which the controller then takes.
    void connectionLostLeavesTheLogoffOwed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("how");
        loginmodes::forEach([](int mode, const char* name) {
            for (const char* how : {"cut", "silence", "refused at the logoff"})
                QTest::addRow("%s, %s", name, how) << mode << QString::fromLatin1(how);
        });
    }

    void connectionLostLeavesTheLogoffOwed()
    {
        QFETCH(int, mode);
        QFETCH(QString, how);
        ControllerEmulator controller(ControllerEmulator::NV296);
        prepareController(controller, mode);
        QVERIFY(controller.start());
        TcpForward route;
        QVERIFY(route.start({controller.loginPort(), controller.commandPort()}));
        const auto window = sessionTo(controller, route.ports());
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        QSignalSpy told(window.get(), &Upgrader::loggedOffWithoutLogoff);

        const auto answers = sendtest::answeredAtTheEnd(controller);
        if (how == QLatin1String("cut")) {
            QVERIFY(route.setRefusing(true));
            QVERIFY(route.cutConnections());
            QCOMPARE(window->requestSerialNumber(), QString());
        } else if (how == QLatin1String("silence")) {
            // The controller falls silent: the request's answer, and the owed logoff's
            // question, never come in time.
            controller.addFault({U::CMD_GET_DEVICE_INFO, ControllerEmulator::Withheld, 0, 0, -1});
            QCOMPARE(window->requestSerialNumber(), QString());
        } else {
            QVERIFY(route.setRefusing(true));
            QVERIFY(route.cutConnections());
            QVERIFY(!window->logoff());
            QCOMPARE(told.count(), 1);
            QVERIFY2(told.first().first().toString().contains(QStringLiteral("did not answer the logoff")),
                     qPrintable(told.first().first().toString()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->isLoggedIn(), LoginEndWaitMs);
        QVERIFY(controller.isSessionOpen());
        // Owed, and tried in vain while the route is down or the controller silent: never dropped.
        QTRY_VERIFY_WITH_TIMEOUT(triesOfLogoffAt(route.port(0)) >= 1, LoginEndWaitMs);
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), 0);
        QVERIFY(controller.isSessionOpen());

        QTest::qWait(2000);
        controller.clearFaults();
        controller.releaseWithheld();
        QVERIFY(route.setRefusing(false));
        logsInAfterTheOwedLogoff(controller, *window, 1);
    }

    // The window's login through a route that drops keeping what it is given, as a real one does:
    // its Disconnect's logoff is not answered, and the session gives the connection up. With
    // the route back for new connections, the session logs in again there (the owed logoff
    // first) and uploads. In the middle of the upload the route hands over what it held: the
    // logoff given up never reaches the controller, the upload completes on its login, and the
    // session's next request is answered. (Held past the upload's restart, it would reach no
    // connection of the controller's.)
    void logoffGivenUpInADropNeverEndsALaterLogin_data() { loginmodes::addRows(); }

    void logoffGivenUpInADropNeverEndsALaterLogin()
    {
        QFETCH(int, mode);
        ControllerEmulator controller(ControllerEmulator::NV296);
        prepareController(controller, mode);
        TcpForward route;
        QVERIFY(loginmodes::startWithARoute(controller, route, mode));
        // Short waits for the logoff that gets no answer; then those of a loaded machine.
        sendtest::Beside window(controller, linktest::fastTimings());
        sendtest::BesideSession* session = window.session;
        const QList<int> ports = route.ports();
        QMetaObject::invokeMethod(
            session,
            [session, ports] {
                session->setPortNumber(0, ports.value(0));
                session->setPortNumber(1, ports.value(1));
            },
            Qt::BlockingQueuedConnection);
        QCOMPARE(window.login(), Upgrader::LOGIN_OK);
        QSignalSpy told(session, &Upgrader::loggedOffWithoutLogoff);
        QSignalSpy ended(session, &Upgrader::loginEndedByController);

        QVERIFY(route.drop());
        bool loggedOff = true;
        QMetaObject::invokeMethod(session, [session, &loggedOff] { loggedOff = session->logoff(); },
                                  Qt::BlockingQueuedConnection);
        QVERIFY(!loggedOff);
        QCOMPARE(told.count(), 1);
        QVERIFY2(told.first().first().toString().contains(QStringLiteral("did not answer the logoff")),
                 qPrintable(told.first().first().toString()));
        QVERIFY(controller.isSessionOpen());

        QVERIFY(route.restore());
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV296"));
        const QSharedPointer<Project> copy = ProjectCloner::snapshot(project.get());
        QMetaObject::invokeMethod(
            session,
            [session, copy] {
                session->setTimings(linktest::patientTimings());
                session->setUploadSource(copy, QSharedPointer<QByteArray>::create(QByteArray("db")));
                session->setSlaveNumber(0);
            },
            Qt::BlockingQueuedConnection);
        QCOMPARE(window.login(), Upgrader::LOGIN_OK);
        // The upload's third file waits for its answer while the route hands over what it held.
        const auto answers = sendtest::answeredAtTheEnd(controller);
        controller.addFault({U::CMD_WRITE_FILE, ControllerEmulator::Withheld, 0, 2, 1});
        QSignalSpy uploaded(session, &Upgrader::uploadEnd);
        QMetaObject::invokeMethod(session, [session] { session->sendConfig(); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(controller.withheldCount(), 1, LoginEndWaitMs);
        const int logoffs = controller.receivedCount(U::CMD_LOGOFF);
        QVERIFY(route.releaseHeld());
        QTRY_COMPARE_WITH_TIMEOUT(route.heldConnections(), 0, LoginEndWaitMs);
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs);
        QVERIFY(controller.isSessionOpen());

        controller.releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(uploaded.count(), 1, LoginEndWaitMs);
        QVERIFY(uploaded.first().first().toBool());
        QCOMPARE(controller.resetCount(), 1);
        QVERIFY(controller.isSessionOpen());
        QString serial;
        bool loggedIn = false;
        QMetaObject::invokeMethod(
            session,
            [session, &serial, &loggedIn] {
                serial = session->requestSerialNumber();
                loggedIn = session->isLoggedIn();
            },
            Qt::BlockingQueuedConnection);
        QCOMPARE(serial, Crypt::serialToString(controller.serial()));
        QVERIFY(loggedIn);
        QCOMPARE(ended.count(), 0);
        QMetaObject::invokeMethod(session, [session, &loggedOff] { loggedOff = session->logoff(); },
                                  Qt::BlockingQueuedConnection);
        QVERIFY(loggedOff);
        QVERIFY(!controller.isSessionOpen());
    }

    // The registry's own try of an owed logoff, through a route that drops right after the
    // controller has said which one it is: the logoff is held there, unanswered. A login of ours
    // by the controller's own route comes meanwhile; when the route hands over what it held,
    // that logoff never reaches the controller, and the login stands.
    void owedLogoffGivenUpInADropNeverEndsALaterLogin_data() { loginmodes::addRows(); }

    void owedLogoffGivenUpInADropNeverEndsALaterLogin()
    {
        QFETCH(int, mode);
        ControllerEmulator controller(ControllerEmulator::NV296);
        prepareController(controller, mode);
        TcpForward route;
        QVERIFY(loginmodes::startWithARoute(controller, route, mode));
        const auto window = sessionTo(controller, route.ports());
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        QVERIFY(route.setRefusing(true));
        QVERIFY(route.cutConnections());
        QCOMPARE(window->requestSerialNumber(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(triesOfLogoffAt(route.port(0)) >= 1, LoginEndWaitMs);

        // Back, to drop again once the next try's question is answered; that try ends unanswered.
        route.dropAfterNextReply();
        QVERIFY(route.setRefusing(false));
        QTRY_VERIFY_WITH_TIMEOUT(route.heldConnections() == 1, LoginEndWaitMs);
        const auto triedInVain = [&route] {
            for (const ControllerRegistry::PendingLogoff& pending : owedLogoffs()) {
                if (pending.where.loginPort == route.port(0))
                    return pending.phase == ControllerRegistry::PendingLogoff::Phase::Waits;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(triedInVain(), LoginEndWaitMs);
        QVERIFY(controller.isSessionOpen());

        const auto direct = sessionTo(controller);
        QSignalSpy ended(direct.get(), &Upgrader::loginEndedByController);
        QCOMPARE(direct->login(), Upgrader::LOGIN_OK);
        const int logoffs = controller.receivedCount(U::CMD_LOGOFF);
        QVERIFY(route.releaseHeld());
        QTRY_COMPARE_WITH_TIMEOUT(route.heldConnections(), 0, LoginEndWaitMs);
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs);
        QVERIFY(controller.isSessionOpen());
        QCOMPARE(direct->requestSerialNumber(), Crypt::serialToString(controller.serial()));
        QCOMPARE(ended.count(), 0);
        QVERIFY(direct->logoff());
        QVERIFY(!controller.isSessionOpen());
    }

    // A program of ours went while logged in through a forward, which refuses connections
    // when this program takes that login over: a refused connection says nothing of the login,
    // so the logoff stays owed. With the route back, the next login there sends it first.
    void goneProgramsLoginTakenOverWhileTheRouteRefusesStaysOwed_data() { loginmodes::addRows(); }

    void goneProgramsLoginTakenOverWhileTheRouteRefusesStaysOwed()
    {
        QFETCH(int, mode);
        ControllerEmulator controller(ControllerEmulator::NV296);
        prepareController(controller, mode);
        QVERIFY(controller.start());
        TcpForward route;
        QVERIFY(route.start({controller.loginPort(), controller.commandPort()}));
        QVERIFY(otherprogram::loginAndLeave(controller));
        JobRegistryFile::Entry login = otherprogram::entryAt(JobRegistryFile::Entry::Login, controller);
        login.loginPort = route.port(0);
        login.commandPort = route.port(1);
        QVERIFY(route.setRefusing(true));
        otherprogram::writeEntriesOfAGoneProgram({login});

        // A look takes it over; its tries find the route refusing.
        const auto tried = [&route] {
            Upgrader::loginUnderWay(false);
            return triesOfLogoffAt(route.port(0)) >= 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(tried(), LoginEndWaitMs);
        QVERIFY(controller.isSessionOpen());

        QVERIFY(route.setRefusing(false));
        logsInAfterTheOwedLogoff(controller, *sessionTo(controller, route.ports()), 1);
    }

    // The logoff of controller X was not answered; another controller, Y, now answers at X's
    // address, where another login of ours downloads a file from it. The owed logoff's tries
    // ask which controller answers there and find Y: nothing goes to Y, whose download
    // completes under its login. With X back at its address, the logoff goes to X.
    void owedLogoffGoesOnlyToItsOwnController_data() { loginmodes::addRows(); }

    void owedLogoffGoesOnlyToItsOwnController()
    {
        QFETCH(int, mode);
        ControllerEmulator x(ControllerEmulator::NV296);
        prepareController(x, mode, Crypt::serialFromString(QStringLiteral("21140001")));
        QVERIFY(x.start());
        ControllerEmulator y(ControllerEmulator::NV296);
        prepareController(y, mode, Crypt::serialFromString(QStringLiteral("21140002")));
        const QByteArray log(5000, 'L');
        y.setFile(QStringLiteral("log.txt"), log);
        QVERIFY(y.start());
        TcpForward address;
        QVERIFY(address.start({x.loginPort(), x.commandPort()}));
        // A login of ours downloads from Y by Y's own route, its last block held back.
        sendtest::Beside atY(y);
        QCOMPARE(atY.login(), Upgrader::LOGIN_OK);
        y.addFault({U::CMD_READ_NEXT_BLOCK, ControllerEmulator::Withheld, 0, 0, 1});
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("log.txt"));
        QSignalSpy downloaded(atY.session, &Upgrader::fileDownloaded);
        sendtest::BesideSession* session = atY.session;
        QMetaObject::invokeMethod(session, [session, copy] { session->downloadFile(QStringLiteral("log.txt"), copy); },
                                  Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(y.withheldCount(), 1, LoginEndWaitMs);

        const auto atX = sessionTo(x, address.ports());
        QCOMPARE(atX->login(), Upgrader::LOGIN_OK);
        x.addFault({U::CMD_LOGOFF, ControllerEmulator::Unreached, 1, 0, -1});
        QVERIFY(!atX->logoff());
        QVERIFY(triesOfLogoffAt(address.port(0)) >= 1);
        // Y takes X's address. A try of the owed logoff after that asks there, and Y answers;
        // the logoff waits again for its next try.
        const int asked = y.receivedCount(U::CMD_GET_DEVICE_INFO);
        address.setTargets({y.loginPort(), y.commandPort()});
        QTRY_VERIFY_WITH_TIMEOUT(y.receivedCount(U::CMD_GET_DEVICE_INFO) > asked, LoginEndWaitMs);
        const auto waitsAgain = [&address] {
            for (const ControllerRegistry::PendingLogoff& pending : owedLogoffs()) {
                if (pending.where.loginPort == address.port(0))
                    return pending.phase == ControllerRegistry::PendingLogoff::Phase::Waits && pending.tries >= 2;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(waitsAgain(), LoginEndWaitMs);
        y.releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, LoginEndWaitMs);
        QVERIFY2(downloaded.first().first().toBool(), qPrintable(downloaded.first().last().toString()));
        QFile written(copy);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), log);
        QCOMPARE(y.receivedCount(U::CMD_LOGOFF), 0);
        QVERIFY(y.refusedWithoutLogin().isEmpty());
        QVERIFY(atY.session->isLoggedIn());

        // X answers at its address again: the next login there sends X its logoff first.
        address.setTargets({x.loginPort(), x.commandPort()});
        x.clearFaults();
        logsInAfterTheOwedLogoff(x, *sessionTo(x, address.ports()), 1);
        QCOMPARE(y.receivedCount(U::CMD_LOGOFF), 0);
        bool loggedOff = false;
        QMetaObject::invokeMethod(session, [session, &loggedOff] { loggedOff = session->logoff(); },
                                  Qt::BlockingQueuedConnection);
        QVERIFY(loggedOff);
    }

    // Two routes to one controller. The login by the first is given up with that route down (a
    // forward that refuses), so its logoff is owed there; a login by the second, the controller's
    // own, finds the controller holding that login ("Socket occupied" where it refuses a second
    // one). The owed logoff goes by the second route, where its controller answers, and the
    // login is asked once more; a controller that takes every connection from here as that
    // login takes it at once, and the owed logoff is then left to it.
    void owedLogoffGoesByAnotherRouteToItsController_data() { loginmodes::addRows(); }

    void owedLogoffGoesByAnotherRouteToItsController()
    {
        QFETCH(int, mode);
        ControllerEmulator controller(ControllerEmulator::NV296);
        prepareController(controller, mode);
        QVERIFY(controller.start());
        TcpForward first;
        QVERIFY(first.start({controller.loginPort(), controller.commandPort()}));
        const auto window = sessionTo(controller, first.ports());
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        QVERIFY(first.setRefusing(true));
        QVERIFY(first.cutConnections());
        QCOMPARE(window->requestSerialNumber(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(triesOfLogoffAt(first.port(0)) >= 1, LoginEndWaitMs);
        QVERIFY(controller.isSessionOpen());

        const auto direct = sessionTo(controller);
        QCOMPARE(direct->login(), Upgrader::LOGIN_OK);
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), mode == ControllerEmulator::RefuseSecondLogin ? 1 : 0);
        QTRY_COMPARE_WITH_TIMEOUT(triesOfLogoffAt(first.port(0)), -1, LoginEndWaitMs);
        QVERIFY(direct->logoff());
        QVERIFY(!controller.isSessionOpen());
    }

    // A logoff of ours gone unanswered at a route that leads nowhere now ends nothing for sure:
    // the login a program of ours that went left at the same controller, by its own route, is
    // logged off all the same, and the controller takes the next login there.
    void unansweredLogoffElsewhereLeavesNoLoginBehind_data() { loginmodes::addRows(); }

    void unansweredLogoffElsewhereLeavesNoLoginBehind()
    {
        QFETCH(int, mode);
        ControllerEmulator controller(ControllerEmulator::NV296);
        prepareController(controller, mode);
        QVERIFY(controller.start());
        TcpForward nowhere;
        QVERIFY(nowhere.start({controller.loginPort(), controller.commandPort()}));
        QVERIFY(nowhere.setRefusing(true));
        {
            const ControllerRegistry::Lock locked;
            ControllerRoute owed;
            owed.address = nowhere.address();
            owed.loginPort = nowhere.port(0);
            owed.serial = Crypt::serialAsAnswered(controller.serial());
            owed.serialKnown = true;
            ControllerRegistry::instance().addPendingLogoff(owed, nowhere.port(1), 2);
        }
        otherprogram::killedWhileLoggedIn(controller);

        const auto loggedOff = [&controller] {
            Upgrader::loginUnderWay(false); // a look takes the gone program's login over
            return controller.receivedCount(U::CMD_LOGOFF) == 1 && !controller.isSessionOpen();
        };
        QTRY_VERIFY_WITH_TIMEOUT(loggedOff(), LoginEndWaitMs);
        logsInAfterTheOwedLogoff(controller, *sessionTo(controller), 1);
    }

    // A logoff owed to an address that takes the connection and never answers, as a program of
    // ours that went left it, tried in vain before. While it is tried again it holds nothing: no
    // login elsewhere waits for it, no send's checks are kept, and a send's start does not
    // wait for it; the file shows it as a logoff that waits, with its tries.
    void owedLogoffKeepsNobodyWaiting()
    {
        ControllerEmulator silent(ControllerEmulator::NV296);
        prepareController(silent, ControllerEmulator::RefuseSecondLogin);
        silent.addFault({-1, ControllerEmulator::Silence, 0, 0, -1});
        QVERIFY(silent.start());
        ControllerEmulator other(ControllerEmulator::NV296);
        prepareController(other, ControllerEmulator::RefuseSecondLogin);
        QVERIFY(other.start());
        JobRegistryFile::Entry logoff = otherprogram::entryAt(JobRegistryFile::Entry::Login, silent);
        logoff.phase = JobRegistryFile::Entry::LogoffWaits;
        logoff.tries = 3;
        otherprogram::writeEntriesOfAGoneProgram({logoff});

        // Taken over and tried at once, in the background: it asks the silent address.
        const auto trying = [&silent] {
            Upgrader::loginUnderWay(false);
            for (const ControllerRegistry::PendingLogoff& pending : owedLogoffs()) {
                if (pending.where.loginPort == silent.loginPort() && pending.phase != ControllerRegistry::PendingLogoff::Phase::Waits)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(trying(), LoginEndWaitMs);
        // Whether its try still waits for an answer or has ended unanswered by now.
        QVERIFY(Upgrader::loginUnderWay(false).isEmpty());
        QVERIFY(Upgrader::settleLogoffs(0));
        {
            const ControllerRegistry::Lock look;
            ControllerRoute elsewhere;
            elsewhere.address = other.address();
            elsewhere.loginPort = other.loginPort();
            QVERIFY(!ControllerRegistry::instance().logoffMayReach(elsewhere, nullptr, nullptr, true));
        }
        const int send = 0;
        QString underWay;
        QVERIFY2(Upgrader::beginSendChecks(&send, false, QStringLiteral("\"Stage\""), &underWay), qPrintable(underWay));
        Upgrader::endSendChecks(&send);
        // Another program of ours reads it as a logoff that waits, tried in vain before.
        const QList<JobRegistryFile::Entry> seen = otherprogram::entriesAsAnotherProgramReadsThem();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().phase, JobRegistryFile::Entry::LogoffWaits);
        QVERIFY(seen.first().tries >= 3);
        const auto elsewhere = sessionTo(other);
        QCOMPARE(elsewhere->login(), Upgrader::LOGIN_OK);
        QVERIFY(elsewhere->logoff());

        // The address answers again once that try has ended: the next login there sends the
        // logoff first, which finds no login of ours there.
        QTRY_VERIFY_WITH_TIMEOUT(triesOfLogoffAt(silent.loginPort()) >= 4, LoginEndWaitMs);
        silent.clearFaults();
        logsInAfterTheOwedLogoff(silent, *sessionTo(silent), 0);
    }
};

NV_TEST_GUILESS_MAIN(TestLoginEnds)
#include "tst_loginends.moc"
