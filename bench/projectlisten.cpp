// Handing a project to the window: the project starts hearing the change signals of
// everything in it, so an edit made outside the undo stack is asked about before it is
// lost. The window pays this on the GUI thread each time it opens a project, on top of
// the read.

#include "model/project.h"
#include "model/projectdetails.h"
#include "support/projectfixture.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void listenToLargestProject(benchmark::State& state, const QString& family)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Project> project = ProjectFixture::build(ProjectFixture::largest(family));
        ProjectFixture::addCrossReferences(*project);
        ProjectFixture::addShowsAndGroups(*project);
        state.ResumeTiming();
        project->listenForChanges();
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}

void BM_ListenLargestNV296(benchmark::State& state)
{
    listenToLargestProject(state, ProjectDetails::sNV296);
}

void BM_ListenLargestNV515(benchmark::State& state)
{
    listenToLargestProject(state, ProjectDetails::sNV515);
}

} // namespace

BENCHMARK(BM_ListenLargestNV296)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListenLargestNV515)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    // Pictures of the touch-panel pages need a GUI application.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
