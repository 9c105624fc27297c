#pragma once
// The clock tick and the readouts it makes every simulated second.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/control.h"

namespace core {

// TA1.HodinyTimer: one simulated second.
void hodinyTimer(forms::Control& sender);

// The telephone's call display shows "<neighbour> - vytáčí se ..." on its first line while a call
// is dialled; the tick that connects the call turns it into "<neighbour>.".
inline const std::string Vytaci = " - vytáčí se ...";

// The background shade (0, g, 0) of the track diagrams, written while the clock shows the time.
struct DayShade {
    std::string time;  // "H:MM"
    uint8_t green;
};
const std::vector<DayShade>& dayShades();
// The shade in force during the given hour (what a game started then shows).
uint8_t shadeForHour(int hour);

// A lever of a signal box is a handle picture and the base picture of its chain: the handle is
// down at base Top + 147, up at base Top - 291, and between positions anywhere else.
enum class LeverPosition { Down, Up, Between };
LeverPosition leverPosition(const forms::Control& handle, const forms::Control& chain);

// Reads the routes set by the levers of St.1 and St.2 into A1.KolejA, A1.KolejB, A1.KolejC
// (track 1 to 5, 0 none); a lever the reading depends on that stands between positions keeps
// the cell as it was.
void readRoutes();

// Technical faults of signals: the start of fault 1 to 15 (any other number starts nothing), and
// the end, which undoes every fault.
void startFault(int64_t number);
void endFaults();

}  // namespace core
