/*
 * Supplies the month rows and their names, leaving the storage and change signals of the selection
 * to the base class.
 */
#pragma once

#include "model/touchpanel/basetimemodel.h"

// The months of a timer schedule, named.
class MonthModel : public BaseTimeModel
{
    Q_OBJECT

public:
    explicit MonthModel(QObject* parent = nullptr);

    Q_INVOKABLE void updateTimerData(TpTimerData& schedule) override;
    Q_INVOKABLE void updateFromTimerData(TpTimerData& schedule) override;

protected:
    // Replaces the base class's number, so m_firstValue has no effect on the text.
    QString rowText(int row) const override;
};
