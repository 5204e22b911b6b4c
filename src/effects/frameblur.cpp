/*
 * Keeps one program-wide factory pointer; create() yields null until it is set.
 */
#include "effects/frameblur.h"

namespace {
FrameBlur::Factory s_factory = nullptr;
} // namespace

void FrameBlur::setFactory(Factory factory) { s_factory = factory; }

std::unique_ptr<FrameBlur> FrameBlur::create() { return s_factory ? s_factory() : nullptr; }
