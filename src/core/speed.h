#pragma once
// The speed of the simulation. It is the text of the cell A1.Rychlost, since the diagnostics
// window shows and edits it: "1" to "1024" times real time, or "P" while paused. Everything
// reads and writes it through here, and its change is echoed by the views' speed labels.
#include <cstdint>
#include <string>

#include "forms/control.h"

namespace core {

// Whether the game is paused ("P").
bool paused();
// The speed as a whole number. A text that is not a 32-bit whole number (only after a hand edit in
// the diagnostics window) fails with "„<text>“ není platné celé číslo".
int64_t speed();
// The text as it stands, for the readouts that show it and the clock's choice of interval.
const std::string& speedText();
// Writes a speed (as its decimal text) or the pause; the cell's change handler follows.
void setSpeed(int64_t s);
void pause();

// TA1.RychlostChange: the speed labels of the four views echo the speed ("16 x"); while paused
// they read "Pauza" and the pause sign is placed at the screen's centre (the blinker shows it).
void rychlostChange(forms::Control& sender);

}  // namespace core
