#pragma once
// Departures from the platform tracks. The dispatcher departs the train standing at a track by
// clicking any of its vehicles; a written departure order calls the same routine. The routine
// finds every timetable row of the track's train whose departure may be given (column 7 aqua) and,
// for each, starts the exit run of each line (C, B, then A) that the row's direction names and
// whose exit is allowed:
//  - the exit signal on that side shows proceed (its aspect list is lime), or a written order
//    has taken that signal out of use (the track's order mark, which lasts for the game); track 5
//    has no exit signals and departs on its row alone;
//  - the route from the track to that line is set: A1.KolejA, A1.KolejB, A1.KolejC name the track;
//  - that line's exit timer is not already running a train out;
//  - the track is not busy (tracks::busy): no train runs in onto it or out off it, no set is being
//    shunted off it or brought back, and its engine is not away.
// Nothing that fails shows a message or changes a cell.
#include "forms/handlers.h"

namespace station {

// OdjezdKolej1 .. OdjezdKolej5: the departure of the train standing at track n (1 to 5). It
// needs nothing from its caller and may be called at any time, any number of times.
void OdjezdKolej(int n);

// The click handler of the vehicle images (every slot of every track: TA5.VozidloClick).
void registerDepartures(forms::HandlerRegistry& r);

}  // namespace station
