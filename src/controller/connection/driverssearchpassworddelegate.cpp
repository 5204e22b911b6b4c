#include "controller/connection/driverssearchpassworddelegate.h"

DriversSearchPasswordDelegate::DriversSearchPasswordDelegate(QObject* parent) : DriversSearchUserNameDelegate(parent) {}
