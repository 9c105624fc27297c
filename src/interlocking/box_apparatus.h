#pragma once
// The small apparatus of the signal boxes' block desks: the desk plates that the office's bells
// drop open, the sealed emergency releases (of the route locks, of the block windows, and the
// covered section releases, which only change their own pictures) and the warning tags hung on the
// block handles. One routine serves both boxes; tables hold what differs. A release keeps its
// state in the height of its picture, a plate in its Height.

#include "forms/handlers.h"

namespace interlocking {

void registerBoxApparatus(forms::HandlerRegistry& r);

}  // namespace interlocking
