#pragma once

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

// Aborts a reply that is still running after a time; lives as the reply's child.
class RestReplyTimeout : public QObject
{
    Q_OBJECT

public:
    RestReplyTimeout(QNetworkReply* reply, int msec);

    static void setReplyTimeout(QNetworkReply* reply, int msec);
    bool isActive() const { return m_timer.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_timer;
};
