#pragma once
// The block drives of the signal boxes: while an operator in St.1 or St.2 holds a block handle,
// a route-lock handle or a bell, the box's drive steps the block fields of the office and the box
// every 200 ms, locks routes, raises the office's desk plates and gives blocks back; and the
// animation of the current sources shared by every drive (the inductor lamps and the cranks).
#include "forms/handlers.h"

namespace traffic {

void registerDrives(forms::HandlerRegistry& r);

}  // namespace traffic
