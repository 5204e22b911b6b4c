/*
 * Takes the whole behaviour of the cell from its base class.
 */
#include "controller/connection/configparingrememberdelegate.h"

ConfigParingRememberDelegate::ConfigParingRememberDelegate(QObject* parent) : DriversSearchRememberDelegate(parent) {}
