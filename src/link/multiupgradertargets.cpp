#include "link/multiupgradertargets.h"

#include "link/upgrader_515_517_296.h"
#include "link/upgrader_nv268.h"

#include <QCoreApplication>
#include <QThread>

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

template <typename Session>
SendingTarget<Session>::~SendingTarget()
{
    // Dropping the last reference posts the deletion to the session's running thread;
    // the thread handles it before it finishes.
    session.reset();
    if (!thread)
        return;
    thread->quit();
    thread->wait();
    delete thread;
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
