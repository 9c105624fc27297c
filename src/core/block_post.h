#pragma once
// The levers of the block post Roklina on line A (the block instrument in the state window). The
// keeper's and the player's hands work them alike: a lever is pressed when it stands
// LeverTravel pixels below its rest, and the block post's drive A1.ZaverD steps the fields of the
// levers held.
#include "forms/control.h"

namespace core {

inline constexpr int LeverTravel = 7;

// Releasing a lever: it goes back to the Top of its partner lever (so a lever released while its
// partner is down stays down), the drive stops and is armed again, and the current sources of
// every drive stop: the inductor lamps of the office and of both signal boxes go out and the
// cranks stand.
void releaseBlockPostLever(forms::Image& lever, const forms::Image& partner);

// The inductor lamps of the office desk and of both signal boxes go out.
void hideDeskInductorLamps();

}  // namespace core
