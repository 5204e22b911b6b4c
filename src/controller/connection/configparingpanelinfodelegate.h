#pragma once

#include "controller/connection/driversearchinfodelegate.h"

// The info cell of the touch-panel pairing table: the info icon, centred.
class ConfigParingPanelInfoDelegate : public DriverSearchInfoDelegate
{
    Q_OBJECT

public:
    explicit ConfigParingPanelInfoDelegate(QObject* parent = nullptr);
};
