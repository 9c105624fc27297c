#pragma once
// The block drives of the signal boxes: while an operator in St.1 or St.2 holds a block handle,
// a route-lock handle or a bell, the box's drive steps the block fields of the office and the box
// every 200 ms, locks routes, raises the office's desk plates and gives blocks back; and the
// animation of the current sources shared by every drive (the inductor lamps and the cranks).
#include "forms/handlers.h"

namespace traffic {

// TA1.ZaverSt1Timer, TA1.ZaverSt2Timer: one tick of the box's drive. Guarded with "Error A1ZSt1"
// ("A1ZSt2").
void zaverSt1Timer();
void zaverSt2Timer();
// TA1.InduktorTimer: the inductor lamps of the running drives blink. TA1.KlikaTimer: the cranks
// of the running drives turn.
void induktorTimer();
void klikaTimer();

void registerDrives(forms::HandlerRegistry& r);

}  // namespace traffic
