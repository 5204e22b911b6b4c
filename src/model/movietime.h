#pragma once

#include <QMetaType>
#include <QString>
#include <QTime>

// A signed number of whole milliseconds on a show's timeline. Negative values stand for
// positions before the start or for differences. Arithmetic wraps like int does.
class MovieTime
{
public:
    MovieTime(int ms = 0);
    // 0 unless h, m, s and ms form a valid QTime.
    MovieTime(int h, int m, int s, int ms);
    MovieTime(const QTime& time);
    MovieTime(const MovieTime& other) = default;
    MovieTime& operator=(const MovieTime& other) = default;
    MovieTime& operator=(const QTime& time);

    int ms() const { return m_ms; }

    // The absolute value as a time of day; invalid from 24 hours on.
    QTime toTime() const;
    // The time of day of |ms| (modulo one day) in the QTime format, "-" before it when
    // negative.
    QString toString(const QString& format) const;
    // Strictly within one day on either side of zero.
    bool isValid() const;

    int operator+(int n) const { return wrap(qint64(m_ms) + n); }
    int operator-(int n) const { return wrap(qint64(m_ms) - n); }
    int operator+(const QTime& t) const { return wrap(qint64(m_ms) + msOf(t)); }
    int operator-(const QTime& t) const { return wrap(qint64(m_ms) - msOf(t)); }
    MovieTime operator+(MovieTime u) const { return MovieTime(wrap(qint64(m_ms) + u.m_ms)); }
    MovieTime operator-(MovieTime u) const { return MovieTime(wrap(qint64(m_ms) - u.m_ms)); }
    MovieTime& operator+=(int n);
    MovieTime& operator-=(int n);
    MovieTime& operator+=(const QTime& t);
    MovieTime& operator-=(const QTime& t);
    MovieTime& addSecs(int n);
    MovieTime& addMins(int n);
    MovieTime& addHours(int n);

    bool operator==(const MovieTime& other) const { return m_ms == other.m_ms; }
    bool operator!=(const MovieTime& other) const { return m_ms != other.m_ms; }
    bool operator<(const MovieTime& other) const { return m_ms < other.m_ms; }
    bool operator>(const MovieTime& other) const { return m_ms > other.m_ms; }
    bool operator<=(const MovieTime& other) const { return m_ms <= other.m_ms; }
    bool operator>=(const MovieTime& other) const { return m_ms >= other.m_ms; }

    // Two's-complement wrap-around into 32 bits, without undefined behaviour.
    static int wrap(qint64 value) { return int(qint32(quint32(quint64(value)))); }

private:
    // Milliseconds since midnight; 0 for a null or invalid time.
    static int msOf(const QTime& t) { return t.isValid() ? t.msecsSinceStartOfDay() : 0; }

    int m_ms = 0;
};

int operator+(int n, const MovieTime& t);
int operator-(int n, const MovieTime& t);

Q_DECLARE_METATYPE(MovieTime)
