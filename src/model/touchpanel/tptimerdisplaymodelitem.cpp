/*
 * Turns one field of a schedule into the text of one line. The line's subsection, fixed at
 * construction, picks the field; lists are joined with commas, and a dash text stands for an unset
 * field. The result is compared with the stored text so that callers signal real changes only.
 */
#include "model/touchpanel/tptimerdisplaymodelitem.h"

#include <QStringList>

namespace {

// Set up during static initialisation, so lines must not be created by static objects of other
// source files.
const QString tpTimerDisplayEmpty = QStringLiteral("---");

QString tpTimerDisplayNumbers(const QList<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts.append(QString::number(n));
    return texts.join(QStringLiteral(", "));
}

// The function pointer lets weekdays and months share one loop; texts keep the order of the
// numbers.
QString tpTimerDisplayNames(const QList<int>& numbers, QString (*name)(int))
{
    QStringList texts;
    for (int n : numbers)
        texts.append(name(n));
    return texts.join(QStringLiteral(", "));
}

} // namespace

TpTimerDisplayModelItem::TpTimerDisplayModelItem(const QString& label, TpTimerDisplayItem::Subsection subsection)
    : m_label(label)
    , m_timeText(tpTimerDisplayEmpty)
    , m_subsection(subsection)
{
}

bool TpTimerDisplayModelItem::updateFromTimerData(const TpTimerData& schedule)
{
    // "---" only for a field without any bit; bits outside the listed range give "".
    QString text = m_timeText;
    switch (m_subsection) {
    // The raw bits are tested, not the hour: midnight alone is bit 0, value 1, and gives "0", not
    // dashes.
    case TpTimerDisplayItem::HoursSubsection:
        text = schedule.hours() ? tpTimerDisplayNumbers(schedule.hourList()) : tpTimerDisplayEmpty;
        break;
    case TpTimerDisplayItem::MinutesSubsection:
        text = schedule.minutes() ? tpTimerDisplayNumbers(schedule.minuteList()) : tpTimerDisplayEmpty;
        break;
    case TpTimerDisplayItem::WeekDaysSubsection:
        text = schedule.daysOfWeek() ? tpTimerDisplayNames(schedule.daysOfWeekList(), &TpTimerData::dayName) : tpTimerDisplayEmpty;
        break;
    case TpTimerDisplayItem::MonthDaysSubsection:
        text = schedule.daysOfMonths() ? tpTimerDisplayNumbers(schedule.daysOfMonthList()) : tpTimerDisplayEmpty;
        break;
    case TpTimerDisplayItem::MonthsSubsection:
        text = schedule.months() ? tpTimerDisplayNames(schedule.monthList(), &TpTimerData::monthName) : tpTimerDisplayEmpty;
        break;
    case TpTimerDisplayItem::YearSubsection:
        // The flag decides, not the number: year 0 with useYear set gives "0".
        text = schedule.useYear() ? QString::number(schedule.year()) : tpTimerDisplayEmpty;
        break;
    case TpTimerDisplayItem::NextEventSubsection:
        text = tpTimerDisplayEmpty;
        break;
    // Keeps the old text, so the result is false.
    case TpTimerDisplayItem::NoSubsection:
        break;
    }
    if (text == m_timeText)
        return false;
    m_timeText = text;
    return true;
}
