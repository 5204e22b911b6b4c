// The switch to the Touch Panel tab as a user sees it: a real click on the tab (XTEST), and
// the window's pixels read back from the X server at every drawing (DAMAGE) until the tab
// has long stood still. The window fills the X screen with the largest NV296 project opened
// from its file. From the click, each switch reports:
//   left    the first frame that differs from the tab before (the old tab has gone),
//   final   the frame from which the area of the tabs and docks stays as it ends (a
//           ticking clock on the page aside): the page is on the screen,
//   others  the other frames shown between the two (a page drawn small and then at its
//           size shows one),
//   page    the same as final for the page alone (the workspace, without the docks),
//   held    the longest the main thread was held by one event before the click (the work
//           done ahead of it), and from the click to the end of the watch.
// Cases, each in a process of its own, as a user's first switch is:
//   ready   the window left alone until the tab's views have rendered ahead, then the
//           first switch and, after a click back on the Project tab, the second;
//   map     the program started as its command line starts it with the project, the click
//           as soon as its window is mapped, before it has drawn anything;
//   first   the same, the click at the window's first frame with the project;
//   +500    the same, the click 0.5 s after that frame.
// A click before the project is drawn waits for it: "page" times the early cases from the
// later of the click and the project's first frame.
// The cases alternate within each run.
//
// Usage: bench_tabonscreen [runs] [cases...]   (default 7 and every case); prints each run,
// the medians and the load.
// NV_BENCH_BASE=<another build of this benchmark>: runs it too, alternating with this one.
// Needs an X server with XTEST and DAMAGE: xvfb-run -a -s "-screen 0 1920x1080x24".
// NV_BENCH_SHOT=<folder>: the first run's frames of the first switch, as PNGs.
// NV_BENCH_EVENTS=<ms>: each run also lists on stderr the events that held the main thread
// at least that long from the click on (when, how long, the receiver's class, the type).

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
#include <QElapsedTimer>
#include <QMutex>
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
// An early click is watched longer: the start's own work comes first.
constexpr double kEarlyWatchMs = 8000;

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

// The switch as seen in one part of the watched area.
Switch analyseArea(const QImage& before, const std::vector<ScreenFrame>& frames, const QRect& area)
{
    std::vector<ScreenFrame> cropped;
    cropped.reserve(frames.size());
    for (const ScreenFrame& frame : frames)
        cropped.push_back({frame.ms, frame.image.copy(area)});
    return analyse(before.copy(area), cropped);
}

// Where the page is in the watched area (the tab and its docks), once the tab is shown.
QRect pageArea(Nolvex_Designer& window)
{
    auto* tab = window.findChild<TouchpanelTab*>();
    QWidget* page = tab ? tab->workspaceView() : nullptr;
    return page ? QRect(page->mapTo(window.dockWindow(), QPoint(0, 0)), page->size()) : QRect();
}

// With NV_BENCH_EVENTS: when each frame came and how far it is from the last one.
void printFrames(const std::vector<ScreenFrame>& frames)
{
    if (qEnvironmentVariableIsEmpty("NV_BENCH_EVENTS") || frames.empty())
        return;
    for (const ScreenFrame& frame : frames)
        std::fprintf(stderr, "frame at %7.1f ms, %.3f of it differs from the last\n", frame.ms,
                     nvbench::differingShare(frame.image, frames.back().image));
}

// Times every event the main thread delivers from its event loop: the longest is the
// longest a click could wait for the one before it.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        // Named before delivery: a deferred delete takes the receiver and its event with it.
        const char* receiverClass = receiver->metaObject()->className();
        const QEvent::Type type = event->type();
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = clock.nsecsElapsed() / 1e6;
        QMutexLocker lock(&m_mutex);
        m_longestMs = std::max(m_longestMs, ms);
        if (m_listFromMs >= 0 && ms >= m_listFromMs)
            m_listed.push_back({std::chrono::steady_clock::now() - std::chrono::nanoseconds(clock.nsecsElapsed()), ms,
                                receiverClass, type});
        return handled;
    }
    // Lists the events that take at least `ms` (NV_BENCH_EVENTS), from now on.
    void listLongEvents()
    {
        bool ok = false;
        const double ms = qEnvironmentVariable("NV_BENCH_EVENTS").toDouble(&ok);
        QMutexLocker lock(&m_mutex);
        m_listed.clear();
        m_listFromMs = ok ? ms : -1;
    }
    // The events listed since listLongEvents(), on stderr, timed from `start`.
    void printLongEvents(std::chrono::steady_clock::time_point start)
    {
        QMutexLocker lock(&m_mutex);
        for (const Listed& entry : m_listed)
            std::fprintf(stderr, "event at %7.1f ms held %6.1f ms: %s type %d\n",
                         std::chrono::duration<double, std::milli>(entry.at - start).count(), entry.ms,
                         entry.receiver.constData(), int(entry.type));
        m_listFromMs = -1;
    }
    // The longest event since the last call.
    double takeLongestMs()
    {
        QMutexLocker lock(&m_mutex);
        const double longest = m_longestMs;
        m_longestMs = 0;
        return longest;
    }

private:
    struct Listed
    {
        std::chrono::steady_clock::time_point at;
        double ms;
        QByteArray receiver;
        QEvent::Type type;
    };
    int m_depth = 0;
    QMutex m_mutex;
    double m_longestMs = 0;
    double m_listFromMs = -1;
    std::vector<Listed> m_listed;
};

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

enum class Case { Ready, AtMap, AtFirstFrame, AfterFirstFrame };
constexpr double kAfterFirstFrameMs = 500;

struct CaseName
{
    Case value;
    const char* name;
};
const CaseName kCases[] = {
    {Case::Ready, "ready"}, {Case::AtMap, "map"}, {Case::AtFirstFrame, "first"}, {Case::AfterFirstFrame, "+500"}};

const char* caseName(Case value)
{
    for (const CaseName& entry : kCases)
        if (entry.value == value)
            return entry.name;
    return "?";
}

// The places a click needs, taken on the main thread once the window has its geometry.
struct Places
{
    QPoint touchpanel;
    QPoint project;
    QRect docks;
    // Where the window is on the screen.
    QRect window;
};

Places placesOf(Nolvex_Designer& window)
{
    MainTabBar* tabBar = window.mainTabWidget()->getTabBar();
    QWidget* docks = window.dockWindow();
    return {tabBar->mapToGlobal(tabBar->tabRect(Nolvex_Designer::Touchpanel).center()),
            tabBar->mapToGlobal(tabBar->tabRect(Nolvex_Designer::VisualProject).center()),
            QRect(docks->mapTo(&window, QPoint(0, 0)), docks->size()), window.geometry()};
}

void saveShots(const std::vector<ScreenFrame>& frames)
{
    const QString shots = qEnvironmentVariable("NV_BENCH_SHOT");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    for (const ScreenFrame& frame : frames)
        frame.image.save(QDir(shots).filePath(QStringLiteral("frame-%1ms.png").arg(int(frame.ms), 5, 10, QLatin1Char('0'))));
}

// The window left alone until the views have rendered ahead; two switches.
int readyRun(TimedApplication& app, nvbench::ScreenWatch& screen, const QString& file)
{
    Q_UNUSED(app)
    // Built as the program builds it.
    auto window = std::make_unique<Nolvex_Designer>(nullptr, Nolvex_Designer::ViewsWhenNeeded);
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    // As the command line opens it.
    window->openProjectFromPath(file);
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

    const Places places = placesOf(*window);
    screen.watch(window->winId(), places.docks);
    const double heldBefore = app.takeLongestMs();

    std::vector<Switch> switches;
    std::vector<double> held;
    std::vector<ScreenFrame> firstFrames;
    QImage firstBefore;
    whileResponsive([&] {
        for (int i = 0; i < 2; ++i) {
            if (i > 0) {
                screen.click(places.project);
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            }
            // The pointer rests on the tab before the click, as a user's does.
            screen.move(places.touchpanel);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            screen.drain();
            const QImage before = screen.grab();
            app.takeLongestMs();
            if (i == 0)
                app.listLongEvents();
            const auto start = std::chrono::steady_clock::now();
            // For a profile of the same run: where the switch starts on the monotonic clock.
            std::fprintf(stderr, "switch %d clicked at %.6f s\n", i + 1,
                         std::chrono::duration<double>(start.time_since_epoch()).count());
            screen.click(places.touchpanel);
            std::vector<ScreenFrame> frames = screen.collect(start, kWatchMs);
            held.push_back(app.takeLongestMs());
            switches.push_back(analyse(before, frames));
            if (i == 0) {
                app.printLongEvents(start);
                printFrames(frames);
                firstFrames = std::move(frames);
                firstBefore = before;
            }
        }
    });
    saveShots(firstFrames);
    const Switch page = analyseArea(firstBefore, firstFrames, pageArea(*window));
    std::printf("result %.1f %.1f %d %.1f %.1f %.1f | %.1f %.1f %d %.1f\n", switches[0].leftMs, switches[0].finalMs,
                switches[0].others, heldBefore, held[0], page.finalMs, switches[1].leftMs, switches[1].finalMs,
                switches[1].others, held[1]);
    window->currentProjectChanged(nullptr);
    return 0;
}

// Notes when the window has drawn a frame with the project in it (a frame handled while the
// window holds a project).
class ProjectFrameWatch : public QObject
{
public:
    explicit ProjectFrameWatch(Nolvex_Designer* window)
        : m_window(window)
    {
    }
    std::atomic<bool> drawn{false};
    std::chrono::steady_clock::time_point at;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest && m_window->getProject() && !drawn) {
            // After the window has handled it: the frame is drawn and flushed.
            m_pending = true;
            QMetaObject::invokeMethod(this, [this] {
                if (!m_pending)
                    return;
                m_pending = false;
                at = std::chrono::steady_clock::now();
                drawn = true;
            }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Nolvex_Designer* m_window;
    bool m_pending = false;
};

// The program's start with the project on its command line, and a click early in it.
int earlyRun(TimedApplication& app, nvbench::ScreenWatch& screen, const QString& file, Case when)
{
    screen.awaitWindows();
    QMutex mutex;
    bool placed = false;
    Places places;
    Switch result;
    QImage before;
    std::atomic<bool> done{false};
    std::atomic<bool> failed{false};
    std::vector<ScreenFrame> frames;
    std::chrono::steady_clock::time_point clicked;
    double heldBefore = 0;
    double heldAfter = 0;
    std::unique_ptr<ProjectFrameWatch> projectFrame;
    std::thread worker([&] {
        const unsigned long shown = screen.mappedWindow(30000);
        Places at;
        for (int i = 0; shown && i < 30000; ++i) {
            {
                QMutexLocker lock(&mutex);
                if (placed) {
                    at = places;
                    break;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The click goes where the X server has put the tab.
        if (!shown || at.docks.isEmpty() || !screen.waitForGeometry(shown, at.window, 10000)) {
            failed = true;
            done = true;
            return;
        }
        screen.watch(shown, at.docks);
        if (when != Case::AtMap) {
            for (int i = 0; i < 60000 && !projectFrame->drawn; ++i)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            if (!projectFrame->drawn) {
                failed = true;
                done = true;
                return;
            }
        }
        if (when == Case::AfterFirstFrame)
            std::this_thread::sleep_for(std::chrono::milliseconds(int(kAfterFirstFrameMs)));
        screen.drain();
        before = screen.grab();
        heldBefore = app.takeLongestMs();
        app.listLongEvents();
        clicked = std::chrono::steady_clock::now();
        std::fprintf(stderr, "clicked at %.6f s\n", std::chrono::duration<double>(clicked.time_since_epoch()).count());
        screen.click(at.touchpanel);
        frames = screen.collect(clicked, kEarlyWatchMs);
        heldAfter = app.takeLongestMs();
        app.printLongEvents(clicked);
        printFrames(frames);
        result = analyse(before, frames);
        done = true;
    });

    // As main() makes it: the window, the project from the command line, the loop.
    auto window = std::make_unique<Nolvex_Designer>(nullptr, Nolvex_Designer::ViewsWhenNeeded);
    projectFrame = std::make_unique<ProjectFrameWatch>(window.get());
    window->installEventFilter(projectFrame.get());
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->show();
    {
        QMutexLocker lock(&mutex);
        places = placesOf(*window);
        placed = true;
    }
    window->openProjectFromPath(file);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    window->removeEventFilter(projectFrame.get());
    if (failed) {
        std::fprintf(stderr, "the window was not shown or not drawn\n");
        return 1;
    }
    if (window->currentTab() != Nolvex_Designer::Touchpanel) {
        std::fprintf(stderr, "the click did not switch to the Touch Panel tab\n");
        return 1;
    }
    saveShots(frames);
    // A click before the project was drawn waits for it: the page is then also timed from
    // the project's first frame.
    const double projectAfterClick = std::chrono::duration<double, std::milli>(projectFrame->at - clicked).count();
    const double fromProject = result.finalMs - std::max(0.0, projectAfterClick);
    const Switch page = analyseArea(before, frames, pageArea(*window));
    const double pageFromProject = page.finalMs - std::max(0.0, projectAfterClick);
    std::printf("result %.1f %.1f %d %.1f %.1f %.1f | %.1f %.1f\n", result.leftMs, result.finalMs, result.others,
                heldBefore, heldAfter, page.finalMs, fromProject, pageFromProject);
    window->currentProjectChanged(nullptr);
    return 0;
}

int oneRun(Case which)
{
    nvbench::initXThreads();
    int argc = 1;
    char name[] = "bench_tabonscreen";
    char* argv[] = {name, nullptr};
    TimedApplication app(argc, argv);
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
    app.takeLongestMs();
    return which == Case::Ready ? readyRun(app, screen, prompts->file) : earlyRun(app, screen, prompts->file, which);
}

struct Figures
{
    std::vector<double> left, final, heldBefore, heldAfter, page, secondLeft, secondFinal, secondHeld, fromProject,
        pageFromProject;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--one") == 0) {
        for (const CaseName& entry : kCases)
            if (std::strcmp(argv[2], entry.name) == 0)
                return oneRun(entry.value);
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<Case> cases;
    for (int i = 2; i < argc; ++i)
        for (const CaseName& entry : kCases)
            if (std::strcmp(argv[i], entry.name) == 0)
                cases.push_back(entry.value);
    if (cases.empty())
        for (const CaseName& entry : kCases)
            cases.push_back(entry.value);
    // Another build of this benchmark to compare with, run alternately with this one.
    std::vector<std::pair<std::string, std::string>> builds = {{argv[0], "this"}};
    if (!qEnvironmentVariableIsEmpty("NV_BENCH_BASE"))
        builds.push_back({qEnvironmentVariable("NV_BENCH_BASE").toStdString(), "base"});

    std::vector<Figures> figures(cases.size() * builds.size());
    std::printf("load average %.2f at the start\n", nvbench::loadAverage());
    std::printf("ms from the click; held: the longest event before the click / after it;\n"
                "page: the page alone final; early cases: final and page also from the project's first frame\n");
    std::printf("%4s %5s %6s %7s %8s %6s %7s %7s %7s | %7s %8s %6s %7s\n", "run", "build", "case", "left", "final",
                "others", "held<", "held>", "page", "left", "final", "others", "held>");
    std::printf("%4s %5s %6s %7s %8s %6s %7s %7s %7s | %7s %8s %8s\n", "", "", "", "", "", "", "", "", "",
                "(ready:", "second)", "");
    std::printf("%4s %5s %6s %7s %8s %6s %7s %7s %7s | %7s %8s %8s\n", "", "", "", "", "", "", "", "", "", "",
                "final", "page");
    for (int run = 0; run < runs; ++run) {
        for (size_t c = 0; c < cases.size(); ++c) {
            for (size_t b = 0; b < builds.size(); ++b) {
                const std::string command = builds[b].first + " --one " + caseName(cases[c]);
                FILE* child = popen(command.c_str(), "r");
                if (!child)
                    return 2;
                char line[256];
                Switch first, second;
                double heldBefore = 0, heldAfter = 0, page = 0, secondHeld = 0, fromProject = 0, pageFromProject = 0;
                int found = 0;
                const bool ready = cases[c] == Case::Ready;
                while (std::fgets(line, sizeof line, child)) {
                    const int read = ready
                        ? std::sscanf(line, "result %lf %lf %d %lf %lf %lf | %lf %lf %d %lf", &first.leftMs,
                                      &first.finalMs, &first.others, &heldBefore, &heldAfter, &page, &second.leftMs,
                                      &second.finalMs, &second.others, &secondHeld)
                        : std::sscanf(line, "result %lf %lf %d %lf %lf %lf | %lf %lf", &first.leftMs, &first.finalMs,
                                      &first.others, &heldBefore, &heldAfter, &page, &fromProject, &pageFromProject);
                    found = std::max(found, read);
                }
                const char* build = builds[b].second.c_str();
                if (pclose(child) != 0 || found < (ready ? 10 : 8)) {
                    std::printf("%4d %5s %6s failed\n", run + 1, build, caseName(cases[c]));
                    continue;
                }
                Figures& f = figures[c * builds.size() + b];
                f.left.push_back(first.leftMs);
                f.final.push_back(first.finalMs);
                f.heldBefore.push_back(heldBefore);
                f.heldAfter.push_back(heldAfter);
                f.page.push_back(page);
                std::printf("%4d %5s %6s %7.0f %8.0f %6d %7.0f %7.0f %7.0f |", run + 1, build, caseName(cases[c]),
                            first.leftMs, first.finalMs, first.others, heldBefore, heldAfter, page);
                if (ready) {
                    f.secondLeft.push_back(second.leftMs);
                    f.secondFinal.push_back(second.finalMs);
                    f.secondHeld.push_back(secondHeld);
                    std::printf(" %7.0f %8.0f %6d %7.0f\n", second.leftMs, second.finalMs, second.others, secondHeld);
                } else {
                    f.fromProject.push_back(fromProject);
                    f.pageFromProject.push_back(pageFromProject);
                    std::printf(" %7s %8.0f %8.0f\n", "", fromProject, pageFromProject);
                }
                std::fflush(stdout);
            }
        }
    }
    for (size_t c = 0; c < cases.size(); ++c) {
        for (size_t b = 0; b < builds.size(); ++b) {
            const Figures& f = figures[c * builds.size() + b];
            std::printf("%4s %5s %6s %7.0f %8.0f %6s %7.0f %7.0f %7.0f |", "med", builds[b].second.c_str(),
                        caseName(cases[c]), nvbench::median(f.left), nvbench::median(f.final), "",
                        nvbench::median(f.heldBefore), nvbench::median(f.heldAfter), nvbench::median(f.page));
            if (cases[c] == Case::Ready)
                std::printf(" %7.0f %8.0f %6s %7.0f", nvbench::median(f.secondLeft), nvbench::median(f.secondFinal),
                            "", nvbench::median(f.secondHeld));
            else
                std::printf(" %7s %8.0f %8.0f", "", nvbench::median(f.fromProject), nvbench::median(f.pageFromProject));
            std::printf("\n");
        }
    }
    std::printf("load average %.2f at the end\n", nvbench::loadAverage());
    return 0;
}
