/*
 * Connects Clock to its Seam holder, with SystemClock as default.
 */
#include "core/clock.h"

#include "core/seam.h"

Clock* Clock::instance() { return Seam<Clock>::get(); }
void Clock::install(Clock* clock) { Seam<Clock>::install(clock); }
Clock* Clock::createDefault() { return new SystemClock; }
