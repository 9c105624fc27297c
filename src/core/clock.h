#pragma once
// The clock tick and the readouts it makes every simulated second.
#include <cstdint>
#include <string>

#include "forms/control.h"

namespace core {

// TA1.HodinyTimer: one simulated second.
void hodinyTimer(forms::Control& sender);

// The telephone's call display shows "<neighbour> - vytáčí se ..." on its first line while a call
// is dialled; the tick that connects the call turns it into "<neighbour>.".
inline const std::string Vytaci = " - vytáčí se ...";

// The shade in force during the given hour (what a game started then shows).
uint8_t shadeForHour(int hour);

// Technical faults of signals: the start of fault 1 to 15 (any other number starts nothing), and
// the end, which undoes every fault.
void startFault(int64_t number);
void endFaults();

}  // namespace core
