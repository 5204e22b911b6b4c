/*
 * Forwards the parent to DriverSearchInfoDelegate, which this delegate builds on.
 */
#include "controller/connection/views/configparingpanelinfodelegate.h"

ConfigParingPanelInfoDelegate::ConfigParingPanelInfoDelegate(QObject* parent) : DriverSearchInfoDelegate(parent) {}
