// Rendering a show of ten layers over several minutes on sixteen universes: into a new
// stream show (the parallel render of a stream generation) and into raw controller
// frames. Peak memory is reported, and the resident memory left after each round, so
// that growth from round to round (a leak per frame) shows.

#include "core/userprompts.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QCoreApplication>
#include <QFile>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// The table of merge types in ShowWorld is indexed by layer and has ten entries; more layers need
// more entries there.
constexpr int kLayers = 10;
constexpr int kMinutes = 3;
constexpr int kSlaves = 7;  // master and seven slaves: sixteen universes

// Names every generated stream without asking.
class BenchPrompts : public NonInteractivePrompts
{
public:
    // Accepts the suggested text unchanged, as if the user had pressed OK.
    QString getText(QWidget*, const QString&, const QString&, const QString& text, bool* ok) override
    {
        if (ok)
            *ok = true;
        return text;
    }
};

// Linux gives ru_maxrss in kilobytes. It is the high-water mark of the whole process and never
// falls, so the second benchmark of a run also reports any higher peak that the first one reached.
double peakRssMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The second field of statm is the number of resident pages: 25600 pages of 4096 bytes are 100 MB.
// Unreadable data gives 0.
double currentRssMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                             : 0;
}

// The project and show that both benchmarks render. Every value comes from the loop indexes, with
// nothing random, so runs can be compared.
struct ShowWorld
{
    std::unique_ptr<Project> project = std::make_unique<Project>(QStringLiteral("NV296"));
    QSharedPointer<ProjectMovie> show;

    ShowWorld()
    {
        // The drivers are added before the universe count is read, because that count decides how
        // many universes the scenes fill.
        for (int i = 0; i < kSlaves; ++i)
            project->getSystemSettings()->addSlaveDriver(QSharedPointer<Driver>(new Driver(QStringLiteral("NV296"), false)));
        const int universes = project->getSystemSettings()->getDmxUniverseCount();

        QList<QSharedPointer<ProjectScene>> scenes;
        for (int i = 0; i < 32; ++i) {
            QSharedPointer<ProjectScene> scene(new ProjectScene);
            // Each scene sets every sixteenth channel, 32 in a universe. Scene 3 starts at 21 % 16
            // = 5 and sets 5, 21 and so on up to 501; its first value in universe 0 is 111 + 5 =
            // 116. As 7 and 16 share no factor, the 32 scenes together reach every channel twice.
            for (int u = 0; u < universes; ++u)
                for (int c = (i * 7) % 16; c < 512; c += 16)
                    scene->setValue(u, c, (i * 37 + c + u) % 256, true);
            project->addProjectScene(scene);
            scenes.append(scene);
        }
        QList<QSharedPointer<ProjectProgram>> programs;
        for (int i = 0; i < 4; ++i) {
            QSharedPointer<ProjectProgram> program(new ProjectProgram(QStringLiteral("NV296")));
            // Programs take consecutive runs of six scenes: program 2 has scenes 12 to 17. Four
            // programs use scenes 0 to 23.
            for (int s = 0; s < 6; ++s) {
                QSharedPointer<ProgramStep> step(new ProgramStep);
                step->setProjectScene(scenes.at((i * 6 + s) % scenes.size()));
                step->setSwitchInTime(QTime(0, 0, 1));
                step->setStepTime(QTime(0, 0, 2));
                program->addStep(step);
            }
            project->addProjectProgram(program);
            programs.append(program);
        }

        show.reset(new ProjectMovie(QStringLiteral("NV296"), false));
        show->setName(QStringLiteral("Bench"));
        show->setLength(QTime(0, kMinutes));
        project->addProjectMovie(show);
        while (show->layerCount() < kLayers)
            show->layers()->addLayer();

        // One merge type for each layer, in layer order; the last two repeat the first two.
        const AbstractMovieElement::MergeType merges[] = {
            AbstractMovieElement::Opaque, AbstractMovieElement::BigWins, AbstractMovieElement::Add,
            AbstractMovieElement::Alpha, AbstractMovieElement::Multiply, AbstractMovieElement::Subtract,
            AbstractMovieElement::Mask, AbstractMovieElement::Light, AbstractMovieElement::Opaque,
            AbstractMovieElement::BigWins};
        const int length = show->getLengthMs();
        for (int l = 0; l < kLayers; ++l) {
            // Elements of 10 s with fades, one after another, alternating scenes and programs.
            int k = 0;
            // Each layer starts half a second after the one before, so that their fades do not all
            // coincide. In 180000 ms, layer 0 holds 18 elements, the last beginning at 170000;
            // layer 3 begins at 1500 and holds 17. An element that would pass the end is left out.
            for (int begin = l * 500; begin + 10000 <= length; begin += 10000, ++k) {
                QSharedPointer<AbstractMovieElement> e;
                // In layer 1, element 0 is scene 3 and element 2 is program 3.
                if ((l + k) % 3 == 0)
                    e.reset(new MovieProgram(programs.at((l + k) % programs.size())));
                else
                    e.reset(new MovieScene(scenes.at((l * 3 + k) % scenes.size())));
                // 2000 + 6000 + 2000 ms fill the 10000 ms step, so neighbours in a layer meet
                // without overlapping.
                e->setTimeParams(begin, 2000, 6000, 2000);
                e->setMerge(merges[l]);
                show->layer(l)->addElement(e);
            }
        }
    }
};

void BM_GenerateStream(benchmark::State& state)
{
    // Installed before the first round, so that a question for the stream's name is answered
    // without a user.
    UserPrompts::install(new BenchPrompts);
    ShowWorld world;
    QUndoStack undo;
    double firstRound = 0;
    double lastRound = 0;
    for (auto _ : state) {
        QSharedPointer<ProjectMovie> stream = world.show->generateStream(&undo, true);
        benchmark::DoNotOptimize(stream.data());
        state.PauseTiming();
        // Take the stream out of the project again, so that every round starts from the same
        // project and what stays resident between rounds is only what a round leaks.
        const int index = world.project->getProjectMovieIndex(stream);
        if (index >= 0)
            world.project->removeProjectMovieAt(index);
        // The undo stack and this pointer can still hold the stream, so both let go before the
        // memory is read; otherwise a stream kept alive would look like a leak.
        undo.clear();
        stream.reset();
        lastRound = currentRssMb();
        // The first round is the baseline, which keeps memory allocated once out of the growth.
        // Readings of 210, 214 and 218 MB report 8 MB, the growth of two rounds.
        if (firstRound == 0)
            firstRound = lastRound;
        state.ResumeTiming();
    }
    state.counters["frames"] = world.show->getFramesCount();
    state.counters["universes"] = world.project->getSystemSettings()->getDmxUniverseCount();
    state.counters["peakRssMB"] = peakRssMb();
    state.counters["rssGrowthMB"] = lastRound - firstRound;
    // Frames of all rounds over the elapsed time: 7200 frames rendered three times in 6 s would
    // show 3600.
    state.counters["frames/s"] = benchmark::Counter(double(world.show->getFramesCount()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    UserPrompts::install(nullptr);
}

void BM_RawFrames(benchmark::State& state)
{
    ShowWorld world;
    const int channels = 1024;
    // One block of 1024 bytes for each frame, multiplied as size_t so that a long show does not
    // overflow int. The vector zeroes it before the loop, so its pages are resident by the first
    // reading and do not count as growth.
    std::vector<unsigned char> buffer(size_t(channels) * size_t(world.show->getFramesCount()));
    double firstRound = 0;
    double lastRound = 0;
    for (auto _ : state) {
        const bool ok = world.show->toRawFormat(buffer.data(), channels, 0, false, world.project.get());
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        lastRound = currentRssMb();
        if (firstRound == 0)
            firstRound = lastRound;
        state.ResumeTiming();
    }
    state.counters["frames"] = world.show->getFramesCount();
    state.counters["peakRssMB"] = peakRssMb();
    state.counters["rssGrowthMB"] = lastRound - firstRound;
    state.counters["frames/s"] = benchmark::Counter(double(world.show->getFramesCount()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

} // namespace

// A fixed three rounds keeps the growth figures of different runs comparable. Real time is used
// because the CPU time measured by default is that of the main thread and would miss work done on
// other threads.
BENCHMARK(BM_GenerateStream)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RawFrames)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Reads the benchmark flags, among them the filter that runs one case alone; BM_RawFrames then
    // reports a peak without the stream's.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
