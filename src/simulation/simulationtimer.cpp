#include "simulation/simulationtimer.h"

#include "core/clock.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <vector>

namespace {

struct SimulationTimerRegistry
{
    bool stepped = false;
    quint64 startCounter = 0;
    // Only the active timers: most players of a project stand still.
    std::vector<SimulationTimer*> active;
};

SimulationTimerRegistry& simulationTimers()
{
    static SimulationTimerRegistry registry;
    return registry;
}

} // namespace

SimulationTimer::SimulationTimer(QObject* parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SimulationTimer::fire);
}

SimulationTimer::~SimulationTimer()
{
    setActive(false);
}

void SimulationTimer::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    auto& list = simulationTimers().active;
    if (active)
        list.push_back(this);
    else
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void SimulationTimer::start(int intervalMs)
{
    m_interval = std::max(0, intervalMs);
    setActive(true);
    m_dueMs = Clock::instance()->monotonicMs() + m_interval;
    m_startOrder = ++simulationTimers().startCounter;
    if (simulationTimers().stepped)
        m_timer.stop();
    else
        m_timer.start(m_interval);
}

void SimulationTimer::stop()
{
    setActive(false);
    m_timer.stop();
}

void SimulationTimer::fire()
{
    if (!m_active)
        return;
    // A repeating timer: the next timeout one interval after this one was due, never in
    // the past of a clock that does not move (an interval of 0 still moves on).
    m_dueMs += std::max(1, m_interval);
    emit timeout();
}

void SimulationTimer::setStepped(bool stepped) { simulationTimers().stepped = stepped; }

bool SimulationTimer::isStepped() { return simulationTimers().stepped; }

qint64 SimulationTimer::nextDueMs()
{
    qint64 due = -1;
    for (const SimulationTimer* timer : simulationTimers().active) {
        if (due < 0 || timer->m_dueMs < due)
            due = timer->m_dueMs;
    }
    return due;
}

int SimulationTimer::runDue()
{
    const qint64 now = Clock::instance()->monotonicMs();
    int fired = 0;
    for (;;) {
        SimulationTimer* next = nullptr;
        for (SimulationTimer* timer : simulationTimers().active) {
            if (timer->m_dueMs > now)
                continue;
            if (!next || timer->m_dueMs < next->m_dueMs
                || (timer->m_dueMs == next->m_dueMs && timer->m_startOrder < next->m_startOrder))
                next = timer;
        }
        if (!next)
            break;
        next->fire();
        ++fired;
        runPostedCalls();
    }
    return fired;
}

int SimulationTimer::advance(ManualClock& clock, qint64 ms)
{
    const qint64 end = clock.monotonicMs() + std::max<qint64>(0, ms);
    int fired = runDue();
    for (;;) {
        const qint64 due = nextDueMs();
        if (due < 0 || due > end)
            break;
        if (due > clock.monotonicMs())
            clock.advance(due - clock.monotonicMs());
        fired += runDue();
    }
    if (end > clock.monotonicMs())
        clock.advance(end - clock.monotonicMs());
    return fired;
}

void SimulationTimer::runPostedCalls()
{
    // Everything posted, as the event loop would deliver it. A call limited to one type
    // leaves the delivered entries in the thread's queue, and every later call walks
    // them again: over a long run that grows into most of the work.
    QCoreApplication::sendPostedEvents();
    // Outside an event loop only a call for them delivers deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
