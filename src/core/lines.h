#pragma once
// Lines A, B and C as the office, the signal boxes and the state window know them: one row per
// line, one per signal box and one per level crossing with a button, read by every part of the
// program that works a line's block, route, signal or end of the station (the office's block
// desk, knobs and locks, the boxes' block desks, signal keys and their rules, the frames' route
// keys, the level crossings' buttons, the automatic signalmen, the boxes' block drives, the trains
// entering and leaving the station, the departures, the shunting panel and the shunting rows
// beyond the station's ends, the route readout, the menu's latch release and the route book),
// which take a line's cells and controls from here. Not every name of the table is written only
// here: some tables name a few of its controls again beside what they add of their own (the boxes'
// bells and route-lock handles with their failure codes in interlocking/box_blocks.cpp, the signal
// keys' thresholds and calling-on buttons in interlocking/signal_keys.cpp, line C's crossing marks
// in the traffic), and the painters of core/ and the desks' own handlers work their controls by
// name. A line's cell or control renamed is searched for, not only changed here. The line beyond
// the station (its sections, the neighbour's messages and names, its working) is the traffic's
// table, traffic::linky(), and what only the telephone needs of it the telephone's,
// telephone::phoneLines().
//
// A line goes by two letters. The office and the state window's line cells name it A, B or C
// (A1.CestaB, A1.KolejB, A1.IKB, A1.SignalistaB: `letter`); the interlocking's cells and the boxes'
// controls name it D (line A), K (line B) or F (line C) (A1.NavKOd, A1.HrKDo, A1.ZavKSt, A8.NavK,
// A8.PakaZavK, A8.CisloK3: `boxLetter`). The office desk's own letters follow neither: its route
// knob and direction lock C serve line B, B line C; this table says which is whose.
//
// "Od" in a cell's name marks the side of a train coming from the line (an arrival, the entrance
// signal), "Do" that of one going to it (a departure, the exit signals); a trailing "St" marks the
// box's copy of an office cell (A1.NavKOdSt).
#include <array>
#include <span>

#include "core/desk.h"
#include "core/levers.h"
#include "core/refs.h"
#include "core/windows.h"

namespace core {

enum class Line { A, B, C };
inline constexpr std::array<Line, 3> AllLines = {Line::A, Line::B, Line::C};

// A train coming in from a line, or going out to it.
enum class Movement { Arrival, Departure };

// An end of the station as the platform view shows it: where a signal box stands, and with it the
// lines it works, their exit signals on the platform tracks and the shunting rows beyond it.
enum class Side { Left, Right };

using Cell = forms::SpinEdit* layouts::TA1::*;
using TextCell = forms::Edit* layouts::TA1::*;

// A level crossing of St.2 with a button on its desk: M on line B, A on line C. Its button opens
// it only while the route lock of the line it lies on rests.
struct LevelCrossing {
    char name;                              // as its button's caption names it: "M"
    Line line;                              // the line it lies on
    TextCell state;                         // "Otevřený", "Uzavíraný", "Uzavřený", "Otevíraný"
    Cell counter;                           // its closing (positive) or opening (negative) delay
    // Crossing M: counted down by the clock once the office released line B's route.
    Cell reopenDelay = nullptr;
};

// The arrivals or the departures of a line at the office and at its box.
struct LineMovement {
    Cell office;   // the office's consent window, 1 at rest to 5: A1.NavKOd
    Cell consent;  // the box's copy of the consent, 6 while it stands (the signal may clear): A1.NavKOdSt
    Cell block;    // the box's block window, 5 once a train has passed the signal: A1.HrKOd
    Ref<forms::Image> officeTag;  // the warning tag hung on the office's handle: A6.CedulkaKOd
    Ref<forms::Image> boxHandle;  // the box's block handle that gives the consent back: A8.PakaNavKOd
    Ref<forms::Image> boxTag;     // the warning tag hung on it: A8.CedulkaKOd
};

struct LineDef {
    Line line;
    char letter;     // at the office and in the state window's line cells: A, B, C
    char boxLetter;  // in the interlocking's cells and the boxes' controls: D, K, F
    Box box;         // the signal box at the line's end of the station

    LineMovement arrival, departure;
    Cell officeRouteLock;  // the office's window of the box's route lock: A1.ZavK
    Cell routeLock;        // the box's route lock, 5 while the route is locked: A1.ZavKSt
    Cell route;            // the track the office's direction lock has locked, 0 none: A1.CestaB
    Cell readout;          // the track the box's levers route the line to, as the clock reads them: A1.KolejB
    // Line A: the line consent A1.TSD, without which (6) no exit towards the line clears.
    Cell lineConsent = nullptr;

    TextCell lineEnd;                        // the isolated section where the line meets the station: A1.IKB
    std::array<TextCell, 4> entrySections;   // the sections a train from the line occupies into tracks 1 to 4
    TextCell exitSection;                    // the section a train leaving to the line occupies beyond the points
    TextCell entrance;                       // the entrance signal's aspect: A1.C06 (S)

    // The office desk.
    Ref<forms::Image> knob;           // the route knob: A6.KnoflikC
    Ref<forms::Image> directionLock;  // A6.ZavernikC, which locks the knob's track into `route`
    int directionLockNeutral;         // its neutral Left against A6.Blok
    desk::Key directionLockArrival;   // turned this way for an arrival, the other way for a departure
    // The office's lock (A6.KlicA, A6.KlicB) that stands for a consent in its position 3 and lets a
    // departure's consent be given only in its position 1; line B has none.
    Ref<forms::Image> officeLock;
    const desk::office::LockPlaces* officeLockPlaces = nullptr;
    Ref<forms::Image> departureLamp;   // shown while an exit towards the line is cleared: A6.OdjK
    Ref<forms::Image> callingOnCommand;  // the office's calling-on command for the entrance: A6.PNS
    // The office's plates that the box opens: the first where the box answers with the arrival
    // consent given, the second otherwise (St.1: A6.DestickaA, DestickaB).
    std::array<Ref<forms::Label>, 2> officePlates;

    // The signal box.
    forms::Timer* layouts::TA1::*signalman;  // the automatic signalman's timer: A1.SignalistaB
    Ref<forms::Image> routeLockHandle;       // A8.PakaZavK, which locks the route the levers set
    Ref<forms::Image> signalKey;             // A8.NavK
    int signalKeyNeutral;                    // its neutral Left against the box's key frame
    desk::Key entranceTurn;                  // the key turned this way clears the entrance, the other way an exit
    std::array<Ref<forms::Label>, 5> routeNumbers;  // the track of the locked route: A8.CisloK1 to A8.CisloK5
    Ref<forms::Label> boxPlate;              // the box's plate that the office's bell opens: A8.DestickaA
    std::array<Ref<forms::Image>, 2> boxBells;  // the box's bells that open `officePlates` (first, second)
    Ref<forms::Image> callingOnLamp;         // lit while the office's calling-on command is given: A8.PNS2
    // The level crossing the line's routes need closed before the box may lock them: line B's
    // crossing M, which lies on it.
    const LevelCrossing* routeLockCrossing = nullptr;

    const LineMovement& of(Movement m) const { return m == Movement::Arrival ? arrival : departure; }
    desk::Key exitTurn() const { return entranceTurn == desk::Key::Left ? desk::Key::Right : desk::Key::Left; }
    desk::Key directionLockDeparture() const {
        return directionLockArrival == desk::Key::Left ? desk::Key::Right : desk::Key::Left;
    }
};

// Lines A, B and C in this order.
const std::array<LineDef, 3>& lines();
const LineDef& line(Line l);
// The line the office calls A, B or C; throws std::out_of_range for any other letter.
const LineDef& lineByLetter(char letter);
// The lines of a box in the order of its desk's families (St.2: B, then C).
std::span<const Line> linesOf(Box b);
// The lines whose routes a route from this line's entrance runs through to: those at the other
// end of the station.
bool atOtherEnd(Line from, Line to);
// The end of the station a line is at: its box's.
Side sideOf(Line l);

// St.2's level crossings with a button, M and A, in the order of their buttons' family
// (A8.PZZM, A8.PZZA).
const std::array<LevelCrossing, 2>& levelCrossings();

// The route-number label of track 1 to 5 of a line's box; null for any other track and while the
// box's window does not exist.
forms::Label* routeNumber(Line l, int track);

// What sets the two signal boxes apart: the end of the station each stands at, and their block
// desks.
struct BoxDesk {
    Box box;
    Side side;
    forms::Form* (*window)();            // A7, A8
    forms::Timer* layouts::TA1::*drive;  // the box's block drive: A1.ZaverSt1, A1.ZaverSt2
    forms::CheckBox* layouts::TA1::*automatic;  // its automatic signalmen work: A1.KodSt1, A1.KodSt2
    Ref<forms::Image> blok;   // the block panel: the Tops of the desk's apparatus
    Ref<forms::Image> deska;  // the track diagram: the Tops of the section releases
    int sectionReleaseRest;   // their Top at rest against it
    Ref<forms::Image> ram;    // the key frame: the Lefts of the keys
    Ref<forms::Image> inductor;
    // The drive's sound commands: its start, and its end.
    const char* driveRewind;
    const char* drivePlay;
    const char* driveStop;
    const char* plateSound;  // an office plate opened by the box's signalman, heard in the office
    const char* inductorPressCode;
    const char* inductorReleaseCode;
};

const BoxDesk& boxDesk(Box b);

}  // namespace core
