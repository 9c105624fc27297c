#pragma once
// The shunting engines of the platform tracks and their moves out of the platform view and back.
//
// Every track has one engine (HnaciVozidlo): the engine of the last train that came in, standing in
// the track's left end slot (5, engine cell "1") or right end slot (E, "10"), coupled to the
// vehicles of its row (engine cell white) or alone (yellow). A move runs it, with its vehicles or
// alone, out of the view at either end: to the left onto St.2's track overview (row B or C, the
// one whose route from line B or C leads to the track) or to the right onto St.1's (row A). There
// it brakes, stops and shows the signal box's "souhlas k posunu"; the consent sends the set back
// onto the track that the box's route then leads to, where it brakes near its goal.
//
// A move is one pixel per tick of the track's left or right timer, in real time: the speed only
// sets the timer's interval. The move state says where the set is:
//
//    3  on St.2's overview (row B or C)        -3  on St.1's overview (row A)
//    2  handed over between view and overview   -2  the same at the A end
//    1  on the platform, going out to the left  -1  on the platform, going out to the right
//       or back from St.2 and braking                or back from St.1 and braking
//    0  standing
//
// and its colour the regime: lime accelerating, red braking, white steady.
//
// A row holds one set at a time: a set is handed onto a row only while the row is free (its engine
// cell "0"), and the row is free again once its set has wholly left it on the way back. While the
// set is on its way between its track and the row, the row carries that track's set whatever
// the routes lead to meanwhile.
#include <array>
#include <string>
#include <vector>

#include "core/chain.h"
#include "forms/control.h"
#include "tracks/platform.h"

namespace tracks {

// The engine of track n with the cells it moves by: the track's engine cell, move state, speed,
// left and right timers, its row of slots and its occupant.
struct HnaciVozidlo {
    KolejPeronu kolej;

    // Coupled to the vehicles of its row (engine cell white); otherwise alone (yellow).
    bool coupled() const;
    // The engine cell's text: "1" in slot 5, "10" in slot E, "0" none on the platform view.
    const std::string& position() const { return kolej.engine->text(); }
    forms::SpinEdit& state() const { return *kolej.moveState; }
    forms::SpinEdit& speed() const { return *kolej.moveSpeed; }
    // The timer of moves to the left (d < 0) or to the right.
    forms::Timer& timer(int d) const { return *(d < 0 ? kolej.moveLeft : kolej.moveRight); }
};

HnaciVozidlo hnaciVozidlo(int n);

// One of the three rows of vehicles beyond the station's ends: row A on St.1's overview (its
// station side at slot a), rows B and C on St.2's (their station side at slot j).
struct RadaPosunu {
    char name = 'A';
    core::TrainImages slots{};      // a to j, left to right
    forms::Edit* engine = nullptr;  // A5.PosunA ..C: the engine cell of the set on the row; "0" free
    forms::Label* consent = nullptr;
    forms::SpinEdit* route = nullptr;  // A1.KolejA ..C: the track the box routes line A, B, C to

    bool holdsSet() const { return engine->text() != "0"; }
    // Row A serves every track's moves to the right; rows B and C the track their route names.
    bool serves(int track) const { return name == 'A' || route->value() == track; }
    // The track whose set is on its way between its platform track and this row (handed over, on
    // the overview before it comes to rest, or coming back after the consent), kept in the tag of
    // the row's engine cell; 0 while the set waits for its consent or the row is free. Rows B and
    // C follow their routes at every tick, and a lever thrown meanwhile must not lead a track to
    // another track's set.
    int carrying() const { return engine->tag(); }
    void setCarrying(int track) const { engine->setTag(track); }
};

// 'A', 'B' or 'C'.
RadaPosunu radaPosunu(char name);

// The rows a move of track n in direction d (-1 left, +1 right) is handed over to: row A to the
// right; to the left row B and row C where their routes name the track.
std::vector<RadaPosunu> targetRows(int n, int d);

// TA5.TimerPosun1LTimer .. TA5.TimerPosun5PTimer: one tick of track n's left (d < 0) or right
// timer.
void PosunTimer(int n, int d);

// The signal box's consent on row `name` ("souhlas k posunu", 'A' in St.1, 'B' and 'C' in St.2):
// sends the set waiting on the row back onto the track its route names, when nothing moves onto
// or off that track (tracks::busy; vehicles waiting for their engine may take one back), it has
// no engine on the platform view and it can take the set (a free track anything, which comes
// back coupled; the vehicles standing on a track their lone engine, into an empty end slot); the
// consent label is hidden. Otherwise nothing changes and the label stays. True when the return
// started.
bool SouhlasKPosunu(char name);

}  // namespace tracks
