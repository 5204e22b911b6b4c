/*
 * Exposes five time models, a year and a use-year flag as Qt properties for a view to bind to. The
 * models are held as plain pointers and can be replaced through the setters. updateTimeModels()
 * loads the models held at that moment and emits none of the signals declared here, so its effect
 * shows in the models and not as a property change.
 */
#pragma once

#include "model/touchpanel/tptimerdata.h"

#include <QQuickItem>

// Forward declarations suffice for the pointers here; the source file needs the full types to
// create the models and convert them to their base class.
class DayOfMonthModel;
class DayOfWeekModel;
class HourModel;
class MinuteModel;
class MonthModel;

// The native root of the timer editor view: one time model per unit, loaded from a
// schedule together.
class TpTimerEditDelegate : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(MinuteModel* minuteModel READ minuteModel WRITE setMinuteModel NOTIFY minuteModelChanged)
    Q_PROPERTY(HourModel* hourModel READ hourModel WRITE setHourModel NOTIFY hourModelChanged)
    Q_PROPERTY(DayOfWeekModel* dayOfWeekModel READ dayOfWeekModel WRITE setDayOfWeekModel NOTIFY dayOfWeekModelChanged)
    Q_PROPERTY(DayOfMonthModel* dayOfMonthModel READ dayOfMonthModel WRITE setDayOfMonthModel NOTIFY dayOfMonthModelChanged)
    Q_PROPERTY(MonthModel* monthModel READ monthModel WRITE setMonthModel NOTIFY monthModelChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged)
    Q_PROPERTY(bool useYear READ useYear WRITE setUseYear NOTIFY useYearChanged)

public:
    explicit TpTimerEditDelegate(QQuickItem* parent = nullptr);

    MinuteModel* minuteModel() const { return m_minuteModel; }
    HourModel* hourModel() const { return m_hourModel; }
    DayOfWeekModel* dayOfWeekModel() const { return m_dayOfWeekModel; }
    DayOfMonthModel* dayOfMonthModel() const { return m_dayOfMonthModel; }
    MonthModel* monthModel() const { return m_monthModel; }
    int year() const { return m_year; }
    bool useYear() const { return m_useYear; }

public slots:
    // Null is accepted, and updateTimeModels() then skips that unit. Storing a model does not make
    // it a child of this item.
    void setMinuteModel(MinuteModel* model);
    void setHourModel(HourModel* model);
    void setDayOfWeekModel(DayOfWeekModel* model);
    void setDayOfMonthModel(DayOfMonthModel* model);
    void setMonthModel(MonthModel* model);
    void setYear(int year);
    void setUseYear(bool useYear);
    // Selects the schedule's minutes, hours, weekdays, days and months; year and use-year stay.
    void updateTimeModels(TpTimerData schedule);

signals:
    void minuteModelChanged();
    void hourModelChanged();
    void dayOfWeekModelChanged();
    void dayOfMonthModelChanged();
    void monthModelChanged();
    void yearChanged();
    void useYearChanged();

private:
    // Null only until the constructor's initializer list creates the models as children of this
    // item.
    MinuteModel* m_minuteModel = nullptr;
    HourModel* m_hourModel = nullptr;
    DayOfWeekModel* m_dayOfWeekModel = nullptr;
    DayOfMonthModel* m_dayOfMonthModel = nullptr;
    MonthModel* m_monthModel = nullptr;
    int m_year = 2034;
    bool m_useYear = false;
};
