#pragma once
// A desk plate: a label that drops open when another post rings and that the player pushes shut
// again. Its Height is its state (1 closed, 85 open, in between only while it is dragged) and its
// colour follows the Height. One rule for the plates of the office and of the signal boxes: the
// plates of one desk share the pointer's place of the press and of the last step, each plate has
// its own dragging flag.
#include "forms/color.h"
#include "forms/control.h"

namespace interlocking {

struct PlatePointer {
    int pressY = 0;  // where the press was
    int lastY = 0;   // where the plate last stepped
};

// The colour of a plate of this Height: grey when closed, lighter bands while it opens, white open.
forms::Color plateColor(int height);

// Opens a plate fully (Height 85, white), as a bell of the other side does.
void openPlate(forms::Label& plate);

// Press: the pointer's Y remembered, the plate's flag set.
void pressPlate(bool& dragging, PlatePointer& pointer, int y);
// Move: while dragging, a pointer more than 2 px below its last step opens the plate a step
// (large while it is nearly shut, 2 px near the open end), more than 2 px above closes it a step;
// the colour follows.
void dragPlate(forms::Label& plate, bool dragging, PlatePointer& pointer, int y);
// Release: a plate left half open drops fully open ("DestickaOnPlay"); a release within 1 px of
// the press is a click, which shuts an open plate ("DestickaOffPlay") and opens a shut one.
void releasePlate(forms::Label& plate, bool& dragging, const PlatePointer& pointer, int y);

}  // namespace interlocking
