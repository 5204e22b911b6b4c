/*
 * Takes the whole behaviour of the info cell from DriverSearchInfoDelegate.
 */
#include "controller/connection/configparingpanelinfodelegate.h"

ConfigParingPanelInfoDelegate::ConfigParingPanelInfoDelegate(QObject* parent) : DriverSearchInfoDelegate(parent) {}
