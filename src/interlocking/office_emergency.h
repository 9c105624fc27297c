#pragma once
// The office desk's equipment for irregular working: the five emergency buttons with their
// counters (held, they make the office block drive put a signal box's block window into the state
// a passing train leaves), the three calling-on commands under their covers with their counters,
// the nine sealed emergency releases of the block fields and the six warning tags.
#include <cstddef>

#include "forms/handlers.h"

namespace interlocking {

// TA6.NR…MouseDown / MouseUp: the button pushed up, the drive started and the counter advanced;
// let go, the drive stopped. Index in the order NRD, NRFDo, NRFOd, NRKDo, NRKOd.
void pressEmergency(size_t i);
void releaseEmergency(size_t i);

// TA6.PN…DblClick (the cover opened or closed) and TA6.PN…MouseDown (the command given or
// withdrawn). Index in the order PNL, PNS, PNFS.
void callingOnCover(size_t i);
void callingOnPress(size_t i);

// TA6.NVZ…DblClick: the seal broken, then the release pressed, then one step of its field per
// double click. Index in the order of the desk: NavDOd, ZavD, NavDDo, NavFDo, ZavF, NavFOd,
// NavKDo, ZavK, NavKOd.
void emergencyRelease(size_t i);

// TA6.Ced…DblClick and TA6.Cedulka…DblClick: a tag hung on its handle and taken off. Index in
// the order DOd, DDo, FDo, FOd, KDo, KOd.
void hangTag(size_t i);
void takeOffTag(size_t i);

void registerOfficeEmergency(forms::HandlerRegistry& r);

}  // namespace interlocking
