#pragma once
// The office desk's equipment for irregular working: the five emergency buttons with their
// counters (held, they make the office block drive put a signal box's block window into the state
// a passing train leaves), the three calling-on commands under their covers with their counters,
// the nine sealed emergency releases of the block fields and the six warning tags.

#include "forms/handlers.h"

namespace interlocking {

void registerOfficeEmergency(forms::HandlerRegistry& r);

}  // namespace interlocking
