#pragma once

#include "model/touchpanel/basetimemodel.h"

// The weekdays of a timer schedule, Monday first, named.
class DayOfWeekModel : public BaseTimeModel
{
    Q_OBJECT

public:
    explicit DayOfWeekModel(QObject* parent = nullptr);

    Q_INVOKABLE void updateTimerData(TpTimerData& schedule) override;
    Q_INVOKABLE void updateFromTimerData(TpTimerData& schedule) override;

protected:
    QString rowText(int row) const override;
};
