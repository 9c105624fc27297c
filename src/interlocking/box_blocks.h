#pragma once
// The block instruments of the signal boxes St.1 (A7) and St.2 (A8): the block handles, which
// give the office's consent back once a train has passed and free the station's sections, the
// route-lock handles, which lock the route the levers have set, the inductor, the cranks and the
// bells. Holding a handle or a bell runs the box's block drive (traffic/drives.h), which steps the
// block fields; letting go stops it. One routine serves both boxes; tables hold what differs.

#include "forms/handlers.h"

namespace interlocking {

void registerBoxBlocks(forms::HandlerRegistry& r);

}  // namespace interlocking
