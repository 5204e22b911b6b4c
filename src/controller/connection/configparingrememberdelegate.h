#pragma once

#include "controller/connection/driverssearchrememberdelegate.h"

// The "Remember" cell of the touch-panel pairing table.
class ConfigParingRememberDelegate : public DriversSearchRememberDelegate
{
    Q_OBJECT

public:
    explicit ConfigParingRememberDelegate(QObject* parent = nullptr);
};
