#pragma once
// The train panel of the platform view (tab "vlaky"): the dispatcher chooses one of the five
// platform tracks and, for that track, places or hides its stop mark (towards which an entering
// train brakes) and its destination board with the two sliders, steps the board through its
// destinations, and renumbers the train standing there, so that its departure finds it under the
// new number. The panel's chosen track is the choice label shown lime; its other labels show what
// was copied at the last choice or renumbering.
#include "forms/handlers.h"

namespace station {

// TA5.PA01Click .. PA05Click, PA09Change, PA14Change, PA11Click, PA15Click and CilZST1Change ..
// CilZST5Change.
void registerTrainPanel(forms::HandlerRegistry& r);

}  // namespace station
