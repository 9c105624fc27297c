#pragma once
// The office's block desk: its ten block handles, the office block drive A1.ZaverDK that steps
// the block fields while a handle (or a bell, or an emergency button) is held, and its current
// sources, the three inductors and the three cranks.
#include "core/lines.h"
#include "forms/handlers.h"

namespace interlocking {

// TA6.Klika{L,S,P}MouseDown / MouseUp, and the boxes' cranks: the crank chosen as the current
// source (A1.Proud "K") and turned by hand.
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
