#include "link/multiupgradertargets.h"

#include "link/upgrader_515_517_296.h"
#include "link/upgrader_nv268.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <mutex>

void deleteSessionOnItsThread(QObject* session)
{
    if (!session)
        return;
    QThread* home = session->thread();
    if (home && home != QThread::currentThread() && home->isRunning())
        session->deleteLater();
    else
        delete session;
}

template <typename Session>
SendingTarget<Session>::SendingTarget()
    : thread(new QThread())
{
}

namespace {

// The threads of ended targets still logging off: each deletes itself once it has finished;
// those left when the application ends are waited for then.
struct EndingThreads
{
    QMutex mutex;
    QSet<QThread*> threads;
};

EndingThreads& endingThreads()
{
    static auto* ending = new EndingThreads;
    return *ending;
}

void waitForEndingThreads()
{
    QSet<QThread*> left;
    {
        QMutexLocker locker(&endingThreads().mutex);
        left.swap(endingThreads().threads);
    }
    for (QThread* thread : qAsConst(left)) {
        // A session's logoff has deadlines of its own; a thread still running after this is left.
        thread->quit();
        if (thread->wait(30000))
            delete thread;
    }
}

} // namespace

template <typename Session>
SendingTarget<Session>::~SendingTarget()
{
    if (!thread) {
        session.reset();
        return;
    }
    if (!thread->isRunning()) {
        session.reset();
        delete thread;
        return;
    }
    // The window's thread never waits for a session's: the thread ends once its session has
    // gone (after its logoff, and after a master that still holds it has let it go), and is
    // deleted then.
    static std::once_flag atExit;
    std::call_once(atExit, [] { qAddPostRoutine(waitForEndingThreads); });
    QThread* ending = thread;
    {
        QMutexLocker locker(&endingThreads().mutex);
        endingThreads().threads.insert(ending);
    }
    QObject::connect(ending, &QThread::finished, ending, [ending] {
        {
            QMutexLocker locker(&endingThreads().mutex);
            if (!endingThreads().threads.remove(ending))
                return;
        }
        // It has finished its work: all that is left is the thread's own exit.
        ending->wait();
        delete ending;
    });
    if (session && session->thread() == ending)
        QObject::connect(session.data(), &QObject::destroyed, ending, &QThread::quit, Qt::DirectConnection);
    else
        ending->quit();
    // Dropping the last reference posts the deletion to the session's running thread.
    session.reset();
}

template <typename Session>
void SendingTarget<Session>::moveToThread(bool createThread)
{
    if (!session)
        return;
    if (!thread && createThread)
        thread = new QThread();
    if (thread && session->thread() == QCoreApplication::instance()->thread())
        session->moveToThread(thread);
}

template <typename Session>
void SendingTarget<Session>::startThread()
{
    if (thread && !thread->isRunning())
        thread->start(QThread::InheritPriority);
}

template struct SendingTarget<Upgrader_515_517_296>;
template struct SendingTarget<Upgrader_NV268>;
