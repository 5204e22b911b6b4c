#include "link/crypt.h"
#include "link/jobregistryfile.h"
#include "link/multiupgrader296.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "otherprogram.h"
#include "sessionfixture.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace linktest;

namespace {

const QString OtherProgramIntro = QStringLiteral("An upload from another NvDesigner on this computer is under way to ");

using otherprogram::OtherProgram;

JobRegistryFile::Entry entry(JobRegistryFile::Entry::Kind kind, const ControllerEmulator* at, bool answered = false,
                             bool underWay = false, const QString& what = QString())
{
    JobRegistryFile::Entry made;
    made.kind = kind;
    if (at) {
        made.address = at->address();
        made.loginPort = at->loginPort();
        made.serial = at->serial();
        made.serialKnown = !underWay;
    }
    made.answered = answered;
    made.phase = underWay ? JobRegistryFile::Entry::UnderWay : JobRegistryFile::Entry::Held;
    made.what = what;
    return made;
}

// The send on the other program's side, in its checks or (answered) writing.
JobRegistryFile::Entry otherSend(bool answered)
{
    return entry(JobRegistryFile::Entry::Send, nullptr, answered, false, QStringLiteral("\"Hall\""));
}

// The sender of this program, with waits a loaded machine cannot outlast.
class TestSender : public MultiUpgrader296
{
protected:
    Upgrader_515_517_296* createTargetSession(const MultiDriverInfo& info) const override
    {
        Upgrader_515_517_296* session = MultiUpgrader296::createTargetSession(info);
        if (session)
            session->setTimings(patientTimings());
        return session;
    }
};

} // namespace

class TestOtherPrograms : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_emulator;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<TestSender> m_sender;
    ScriptedPrompts* m_prompts = nullptr;

    // This program's send of a project to the emulator, as the window makes it.
    void prepareSend()
    {
        ProjectManager::getInstance()->setProjectType(PROJECT_NV296);
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        m_project = ProjectFixture::build(options);
        m_prompts = ScriptedPrompts::install();
        m_sender = std::make_unique<TestSender>();
        m_sender->setProject(m_project.get());
        m_sender->setDrivers({row(*m_emulator)});
    }

    MultiDriverInfo row(const ControllerEmulator& emulator) const
    {
        DriverInfo info;
        info.setAddress(emulator.address());
        info.setIp(QHostAddress(emulator.address()));
        info.setName(QStringLiteral("Hall"));
        info.setDeviceType(DEVICE_NV296_MASTER);
        info.setRemotePorts({emulator.loginPort(), emulator.commandPort()});
        return MultiDriverInfo(info, QStringLiteral("ADMIN"), emulator.adminPassword(), 0, false);
    }

private slots:
    void init()
    {
        m_emulator = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
        m_emulator->setDeviceType(DEVICE_NV296_MASTER);
        m_emulator->setFirmwareText("2.3.0.4");
        m_emulator->setSessionMode(ControllerEmulator::OneLoginPerClient);
        QVERIFY(m_emulator->start());
    }

    void cleanup()
    {
        m_sender.reset();
        m_project.reset();
        m_emulator.reset();
        UserPrompts::install(nullptr);
    }

    // Each program writes its own entries and reads the others': what another wrote stands
    // beside this one's, and neither replaces the other's.
    void eachProgramKeepsItsOwnEntries()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.json"));
        JobRegistryFile mine(path);
        JobRegistryFile other(path);
        other.setProcess(::getppid(), JobRegistryFile::startOf(::getppid()));
        JobRegistryFile::Entry login = entry(JobRegistryFile::Entry::Login, m_emulator.get());
        login.commandPort = m_emulator->commandPort();
        const JobRegistryFile::Entry send = otherSend(false);
        QVERIFY(other.lock());
        QVERIFY(other.others().isEmpty());
        other.unlock({login, send});

        QVERIFY(mine.lock());
        QCOMPARE(mine.others().size(), 2);
        QCOMPARE(mine.others().at(0).kind, JobRegistryFile::Entry::Login);
        QCOMPARE(mine.others().at(0).serial, m_emulator->serial());
        QVERIFY(mine.others().at(0).serialKnown);
        QCOMPARE(mine.others().at(0).commandPort, int(m_emulator->commandPort()));
        QCOMPARE(mine.others().at(1).commandPort, -1);
        QCOMPARE(mine.others().at(1).what, QStringLiteral("\"Hall\""));
        QCOMPARE(mine.others().at(1).pid, qint64(::getppid()));
        // Each entry names the program that wrote it as the system named it at its start.
        QFile comm(QStringLiteral("/proc/%1/comm").arg(::getppid()));
        QVERIFY(comm.open(QIODevice::ReadOnly));
        const QString parentProgram = QString::fromLocal8Bit(comm.readAll().trimmed());
        QVERIFY(!parentProgram.isEmpty());
        QCOMPARE(mine.others().at(1).program, parentProgram);
        mine.unlock({entry(JobRegistryFile::Entry::Hold, m_emulator.get())});

        QVERIFY(other.lock());
        QCOMPARE(other.others().size(), 1);
        QCOMPARE(other.others().first().kind, JobRegistryFile::Entry::Hold);
        QCOMPARE(other.others().first().pid, JobRegistryFile::currentPid());
        QCOMPARE(other.others().first().program,
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15));
        other.unlock({});
        QVERIFY(mine.lock());
        QVERIFY(mine.others().isEmpty());
        mine.unlock({});
    }

    // The entries of a process that has gone, or of one whose id a later process took, hold
    // nothing and are dropped from the file at the next write.
    void entriesOfAProcessThatHasGoneAreDropped_data()
    {
        QTest::addColumn<int>("gone");
        QTest::newRow("a process that ended") << 0;
        QTest::newRow("its id taken by another process") << 1;
    }

    void entriesOfAProcessThatHasGoneAreDropped()
    {
        QFETCH(int, gone);
        qint64 pid = ::getppid();
        qint64 started = JobRegistryFile::startOf(pid) + 1;
        if (gone == 0) {
            QProcess ended;
            ended.start(QStringLiteral("true"), QStringList());
            QVERIFY(ended.waitForFinished(30000));
            pid = ended.processId() ? ended.processId() : 999999;
            started = 0;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.json"));
        JobRegistryFile dead(path);
        dead.setProcess(pid, started);
        QVERIFY(dead.lock());
        dead.unlock({otherSend(false)});
        QVERIFY(QFile(path).size() > 20);

        JobRegistryFile mine(path);
        QVERIFY(mine.lock());
        QVERIFY(mine.others().isEmpty());
        mine.unlock({});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("entries")).toArray().size(), 0);
    }

    // An entry holds while the program that wrote it runs: not once it is a zombie, not when
    // its process runs another program, nor one that names no program. Those are the lock's
    // orphans, listed once: the write after it drops them. An entry with a command port out
    // of range is damaged: neither holding nor an orphan, and dropped as well.
    void whatAnEntryHolds_data()
    {
        QTest::addColumn<QString>("process");   // "parent" or "zombie"
        QTest::addColumn<QString>("program");   // "its own", or the name written
        QTest::addColumn<QString>("commandPort"); // the JSON value, none when empty
        QTest::addColumn<QString>("outcome");   // "holds", "gone" or "damaged"
        QTest::addColumn<int>("readPort");
        QTest::newRow("its program, no command port") << "parent" << "its own" << "" << "holds" << -1;
        QTest::newRow("command port -1") << "parent" << "its own" << "-1" << "holds" << -1;
        QTest::newRow("command port 0") << "parent" << "its own" << "0" << "holds" << 0;
        QTest::newRow("command port 65535") << "parent" << "its own" << "65535" << "holds" << 65535;
        QTest::newRow("command port 65536") << "parent" << "its own" << "65536" << "damaged" << 0;
        QTest::newRow("command port -2") << "parent" << "its own" << "-2" << "damaged" << 0;
        QTest::newRow("command port as text") << "parent" << "its own" << "\"80\"" << "damaged" << 0;
        QTest::newRow("another program at its id") << "parent" << "NvDesigner" << "" << "gone" << 0;
        QTest::newRow("no program") << "parent" << "" << "" << "gone" << 0;
        QTest::newRow("a zombie") << "zombie" << "its own" << "" << "gone" << 0;
    }

    void whatAnEntryHolds()
    {
        QFETCH(QString, process);
        QFETCH(QString, program);
        QFETCH(QString, commandPort);
        QFETCH(QString, outcome);
        QFETCH(int, readPort);
        // A child that has ended and is not reaped until the check is done.
        struct Zombie
        {
            pid_t pid = -1;
            ~Zombie()
            {
                if (pid > 0)
                    ::waitpid(pid, nullptr, 0);
            }
        } zombie;
        qint64 pid = ::getppid();
        if (process == QLatin1String("zombie")) {
            zombie.pid = ::fork();
            if (zombie.pid == 0)
                ::_exit(0);
            QVERIFY(zombie.pid > 0);
            siginfo_t info{};
            QCOMPARE(::waitid(P_PID, id_t(zombie.pid), &info, WEXITED | WNOWAIT), 0);
            pid = zombie.pid;
        }
        const qint64 started = JobRegistryFile::startOf(pid);
        const QString name = program == QLatin1String("its own") ? JobRegistryFile::programOf(pid) : program;
        // Only the state can tell the zombie from a running program.
        QVERIFY(started != 0);
        QVERIFY(!JobRegistryFile::programOf(pid).isEmpty());
        QVERIFY(JobRegistryFile::programOf(pid) != QLatin1String("NvDesigner"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.json"));
        QJsonObject written{{QStringLiteral("kind"), QStringLiteral("send")},
                            {QStringLiteral("what"), QStringLiteral("\"Hall\"")},
                            {QStringLiteral("loginPort"), -1},
                            {QStringLiteral("pid"), double(pid)},
                            {QStringLiteral("started"), double(started)}};
        if (!name.isEmpty())
            written.insert(QStringLiteral("program"), name);
        if (!commandPort.isEmpty())
            written.insert(QStringLiteral("commandPort"), QJsonDocument::fromJson("[" + commandPort.toUtf8() + "]").array().first());
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(QJsonObject{{QStringLiteral("entries"), QJsonArray{written}}}).toJson());
        }

        JobRegistryFile mine(path);
        QVERIFY(mine.lock());
        const bool holds = outcome == QLatin1String("holds");
        QCOMPARE(mine.others().size(), holds ? 1 : 0);
        QCOMPARE(mine.orphans().size(), outcome == QLatin1String("gone") ? 1 : 0);
        if (holds)
            QCOMPARE(mine.others().first().commandPort, readPort);
        else if (outcome == QLatin1String("gone"))
            QCOMPARE(mine.orphans().first().pid, pid);
        mine.unlock({entry(JobRegistryFile::Entry::Hold, m_emulator.get())});

        // Dropped once: the next lock lists no orphan, nor this program's own entry.
        QVERIFY(mine.lock());
        QCOMPARE(mine.others().size(), holds ? 1 : 0);
        QVERIFY(mine.orphans().isEmpty());
        mine.unlock({});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("entries")).toArray().size(),
                 holds ? 1 : 0);
    }

    // A program of ours keeps its entries while it runs, also once its file has been moved
    // aside (as a new build is put in its place) or removed: it is known by its process, not
    // by its file. Once it has ended they hold nothing.
    void programWhoseFileWasMovedKeepsItsEntries_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("moved aside") << false;
        QTest::newRow("removed") << true;
    }

    void programWhoseFileWasMovedKeepsItsEntries()
    {
        QFETCH(bool, removed);
        QTemporaryDir bin;
        const QString program = bin.filePath(QStringLiteral("NvDesigner"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess running;
        running.start(program, {QStringLiteral("60")});
        QVERIFY(running.waitForStarted());
        const qint64 pid = running.processId();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.json"));
        JobRegistryFile theirs(path);
        theirs.setProcess(pid, JobRegistryFile::startOf(pid));
        QVERIFY(theirs.lock());
        theirs.unlock({entry(JobRegistryFile::Entry::Login, m_emulator.get())});

        if (removed)
            QVERIFY(QFile::remove(program));
        else
            QVERIFY(QFile::rename(program, program + QStringLiteral(".bak")));
        JobRegistryFile mine(path);
        QVERIFY(mine.lock());
        QCOMPARE(mine.others().size(), 1);
        QVERIFY(mine.orphans().isEmpty());
        mine.unlock({});

        running.kill();
        QVERIFY(running.waitForFinished());
        QVERIFY(mine.lock());
        QVERIFY(mine.others().isEmpty());
        QCOMPARE(mine.orphans().size(), 1);
        mine.unlock({});
    }

    // What stands in the file's place and is no file of ours is none: a damaged file is
    // written anew, a link is replaced and its target left as it was, a folder is left alone.
    void fileThatIsNoPlainFileHoldsNothing_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("a link") << "link";
        QTest::newRow("a folder") << "folder";
    }

    void fileThatIsNoPlainFileHoldsNothing()
    {
        QFETCH(QString, standing);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.json"));
        const QString target = dir.filePath(QStringLiteral("elsewhere.json"));
        const QByteArray foreign = R"({"entries":[{"kind":"send","pid":1,"started":0,"what":"x"}]})";
        if (standing == QLatin1String("damaged")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"entries\":[{\"kind\":");
        } else if (standing == QLatin1String("link")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(foreign);
            file.close();
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        JobRegistryFile mine(path);
        QVERIFY(mine.lock());
        QVERIFY(mine.others().isEmpty());
        mine.unlock({otherSend(false)});
        const QFileInfo info(path);
        if (standing == QLatin1String("folder")) {
            QVERIFY(info.isDir());
            return;
        }
        QVERIFY(!info.isSymLink());
        QVERIFY(info.isFile());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(written.readAll()).object().value(QStringLiteral("entries")).toArray().size(), 1);
        if (standing == QLatin1String("link")) {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), foreign);
        }
    }

    // Another program's send, in its checks or writing to this controller: every login of
    // this program, its Disconnect, its commands, its transfers and its sends are refused at
    // the click, naming that send, and nothing reaches the controller.
    void otherProgramsSendRefusesThisProgramsClicks_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("in its checks") << false;
        QTest::newRow("writing") << true;
    }

    void otherProgramsSendRefusesThisProgramsClicks()
    {
        QFETCH(bool, answered);
        auto window = makeSession<Upgrader_NV296>(*m_emulator);
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        OtherProgram other;
        QList<JobRegistryFile::Entry> entries{otherSend(answered)};
        if (answered)
            entries << entry(JobRegistryFile::Entry::Hold, m_emulator.get());
        other.write(entries);
        m_emulator->clearReceived();
        const int logins = m_emulator->loginNames().size();

        auto another = makeSession<Upgrader_NV296>(*m_emulator);
        QString refusal;
        const Upgrader::LoginTarget target{m_emulator->address(), QStringLiteral("ADMIN"), m_emulator->adminPassword(),
                                           {{0, m_emulator->loginPort()}, {1, m_emulator->commandPort()}}};
        QVERIFY(!another->requestLogin(target, false, &refusal));
        const QString named = OtherProgramIntro + (answered ? QStringLiteral("the device at 127.0.0.1") : QStringLiteral("\"Hall\""));
        QVERIFY2(refusal.startsWith(answered ? OtherProgramIntro : named), qPrintable(refusal));
        QCOMPARE(another->login(), Upgrader::LOGIN_UNKNOWN_ERROR);
        QVERIFY2(another->lastLoginFailure().startsWith(OtherProgramIntro), qPrintable(another->lastLoginFailure()));

        for (const QString& text : {window->leaveRefusal(), window->controllerChangeRefusal(), window->restartRefusal(),
                                    window->fileChannelRefusal()})
            QVERIFY2(text.startsWith(named), qPrintable(text));
        QVERIFY(!window->takeFileChannel(this, QStringLiteral("A file download"), &refusal));
        QVERIFY2(refusal.startsWith(named), qPrintable(refusal));
        QVERIFY(!window->resetRelogin());
        QVERIFY(!window->holdForSend(&refusal));
        QVERIFY2(refusal.startsWith(OtherProgramIntro), qPrintable(refusal));

        prepareSend();
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.first().first().toBool(), false);
        QCOMPARE(m_prompts->asked.size(), 1);
        QVERIFY2(m_prompts->asked.first().text.contains(OtherProgramIntro), qPrintable(m_prompts->asked.first().text));

        // Nothing of it reached the controller, and the window's login is as it was.
        QCOMPARE(m_emulator->loginNames().size(), logins);
        QCOMPARE(m_emulator->resetCount(), 0);
        QVERIFY(m_emulator->received().isEmpty());
        QVERIFY(window->isLoggedIn());

        // Once the other program's send has ended, all of it goes again.
        other.write({});
        QVERIFY(window->leaveRefusal().isEmpty());
        QVERIFY(window->controllerChangeRefusal().isEmpty());
        QVERIFY(another->loginRefusal().isEmpty());
        QCOMPARE(another->login(), Upgrader::LOGIN_OK);
    }

    // Another program logged in to the controller, or logging in there: this program's
    // session leaves it without a logoff, which would end that login too; the last to leave
    // logs off. One under way might yet be refused: the logoff waits for its end, and goes
    // before this session's next login there.
    void sessionLeavesWithoutLogoffWhereAnotherProgramIsLoggedIn_data()
    {
        QTest::addColumn<bool>("underWay");
        QTest::newRow("logged in") << false;
        QTest::newRow("logging in") << true;
    }

    void sessionLeavesWithoutLogoffWhereAnotherProgramIsLoggedIn()
    {
        QFETCH(bool, underWay);
        // The login that waits for its logoff outlives the window's connection.
        m_emulator->setKeepsLoginUntilLogoff(underWay);
        auto window = makeSession<Upgrader_NV296>(*m_emulator);
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        OtherProgram other;
        other.write({entry(JobRegistryFile::Entry::Login, m_emulator.get(), false, underWay)});
        QVERIFY(window->leaveRefusal().isEmpty());
        QVERIFY(window->logoff());
        QVERIFY(!window->isLoggedIn());
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 0);

        other.write({});
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), underWay ? 1 : 0);
        QVERIFY(window->logoff());
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), underWay ? 2 : 1);
        QVERIFY(!m_emulator->isSessionOpen());
    }

    // A session at a controller that answered serial 0, and told its MAC address, leaves it with
    // a logoff while another program's download runs at a controller of another serial: a
    // controller of serial 0 is never one that answered another serial, so nothing waits.
    void serialZeroLogsOffBesideAnotherProgramsJobElsewhere()
    {
        m_emulator->setSerial(0);
        m_emulator->setUser(2, QStringLiteral("ADMIN"), m_emulator->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        ControllerEmulator elsewhere(ControllerEmulator::NV296);
        QVERIFY(elsewhere.start());
        auto window = makeSession<Upgrader_NV296>(*m_emulator);
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        QVERIFY(!window->route().mac.isEmpty());
        OtherProgram other;
        other.write({entry(JobRegistryFile::Entry::Transfer, &elsewhere, false, false, QStringLiteral("A file download"))});
        QSignalSpy off(window.get(), &Upgrader::loggedOff);
        QVERIFY(window->logoff());
        QCOMPARE(off.count(), 1);
        QVERIFY(off.first().first().toBool());
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
        QVERIFY(Upgrader::loginUnderWay(false).isEmpty());
    }

    // Another program's login under way keeps this program's send from starting: it waits,
    // telling so, and starts once that login has ended.
    void sendWaitsForAnotherProgramsLoginUnderWay()
    {
        OtherProgram other;
        other.write({entry(JobRegistryFile::Entry::Login, m_emulator.get(), false, true)});
        prepareSend();
        QSignalSpy waiting(m_sender.get(), &MultiUpgrader::waitingForLogin);
        QSignalSpy end(m_sender.get(), &MultiUpgrader::uploadEnd);
        m_sender->sendConfig();
        QCOMPARE(waiting.count(), 1);
        QTest::qWait(300);
        QVERIFY(m_emulator->loginNames().isEmpty());
        other.write({});
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, 60000);
        QVERIFY2(end.first().first().toBool(),
                 qPrintable(m_prompts->asked.isEmpty() ? QString() : m_prompts->asked.first().text));
        QVERIFY(m_emulator->hasFile(QStringLiteral("config.bin")));
    }

    // The entries of another program that has gone (killed with its entries in the file)
    // hold nothing: logins, commands and sends go.
    void entriesOfAProgramThatHasGoneHoldNothing()
    {
        auto window = makeSession<Upgrader_NV296>(*m_emulator);
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        OtherProgram gone(JobRegistryFile::defaultPath(), ::getppid(), JobRegistryFile::startOf(::getppid()) + 1);
        gone.write({otherSend(true), entry(JobRegistryFile::Entry::Hold, m_emulator.get()),
                    entry(JobRegistryFile::Entry::Login, m_emulator.get())});
        QVERIFY(window->loginRefusal().isEmpty());
        QVERIFY(window->leaveRefusal().isEmpty());
        QVERIFY(window->controllerChangeRefusal().isEmpty());
        QString refusal;
        QVERIFY2(window->holdForSend(&refusal), qPrintable(refusal));
        window->releaseFromSend();
        QVERIFY(window->logoff());
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
    }
};

NV_TEST_GUILESS_MAIN(TestOtherPrograms)
#include "tst_otherprograms.moc"
