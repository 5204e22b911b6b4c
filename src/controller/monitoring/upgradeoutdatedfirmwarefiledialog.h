#pragma once

#include "controller/monitoring/upgradefirmwarefiledialogbase.h"

// Asked when a controller's firmware is older than this program needs.
class UpgradeOutdatedFirmwareFileDialog : public UpgradeFirmwareFileDialogBase
{
    Q_OBJECT

public:
    explicit UpgradeOutdatedFirmwareFileDialog(QWidget* parent = nullptr);
};
