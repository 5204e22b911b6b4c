/*
 * Stores a duration as days plus a time of day. Additions go through one millisecond total in
 * addMSecs, which does the carrying.
 */
#include "model/cumulativetime.h"

#include <algorithm>
#include <limits>

CumulativeTime::CumulativeTime(int days, const QTime& time)
    : m_days(std::max(0, days))
    , m_time(time)
{
}

CumulativeTime CumulativeTime::fromMSecs(qint64 ms)
{
    CumulativeTime result;
    result.addMSecs(ms);
    return result;
}

qint64 CumulativeTime::totalMSecs() const
{
    return qint64(m_days) * msPerDay + (m_time.isValid() ? m_time.msecsSinceStartOfDay() : 0);
}

CumulativeTime& CumulativeTime::operator+=(const QTime& time)
{
    return addMSecs(time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

CumulativeTime& CumulativeTime::addMSecs(qint64 ms)
{
    // Taking away more than is held leaves zero. Adding 1000 ms to 86400000 ms gives a total of
    // 86401000, which splits into 1 day and 00:00:01.
    const qint64 total = std::max<qint64>(0, totalMSecs() + ms);
    m_days = int(std::min<qint64>(total / msPerDay, std::numeric_limits<int>::max()));
    m_time = QTime::fromMSecsSinceStartOfDay(int(total % msPerDay));
    return *this;
}

QString CumulativeTime::toString() const
{
    const QString time = (m_time.isValid() ? m_time : QTime(0, 0)).toString(QStringLiteral("hh:mm:ss.zzz"));
    if (m_days > 0)
        return QStringLiteral("%1d ").arg(m_days) + time;
    return time;
}
