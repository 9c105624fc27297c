#pragma once
// The neighbours' calls on their own initiative: the offer (or, under the semi-automatic block,
// the predicted departure) of their next train, and the departure notice of an accepted one.

namespace traffic {

// A neighbour's call rings: the bell sounds, and the clock slows to "1" when the player asked for it.
void ring();

// NabidkyVlaku, once per tick: a neighbour whose line is free and idle offers its first due row;
// every ringing line rings on. Guarded with "Error A1H-T".
void NabidkyVlaku();

// OznameniOdjezdu: every line whose departure-notice countdown reads 1 reports its train
// departed; the far section's counter turns lime and the train runs. Guarded with "Error A1H-O".
void OznameniOdjezdu();

}  // namespace traffic
