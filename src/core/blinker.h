#pragma once
// The blinker, the flasher and the warning banner.
#include "forms/handlers.h"

namespace core {

void blikacTimer(forms::Control& sender);     // TA1.BlikacTimer

void registerBlinkerHandlers(forms::HandlerRegistry& r);

}  // namespace core
