#pragma once

#include "controller/monitoring/upgradefirmwarefiledialogbase.h"

// Asked on "Upgrade firmware" of the administration window.
class UpgradeFirmwareFileDialog : public UpgradeFirmwareFileDialogBase
{
    Q_OBJECT

public:
    explicit UpgradeFirmwareFileDialog(QWidget* parent = nullptr);
};
