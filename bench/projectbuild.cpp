// Building a project at the largest limits of a family through the project's own
// operations: every list model, signal and selection path that a file reader or a
// deep copy runs.

#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "support/projectfixture.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void buildLargestProject(benchmark::State& state, const QString& family)
{
    const ProjectFixture::Options options = ProjectFixture::largest(family);
    for (auto _ : state) {
        auto project = ProjectFixture::build(options);
        benchmark::DoNotOptimize(project.get());
    }
    state.counters["scenes"] = options.scenes;
    state.counters["programs"] = options.programs;
    state.counters["fixtures"] = options.fixtures;
}

void BM_BuildLargestNV296(benchmark::State& state)
{
    buildLargestProject(state, ProjectDetails::sNV296);
}

void BM_BuildLargestNV515(benchmark::State& state)
{
    buildLargestProject(state, ProjectDetails::sNV515);
}

// The simulation asks every output channel whether master levels act on it; after a
// patch change the first question rebuilds the channel tables.
void BM_MasterableChannelsAfterPatchChange(benchmark::State& state)
{
    const auto project = ProjectFixture::build(ProjectFixture::largest(ProjectDetails::sNV296));
    const int universes = project->getSystemSettings()->getDmxUniverseCount();
    for (auto _ : state) {
        project->calculateProjectElementsAtChannel();
        int masterable = 0;
        for (int u = 0; u < universes; ++u) {
            for (int c = 0; c < 512; ++c)
                masterable += project->isChannelMasterable(u, c) ? 1 : 0;
        }
        benchmark::DoNotOptimize(masterable);
    }
    state.counters["universes"] = universes;
    state.counters["fixtures"] = project->getProjectElementsCount();
}

} // namespace

BENCHMARK(BM_MasterableChannelsAfterPatchChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLargestNV296)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLargestNV515)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
