/*
 * Forwards the parent to DriversSearchUserNameDelegate, which this delegate builds on.
 */
#include "controller/connection/views/driverssearchpassworddelegate.h"

DriversSearchPasswordDelegate::DriversSearchPasswordDelegate(QObject* parent) : DriversSearchUserNameDelegate(parent) {}
