#pragma once
// The shunting panel of the platform view (its tab "posun"): the dispatcher chooses a track and
// gives its engine the commands: a move to the left (towards St.2) or to the right (towards St.1),
// "stůj", a creep of one pixel towards its vehicles ("přiblížit"), a pull of the coupled standing
// set by 10 px ("popotáhnout") and uncoupling or coupling ("odvěsit" / "svěsit"). The commands set
// the engine's cells and switch on its timers; the moves themselves are the tracks model's
// (tracks/shunting.h).
//
// A start is refused, besides where the route or the signal does not allow it, where it could not
// end well: while a train runs in onto the track or out off it, while the engine moves the other
// way, with no engine on the track, with a lone engine towards its own vehicles (which only creeps
// that way), and for a new journey onto an overview row where another set waits. Uncoupling,
// coupling and pulling wait until nothing moves on or off the track (tracks::busy).
#include "forms/handlers.h"

namespace station {

// The panel's click handlers and the ten timers of the shunting engines.
void registerShunting(forms::HandlerRegistry& r);

}  // namespace station
