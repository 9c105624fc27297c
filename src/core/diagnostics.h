#pragma once
// Handlers of the diagnostics face itself: scrolling the long tab and the players' buttons.
#include "forms/handlers.h"

namespace core {

void registerDiagnosticsHandlers(forms::HandlerRegistry& r);

}  // namespace core
