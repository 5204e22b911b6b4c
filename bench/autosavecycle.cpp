// A whole autosave cycle beside the window, as the program runs it: the copy made a slice
// per turn of the window's thread (SlicedProjectCloner, its work run on the autosaver's
// thread as the window runs it), handed to a running ProjectAutosaver, which writes it and
// frees it on its own thread; meanwhile a worker on the window's thread makes small
// allocations every turn, as drawing and the views do.
// Every event the window's thread delivers is timed: what matters is the longest turn over
// all repetitions, for the largest project of each family. "alone" is the worker's longest
// turn with no autosave running, taken first in the same process.
//
// Usage: bench_autosavecycle [repetitions] [families...]   (default 7, NV296 NV515 NV517)
// NV_BENCH_TURNS=<ms>: lists on stderr every turn of at least that long, with the phase of
// the cycle it fell in and the receiver ("worker" for the worker's rounds).

#include "editing/projectautosaver.h"
#include "editing/slicedprojectcloner.h"
#include "benchfigures.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "support/projectfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The worker's round: as many small blocks as a busy turn of the window makes, of the sizes
// its strings, lists and events have, freed at the round's end.
constexpr int kAllocationsPerRound = 5000;
// A turn over this is one the user may see.
constexpr double kGoalMs = 2.0;
// After the copy is written and freed, the worker goes on a while: what the free left
// behind (sorting, handing pages back) would come then.
constexpr int kTailMs = 300;

enum class Phase { Idle, Copy, Write, Free, Tail };
const char* phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Idle: return "idle";
    case Phase::Copy: return "copy";
    case Phase::Write: return "write";
    case Phase::Free: return "free";
    case Phase::Tail: return "after";
    }
    return "?";
}

std::atomic<Phase> g_phase{Phase::Idle};

// Times every event the window's thread delivers from its event loop.
class TurnTimedApplication : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        // The other threads' events come here too: only the window's thread is timed.
        if (QThread::currentThread() != thread())
            return QGuiApplication::notify(receiver, event);
        if (m_depth++ > 0) {
            const bool handled = QGuiApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        // Named before delivery: a deferred delete takes the receiver with it.
        const QByteArray receiverName = receiver->objectName().toLatin1();
        const char* receiverClass = receiverName.isEmpty() ? receiver->metaObject()->className() : receiverName.constData();
        const int type = event->type();
        QElapsedTimer clock;
        clock.start();
        const bool handled = QGuiApplication::notify(receiver, event);
        --m_depth;
        const double ms = clock.nsecsElapsed() / 1e6;
        m_longestMs = std::max(m_longestMs, ms);
        m_turns += 1;
        m_over += ms > kGoalMs;
        if (m_listFromMs > 0 && ms >= m_listFromMs)
            std::fprintf(stderr, "turn of %.2f ms during the %s: %s, event type %d\n", ms, phaseName(g_phase),
                         receiverClass, type);
        return handled;
    }
    void setListFrom(double ms) { m_listFromMs = ms; }
    // The longest turn, the turns and those over the goal since the last call.
    void take(double* longestMs, int* turns, int* over)
    {
        *longestMs = m_longestMs;
        *turns = m_turns;
        *over = m_over;
        m_longestMs = 0;
        m_turns = 0;
        m_over = 0;
    }

private:
    int m_depth = 0;
    double m_longestMs = 0;
    int m_turns = 0;
    int m_over = 0;
    double m_listFromMs = 0;
};

// The window's own small allocations, a round every turn.
class AllocatingWorker : public QObject
{
public:
    AllocatingWorker()
    {
        m_blocks.resize(kAllocationsPerRound, nullptr);
        m_timer.setInterval(0);
        m_timer.setObjectName(QStringLiteral("worker"));
        QObject::connect(&m_timer, &QTimer::timeout, [this] { round(); });
    }
    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }

private:
    void round()
    {
        for (int i = 0; i < kAllocationsPerRound; ++i) {
            // 16 to 496 bytes, the sizes that miss the thread's own cache soonest.
            const size_t size = 16 + size_t((i * 37) % 31) * 16;
            m_blocks[size_t(i)] = std::malloc(size);
            static_cast<char*>(m_blocks[size_t(i)])[0] = char(i);
        }
        for (void* block : m_blocks)
            std::free(block);
    }
    std::vector<void*> m_blocks;
    QTimer m_timer;
};

// The autosaver as the window runs it, telling when its write ends (the free follows).
class TimedAutosaver : public ProjectAutosaver
{
public:
    std::atomic<qint64> writtenNs{0};
    QElapsedTimer* clock = nullptr;

protected:
    bool writeProject(Project* project, const QString& path, QString* reason) override
    {
        g_phase = Phase::Write;
        const bool ok = ProjectAutosaver::writeProject(project, path, reason);
        writtenNs = clock->nsecsElapsed();
        g_phase = Phase::Free;
        return ok;
    }
};

struct Cycle
{
    double longestMs = 0;
    int turns = 0;
    int over = 0;
    double copyMs = 0;
    double writeMs = 0;
    double freeMs = 0;
    bool ok = false;
};

// Runs the event loop until `done`, at most `limitMs`.
void runUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct FamilyFigures
{
    double aloneMs = 0;
    std::vector<Cycle> cycles;
};

FamilyFigures runFamily(TurnTimedApplication& app, const QString& family, int repetitions)
{
    FamilyFigures figures;
    const std::unique_ptr<Project> source = ProjectFixture::build(ProjectFixture::largest(family));
    ProjectFixture::addCrossReferences(*source);
    ProjectFixture::addShowsAndGroups(*source);
    // As in the window: the copy restarts on the changes the project hears.
    source->listenForChanges();

    AllocatingWorker worker;
    worker.start();
    int turns = 0, over = 0;
    app.take(&figures.aloneMs, &turns, &over);
    runUntil([] { return false; }, 1000);
    app.take(&figures.aloneMs, &turns, &over);

    TimedAutosaver autosaver;
    QElapsedTimer clock;
    clock.start();
    autosaver.clock = &clock;
    autosaver.start();
    SlicedProjectCloner cloner;
    // As the window makes it: on the autosaver's thread.
    cloner.setRunner(autosaver.runner());
    qint64 copiedNs = 0;
    QObject::connect(&cloner, &SlicedProjectCloner::copied, [&](Project* copy) {
        copiedNs = clock.nsecsElapsed();
        g_phase = Phase::Write;
        autosaver.submit(copy);
    });
    std::atomic<bool> saved{false};
    bool savedOk = false;
    qint64 savedNs = 0;
    QObject context;
    QObject::connect(&autosaver, &ProjectAutosaver::projectAutosaved, &context, [&](bool ok) {
        savedNs = clock.nsecsElapsed();
        savedOk = ok;
        saved = true;
    });

    for (int i = 0; i < repetitions; ++i) {
        // A quiet moment between cycles, as between autosave ticks.
        runUntil([] { return false; }, 200);
        double ignored = 0;
        app.take(&ignored, &turns, &over);
        saved = false;
        copiedNs = 0;
        g_phase = Phase::Copy;
        const qint64 startNs = clock.nsecsElapsed();
        cloner.start(source.get());
        runUntil([&] { return bool(saved); }, 60000);
        g_phase = Phase::Tail;
        runUntil([] { return false; }, kTailMs);
        g_phase = Phase::Idle;
        Cycle cycle;
        app.take(&cycle.longestMs, &cycle.turns, &cycle.over);
        cycle.ok = saved && savedOk;
        cycle.copyMs = (copiedNs - startNs) / 1e6;
        cycle.writeMs = (autosaver.writtenNs - copiedNs) / 1e6;
        cycle.freeMs = (savedNs - autosaver.writtenNs) / 1e6;
        figures.cycles.push_back(cycle);
        std::printf("%6s %4d %8.2f %7d %5d %8.1f %8.1f %8.1f%s\n", qPrintable(family), i + 1, cycle.longestMs,
                    cycle.turns, cycle.over, cycle.copyMs, cycle.writeMs, cycle.freeMs, cycle.ok ? "" : "  failed");
        std::fflush(stdout);
    }
    worker.stop();
    autosaver.stop();
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // Touch-panel pictures need the GUI classes; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The autosaver's files go to a folder of the run's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    TurnTimedApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
    QLoggingCategory::setFilterRules(QStringLiteral("autosave.info=false"));
    app.setListFrom(qEnvironmentVariableIsEmpty("NV_BENCH_TURNS") ? 0 : qEnvironmentVariable("NV_BENCH_TURNS").toDouble());

    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QStringList families;
    for (int i = 2; i < argc; ++i)
        families << QString::fromLatin1(argv[i]).toUpper();
    if (families.isEmpty())
        families = QStringList{ProjectDetails::sNV296, ProjectDetails::sNV515, ProjectDetails::sNV517};

    std::printf("load average %.2f at the start\n", nvbench::loadAverage());
    std::printf("turn: the longest event of the window's thread in the cycle (ms); over: turns over %.0f ms;\n"
                "copy, write, free: the cycle's phases (ms)\n",
                kGoalMs);
    std::printf("%6s %4s %8s %7s %5s %8s %8s %8s\n", "family", "rep", "turn", "turns", "over", "copy", "write", "free");
    std::vector<std::pair<QString, FamilyFigures>> all;
    for (const QString& family : families)
        all.push_back({family, runFamily(app, family, repetitions)});
    std::printf("%6s %8s %8s %8s %6s %8s %8s %8s\n", "family", "alone", "longest", "median", "over", "copy", "write",
                "free");
    for (const auto& entry : all) {
        std::vector<double> longest, copy, write, release;
        int over = 0;
        for (const Cycle& cycle : entry.second.cycles) {
            longest.push_back(cycle.longestMs);
            copy.push_back(cycle.copyMs);
            write.push_back(cycle.writeMs);
            release.push_back(cycle.freeMs);
            over += cycle.over;
        }
        std::printf("%6s %8.2f %8.2f %8.2f %6d %8.1f %8.1f %8.1f\n", qPrintable(entry.first), entry.second.aloneMs,
                    longest.empty() ? 0 : *std::max_element(longest.begin(), longest.end()), nvbench::median(longest),
                    over, nvbench::median(copy), nvbench::median(write), nvbench::median(release));
    }
    std::printf("load average %.2f at the end\n", nvbench::loadAverage());
    return 0;
}
