#include "goneroute.h"
#include "link/controllerregistry.h"
#include "link/jobregistryfile.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

using Entry = JobRegistryFile::Entry;

// A controller's login as a program of ours keeps it, with its id.
Entry login(const QString& id, Entry::Phase phase = Entry::Held, int loginPort = 50000)
{
    Entry made;
    made.kind = Entry::Login;
    made.address = QStringLiteral("127.0.0.1");
    made.loginPort = loginPort;
    made.commandPort = loginPort + 1;
    made.serial = 16230123;
    made.serialKnown = true;
    made.phase = phase;
    made.id = id;
    return made;
}

// The ids of the entries a file holds, as another writer reads them.
QStringList idsIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("entries")).toArray())
        ids << value.toObject().value(QStringLiteral("id")).toString();
    return ids;
}

QStringList idsOf(const QList<Entry>& entries)
{
    QStringList ids;
    for (const Entry& entry : entries)
        ids << entry.id;
    return ids;
}

// A process that has gone by the time the test reads what it wrote.
struct GoneProcess
{
    QProcess process;
    qint64 pid = 0;
    qint64 started = 0;
    GoneProcess()
    {
        process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        if (process.waitForStarted()) {
            pid = process.processId();
            started = JobRegistryFile::startOf(pid);
        }
    }
    void end()
    {
        process.kill();
        process.waitForFinished();
    }
};

} // namespace

// The computer's files of logins: the runtime folder, where running programs meet, and the
// user's state folder, which keeps a controller's login and an owed logoff across a logout and
// a reboot, for whichever program of the user looks next.
class TestRegistryState : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString runtimeFile(const QString& folder) const { return m_dir->filePath(folder + QStringLiteral("/NvDesigner-controllers.json")); }
    QString stateFile(const QString& folder) const
    {
        return m_dir->filePath(folder + QStringLiteral("/state/NvDesigner-controllers.json"));
    }

    // What a program that went wrote through its own files.
    void writeAsGone(GoneProcess& gone, const QString& runtime, const QString& state, const QList<Entry>& entries)
    {
        QVERIFY(gone.pid > 0);
        JobRegistryFile files(runtime, state);
        files.setProcess(gone.pid, gone.started);
        QVERIFY(files.lock());
        files.unlock(entries);
        gone.end();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // A program of ours went with a login its controller holds. Whoever looks next takes it over
    // once, whether the runtime folder still lists it, was emptied (a logout, a boot), or is
    // another one (a --send from a timer, a desktop session): the program that takes it over
    // removes it from every file its writer kept it in, so no later program takes it again,
    // whichever of those folders it uses.
    void loginOfAGoneProgramIsTakenOverOnce_data()
    {
        QTest::addColumn<bool>("emptied");     // the writer's runtime folder removed and made anew
        QTest::addColumn<QString>("readerRuntime"); // the folder of the program that looks next
        QTest::newRow("the runtime folder as it was") << false << "a";
        QTest::newRow("the runtime folder emptied") << true << "a";
        QTest::newRow("another runtime folder") << false << "b";
        QTest::newRow("another runtime folder, the first emptied") << true << "b";
    }

    void loginOfAGoneProgramIsTakenOverOnce()
    {
        QFETCH(bool, emptied);
        QFETCH(QString, readerRuntime);
        const QString state = stateFile(QStringLiteral("home"));
        GoneProcess gone;
        writeAsGone(gone, runtimeFile(QStringLiteral("a")), state,
                    {login(QStringLiteral("L1")), login(QStringLiteral("L2"), Entry::LogoffWaits, 50010)});
        QCOMPARE(idsIn(state), (QStringList{QStringLiteral("L1"), QStringLiteral("L2")}));
        if (emptied) {
            QVERIFY(QDir(m_dir->filePath(QStringLiteral("a"))).removeRecursively());
            QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("a"))));
        }

        JobRegistryFile reader(runtimeFile(readerRuntime), state);
        QVERIFY(reader.lock());
        QVERIFY(reader.others().isEmpty());
        QCOMPARE(idsOf(reader.orphans()), (QStringList{QStringLiteral("L1"), QStringLiteral("L2")}));
        QCOMPARE(reader.orphans().at(1).phase, Entry::LogoffWaits);
        reader.unlock({});
        QVERIFY(idsIn(state).isEmpty());
        QVERIFY(idsIn(runtimeFile(QStringLiteral("a"))).isEmpty());

        // Neither the writer's folder nor the state folder brings it back.
        for (const QString& folder : {QStringLiteral("a"), QStringLiteral("b")}) {
            JobRegistryFile later(runtimeFile(folder), state);
            QVERIFY(later.lock());
            QVERIFY2(later.orphans().isEmpty(), qPrintable(folder));
            later.unlock({});
        }
        JobRegistryFile elsewhere(runtimeFile(QStringLiteral("a")), stateFile(QStringLiteral("other home")));
        QVERIFY(elsewhere.lock());
        QVERIFY(elsewhere.orphans().isEmpty());
        elsewhere.unlock({});
    }

    // The files an entry names are the registry files of its writer, and no other: one that
    // names another file is taken over from the files it was read in, and that file is left
    // as it stands.
    void orphanNamesNoOtherFileToRewrite()
    {
        const QString state = stateFile(QStringLiteral("home"));
        const QString elsewhere = m_dir->filePath(QStringLiteral("notes.json"));
        GoneProcess gone;
        writeAsGone(gone, elsewhere, state, {login(QStringLiteral("L1"))});
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QCOMPARE(idsIn(elsewhere), QStringList{QStringLiteral("L1")});

        JobRegistryFile reader(runtimeFile(QStringLiteral("a")), state);
        QVERIFY(reader.lock());
        QCOMPARE(idsOf(reader.orphans()), QStringList{QStringLiteral("L1")});
        reader.unlock({});
        QVERIFY(idsIn(state).isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QVERIFY(!QFile::exists(elsewhere + QStringLiteral(".lock")));
    }

    // The state file keeps what outlives a session, each with its id, and a program's entries
    // in both files go as the program changes them: a login that ended leaves neither.
    void stateFileKeepsLoginsAndOwedLogoffsOnly()
    {
        const QString runtime = runtimeFile(QStringLiteral("a"));
        const QString state = stateFile(QStringLiteral("home"));
        JobRegistryFile mine(runtime, state);
        Entry hold = login(QString());
        hold.kind = Entry::Hold;
        Entry panel = login(QStringLiteral("P1"));
        panel.panel = true;
        Entry waiting = login(QStringLiteral("W1"), Entry::LoginWaits);
        QVERIFY(mine.lock());
        mine.unlock({login(QStringLiteral("L1")), login(QStringLiteral("L2"), Entry::LogoffWaits), hold, panel, waiting});
        QCOMPARE(idsIn(state), (QStringList{QStringLiteral("L1"), QStringLiteral("L2")}));
        QCOMPARE(idsIn(runtime).size(), 5);

        QVERIFY(mine.lock());
        mine.unlock({login(QStringLiteral("L2"), Entry::LogoffWaits)});
        QCOMPARE(idsIn(state), QStringList{QStringLiteral("L2")});
        QCOMPARE(idsIn(runtime), QStringList{QStringLiteral("L2")});

        // A running program's entries there are another program's, whichever file it shares.
        JobRegistryFile other(runtimeFile(QStringLiteral("b")), state);
        other.setProcess(::getppid(), JobRegistryFile::startOf(::getppid()));
        QVERIFY(other.lock());
        QCOMPARE(idsOf(other.others()), QStringList{QStringLiteral("L2")});
        QVERIFY(other.orphans().isEmpty());
        other.unlock({});
        QVERIFY(mine.lock());
        mine.unlock({});
        QVERIFY(idsIn(state).isEmpty());
    }

    // An orphan whose writer's other file another program holds locked this moment is not taken
    // from one file alone: it stands as it is until both can be had, and is taken then.
    void orphanWhoseOtherFileIsBusyWaits()
    {
        const QString state = stateFile(QStringLiteral("home"));
        GoneProcess gone;
        writeAsGone(gone, runtimeFile(QStringLiteral("a")), state, {login(QStringLiteral("L1"))});
        // Held as another program holds it while it reads and writes.
        QLockFile busy(runtimeFile(QStringLiteral("a")) + QStringLiteral(".lock"));
        QVERIFY(busy.lock());

        JobRegistryFile reader(runtimeFile(QStringLiteral("b")), state);
        QVERIFY(reader.lock());
        QVERIFY(reader.orphans().isEmpty());
        QCOMPARE(idsOf(reader.others()), QStringList{QStringLiteral("L1")});
        QVERIFY(reader.postponed());
        reader.unlock({});
        QCOMPARE(idsIn(state), QStringList{QStringLiteral("L1")});

        busy.unlock();
        QVERIFY(reader.lock());
        QCOMPARE(idsOf(reader.orphans()), QStringList{QStringLiteral("L1")});
        QVERIFY(!reader.postponed());
        reader.unlock({});
        QVERIFY(idsIn(runtimeFile(QStringLiteral("a"))).isEmpty());
        QVERIFY(idsIn(state).isEmpty());
    }

    // A logoff another program sent for an owed login and had answered tells that login's
    // owner, also once its sender has gone; the login it ended is no orphan to log off again.
    // It goes once that login is listed no more.
    void answeredLogoffEndsTheLoginItNames_data()
    {
        QTest::addColumn<bool>("ownerRuns");
        QTest::newRow("its owner runs") << true;
        QTest::newRow("its owner has gone") << false;
    }

    void answeredLogoffEndsTheLoginItNames()
    {
        QFETCH(bool, ownerRuns);
        const QString runtime = runtimeFile(QStringLiteral("a"));
        const QString state = stateFile(QStringLiteral("home"));
        GoneProcess owner;
        JobRegistryFile owners(runtime, state);
        owners.setProcess(ownerRuns ? ::getppid() : owner.pid, ownerRuns ? JobRegistryFile::startOf(::getppid()) : owner.started);
        QVERIFY(owners.lock());
        owners.unlock({login(QStringLiteral("L1"), Entry::LogoffWaits)});
        Entry sent = login(QStringLiteral("S1"), Entry::Ended, 50100);
        sent.ends = QStringLiteral("L1");
        GoneProcess sender;
        writeAsGone(sender, runtime, state, {sent});
        owner.end();

        JobRegistryFile reader(runtime, state);
        QVERIFY(reader.lock());
        QVERIFY(reader.orphans().isEmpty());
        QStringList expected{QStringLiteral("S1")};
        if (ownerRuns)
            expected.prepend(QStringLiteral("L1"));
        QStringList seen = idsOf(reader.others());
        seen.sort();
        expected.sort();
        QCOMPARE(seen, expected);
        reader.unlock({});
        if (ownerRuns) {
            QVERIFY(owners.lock());
            owners.unlock({});
        }
        // With the login gone, the answered logoff has told all it could.
        QVERIFY(reader.lock());
        QVERIFY(reader.others().isEmpty());
        QVERIFY(reader.orphans().isEmpty());
        reader.unlock({});
        QVERIFY(idsIn(state).isEmpty());
        QVERIFY(idsIn(runtime).isEmpty());
    }

    // A login an earlier version of the program left in the runtime folder (no id, no state
    // file) when it went is taken over once, and from then on kept in the state folder too,
    // as the logoff this program owes.
    void olderProgramsLoginIsTakenOverOnce()
    {
        GoneProcess gone;
        QVERIFY(gone.pid > 0);
        const QJsonObject written{{QStringLiteral("kind"), QStringLiteral("login")},
                                  {QStringLiteral("address"), QStringLiteral("127.0.0.1")},
                                  {QStringLiteral("loginPort"), 1},
                                  {QStringLiteral("commandPort"), 1},
                                  {QStringLiteral("serial"), 16230123},
                                  {QStringLiteral("phase"), QStringLiteral("held")},
                                  {QStringLiteral("underWay"), false},
                                  {QStringLiteral("pid"), double(gone.pid)},
                                  {QStringLiteral("started"), double(gone.started)},
                                  {QStringLiteral("program"), JobRegistryFile::programOf(gone.pid)}};
        gone.end();
        const QString runtime = JobRegistryFile::defaultPath();
        QFile file(runtime);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("entries"), QJsonArray{written}}}).toJson());
        file.close();

        {
            const ControllerRegistry::Lock look;
            const QList<ControllerRegistry::PendingLogoff>& pending = ControllerRegistry::instance().pendingLogoffs;
            QCOMPARE(pending.size(), 1);
            QCOMPARE(pending.first().where.loginPort, 1);
            QVERIFY(!pending.first().own);
        }
        QFile state(JobRegistryFile::defaultStatePath());
        QVERIFY(state.open(QIODevice::ReadOnly));
        const QJsonArray kept = QJsonDocument::fromJson(state.readAll()).object().value(QStringLiteral("entries")).toArray();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().toObject().value(QStringLiteral("loginPort")).toInt(), 1);
        QCOMPARE(kept.first().toObject().value(QStringLiteral("phase")).toString(), QStringLiteral("logoffWaits"));
        QVERIFY(!kept.first().toObject().value(QStringLiteral("id")).toString().isEmpty());
        QCOMPARE(kept.first().toObject().value(QStringLiteral("pid")).toDouble(), double(JobRegistryFile::currentPid()));
        {
            // Taken once: a later look finds it this program's, and nothing more.
            const ControllerRegistry::Lock look;
            QCOMPARE(ControllerRegistry::instance().pendingLogoffs.size(), 1);
        }
        forgetLogoffsOwedAt({1});
    }

    // An entry written in another boot names a process of that boot: whatever runs under its id
    // and start now is another process, and its login is an orphan.
    void entryOfAnEarlierBootIsAnOrphan()
    {
        const QString state = stateFile(QStringLiteral("home"));
        QDir().mkpath(QFileInfo(state).absolutePath());
        const qint64 parent = ::getppid();
        QJsonObject written{{QStringLiteral("kind"), QStringLiteral("login")},
                            {QStringLiteral("address"), QStringLiteral("127.0.0.1")},
                            {QStringLiteral("loginPort"), 50000},
                            {QStringLiteral("commandPort"), 50001},
                            {QStringLiteral("phase"), QStringLiteral("held")},
                            {QStringLiteral("id"), QStringLiteral("L1")},
                            {QStringLiteral("pid"), double(parent)},
                            {QStringLiteral("started"), double(JobRegistryFile::startOf(parent))},
                            {QStringLiteral("program"), JobRegistryFile::programOf(parent)},
                            {QStringLiteral("boot"), QStringLiteral("an-earlier-boot")}};
        QFile file(state);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("entries"), QJsonArray{written}}}).toJson());
        file.close();
        QVERIFY(!JobRegistryFile::currentBoot().isEmpty());

        JobRegistryFile reader(runtimeFile(QStringLiteral("a")), state);
        QVERIFY(reader.lock());
        QVERIFY(reader.others().isEmpty());
        QCOMPARE(idsOf(reader.orphans()), QStringList{QStringLiteral("L1")});
        reader.unlock({});
    }
};

NV_TEST_GUILESS_MAIN(TestRegistryState)
#include "tst_registrystate.moc"
