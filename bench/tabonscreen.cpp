// The switch to the Touch Panel tab as a user sees it: a real click on the tab (XTEST), and
// the window's pixels read back from the X server at every drawing (DAMAGE) until the tab
// has long stood still. The program is started as its command line starts it, with the
// largest NV296 project: its own main() runs (see programmain.cpp), with its style, skin
// and OpenGL driver preload. The project's touch panel opens on a page with widgets of
// every kind. From the click, each switch reports:
//   left    the first frame that differs from the tab before (the old tab has gone),
//   final   the frame from which the area of the tabs and docks stays as it ends (a
//           ticking clock on the page aside): the tab with its docks is on the screen,
//   others  the other frames shown between the two (a page drawn small and then at its
//           size shows one),
//   page    the same as final for the page alone (the workspace, without the docks),
//   held    the longest the window's thread was held by one event before the click (the
//           work done ahead of it), and from the click to the end of the watch.
// Cases, each in a process of its own, as a user's first switch is:
//   ready   the window left alone until the tab's views have rendered ahead, then the
//           first switch and, after a click back on the Project tab, the second;
//   map     the click as soon as the window is mapped, before it has drawn anything;
//   first   the click as soon as the window's first frame with the project has been drawn
//           (noted when that frame's drawing has been handed to the X server);
//   +500    the click 0.5 s after that frame.
// A click before the project is drawn waits for it: for the early cases, "project" is when
// the project's first frame came, from the click, and "page-p" the page's final frame from
// the later of the click and that frame.
// The cases alternate within each run; a first run that is not counted fills the caches a
// user's earlier starts would have filled (QML's compiled files), in a home of the
// benchmark's own.
//
// Usage: bench_tabonscreen [runs] [cases...]   (default 7 and every case); prints each run,
// the medians and the load.
// NV_BENCH_BASE=<another build of this benchmark>: runs it too, alternating with this one.
// Needs an X server with XTEST and DAMAGE, without a window manager (the benchmark gives
// the maximized window the screen as one would): Xvfb :N -screen 0 1280x800x24.
// NV_BENCH_SHOT=<folder>: the first run's frames of the first switch, as PNGs.
// NV_BENCH_EVENTS=<ms>: each run also lists on stderr the events that held the window's
// thread at least that long from the click on (when, how long, the receiver's class, the
// type), and the frames.

#include "app/nolvex_designer.h"
#include "benchwindow.h"
#include "screenwatch.h"
#include "timedapplication.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "widgets/maintabbar.h"
#include "widgets/separatetabwidget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

int nvProgramMain(int argc, char* argv[]);

using nvbench::ScreenFrame;
using Clock = std::chrono::steady_clock;

namespace {

// Pixels that may differ from the final frame once it is there: the page's clock ticks.
constexpr double kSameShare = 0.005;
// A frame that differs from the tab before in more than this has left it.
constexpr double kLeftShare = 0.01;
// How long a switch is watched: the tab stands still well before.
constexpr double kWatchMs = 4000;
// An early click is watched longer: the start's own work comes first.
constexpr double kEarlyWatchMs = 8000;
// A run that has not ended by then has hung (a dialog nobody answers, a crash).
constexpr int kRunLimitMs = 120000;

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

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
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

// The places a click needs, taken on the window's thread once the window has its geometry.
struct Places
{
    QPoint touchpanel;
    QPoint project;
    // The tab's area with its docks, in the window.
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

// Where the page is in the watched area, once the tab is shown.
QRect pageArea(Nolvex_Designer& window)
{
    auto* tab = window.findChild<TouchpanelTab*>();
    QWidget* page = tab ? tab->workspaceView() : nullptr;
    return page ? QRect(page->mapTo(window.dockWindow(), QPoint(0, 0)), page->size()) : QRect();
}

// Whether the tab's three views have rendered ahead (the "ready" case waits for it).
bool renderedAhead(Nolvex_Designer& window)
{
    auto* tab = window.findChild<TouchpanelTab*>();
    if (!tab || !tab->findChild<TpWorkspaceQuickWidget*>() || !tab->findChild<TpPageListQuickWidget*>()
        || !tab->libraryWidget()->findChild<TpWidgetLibraryQuickWidget*>())
        return false;
    for (QQuickWidget* view : {static_cast<QQuickWidget*>(tab->workspaceView()),
                               static_cast<QQuickWidget*>(tab->pageListView()),
                               static_cast<QQuickWidget*>(tab->libraryWidget()->libraryView())})
        if (!view->quickWindow()->openglContext())
            return false;
    return true;
}

void saveShots(const std::vector<ScreenFrame>& frames)
{
    const QString shots = qEnvironmentVariable("NV_BENCH_SHOT");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    for (const ScreenFrame& frame : frames)
        frame.image.save(
            QDir(shots).filePath(QStringLiteral("frame-%1ms.png").arg(int(frame.ms), 5, 10, QLatin1Char('0'))));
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

// Runs `work` on the window's thread and waits for it.
void onWindowThread(const std::function<void()>& work)
{
    QMetaObject::invokeMethod(qApp, work, Qt::BlockingQueuedConnection);
}

// One start of the program and one case: what the window's thread notes as the program
// runs, and the user's side (the click and the watch) on a thread of its own.
class CaseRun
{
public:
    explicit CaseRun(Case which)
        : m_case(which)
    {
    }

    // On the window's thread, as the program makes its application object.
    void applicationMade(BenchTimedApplication& app)
    {
        m_app = &app;
        if (!m_screen.open()) {
            std::fprintf(stderr, "the X display cannot be watched\n");
            std::_Exit(2);
        }
        // Before the program makes its window.
        m_screen.awaitWindows();
        app.setHandledHook([this](QObject* receiver, const char* receiverClass, QEvent::Type type, double ms) {
            handled(receiver, receiverClass, type, ms);
        });
    }

    // What the user's side found; printed once the program has ended.
    int report() const
    {
        if (!m_result.empty())
            std::printf("%s\n", m_result.c_str());
        return m_result.empty() ? 1 : 0;
    }

private:
    struct Listed
    {
        Clock::time_point at;
        double ms;
        QByteArray receiver;
        QEvent::Type type;
    };

    void handled(QObject* receiver, const char* receiverClass, QEvent::Type type, double ms)
    {
        if (m_listing && ms >= m_listFromMs) {
            QMutexLocker lock(&m_listMutex);
            m_listed.push_back({Clock::now() - std::chrono::nanoseconds(qint64(ms * 1e6)), ms, receiverClass, type});
        }
        if (!m_window && (type == QEvent::WindowStateChange || type == QEvent::Show) && receiver)
            if (auto* window = qobject_cast<Nolvex_Designer*>(receiver)) {
                if (type == QEvent::Show)
                    windowShown(window);
                else
                    maximize(window);
            }
        if (m_window && receiver == m_window && type == QEvent::UpdateRequest && m_window->getProject()
            && !m_projectDrawn) {
            // The frame has been drawn and handed to the X server.
            m_projectFrameAt = Clock::now();
            m_projectDrawn = true;
        }
    }

    // The program shows its window maximized; without a window manager, the benchmark
    // gives it the screen as one would, before it is shown.
    static void maximize(Nolvex_Designer* window)
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (window->isMaximized() && !window->isVisible() && window->geometry() != screen)
            window->setGeometry(screen);
    }

    void windowShown(Nolvex_Designer* window)
    {
        m_window = window;
        m_places = placesOf(*window);
        if (m_case == Case::Ready) {
            auto* poll = new QTimer(window);
            QObject::connect(poll, &QTimer::timeout, window, [this, poll] {
                if (!renderedAhead(*m_window))
                    return;
                poll->stop();
                // A moment more, as a user takes.
                QTimer::singleShot(1000, m_window, [this] { m_ready = true; });
            });
            poll->start(50);
        }
        m_user = std::thread([this] { userSide(); });
        m_user.detach();
    }

    void listLongEvents()
    {
        bool ok = false;
        const double ms = qEnvironmentVariable("NV_BENCH_EVENTS").toDouble(&ok);
        QMutexLocker lock(&m_listMutex);
        m_listed.clear();
        m_listFromMs = ok ? ms : 0;
        m_listing = ok;
    }

    void printLongEvents(Clock::time_point start)
    {
        m_listing = false;
        QMutexLocker lock(&m_listMutex);
        for (const Listed& entry : m_listed)
            std::fprintf(stderr, "event at %7.1f ms held %6.1f ms: %s type %d\n", msBetween(start, entry.at),
                         entry.ms, entry.receiver.constData(), int(entry.type));
    }

    // Waits up to `ms` for the flag.
    static bool waitFor(const std::atomic<bool>& flag, int ms)
    {
        for (int i = 0; i < ms * 2 && !flag; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        return flag;
    }

    void fail(const char* why)
    {
        std::fprintf(stderr, "%s\n", why);
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }

    // One switch from the click: the frames, and the longest event meanwhile.
    std::vector<ScreenFrame> clickAndWatch(const QPoint& at, double watchMs, Clock::time_point* clicked,
                                           double* heldAfter, bool list)
    {
        m_app->takeLongestMs();
        if (list)
            listLongEvents();
        *clicked = Clock::now();
        // For a profile of the same run: where the switch starts on the monotonic clock.
        std::fprintf(stderr, "clicked at %.6f s\n", std::chrono::duration<double>(clicked->time_since_epoch()).count());
        m_screen.click(at);
        std::vector<ScreenFrame> frames = m_screen.collect(*clicked, watchMs);
        *heldAfter = m_app->takeLongestMs();
        if (list) {
            printLongEvents(*clicked);
            printFrames(frames);
        }
        return frames;
    }

    void userSide()
    {
        const unsigned long shown = m_screen.mappedWindow(30000);
        if (!shown) {
            fail("the window was not mapped");
            return;
        }
        // The click goes where the X server has put the tab.
        if (!m_screen.waitForGeometry(shown, m_places.window, 10000)) {
            fail("the window did not take its place");
            return;
        }
        m_screen.watch(shown, m_places.docks);
        if (m_case == Case::Ready)
            readySide();
        else
            earlySide();
    }

    void readySide()
    {
        if (!waitFor(m_ready, 100000)) {
            fail("the touch-panel views did not render ahead");
            return;
        }
        const double heldBefore = m_app->takeLongestMs();
        Switch switches[2];
        double held[2] = {0, 0};
        std::vector<ScreenFrame> firstFrames;
        QImage firstBefore;
        for (int i = 0; i < 2; ++i) {
            if (i > 0) {
                m_screen.click(m_places.project);
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            }
            // The pointer rests on the tab before the click, as a user's does.
            m_screen.move(m_places.touchpanel);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            m_screen.drain();
            const QImage before = m_screen.grab();
            Clock::time_point clicked;
            std::vector<ScreenFrame> frames = clickAndWatch(m_places.touchpanel, kWatchMs, &clicked, &held[i], i == 0);
            switches[i] = analyse(before, frames);
            if (i == 0) {
                firstFrames = std::move(frames);
                firstBefore = before;
            }
        }
        saveShots(firstFrames);
        QRect page;
        onWindowThread([this, &page] { page = pageArea(*m_window); });
        const Switch pageSwitch = analyseArea(firstBefore, firstFrames, page);
        char line[256];
        std::snprintf(line, sizeof line, "result %.1f %.1f %d %.1f %.1f %.1f | %.1f %.1f %d %.1f", switches[0].leftMs,
                      switches[0].finalMs, switches[0].others, heldBefore, held[0], pageSwitch.finalMs,
                      switches[1].leftMs, switches[1].finalMs, switches[1].others, held[1]);
        finish(line);
    }

    void earlySide()
    {
        if (m_case != Case::AtMap && !waitFor(m_projectDrawn, 60000)) {
            fail("the project was not drawn");
            return;
        }
        if (m_case == Case::AfterFirstFrame)
            std::this_thread::sleep_for(std::chrono::milliseconds(int(kAfterFirstFrameMs)));
        m_screen.drain();
        const QImage before = m_screen.grab();
        const double heldBefore = m_app->takeLongestMs();
        Clock::time_point clicked;
        double heldAfter = 0;
        const std::vector<ScreenFrame> frames = clickAndWatch(m_places.touchpanel, kEarlyWatchMs, &clicked,
                                                              &heldAfter, true);
        if (!m_projectDrawn) {
            fail("the project was not drawn");
            return;
        }
        bool switched = false;
        QRect page;
        onWindowThread([this, &switched, &page] {
            switched = m_window->currentTab() == Nolvex_Designer::Touchpanel;
            page = pageArea(*m_window);
        });
        if (!switched) {
            fail("the click did not switch to the Touch Panel tab");
            return;
        }
        saveShots(frames);
        const Switch result = analyse(before, frames);
        const Switch pageSwitch = analyseArea(before, frames, page);
        // A click before the project was drawn waits for it: the page is then also timed
        // from the project's first frame.
        const double projectMs = msBetween(clicked, m_projectFrameAt);
        const double pageFromProject = pageSwitch.finalMs - std::max(0.0, projectMs);
        char line[256];
        std::snprintf(line, sizeof line, "result %.1f %.1f %d %.1f %.1f %.1f | %.1f %.1f", result.leftMs,
                      result.finalMs, result.others, heldBefore, heldAfter, pageSwitch.finalMs, projectMs,
                      pageFromProject);
        finish(line);
    }

    void finish(const char* line)
    {
        m_result = line;
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }

    Case m_case;
    BenchTimedApplication* m_app = nullptr;
    nvbench::ScreenWatch m_screen;
    Nolvex_Designer* m_window = nullptr;
    Places m_places;
    std::thread m_user;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_projectDrawn{false};
    Clock::time_point m_projectFrameAt;
    std::atomic<bool> m_listing{false};
    double m_listFromMs = 0;
    QMutex m_listMutex;
    std::vector<Listed> m_listed;
    std::string m_result;
};

// The program, started on the project as its command line starts it.
int oneRun(Case which, const char* file)
{
    nvbench::initXThreads();
    qputenv("NV_INSTALL_DIR", NV_BENCH_INSTALL_DIR);
    CaseRun run(which);
    BenchTimedApplication::setMadeHook([&run](BenchTimedApplication& app) { run.applicationMade(app); });
    // A run that hangs ends itself.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kRunLimitMs));
        std::fprintf(stderr, "the run did not end\n");
        std::_Exit(3);
    }).detach();
    char program[] = "NvDesigner";
    std::string path = file;
    char* argv[] = {program, path.data(), nullptr};
    const int code = nvProgramMain(2, argv);
    std::fflush(stderr);
    return code != 0 ? code : run.report();
}

// The largest NV296 project, its touch panel opening on the page with widgets.
int saveProject(const char* file)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_tabonscreen";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QTemporaryDir home;
    nvbench::prepareWindowRun(home.path());
    return nvbench::saveLargestProject(QString::fromLocal8Bit(file)) ? 0 : 1;
}

struct Figures
{
    std::vector<double> left, final, heldBefore, heldAfter, page, secondLeft, secondFinal, secondHeld, project,
        pageFromProject;
};

// Runs one case in a process of its own; false when it failed.
bool runCase(const std::string& binary, Case which, const std::string& file, const std::string& home, Switch* first,
             Switch* second, double values[6])
{
    const std::string command = "HOME='" + home + "' XDG_CONFIG_HOME='" + home + "/.config' XDG_DATA_HOME='" + home
        + "/.local/share' XDG_CACHE_HOME='" + home + "/.cache' '" + binary + "' --one " + caseName(which) + " '"
        + file + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return false;
    char line[512];
    int found = 0;
    const bool ready = which == Case::Ready;
    while (std::fgets(line, sizeof line, child)) {
        const int read = ready
            ? std::sscanf(line, "result %lf %lf %d %lf %lf %lf | %lf %lf %d %lf", &first->leftMs, &first->finalMs,
                          &first->others, &values[0], &values[1], &values[2], &second->leftMs, &second->finalMs,
                          &second->others, &values[3])
            : std::sscanf(line, "result %lf %lf %d %lf %lf %lf | %lf %lf", &first->leftMs, &first->finalMs,
                          &first->others, &values[0], &values[1], &values[2], &values[4], &values[5]);
        found = std::max(found, read);
    }
    return pclose(child) == 0 && found >= (ready ? 10 : 8);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--one") == 0) {
        for (const CaseName& entry : kCases)
            if (std::strcmp(argv[2], entry.name) == 0)
                return oneRun(entry.value, argv[3]);
        return 2;
    }
    if (argc > 2 && std::strcmp(argv[1], "--save") == 0)
        return saveProject(argv[2]);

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

    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("largest.cfg296")).toStdString();
    const std::string home = folder.filePath(QStringLiteral("home")).toStdString();
    QDir().mkpath(QString::fromStdString(home));
    if (std::system(("'" + std::string(argv[0]) + "' --save '" + file + "'").c_str()) != 0) {
        std::fprintf(stderr, "the project could not be saved\n");
        return 1;
    }

    std::vector<Figures> figures(cases.size() * builds.size());
    std::printf("load average %.2f at the start\n", nvbench::loadAverage());
    std::printf("ms from the click; held: the longest event before the click / after it;\n"
                "page: the page alone final; early cases: when the project's first frame came, and the page\n"
                "from the later of the click and that frame\n");
    std::printf("%4s %5s %6s %7s %8s %6s %7s %7s %7s | %7s %8s %6s %7s\n", "run", "build", "case", "left", "final",
                "others", "held<", "held>", "page", "left", "final", "others", "held>");
    std::printf("%4s %5s %6s %7s %8s %6s %7s %7s %7s | %7s %8s %8s\n", "", "", "", "", "", "", "", "", "", "(ready:",
                "second)", "");
    std::printf("%4s %5s %6s %7s %8s %6s %7s %7s %7s | %7s %8s %8s\n", "", "", "", "", "", "", "", "", "", "",
                "project", "page-p");
    // Not counted: fills the caches of the benchmark's home.
    for (const auto& build : builds) {
        Switch first, second;
        double values[6] = {};
        runCase(build.first, Case::Ready, file, home, &first, &second, values);
    }
    for (int run = 0; run < runs; ++run) {
        for (size_t c = 0; c < cases.size(); ++c) {
            for (size_t b = 0; b < builds.size(); ++b) {
                Switch first, second;
                double values[6] = {};
                const char* build = builds[b].second.c_str();
                if (!runCase(builds[b].first, cases[c], file, home, &first, &second, values)) {
                    std::printf("%4d %5s %6s failed\n", run + 1, build, caseName(cases[c]));
                    continue;
                }
                Figures& f = figures[c * builds.size() + b];
                f.left.push_back(first.leftMs);
                f.final.push_back(first.finalMs);
                f.heldBefore.push_back(values[0]);
                f.heldAfter.push_back(values[1]);
                f.page.push_back(values[2]);
                std::printf("%4d %5s %6s %7.0f %8.0f %6d %7.0f %7.0f %7.0f |", run + 1, build, caseName(cases[c]),
                            first.leftMs, first.finalMs, first.others, values[0], values[1], values[2]);
                if (cases[c] == Case::Ready) {
                    f.secondLeft.push_back(second.leftMs);
                    f.secondFinal.push_back(second.finalMs);
                    f.secondHeld.push_back(values[3]);
                    std::printf(" %7.0f %8.0f %6d %7.0f\n", second.leftMs, second.finalMs, second.others, values[3]);
                } else {
                    f.project.push_back(values[4]);
                    f.pageFromProject.push_back(values[5]);
                    std::printf(" %7s %8.0f %8.0f\n", "", values[4], values[5]);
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
                std::printf(" %7s %8.0f %8.0f", "", nvbench::median(f.project), nvbench::median(f.pageFromProject));
            std::printf("\n");
        }
    }
    std::printf("load average %.2f at the end\n", nvbench::loadAverage());
    return 0;
}
