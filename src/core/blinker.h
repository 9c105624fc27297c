#pragma once
// The blinker, the flasher, the warning banner and the speed labels.
#include "forms/handlers.h"

namespace core {

void blikacTimer(forms::Control& sender);     // TA1.BlikacTimer
void kmitacTimer(forms::Control& sender);     // TA1.KmitacTimer
void varovaniChange(forms::Control& sender);  // TA1.VarovaniChange, also of A1.PosledniVlakA
void rychlostChange(forms::Control& sender);  // TA1.RychlostChange

void registerBlinkerHandlers(forms::HandlerRegistry& r);

}  // namespace core
