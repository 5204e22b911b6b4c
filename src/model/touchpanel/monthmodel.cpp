/*
 * Links twelve rows to a schedule's months and shows names instead of numbers. The values still
 * count from 1, so selecting January and March makes dataList return 1, 3.
 */
#include "model/touchpanel/monthmodel.h"

#include <QCoreApplication>

MonthModel::MonthModel(QObject* parent)
    : BaseTimeModel(12, 1, parent)
{
}

void MonthModel::updateTimerData(TpTimerData& schedule)
{
    schedule.setMonthList(m_selected);
}

void MonthModel::updateFromTimerData(TpTimerData& schedule)
{
    // The schedule gets a copy; setSelection then stores it and emits the change for all rows.
    QList<bool> selected = m_selected;
    schedule.updateMonthList(selected);
    setSelection(selected);
}

QString MonthModel::rowText(int row) const
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("MonthModel", "January"), QT_TRANSLATE_NOOP("MonthModel", "February"),
        QT_TRANSLATE_NOOP("MonthModel", "March"), QT_TRANSLATE_NOOP("MonthModel", "April"),
        QT_TRANSLATE_NOOP("MonthModel", "May"), QT_TRANSLATE_NOOP("MonthModel", "June"),
        QT_TRANSLATE_NOOP("MonthModel", "July"), QT_TRANSLATE_NOOP("MonthModel", "August"),
        QT_TRANSLATE_NOOP("MonthModel", "September"), QT_TRANSLATE_NOOP("MonthModel", "October"),
        QT_TRANSLATE_NOOP("MonthModel", "November"), QT_TRANSLATE_NOOP("MonthModel", "December")
    };
    // Guards the array access below: valid rows are 0 to 11, and others give an empty text.
    if (row < 0 || row >= 12)
        return {};
    return QCoreApplication::translate("MonthModel", names[row]);
}
