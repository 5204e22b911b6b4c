/*
 * Links 60 rows to a schedule's minutes; counting starts at 0, so row and minute are the same
 * number.
 */
#include "model/touchpanel/minutemodel.h"

MinuteModel::MinuteModel(QObject* parent)
    : BaseTimeModel(60, 0, parent)
{
}

void MinuteModel::updateTimerData(TpTimerData& schedule)
{
    schedule.setMinuteList(m_selected);
}

void MinuteModel::updateFromTimerData(TpTimerData& schedule)
{
    QList<bool> selected = m_selected;
    schedule.updateMinuteList(selected);
    setSelection(selected);
}
