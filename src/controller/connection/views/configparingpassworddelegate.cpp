/*
 * Builds on the user cell's delegate and points it at the password cells by answering column()
 * with PasswordColumn.
 */
#include "controller/connection/views/configparingpassworddelegate.h"

#include "controller/connection/views/touchpanelsendconfigmodel.h"

ConfigParingPasswordDelegate::ConfigParingPasswordDelegate(QObject* parent) : ConfigParingUserDelegate(parent) {}

int ConfigParingPasswordDelegate::column() const { return TouchpanelSendConfigModel::PasswordColumn; }
