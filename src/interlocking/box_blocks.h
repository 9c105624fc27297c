#pragma once
// The block instruments of the signal boxes St.1 (A7) and St.2 (A8): the block handles, which
// give the office's consent back once a train has passed and free the station's sections, the
// route-lock handles, which lock the route the levers have set, the inductor, the cranks and the
// bells. Holding a handle or a bell runs the box's block drive (traffic/drives.h), which steps the
// block fields; letting go stops it. One routine serves both boxes; tables hold what differs.
#include <cstddef>

#include "core/levers.h"
#include "forms/control.h"
#include "forms/handlers.h"

namespace interlocking {

using core::Box;

// TA7/TA8.PakaNavMouseDown / MouseUp: block handle i of the box (St.2: KOd, KDo, FOd, FDo; St.1:
// DDo, DOd). The press goes 2 px down, and 5 more with the drive started where the line's signal
// key stands at neutral, the office's consent stands (or the option "Nezávislost na NZ" is on) and
// a train has passed the block window; the consent then drops to 5. The release stops the drive
// and, after a full press that brought the consent back to rest, frees the line's sections.
void pressBlockHandle(Box b, size_t i);
void releaseBlockHandle(Box b, size_t i);

// TA7/TA8.PakaZavMouseDown / MouseUp: route-lock handle i (St.2: K, F; St.1: D). The press goes 2
// px down, and 5 more with the drive started where a route key of the line is turned; it shows the
// route-number label of the track the office's route knob of the line stands on.
void pressRouteLockHandle(Box b, size_t i);
void releaseRouteLockHandle(Box b, size_t i);

// TA7/TA8.InduktorMouseDown / MouseUp: the inductor turned by hand, the current source from now
// on. TA7/TA8.KlikaMouseDown / MouseUp: a crank, the current source from now on.
void pressBoxInductor(Box b);
void releaseBoxInductor(Box b);

// TA7/TA8.ZvonekMouseDown / MouseUp: bell i held (St.2: A to D; St.1: A, B); the drive opens an
// office plate at every step while it is held.
void pressBoxBell(Box b, size_t i);
void releaseBoxBell(Box b, size_t i);

void registerBoxBlocks(forms::HandlerRegistry& r);

}  // namespace interlocking
