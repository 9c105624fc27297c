#pragma once
#include "forms/handlers.h"

namespace traffic {

// Puts the neighbours' calls and the inbound line traffic into the clock tick, and registers the
// station's entry and exit timers.
void registerTraffic(forms::HandlerRegistry& r);

}  // namespace traffic
