// The simulated clock of the simulator: sunrise and sunset of the day and the time
// events.

#include "simulation/driversimulator.h"

#include "model/hardware/systemsettings.h"
#include "model/project.h"

namespace {

// One minute crossed by the clock: a minute boundary that lies after `from`.
QDateTime simulatorNextMinute(const QDateTime& from)
{
    // Seconds and milliseconds are dropped before the minute is added, so both 10:15:00 and
    // 10:15:42 give 10:16:00. The minute that holds the starting time is never returned, and 23:59
    // rolls over into the next date.
    const QTime time = from.time();
    return QDateTime(from.date(), QTime(time.hour(), time.minute()), from.timeSpec()).addSecs(60);
}

// An empty list accepts any value but never marks the event as due. The flag is only ever raised
// here, so one flag can be shared by a chain of calls and tells whether at least one listed field
// has just changed.
bool simulatorListHolds(const QList<int>& list, int value, bool changed, bool* due)
{
    if (list.isEmpty())
        return true;
    if (!list.contains(value))
        return false;
    if (changed)
        *due = true;
    return true;
}

} // namespace

int DriverSimulator::getSunriseOffset() const
{
    return m_project ? m_project->getSystemSettings()->getSunriseOffset() : 0;
}

int DriverSimulator::getSunsetOffset() const
{
    return m_project ? m_project->getSystemSettings()->getSunsetOffset() : 0;
}

// Both times come back cut to the whole minute, because fireTimeEvents compares them for equality
// with a minute. An invalid pair means there is no project, no valid date or no table row.
QPair<QTime, QTime> DriverSimulator::sunTimes(const QDate& date)
{
    if (!m_project || !date.isValid())
        return {};
    // The table covers one year and is read again only when the year differs; setting m_sunYear to
    // 0 forces a new read.
    if (m_sunYear != date.year()) {
        m_sunTable = m_project->getSystemSettings()->getLocalSunTimes(date.year());
        m_sunYear = date.year();
    }
    const int row = SystemSettings::sunTableRow(date);
    if (row < 0 || row >= m_sunTable.size())
        return {};
    const auto cut = [](const QTime& time) { return time.isValid() ? QTime(time.hour(), time.minute()) : QTime(); };
    const QPair<QTime, QTime>& pair = m_sunTable.at(row);
    return qMakePair(cut(pair.first), cut(pair.second));
}

void DriverSimulator::updateSunrise()
{
    if (m_project)
        m_currentSunrise = sunTimes(m_currentDateTime.date()).first;
}

void DriverSimulator::updateSunset()
{
    if (m_project)
        m_currentSunset = sunTimes(m_currentDateTime.date()).second;
}

void DriverSimulator::initDateTime(QDateTime dateTime)
{
    m_currentDateTime = dateTime;
    m_clockCarryMs = 0;
    // A table read for another location must not stay.
    m_sunYear = 0;
    // These read the date from m_currentDateTime, so they must follow its assignment.
    updateSunrise();
    updateSunset();
}

// The caller has already moved m_currentDateTime to the new time and passes the earlier one here.
void DriverSimulator::timerChanged(QDateTime prevDateTime)
{
    if (!m_project || !m_currentDateTime.isValid())
        return;
    const QDateTime now = m_currentDateTime;
    // Without an earlier time there are no minutes to step through, so the current moment is
    // handled once with every field counted as changed.
    if (!prevDateTime.isValid()) {
        m_sunYear = 0;
        updateSunrise();
        updateSunset();
        fireTimeEvents(QDateTime(), now, true);
        return;
    }
    // Every minute the clock entered fires its events, in order, however far one tick
    // moved it; the clock reads that minute while they run.
    const quint64 generation = m_generation;
    QDateTime from = prevDateTime;
    // Going from 10:15:42 to 10:18:05 fires 10:16, 10:17 and 10:18. If the clock went backwards,
    // nothing fires. A change of m_generation during an event ends the stepping.
    for (QDateTime minute = simulatorNextMinute(prevDateTime); minute <= now && generation == m_generation;
         minute = minute.addSecs(60)) {
        m_currentDateTime = minute;
        // The sun times of the new date must be in place before the events of 00:00 are checked.
        if (minute.date() != from.date()) {
            updateSunrise();
            updateSunset();
        }
        fireTimeEvents(from, minute, false);
        from = minute;
    }
    // This brings back the seconds that the stepping removed. After a change of m_generation the
    // clock is left as it is, so a time set meanwhile is not overwritten.
    if (generation == m_generation)
        m_currentDateTime = now;
}

// Needs a project, which timerChanged has checked. With everythingChanged set, previous is not
// read and may be invalid.
void DriverSimulator::fireTimeEvents(const QDateTime& previous, const QDateTime& now, bool everythingChanged)
{
    const QDate date = now.date();
    const QTime time = now.time();
    const bool changedYear = everythingChanged || previous.date().year() != date.year();
    const bool changedMonth = everythingChanged || previous.date().month() != date.month();
    const bool changedWeekDay = everythingChanged || previous.date().dayOfWeek() != date.dayOfWeek();
    const bool changedDay = everythingChanged || previous.date().day() != date.day();
    const bool changedHour = everythingChanged || previous.time().hour() != time.hour();
    const bool changedMinute = everythingChanged || previous.time().minute() != time.minute();
    // A sun event fires in the minute of its time of the day; a day without that sun
    // time has none. Not when the clock is first read.
    const auto sunEventAt = [this](const QTime& sun, int offset) {
        // The offset counts in minutes, and QTime wraps at midnight: 23:50 with an offset of 20
        // becomes 00:10.
        return sun.isValid() ? sun.addSecs(offset * 60) : QTime();
    };
    const QTime sunrise = everythingChanged ? QTime() : sunEventAt(m_currentSunrise, getSunriseOffset());
    const QTime sunset = everythingChanged ? QTime() : sunEventAt(m_currentSunset, getSunsetOffset());
    const QTime minute(time.hour(), time.minute());
    const quint64 generation = m_generation;
    // The count is read again on each pass because an invoked event may alter the project.
    for (int i = 0; i < m_project->getProjectEventsCount() && generation == m_generation; ++i) {
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(i);
        if (!event || event->getEventType() != ProjectEvent::TimeEvent)
            continue;
        bool due = false;
        switch (event->timeEventMode()) {
        case ProjectEvent::SunriseMode:
            due = sunrise.isValid() && sunrise == minute;
            break;
        case ProjectEvent::SunsetMode:
            due = sunset.isValid() && sunset == minute;
            break;
        case ProjectEvent::TimeMode: {
            bool changed = false;
            // Each listed field must match, and one of them must have changed in this step. Hours
            // {8} with no minutes listed fires at 8:00 but not at 8:01; hours {8} with minutes {0,
            // 30} fires at 8:00 and 8:30. Weekdays run from 1 for Monday to 7 for Sunday.
            const bool holds =
                simulatorListHolds(event->getTimeEventHours(), time.hour(), changedHour, &changed)
                && simulatorListHolds(event->getTimeEventMinutes(), time.minute(), changedMinute, &changed)
                && simulatorListHolds(event->getTimeEventDaysOfWeek(), date.dayOfWeek(), changedWeekDay, &changed)
                && simulatorListHolds(event->getTimeEventDaysOfMonth(), date.day(), changedDay, &changed)
                && simulatorListHolds(event->getTimeEventMonths(), date.month(), changedMonth, &changed)
                && simulatorListHolds(event->getTimeEventYears(), date.year(), changedYear, &changed);
            // The chain stops at the first mismatch, when the flag may already be raised, so both
            // results are needed.
            due = holds && changed;
            break;
        }
        }
        if (due)
            invokeProjectEvent(event, 0);
    }
}
