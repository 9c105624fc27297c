#pragma once
// The trains entering and leaving the station. A train handed over at the end of its line is run
// in real time, one pixel per tick of its line's entry timer, first as the line train across the
// signal box's overview and past the entrance signal, then as the vehicle row of its platform
// track, braking to the stop marker or the buffer end; a train passing through is handed on to
// the exit timer of the line it leaves by. A departing train is run by its line's exit timer: the
// row accelerates off the platform past the exit signal, the line train crosses the overview, and
// at the end the line's station-end section counts the train out along the line.
//
// The three lines share one routine each for the entry and the exit; what sets them apart is in
// the line table (Stanice).
//
// Starting an exit is done by writing its cells: the exit timer on (1000 ms for a train from
// rest), the exit speed, the station-end counter -1, and the latch of the exit track
// (A1.KolejVlakADo, ..BDo, ..CDo) := the track the train leaves from. An exit that finds its latch
// at 0 takes the track from its line's route cell in its first tick.
#include <cstdint>

#include "tracks/busy.h"
#include "traffic/lines.h"

namespace traffic {

inline constexpr int64_t FullSpeed = 400;

// Whether a train runs in onto platform track n (from the moment its entry has taken the track
// until it stands) or out off it (until its last vehicle has left the platform): the traffic's
// part of tracks::busy.
tracks::Busy trainRunOn(int n);

// TA1.TimerVlakAOdTimer, ..BOd.., ..COd..: one tick of the line's entry timer. Guarded with
// "Error A1TAO" ("A1TBO", "A1TCO").
void entryTick(const Linka& l);
// TA1.TimerVlakADoTimer, ..BDo.., ..CDo..: one tick of the line's exit timer.
void exitTick(const Linka& l);

}  // namespace traffic
