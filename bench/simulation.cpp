// The simulator at the NV296 limits: 16 universes, 1024 scenes, 512 programs and 2000
// fixtures, with two shows of four layers. 64 scenes, 8 masks, 32 programs and both shows
// run with every zone at master 128, for 60 s of simulated time on a manual clock in
// 30 ms steps; every tick of the simulator and its players that comes due runs.
// Reported: output frames (one composition of all universes a tick) per second of one
// core, and that figure over 44 frames per second, the rate of a full 512-channel DMX line.

#include "core/clock.h"
#include "model/eventaction.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "simulation/driversimulator.h"
#include "simulation/maskplayer.h"
#include "simulation/movieplayer.h"
#include "simulation/programplayer.h"
#include "simulation/sceneplayer.h"
#include "simulation/simulationtimer.h"
#include "support/projectfixture.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kStepMs = 30;
constexpr int kSimulatedMs = 60000;
// Frames per second of a full DMX line: 1000000 / (513 * 44 + 96).
constexpr double kDmxLineFrameRate = 44.0;

void BM_SimulateLargestNV296(benchmark::State& state)
{
    auto* clock = new ManualClock(QDateTime(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC));
    Clock::install(clock);
    SimulationTimer::setStepped(true);

    auto project = ProjectFixture::build(ProjectFixture::largest(ProjectDetails::sNV296));
    ProjectFixture::addShows(*project);
    ProjectFixture::addShows(*project);
    QList<QSharedPointer<ProjectMovie>> shows;
    for (int i = 0; i < project->getProjectMoviesCount(); ++i) {
        if (!project->getProjectMovieAt(i)->isStream())
            shows.append(project->getProjectMovieAt(i));
    }

    auto simulator = std::make_unique<DriverSimulator>();
    simulator->setProject(project.get());
    simulator->initDateTime(clock->currentDateTimeUtc());
    simulator->start();
    const int scenes = project->getProjectScenesCount();
    for (int i = 0; i < 64; ++i)
        simulator->scenePlayer(project->getProjectSceneAt(i * scenes / 64))->on();
    for (int i = 0; i < 8 && i < project->getProjectMasksCount(); ++i)
        simulator->maskPlayer(project->getProjectMaskAt(i))->on();
    const int programs = project->getProjectProgramsCount();
    for (int i = 0; i < 32; ++i)
        simulator->programPlayer(project->getProjectProgramAt(i * programs / 32))->on();
    for (const QSharedPointer<ProjectMovie>& show : qAsConst(shows))
        simulator->moviePlayer(show)->on();
    auto masters = QSharedPointer<ProjectEvent>::create();
    for (int i = 0; i < project->getProjectZonesCount(); ++i) {
        auto action = QSharedPointer<EventAction>::create();
        action->setAction(project->getProjectZoneAt(i), EventAction::ZONE_SET_MASTER);
        masters->addEventAction(action);
    }
    simulator->invokeProjectEvent(masters, 128);

    qint64 frames = 0;
    QObject::connect(simulator.get(), &DriverSimulator::currentDateTimeChanged, [&frames] { ++frames; });
    for (auto _ : state) {
        for (int elapsed = 0; elapsed < kSimulatedMs; elapsed += kStepMs) {
            clock->advance(kStepMs);
            SimulationTimer::runDue();
        }
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["x_dmx_line"] = benchmark::Counter(double(frames) / kDmxLineFrameRate, benchmark::Counter::kIsRate);
    state.counters["universes"] = project->getSystemSettings()->getDmxUniverseCount();
    state.counters["players_on"] = simulator->getScenesOn().size() + simulator->getMasksOn().size()
        + simulator->getProgramsOn().size() + simulator->getMoviesOn().size();

    simulator.reset();
    ProjectFixture::releaseReferences(*project);
    project.reset();
    SimulationTimer::setStepped(false);
    Clock::install(nullptr);
}

} // namespace

BENCHMARK(BM_SimulateLargestNV296)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
