// Reading an NV296 project, from a small one to the largest, from its project file:
// the file the saver writes for the same project, read back whole as opening it does, and
// plain SQLite reading every value of the same file in the same run: "ratio" is the
// program's time over that anchor's.

#include "model/project.h"
#include "model/projectdetails.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "projectsizes.h"
#include "anchoredread.h"
#include "support/projectfixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void readProject(benchmark::State& state, const QString& family)
{
    const ProjectFixture::Options options = nvbench::scaledLargest(family, int(state.range(0)));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("project.cfg") + family.right(3));
    {
        const auto project = ProjectFixture::build(options);
        ProjectFixture::addShows(*project);
        ProjectSaver saver;
        if (!saver.saveProject(project.get(), file)) {
            state.SkipWithError("the project could not be saved");
            return;
        }
    }
    nvbench::readBesideAnchor(
        state, file,
        [&file] {
            ProjectReader reader;
            const std::unique_ptr<Project> project(reader.readProject(file));
            benchmark::DoNotOptimize(project.get());
            return project != nullptr;
        },
        "the project could not be read");
    state.counters["fileBytes"] = double(QFileInfo(file).size());
    state.counters["scenes"] = options.scenes;
    state.counters["universes"] = options.universes;
    state.counters["programs"] = options.programs;
    state.counters["events"] = options.events;
}

void BM_ReadNV296(benchmark::State& state)
{
    readProject(state, ProjectDetails::sNV296);
}

} // namespace

BENCHMARK(BM_ReadNV296)->Apply(nvbench::projectSizes)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    // Touch-panel fonts and images need the GUI classes; no window is shown.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
    // Skipped rows would be reported per row; a benchmark wants the time alone.
    QLoggingCategory::setFilterRules(QStringLiteral("projectReader.warning=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
