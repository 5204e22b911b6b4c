/*
 * Reaches the shared generator through Seam, whose default is a securely seeded one made at first
 * use.
 */
#include "core/randomsource.h"

#include "core/seam.h"

RandomSource* RandomSource::instance() { return Seam<RandomSource>::get(); }
void RandomSource::install(RandomSource* source) { Seam<RandomSource>::install(source); }
RandomSource* RandomSource::createDefault() { return new RandomSource; }
