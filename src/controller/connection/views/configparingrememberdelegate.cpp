/*
 * Forwards the parent to DriversSearchRememberDelegate, which this delegate builds on.
 */
#include "controller/connection/views/configparingrememberdelegate.h"

ConfigParingRememberDelegate::ConfigParingRememberDelegate(QObject* parent) : DriversSearchRememberDelegate(parent) {}
