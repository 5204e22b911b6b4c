#pragma once

#include "link/upgrader.h"

#include <QDateTime>
#include <QObject>
#include <QTime>
#include <QTimer>

class DriverCommunicationGUImanager;

// Keeps a running copy of a controller's clock: reads it once after login, advances it
// with this computer's monotonic clock every 500 ms, and reads the controller again
// after more than 45 s.
class DriverDateTimeUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)

public:
    explicit DriverDateTimeUpdater(QObject* parent = nullptr);

    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    QDateTime currentDriverDateTime() const { return m_driverDateTime; }
    bool isRunning() const { return m_timer.isActive(); }
    bool isRequestPending() const { return m_requestPending; }
    int timerInterval() const { return m_timer.interval(); }

public slots:
    void setDriverManager(DriverCommunicationGUImanager* newDriverManager);
    void requestDateTime();
    void setTimerRefreshRate(QTime rate);
    void setDriverRefreshRate(QTime rate);

signals:
    void driverDateTime(QDateTime dateTime);
    void notConnected();
    void driverManagerChanged(DriverCommunicationGUImanager* driverManager);

protected slots:
    void slotDriverDateTime(QDateTime dateTime);
    void timeout();
    void slotLogin(Upgrader::LOGIN_RESULT result);
    void slotLogout();

private:
    bool linkReady() const;
    void queueRequest();
    void stop();

    DriverCommunicationGUImanager* m_driverManager = nullptr;
    QDateTime m_driverDateTime;
    QTime m_driverRefreshRate = QTime(0, 0, 45);
    QTimer m_timer;
    qint64 m_lastTickMs = -1; // monotonic time of the last advance; -1 before the first
    qint64 m_elapsedMs = 0;
    bool m_requestPending = false;
};
