/*
 * Links 24 rows to a schedule's hours; counting starts at 0, so row 5 is hour 5.
 */
#include "model/touchpanel/hourmodel.h"

HourModel::HourModel(QObject* parent)
    : BaseTimeModel(24, 0, parent)
{
}

void HourModel::updateTimerData(TpTimerData& schedule)
{
    schedule.setHourList(m_selected);
}

void HourModel::updateFromTimerData(TpTimerData& schedule)
{
    QList<bool> selected = m_selected;
    schedule.updateHourList(selected);
    setSelection(selected);
}
