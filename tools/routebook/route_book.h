#pragma once
// The route book: for every route of the signal boxes St.1 and St.2, what a player does by hand to
// set it, lock it, clear its signals and put it back, worked out from the interlocking's own
// tables: the locking of the lever frames and the route keys (interlocking/locking.h, st1.cpp,
// st2.cpp), the levers' captions and ends (core/levers.h) and the routes the clock tick reads from
// the levers (core/routes.h). `page()` writes it as the Markdown page docs/signal-boxes.md.
//
// A line's box, letters, signal key and crossing are its row of the table of lines (core/lines.h);
// what that table does not hold (which neighbour the line leads to, the plates over its signal
// key, the names of its signals, how its telephone is worked) is the small table of words in
// route_book.cpp. The tests of tests/routebook, which play every route by hand and tell every
// neighbour of a train, hold both against the game.
#include <string>
#include <vector>

#include "core/desk.h"
#include "core/levers.h"

namespace routebook {

// A lever thrown from one end to the other.
struct Throw {
    int lever;
    std::string caption;  // the caption on its label, blanks trimmed
    core::End to;         // the end the handle goes to
};

// What a line's routes share at its box.
struct Line {
    char line;              // 'A', 'B', 'C'
    core::Box box;
    std::string neighbour;  // where the line leads
    std::string keyPlate;   // the letter on the route keys' plates ("K", "F"; St.1's plates show the track alone)
    std::string lockHandle;       // where the route-lock handle stands on the desk
    std::string arrivalHandle;    // the block handles that give the office's consents back
    std::string departureHandle;
    std::string signalKeyPlate;   // the plate over the line's signal key
    core::desk::Key entranceWay;  // the signal key turned this way clears the entrance, the other way an exit
    std::string entrance;         // the entrance signal
    std::string exitPrefix;       // the exits towards the line: prefix + track
    char crossing;                // the level crossing that must be closed before the route locks; 0 none
    std::string workingAtStart;   // how the line is worked when a game starts
    bool mayWorkSemiAutomatic;    // whether "Odvolání telefoniky" can put it under the semi-automatic block
};

const std::vector<Line>& lines();
const Line& lineOf(char line);

// The two workings of a line ("Poloautoblok", "Telefonika") and the message with which the
// neighbour of a line so worked takes a train of ours ("Předvídaný odjezd", "Nabídka vlaku");
// he answers no other.
struct Working {
    std::string name;
    std::string message;
};
const std::vector<Working>& workings();

// One route: its route key's position and the levers that let it turn.
struct Route {
    core::Box box;
    char line;  // as the office names it
    int track;
    int key;               // route key 1 to 6 (St.2) or 1 to 3 (St.1), counted from the left
    core::desk::Key way;   // Left or Right
    std::vector<Throw> set;   // from the frame at rest (every lever at its normal end), in this order
    std::vector<Throw> back;  // after the key has come back to neutral, to the frame at rest again
};

// Every route of a box that a route key locks, in the order of the keys and their positions (the
// order of the plate "Vlakové cesty"). Fails (throws std::logic_error) where the tables give a route
// no lever order that the locking lets a player throw.
std::vector<Route> routes(core::Box b);

// The page docs/signal-boxes.md.
std::string page();

}  // namespace routebook
