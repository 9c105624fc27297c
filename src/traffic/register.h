#pragma once

namespace traffic {

// Puts the neighbours' calls and the inbound line traffic into the clock tick.
void registerTraffic();

}  // namespace traffic
