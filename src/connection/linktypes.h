#pragma once

// The device link's types that views meet through the front-end: the sessions it hands
// out (getUpgrader, upgrader_515_517_296, panelUpgrader, multiUpgrader) and the values
// their signals and slots carry (PID loops, external modules and their settings,
// firmware, panel records, send reports). Views include this rather than the link's own
// headers, so the link surface the views depend on is written in one place.
#include "link/externalmodule.h"
#include "link/firmware.h"
#include "link/kbd_dev_info_t.h"
#include "link/multiupgrader.h"
#include "link/multiupgraderresults.h"
#include "link/nv268.h"
#include "link/pidcontrollerinfo.h"
#include "link/touchpanelinfo.h"
#include "link/upgrader.h"
#include "link/upgrader_515_517_296.h"
#include "link/upgrader_nv268.h"
