#pragma once
#include "forms/application.h"

namespace core {

// "Ukončit hru": destroys A1, A2, A5, A6, A7 and A8 and creates each anew before the next, so that
// every state cell, timer and option returns to its default and the new clock and blinker run at
// once. A0, A3, A4, A9 and the program-wide data stay.
void recreateGameWindows(forms::Application& app);

}  // namespace core
