// Saving an NV296 project, from a small one to the largest, into a project file: the
// whole write, check, flush and replace that the main window, the autosaver and the
// upload run. Reports the file size beside the time, and plain SQLite writing the same rows
// in the same run: "ratio" is the program's time over that anchor's.

#include "model/project.h"
#include "model/projectdetails.h"
#include "projectfile/projectsaver.h"
#include "projectsizes.h"
#include "sqliteanchor.h"
#include "support/projectfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void saveProject(benchmark::State& state, const QString& family)
{
    const ProjectFixture::Options options = nvbench::scaledLargest(family, int(state.range(0)));
    const auto project = ProjectFixture::build(options);
    ProjectFixture::addShows(*project);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("project.cfg") + family.right(3));
    {
        ProjectSaver saver;
        if (!saver.saveProject(project.get(), file)) {
            state.SkipWithError(qPrintable(saver.errorString()));
            return;
        }
    }
    const nvbench::SqliteContent content = nvbench::readContent(file);
    const QString anchorFile = folder.filePath(QStringLiteral("anchor.sqlite"));
    double programMs = 0;
    double anchorMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ProjectSaver saver;
        if (!saver.saveProject(project.get(), file)) {
            state.SkipWithError(qPrintable(saver.errorString()));
            break;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000);
        programMs += ms;
        anchorMs += nvbench::writeContent(content, anchorFile);
    }
    state.counters["anchorMs"] = benchmark::Counter(anchorMs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = anchorMs > 0 ? programMs / anchorMs : 0;
    state.counters["fileBytes"] = double(QFileInfo(file).size());
    state.counters["scenes"] = options.scenes;
    state.counters["universes"] = options.universes;
    state.counters["programs"] = options.programs;
    state.counters["events"] = options.events;
}

void BM_SaveNV296(benchmark::State& state)
{
    saveProject(state, ProjectDetails::sNV296);
}

} // namespace

BENCHMARK(BM_SaveNV296)->Apply(nvbench::projectSizes)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    // Touch-panel fonts and images need the GUI classes; no window is shown.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
