#pragma once
// The blinker, the flasher and the warning banner.
#include "forms/handlers.h"

namespace core {

void blikacTimer(forms::Control& sender);     // TA1.BlikacTimer
void kmitacTimer(forms::Control& sender);     // TA1.KmitacTimer
void varovaniChange(forms::Control& sender);  // TA1.VarovaniChange, also of A1.PosledniVlakA

void registerBlinkerHandlers(forms::HandlerRegistry& r);

}  // namespace core
