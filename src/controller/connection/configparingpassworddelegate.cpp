/*
 * Reuses the user cell's editing for the password column; only the column and the echo mode
 * differ.
 */
#include "controller/connection/configparingpassworddelegate.h"

#include "controller/connection/touchpanelsendconfigmodel.h"

ConfigParingPasswordDelegate::ConfigParingPasswordDelegate(QObject* parent) : ConfigParingUserDelegate(parent) {}

int ConfigParingPasswordDelegate::column() const { return TouchpanelSendConfigModel::PasswordColumn; }
