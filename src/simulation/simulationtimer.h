#pragma once

#include <QObject>
#include <QTimer>

class ManualClock;

// A repeating timer of the simulation, timed on the Clock seam. Normally a QTimer fires
// it. In stepped mode (tests and benchmarks on ManualClock) nothing fires by itself:
// runDue() fires every timer whose time has come on the installed clock, as the event
// loop would, so a run needs no real time.
class SimulationTimer : public QObject
{
    Q_OBJECT

public:
    explicit SimulationTimer(QObject* parent = nullptr);
    ~SimulationTimer() override;

    // (Re)starts with the interval; the first timeout comes one interval from now.
    void start(int intervalMs);
    void start() { start(m_interval); }
    void stop();
    bool isActive() const { return m_active; }
    int interval() const { return m_interval; }
    void setInterval(int intervalMs) { m_interval = intervalMs; }
    // Clock time of the next timeout (monotonic milliseconds); meaningful while active.
    qint64 dueMs() const { return m_dueMs; }

    // Timers started from now on follow this mode.
    static void setStepped(bool stepped);
    static bool isStepped();
    // Fires the active timers due at the installed clock's time, earliest first (equal
    // times in the order they were started); the queued calls a timeout posts run before
    // the next timer fires. Returns how many timeouts ran.
    static int runDue();
    // Moves the clock forward by ms, stopping at every due time on the way to fire what
    // is due there. Returns how many timeouts ran.
    static int advance(ManualClock& clock, qint64 ms);
    // The earliest due time of the active timers; -1 when none is active.
    static qint64 nextDueMs();

signals:
    void timeout();

private:
    void fire();
    void setActive(bool active);
    static void runPostedCalls();

    QTimer m_timer;
    int m_interval = 0;
    bool m_active = false;
    qint64 m_dueMs = 0;
    quint64 m_startOrder = 0;
};
