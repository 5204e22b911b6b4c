#pragma once

#include "model/touchpanel/basetimemodel.h"

// The minutes 0 to 59 of a timer schedule.
class MinuteModel : public BaseTimeModel
{
    Q_OBJECT

public:
    explicit MinuteModel(QObject* parent = nullptr);

    Q_INVOKABLE void updateTimerData(TpTimerData& schedule) override;
    Q_INVOKABLE void updateFromTimerData(TpTimerData& schedule) override;
};
