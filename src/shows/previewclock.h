#pragma once

#include <QtGlobal>

// The tick arithmetic of the timeline previews: elapsed monotonic time since the last
// tick, scaled by the preview speed, advancing a cursor that wraps at the length.
class PreviewClock
{
public:
    // Remembers now as the time of the last tick.
    void start();
    void reset() { m_started = false; }
    bool isStarted() const { return m_started; }
    // Milliseconds since the last tick (0 before start); the tick time becomes now.
    qint64 tick();

    // The cursor after `elapsed` ms at `speed`, the product truncated to whole ms.
    static qint64 advance(qint64 cursor, qint64 elapsed, double speed)
    {
        return cursor + qint64(double(elapsed) * speed);
    }
    // A time wrapped into 0 .. length - 1; the time itself for a length of 0 or less.
    static qint64 wrap(qint64 time, qint64 length) { return length > 0 ? time % length : time; }

private:
    qint64 m_last = 0;
    bool m_started = false;
};
