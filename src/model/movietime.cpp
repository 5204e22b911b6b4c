/*
 * Implements conversions and in-place arithmetic for a signed millisecond count. Sums are formed
 * in 64 bits and folded back into 32 by wrap(), so overflow has a defined result. Conversions to
 * QTime drop the sign, as a time of day cannot carry one.
 */
#include "model/movietime.h"

#include <cstdlib>

namespace {
const int kMovieTimeDayMs = 86400000;
}

MovieTime::MovieTime(int ms)
    : m_ms(ms)
{
}

// 1, 2, 3, 4 gives 3723004; a minute of 60 makes the whole value 0.
MovieTime::MovieTime(int h, int m, int s, int ms)
    : m_ms(QTime::isValid(h, m, s, ms) ? h * 3600000 + m * 60000 + s * 1000 + ms : 0)
{
}

MovieTime::MovieTime(const QTime& time)
    : m_ms(msOf(time))
{
}

MovieTime& MovieTime::operator=(const QTime& time)
{
    m_ms = msOf(time);
    return *this;
}

QTime MovieTime::toTime() const
{
    // Widened first, because the smallest int has no positive counterpart in 32 bits.
    const qint64 magnitude = std::llabs(qint64(m_ms));
    if (magnitude >= kMovieTimeDayMs)
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(int(magnitude));
}

QString MovieTime::toString(const QString& format) const
{
    // Taking the remainder before the absolute value keeps abs() in range. For -90000000 the
    // remainder is -3600000, shown as one hour with a minus sign.
    const int r = std::abs(m_ms % kMovieTimeDayMs);
    const QString text = QTime::fromMSecsSinceStartOfDay(r).toString(format);
    return m_ms < 0 ? QStringLiteral("-%1").arg(text) : QStringLiteral("%1").arg(text);
}

bool MovieTime::isValid() const
{
    return m_ms > -kMovieTimeDayMs && m_ms < kMovieTimeDayMs;
}

MovieTime& MovieTime::operator+=(int n)
{
    // Adding 1 to 2147483647 gives -2147483648.
    m_ms = wrap(qint64(m_ms) + n);
    return *this;
}

MovieTime& MovieTime::operator-=(int n)
{
    m_ms = wrap(qint64(m_ms) - n);
    return *this;
}

MovieTime& MovieTime::operator+=(const QTime& t)
{
    // An invalid time adds 0.
    m_ms = wrap(qint64(m_ms) + msOf(t));
    return *this;
}

MovieTime& MovieTime::operator-=(const QTime& t)
{
    m_ms = wrap(qint64(m_ms) - msOf(t));
    return *this;
}

MovieTime& MovieTime::addSecs(int n)
{
    m_ms = wrap(qint64(m_ms) + qint64(n) * 1000);
    return *this;
}

MovieTime& MovieTime::addMins(int n)
{
    m_ms = wrap(qint64(m_ms) + qint64(n) * 60000);
    return *this;
}

MovieTime& MovieTime::addHours(int n)
{
    // The product is 64-bit too: 1000 hours is 3600000000 ms, which wraps to -694967296.
    m_ms = wrap(qint64(m_ms) + qint64(n) * 3600000);
    return *this;
}

int operator+(int n, const MovieTime& t)
{
    return MovieTime::wrap(qint64(n) + t.ms());
}

// Gives a plain int, not a MovieTime.
int operator-(int n, const MovieTime& t)
{
    return MovieTime::wrap(qint64(n) - t.ms());
}
