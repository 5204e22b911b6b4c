// Building the controller images of a project at the NV296 limits: every scene, program
// and mask gets its record, the scene values span both lines of every controller, and
// the programs carry their steps. One builder is made per upload, check, save and
// event trigger, so this must stay well under a second on one core.

#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<Project> limitsProject()
{
    std::unique_ptr<Project> project = ProjectFixture::build(ProjectFixture::largest(ProjectDetails::sNV296));
    for (int i = 0; i < project->getProjectScenesCount(); ++i)
        project->getProjectSceneAt(i)->setForceSend(true);
    for (int i = 0; i < project->getProjectProgramsCount(); ++i)
        project->getProjectProgramAt(i)->setForceSend(true);
    return project;
}

void buildImages(benchmark::State& state, device_type_e type, int threads)
{
    static const std::unique_ptr<Project> project = limitsProject();
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    for (auto _ : state) {
        std::unique_ptr<ProjectStruct> builder(
            ProjectStructFactory::createProjectStruct(type, project.get(), type == DEVICE_NV296_SLAVE ? 1 : 0, 0, {}));
        benchmark::DoNotOptimize(builder->getConfig());
        state.counters["steps"] = builder->getProgramStepsSize() / builder->layout().stepRecordSize();
        state.counters["scenes"] = builder->getScenesValuesSize() / builder->layout().channels();
    }
}

void BM_ImagesNV296MasterOneCore(benchmark::State& state)
{
    buildImages(state, DEVICE_NV296_MASTER, 1);
}

void BM_ImagesNV296Master(benchmark::State& state)
{
    buildImages(state, DEVICE_NV296_MASTER, QThread::idealThreadCount());
}

void BM_ImagesNV296SlaveOneCore(benchmark::State& state)
{
    buildImages(state, DEVICE_NV296_SLAVE, 1);
}

} // namespace

BENCHMARK(BM_ImagesNV296MasterOneCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImagesNV296Master)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImagesNV296SlaveOneCore)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
