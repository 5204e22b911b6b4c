// The plan with 2000 fixtures: one layout pass (after a pan and after a zoom), one value
// change of the shown scene (every fixture item recomputes what it shows) and one
// repaint of the view, each beside the 16 ms layout interval and the 30 ms playback tick.
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "support/projectfixture.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr double kLayoutIntervalMs = 16;
constexpr double kPlaybackTickMs = 30;

// The project, the scene that shows it and the view on that scene, shared by all four benchmarks.
// Members are destroyed in reverse order, so the view goes before the scene and the scene before
// the project.
struct World
{
    std::unique_ptr<Project> project;
    CustomGraphicsScene scene;
    QGraphicsView view;
    QSharedPointer<ProjectScene> shown;

    World()
    {
        ProjectFixture::Options options;
        options.universes = 16;
        options.fixtures = 2000;
        project = ProjectFixture::build(options);
        // The fixture builder's three kinds, drawn as what they are: dimmers and RGB bars
        // as round and long lights, the third kind as moving heads.
        for (int i = 0; i < project->getProjectElementsCount(); ++i) {
            Fixture* fixture = project->getProjectElementAt(i)->getFixtureForEdit();
            // Elements 0, 3, 6 become circles, 1, 4, 7 rectangles and 2, 5, 8 moving heads.
            switch (i % 3) {
            case 0:
                fixture->setType(Fixture::Light);
                fixture->setShape(Fixture::Circle);
                break;
            case 1:
                fixture->setType(Fixture::Light);
                fixture->setShape(Fixture::Rectangle);
                break;
            default:
                fixture->setType(Fixture::MovingHead);
                break;
            }
        }
        project->setProjectRect(QRectF(0, 0, 50, 40));
        view.setScene(&scene);
        // Without frame and scroll bars the viewport takes up the whole 1280 x 800.
        view.setFrameStyle(0);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(1280, 800);
        view.show();
        scene.setMasterGraphicsScene(true);
        scene.setProject(project.get());
        shown = project->getProjectSceneAt(0);
        scene.setActiveScene(shown);
        scene.setShowGrid(true);
        // One pass up front, so that a benchmark run alone through a filter also starts from a
        // laid-out plan.
        layout();
    }
    // Runs before any member is destroyed, so the scene lets go of the project while both still
    // exist.
    ~World() { scene.setProject(nullptr); }

    // The direct connection runs the slot before the call returns, which puts its work inside the
    // timed body. The name is looked up at run time: the compiler does not notice a rename.
    void layout() { QMetaObject::invokeMethod(&scene, "_calculateItems", Qt::DirectConnection); }
};

// Made on first use, gone before the application.
std::unique_ptr<World> g_world;

// The first call builds the World and its widget, so it needs a live QApplication and belongs
// outside the timed body.
World& world()
{
    if (!g_world)
        g_world = std::make_unique<World>();
    return *g_world;
}

void report(benchmark::State& state, double totalMs)
{
    // Valid only after the state loop has ended. A mean of 4 ms gives 0.25 of the layout interval
    // and 0.13 of the tick.
    const double meanMs = totalMs / double(state.iterations());
    state.counters["ms"] = meanMs;
    state.counters["of16msLayout"] = meanMs / kLayoutIntervalMs;
    state.counters["of30msTick"] = meanMs / kPlaybackTickMs;
}

template <typename Body>
void timed(benchmark::State& state, Body body)
{
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, totalMs);
}

void BM_LayoutAfterPan(benchmark::State& state)
{
    World& w = world();
    int step = 0;
    timed(state, [&] {
        // Alternates between -24.5 and -25, so each pass follows a real change of offset.
        w.scene.setOffset(QPointF(-25 + (++step % 2) * 0.5, -20));
        w.layout();
    });
}

void BM_LayoutAfterZoom(benchmark::State& state)
{
    World& w = world();
    int step = 0;
    timed(state, [&] {
        // Alternates between 21 and 20, for the same reason as the pan.
        w.scene.setZoom(20 + (++step % 2));
        w.layout();
    });
}

void BM_SceneValueChange(benchmark::State& state)
{
    World& w = world();
    int value = 0;
    // Writes 1, 2, up to 255, then 0 and on: never the same value twice running.
    timed(state, [&] { w.shown->setValue(0, 0, (++value) % 256); });
}

void BM_ViewRepaint(benchmark::State& state)
{
    World& w = world();
    // Allocated once, outside the timing, and as large as the viewport, so that render() does not
    // scale.
    QImage image(w.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    timed(state, [&] {
        QPainter painter(&image);
        w.view.render(&painter);
    });
}

} // namespace

BENCHMARK(BM_LayoutAfterPan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LayoutAfterZoom)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SceneValueChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when constructed; a platform set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // As a global it would otherwise outlive app, and a widget must not be destroyed after its
    // QApplication.
    g_world.reset();
    return 0;
}
