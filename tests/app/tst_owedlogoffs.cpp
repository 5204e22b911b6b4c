#include "app/consoleconfigsender.h"
#include "controlleremulator.h"
#include "goneroute.h"
#include "link/controllerregistry.h"
#include "link/jobregistryfile.h"
#include "link/upgrader_nv515.h"
#include "loginmodes.h"
#include "macqueryrefusal.h"
#include "model/projectmanager.h"
#include "projectfile/projectsaver.h"
#include "sendprograms.h"
#include "support/childprocess.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "tcpforward.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

namespace {

using U = Upgrader_515_517_296;
using sendprograms::loginArguments;
using sendprograms::startProgram;

// The argument that makes the test executable play another NvDesigner of this user: a window
// that logs in where it is told, asks the controller, and quits, one line of its standard
// input at a time ("login LOGINPORT COMMANDPORT PASSWORD", "ask", "quit").
const char* const owingChildArgument = "--owing-child";

// The login entries of the computer's file, as another writer reads them.
QList<QJsonObject> loginEntries()
{
    QFile file(JobRegistryFile::defaultPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> found;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("entries")).toArray()) {
        if (value.toObject().value(QStringLiteral("kind")).toString() == QLatin1String("login"))
            found << value.toObject();
    }
    return found;
}

// Whether the process `pid` owes a logoff by the login port `port` that it has tried in vain.
bool owesTried(qint64 pid, int port)
{
    const QList<QJsonObject> entries = loginEntries();
    return std::any_of(entries.cbegin(), entries.cend(), [pid, port](const QJsonObject& entry) {
        return qint64(entry.value(QStringLiteral("pid")).toDouble()) == pid && entry.value(QStringLiteral("loginPort")).toInt() == port
            && entry.value(QStringLiteral("phase")).toString() == QLatin1String("logoffWaits")
            && entry.value(QStringLiteral("tries")).toInt() > 0;
    });
}

// Whether the process `pid` lists anything at the login port `port`.
bool listsAt(qint64 pid, int port)
{
    const QList<QJsonObject> entries = loginEntries();
    return std::any_of(entries.cbegin(), entries.cend(), [pid, port](const QJsonObject& entry) {
        return qint64(entry.value(QStringLiteral("pid")).toDouble()) == pid && entry.value(QStringLiteral("loginPort")).toInt() == port;
    });
}

// This program's logoffs owed by the login port `port`.
QList<ControllerRegistry::PendingLogoff> owedBy(int port)
{
    const ControllerRegistry::Lock look;
    QList<ControllerRegistry::PendingLogoff> found;
    for (const ControllerRegistry::PendingLogoff& pending : ControllerRegistry::instance().pendingLogoffs) {
        if (pending.where.loginPort == port)
            found << pending;
    }
    return found;
}

// Whether this program owes a logoff by `port` that has been tried, and waits again.
bool triedBy(int port)
{
    const QList<ControllerRegistry::PendingLogoff> owed = owedBy(port);
    return !owed.isEmpty() && std::all_of(owed.cbegin(), owed.cend(), [](const ControllerRegistry::PendingLogoff& pending) {
        return pending.unanswered() && pending.phase == ControllerRegistry::PendingLogoff::Phase::Waits;
    });
}

// Another NvDesigner of this user, as a window is: it logs in and asks when told.
class OwingProgram
{
public:
    // `runtime`: its runtime folder (the test's own when empty).
    explicit OwingProgram(const QString& runtime = QString())
    {
        if (!runtime.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            m_child.getProcess().setProcessEnvironment(environment);
        }
        m_child.start(QCoreApplication::applicationFilePath(), TestRegistry::selfArguments({QString::fromLatin1(owingChildArgument)}));
    }
    ~OwingProgram()
    {
        if (m_child.isRunning()) {
            ::kill(pid_t(pid()), SIGCONT);
            m_child.write("quit\n");
            m_child.waitForFinished(60000);
        }
    }
    bool started() { return m_child.waitForStarted(); }
    qint64 pid() { return m_child.getProcess().processId(); }
    // Logs in through `ports`; true when the login was OK.
    bool login(const QList<int>& ports, const QString& password)
    {
        m_child.write(QStringLiteral("login %1 %2 %3\n").arg(ports.value(0)).arg(ports.value(1)).arg(password).toLatin1());
        const QByteArray answer = "login " + QByteArray::number(++m_logins);
        if (!m_child.waitForOutput(answer, 120000))
            return false;
        return m_child.getOutput().contains(answer + " ok\n");
    }
    // A request of its session, as a window's queries go now and then: one through a route
    // that has dropped gives the controller up, and leaves the logoff owed.
    bool ask()
    {
        m_child.write("ask\n");
        return m_child.waitForOutput("asked " + QByteArray::number(++m_asks) + "\n", 120000);
    }
    bool quit()
    {
        m_child.write("quit\n");
        return m_child.waitForFinished(60000) && m_child.getExitCode() == 0;
    }
    void kill() { m_child.kill(); }
    QString errors() const { return m_child.getErrorsText(); }

private:
    ChildProcess m_child;
    int m_logins = 0;
    int m_asks = 0;
};

// A route to the controller that drops, in the two ways a route goes down for good.
enum class Down { Refusing, Silent };

void takeDown(TcpForward& route, Down how)
{
    if (how == Down::Refusing)
        QVERIFY(route.setRefusing(true));
    else
        route.setDelayMs(24 * 3600 * 1000);
    QVERIFY(route.cutConnections());
}

} // namespace

// A controller keeps one login for this computer until a logoff, and refuses another ("Socket
// occupied") while it holds it. Its logoff, owed where the route a login went by has dropped
// for good, goes from whichever NvDesigner of the user reaches that controller by another
// route, whether or not the program that owes it still runs; it goes only where its own
// controller answers, or nothing else of ours can be the login the controller holds; and a
// logoff nobody answers in time ends nothing of ours.
class TestOwedLogoffs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;

    // Two routes to `controller`: A, which drops, and B.
    bool startRoutes(ControllerEmulator& controller, TcpForward& a, TcpForward& b, int mode)
    {
        return loginmodes::startWithARoute(controller, a, mode) && b.start({controller.loginPort(), controller.commandPort()});
    }

    std::unique_ptr<Upgrader_NV515> sessionBy(const ControllerEmulator& controller, const QList<int>& ports)
    {
        auto session = std::make_unique<Upgrader_NV515>();
        session->setDriver(controller.address(), QStringLiteral("ADMIN"), controller.adminPassword());
        session->setPortNumber(0, ports.value(0));
        session->setPortNumber(1, ports.value(1));
        session->setTimings(sendprograms::childTimings());
        return session;
    }

    // This program's login to `controller` by route A, which then drops for good: the session
    // gives the controller up at its next request, and the logoff it owes is tried there in vain.
    void loginThenLoseTheRoute(ControllerEmulator& controller, TcpForward& a, std::unique_ptr<Upgrader_NV515>& window)
    {
        window = sessionBy(controller, a.ports());
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        takeDown(a, Down::Refusing);
        QCOMPARE(window->requestSerialNumber(), QString());
        QVERIFY(!window->isLoggedIn());
        QTRY_VERIFY_WITH_TIMEOUT(triedBy(a.port(0)), 120000);
    }

    // A --send by `ports` to `controller`, run to its end: empty when it sent the project.
    QString sendBy(const ControllerEmulator& controller, const QList<int>& ports)
    {
        const std::unique_ptr<ChildProcess> program = startProgram(loginArguments(controller, m_project, ports));
        if (!program->waitForFinished(120000))
            return QStringLiteral("the --send did not end");
        if (program->getExitCode() != ConsoleConfigSender::Sent)
            return QStringLiteral("exit %1: %2").arg(program->getExitCode()).arg(program->getErrorsText());
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ProjectManager::getInstance()->setProjectType(PROJECT_NV515);
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV515");
        const std::unique_ptr<Project> project = ProjectFixture::build(options);
        m_project = m_dir.filePath(QStringLiteral("project.cfg515"));
        ProjectSaver saver;
        QVERIFY(saver.saveProject(project.get(), m_project));
    }

    // Another program logged in by route A, which then drops for good (refusing, or silent):
    // it owes the logoff and tries it by A in vain. While it runs, a --send by route B, or a
    // login of this program by B, is refused for that login at first: its question at B finds
    // the controller the owed logoff is for, and sends it there. The controller gets one logoff,
    // the refused login gets in, and the program that owed it learns that it went.
    void anotherProgramsOwedLogoffGoesByAnotherRoute_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("down");
        QTest::addColumn<bool>("send");
        loginmodes::forEach([](int mode, const char* name) {
            for (const Down down : {Down::Refusing, Down::Silent}) {
                const char* how = down == Down::Refusing ? "A refusing" : "A silent";
                QTest::addRow("%s, %s, a --send", name, how) << mode << int(down) << true;
                QTest::addRow("%s, %s, a login", name, how) << mode << int(down) << false;
            }
        });
    }

    void anotherProgramsOwedLogoffGoesByAnotherRoute()
    {
        QFETCH(int, mode);
        QFETCH(int, down);
        QFETCH(bool, send);
        ControllerEmulator controller;
        TcpForward a;
        TcpForward b;
        QVERIFY(startRoutes(controller, a, b, mode));
        OwingProgram owing;
        QVERIFY(owing.started());
        QVERIFY2(owing.login(a.ports(), controller.adminPassword()), qPrintable(owing.errors()));
        takeDown(a, Down(down));
        QVERIFY(owing.ask());
        QTRY_VERIFY_WITH_TIMEOUT(owesTried(owing.pid(), a.port(0)), 120000);
        QVERIFY(controller.isSessionOpen());
        const int logoffs = controller.receivedCount(U::CMD_LOGOFF);
        // A controller that takes every connection from here as its one login refuses none:
        // the login by B is that login, and its logoff ends it.
        const int owedSent = mode == ControllerEmulator::RefuseSecondLogin ? 1 : 0;

        if (send) {
            const QString failed = sendBy(controller, b.ports());
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            // The owed logoff, then the send's own.
            QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs + owedSent + 1);
            QVERIFY(!controller.isSessionOpen());
        }
        // A login by B gets in, and the program that owed the logoff learns that it went (or,
        // where that login is its own one, that it ends it), and stops trying it.
        const std::unique_ptr<Upgrader_NV515> session = sessionBy(controller, b.ports());
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs + owedSent + (send ? 1 : 0));
        QTRY_VERIFY_WITH_TIMEOUT(!listsAt(owing.pid(), a.port(0)), 120000);
        QVERIFY(session->logoff());
        QVERIFY(!controller.isSessionOpen());
        QVERIFY(owing.quit());
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs + owedSent + (send ? 2 : 1));
        forgetLogoffsOwedAt({a.port(0)});
    }

    // A login through route A that the controller accepted is cut before its serial number is
    // read, and A stays down: its logoff is owed with no controller told. A --send by route B is
    // refused for that login, and it alone may be what that controller holds: nothing else of
    // ours is logged in or logging in anywhere, or only at a controller that told another serial
    // (a window of ours logged in to another controller of the family by its own route). The
    // logoff goes by B, and the --send completes, whether the program that owed it still runs
    // or has gone.
    void loginCutBeforeItsSerialIsLoggedOffByAnotherRoute_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ownerRuns");
        QTest::addColumn<bool>("windowElsewhere");
        loginmodes::forEach([](int mode, const char* name) {
            QTest::addRow("%s, its program runs", name) << mode << true << false;
            QTest::addRow("%s, its program has gone", name) << mode << false << false;
            QTest::addRow("%s, a window of ours at another controller", name) << mode << true << true;
        });
    }

    void loginCutBeforeItsSerialIsLoggedOffByAnotherRoute()
    {
        QFETCH(int, mode);
        QFETCH(bool, ownerRuns);
        QFETCH(bool, windowElsewhere);
        ControllerEmulator controller;
        TcpForward a;
        TcpForward b;
        QVERIFY(startRoutes(controller, a, b, mode));
        ControllerEmulator other;
        std::unique_ptr<Upgrader_NV515> window;
        if (windowElsewhere) {
            QVERIFY(other.start());
            window = sessionBy(other, {other.loginPort(), other.commandPort()});
            QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        }
        // The first answer after the login's acceptance never comes: A drops there, for good.
        TcpForward* route = &a;
        controller.setAfterConnectionsLost([route] {
            route->setRefusing(true);
            route->cutConnections();
        });
        controller.addFault({U::CMD_GET_DEVICE_INFO, ControllerEmulator::DropConnection, 0, 0, 1});
        OwingProgram owing;
        QVERIFY(owing.started());
        QVERIFY(!owing.login(a.ports(), controller.adminPassword()));
        QVERIFY(controller.isSessionOpen());
        QTRY_VERIFY_WITH_TIMEOUT(owesTried(owing.pid(), a.port(0)), 120000);
        if (!ownerRuns)
            owing.kill();
        const int logoffs = controller.receivedCount(U::CMD_LOGOFF);

        const QString failed = sendBy(controller, b.ports());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Where the controller took the --send's login as the one it holds, that login's
        // logoff ended both.
        const int owedSent = mode == ControllerEmulator::RefuseSecondLogin ? 1 : 0;
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs + owedSent + 1);
        QVERIFY(!controller.isSessionOpen());
        if (window) {
            QVERIFY(other.isSessionOpen());
            QCOMPARE(other.receivedCount(U::CMD_LOGOFF), 0);
            QVERIFY(window->logoff());
        }
        if (ownerRuns && owedSent) {
            QTRY_VERIFY_WITH_TIMEOUT(!listsAt(owing.pid(), a.port(0)), 120000);
            QVERIFY(owing.quit());
        }
        forgetLogoffsOwedAt({a.port(0)});
    }

    // Two logins of ours were cut before their controllers told their serial numbers, and both
    // routes stay down. A login by route B to one of those controllers is refused: either owed
    // logoff may be the login it holds, so none goes. The refusal names those routes and says
    // what the user can do. Once a route answers again, its logoff finds its controller there.
    void owedLogoffsThatCannotBeToldApartAreNamed()
    {
        ControllerEmulator controller;
        ControllerEmulator second;
        TcpForward a;
        TcpForward b;
        TcpForward c;
        QVERIFY(startRoutes(controller, a, b, ControllerEmulator::RefuseSecondLogin));
        QVERIFY(loginmodes::startWithARoute(second, c, ControllerEmulator::RefuseSecondLogin));
        for (const auto& cut : {std::make_pair(&controller, &a), std::make_pair(&second, &c)}) {
            TcpForward* route = cut.second;
            cut.first->setAfterConnectionsLost([route] {
                route->setRefusing(true);
                route->cutConnections();
            });
            cut.first->addFault({U::CMD_GET_DEVICE_INFO, ControllerEmulator::DropConnection, 0, 0, 1});
            const std::unique_ptr<Upgrader_NV515> session = sessionBy(*cut.first, route->ports());
            QVERIFY(session->login() != Upgrader::LOGIN_OK);
            QTRY_VERIFY_WITH_TIMEOUT(triedBy(route->port(0)), 120000);
        }
        const int logoffs = controller.receivedCount(U::CMD_LOGOFF);

        const std::unique_ptr<Upgrader_NV515> refused = sessionBy(controller, b.ports());
        QSignalSpy told(refused.get(), &Upgrader::loginResultWithData);
        QCOMPARE(refused->login(), Upgrader::SESSION_EXISTS);
        const QString holding = told.last().at(1).value<Upgrader::LoginData>().holding;
        for (const TcpForward* route : {&a, &c})
            QVERIFY2(holding.contains(QStringLiteral("127.0.0.1 (port %1)").arg(route->port(0))), qPrintable(holding));
        QVERIFY2(holding.contains(QStringLiteral("restart the controller")), qPrintable(holding));
        QVERIFY(refused->lastLoginFailure().endsWith(holding));
        const std::unique_ptr<ChildProcess> program = startProgram(loginArguments(controller, m_project, b.ports()));
        QVERIFY(program->waitForFinished(120000));
        QCOMPARE(program->getExitCode(), int(ConsoleConfigSender::LoginFailed));
        QVERIFY2(program->getErrorsText().contains(holding), qPrintable(program->getErrorsText()));
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs);
        QVERIFY(controller.isSessionOpen());

        // Back in reach, each goes to its own controller.
        QVERIFY(a.setRefusing(false));
        QVERIFY(c.setRefusing(false));
        QTRY_VERIFY_WITH_TIMEOUT(owedBy(a.port(0)).isEmpty() && owedBy(c.port(0)).isEmpty(), 120000);
        QVERIFY(!controller.isSessionOpen());
        QVERIFY(!second.isSessionOpen());
        const QString failed = sendBy(controller, b.ports());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // A controller that answers serial number 0 and tells no MAC address, logged in to by this
    // program through route A, which drops for good: no serial names it, so its owed logoff is
    // known by that route only. Nothing else of ours may be the login it holds, so a login by
    // route B, refused for it, sends it there: a --send's, and this program's own.
    void serialZeroWithoutMacAddressIsLoggedOffByAnotherRoute_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("send");
        loginmodes::forEach([](int mode, const char* name) {
            QTest::addRow("%s, a --send", name) << mode << true;
            QTest::addRow("%s, the owing program's own login", name) << mode << false;
        });
    }

    void serialZeroWithoutMacAddressIsLoggedOffByAnotherRoute()
    {
        QFETCH(int, mode);
        QFETCH(bool, send);
        ControllerEmulator controller;
        controller.setSerial(0);
        controller.setUser(2, QStringLiteral("ADMIN"), controller.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        macqueryrefusal::arm(controller, QStringLiteral("every time"));
        TcpForward a;
        TcpForward b;
        QVERIFY(startRoutes(controller, a, b, mode));
        std::unique_ptr<Upgrader_NV515> window;
        loginThenLoseTheRoute(controller, a, window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(controller.isSessionOpen());
        const int logoffs = controller.receivedCount(U::CMD_LOGOFF);
        const int owedSent = mode == ControllerEmulator::RefuseSecondLogin ? 1 : 0;

        if (send) {
            const QString failed = sendBy(controller, b.ports());
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs + owedSent + 1);
            QVERIFY(!controller.isSessionOpen());
            if (owedSent) {
                // The --send sent this program's owed logoff, and this program learns it.
                QTRY_VERIFY_WITH_TIMEOUT(owedBy(a.port(0)).isEmpty(), 120000);
            }
        }
        window->setPortNumber(0, b.port(0));
        window->setPortNumber(1, b.port(1));
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs + (send ? owedSent + 1 : owedSent));
        QVERIFY(window->logoff());
        QVERIFY(!controller.isSessionOpen());
        if (owedSent)
            QVERIFY(owedBy(a.port(0)).isEmpty());
        forgetLogoffsOwedAt({a.port(0)});
    }

    // Route A, by which this program logged in to a controller and then lost it, comes back
    // leading to another controller, which holds no login of ours and refuses the owed logoff's
    // question without saying which controller it is. That proves nothing of the first one: the
    // logoff stays owed, the other controller gets none, and the first one's login by route B
    // sends it there and gets in.
    void questionAnsweredByAnotherControllerDropsNoLogoff_data() { loginmodes::addRows(); }

    void questionAnsweredByAnotherControllerDropsNoLogoff()
    {
        QFETCH(int, mode);
        ControllerEmulator controller;
        TcpForward a;
        TcpForward b;
        QVERIFY(startRoutes(controller, a, b, mode));
        ControllerEmulator elsewhere;
        QVERIFY(elsewhere.start());
        std::unique_ptr<Upgrader_NV515> window;
        loginThenLoseTheRoute(controller, a, window);
        if (QTest::currentTestFailed())
            return;
        a.setTargets({elsewhere.loginPort(), elsewhere.commandPort()});
        QVERIFY(a.setRefusing(false));
        // Asked there at its next try, and refused.
        QTRY_VERIFY_WITH_TIMEOUT(elsewhere.receivedCount(U::CMD_GET_DEVICE_INFO) >= 1, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(triedBy(a.port(0)), 120000);
        QCOMPARE(elsewhere.receivedCount(U::CMD_LOGOFF), 0);
        QVERIFY(controller.isSessionOpen());

        const std::unique_ptr<Upgrader_NV515> again = sessionBy(controller, b.ports());
        QCOMPARE(again->login(), Upgrader::LOGIN_OK);
        QVERIFY(owedBy(a.port(0)).isEmpty());
        QVERIFY(again->logoff());
        QVERIFY(!controller.isSessionOpen());
        QCOMPARE(elsewhere.receivedCount(U::CMD_LOGOFF), 0);
        forgetLogoffsOwedAt({a.port(0)});
    }

    // Another program's owed logoff is on its way (its frame reached the controller, whose
    // answer is held) when that program is stopped. Past its deadline it ends nothing of ours:
    // a --send meanwhile logs in and off as without it, leaving no login at the controller, and
    // once the program goes on, the next --send completes as well.
    void stoppedProgramsLogoffPastItsDeadlineEndsNothing_data() { loginmodes::addRows(); }

    void stoppedProgramsLogoffPastItsDeadlineEndsNothing()
    {
        QFETCH(int, mode);
        ControllerEmulator controller;
        TcpForward a;
        QVERIFY(loginmodes::startWithARoute(controller, a, mode));
        OwingProgram owing;
        QVERIFY(owing.started());
        QVERIFY2(owing.login(a.ports(), controller.adminPassword()), qPrintable(owing.errors()));
        controller.addFault({U::CMD_LOGOFF, ControllerEmulator::Withheld, 0, 0, 1});
        QVERIFY(a.cutConnections());
        QVERIFY(owing.ask());
        QTRY_COMPARE_WITH_TIMEOUT(controller.withheldCount(), 1, 120000);
        QVERIFY(::kill(pid_t(owing.pid()), SIGSTOP) == 0);
        const auto goesOn = qScopeGuard([&owing] { ::kill(pid_t(owing.pid()), SIGCONT); });
        // Past its deadline, and past the time after which a lock it may hold counts as stale.
        QTest::qWait(ControllerRegistry::LogoffReplyMs + 6000);

        const QString failed = sendBy(controller, {controller.loginPort(), controller.commandPort()});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(!controller.isSessionOpen());

        ::kill(pid_t(owing.pid()), SIGCONT);
        controller.releaseWithheld();
        const QString next = sendBy(controller, {controller.loginPort(), controller.commandPort()});
        QVERIFY2(next.isEmpty(), qPrintable(next));
        QVERIFY(!controller.isSessionOpen());
        QVERIFY(owing.quit());
        forgetLogoffsOwedAt({a.port(0)});
    }

    // A program of ours logged in is killed (a crash, a power cut), and the system empties its
    // runtime folder (a logout, a boot) before the next program of the user starts. The user's
    // state folder still lists that login: the next --send logs it off first, and completes.
    void killedProgramsLoginOutlivesItsRuntimeFolder_data() { loginmodes::addRows(); }

    void killedProgramsLoginOutlivesItsRuntimeFolder()
    {
        QFETCH(int, mode);
        ControllerEmulator controller;
        controller.setSessionMode(ControllerEmulator::SessionMode(mode));
        controller.setKeepsLoginUntilLogoff(true);
        QVERIFY(controller.start());
        QTemporaryDir runtime;
        OwingProgram owing(runtime.path());
        QVERIFY(owing.started());
        QVERIFY2(owing.login({controller.loginPort(), controller.commandPort()}, controller.adminPassword()),
                 qPrintable(owing.errors()));
        owing.kill();
        QVERIFY(QDir(runtime.path()).removeRecursively());
        QVERIFY(QDir().mkpath(runtime.path()));
        QVERIFY(controller.isSessionOpen());
        const int logoffs = controller.receivedCount(U::CMD_LOGOFF);

        const std::unique_ptr<ChildProcess> next =
            startProgram(loginArguments(controller, m_project), [&runtime](QProcessEnvironment& environment) {
                environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            });
        QVERIFY(next->waitForFinished(120000));
        QVERIFY2(next->getExitCode() == ConsoleConfigSender::Sent, qPrintable(next->getErrorsText()));
        // The killed program's logoff, then the send's own.
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs + 2);
        QVERIFY(!controller.isSessionOpen());
    }

    // A --send started with no XDG_RUNTIME_DIR while the user's runtime folder is absent (a
    // timer's, the user logged out) leaves its logoff owed. A program with that folder present
    // (the user logged in) finds it in the user's state folder: it logs in, the owed logoff
    // going first.
    void owedLogoffOfAnotherRuntimeFolderGoesFirst()
    {
        ControllerEmulator controller;
        controller.setSessionMode(ControllerEmulator::RefuseSecondLogin);
        controller.setKeepsLoginUntilLogoff(true);
        QVERIFY(controller.start());
        controller.addFault({U::CMD_LOGOFF, ControllerEmulator::Unreached, 1, 0, 1});
        QTemporaryDir sessions;
        const QString folder = sessions.filePath(QString::number(::geteuid()));
        const auto withoutRuntimeVariable = [&sessions](QProcessEnvironment& environment) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("NV_SESSION_RUNTIME_ROOT"), sessions.path());
        };
        // Its logoff's answer is waited for a few seconds only.
        const std::unique_ptr<ChildProcess> away = startProgram(loginArguments(controller, m_project), [&](QProcessEnvironment& environment) {
            withoutRuntimeVariable(environment);
            environment.insert(QStringLiteral("NV_SEND_TIMINGS"), QString::fromLatin1(sendprograms::timingsText()).replace(
                                                                      QStringLiteral("replyWaitFactor=30"), QStringLiteral("replyWaitFactor=3")));
        });
        QVERIFY(away->waitForFinished(120000));
        QVERIFY2(away->getExitCode() == ConsoleConfigSender::Sent, qPrintable(away->getErrorsText()));
        QVERIFY(controller.isSessionOpen());
        const int logoffs = controller.receivedCount(U::CMD_LOGOFF);

        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const std::unique_ptr<ChildProcess> next = startProgram(loginArguments(controller, m_project), withoutRuntimeVariable);
        QVERIFY(next->waitForFinished(120000));
        QVERIFY2(next->getExitCode() == ConsoleConfigSender::Sent, qPrintable(next->getErrorsText()));
        // The owed logoff, then the send's own.
        QCOMPARE(controller.receivedCount(U::CMD_LOGOFF), logoffs + 2);
        QVERIFY(!controller.isSessionOpen());
        QVERIFY(sendprograms::registryFileLists(JobRegistryFile::Entry::Login, folder + QStringLiteral("/NvDesigner-controllers.json")).isEmpty());
    }
};

// The other program: its session logs in, asks and quits as its standard input says.
static int owingChildMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Upgrader_NV515 session;
    session.setTimings(sendprograms::childTimings());
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    int logins = 0;
    int asks = 0;
    forever {
        const QStringList words = QString::fromLatin1(input.readLine()).simplified().split(QLatin1Char(' '));
        if (words.first() == QLatin1String("login") && words.size() == 4) {
            session.setDriver(QStringLiteral("127.0.0.1"), QStringLiteral("ADMIN"), words.at(3));
            session.setPortNumber(0, words.at(1).toInt());
            session.setPortNumber(1, words.at(2).toInt());
            const bool loggedIn = session.login() == Upgrader::LOGIN_OK;
            std::printf("login %d %s\n", ++logins, loggedIn ? "ok" : "failed");
        } else if (words.first() == QLatin1String("ask")) {
            session.requestSerialNumber();
            std::printf("asked %d\n", ++asks);
        } else {
            return 0;
        }
        std::fflush(stdout);
    }
}

static int runOwedLogoffsTest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], owingChildArgument) == 0)
            return owingChildMain(argc, argv);
    }
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestOwedLogoffs>();
    QCoreApplication app(argc, argv);
    TestOwedLogoffs test;
    return QTest::qExec(&test, argc, argv);
}

NV_TEST_RUNNER(runOwedLogoffsTest)
#include "tst_owedlogoffs.moc"
