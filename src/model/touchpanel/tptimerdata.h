#pragma once

#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// When a touch-panel timer fires: a mode and bit sets of minutes, hours, days of the
// month, months and weekdays, with an optional year. Minutes and hours count from bit 0;
// days, months and weekdays from bit 1 (first day, January, Monday).
class TpTimerData
{
    Q_GADGET

public:
    enum Mode {
        TimeMode = 0,
        SunriseMode = 1,
        SunsetMode = 2
    };
    Q_ENUM(Mode)

    TpTimerData() = default;

    bool operator==(const TpTimerData& other) const;
    bool operator!=(const TpTimerData& other) const { return !(*this == other); }

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    quint64 minutes() const { return m_minutes; }
    void setMinutes(quint64 minutes) { m_minutes = minutes; }
    uint hours() const { return m_hours; }
    void setHours(uint hours) { m_hours = hours; }
    uint daysOfMonths() const { return m_daysOfMonths; }
    void setDaysOfMonths(uint daysOfMonths) { m_daysOfMonths = daysOfMonths; }
    ushort months() const { return m_months; }
    void setMonths(ushort months) { m_months = months; }
    uchar daysOfWeek() const { return m_daysOfWeek; }
    void setDaysOfWeek(uchar daysOfWeek) { m_daysOfWeek = daysOfWeek; }
    ushort year() const { return m_year; }
    void setYear(ushort year) { m_year = year; }
    bool useYear() const { return m_useYear; }
    void setUseYear(bool useYear) { m_useYear = useYear; }

    // From numbers: number v sets bit v; numbers past the field are ignored.
    void setMinuteList(const QList<int>& minutes);
    void setHourList(const QList<int>& hours);
    void setDaysOfMonthList(const QList<int>& days);
    void setMonthList(const QList<int>& months);
    void setDaysOfWeekList(const QList<int>& days);

    // From the rows of a time model: row i stands for minute or hour i, or for
    // day, month or weekday i + 1.
    void setMinuteList(const QList<bool>& rows);
    void setHourList(const QList<bool>& rows);
    void setDaysOfMonthList(const QList<bool>& rows);
    void setMonthList(const QList<bool>& rows);
    void setDaysOfWeekList(const QList<bool>& rows);

    QList<int> minuteList() const;
    QList<int> hourList() const;
    QList<int> daysOfMonthList() const;
    QList<int> monthList() const;
    QList<int> daysOfWeekList() const;

    // Into the rows of a time model; the list keeps its length.
    void updateMinuteList(QList<bool>& rows) const;
    void updateHourList(QList<bool>& rows) const;
    void updateDaysOfMonthList(QList<bool>& rows) const;
    void updateMonthList(QList<bool>& rows) const;
    void updateDaysOfWeekList(QList<bool>& rows) const;

    static QString dayName(int day);
    static QString monthName(int month);

private:
    Mode m_mode = TimeMode;
    quint64 m_minutes = 0;
    uint m_hours = 0;
    uint m_daysOfMonths = 0;
    ushort m_months = 0;
    uchar m_daysOfWeek = 0;
    ushort m_year = 0;
    bool m_useYear = false;
};

Q_DECLARE_METATYPE(TpTimerData)

QDebug operator<<(QDebug debug, const TpTimerData& data);
