// What a logoff owed to a silent address costs the user: a --send to another controller, and a
// program's end, each with and without such a logoff in the computer's file (one a program of
// ours left when it went, tried in vain before). The silent address takes the connection and
// never answers; the other controller answers at once.
//
// Usage: bench_owedlogoff [runs] [program]   (default 3 runs of each)
// With `program` (NvDesigner as built, for instance build/release/bin/NvDesigner), each --send
// is that program run with --send, its default waits, and its end; without, only the end is
// measured. The end: a program that looked at the registry at its start (so that it took the
// owed logoff over and tries it in the background), then ends as the window's end does.

#include "connection/communicationmanager.h"
#include "controlleremulator.h"
#include "link/controllerregistry.h"
#include "link/jobregistryfile.h"
#include "link/upgrader_515_517_296.h"
#include "model/project.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char* const endChild = "--end-child";

// A program of ours that went, leaving the logoff of `silent` owed after `tries` tries.
bool leaveOwedLogoff(const ControllerEmulator& silent, const QString& runtime)
{
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    if (!gone.waitForStarted())
        return false;
    JobRegistryFile file(runtime + QStringLiteral("/NvDesigner-controllers.json"));
    file.setProcess(gone.processId(), JobRegistryFile::startOf(gone.processId()));
    JobRegistryFile::Entry logoff;
    logoff.kind = JobRegistryFile::Entry::Login;
    logoff.address = silent.address();
    logoff.loginPort = silent.loginPort();
    logoff.commandPort = silent.commandPort();
    logoff.phase = JobRegistryFile::Entry::LogoffWaits;
    logoff.tries = 3;
    const bool written = file.lock();
    file.unlock({logoff});
    gone.kill();
    gone.waitForFinished();
    return written;
}

QProcessEnvironment environmentWith(const QString& runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// A program's end, in a child of this benchmark: ms, or -1 when it failed.
qint64 timeTheEnd(const QString& runtime)
{
    QProcess child;
    child.setProcessEnvironment(environmentWith(runtime));
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(endChild)});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLongLong();
}

// A --send of `path` to `controller`: ms, or -1 when it did not send.
qint64 timeASend(const QString& program, const QString& runtime, const QString& path, const ControllerEmulator& controller)
{
    QProcess child;
    child.setProcessEnvironment(environmentWith(runtime));
    QElapsedTimer timer;
    timer.start();
    child.start(program, {QStringLiteral("--send"), QStringLiteral("--file"), path, QStringLiteral("--username"),
                          QStringLiteral("ADMIN"), QStringLiteral("--password"), controller.adminPassword(),
                          QStringLiteral("--address"), controller.address(), QStringLiteral("--ports"),
                          QStringLiteral("%1,%2").arg(controller.loginPort()).arg(controller.commandPort())});
    if (!child.waitForFinished(300000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", child.readAllStandardError().constData());
        return -1;
    }
    return timer.elapsed();
}

// The child: takes the registry's look at its start, lets it try what it took over for a
// moment, then ends as the program does after its window has closed; prints how long the end took.
int runEnd(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CommunicationManager::startControllerLogins(true);
    QThread::msleep(1000);
    QElapsedTimer timer;
    timer.start();
    CommunicationManager::finishControllerLogoffs(true);
    std::printf("%lld\n", static_cast<long long>(timer.elapsed()));
    return 0;
}

QString figures(const QList<qint64>& times)
{
    QStringList texts;
    for (const qint64 ms : times)
        texts << QString::number(ms);
    const qint64 longest = times.isEmpty() ? 0 : *std::max_element(times.cbegin(), times.cend());
    return QStringLiteral("%1 ms (longest %2 ms)").arg(texts.join(QStringLiteral(", "))).arg(longest);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], endChild) == 0)
        return runEnd(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    ControllerEmulator controller(ControllerEmulator::NV515);
    ControllerEmulator silent(ControllerEmulator::NV515);
    silent.addFault({-1, ControllerEmulator::Silence, 0, 0, -1});
    if (!controller.start() || !silent.start()) {
        std::fprintf(stderr, "the emulators did not start\n");
        return 1;
    }
    QTemporaryDir folder;
    const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
    const QString path = folder.filePath(QStringLiteral("project.cfg515"));
    ProjectSaver saver;
    if (!saver.saveProject(project.get(), path)) {
        std::fprintf(stderr, "the project could not be saved\n");
        return 1;
    }

    for (const bool owed : {false, true}) {
        QList<qint64> ends;
        QList<qint64> sends;
        for (int run = 0; run < runs; ++run) {
            QTemporaryDir runtime;
            if (owed && !leaveOwedLogoff(silent, runtime.path()))
                return 1;
            ends << timeTheEnd(runtime.path());
            if (!program.isEmpty()) {
                QTemporaryDir sendRuntime;
                if (owed && !leaveOwedLogoff(silent, sendRuntime.path()))
                    return 1;
                sends << timeASend(program, sendRuntime.path(), path, controller);
            }
        }
        const char* name = owed ? "with a logoff owed to a silent address" : "without";
        std::printf("program's end, %s: %s\n", name, qPrintable(figures(ends)));
        if (!program.isEmpty())
            std::printf("--send to another controller, %s: %s\n", name, qPrintable(figures(sends)));
    }
    return 0;
}
