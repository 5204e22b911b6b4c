// A whole send of an NV296 project with shows to the controller emulator on loopback:
// images, show files, packed database, user files, reset, login and user table.
#include "controlleremulator.h"
#include "editing/projectcloner.h"
#include "link/upgrader_nv296.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "support/projectfixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A send that did not happen ends the program with a failure, so that the test command,
// which runs it once, sees it.
bool projectSendFailed = false;

void projectSendSkip(benchmark::State& state, const char* reason)
{
    projectSendFailed = true;
    state.SkipWithError(reason);
}

std::unique_ptr<Project> projectSendProject(int shows, int showSeconds)
{
    ProjectFixture::Options options;
    options.family = QStringLiteral("NV296");
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    for (int i = 0; i < shows; ++i)
        ProjectFixture::addShow(*project, QStringLiteral("Bench show %1").arg(i + 1), showSeconds * 1000);
    return project;
}

void BM_ProjectSendNV296(benchmark::State& state)
{
    ControllerEmulator emulator(ControllerEmulator::NV296);
    emulator.setResetDelayMs(0);
    if (!emulator.start()) {
        projectSendSkip(state, "emulator did not start");
        return;
    }
    const std::unique_ptr<Project> project = projectSendProject(int(state.range(0)), int(state.range(1)));
    // What an upload sends: a copy taken when it starts, and its database.
    const QSharedPointer<Project> copy = ProjectCloner::snapshot(project.get());
    const QSharedPointer<QByteArray> database = Upgrader::getProjectFileDb(copy.data());
    if (!database) {
        projectSendSkip(state, "the project database could not be written");
        return;
    }
    Upgrader_515_517_296::Timings timings;
    timings.resetRoundMs = 20; // ten rounds: the emulator reboots at once
    timings.reconnectionDelay = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        Upgrader_NV296 session;
        session.setTimings(timings);
        session.setDriver(emulator.address(), QStringLiteral("ADMIN"), emulator.adminPassword());
        session.setPortNumber(0, emulator.loginPort());
        session.setPortNumber(1, emulator.commandPort());
        if (session.login() != Upgrader::LOGIN_OK) {
            projectSendSkip(state, "login failed");
            return;
        }
        session.setProject(project.get());
        session.setUploadSource(copy, database);
        session.setSlaveNumber(0);
        if (!session.sendConfig()) {
            projectSendSkip(state, "send failed");
            return;
        }
        bytes += session.fullSize();
        session.logoff();
    }
    state.SetBytesProcessed(bytes);
}

} // namespace

// Arguments: shows, seconds per show.
BENCHMARK(BM_ProjectSendNV296)->Args({0, 0})->Args({2, 10})->Args({4, 30})->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return projectSendFailed ? 1 : 0;
}
