/*
 * Holds the wait of a delay event. Each constructor goes through makeDelay, which sets the event
 * type to TimerDelay whatever the source event was; later changes go through setters that signal
 * only a real difference.
 */
#include "model/projectdelay.h"

namespace {
// Hour 0, minute 1: getSecDelayTime returns 60 for it.
const QTime projectDelayDefaultTime(0, 1);
}

ProjectDelay::ProjectDelay(QObject* parent)
    : ProjectEvent(parent)
{
    makeDelay(projectDelayDefaultTime);
    setName(tr("unnamed delay"));
}

ProjectDelay::ProjectDelay(const ProjectDelay& other)
    : ProjectEvent(other)
    , m_allowAccel(other.m_allowAccel)
{
    makeDelay(other.m_delayTime);
}

ProjectDelay::ProjectDelay(const ProjectEvent& other)
    : ProjectEvent(other)
{
    // A plain event brings no acceleration setting, so m_allowAccel keeps its default, true.
    makeDelay(projectDelayDefaultTime);
}

void ProjectDelay::makeDelay(const QTime& delayTime)
{
    storeEventType(TimerDelay);
    m_delayTime = delayTime;
}

float ProjectDelay::getSecDelayTime() const
{
    if (!m_delayTime.isValid())
        return 0.0f;
    // The time of day is read as a duration: 00:01:30.500 is 90500 ms and gives 90.5.
    return float(m_delayTime.msecsSinceStartOfDay() / 1000.0);
}

void ProjectDelay::setDelayTime(QTime time)
{
    if (m_delayTime == time)
        return;
    m_delayTime = time;
    emit delayTimeChanged(time);
}

void ProjectDelay::setAllowAccel(bool allow)
{
    if (m_allowAccel == allow)
        return;
    m_allowAccel = allow;
    emit allowAccelChanged(allow);
}
