#pragma once
#include "forms/application.h"

namespace core {

// "Ukončit hru": destroys A1, A2, A5, A6, A7 and A8 and creates each anew before the next, so that
// every state cell, timer and option returns to its default and the new clock and blinker run at
// once. A0, A3, A4, A9 and the program-wide data stay.
// The new views are laid out for the screen at once (layOutViews).
void recreateGameWindows(forms::Application& app);

// The four views A5 to A8 laid out for the screen as they are when first shown maximised. What the
// trains and the shunting engines read of the views' layouts (the platform view's canvas and the
// masts at its right-hand end, the signal boxes' overviews) so never depends on which of the views
// the player has looked at.
void layOutViews();

}  // namespace core
