/*
 * Links seven rows to a schedule's weekdays and shows names instead of numbers, while dataList
 * still gives 1 for Monday to 7 for Sunday.
 */
#include "model/touchpanel/dayofweekmodel.h"

#include <QCoreApplication>

DayOfWeekModel::DayOfWeekModel(QObject* parent)
    : BaseTimeModel(7, 1, parent)
{
}

void DayOfWeekModel::updateTimerData(TpTimerData& schedule)
{
    schedule.setDaysOfWeekList(m_selected);
}

void DayOfWeekModel::updateFromTimerData(TpTimerData& schedule)
{
    // The schedule works on a copy, so m_selected changes only in setSelection, which also tells
    // the views.
    QList<bool> selected = m_selected;
    schedule.updateDaysOfWeekList(selected);
    setSelection(selected);
}

QString DayOfWeekModel::rowText(int row) const
{
    // The macro only marks the names for translation; the lookup below runs on each call and so
    // follows the current language.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("DayOfWeekModel", "Monday"), QT_TRANSLATE_NOOP("DayOfWeekModel", "Tuesday"),
        QT_TRANSLATE_NOOP("DayOfWeekModel", "Wednesday"), QT_TRANSLATE_NOOP("DayOfWeekModel", "Thursday"),
        QT_TRANSLATE_NOOP("DayOfWeekModel", "Friday"), QT_TRANSLATE_NOOP("DayOfWeekModel", "Saturday"),
        QT_TRANSLATE_NOOP("DayOfWeekModel", "Sunday")
    };
    if (row < 0 || row >= 7)
        return {};
    return QCoreApplication::translate("DayOfWeekModel", names[row]);
}
