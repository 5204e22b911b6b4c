#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// The one time source of every touch-panel view: ticks twice a second and tells the
// clock widgets the time, read through the Clock seam.
class TouchpanelClockSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qulonglong currentTime READ currentTime WRITE setCurrentTime NOTIFY currentTimeChanged)

public:
    static TouchpanelClockSource* getInstance();

    qulonglong currentTime() const { return m_currentTime; }

public slots:
    void setCurrentTime(qulonglong currentTime);
    // The local date and time written with a QDateTime format in the interface language.
    QString convertTimeToString(qulonglong time, QString format);
    int convertToHour(qulonglong time);
    int convertToMinute(qulonglong time);
    int convertToSecond(qulonglong time);

signals:
    void currentTimeChanged(qulonglong currentTime);

private slots:
    void onTimerTriggered();

private:
    TouchpanelClockSource();

    QTimer m_timer;
    qulonglong m_currentTime = 0;
};
