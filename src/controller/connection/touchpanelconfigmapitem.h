#pragma once

#include "connection/linktypes.h"
#include "model/hardware/driverinfo.h"

// One row of the touch-panel pairing table: the panel with the login used to reach it,
// the configuration it receives (0 none, n the project's n-th), the controller it works
// with (only its serial counts) and the row's choices.
struct TouchPanelConfigMapItem
{
    TouchPanelInfo panel;
    int configurationIndex = 0;
    DriverInfo driver;
    bool remote = false;
    bool remember = false;
};
