/*
 * Times what the event loop of the application's thread delivers, by wrapping
 * QApplication::notify(). The outermost delivery is measured, and the time of any delivery nested
 * in it is part of its own. The longest time is kept under a mutex until takeLongestMs() collects
 * it and starts again from zero.
 */
#include "timedapplication.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace {

std::function<void(BenchTimedApplication&)>& benchMadeHook()
{
    static std::function<void(BenchTimedApplication&)> hook;
    return hook;
}

} // namespace

BenchTimedApplication::BenchTimedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    if (benchMadeHook())
        benchMadeHook()(*this);
}

// Has to be called before the application object is made: the constructor looks at the hook once.
void BenchTimedApplication::setMadeHook(const std::function<void(BenchTimedApplication&)>& made)
{
    benchMadeHook() = made;
}

bool BenchTimedApplication::notify(QObject* receiver, QEvent* event)
{
    // The other threads' events come here too: only the window's thread is timed.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    // Changed on the window's thread alone, so the depth needs no lock.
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
    const double ms = clock.nsecsElapsed() / 1e6;
    {
        QMutexLocker lock(&m_mutex);
        m_longestMs = std::max(m_longestMs, ms);
    }
    // The depth is still above zero here, so events the hook itself sends are not timed.
    if (m_handled)
        m_handled(type == QEvent::DeferredDelete ? nullptr : receiver, receiverClass, type, ms);
    --m_depth;
    return handled;
}

double BenchTimedApplication::takeLongestMs()
{
    QMutexLocker lock(&m_mutex);
    const double longest = m_longestMs;
    m_longestMs = 0;
    return longest;
}
