/*
 * Words the base class's question as a warning that gives outdated firmware as the reason; the two
 * buttons and the path lookup are inherited unchanged.
 */
#include "controller/monitoring/upgradeoutdatedfirmwarefiledialog.h"

UpgradeOutdatedFirmwareFileDialog::UpgradeOutdatedFirmwareFileDialog(QWidget* parent)
    : UpgradeFirmwareFileDialogBase(parent)
{
    setContent(tr("Warning"), QStringLiteral("Icon-32/warning.svg"),
               tr("The firmware version is outdated.\nPlease update the firmware.\n\nUpdate process may take a few minutes.\n\nAfter completing the update, the configuration must be sent to the controller. Otherwise, the controller may not function properly."));
}
