/*
 * Gives the timer editor a working set of time models from construction on and passes a schedule
 * to all of them in one call. The property setters only swap a pointer or value and signal the
 * change; a model set later is not filled here until the next updateTimeModels().
 */
#include "touchpanel/workspace/tptimereditdelegate.h"

#include "model/touchpanel/dayofmonthmodel.h"
#include "model/touchpanel/dayofweekmodel.h"
#include "model/touchpanel/hourmodel.h"
#include "model/touchpanel/minutemodel.h"
#include "model/touchpanel/monthmodel.h"

TpTimerEditDelegate::TpTimerEditDelegate(QQuickItem* parent)
    : QQuickItem(parent)
    , m_minuteModel(new MinuteModel(this))
    , m_hourModel(new HourModel(this))
    , m_dayOfWeekModel(new DayOfWeekModel(this))
    , m_dayOfMonthModel(new DayOfMonthModel(this))
    , m_monthModel(new MonthModel(this))
{
}

// Generates a setter that signals only a real change, which keeps property bindings that write
// back from looping.
#define TP_TIMER_EDIT_SETTER(setter, type, field, signal) \
    void TpTimerEditDelegate::setter(type value)            \
    {                                                       \
        if (field == value)                                 \
            return;                                         \
        field = value;                                      \
        emit signal();                                      \
    }

TP_TIMER_EDIT_SETTER(setMinuteModel, MinuteModel*, m_minuteModel, minuteModelChanged)
TP_TIMER_EDIT_SETTER(setHourModel, HourModel*, m_hourModel, hourModelChanged)
TP_TIMER_EDIT_SETTER(setDayOfWeekModel, DayOfWeekModel*, m_dayOfWeekModel, dayOfWeekModelChanged)
TP_TIMER_EDIT_SETTER(setDayOfMonthModel, DayOfMonthModel*, m_dayOfMonthModel, dayOfMonthModelChanged)
TP_TIMER_EDIT_SETTER(setMonthModel, MonthModel*, m_monthModel, monthModelChanged)
TP_TIMER_EDIT_SETTER(setYear, int, m_year, yearChanged)
TP_TIMER_EDIT_SETTER(setUseYear, bool, m_useYear, useYearChanged)

#undef TP_TIMER_EDIT_SETTER

void TpTimerEditDelegate::updateTimeModels(TpTimerData schedule)
{
    // The casts give the braced list one element type, which the range loop needs to deduce it. A
    // setter may have stored null, so the models are tested one by one.
    for (BaseTimeModel* model : { static_cast<BaseTimeModel*>(m_minuteModel), static_cast<BaseTimeModel*>(m_hourModel),
                                  static_cast<BaseTimeModel*>(m_dayOfWeekModel), static_cast<BaseTimeModel*>(m_dayOfMonthModel),
                                  static_cast<BaseTimeModel*>(m_monthModel) }) {
        if (model)
            model->updateFromTimerData(schedule);
    }
}
