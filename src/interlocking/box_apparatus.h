#pragma once
// The small apparatus of the signal boxes' block desks: the desk plates that the office's bells
// drop open, the sealed emergency releases (of the route locks, of the block windows, and the
// covered section releases, which only change their own pictures) and the warning tags hung on the
// block handles. One routine serves both boxes; tables hold what differs. A release keeps its
// state in the height of its picture, a plate in its Height.
#include <cstddef>

#include "core/levers.h"
#include "forms/handlers.h"

namespace interlocking {

using core::Box;

// TA7/TA8.DestickaMouseDown / MouseMove / MouseUp (the plate and its grip alike): plate i of the
// box (St.2: A for line B, B for line C; St.1: A) dragged open or shut, or clicked. The plates of
// a box share the pointer's place.
void pressBoxPlate(Box b, size_t i, int y);
void dragBoxPlate(Box b, size_t i, int y);
void releaseBoxPlate(Box b, size_t i, int y);

// TA7/TA8.NVZDblClick: the route-lock release of the box's line i (St.2: K, F; St.1: D).
void routeLockRelease(Box b, size_t i);

// TA7/TA8.NVTDblClick / MouseDown / MouseUp: block release i (St.2: KOd, KDo, FOd, FDo; St.1:
// DDo, DOd). Its first double click breaks the seal, each later one makes it ready, and the press
// that follows at once fires it: the block window shows a passed train where the consent stands.
void blockReleaseDblClick(Box b, size_t i);
void pressBlockRelease(Box b, size_t i);
void releaseBlockRelease(Box b, size_t i);

// TA7/TA8.NVIKDblClick / NVIKClick: section release i (St.2: C, B; St.1: A): the seal and the
// cover opened by double clicks, the bare button pressed and let out by clicks (closing its cover).
void sectionReleaseDblClick(Box b, size_t i);
void sectionReleaseClick(Box b, size_t i);

// TA7/TA8.CedDblClick and CedulkaDblClick: the warning tag of block handle i hung on and taken off.
void hangBoxTag(Box b, size_t i);
void takeOffBoxTag(Box b, size_t i);

void registerBoxApparatus(forms::HandlerRegistry& r);

}  // namespace interlocking
