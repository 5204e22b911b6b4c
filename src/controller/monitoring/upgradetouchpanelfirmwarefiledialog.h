#pragma once

#include "controller/monitoring/upgradefirmwarefiledialogbase.h"

// Asked before a touch-panel software update. Its file chooser has no start folder
// or filter: panel archives are not kept in the firmware folder.
class UpgradeTouchPanelFirmwareFileDialog : public UpgradeFirmwareFileDialogBase
{
    Q_OBJECT

public:
    explicit UpgradeTouchPanelFirmwareFileDialog(QWidget* parent = nullptr);

    // Always the file chooser; the panel's automatic update takes the cached archive.
    QString updateFilePathDialog(device_type_e deviceType) const override;
    using UpgradeFirmwareFileDialogBase::updateFilePathDialog;
};
