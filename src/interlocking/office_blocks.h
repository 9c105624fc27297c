#pragma once
// The office's block desk: its ten block handles, the office block drive A1.ZaverDK that steps
// the block fields while a handle (or a bell, or an emergency button) is held, and its current
// sources, the three inductors and the three cranks.
#include <cstddef>

#include "core/lines.h"
#include "forms/handlers.h"

namespace interlocking {

// The handles in the order of the drive's rows 1 to 10 (the family BlockHandles of A6).
enum class OfficeHandle : size_t { NavDOd, ZavD, NavDDo, TSD, NavFDo, ZavF, NavFOd, NavKDo, ZavK, NavKOd };

// TA6.Paka…MouseDown / MouseUp: a handle pressed (it goes down 2 px, and 5 more and starts the
// drive when its conditions hold) and let go (the drive stops, the handle goes back to its
// partner's Top). Guarded with the handle's codes.
void pressHandle(OfficeHandle h);
void releaseHandle(OfficeHandle h);

// TA1.ZaverDKTimer: one tick of the office block drive (ZaverDKKrok). Its first tick after a
// press arms it (200 ms from then on, the drive's sound, the current source); every later tick
// carries out the row of the control held. Guarded with "Error 62B0" as the options say.
void zaverDKKrok();

// TA6.Induktor{A,B,C}MouseDown / MouseUp and TA6.Klika{L,S,P}MouseDown / MouseUp: the current
// source chosen (A1.Proud "I" or "K") and turned by hand.
void pressInductor(size_t i);
void releaseInductor(size_t i);
void pressCrank();
void releaseCrank();

// The inductor animation stopped and every inductor lamp dark: the block post panel's, the
// office's three and the two signal boxes'.
void stopInductor();

// A desk's drive stopped as every handle and bell of the office and the signal boxes stops it when
// let go: the drive off, the inductor that its first step pressed down (current source "I") back
// up, the drive armed again (Interval 300), the inductor animation stopped with every inductor lamp
// dark, the crank still.
void stopDrive(forms::Timer& drive, forms::Image* inductor);

// Among a line's route-number labels in its box, the label of the track an office route knob stands
// on shown (none for the knob's places between the tracks); no label is hidden here.
void showRouteNumber(const forms::Image& knob, core::Line line);

void registerOfficeBlocks(forms::HandlerRegistry& r);

}  // namespace interlocking
