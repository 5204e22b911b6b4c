/*
 * Constructs a configuration by passing its parent on, adding no state.
 */
#include "touchpanel/model/tpconfig.h"

TpConfig::TpConfig(QObject* parent)
    : ProjectConfigElement(parent)
{
}
