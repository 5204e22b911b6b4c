#pragma once

#include "controller/connection/driverssearchusernamedelegate.h"

// The password cell of a controller row: as the user name, hidden behind dots until the
// eye button shows it.
class DriversSearchPasswordDelegate : public DriversSearchUserNameDelegate
{
    Q_OBJECT

public:
    explicit DriversSearchPasswordDelegate(QObject* parent = nullptr);

protected:
    bool isPassword() const override { return true; }
};
