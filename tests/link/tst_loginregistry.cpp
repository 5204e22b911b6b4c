// A controller keeps one login for this computer, shared by every session and program of
// ours: each login holds its place in the computer's registry from its frame out to its
// logoff's end, a logoff never cuts a job of ours, no controller is left holding a login
// nothing of ours ends, and a send goes to the controllers of its click.

#include "link/controllerregistry.h"
#include "link/crypt.h"
#include "link/jobregistryfile.h"
#include "link/linkframe.h"
#include "link/loginkeychain.h"
#include "link/upgrader_nv515.h"
#include "loginmodes.h"
#include "model/projectmanager.h"
#include "otherprogram.h"
#include "sendfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "tcpforward.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

using U = Upgrader_515_517_296;
using otherprogram::loginAndLeave;
using otherprogram::writeLoginOf;

void addLoginModes()
{
    loginmodes::addRows();
}

void addLoginModesWith(const char* column, const char* yes, const char* no)
{
    loginmodes::addRowsWith(column, yes, no);
}

// Another program's logoff, on a connection of its own: it ends the controller's one login
// for this computer, whichever session of ours made it.
bool logOffFromElsewhere(const ControllerEmulator& controller)
{
    QTcpSocket socket;
    socket.connectToHost(controller.address(), controller.commandPort());
    if (!socket.waitForConnected(10000))
        return false;
    socket.write(LinkFrame::make(U::CMD_LOGOFF, 3));
    const bool answered = socket.waitForReadyRead(10000);
    socket.disconnectFromHost();
    return answered;
}

// The logoffs of the registry's that wait or are on their way.
int pendingLogoffs()
{
    const ControllerRegistry::Lock look;
    return ControllerRegistry::instance().pendingLogoffs.size();
}

// A job of another NvDesigner of this user, as the computer's file shows it.
JobRegistryFile::Entry otherProgramsTransfer(const ControllerEmulator& at)
{
    JobRegistryFile::Entry transfer = otherprogram::entryAt(JobRegistryFile::Entry::Transfer, at);
    transfer.what = QStringLiteral("A configuration download");
    return transfer;
}

} // namespace

class TestLoginRegistry : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_master;
    std::unique_ptr<ControllerEmulator> m_slave;
    std::unique_ptr<PanelEmulator> m_panel;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<sendtest::TestSender> m_sender;
    ScriptedPrompts* m_prompts = nullptr;

    void setMode(int mode)
    {
        for (ControllerEmulator* emulator : {m_master.get(), m_slave.get()})
            emulator->setSessionMode(ControllerEmulator::SessionMode(mode));
    }

    QString reports() const { return sendtest::reports(*m_prompts).join(QLatin1Char('\n')); }

    // The controllers hold what the send wrote, and nothing was refused there for want of a
    // login: a logoff that found none there ended nothing, nor did the question a logoff of
    // ours asks first, which controller answers there.
    static QString sentWhole(const ControllerEmulator& emulator)
    {
        const QList<quint8> refused = emulator.refusedWithoutLogin();
        const auto questionOrLogoff = [](quint8 code) {
            return code == U::CMD_LOGOFF || code == U::CMD_GET_DEVICE_INFO || code == U::CMD_GET_NET_CONFIG;
        };
        if (!std::all_of(refused.cbegin(), refused.cend(), questionOrLogoff))
            return QStringLiteral("a request was refused for want of a login");
        return sendtest::differenceFromTheSend(emulator);
    }

    // Lets go of the sender, which may use `window`, before the window's session goes.
    auto senderFirst()
    {
        return qScopeGuard([this] {
            m_sender.reset();
            MultiUpgrader::setCurrentSessionProvider(nullptr);
        });
    }

private slots:
    void init() { QVERIFY(sendtest::setUp(m_master, m_slave, m_panel, m_project, m_sender, m_prompts)); }

    void cleanup()
    {
        m_sender.reset();
        // The send's sessions log off on their own threads: the controllers have it before they
        // go, and no logoff is still on its way, or waits, when the next test begins.
        QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen() && !m_slave->isSessionOpen(), sendtest::SendWaitMs);
        sendtest::tearDown(m_master, m_slave, m_panel, m_project, m_sender);
    }

    // A touch panel logged in to a second time, with "Close and logout" between or as a login
    // again on a session logged in already (a download's, a network change's): its login has
    // ended its answers, so a send with that panel starts at once and completes.
    void panelLoggedInTwiceKeepsNoSendWaiting_data()
    {
        addLoginModesWith("logoffBetween", "close and logout between", "login again");
    }

    void panelLoggedInTwiceKeepsNoSendWaiting()
    {
        QFETCH(int, mode);
        QFETCH(bool, logoffBetween);
        setMode(mode);
        const std::unique_ptr<paneltest::PanelSession> panel = paneltest::makeSession(*m_panel);
        QCOMPARE(panel->login(), Upgrader::LOGIN_OK);
        if (logoffBetween) {
            QVERIFY(panel->logoff());
            QVERIFY(!panel->isLoggedIn());
        }
        QCOMPARE(panel->login(), Upgrader::LOGIN_OK);
        QCOMPARE(Upgrader::loginUnderWay(true), QString());

        m_sender->setDrivers({sendtest::target(*m_master, 0, QStringLiteral("Master")),
                              sendtest::target(*m_slave, 1, QStringLiteral("Slave"))});
        sendtest::addPanel(*m_sender, *m_panel, QStringLiteral("Panel"));
        QSignalSpy waiting(m_sender.get(), &MultiUpgrader::waitingForLogin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports()));
        // It never waited for the panel's login.
        const QString panelLogin = QStringLiteral("(port %1)").arg(m_panel->port());
        for (const QList<QVariant>& told : waiting)
            QVERIFY2(!told.first().toString().contains(panelLogin), qPrintable(told.first().toString()));
        QCOMPARE(m_panel->packages().size(), 1);
        QVERIFY(panel->logoff());
        QCOMPARE(Upgrader::loginUnderWay(true), QString());
    }

    // The window logs in to the master through a slow route (a few hundred milliseconds each
    // way), and the answer of its serial query is lost or refused, so it ends that login with a
    // logoff. A send to the master through its own faster route, clicked meanwhile, waits
    // until that logoff has been answered: it would otherwise end the send's login at the
    // master in the middle of its writes.
    void failedLoginsLogoffEndsBeforeTheWaitingSendStarts_data()
    {
        addLoginModesWith("lost", "answer lost", "answer refused");
    }

    void failedLoginsLogoffEndsBeforeTheWaitingSendStarts()
    {
        QFETCH(int, mode);
        QFETCH(bool, lost);
        setMode(mode);
        TcpForward slow;
        QVERIFY(slow.start({m_master->loginPort(), m_master->commandPort()}));
        slow.setDelayMs(300);
        // Short enough to wait out a lost answer, long enough for the slow route's round trip.
        U::Timings timings = linktest::fastTimings();
        timings.replyWaitFactor = 4;
        sendtest::Beside window(*m_master, timings);
        const auto ends = senderFirst();
        // The login waits at its firmware query until the send has been clicked.
        m_master->addFault({U::CMD_GET_VERSION_INFO, ControllerEmulator::Withheld, 0, 0, 1});
        m_master->addFault({U::CMD_GET_DEVICE_INFO, lost ? ControllerEmulator::Silence : ControllerEmulator::Nack,
                            lost ? 0 : 4, 2, 1});
        QSignalSpy loginEnd(window.session, &Upgrader::loginResult);
        QVERIFY(window.session->requestLogin(sendtest::Beside::route(*m_master, slow.ports()), false));
        QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);

        m_sender->setDrivers({sendtest::target(*m_master, 0, QStringLiteral("master")),
                              sendtest::target(*m_slave, 1, QStringLiteral("slave"))});
        QSignalSpy waiting(m_sender.get(), &MultiUpgrader::waitingForLogin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(waiting.count(), 1);
        m_master->releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports()));
        QCOMPARE(loginEnd.count(), 1);
        QCOMPARE(loginEnd.first().first().value<Upgrader::LOGIN_RESULT>(), Upgrader::LOGIN_UNKNOWN_ERROR);
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            const QString difference = sentWhole(*emulator);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    // A login through a forward whose answer is lost never learns which controller it reached,
    // so it may be the one where a download of ours runs (of this program, or of another on
    // this computer). Its logoff asks, on a connection of its own, which controller answers
    // there: the master, where the download's login holds the controller's one login for this
    // computer. That login ends it in the end: no logoff goes, nothing waits, the download
    // completes and its session stays logged in. A serial with bits 24-31 set, which its text
    // does not keep, is read one way by the question and by the sessions.
    void logoffOfAnUnknownControllerLearnsItIsTheDownloadsOwn_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("here");
        QTest::addColumn<bool>("highBits");
        loginmodes::forEach([](int mode, const char* name) {
            for (const bool here : {true, false}) {
                for (const bool highBits : {false, true})
                    QTest::addRow("%s, %s%s", name, here ? "this program's download" : "another program's download",
                                  highBits ? ", serial bits 24-31 set" : "")
                        << mode << here << highBits;
            }
        });
    }

    void logoffOfAnUnknownControllerLearnsItIsTheDownloadsOwn()
    {
        QFETCH(int, mode);
        QFETCH(bool, here);
        QFETCH(bool, highBits);
        setMode(mode);
        if (highBits) {
            m_master->setSerial(0xA5000000u | sendtest::MasterSerial);
            m_master->setUser(2, QStringLiteral("ADMIN"), m_master->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        }
        const QByteArray log(3000, 'L');
        m_master->setFile(QStringLiteral("log.txt"), log);
        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        sendtest::Beside owner(*m_master);
        QCOMPARE(owner.login(), Upgrader::LOGIN_OK);
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("log.txt"));
        QSignalSpy downloaded(owner.session, &Upgrader::fileDownloaded);
        otherprogram::OtherProgram other;
        if (here) {
            m_master->addFault({U::CMD_READ_NEXT_BLOCK, ControllerEmulator::Withheld, 0, 0, 1});
            sendtest::BesideSession* session = owner.session;
            QMetaObject::invokeMethod(session, [session, copy] { session->downloadFile(QStringLiteral("log.txt"), copy); },
                                      Qt::QueuedConnection);
            QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);
        } else {
            other.write({otherProgramsTransfer(*m_master)});
        }

        U::Timings timings = linktest::fastTimings();
        timings.replyWaitFactor = 2;
        auto stranger = std::make_unique<sendtest::Beside>(*m_master, timings);
        m_master->addFault({U::CMD_LOGIN, ControllerEmulator::Silence, 0, 0, 1});
        QSignalSpy strangerEnd(stranger->session, &Upgrader::loginResult);
        QVERIFY(stranger->session->requestLogin(sendtest::Beside::route(*m_master, forward.ports()), false));
        QTRY_COMPARE_WITH_TIMEOUT(strangerEnd.count(), 1, sendtest::SendWaitMs);
        stranger.reset();
        // It asked the master which controller it is, and the owner's login keeps it.
        QTRY_VERIFY_WITH_TIMEOUT(pendingLogoffs() == 0, sendtest::SendWaitMs);
        QVERIFY(m_master->receivedCount(U::CMD_GET_DEVICE_INFO) > 0);
        QVERIFY(Upgrader::loginUnderWay(false).isEmpty());

        if (here) {
            m_master->releaseWithheld();
            QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, sendtest::SendWaitMs);
            QVERIFY2(downloaded.first().first().toBool(), qPrintable(downloaded.first().last().toString()));
            QFile written(copy);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), log);
        } else {
            other.write({});
        }
        QTest::qWait(300);
        QCOMPARE(m_master->receivedCount(U::CMD_LOGOFF), 0);
        QVERIFY(owner.session->isLoggedIn());
        QVERIFY(m_master->isSessionOpen());
    }

    // A login through a forward whose answer is lost, while another program downloads from
    // another controller. Its logoff waits only until the controller it reached has said which
    // one it is (serial number, and for serial 0 its MAC address): meanwhile it holds nothing,
    // so a send to a third controller clicked then completes without waiting, and once known
    // it goes, so that a controller that keeps a login until a logoff takes the next one.
    void logoffThatWaitsHoldsNothingAndGoesOnceItsControllerIsKnown_data()
    {
        addLoginModesWith("serialZero", "serial 0", "serial unknown");
    }

    void logoffThatWaitsHoldsNothingAndGoesOnceItsControllerIsKnown()
    {
        QFETCH(int, mode);
        QFETCH(bool, serialZero);
        setMode(mode);
        m_master->setKeepsLoginUntilLogoff(true);
        if (serialZero) {
            m_master->setSerial(0);
            m_master->setUser(2, QStringLiteral("ADMIN"), m_master->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        }
        ControllerEmulator third(ControllerEmulator::NV296);
        third.setDeviceType(DEVICE_NV296_MASTER);
        third.setUser(2, QStringLiteral("ADMIN"), third.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        third.setFirmwareText("2.3.0.4");
        third.setResetDelayMs(50);
        third.setSessionMode(ControllerEmulator::SessionMode(mode));
        QVERIFY(third.start());
        otherprogram::OtherProgram other;
        other.write({otherProgramsTransfer(*m_slave)});

        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
        U::Timings timings = linktest::fastTimings();
        timings.replyWaitFactor = 2;
        auto stranger = std::make_unique<sendtest::Beside>(*m_master, timings);
        // The login's answer is lost; the controller's answer to which one it is waits.
        m_master->addFault({U::CMD_LOGIN, ControllerEmulator::Silence, 0, 0, 1});
        m_master->addFault({U::CMD_GET_DEVICE_INFO, ControllerEmulator::Withheld, 0, 0, 1});
        QSignalSpy strangerEnd(stranger->session, &Upgrader::loginResult);
        QVERIFY(stranger->session->requestLogin(sendtest::Beside::route(*m_master, forward.ports()), false));
        QTRY_COMPARE_WITH_TIMEOUT(strangerEnd.count(), 1, sendtest::SendWaitMs);
        stranger.reset();
        QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);
        QVERIFY(m_master->isSessionOpen());
        QCOMPARE(m_master->receivedCount(U::CMD_LOGOFF), 0);

        // A send to a third controller does not wait for it.
        QVERIFY(Upgrader::loginUnderWay(false).isEmpty());
        m_sender->setDrivers({sendtest::target(third, 0, QStringLiteral("Stage"))});
        QSignalSpy waiting(m_sender.get(), &MultiUpgrader::waitingForLogin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(waiting.count(), 0);
        // Asked again if that answer came too late; either way it is the master's.
        m_master->releaseWithheld();

        // Once the master has told which controller it is, the logoff goes there.
        QTRY_COMPARE_WITH_TIMEOUT(m_master->receivedCount(U::CMD_LOGOFF), 1, sendtest::SendWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen(), sendtest::SendWaitMs);
        if (serialZero)
            QVERIFY(m_master->receivedCount(U::CMD_GET_NET_CONFIG) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports()));
        QCOMPARE(waiting.count(), 0);
        const QString difference = sendtest::differenceFromTheSend(third);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // The master takes a login again, the other program's download still running.
        const auto again = linktest::makeSession<Upgrader_NV296>(*m_master);
        QCOMPARE(again->login(), Upgrader::LOGIN_OK);
        QVERIFY(again->logoff());
        QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen(), sendtest::SendWaitMs);
    }

    // The window is logged in to the master when Upload is clicked, and the send waits for a
    // login under way elsewhere; meanwhile the window logs in to another controller. The send
    // goes to the master its click named, on a login of its own: the other controller gets
    // nothing.
    void sendThatWaitsKeepsTheControllerOfItsClick_data() { addLoginModes(); }

    void sendThatWaitsKeepsTheControllerOfItsClick()
    {
        QFETCH(int, mode);
        setMode(mode);
        ControllerEmulator elsewhere(ControllerEmulator::NV296);
        elsewhere.setDeviceType(DEVICE_NV296_MASTER);
        elsewhere.setSerial(Crypt::serialFromString(QStringLiteral("21140077")));
        elsewhere.setUser(2, QStringLiteral("ADMIN"), elsewhere.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        elsewhere.setFirmwareText("2.3.0.4");
        elsewhere.setSessionMode(ControllerEmulator::SessionMode(mode));
        QVERIFY(elsewhere.start());
        sendtest::Beside window(*m_master);
        QCOMPARE(window.login(), Upgrader::LOGIN_OK);
        const QSharedPointer<Upgrader> current(window.session, [](Upgrader*) {});
        MultiUpgrader::setCurrentSessionProvider([current] { return current; });
        const auto ends = senderFirst();
        // A login under way at the slave keeps the send waiting.
        m_slave->addFault({U::CMD_GET_VERSION_INFO, ControllerEmulator::Withheld, 0, 0, 1});
        sendtest::Beside slaveLogin(*m_slave);
        QVERIFY(slaveLogin.session->requestLogin(sendtest::Beside::route(*m_slave), false));
        QTRY_COMPARE_WITH_TIMEOUT(m_slave->withheldCount(), 1, sendtest::SendWaitMs);

        m_sender->setDrivers({sendtest::target(*m_master, 0, QStringLiteral("Hall"))});
        QCOMPARE(m_sender->driverTargets().first()->session.data(), window.session);
        QSignalSpy waiting(m_sender.get(), &MultiUpgrader::waitingForLogin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(waiting.count(), 1);
        sendtest::BesideSession* session = window.session;
        QMetaObject::invokeMethod(session, [session] { session->logoff(); }, Qt::BlockingQueuedConnection);
        QCOMPARE(linktest::loginOnItsThread(session, elsewhere), Upgrader::LOGIN_OK);

        m_slave->releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports()));
        const QString difference = sentWhole(*m_master);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(elsewhere.writtenFiles().isEmpty());
        QCOMPARE(elsewhere.resetCount(), 0);
        QVERIFY(window.session->isLoggedIn());
        QCOMPARE(window.session->getSerialNumber(), elsewhere.serial());
    }

    // The window's login at the master was ended by another program's logoff. A send on the
    // window's session finds it at its first request: nothing is written, the result says the
    // controller ended the login, and the session is off.
    void sendOnALoginEndedUnderItSaysSo()
    {
        m_master->setSessionMode(ControllerEmulator::OneLoginPerClient);
        sendtest::Beside window(*m_master);
        QCOMPARE(window.login(), Upgrader::LOGIN_OK);
        const QSharedPointer<Upgrader> current(window.session, [](Upgrader*) {});
        MultiUpgrader::setCurrentSessionProvider([current] { return current; });
        const auto ends = senderFirst();
        QVERIFY(logOffFromElsewhere(*m_master));
        QTRY_VERIFY(!m_master->isSessionOpen());

        m_sender->setDrivers({sendtest::target(*m_master, 0, QStringLiteral("Hall"))});
        QCOMPARE(m_sender->driverTargets().first()->session.data(), window.session);
        QSignalSpy ended(window.session, &Upgrader::loginEndedByController);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY(!end.first().first().toBool());
        QVERIFY2(reports().contains(QStringLiteral("<b>Hall</b> - Upload failed! The controller ended this login")),
                 qPrintable(reports()));
        QCOMPARE(ended.count(), 1);
        QVERIFY(m_master->writtenFiles().isEmpty());
        QCOMPARE(m_master->resetCount(), 0);
        QVERIFY(!window.session->isLoggedIn());
    }

    // A send clicked while the window's own login to the master is under way waits for it, and
    // then sends on that login instead of logging in a second time, which a controller keeping
    // one login would refuse.
    void sendThatWaitedForTheWindowsLoginSendsOnIt_data() { addLoginModes(); }

    void sendThatWaitedForTheWindowsLoginSendsOnIt()
    {
        QFETCH(int, mode);
        setMode(mode);
        m_master->addFault({U::CMD_GET_VERSION_INFO, ControllerEmulator::Withheld, 0, 0, 1});
        sendtest::Beside window(*m_master);
        const QSharedPointer<Upgrader> current(window.session, [](Upgrader*) {});
        MultiUpgrader::setCurrentSessionProvider([current] { return current; });
        const auto ends = senderFirst();
        QVERIFY(window.session->requestLogin(sendtest::Beside::route(*m_master), false));
        QTRY_COMPARE_WITH_TIMEOUT(m_master->withheldCount(), 1, sendtest::SendWaitMs);

        m_sender->setDrivers({sendtest::target(*m_master, 0, QStringLiteral("Hall")),
                              sendtest::target(*m_slave, 1, QStringLiteral("Balcony"))});
        QVERIFY(m_sender->driverTargets().first()->session.data() != window.session);
        QSignalSpy waiting(m_sender.get(), &MultiUpgrader::waitingForLogin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(waiting.count(), 1);
        m_master->releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports()));
        // The window's login, and its login again after the restart: none of the send's own.
        QCOMPARE(m_master->loginNames().size(), 2);
        for (const ControllerEmulator* emulator : {m_master.get(), m_slave.get()}) {
            const QString difference = sentWhole(*emulator);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        QTRY_VERIFY_WITH_TIMEOUT(window.session->isLoggedIn(), sendtest::SendWaitMs);
    }

    // Two controllers that both answer serial number 0 are one only when reached by one route:
    // a session leaving one logs off there, whatever login of ours is open at the other, so a
    // controller that keeps its login until a logoff takes a fresh login afterwards. Two
    // sessions at one route are one controller: the first to leave leaves the logoff to the other.
    void controllersOfSerialZeroAreOneOnlyByOneRoute_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("oneRoute");
        loginmodes::forEach([](int mode, const char* name) {
            QTest::addRow("%s, two controllers", name) << mode << false;
            if (mode == ControllerEmulator::OneLoginPerClient)
                QTest::addRow("%s, one route", name) << mode << true;
        });
    }

    void controllersOfSerialZeroAreOneOnlyByOneRoute()
    {
        QFETCH(int, mode);
        QFETCH(bool, oneRoute);
        ControllerEmulator first(ControllerEmulator::NV515);
        ControllerEmulator second(ControllerEmulator::NV515);
        for (ControllerEmulator* controller : {&first, &second}) {
            controller->setSerial(0);
            controller->setUser(2, QStringLiteral("ADMIN"), controller->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
            controller->setSessionMode(ControllerEmulator::SessionMode(mode));
            controller->setKeepsLoginUntilLogoff(true);
            QVERIFY(controller->start());
        }
        ControllerEmulator& other = oneRoute ? first : second;
        const auto window = linktest::makeSession<Upgrader_NV515>(first);
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        const auto leaving = linktest::makeSession<Upgrader_NV515>(other);
        QCOMPARE(leaving->login(), Upgrader::LOGIN_OK);
        QVERIFY(leaving->getSerialNumber() == 0 && leaving->isSerialNumberKnown());

        QVERIFY(leaving->logoff());
        if (oneRoute) {
            // The window's login there is the controller's one: it stays, and its logoff ends it.
            QTest::qWait(300);
            QCOMPARE(first.receivedCount(U::CMD_LOGOFF), 0);
            QVERIFY(first.isSessionOpen());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(second.receivedCount(U::CMD_LOGOFF), 1, sendtest::SendWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!second.isSessionOpen(), sendtest::SendWaitMs);
            const auto fresh = linktest::makeSession<Upgrader_NV515>(second);
            QCOMPARE(fresh->login(), Upgrader::LOGIN_OK);
            QVERIFY(fresh->logoff());
            QTRY_VERIFY_WITH_TIMEOUT(!second.isSessionOpen(), sendtest::SendWaitMs);
        }
        QVERIFY(window->logoff());
        QTRY_COMPARE_WITH_TIMEOUT(first.receivedCount(U::CMD_LOGOFF), 1, sendtest::SendWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!first.isSessionOpen(), sendtest::SendWaitMs);
        const auto fresh = linktest::makeSession<Upgrader_NV515>(first);
        QCOMPARE(fresh->login(), Upgrader::LOGIN_OK);
        QVERIFY(fresh->logoff());
    }

    // Another program downloads from another controller's SD card. This program's login to the
    // master through one route loses the controller name query's answer, so its logoff cannot
    // tell at once which controller it is for; a login again through the master's own route
    // works, and stays when the download has ended: the logoff of the failed login learnt
    // which controller it was for before it went, and ended no login of ours made since. Its
    // question may still be on its way when the login again goes, which a controller that
    // refuses a second login then refuses: that login waits for the logoff, and is asked again.
    void loginAgainAfterAFailedLoginStaysLoggedIn_data()
    {
        addLoginModesWith("questionLate", "the logoff's question answered late", "the question answered at once");
    }

    void loginAgainAfterAFailedLoginStaysLoggedIn()
    {
        QFETCH(int, mode);
        QFETCH(bool, questionLate);
        setMode(mode);
        // The failed login's own device information query, then the logoff's question.
        if (questionLate)
            m_master->addFault({U::CMD_GET_DEVICE_INFO, ControllerEmulator::SlowReply, 2000, 1, 1});
        m_master->setKeepsLoginUntilLogoff(true);
        otherprogram::OtherProgram other;
        other.write({otherProgramsTransfer(*m_slave)});
        TcpForward forward;
        QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));

        const auto failing = linktest::makeSession<Upgrader_NV296>(*m_master);
        failing->setPortNumber(0, forward.port(0));
        failing->setPortNumber(1, forward.port(1));
        m_master->addFault({U::CMD_GET_DRIVER_NAME, ControllerEmulator::Silence, 0, 0, 1});
        QVERIFY(failing->login() != Upgrader::LOGIN_OK);
        const auto again = linktest::makeSession<Upgrader_NV296>(*m_master);
        QCOMPARE(again->login(), Upgrader::LOGIN_OK);
        QSignalSpy ended(again.get(), &Upgrader::loginEndedByController);

        other.write({});
        QTRY_COMPARE_WITH_TIMEOUT(pendingLogoffs(), 0, sendtest::SendWaitMs);
        QTest::qWait(300);
        QCOMPARE(again->requestSerialNumber(), Crypt::serialToString(m_master->serial()));
        QCOMPARE(ended.count(), 0);
        QVERIFY(again->isLoggedIn());
        QVERIFY(again->logoff());
        QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen(), sendtest::SendWaitMs);
        QCOMPARE(m_slave->receivedCount(U::CMD_LOGOFF), 0);
    }

    // Another program of ours is killed while logged in to the master, or while logging in there
    // through another route. This program logs in right after, before anything of it looked
    // at the registry, or its window, logged in there already, clicks Upload: the gone
    // program's logoff goes before this login, which then works, or learns that it is for the
    // window's controller and is left to the window's login, which the upload uses whole.
    void goneProgramsLogoffCutsNoLoginOrUploadThatFindsIt_data()
    {
        addLoginModesWith("upload", "an upload", "a login");
    }

    void goneProgramsLogoffCutsNoLoginOrUploadThatFindsIt()
    {
        QFETCH(int, mode);
        QFETCH(bool, upload);
        setMode(mode);
        m_master->setKeepsLoginUntilLogoff(true);
        const auto later = linktest::makeSession<Upgrader_NV296>(*m_master);
        std::unique_ptr<sendtest::Beside> window;
        TcpForward forward;
        if (upload) {
            window = std::make_unique<sendtest::Beside>(*m_master);
            QCOMPARE(window->login(), Upgrader::LOGIN_OK);
            QVERIFY(forward.start({m_master->loginPort(), m_master->commandPort()}));
            JobRegistryFile::Entry login = otherprogram::entryAt(JobRegistryFile::Entry::Login, *m_master);
            login.loginPort = forward.port(0);
            login.commandPort = forward.port(1);
            login.serialKnown = false;
            login.phase = JobRegistryFile::Entry::UnderWay;
            otherprogram::writeEntriesOfAGoneProgram({login});
        } else {
            otherprogram::killedWhileLoggedIn(*m_master);
        }

        if (!upload) {
            QCOMPARE(later->login(), Upgrader::LOGIN_OK);
            QCOMPARE(m_master->receivedCount(U::CMD_LOGOFF), 1);
            QCOMPARE(later->requestSerialNumber(), Crypt::serialToString(m_master->serial()));
            QVERIFY(later->logoff());
            QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen(), sendtest::SendWaitMs);
            return;
        }
        const QSharedPointer<Upgrader> current(window->session, [](Upgrader*) {});
        MultiUpgrader::setCurrentSessionProvider([current] { return current; });
        const auto ends = senderFirst();
        m_sender->setDrivers({sendtest::target(*m_master, 0, QStringLiteral("Hall"))});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports()));
        const QString difference = sentWhole(*m_master);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(m_master->receivedCount(U::CMD_LOGOFF), 0);
        QCOMPARE(pendingLogoffs(), 0);
    }

    // Two NV296 masters that both answer serial 0, each at its own address and ports. The window
    // is logged in to one; a send to the other and its slave completes, and the restart it makes
    // there ends no login at the window's controller, which cannot be told to be the one that
    // restarted: the window stays logged in, its next request works, and its logoff goes.
    void sendToOneControllerOfSerialZeroKeepsTheWindowsLoginAtTheOther_data() { addLoginModes(); }

    void sendToOneControllerOfSerialZeroKeepsTheWindowsLoginAtTheOther()
    {
        QFETCH(int, mode);
        setMode(mode);
        m_master->setSerial(0);
        m_master->setUser(2, QStringLiteral("ADMIN"), m_master->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        ControllerEmulator windows(ControllerEmulator::NV296);
        windows.setDeviceType(DEVICE_NV296_MASTER);
        windows.setSerial(0);
        windows.setUser(2, QStringLiteral("ADMIN"), windows.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        windows.setFirmwareText("2.3.0.4");
        windows.setSessionMode(ControllerEmulator::SessionMode(mode));
        windows.setKeepsLoginUntilLogoff(true);
        QVERIFY(windows.start());
        sendtest::Beside window(windows);
        QCOMPARE(window.login(), Upgrader::LOGIN_OK);
        const QSharedPointer<Upgrader> current(window.session, [](Upgrader*) {});
        MultiUpgrader::setCurrentSessionProvider([current] { return current; });
        const auto ends = senderFirst();
        QSignalSpy ended(window.session, &Upgrader::loginEndedByController);
        QSignalSpy off(window.session, &Upgrader::loggedOff);

        m_sender->setDrivers({sendtest::target(*m_master, 0, QStringLiteral("Hall")),
                              sendtest::target(*m_slave, 1, QStringLiteral("Balcony"))});
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, sendtest::SendWaitMs);
        QVERIFY2(end.first().first().toBool(), qPrintable(reports()));
        QVERIFY(m_master->resetCount() > 0);
        QTest::qWait(300);
        QVERIFY(window.session->isLoggedIn());
        QCOMPARE(off.count(), 0);
        QCOMPARE(windows.receivedCount(U::CMD_LOGOFF), 0);
        QVERIFY(windows.isSessionOpen());
        sendtest::BesideSession* session = window.session;
        QString serial;
        QMetaObject::invokeMethod(session, [session, &serial] { serial = session->requestSerialNumber(); },
                                  Qt::BlockingQueuedConnection);
        QCOMPARE(serial, Crypt::serialToString(0));
        QCOMPARE(ended.count(), 0);
        bool loggedOff = false;
        QMetaObject::invokeMethod(session, [session, &loggedOff] { loggedOff = session->logoff(); },
                                  Qt::BlockingQueuedConnection);
        QVERIFY(loggedOff);
        QTRY_VERIFY_WITH_TIMEOUT(!windows.isSessionOpen(), sendtest::SendWaitMs);
    }

    // A program of ours that went while logged in to a controller that keeps a login until a
    // logoff; the controller is out of reach when this program takes that login over, so its
    // logoff is not answered. It is not forgotten: the computer's file keeps it as a logoff
    // that waits, and it goes again before the next login of ours there, which the controller
    // then takes.
    void unansweredLogoffGoesAgainBeforeTheNextLogin_data() { addLoginModes(); }

    void unansweredLogoffGoesAgainBeforeTheNextLogin()
    {
        QFETCH(int, mode);
        setMode(mode);
        m_master->setKeepsLoginUntilLogoff(true);
        const auto later = linktest::makeSession<Upgrader_NV296>(*m_master);
        m_master->addFault({U::CMD_LOGOFF, ControllerEmulator::Unreached, 0, 0, -1});
        otherprogram::killedWhileLoggedIn(*m_master);

        // A look takes the login over; its logoff does not reach the controller.
        const auto unanswered = [] {
            const ControllerRegistry::Lock look;
            const QList<ControllerRegistry::PendingLogoff>& pending = ControllerRegistry::instance().pendingLogoffs;
            return pending.size() == 1 && pending.first().unanswered()
                && pending.first().phase == ControllerRegistry::PendingLogoff::Phase::Waits;
        };
        QTRY_VERIFY_WITH_TIMEOUT(unanswered(), sendtest::SendWaitMs);
        QVERIFY(m_master->isSessionOpen());
        QCOMPARE(m_master->receivedCount(U::CMD_LOGOFF), 0);
        // Another program of ours reads it as a logoff that waits, not as a login under way.
        const QList<JobRegistryFile::Entry> seen = otherprogram::entriesAsAnotherProgramReadsThem();
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.first().phase == JobRegistryFile::Entry::LogoffWaits
                || seen.first().phase == JobRegistryFile::Entry::LogoffOnItsWay);
        QCOMPARE(seen.first().loginPort, int(m_master->loginPort()));

        // The controller is back: the next login there sends it first, and takes that login.
        m_master->clearFaults();
        QCOMPARE(later->login(), Upgrader::LOGIN_OK);
        QCOMPARE(m_master->receivedCount(U::CMD_LOGOFF), 1);
        QCOMPARE(pendingLogoffs(), 0);
        QVERIFY(later->logoff());
        QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen(), sendtest::SendWaitMs);
    }

    // A program of ours that went without a logoff (it crashed, or was killed) leaves a login at
    // the controller that nothing else of ours would ever end: this program finds its entry,
    // and logs the controller off, so that it takes a fresh login again.
    void loginOfAProgramThatHasGoneIsLoggedOff()
    {
        m_master->setKeepsLoginUntilLogoff(true);
        // A session made here gives the registry the controllers' logoff.
        const auto later = linktest::makeSession<Upgrader_NV296>(*m_master);
        QVERIFY(loginAndLeave(*m_master));
        QVERIFY(m_master->isSessionOpen());
        QProcess program;
        program.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(program.waitForStarted());
        writeLoginOf(program.processId(), *m_master);
        // While that program runs, its login is its own.
        QVERIFY(Upgrader::loginUnderWay(false).isEmpty());
        QTest::qWait(300);
        QCOMPARE(m_master->receivedCount(U::CMD_LOGOFF), 0);

        program.kill();
        QVERIFY(program.waitForFinished());
        // Any look at the registry finds it gone: the next one takes its login over.
        const auto looked = [this] {
            Upgrader::loginUnderWay(false);
            return m_master->receivedCount(U::CMD_LOGOFF);
        };
        QTRY_COMPARE_WITH_TIMEOUT(looked(), 1, sendtest::SendWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_master->isSessionOpen(), sendtest::SendWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Upgrader::loginUnderWay(false).isEmpty(), sendtest::SendWaitMs);
        QCOMPARE(later->login(), Upgrader::LOGIN_OK);
        QVERIFY(later->logoff());
    }
};

NV_TEST_GUILESS_MAIN(TestLoginRegistry)
#include "tst_loginregistry.moc"
