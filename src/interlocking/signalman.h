#pragma once
// The automatic signalmen: St.1's for line A, St.2's for lines B and C. Rung from the office
// (the office's bell sets a signalman's timer to his phase Answer and starts it), a signalman
// answers, sets the route the office's direction lock names lever by lever, turns the route key,
// locks the route, clears the signal once the office's consent stands, puts it back and blocks
// back once the train has passed and the line's end section is free, and ends.
//
// His whole state is his timer's interval, which is also the wait until his next event: one of
// the phases below.
// Each event reads the images and cells afresh. He moves the same images as the player's hand, by
// the same geometry (core/levers.h, core/desk.h), and clears signals by the same aspect rules
// (signal_rules.h); he makes none of the frames' locking tests and ignores the stuck counters,
// except that he leaves a lever alone while a turned route key of the other line of his box locks
// it (and returns that key once the other line's route is released and its signalman has ended).
// What keeps a route's levers locked he keeps as the player's hand must: he returns a route key
// only while its route lock is at rest (a bell while the route is locked changes nothing of it),
// puts the route's signal back to stop before the key goes back (the office may have released the
// route under a cleared signal), and clears a signal only over a route whose key stands turned.
// He never waits for ever on the office: he locks only a route the levers read as the office's
// (else his keys go back and he sets the office's), he lets the route-lock handle go where nothing
// will lock the route, and he ends where the office has withdrawn his line (its direction lock back,
// his fields at rest: his keys go back, line B's crossing M reopens) or has released his route
// while a bell had cut his block back short.
// One routine serves the three lines: their cells and controls are the table of lines
// (core/lines.h), the route key a track's route turns is the box's locking table's, and only his
// working order of the levers is his own.
#include "forms/handlers.h"

namespace interlocking {

// The signalmen's phases, which are their timers' intervals (ms): the answer to the office's bell,
// the key reset, a work step, and the holds of the route lock and of the arrival's and the
// departure's block.
namespace signalmen {
constexpr int Answer = 5000;
constexpr int KeyReset = 1000;
constexpr int Work = 1001;
constexpr int RouteLockHold = 3000;
constexpr int ArrivalHold = 3001;
constexpr int DepartureHold = 3002;
}  // namespace signalmen

void registerSignalmen(forms::HandlerRegistry& r);

}  // namespace interlocking
