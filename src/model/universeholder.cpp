/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "model/universeholder.h"

UniverseHolder::~UniverseHolder() = default;
