#pragma once
// The state window's two faces and its closing.
#include "forms/control.h"

namespace core {

enum class StateFace {
    Diagnostics,        // the tabs of cells ("Diagnostika")
    NeighbourStations,  // the block post panel alone ("Sousední dopravny")
};

// Shows A1 in a face, centred on the screen, disables A0 and marks the menu button that opened it.
void showStateWindow(StateFace face);

// TA1.FormClose: the window hides; A0 is enabled again with its button at rest, and the views
// that are disabled are enabled.
void formClose(forms::Control& sender, forms::CloseAction& action);
// TA1.Label1Click ("zavřít"): closes A1, then puts the rest picture back on "Sousední dopravny".
void label1Click(forms::Control& sender);

}  // namespace core
