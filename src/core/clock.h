/*
 * Gives code one source for wall time and for elapsed time, reached through Clock::instance().
 * SystemClock reads the computer's clock and a running timer, while ManualClock holds both values
 * as plain members that change only by calls. Durations belong to monotonicMs, as the wall clock
 * can be set back.
 */
#pragma once

#include <QDateTime>
#include <QElapsedTimer>

// Wall clock and monotonic time, replaceable in tests.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime currentDateTime() const = 0;
    virtual QDateTime currentDateTimeUtc() const = 0;
    // Milliseconds since an arbitrary fixed point; never goes back.
    virtual qint64 monotonicMs() const = 0;

    static Clock* instance();
    static void install(Clock* clock);
    static Clock* createDefault();
};

class SystemClock : public Clock
{
public:
    // elapsed() is defined only once the timer has been started.
    SystemClock() { m_timer.start(); }
    QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }
    QDateTime currentDateTimeUtc() const override { return QDateTime::currentDateTimeUtc(); }
    qint64 monotonicMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

// A clock that moves only when told to.
class ManualClock : public Clock
{
public:
    explicit ManualClock(const QDateTime& start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC))
        : m_now(start)
    {
    }
    QDateTime currentDateTime() const override { return m_now.toLocalTime(); }
    QDateTime currentDateTimeUtc() const override { return m_now.toUTC(); }
    qint64 monotonicMs() const override { return m_monotonic; }

    void advance(qint64 ms)
    {
        // Both times move together, as real time passing would move them.
        m_now = m_now.addMSecs(ms);
        m_monotonic += ms;
    }
    // Moves the wall clock alone, like a user resetting it; monotonicMs stays put.
    void setDateTime(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
    qint64 m_monotonic = 0;
};
