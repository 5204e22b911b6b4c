/*
 * Measures the milliseconds between two calls; the first tick after a reset returns 0 and starts
 * the count.
 */
#include "shows/previewclock.h"

#include "core/clock.h"

void PreviewClock::start()
{
    m_last = Clock::instance()->monotonicMs();
    m_started = true;
}

qint64 PreviewClock::tick()
{
    const qint64 now = Clock::instance()->monotonicMs();
    const qint64 elapsed = m_started ? now - m_last : 0;
    m_last = now;
    m_started = true;
    return elapsed;
}
