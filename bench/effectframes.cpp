// One player frame (clear the effect scene, compute every channel, write it) of each
// dynamic effect over 10,000 plan elements of the fixture's three kinds under the effect
// rectangle: all patched, and on 16 universes where the elements that do not fit stay
// unpatched. Beside each: the 44 frames per second of one full 512-channel DMX universe
// at the controllers' fastest rate, and the player's own 20. The picture effect plays a
// 64 x 64 picture; the program effects play the project's programs (merged two by two,
// reversed) and a chaser of 100 elements.
#include "core/clock.h"
#include "effects/abstractdynamiceffect.h"
#include "effects/chasergenerator.h"
#include "effects/dropseffect.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/flamematrixeffect.h"
#include "effects/gifeffect.h"
#include "effects/matrixmatrixdynamiceffect.h"
#include "effects/metaballseffect.h"
#include "effects/plasmaeffect.h"
#include "effects/projectscenemerger.h"
#include "effects/reverseprogrameffect.h"
#include "effects/risingfallingdynamiceffect.h"
#include "effects/runningtexteffect.h"
#include "effects/sineeffect.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectprogram.h"
#include "support/projectfixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// 1,000,000 / (513 x 44 + 96) frames per second.
constexpr double kDmxFps = 1000000.0 / (513 * 44 + 96);
constexpr double kPlayerFps = 20;

struct World
{
    std::unique_ptr<Project> project;
    int patchedUniverses = 0;

    explicit World(bool allPatched)
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.scenes = 4;
        options.masks = 0;
        options.programs = 2;
        options.stepsPerProgram = 4;
        options.events = 0;
        options.fixtures = 0;
        // Slaves enough for every element (about 66 universes), or for 16 universes.
        const int perDriver = qMax(1, ProjectFixture::build(options)->getSystemSettings()->getDmxUniverseCount());
        const int wanted = allPatched ? 70 : 16;
        options.slaves = qMax(0, (wanted + perDriver - 1) / perDriver - 1);
        options.fixtures = 10000;
        project = ProjectFixture::build(options);
        QSet<int> universes;
        for (int i = 0; i < project->getProjectElementsCount(); ++i) {
            const auto element = project->getProjectElementAt(i);
            if (element->isAddressed())
                universes.insert(element->getUniverseIndex());
        }
        patchedUniverses = universes.size();
    }
};

World& world(bool allPatched)
{
    static World patched(true);
    static World sixteen(false);
    return allPatched ? patched : sixteen;
}

// What each effect needs besides the project before it plays.
void prepare(AbstractDynamicEffect&, World&) {}

void prepare(GifEffect& effect, World&)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    picture.save(path);
    effect.loadFile(path);
}

void prepare(ReverseProgramEffect& effect, World& w)
{
    effect.setProjectProgram(w.project->getProjectProgramAt(0));
}

void prepare(ProjectSceneMerger& effect, World& w)
{
    effect.setSources(ProjectSceneMerger::ProgramProgram);
    effect.setProgramA(w.project->getProjectProgramAt(0));
    effect.setProgramB(w.project->getProjectProgramAt(1));
}

void prepare(ChaserGenerator& effect, World& w)
{
    effect.setRefScene(w.project->getProjectSceneAt(0));
    QList<QSharedPointer<ProjectElement>> elements;
    for (int i = 0; i < 100; ++i)
        elements << w.project->getProjectElementAt(i * 97);
    effect.setChaserElements(elements);
}

template <typename Effect>
void frame(benchmark::State& state)
{
    const bool allPatched = state.range(0) != 0;
    World& w = world(allPatched);
    auto* clock = new ManualClock;
    Clock::install(clock);
    Effect effect;
    effect.setProject(w.project.get());
    prepare(effect, w);
    effect.setRect(QRectF(-0.5, -0.5, 51, 201));
    DynamicEffectPlayer* player = effect.getPlayer();
    player->play();
    // The first frame also builds what the effect caches (a preview program, a grid); it is
    // reported apart, the timed frames are the steady ones.
    const auto start = std::chrono::steady_clock::now();
    clock->advance(50);
    player->timeout();
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
    for (auto _ : state) {
        clock->advance(50);
        player->timeout();
    }
    player->stop();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["dmx_fps"] = kDmxFps;
    state.counters["player_fps"] = kPlayerFps;
    state.counters["universes"] = w.patchedUniverses;
    state.counters["first_ms"] = first.count();
    Clock::install(nullptr);
}

} // namespace

BENCHMARK_TEMPLATE(frame, SineEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, RisingFallingDynamicEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, PlasmaEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, FlameMatrixEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, RunningTextEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, MatrixMatrixDynamicEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, DropsEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, MetaballsEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, GifEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, ReverseProgramEffect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, ProjectSceneMerger)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(frame, ChaserGenerator)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Painting every step of the circles anew at 64 x 64 cells and 512 steps; the grid's size
// is reported beside it.
void circlesRecalculation(benchmark::State& state)
{
    DropsEffect effect;
    effect.setSize(QSize(64, 64));
    effect.setStepsCount(512);
    for (auto _ : state)
        effect.recalculate();
    state.counters["grid_MiB"] = double(effect.grid().byteSize()) / (1024.0 * 1024.0);
}
BENCHMARK(circlesRecalculation)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
