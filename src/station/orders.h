#pragma once
// The written orders of the platform view (tab "ostatní"): the general order and the order for
// cautious running, each a paper form opened from the bottom panel and closed with "X".
//
// The general order is the one the station reads. Its "ok" compares the order text (the lines of
// the memo joined with nothing between them) character for character with two kinds of sentence:
//  - "Návěstidlo L1 se neobsluhuje, po rozkazu k odjezdu smíte odjet." (and likewise L2 to L4,
//    S1 to S4) with the number of the train standing at the signal's track takes that exit signal
//    out of use: the track's order mark reads the signal's name for the rest of the game, and every
//    later departure past it goes without a proceed aspect;
//  - "Vlak 2601 z první koleje do Viktorína nad Mirnicí odjezd." (the train, its track, the
//    neighbour's "do" form) departs the train as a click on it does, when its timetable row goes to
//    that neighbour.
// Any other text does nothing. "ok" then empties the form; "X" keeps what was written.
//
// The order for cautious running is paper only: its parts are struck through in turn by the
// buttons beside them, which hide the fields beneath the stroke.
#include "forms/handlers.h"

namespace station {

// TA5.PC01Click, PC02Click, RV17Click, RV18MouseDown/Up, RV19Click, RO48Click, RO62Click,
// RO67Click, RO81Click, RO82MouseDown/Up, RO83Click.
void registerOrders(forms::HandlerRegistry& r);

}  // namespace station
