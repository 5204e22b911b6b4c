// The main window with the largest NV296 project (2,000 fixtures, every zone, touch-panel
// pages): File > Open to the first paint of the window showing the project, beside the
// read of the same file alone in the same run ("after read" is the difference), then the
// first and the second switch to the Touch Panel tab, each to the first paint of the tab
// with a frame of its workspace. A fresh window per run. Needs an X server (xvfb-run -a).
//
// Usage: bench_windowopen [runs]   (default 5); prints each run and the medians.

#include "app/nolvex_designer.h"
#include "benchwindow.h"
#include "plan/customgraphicsscene.h"
#include "plan/devicegraphicsitem.h"
#include "plan/graphicprojectwidget.h"
#include "projectfile/projectreader.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "widgets/separatetabwidget.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using nvbench::loadAverage;
using nvbench::median;

namespace {

// Watches the paints of a window: an update request handled is a frame drawn and flushed.
// It notes the first one that starts while the awaited state holds.
class PaintWatch : public QObject
{
public:
    std::function<bool()> awaited;
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && awaited && awaited())
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until a paint starts while `done` holds; the time it has ended.
double untilPainted(PaintWatch& watch, const QElapsedTimer& clock, std::function<bool()> done)
{
    watch.painted = false;
    watch.awaited = std::move(done);
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (clock.elapsed() > 120000)
            return -1;
    }
    watch.awaited = nullptr;
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir home;
    nvbench::BenchPrompts* prompts = nvbench::prepareWindowRun(home.path());

    QTemporaryDir folder;
    prompts->file = folder.filePath(QStringLiteral("largest.cfg296"));
    if (!nvbench::saveLargestProject(prompts->file)) {
        std::fprintf(stderr, "the project could not be saved\n");
        return 1;
    }

    std::vector<double> reads, opens, afterReads, firstSwitches, secondSwitches;
    std::printf("load average %.2f at the start\n", loadAverage());
    std::printf("%4s %10s %10s %12s %14s %14s\n", "run", "read ms", "open ms", "after read", "1st TP switch",
                "2nd TP switch");
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        {
            ProjectReader reader;
            std::unique_ptr<Project> project(reader.readProject(prompts->file));
            if (!project) {
                std::fprintf(stderr, "the project could not be read\n");
                return 1;
            }
        }
        const double readMs = clock.nsecsElapsed() / 1e6;

        auto window = std::make_unique<Nolvex_Designer>();
        window->showMaximized();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "the window was not shown\n");
            return 1;
        }
        const WId shownAs = window->winId();
        // As a user would: the window has been on screen a moment before File > Open.
        QTest::qWait(1000);
        PaintWatch watch;
        // Widgets repaint on an update request to their top-level widget.
        window->installEventFilter(&watch);

        QAction* open = nullptr;
        for (QAction* action : window->fileMenu()->actions())
            if (action->shortcut() == QKeySequence(QKeySequence::Open))
                open = action;
        // The project is shown once the plan has placed its fixtures (its layout runs on a
        // timer after the project is handed over).
        auto* plan = window->findChild<GraphicProjectWidget*>(QStringLiteral("Visual tab - graphics project widget"));
        auto laidOut = [&] {
            if (!window->getProject() || !plan || !plan->getScene())
                return false;
            const QList<QGraphicsItem*> items = plan->getScene()->items();
            for (QGraphicsItem* item : items)
                if (dynamic_cast<DeviceGraphicsItem*>(item) && !item->pos().isNull())
                    return true;
            return false;
        };
        clock.restart();
        open->trigger();
        const double openMs = untilPainted(watch, clock, laidOut);

        SeparateTabWidget* tabs = window->mainTabWidget();
        auto* touchpanel = window->findChild<TouchpanelTab*>();
        int frames = 0;
        QQuickWindow* counted = nullptr;
        // The workspace view may be made by the switch itself: its frames are counted from then.
        auto countFrames = [&] {
            auto* workspace = touchpanel ? touchpanel->findChild<TpWorkspaceQuickWidget*>() : nullptr;
            if (!workspace || workspace->quickWindow() == counted)
                return;
            counted = workspace->quickWindow();
            QObject::connect(counted, &QQuickWindow::afterRendering, &watch, [&frames] { ++frames; },
                             Qt::DirectConnection);
        };
        auto switchToPanel = [&]() {
            countFrames();
            const int before = frames;
            clock.restart();
            tabs->setCurrentIndex(Nolvex_Designer::Touchpanel);
            countFrames();
            return untilPainted(watch, clock, [&] { return frames > before; });
        };
        // A user looks at the opened project a moment before going to another tab.
        QTest::qWait(1000);
        const double firstMs = switchToPanel();
        // NV_BENCH_SHOT=<file>: what the X server shows of the window now, to look at.
        if (run == 0 && qEnvironmentVariableIsSet("NV_BENCH_SHOT")) {
            QTest::qWait(500);
            window->screen()->grabWindow(window->winId()).save(qEnvironmentVariable("NV_BENCH_SHOT"));
        }
        clock.restart();
        tabs->setCurrentIndex(Nolvex_Designer::VisualProject);
        untilPainted(watch, clock, [] { return true; });
        QTest::qWait(100);
        const double secondMs = switchToPanel();

        if (window->winId() != shownAs)
            std::printf("(the window's native window was made anew during the run)\n");
        reads.push_back(readMs);
        opens.push_back(openMs);
        afterReads.push_back(openMs - readMs);
        firstSwitches.push_back(firstMs);
        secondSwitches.push_back(secondMs);
        std::printf("%4d %10.1f %10.1f %12.1f %14.1f %14.1f\n", run + 1, readMs, openMs, openMs - readMs, firstMs,
                    secondMs);
        std::fflush(stdout);
        window->currentProjectChanged(nullptr);
        window.reset();
        QCoreApplication::processEvents();
    }
    std::printf("%4s %10.1f %10.1f %12.1f %14.1f %14.1f\n", "med", median(reads), median(opens), median(afterReads),
                median(firstSwitches), median(secondSwitches));
    std::printf("load average %.2f at the end\n", loadAverage());
    return 0;
}
