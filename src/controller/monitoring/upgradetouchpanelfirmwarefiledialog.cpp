/*
 * Sets the touch panel's wording and replaces the lookup by device type with a plain file chooser.
 */
#include "controller/monitoring/upgradetouchpanelfirmwarefiledialog.h"

#include "core/userprompts.h"

UpgradeTouchPanelFirmwareFileDialog::UpgradeTouchPanelFirmwareFileDialog(QWidget* parent)
    : UpgradeFirmwareFileDialogBase(parent)
{
    setContent(tr("Update firmware"), QStringLiteral("Icon-32/question.svg"),
               tr("Select an update method.\n\nAutomatic update - the touch panel will be updated with the latest software version.\nUpdate from file - the touch panel will be updated from the file selected by the user."));
}

// Ignores the method picked in the dialog too, so a caller that handles the automatic update
// itself has to check updateMethod() before calling this.
QString UpgradeTouchPanelFirmwareFileDialog::updateFilePathDialog(device_type_e deviceType) const
{
    Q_UNUSED(deviceType)
    return UserPrompts::instance()->getOpenFileName(nullptr, QString(), QString(), QString());
}
