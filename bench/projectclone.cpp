// The whole-project deep copy at the largest limits of a family: autosave makes it on
// the GUI thread at every tick, so its time is time the user waits. The time reported
// covers the copy and freeing it; "copyMs" is the copy alone (what the GUI thread pays:
// the autosave thread frees the copy). The sliced cases make the copy autosave makes, a
// slice per event-loop turn: "longestSliceMs" is the longest the GUI thread is held at a
// time (the start included), "copyMs" the whole copy from start to the copy handed over;
// each copy is then freed on another thread, as the autosaver frees it after its write.

#include "editing/projectautosaver.h"
#include "editing/projectcloner.h"
#include "editing/slicedprojectcloner.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "support/projectfixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

void cloneLargestProject(benchmark::State& state, const QString& family)
{
    const ProjectFixture::Options options = ProjectFixture::largest(family);
    const std::unique_ptr<Project> source = ProjectFixture::build(options);
    ProjectFixture::addCrossReferences(*source);
    ProjectFixture::addShowsAndGroups(*source);
    double copyMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        copyMs += timer.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(copy.get());
    }
    state.counters["copyMs"] = benchmark::Counter(copyMs, benchmark::Counter::kAvgIterations);
    state.counters["scenes"] = source->getProjectScenesCount();
    state.counters["programs"] = source->getProjectProgramsCount();
    state.counters["events"] = source->getProjectEventsCount();
    state.counters["elements"] = source->getProjectElementsCount();
    state.counters["shows"] = source->getProjectMoviesCount();
}

void slicedCloneLargestProject(benchmark::State& state, const QString& family)
{
    const ProjectFixture::Options options = ProjectFixture::largest(family);
    const std::unique_ptr<Project> source = ProjectFixture::build(options);
    ProjectFixture::addCrossReferences(*source);
    ProjectFixture::addShowsAndGroups(*source);
    // As in the window: the copy restarts on the changes the project hears.
    source->listenForChanges();
    SlicedProjectCloner cloner;
    Project* copy = nullptr;
    QObject::connect(&cloner, &SlicedProjectCloner::copied, [&copy](Project* made) { copy = made; });
    double copyMs = 0;
    double longestMs = 0;
    double slices = 0;
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        QElapsedTimer slice;
        slice.start();
        cloner.start(source.get());
        longestMs = std::max(longestMs, slice.nsecsElapsed() / 1e6);
        int n = 0;
        while (!copy) {
            slice.restart();
            QCoreApplication::processEvents();
            const double ms = slice.nsecsElapsed() / 1e6;
            if (ms > 1.0 && qEnvironmentVariableIsSet("NV_STEPTIME"))
                fprintf(stderr, "slice %d of %s took %.3f ms\n", n, qPrintable(family), ms);
            ++n;
            longestMs = std::max(longestMs, slice.nsecsElapsed() / 1e6);
            ++slices;
        }
        copyMs += whole.nsecsElapsed() / 1e6;
        state.PauseTiming();
        // As autosave does: the copy is freed on the autosaver's thread, after its write.
        std::thread([copy] { ProjectAutosaver::releaseCopy(copy); }).join();
        copy = nullptr;
        state.ResumeTiming();
    }
    state.counters["copyMs"] = benchmark::Counter(copyMs, benchmark::Counter::kAvgIterations);
    state.counters["slices"] = benchmark::Counter(slices, benchmark::Counter::kAvgIterations);
    state.counters["longestSliceMs"] = longestMs;
    state.counters["restarts"] = cloner.getRestarts();
}

void BM_SlicedCloneLargestNV296(benchmark::State& state)
{
    slicedCloneLargestProject(state, ProjectDetails::sNV296);
}

void BM_SlicedCloneLargestNV515(benchmark::State& state)
{
    slicedCloneLargestProject(state, ProjectDetails::sNV515);
}

void BM_SlicedCloneLargestNV517(benchmark::State& state)
{
    slicedCloneLargestProject(state, ProjectDetails::sNV517);
}

void BM_CloneLargestNV296(benchmark::State& state)
{
    cloneLargestProject(state, ProjectDetails::sNV296);
}

void BM_CloneLargestNV515(benchmark::State& state)
{
    cloneLargestProject(state, ProjectDetails::sNV515);
}

} // namespace

BENCHMARK(BM_CloneLargestNV296)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloneLargestNV515)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlicedCloneLargestNV296)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlicedCloneLargestNV515)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlicedCloneLargestNV517)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Pictures of the touch-panel pages need a GUI application.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
