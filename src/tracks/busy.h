#pragma once
// Whether a platform track is busy: something moves onto it or off it, or its vehicles wait for
// their engine. A track holds one thing moving at a time, so every command that would move
// something onto or off a track asks here first and is refused while the track is busy: a
// departure, a shunting start, a consent bringing a set back, and a train's hand-over onto the
// track at the end of its line (the train waits at its signal, as for an occupied track).
//
//   if (tracks::busy(n) != tracks::Busy::No) return;   // refused: nothing changes
#include "tracks/platform.h"

namespace tracks {

enum class Busy {
    No,
    Entering,    // a train runs in onto it, from the moment its entry has taken the track
    Leaving,     // a train runs out off it, until its last vehicle has left the platform
    Shunting,    // its engine moves, alone or with its vehicles, or a move stopped half-way
                 // between the platform and an overview
    EngineAway,  // its vehicles stand while their engine waits out on an overview
};

Busy busy(int n);

// The trains running in and out are the traffic's: it installs the question whether one runs
// onto or off track n (Entering, Leaving or No) when its handlers are registered. Until then no
// train runs.
using TrainRuns = Busy (*)(int n);
void installTrainRuns(TrainRuns runs);

}  // namespace tracks
