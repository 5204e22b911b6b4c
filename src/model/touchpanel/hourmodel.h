#pragma once

#include "model/touchpanel/basetimemodel.h"

// The hours 0 to 23 of a timer schedule.
class HourModel : public BaseTimeModel
{
    Q_OBJECT

public:
    explicit HourModel(QObject* parent = nullptr);

    Q_INVOKABLE void updateTimerData(TpTimerData& schedule) override;
    Q_INVOKABLE void updateFromTimerData(TpTimerData& schedule) override;
};
