#pragma once

#include "model/projectevent.h"

#include <QTime>

// An event triggered by the end of its own wait; actions start, stop and restart it.
class ProjectDelay : public ProjectEvent
{
    Q_OBJECT

public:
    explicit ProjectDelay(QObject* parent = nullptr);
    ProjectDelay(const ProjectDelay& other);
    // Any event made a delay: its trigger and actions, a one-minute wait.
    explicit ProjectDelay(const ProjectEvent& other);

    Type type() const override { return Delay; }

    QTime getDelayTime() const { return m_delayTime; }
    // Seconds; 0 for an invalid time.
    float getSecDelayTime() const;
    bool getAllowAccel() const { return m_allowAccel; }

public slots:
    void setDelayTime(QTime time);
    void setAllowAccel(bool allow);

signals:
    void delayTimeChanged(QTime time);
    void allowAccelChanged(bool allow);

private:
    void makeDelay(const QTime& delayTime);

    bool m_allowAccel = true;
};
