// The switch to the Touch Panel tab as a user sees it. The window, filling the X screen
// with the largest NV296 project opened from its file, is left alone until the tab's views
// have rendered ahead; then a real click on the tab (XTEST), and the window's pixels read
// back from the X server at every drawing (DAMAGE) until the tab has long stood still.
// From the click, it reports:
//   left    the first frame that differs from the tab before (the old tab has gone),
//   final   the frame from which the area of the tabs and docks stays as it ends (a
//           ticking clock on the page aside),
//   others  the other frames shown between the two (a page drawn small and then at its
//           size shows one).
// The first switch, then, after a click back on the Project tab, the second. One run per
// process, as a user's first switch is: the runs start the benchmark again.
//
// Usage: bench_tabonscreen [runs]   (default 7); prints each run, the medians and the load.
// Needs an X server with XTEST and DAMAGE: xvfb-run -a -s "-screen 0 1920x1080x24".
// NV_BENCH_SHOT=<folder>: the first run's frames of the first switch, as PNGs.

#include "app/nolvex_designer.h"
#include "benchwindow.h"
#include "screenwatch.h"
#include "support/widgets/galleryskin.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "widgets/maintabbar.h"
#include "widgets/separatetabwidget.h"

#include <QApplication>
#include <QDir>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using nvbench::ScreenFrame;

namespace {

// Pixels that may differ from the final frame once it is there: the page's clock ticks.
constexpr double kSameShare = 0.005;
// A frame that differs from the tab before in more than this has left it.
constexpr double kLeftShare = 0.01;
// How long a switch is watched: the tab stands still well before.
constexpr double kWatchMs = 4000;

struct Switch
{
    double leftMs = -1;
    double finalMs = -1;
    int others = 0;
};

Switch analyse(const QImage& before, const std::vector<ScreenFrame>& frames)
{
    Switch result;
    if (frames.empty())
        return result;
    const QImage& last = frames.back().image;
    size_t left = frames.size();
    for (size_t i = 0; i < frames.size(); ++i)
        if (nvbench::differingShare(frames[i].image, before) > kLeftShare) {
            left = i;
            break;
        }
    if (left == frames.size())
        return result;
    result.leftMs = frames[left].ms;
    size_t final = frames.size() - 1;
    while (final > left && nvbench::differingShare(frames[final - 1].image, last) <= kSameShare)
        --final;
    result.finalMs = frames[final].ms;
    for (size_t i = left; i < final; ++i)
        result.others += nvbench::differingShare(frames[i].image, last) > kSameShare;
    return result;
}

// The window stays in the event loop while `work` clicks and watches on its own thread.
void whileResponsive(const std::function<void()>& work)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
}

int oneRun()
{
    nvbench::initXThreads();
    int argc = 1;
    char name[] = "bench_tabonscreen";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QTemporaryDir home;
    nvbench::BenchPrompts* prompts = nvbench::prepareWindowRun(home.path());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    nvtest::applyDefaultSkin();
    QTemporaryDir folder;
    prompts->file = folder.filePath(QStringLiteral("largest.cfg296"));
    if (!nvbench::saveLargestProject(prompts->file)) {
        std::fprintf(stderr, "the project could not be saved\n");
        return 1;
    }

    nvbench::ScreenWatch screen;
    if (!screen.open())
        return 2;
    // Built as the program builds it.
    auto window = std::make_unique<Nolvex_Designer>(nullptr, Nolvex_Designer::ViewsAfterFirstPaint);
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    // As the command line opens it.
    window->openProjectFromPath(prompts->file);
    // The tab's views are made a moment after the window shows; they render ahead once the
    // project is there.
    const auto renderedAhead = [&window] {
        auto* tab = window->findChild<TouchpanelTab*>();
        if (!tab || !tab->findChild<TpWorkspaceQuickWidget*>())
            return false;
        for (QQuickWidget* view : {static_cast<QQuickWidget*>(tab->workspaceView()),
                                   static_cast<QQuickWidget*>(tab->pageListView()),
                                   static_cast<QQuickWidget*>(tab->libraryWidget()->libraryView())})
            if (!view->quickWindow()->openglContext())
                return false;
        return true;
    };
    if (!QTest::qWaitFor(renderedAhead, 120000)) {
        std::fprintf(stderr, "the touch-panel views did not render ahead\n");
        return 1;
    }
    QTest::qWait(1000);

    MainTabBar* tabBar = window->mainTabWidget()->getTabBar();
    const QPoint touchpanel = tabBar->mapToGlobal(tabBar->tabRect(Nolvex_Designer::Touchpanel).center());
    const QPoint project = tabBar->mapToGlobal(tabBar->tabRect(Nolvex_Designer::VisualProject).center());
    QWidget* docks = window->dockWindow();
    screen.watch(window->winId(), QRect(docks->mapTo(window.get(), QPoint(0, 0)), docks->size()));

    std::vector<Switch> switches;
    std::vector<ScreenFrame> firstFrames;
    whileResponsive([&] {
        for (int i = 0; i < 2; ++i) {
            if (i > 0) {
                screen.click(project);
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            }
            // The pointer rests on the tab before the click, as a user's does.
            screen.move(touchpanel);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            screen.drain();
            const QImage before = screen.grab();
            const auto start = std::chrono::steady_clock::now();
            // For a profile of the same run: where the switch starts on the monotonic clock.
            std::fprintf(stderr, "switch %d clicked at %.6f s\n", i + 1,
                         std::chrono::duration<double>(start.time_since_epoch()).count());
            screen.click(touchpanel);
            std::vector<ScreenFrame> frames = screen.collect(start, kWatchMs);
            switches.push_back(analyse(before, frames));
            if (i == 0)
                firstFrames = std::move(frames);
        }
    });
    const QString shots = qEnvironmentVariable("NV_BENCH_SHOT");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        for (const ScreenFrame& frame : firstFrames)
            frame.image.save(QDir(shots).filePath(QStringLiteral("frame-%1ms.png").arg(int(frame.ms), 5, 10, QLatin1Char('0'))));
    }
    std::printf("result %.1f %.1f %d %.1f %.1f %d\n", switches[0].leftMs, switches[0].finalMs, switches[0].others,
                switches[1].leftMs, switches[1].finalMs, switches[1].others);
    window->currentProjectChanged(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--one") == 0)
        return oneRun();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<double> firstLeft, firstFinal, secondLeft, secondFinal;
    std::printf("load average %.2f at the start\n", nvbench::loadAverage());
    std::printf("%4s %22s %22s\n", "", "first switch", "second switch");
    std::printf("%4s %7s %8s %6s %7s %8s %6s\n", "run", "left", "final", "others", "left", "final", "others");
    for (int run = 0; run < runs; ++run) {
        const std::string command = std::string(argv[0]) + " --one";
        FILE* child = popen(command.c_str(), "r");
        if (!child)
            return 2;
        char line[256];
        Switch first, second;
        bool found = false;
        while (std::fgets(line, sizeof line, child))
            found |= std::sscanf(line, "result %lf %lf %d %lf %lf %d", &first.leftMs, &first.finalMs, &first.others,
                                 &second.leftMs, &second.finalMs, &second.others)
                     == 6;
        if (pclose(child) != 0 || !found) {
            std::printf("%4d failed\n", run + 1);
            continue;
        }
        std::printf("%4d %7.0f %8.0f %6d %7.0f %8.0f %6d\n", run + 1, first.leftMs, first.finalMs, first.others,
                    second.leftMs, second.finalMs, second.others);
        std::fflush(stdout);
        firstLeft.push_back(first.leftMs);
        firstFinal.push_back(first.finalMs);
        secondLeft.push_back(second.leftMs);
        secondFinal.push_back(second.finalMs);
    }
    std::printf("%4s %7.0f %8.0f %6s %7.0f %8.0f\n", "med", nvbench::median(firstLeft), nvbench::median(firstFinal), "",
                nvbench::median(secondLeft), nvbench::median(secondFinal));
    std::printf("load average %.2f at the end\n", nvbench::loadAverage());
    return 0;
}
