/*
 * Declares a widget that offers three independent formats, for hours, week days and months,
 * through combo boxes and exposes each as a Qt property. Each property pairs a getter and a slot
 * with a change signal, so other objects can set a format and follow it without touching the
 * controls.
 */
#pragma once

#include "model/touchpanel/tptimerdisplayitem.h"

#include <QWidget>

// A forward declaration is enough here, because the header handles the type through pointers
// alone.
class NvComboBox;

// How a timer display names hours, week days and months.
class TimerDisplayFormatEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TpTimerDisplayItem::HourFormat hourFormat READ hourFormat WRITE setHourFormat NOTIFY hourFormatChanged)
    Q_PROPERTY(TpTimerDisplayItem::WeekDayFormat weekDayFormat READ weekDayFormat WRITE setWeekDayFormat NOTIFY weekDayFormatChanged)
    Q_PROPERTY(TpTimerDisplayItem::MonthFormat monthFormat READ monthFormat WRITE setMonthFormat NOTIFY monthFormatChanged)

public:
    explicit TimerDisplayFormatEditor(QWidget* parent = nullptr);

    TpTimerDisplayItem::HourFormat hourFormat() const;
    TpTimerDisplayItem::WeekDayFormat weekDayFormat() const;
    TpTimerDisplayItem::MonthFormat monthFormat() const;

    // Gives the caller the live control, so a change made through it changes this editor too.
    NvComboBox* hourComboBox() const { return m_hour; }

public slots:
    void setHourFormat(TpTimerDisplayItem::HourFormat format);
    void setWeekDayFormat(TpTimerDisplayItem::WeekDayFormat format);
    void setMonthFormat(TpTimerDisplayItem::MonthFormat format);

signals:
    void hourFormatChanged(TpTimerDisplayItem::HourFormat format);
    void weekDayFormatChanged(TpTimerDisplayItem::WeekDayFormat format);
    void monthFormatChanged(TpTimerDisplayItem::MonthFormat format);

private:
    NvComboBox* m_hour = nullptr;
    NvComboBox* m_weekDay = nullptr;
    NvComboBox* m_month = nullptr;
};
