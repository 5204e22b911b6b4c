/*
 * Stores a timer's schedule as bit sets, one bit per minute, hour, day, month or weekday, and
 * converts them to and from two list forms. Number lists hold the units themselves, such as {1,
 * 12}, while row lists hold one bool per model row. Four shared helpers do the converting, steered
 * by a TpTimerBits record for each set, and the public methods only pair a field with its record.
 * Names for days and months and a debug printout complete the class.
 */
#include "model/touchpanel/tptimerdata.h"

#include <QCoreApplication>

namespace {

// The layout of one bit set: its top bit, how many model rows it reads, the bit of row 0
// and the highest bit that is a real unit (minute 59, hour 23, day 31, month 12, weekday 7).
struct TpTimerBits
{
    int topBit;
    // Rows run from 0 to rows - 1, so the highest bit they reach is rows - 1 + firstRowBit. In
    // each record below this equals topBit, which keeps row input inside the field.
    int rows;
    int firstRowBit;
    int lastListed;
};

constexpr TpTimerBits tpTimerMinuteBits { 63, 64, 0, 59 };
// The set has room for bits 24 to 31 and rows for them, but number lists stop at hour 23.
constexpr TpTimerBits tpTimerHourBits { 31, 32, 0, 23 };
// Days count from 1, so row 0 is bit 1 and row 30 is bit 31; bit 0 has no row.
constexpr TpTimerBits tpTimerDayBits { 31, 31, 1, 31 };
constexpr TpTimerBits tpTimerMonthBits { 15, 15, 1, 12 };
constexpr TpTimerBits tpTimerWeekdayBits { 7, 7, 1, 7 };

// Builds the set from nothing, so an empty list gives 0. Numbers outside 0 to topBit are skipped,
// and repeats set the same bit again: months {1, 12, 12, 40} give 2 + 4096 = 4098.
quint64 tpTimerFromNumbers(const QList<int>& numbers, const TpTimerBits& bits)
{
    quint64 field = 0;
    for (int v : numbers) {
        // The range test keeps the shift valid and the result within topBit. The 1 must be 64 bits
        // wide, since minutes shift by up to 63.
        if (v >= 0 && v <= bits.topBit)
            field |= quint64(1) << v;
    }
    return field;
}

// Turns positions into bits. For weekdays, true in rows 0 and 6 sets bits 1 and 7, giving 2 + 128
// = 130.
quint64 tpTimerFromRows(const QList<bool>& rows, const TpTimerBits& bits)
{
    quint64 field = 0;
    // Takes the shorter length: missing rows count as false and extra rows are ignored.
    const int count = qMin(rows.size(), bits.rows);
    for (int i = 0; i < count; ++i) {
        if (rows.at(i))
            field |= quint64(1) << (i + bits.firstRowBit);
    }
    return field;
}

// Walks upwards, so the result is sorted and free of repeats whatever order was stored; 4098 read
// as months gives {1, 12}. It starts at 0 because minute 0 and hour 0 are real values.
QList<int> tpTimerToNumbers(quint64 field, const TpTimerBits& bits)
{
    QList<int> numbers;
    for (int v = 0; v <= bits.lastListed; ++v) {
        if (field & (quint64(1) << v))
            numbers.append(v);
    }
    return numbers;
}

// Overwrites each entry but never resizes the list, so the caller must size it beforehand; an
// empty list stays empty. Rows past the record's count become false, and that test also stops the
// shift from running beyond the field.
void tpTimerToRows(quint64 field, const TpTimerBits& bits, QList<bool>& rows)
{
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = i < bits.rows && (field & (quint64(1) << (i + bits.firstRowBit)));
}

} // namespace

// Compares the stored bits, so neither the order nor the repeats in the lists given to the setters
// matter.
bool TpTimerData::operator==(const TpTimerData& other) const
{
    return m_mode == other.m_mode && m_minutes == other.m_minutes && m_hours == other.m_hours
        && m_daysOfMonths == other.m_daysOfMonths && m_months == other.m_months
        && m_daysOfWeek == other.m_daysOfWeek && m_year == other.m_year && m_useYear == other.m_useYear;
}

// Replaces the whole set instead of adding to it. The list holds minute values; the bool overload
// below reads positions instead.
void TpTimerData::setMinuteList(const QList<int>& minutes)
{
    m_minutes = tpTimerFromNumbers(minutes, tpTimerMinuteBits);
}

void TpTimerData::setHourList(const QList<int>& hours)
{
    // The cast from 64 bits loses nothing, because topBit is 31 for hours; the day, month and
    // weekday setters likewise have a topBit that fits their narrower field.
    m_hours = uint(tpTimerFromNumbers(hours, tpTimerHourBits));
}

void TpTimerData::setDaysOfMonthList(const QList<int>& days)
{
    m_daysOfMonths = uint(tpTimerFromNumbers(days, tpTimerDayBits));
}

void TpTimerData::setMonthList(const QList<int>& months)
{
    m_months = ushort(tpTimerFromNumbers(months, tpTimerMonthBits));
}

void TpTimerData::setDaysOfWeekList(const QList<int>& days)
{
    m_daysOfWeek = uchar(tpTimerFromNumbers(days, tpTimerWeekdayBits));
}

// Here the position is the minute: true at index 15 selects minute 15.
void TpTimerData::setMinuteList(const QList<bool>& rows)
{
    m_minutes = tpTimerFromRows(rows, tpTimerMinuteBits);
}

void TpTimerData::setHourList(const QList<bool>& rows)
{
    m_hours = uint(tpTimerFromRows(rows, tpTimerHourBits));
}

void TpTimerData::setDaysOfMonthList(const QList<bool>& rows)
{
    m_daysOfMonths = uint(tpTimerFromRows(rows, tpTimerDayBits));
}

// Positions are shifted by one, so index 0 is January, stored in bit 1.
void TpTimerData::setMonthList(const QList<bool>& rows)
{
    m_months = ushort(tpTimerFromRows(rows, tpTimerMonthBits));
}

void TpTimerData::setDaysOfWeekList(const QList<bool>& rows)
{
    m_daysOfWeek = uchar(tpTimerFromRows(rows, tpTimerWeekdayBits));
}

QList<int> TpTimerData::minuteList() const
{
    return tpTimerToNumbers(m_minutes, tpTimerMinuteBits);
}

QList<int> TpTimerData::hourList() const
{
    return tpTimerToNumbers(m_hours, tpTimerHourBits);
}

QList<int> TpTimerData::daysOfMonthList() const
{
    return tpTimerToNumbers(m_daysOfMonths, tpTimerDayBits);
}

QList<int> TpTimerData::monthList() const
{
    return tpTimerToNumbers(m_months, tpTimerMonthBits);
}

QList<int> TpTimerData::daysOfWeekList() const
{
    return tpTimerToNumbers(m_daysOfWeek, tpTimerWeekdayBits);
}

// Refreshes a list that the caller already owns and has sized, the reverse of the bool overload of
// setMinuteList.
void TpTimerData::updateMinuteList(QList<bool>& rows) const
{
    tpTimerToRows(m_minutes, tpTimerMinuteBits, rows);
}

void TpTimerData::updateHourList(QList<bool>& rows) const
{
    tpTimerToRows(m_hours, tpTimerHourBits, rows);
}

void TpTimerData::updateDaysOfMonthList(QList<bool>& rows) const
{
    tpTimerToRows(m_daysOfMonths, tpTimerDayBits, rows);
}

void TpTimerData::updateMonthList(QList<bool>& rows) const
{
    tpTimerToRows(m_months, tpTimerMonthBits, rows);
}

void TpTimerData::updateDaysOfWeekList(QList<bool>& rows) const
{
    tpTimerToRows(m_daysOfWeek, tpTimerWeekdayBits, rows);
}

// Days run from 1 for Monday to 7 for Sunday, matching the bit numbers of the weekday set. Other
// numbers give a null string.
QString TpTimerData::dayName(int day)
{
    // The macro only marks the words for translation and leaves them in English. The lookup
    // happens on each call, so names follow a translator installed later; its context must match
    // the one given here.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TpTimerData", "Monday"),   QT_TRANSLATE_NOOP("TpTimerData", "Tuesday"),
        QT_TRANSLATE_NOOP("TpTimerData", "Wednesday"), QT_TRANSLATE_NOOP("TpTimerData", "Thursday"),
        QT_TRANSLATE_NOOP("TpTimerData", "Friday"),   QT_TRANSLATE_NOOP("TpTimerData", "Saturday"),
        QT_TRANSLATE_NOOP("TpTimerData", "Sunday"),
    };
    if (day < 1 || day > 7)
        return QString();
    // The table starts at 0, hence the minus one: day 7 reads names[6], "Sunday".
    return QCoreApplication::translate("TpTimerData", names[day - 1]);
}

QString TpTimerData::monthName(int month)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TpTimerData", "January"), QT_TRANSLATE_NOOP("TpTimerData", "February"),
        QT_TRANSLATE_NOOP("TpTimerData", "March"),   QT_TRANSLATE_NOOP("TpTimerData", "April"),
        QT_TRANSLATE_NOOP("TpTimerData", "May"),     QT_TRANSLATE_NOOP("TpTimerData", "June"),
        QT_TRANSLATE_NOOP("TpTimerData", "July"),    QT_TRANSLATE_NOOP("TpTimerData", "August"),
        QT_TRANSLATE_NOOP("TpTimerData", "September"), QT_TRANSLATE_NOOP("TpTimerData", "October"),
        QT_TRANSLATE_NOOP("TpTimerData", "November"), QT_TRANSLATE_NOOP("TpTimerData", "December"),
    };
    // Guards the array access below; month 0 or 13 gives a null string instead of reading outside
    // the table.
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate("TpTimerData", names[month - 1]);
}

// Prints one setting per line. The sets go through the number lists, so only listed units show up:
// a bit for minute 60 would be stored but not printed.
QDebug operator<<(QDebug debug, const TpTimerData& data)
{
    debug << "Mode:" << data.mode() << Qt::endl;
    debug << "Minutes:" << data.minuteList() << Qt::endl;
    debug << "Hours:" << data.hourList() << Qt::endl;
    debug << "Days of month:" << data.daysOfMonthList() << Qt::endl;
    debug << "Months:" << data.monthList() << Qt::endl;
    debug << "Days of week:" << data.daysOfWeekList() << Qt::endl;
    debug << "Year:" << data.year() << Qt::endl;
    debug << "Use year:" << data.useYear() << Qt::endl;
    return debug;
}
