#include "editing/projectautosaver.h"
#include "editing/slicedprojectcloner.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/childprocess.h"
#include "support/projectsnapshot.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

const char* const autosaveChildArgument = "--autosave-child";
// The child's project was read from a damaged file.
const char* const autosaveDamagedArgument = "--damaged";
// The child recovers the autosave a crashed instance left and autosaves that project; with
// a name after it (`--recover=Name`), renamed so, as an edit would.
const char* const autosaveRecoverArgument = "--recover";
// The child autosaves a project of this name (`--name=Name`) instead.
const char* const autosaveNameArgument = "--name=";

// What reading the child's project left out or changed.
QList<ReadProblem> autosaverReadProblems()
{
    return {ReadProblem{QStringLiteral("projectScene"), 1, QStringLiteral("sceneIndex: 'lots' is not a number, row skipped"),
                        QStringLiteral("sceneIndex"), QStringLiteral("Warm stage")},
            ReadProblem{QStringLiteral("DL_device"), -1, QStringLiteral("table missing"), QString()}};
}

const QString autosaverDamagedFile = QStringLiteral("/projects/site.cfg515");

// What the child autosaves: shows and plan groups too, and scene values only on the
// universe its controller drives, since a project file holds no others.
std::unique_ptr<Project> autosaverTestProject()
{
    ProjectFixture::Options options;
    options.universes = 1;
    options.fixtures = 6;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    ProjectFixture::addShowsAndGroups(*project);
    // A project file keeps a frame for template groups only; the plan draws a plain
    // group's frame around its members.
    project->getProjectElementGroupAt(0)->setPos(QPointF(), QPointF());
    return project;
}

// A project as its file keeps it: the file holds every input of a module, set or not,
// and reads them all back, so inputs are compared by the project file's own tests.
QStringList autosaverStored(const Project& project)
{
    QStringList lines = ProjectSnapshot::take(project);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString& line) { return line.startsWith(QLatin1String("input:")); }),
                lines.end());
    return lines;
}

// The child: an instance that autosaves the fixture project, says so, and waits to be
// killed.
int autosaveChildMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProjectAutosaver autosaver;
    std::unique_ptr<Project> project;
    for (const QString& argument : QCoreApplication::arguments()) {
        if (!argument.startsWith(QLatin1String(autosaveRecoverArgument)))
            continue;
        project.reset(autosaver.retrieveProject());
        if (!project) {
            std::printf("nothing recovered\n");
            std::fflush(stdout);
            return app.exec();
        }
        autosaver.answerRetrieved(true);
        const QString name = argument.mid(int(qstrlen(autosaveRecoverArgument)) + 1);
        if (!name.isEmpty())
            project->setName(name);
    }
    if (!project)
        project = autosaverTestProject();
    for (const QString& argument : QCoreApplication::arguments())
        if (argument.startsWith(QLatin1String(autosaveNameArgument)))
            project->setName(argument.mid(int(qstrlen(autosaveNameArgument))));
    if (QCoreApplication::arguments().contains(QLatin1String(autosaveDamagedArgument))) {
        project->setReadProblems(autosaverReadProblems());
        project->setReadSource(Project::ReadOrigin::File, autosaverDamagedFile);
    }
    bool ok = false;
    QObject::connect(&autosaver, &ProjectAutosaver::projectAutosaved, [&](bool result) { ok = result; });
    autosaver.autosaveProject(project.release());
    std::printf("autosaved %d\n", ok ? 1 : 0);
    std::fflush(stdout);
    return app.exec();
}

// A child instance run with `argument` (none when empty) that autosaves and is then
// killed, as a crash would end it; false when it did not autosave.
bool autosaverChildCrashed(const QString& argument)
{
    ChildProcess child;
    child.getProcess().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QString::fromLatin1(autosaveChildArgument)};
    if (!argument.isEmpty())
        arguments << argument;
    child.start(QCoreApplication::applicationFilePath(), TestRegistry::selfArguments(arguments));
    if (!child.waitForStarted())
        return false;
    child.waitForOutput("\n", 60000);
    const bool autosaved = child.getOutput().trimmed() == "autosaved 1";
    child.kill();
    return autosaved && !child.isRunning();
}

// The id of an autosaver's instance, as its files are named.
QString autosaverInstance(const ProjectAutosaver& autosaver)
{
    return QFileInfo(autosaver.autosavePath()).fileName().mid(int(qstrlen("autosave-")));
}

// The lock of an instance whose process is gone (a pid no process has): a crashed one.
bool autosaverStaleLock(const QDir& folder, const QString& id)
{
    QFile stale(folder.filePath(QStringLiteral("instance-") + id + QStringLiteral(".lock")));
    if (!stale.open(QIODevice::WriteOnly))
        return false;
    stale.write("999999999\nNvDesigner\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    return true;
}

// An instance that crashed after autosaving a project named `name`, its autosave `age`
// seconds old; `damaged` writes the list of what reading it left out beside it.
bool autosaverCrashed(const QString& id, const QString& name, int age, bool damaged = false)
{
    const QDir folder(ProjectAutosaver::defaultFolder());
    QDir().mkpath(folder.path());
    Project project(QStringLiteral("NV515"));
    project.setName(name);
    const QString path = folder.filePath(QStringLiteral("autosave-") + id);
    if (!ProjectSaver().saveProject(&project, path))
        return false;
    QFile autosave(path);
    if (!autosave.open(QIODevice::ReadWrite)
        || !autosave.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime))
        return false;
    autosave.close();
    if (damaged) {
        QFile list(folder.filePath(QStringLiteral("problems-") + id + QStringLiteral(".json")));
        if (!list.open(QIODevice::WriteOnly))
            return false;
        list.write(R"({"file": "/projects/site.cfg515", "problems": [{"table": "projectScene", "row": 1,
                      "reason": "sceneIndex: 'lots' is not a number, row skipped", "column": "sceneIndex"}]})");
    }
    return autosaverStaleLock(folder, id);
}

// The names of the autosaves and lists in the folder.
QStringList autosaverKept()
{
    return QDir(ProjectAutosaver::defaultFolder())
        .entryList({QStringLiteral("autosave-*"), QStringLiteral("problems-*")}, QDir::Files, QDir::Name);
}

// What is wrong with the recovery of a project whose list could not be read back: empty
// when the project comes back refused for it, by one line, as a recovery.
QString autosaverUnreadableList(ProjectAutosaver& recovering)
{
    if (!recovering.canRetrieveProject())
        return QStringLiteral("nothing to recover");
    const std::unique_ptr<Project> restored(recovering.retrieveProject());
    if (!restored)
        return QStringLiteral("the autosave was not read");
    QStringList reasons;
    for (const ReadProblem& problem : restored->getReadProblems())
        reasons << problem.reason;
    if (reasons.size() != 1 || !reasons.first().contains(QLatin1String("could not be read back")))
        return QStringLiteral("problems: ") + reasons.join(QStringLiteral("; "));
    if (restored->getReadOrigin() != Project::ReadOrigin::Recovery)
        return QStringLiteral("not a recovery");
    return QString();
}

// Each write waits until the test lets it go.
class HeldAutosaver : public ProjectAutosaver
{
public:
    ~HeldAutosaver() override
    {
        // No write is left waiting when the thread is asked to end.
        release.release(1000);
        stop();
    }

    QSemaphore writing;
    QSemaphore release;
    // Once let go, the copy is written to the file as usual.
    bool writes = false;

protected:
    bool writeProject(Project* project, const QString& path, QString* reason) override
    {
        writing.release();
        release.acquire();
        return !writes || ProjectAutosaver::writeProject(project, path, reason);
    }
};

} // namespace

class TestProjectAutosaver : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(ProjectAutosaver::defaultFolder()).removeRecursively();
    }

    void folderIsPrivate()
    {
        ProjectAutosaver autosaver;
        QVERIFY(autosaver.isUsable());
        QVERIFY(!autosaver.hasCrashed());
        QVERIFY(!autosaver.canRetrieveProject());
        const QFile::Permissions permissions = QFileInfo(ProjectAutosaver::defaultFolder()).permissions();
        QCOMPARE(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QVERIFY(permissions & QFile::WriteOwner);
    }

    void linkedFolderIsRefused()
    {
        const QString folder = ProjectAutosaver::defaultFolder();
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QTemporaryDir elsewhere;
        QVERIFY(QFile::link(elsewhere.path(), folder));
        ProjectAutosaver autosaver;
        QVERIFY(!autosaver.isUsable());
        QSignalSpy spy(&autosaver, &ProjectAutosaver::projectAutosaved);
        QPointer<Project> project = new Project(QStringLiteral("NV515"));
        autosaver.autosaveProject(project);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(!project);
        QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QFile::remove(folder);
    }

    // A folder that cannot be made at the start (a file or a link stands in its place)
    // fails every autosave while it is blocked; once it is free the next one is written, and
    // so it is after the folder went while the program ran.
    void blockedFolderComesBack_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a file in its place") << false;
        QTest::newRow("a link in its place") << true;
    }

    void blockedFolderComesBack()
    {
        QFETCH(bool, link);
        const QString folder = ProjectAutosaver::defaultFolder();
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QTemporaryDir elsewhere;
        if (link) {
            QVERIFY(QFile::link(elsewhere.path(), folder));
        } else {
            QFile blocking(folder);
            QVERIFY(blocking.open(QIODevice::WriteOnly) && blocking.write("not a folder") > 0);
        }
        ProjectAutosaver autosaver;
        QVERIFY(!autosaver.isUsable());
        QSignalSpy rounds(&autosaver, &ProjectAutosaver::projectAutosaved);
        QSignalSpy failures(&autosaver, &ProjectAutosaver::autosaveFailed);
        const auto round = [&](const QString& name) {
            auto* project = new Project(QStringLiteral("NV515"));
            project->setName(name);
            autosaver.autosaveProject(project);
            return rounds.isEmpty() ? false : rounds.takeLast().at(0).toBool();
        };
        QVERIFY(!round(QStringLiteral("Blocked")));
        QCOMPARE(failures.count(), 1);
        QVERIFY2(failures.first().at(0).toString().contains(QDir::toNativeSeparators(folder)),
                 qPrintable(failures.first().at(0).toString()));

        QVERIFY(QFile::remove(folder));
        QVERIFY(round(QStringLiteral("Back")));
        QVERIFY(autosaver.isUsable());
        const auto written = [&autosaver] {
            ProjectReader reader;
            const std::unique_ptr<Project> read(reader.readProject(autosaver.autosavePath()));
            return read ? read->getName() : QString();
        };
        QCOMPARE(written(), QStringLiteral("Back"));
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(round(QStringLiteral("Again")));
        QCOMPARE(written(), QStringLiteral("Again"));
        QCOMPARE(failures.count(), 1);
        QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // This instance's lock is held again: another instance sees no crash.
        ProjectAutosaver alongside;
        QVERIFY(!alongside.hasCrashed());
    }

    void normalEndLeavesNothingToRecover()
    {
        {
            ProjectAutosaver first;
            QVERIFY(QFileInfo(ProjectAutosaver::defaultFolder()).isDir());
        }
        ProjectAutosaver next;
        QVERIFY(!next.hasCrashed());
        QVERIFY(QDir(ProjectAutosaver::defaultFolder())
                    .entryList(QDir::Files | QDir::Hidden)
                    .filter(QStringLiteral("instance-"))
                    .size()
                == 1);
    }

    // A killed instance is found by the next one, which restores its project; an
    // instance running at the same time is never taken for a crashed one. What reading the
    // project's file left out or changed comes back with it.
    void crashedInstanceIsRecovered_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("whole") << false;
        QTest::newRow("read with problems") << true;
    }

    void crashedInstanceIsRecovered()
    {
        QFETCH(bool, damaged);
        ChildProcess child;
        child.getProcess().setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QString::fromLatin1(autosaveChildArgument)};
        if (damaged)
            arguments << QString::fromLatin1(autosaveDamagedArgument);
        child.start(QCoreApplication::applicationFilePath(), TestRegistry::selfArguments(arguments));
        QVERIFY(child.waitForStarted());
        child.waitForOutput("\n", 60000);
        const QByteArray said = child.getOutput();
        QCOMPARE(said.trimmed(), QByteArray("autosaved 1"));

        {
            ProjectAutosaver alongside;
            QVERIFY(!alongside.hasCrashed());
            QVERIFY(!alongside.canRetrieveProject());
        }

        child.kill();
        QVERIFY(!child.isRunning());

        ProjectAutosaver recovering;
        QVERIFY(recovering.hasCrashed());
        {
            // Runs at the same time as the recovering instance: not a crash either.
            ProjectAutosaver second;
            QVERIFY(!second.hasCrashed());
        }
        {
            QVERIFY(recovering.canRetrieveProject());
            std::unique_ptr<Project> restored(recovering.retrieveProject());
            QVERIFY(restored);
            std::unique_ptr<Project> expected = autosaverTestProject();
            const QString difference =
                ProjectSnapshot::firstDifference(autosaverStored(*expected), autosaverStored(*restored));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            const QList<ReadProblem> problems = restored->getReadProblems();
            QCOMPARE(problems.size(), damaged ? 2 : 0);
            for (int i = 0; i < problems.size(); ++i) {
                const ReadProblem expectedProblem = autosaverReadProblems().at(i);
                QCOMPARE(problems.at(i).table, expectedProblem.table);
                QCOMPARE(problems.at(i).row, expectedProblem.row);
                QCOMPARE(problems.at(i).reason, expectedProblem.reason);
                QCOMPARE(problems.at(i).column, expectedProblem.column);
                QCOMPARE(problems.at(i).name, expectedProblem.name);
            }
            if (damaged) {
                QCOMPARE(restored->getReadOrigin(), Project::ReadOrigin::Recovery);
                QCOMPARE(restored->getReadFile(), autosaverDamagedFile);
            }
        }

        recovering.answerRetrieved(true);
        recovering.done();
        ProjectAutosaver after;
        QVERIFY(!after.hasCrashed());
    }

    // The list beside the autosave follows the copies: a copy read with problems writes it,
    // a whole one (the project saved since) takes it away; a list that cannot be read back
    // still keeps the recovered project from a controller.
    void problemsFollowTheCopies()
    {
        const QDir folder(ProjectAutosaver::defaultFolder());
        const auto lists = [&folder] { return folder.entryList({QStringLiteral("problems-*")}, QDir::Files | QDir::Hidden); };
        ProjectAutosaver autosaver;
        auto* damaged = new Project(QStringLiteral("NV515"));
        damaged->setReadProblems(autosaverReadProblems());
        autosaver.autosaveProject(damaged);
        QCOMPARE(lists().size(), 1);
        autosaver.autosaveProject(new Project(QStringLiteral("NV515")));
        QVERIFY(lists().isEmpty());

        // The list of a crashed instance, damaged in its turn.
        const QString id = QStringLiteral("00000000-0000-0000-0000-00000000beef");
        QVERIFY(QFile::copy(autosaver.autosavePath(), folder.filePath(QStringLiteral("autosave-") + id)));
        QFile list(folder.filePath(QStringLiteral("problems-") + id + QStringLiteral(".json")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("{\"problems\": [");
        list.close();
        QVERIFY(autosaverStaleLock(folder, id));

        ProjectAutosaver recovering;
        QCOMPARE(autosaverUnreadableList(recovering), QString());
        recovering.answerRetrieved(true);
        recovering.done();
        QVERIFY(!list.exists());
    }

    // A list that is there but no plain file of ours (a link, even to a whole copy of
    // itself, a link to nothing, a folder) keeps the recovered project from a controller as
    // a list that cannot be read back does.
    void listThatIsNoPlainFileKeepsTheRefusal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a copy of itself") << "link";
        QTest::newRow("link to nothing") << "dangling";
        QTest::newRow("folder") << "folder";
    }

    void listThatIsNoPlainFileKeepsTheRefusal()
    {
        QFETCH(QString, kind);
        const QDir folder(ProjectAutosaver::defaultFolder());
        const QString id = QStringLiteral("00000000-0000-0000-0000-0000000000a1");
        QTemporaryDir elsewhere;
        {
            ProjectAutosaver writer;
            auto* damaged = new Project(QStringLiteral("NV515"));
            damaged->setReadProblems(autosaverReadProblems());
            writer.autosaveProject(damaged);
            const QString list = folder.filePath(QStringLiteral("problems-") + autosaverInstance(writer) + QStringLiteral(".json"));
            QVERIFY(QFile::copy(writer.autosavePath(), folder.filePath(QStringLiteral("autosave-") + id)));
            QVERIFY(QFile::copy(list, elsewhere.filePath(QStringLiteral("list.json"))));
        }
        const QString list = folder.filePath(QStringLiteral("problems-") + id + QStringLiteral(".json"));
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("list.json")), list));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone.json")), list));
        else
            QVERIFY(QDir().mkpath(list));
        QVERIFY(autosaverStaleLock(folder, id));

        ProjectAutosaver recovering;
        QCOMPARE(autosaverUnreadableList(recovering), QString());
    }

    // Crashed sessions' autosaves stay until the user has recovered them: an instance that
    // ends without (started on a file, say) leaves them and their lists for the next one,
    // which offers the newest first; a second instance running beside never claims them.
    void autosavesStayUntilRecovered()
    {
        const QString older = QStringLiteral("00000000-0000-0000-0000-0000000000e1");
        const QString newer = QStringLiteral("00000000-0000-0000-0000-0000000000e2");
        QVERIFY(autosaverCrashed(older, QStringLiteral("Older"), 3600, true));
        QVERIFY(autosaverCrashed(newer, QStringLiteral("Newer"), 60));
        const QStringList both{QStringLiteral("autosave-") + older, QStringLiteral("autosave-") + newer,
                               QStringLiteral("problems-") + older + QStringLiteral(".json")};

        for (int start = 0; start < 2; ++start) {
            ProjectAutosaver unanswered;
            QVERIFY(unanswered.hasCrashed());
            QVERIFY(unanswered.canRetrieveProject());
            {
                ProjectAutosaver beside;
                QVERIFY(!beside.hasCrashed());
            }
            unanswered.done();
            QCOMPARE(autosaverKept(), both);
        }

        {
            ProjectAutosaver recovering;
            std::unique_ptr<Project> newest(recovering.retrieveProject());
            QVERIFY(newest);
            QCOMPARE(newest->getName(), QStringLiteral("Newer"));
            recovering.answerRetrieved(true);
            // The older one is still there to offer.
            QVERIFY(recovering.canRetrieveProject());
        }
        QCOMPARE(autosaverKept(), both.mid(0, 1) + both.mid(2));

        {
            ProjectAutosaver recovering;
            std::unique_ptr<Project> oldest(recovering.retrieveProject());
            QVERIFY(oldest);
            QCOMPARE(oldest->getName(), QStringLiteral("Older"));
            QCOMPARE(oldest->getReadProblems().size(), 1);
            recovering.answerRetrieved(true);
            QVERIFY(!recovering.canRetrieveProject());
        }
        QCOMPARE(autosaverKept(), QStringList());
        ProjectAutosaver after;
        QVERIFY(!after.hasCrashed());
    }

    // An autosave the window did not take in stays for another run, which offers it: one
    // refused (a project of another controller family) or one that could not be read.
    void autosaveNotTakenInStays_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("refused") << true;
        QTest::newRow("unreadable") << false;
    }

    void autosaveNotTakenInStays()
    {
        QFETCH(bool, readable);
        const QString id = QStringLiteral("00000000-0000-0000-0000-0000000000f1");
        QVERIFY(autosaverCrashed(id, QStringLiteral("Elsewhere"), 60));
        const QString path = QDir(ProjectAutosaver::defaultFolder()).filePath(QStringLiteral("autosave-") + id);
        if (!readable) {
            QFile autosave(path);
            QVERIFY(autosave.open(QIODevice::WriteOnly) && autosave.write("not a project") > 0);
        }
        {
            ProjectAutosaver refusing;
            QString problem;
            std::unique_ptr<Project> project(refusing.retrieveProject(&problem));
            QCOMPARE(bool(project), readable);
            if (readable)
                refusing.answerRetrieved(false);
            else
                QVERIFY2(problem.contains(QDir::toNativeSeparators(path)), qPrintable(problem));
            // Not offered again in this run.
            QVERIFY(!refusing.canRetrieveProject());
            QVERIFY(!refusing.retrieveProject());
        }
        QCOMPARE(autosaverKept(), QStringList{QStringLiteral("autosave-") + id});
        ProjectAutosaver next;
        QVERIFY(next.canRetrieveProject());
    }

    // The project has left the window: its autosave goes at once, a copy waiting for the
    // write is deleted unwritten, and a write under way is waited for and goes too; the
    // next copy is written as usual.
    void discardedAutosaveIsNotWrittenAgain()
    {
        {
            ProjectAutosaver autosaver;
            QSignalSpy spy(&autosaver, &ProjectAutosaver::projectAutosaved);
            autosaver.autosaveProject(new Project(QStringLiteral("NV515")));
            QVERIFY(QFileInfo(autosaver.autosavePath()).isFile());
            // Without the thread, the write of a copy handed over waits for the event loop.
            QPointer<Project> waiting = new Project(QStringLiteral("NV515"));
            autosaver.submit(waiting);
            autosaver.discardAutosave();
            QVERIFY(!waiting);
            QCoreApplication::processEvents();
            QVERIFY(!QFileInfo::exists(autosaver.autosavePath()));
            QCOMPARE(spy.count(), 1);
            QVERIFY(!autosaver.isBusy());
        }
        HeldAutosaver autosaver;
        autosaver.writes = true;
        autosaver.start();
        QSignalSpy spy(&autosaver, &ProjectAutosaver::projectAutosaved);
        auto* damaged = new Project(QStringLiteral("NV515"));
        damaged->setReadProblems(autosaverReadProblems());
        autosaver.submit(damaged);
        QVERIFY(autosaver.writing.tryAcquire(1, 60000));
        // The write is let go before or after the discard begins to wait for it.
        std::thread letGo([&autosaver] { autosaver.release.release(); });
        autosaver.discardAutosave();
        letGo.join();
        QCOMPARE(autosaverKept(), QStringList());

        autosaver.submit(new Project(QStringLiteral("NV515")));
        QVERIFY(autosaver.writing.tryAcquire(1, 60000));
        autosaver.release.release();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 60000);
        QVERIFY(QFileInfo(autosaver.autosavePath()).isFile());
    }

    // A crashed instance's autosave the user recovered stays while the recovered work is
    // open, so that a crash then still offers it; once that work has left the window, it
    // goes, and a later start offers only what was not recovered.
    void recoveredAutosaveGoesOnceItsWorkLeaves()
    {
        const QString older = QStringLiteral("00000000-0000-0000-0000-0000000000a1");
        const QString newer = QStringLiteral("00000000-0000-0000-0000-0000000000a2");
        QVERIFY(autosaverCrashed(older, QStringLiteral("Older"), 3600));
        QVERIFY(autosaverCrashed(newer, QStringLiteral("Newer"), 60, true));
        const QStringList both{QStringLiteral("autosave-") + older, QStringLiteral("autosave-") + newer,
                               QStringLiteral("problems-") + newer + QStringLiteral(".json")};
        {
            ProjectAutosaver recovering;
            const std::unique_ptr<Project> newest(recovering.retrieveProject());
            QVERIFY(newest);
            QCOMPARE(newest->getName(), QStringLiteral("Newer"));
            recovering.answerRetrieved(true);
            QCOMPARE(autosaverKept(), both);

            recovering.discardAutosave();
            QCOMPARE(autosaverKept(), both.mid(0, 1));
            // Nothing of it is left for a crash now to offer, not even its lock.
            QVERIFY(!QFileInfo::exists(
                QDir(ProjectAutosaver::defaultFolder()).filePath(QStringLiteral("instance-") + newer + QStringLiteral(".lock"))));
        }
        ProjectAutosaver later;
        const std::unique_ptr<Project> offered(later.retrieveProject());
        QVERIFY(offered);
        QCOMPARE(offered->getName(), QStringLiteral("Older"));
        later.answerRetrieved(true);
        QVERIFY(!later.canRetrieveProject());
    }

    // An end without the user's answer (a signal, the display gone) writes the window's work at
    // once, in place of a copy that waits, and the normal end keeps it: in the instance's own
    // autosave, or in the recovered one whose work it continues. The next start offers it, the
    // one autosave of that work.
    void workKeptAtTheEndIsOfferedNext_data()
    {
        QTest::addColumn<bool>("recovered");
        QTest::newRow("its own autosave") << false;
        QTest::newRow("the recovered autosave it continues") << true;
    }

    void workKeptAtTheEndIsOfferedNext()
    {
        QFETCH(bool, recovered);
        if (recovered)
            QVERIFY(autosaverCrashed(QStringLiteral("00000000-0000-0000-0000-0000000000b7"), QStringLiteral("Crashed"), 60));
        QString kept;
        {
            ProjectAutosaver ending;
            if (recovered) {
                const std::unique_ptr<Project> restored(ending.retrieveProject());
                QVERIFY(restored);
                ending.answerRetrieved(true);
            }
            kept = ending.autosavePath();
            // Without the thread, a copy handed over waits for the event loop.
            auto* older = new Project(QStringLiteral("NV515"));
            older->setName(QStringLiteral("Older"));
            ending.submit(older);
            auto* copy = new Project(QStringLiteral("NV515"));
            copy->setName(QStringLiteral("Kept"));
            QVERIFY(ending.keepAtEnd(copy));
            QCoreApplication::processEvents();
            ending.done();
        }
        QCOMPARE(autosaverKept(), QStringList{QFileInfo(kept).fileName()});
        ProjectAutosaver next;
        QVERIFY(next.hasCrashed());
        const std::unique_ptr<Project> offered(next.retrieveProject());
        QVERIFY(offered);
        QCOMPARE(offered->getName(), QStringLiteral("Kept"));
        next.answerRetrieved(true);
        QVERIFY(!next.canRetrieveProject());
    }

    // Crashes in a row, each instance after the first recovering the work the last one left
    // (edited or not) and autosaving it before it is killed: the next start offers that work
    // as it was last, and once the recovered project has left the window (saved, closed or
    // dropped) no autosave of it is offered again. An instance that worked on another project
    // instead leaves the older work to be offered after its own.
    void recoveryAnswersEveryAutosaveItHolds_data()
    {
        // The argument of each crashed instance, in turn.
        QTest::addColumn<QStringList>("crashes");
        QTest::addColumn<QString>("recovered");
        // What is offered once the recovered project has left; empty for nothing.
        QTest::addColumn<QString>("left");
        QTest::newRow("recovered, not edited")
            << QStringList{"--name=First", "--recover"} << "First" << "";
        QTest::newRow("recovered, edited") << QStringList{"--name=First", "--recover=Edited"} << "Edited" << "";
        QTest::newRow("three crashes") << QStringList{"--name=First", "--recover=Edited", "--recover"} << "Edited"
                                       << "";
        QTest::newRow("another project") << QStringList{"--name=First", "--name=Second"} << "Second" << "First";
        QTest::newRow("another project after a recovery")
            << QStringList{"--name=First", "--recover", "--name=Second"} << "Second" << "First";
    }

    void recoveryAnswersEveryAutosaveItHolds()
    {
        QFETCH(QStringList, crashes);
        QFETCH(QString, recovered);
        QFETCH(QString, left);
        for (const QString& argument : crashes)
            QVERIFY2(autosaverChildCrashed(argument), qPrintable(argument));
        {
            ProjectAutosaver recovering;
            const std::unique_ptr<Project> newest(recovering.retrieveProject());
            QVERIFY(newest);
            QCOMPARE(newest->getName(), recovered);
            recovering.answerRetrieved(true);
            // Saved: the work is in its file.
            recovering.discardAutosave();
            QCOMPARE(recovering.canRetrieveProject(), !left.isEmpty());
        }
        if (!left.isEmpty()) {
            ProjectAutosaver recovering;
            const std::unique_ptr<Project> older(recovering.retrieveProject());
            QVERIFY(older);
            QCOMPARE(older->getName(), left);
            recovering.answerRetrieved(true);
            recovering.discardAutosave();
            QVERIFY(!recovering.canRetrieveProject());
        }
        ProjectAutosaver next;
        QVERIFY(!next.canRetrieveProject());
        QCOMPARE(autosaverKept(), QStringList());
    }

    // The recovered work is autosaved over the autosave it came from, which stays claimed:
    // a copy handed over before the recovery is not written there, and when the folder goes
    // while the work is open, the next round writes it anew, its claim held again, so that
    // an instance beside never takes it for a crashed one's.
    void recoveredWorkIsAutosavedOverItsAutosave()
    {
        const QString id = QStringLiteral("00000000-0000-0000-0000-0000000000c7");
        QVERIFY(autosaverCrashed(id, QStringLiteral("Crashed"), 60));
        const QString claimed = QDir(ProjectAutosaver::defaultFolder()).filePath(QStringLiteral("autosave-") + id);
        const auto written = [&claimed] {
            ProjectReader reader;
            const std::unique_ptr<Project> read(reader.readProject(claimed));
            return read ? read->getName() : QString();
        };
        ProjectAutosaver recovering;
        const QString own = recovering.autosavePath();
        // Without the thread, a copy handed over waits for the event loop.
        QPointer<Project> before = new Project(QStringLiteral("NV515"));
        before->setName(QStringLiteral("Before"));
        recovering.submit(before);
        const std::unique_ptr<Project> restored(recovering.retrieveProject());
        QVERIFY(restored);
        recovering.answerRetrieved(true);
        QCoreApplication::processEvents();
        QVERIFY(!before);
        QCOMPARE(written(), QStringLiteral("Crashed"));
        QCOMPARE(recovering.autosavePath(), claimed);

        const auto round = [&recovering](const QString& name) {
            auto* copy = new Project(QStringLiteral("NV515"));
            copy->setName(name);
            QSignalSpy spy(&recovering, &ProjectAutosaver::projectAutosaved);
            recovering.autosaveProject(copy);
            return spy.count() == 1 && spy.first().at(0).toBool();
        };
        QVERIFY(round(QStringLiteral("Edited")));
        QCOMPARE(written(), QStringLiteral("Edited"));
        QCOMPARE(autosaverKept(), QStringList{QStringLiteral("autosave-") + id});

        QVERIFY(QDir(ProjectAutosaver::defaultFolder()).removeRecursively());
        QVERIFY(round(QStringLiteral("Again")));
        QCOMPARE(written(), QStringLiteral("Again"));
        {
            ProjectAutosaver beside;
            QVERIFY(!beside.hasCrashed());
        }
        recovering.discardAutosave();
        QCOMPARE(recovering.autosavePath(), own);
        QCOMPARE(autosaverKept(), QStringList());
    }

    // Only an id of the form the program makes is taken from a lock's name: a hand-made lock
    // whose name holds a pattern claims nothing, and a running instance's temporary file
    // stays.
    void handMadeLockClaimsNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("star") << "*";
        QTest::newRow("question marks")
            << "\?\?\?\?\?\?\?\?-\?\?\?\?-\?\?\?\?-\?\?\?\?-\?\?\?\?\?\?\?\?\?\?\?\?";
        QTest::newRow("star in an id") << "00000000-0000-0000-0000-00000000000*";
        QTest::newRow("braces") << "{00000000-0000-0000-0000-0000000000a7}";
        QTest::newRow("upper case") << "00000000-0000-0000-0000-0000000000A7";
    }

    void handMadeLockClaimsNothing()
    {
        QFETCH(QString, id);
        const QDir folder(ProjectAutosaver::defaultFolder());
        ProjectAutosaver running;
        QVERIFY(running.isUsable());
        // A write of the running instance under way.
        const QString writing = folder.filePath(QLatin1Char('.') + QFileInfo(running.autosavePath()).fileName()
                                                + QStringLiteral(".Ab12Cd"));
        {
            QFile file(writing);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("half") == 4);
        }
        QVERIFY(autosaverStaleLock(folder, id));
        ProjectAutosaver claiming;
        QVERIFY(QFileInfo::exists(writing));
        QVERIFY(!claiming.hasCrashed());
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("instance-") + id + QStringLiteral(".lock"))));
    }

    // A project downloaded from a controller and read with problems comes back from the
    // recovery as a download, not as a project of some file.
    void downloadedProjectIsRecoveredAsDownloaded()
    {
        const QDir folder(ProjectAutosaver::defaultFolder());
        const QString id = QStringLiteral("00000000-0000-0000-0000-0000000000d4");
        {
            ProjectAutosaver writer;
            auto* downloaded = new Project(QStringLiteral("NV515"));
            downloaded->setReadProblems(autosaverReadProblems());
            downloaded->setReadSource(Project::ReadOrigin::Download, QString());
            writer.autosaveProject(downloaded);
            const QString list = folder.filePath(QStringLiteral("problems-") + autosaverInstance(writer) + QStringLiteral(".json"));
            QVERIFY(QFile::copy(writer.autosavePath(), folder.filePath(QStringLiteral("autosave-") + id)));
            QVERIFY(QFile::copy(list, folder.filePath(QStringLiteral("problems-") + id + QStringLiteral(".json"))));
        }
        QVERIFY(autosaverStaleLock(folder, id));
        ProjectAutosaver recovering;
        std::unique_ptr<Project> restored(recovering.retrieveProject());
        QVERIFY(restored);
        QCOMPARE(restored->getReadOrigin(), Project::ReadOrigin::RecoveredDownload);
        QCOMPARE(restored->getReadProblems().size(), 2);
        QVERIFY(restored->getReadFile().isEmpty());
    }

    // The autosave and its list are written as files of their own: a link put in their
    // place is replaced, and what it leads to is left as it was; a folder there fails the
    // write instead of going into it.
    void neverWritesThroughALink()
    {
        const QDir folder(ProjectAutosaver::defaultFolder());
        ProjectAutosaver autosaver;
        const QString list = folder.filePath(QStringLiteral("problems-") + autosaverInstance(autosaver) + QStringLiteral(".json"));
        QTemporaryDir elsewhere;
        const QString victims[] = {elsewhere.filePath(QStringLiteral("project.cfg515")), elsewhere.filePath(QStringLiteral("notes.txt"))};
        for (const QString& victim : victims) {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
        }
        QVERIFY(QFile::link(victims[0], autosaver.autosavePath()));
        QVERIFY(QFile::link(victims[1], list));
        QSignalSpy written(&autosaver, &ProjectAutosaver::projectAutosaved);
        auto* damaged = new Project(QStringLiteral("NV515"));
        damaged->setReadProblems(autosaverReadProblems());
        autosaver.autosaveProject(damaged);
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.at(0).at(0).toBool(), true);
        for (const QString& victim : victims) {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("keep"));
        }
        for (const QString& path : {autosaver.autosavePath(), list})
            QVERIFY2(!QFileInfo(path).isSymLink() && QFileInfo(path).isFile(), qPrintable(path));

        // A whole copy takes the list away: a link there goes, not what it leads to.
        QVERIFY(QFile::remove(list));
        QVERIFY(QFile::link(victims[1], list));
        autosaver.autosaveProject(new Project(QStringLiteral("NV515")));
        QCOMPARE(written.last().at(0).toBool(), true);
        QVERIFY(!QFileInfo(list).isSymLink() && !QFileInfo::exists(list));
        QVERIFY(QFileInfo::exists(victims[1]));

        // Folders in their places: nothing is written into them.
        QVERIFY(QFile::remove(autosaver.autosavePath()));
        QVERIFY(QDir().mkpath(autosaver.autosavePath()));
        autosaver.autosaveProject(new Project(QStringLiteral("NV515")));
        QCOMPARE(written.last().at(0).toBool(), false);
        QVERIFY(QDir(autosaver.autosavePath()).isEmpty());
        QVERIFY(QDir(autosaver.autosavePath()).removeRecursively());
        QVERIFY(QDir().mkpath(list));
        auto* again = new Project(QStringLiteral("NV515"));
        again->setReadProblems(autosaverReadProblems());
        autosaver.autosaveProject(again);
        QCOMPARE(written.last().at(0).toBool(), false);
        QVERIFY(QDir(list).isEmpty());
        QVERIFY(QDir(list).removeRecursively());
    }

    // A write that a crash cut short leaves its hidden new files beside the autosave and
    // the list (the database's with its journal): they go when the instance is claimed,
    // and another instance's stay.
    void claimedInstanceLeavesNoTemporaries()
    {
        const QDir folder(ProjectAutosaver::defaultFolder());
        QVERIFY(QDir().mkpath(folder.path()));
        const QString id = QStringLiteral("00000000-0000-0000-0000-0000000000b2");
        const QString other = QStringLiteral("00000000-0000-0000-0000-0000000000c3");
        const QStringList left{QStringLiteral(".autosave-%1.Ab12Cd").arg(id), QStringLiteral(".autosave-%1.Ab12Cd-journal").arg(id),
                               QStringLiteral(".problems-%1.json.Xy34Zz").arg(id), QStringLiteral("autosave-%1").arg(id)};
        const QString others = QStringLiteral(".autosave-%1.Qq56Rr").arg(other);
        for (const QString& name : left + QStringList{others}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096);
        }
        QVERIFY(autosaverStaleLock(folder, id));
        ProjectAutosaver claiming;
        QVERIFY(claiming.hasCrashed());
        for (const QString& name : left.mid(0, 3))
            QVERIFY2(!QFileInfo::exists(folder.filePath(name)), qPrintable(name));
        // The autosave itself stays until the user has answered for it.
        QVERIFY(QFileInfo::exists(folder.filePath(left.last())));
        QVERIFY(QFileInfo::exists(folder.filePath(others)));
    }

    // Copies go to the autosaver's thread and are deleted there or at stop, written or not.
    void copiesAreAlwaysDeleted()
    {
        ProjectAutosaver autosaver;
        autosaver.start();
        QSignalSpy spy(&autosaver, &ProjectAutosaver::projectAutosaved);
        QList<QPointer<Project>> copies;
        for (int i = 0; i < 3; ++i) {
            copies.append(new Project(QStringLiteral("NV515")));
            autosaver.submit(copies.last());
        }
        QVERIFY(spy.wait(60000) || spy.count() > 0);
        QCOMPARE(spy.last().at(0).toBool(), true);
        QVERIFY(QFileInfo(autosaver.autosavePath()).isFile());
        autosaver.stop();
        for (const QPointer<Project>& copy : copies)
            QVERIFY(!copy);
        // After stop, a submitted copy is deleted at once.
        QPointer<Project> late = new Project(QStringLiteral("NV515"));
        autosaver.submit(late);
        QVERIFY(!late);
        QVERIFY(!QFileInfo::exists(autosaver.autosavePath()));
    }

    // The copy is made on the autosaver's thread, a piece at a time while the GUI thread
    // waits, and written and freed there (its memory is that thread's own); from the
    // hand-over until it is freed the autosaver is busy, so that no new copy waits for it.
    void copyIsMadeWrittenAndFreedOnItsThread()
    {
        HeldAutosaver autosaver;
        autosaver.start();
        QSignalSpy spy(&autosaver, &ProjectAutosaver::projectAutosaved);
        std::unique_ptr<Project> source = autosaverTestProject();
        source->listenForChanges();
        SlicedProjectCloner cloner;
        cloner.setRunner(autosaver.runner());
        QPointer<Project> copy;
        QThread* madeOn = nullptr;
        QObject::connect(&cloner, &SlicedProjectCloner::copied, [&](Project* made) {
            copy = made;
            madeOn = made->thread();
            autosaver.submit(made);
        });
        QVERIFY(cloner.start(source.get()));
        QVERIFY(!autosaver.isBusy());
        // The slices need the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(autosaver.writing.available() > 0, 60000);
        autosaver.writing.acquire();
        QCOMPARE(madeOn, autosaver.thread());
        QVERIFY(autosaver.isBusy());
        autosaver.release.release();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 60000);
        QVERIFY(!copy);
        QTRY_VERIFY(!autosaver.isBusy());
        autosaver.stop();
        // Once the thread has ended, the work runs where it is asked for.
        bool ran = false;
        autosaver.runner()([&ran] { ran = QThread::currentThread() == QCoreApplication::instance()->thread(); });
        QVERIFY(ran);
    }

    // While a write runs, the GUI thread learns that the autosaver is busy and hands the
    // next copy over without waiting for the write to end.
    void guiThreadNeverWaitsForAWrite()
    {
        HeldAutosaver autosaver;
        autosaver.start();
        QSignalSpy spy(&autosaver, &ProjectAutosaver::projectAutosaved);
        autosaver.submit(new Project(QStringLiteral("NV515")));
        QVERIFY(autosaver.writing.tryAcquire(1, 60000));

        // Should the GUI thread wait after all, the write is let go after a while, and the
        // test sees that it was.
        QSemaphore answered;
        std::atomic<bool> letGoByWatchdog{false};
        std::thread watchdog([&] {
            if (!answered.tryAcquire(1, 5000))
                letGoByWatchdog = true;
            autosaver.release.release();
        });
        const bool busy = autosaver.isBusy();
        QPointer<Project> next = new Project(QStringLiteral("NV515"));
        autosaver.submit(next);
        const bool waited = letGoByWatchdog;
        answered.release();
        watchdog.join();

        // The copy handed over meanwhile is written next, and deleted.
        const bool nextWritten = autosaver.writing.tryAcquire(1, 60000);
        autosaver.release.release();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), nextWritten ? 2 : 1, 60000);
        autosaver.stop();
        QVERIFY2(!waited, "the GUI thread waited for the write");
        QVERIFY(busy);
        QVERIFY(nextWritten);
        QVERIFY(!next);
    }
};

static int runProjectAutosaverTest(int argc, char** argv)
{
    // The folder follows the application's name, which the preferences set as the
    // program does; parent and child use it from the start.
    QCoreApplication::setOrganizationName(QStringLiteral("Nolvex"));
    QCoreApplication::setApplicationName(QStringLiteral("NvDesigner"));
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], autosaveChildArgument) == 0)
            return autosaveChildMain(argc, argv);
    }
    QApplication app(argc, argv);
    TestProjectAutosaver test;
    return QTest::qExec(&test, argc, argv);
}

NV_TEST_RUNNER(runProjectAutosaverTest)

#include "tst_projectautosaver.moc"
