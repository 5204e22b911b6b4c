/*
 * Supplies the time as milliseconds since the epoch and turns such values into text or into hour,
 * minute and second. A repeating timer reads the Clock and passes the result to setCurrentTime(),
 * which emits only if the value differs. The timer starts with the first getInstance() call.
 */
#include "touchpanel/quick/touchpanelclocksource.h"

#include "core/preferences.h"
#include "core/clock.h"

#include <QDateTime>
#include <QLocale>

namespace {

qulonglong touchpanelClockNow()
{
    return qulonglong(Clock::instance()->currentDateTimeUtc().toMSecsSinceEpoch());
}

} // namespace

TouchpanelClockSource* TouchpanelClockSource::getInstance()
{
    static TouchpanelClockSource* instance = new TouchpanelClockSource;
    return instance;
}

TouchpanelClockSource::TouchpanelClockSource()
    // The time from the start, so no clock shows 1970 until the first tick.
    : m_currentTime(touchpanelClockNow())
{
    m_timer.setInterval(500);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TouchpanelClockSource::onTimerTriggered);
    m_timer.start();
}

void TouchpanelClockSource::setCurrentTime(qulonglong currentTime)
{
    if (m_currentTime == currentTime)
        return;
    m_currentTime = currentTime;
    emit currentTimeChanged(m_currentTime);
}

void TouchpanelClockSource::onTimerTriggered()
{
    setCurrentTime(touchpanelClockNow());
}

QString TouchpanelClockSource::convertTimeToString(qulonglong time, QString format)
{
    // The language is read on each call, so a change shows at the next conversion.
    const QLocale locale(Preferences::getInstance()->getLanguage());
    return locale.toString(QDateTime::fromMSecsSinceEpoch(qint64(time)), format);
}

int TouchpanelClockSource::convertToHour(qulonglong time)
{
    // fromMSecsSinceEpoch() yields local time: 3600000 gives hour 1 in UTC and hour 2 at UTC+1.
    return QDateTime::fromMSecsSinceEpoch(qint64(time)).time().hour();
}

int TouchpanelClockSource::convertToMinute(qulonglong time)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(time)).time().minute();
}

int TouchpanelClockSource::convertToSecond(qulonglong time)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(time)).time().second();
}
