#pragma once
// The outbound half of the line traffic.
#include "traffic/lines.h"

namespace traffic {

// VlakyDo, once per tick after the offers and the trains coming in: marks the departures falling
// due and the agreed departure times reached, counts every train that has left the station along
// its line's sections to the neighbour, reports its arrival there (or, under the semi-automatic
// block, finishes its row), works the block post keeper's lever on line A, and closes and reopens
// line C's level crossings and occupies and frees its track circuits as a departing train passes.
// Guarded with "Error A1H-VD".
void VlakyDo();

// The train at the station's end of the line has arrived at the neighbour: the outbound half of
// every row of its number is cleared and, if there was one, the section is freed.
void finishArrival(const Linka& l);

// Whether the station's end of the line holds a train of ours that has arrived at the neighbour
// and waits there to be finished (its count going out, standing at the line's hold).
bool heldAtNeighbour(const Linka& l);

}  // namespace traffic
