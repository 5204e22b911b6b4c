#pragma once

#include "model/touchpanel/basetimemodel.h"

// The days 1 to 31 of a timer schedule's months.
class DayOfMonthModel : public BaseTimeModel
{
    Q_OBJECT

public:
    explicit DayOfMonthModel(QObject* parent = nullptr);

    Q_INVOKABLE void updateTimerData(TpTimerData& schedule) override;
    Q_INVOKABLE void updateFromTimerData(TpTimerData& schedule) override;
};
