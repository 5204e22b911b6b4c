#pragma once

#include <QMetaType>
#include <QString>
#include <QTime>

// A duration that may run past one day: whole days and the rest as a time of day. The
// time stays invalid until something is added.
class CumulativeTime
{
public:
    static constexpr qint64 msPerDay = 86400000;

    CumulativeTime() = default;
    CumulativeTime(int days, const QTime& time);
    // Negative durations count as 0.
    static CumulativeTime fromMSecs(qint64 ms);

    int getDays() const { return m_days; }
    QTime getTime() const { return m_time; }
    bool isValid() const { return m_time.isValid(); }
    // Days and time together; an invalid time counts 0.
    qint64 totalMSecs() const;

    // An invalid time adds 0 (and still makes the time valid); whole days carry over.
    CumulativeTime& operator+=(const QTime& time);
    CumulativeTime& addMSecs(qint64 ms);

    // "hh:mm:ss.zzz", preceded by "%1d " with the day count when there are days.
    QString toString() const;

    bool operator==(const CumulativeTime& other) const
    {
        return m_days == other.m_days && m_time == other.m_time;
    }
    bool operator!=(const CumulativeTime& other) const { return !(*this == other); }

private:
    int m_days = 0;
    QTime m_time;
};

Q_DECLARE_METATYPE(CumulativeTime)
