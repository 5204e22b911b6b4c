/*
 * Links 31 rows, counted from 1, to a schedule's days of the month: row 0 is day 1.
 */
#include "model/touchpanel/dayofmonthmodel.h"

DayOfMonthModel::DayOfMonthModel(QObject* parent)
    : BaseTimeModel(31, 1, parent)
{
}

void DayOfMonthModel::updateTimerData(TpTimerData& schedule)
{
    schedule.setDaysOfMonthList(m_selected);
}

void DayOfMonthModel::updateFromTimerData(TpTimerData& schedule)
{
    QList<bool> selected = m_selected;
    schedule.updateDaysOfMonthList(selected);
    setSelection(selected);
}
