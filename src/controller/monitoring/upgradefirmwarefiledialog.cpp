/*
 * Supplies only the title, icon and text for a controller's update question; the buttons, the
 * stored choice and the file lookup all come from the base class.
 */
#include "controller/monitoring/upgradefirmwarefiledialog.h"

UpgradeFirmwareFileDialog::UpgradeFirmwareFileDialog(QWidget* parent)
    : UpgradeFirmwareFileDialogBase(parent)
{
    setContent(tr("Update firmware"), QStringLiteral("Icon-32/question.svg"),
               tr("Please choose the update method.\n\nAuto update - the driver will be updated with the latest firmware version.\nUpdate from file - the driver will be updated from the file selected by the user.\n\nAfter completing the update, the configuration must be sent to the controller. Otherwise, the controller may not function properly."));
}
