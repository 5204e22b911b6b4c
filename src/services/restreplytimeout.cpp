/*
 * Aborts a network reply that is still running when its time is up, using a one-shot timer object
 * owned by that reply.
 */
#include "services/restreplytimeout.h"

#include <QNetworkReply>
#include <QTimerEvent>

RestReplyTimeout::RestReplyTimeout(QNetworkReply* reply, int msec)
    : QObject(reply)
{
    if (reply->isRunning())
        m_timer.start(msec, this);
}

void RestReplyTimeout::setReplyTimeout(QNetworkReply* reply, int msec) { new RestReplyTimeout(reply, msec); }

void RestReplyTimeout::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    auto* reply = static_cast<QNetworkReply*>(parent());
    if (reply->isRunning())
        reply->abort();
    // The timer would repeat until stopped; one firing is enough.
    m_timer.stop();
}
