// The table of lines A, B and C and of the two signal boxes at their ends.
#include "core/lines.h"

#include <stdexcept>
#include <string>

using layouts::TA1;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace core {

namespace {

using desk::Key;

// CrossingM below points at the first row, so M must stay at index 0. Crossing A names no
// reopening delay cell, so code that uses reopenDelay has to allow for its default.
constexpr std::array<LevelCrossing, 2> Crossings = {{
    {.name = 'M', .line = Line::B, .state = &TA1::PZM, .counter = &TA1::PZM2, .reopenDelay = &TA1::PZZOpen},
    {.name = 'A', .line = Line::C, .state = &TA1::PZA, .counter = &TA1::PZA2},
}};
// Line B's routes lock only with crossing M closed; the office's release of line B's route starts
// the crossing's reopening delay.
constexpr const LevelCrossing* CrossingM = &Crossings[0];

// These two lists repeat what the box field of each line's row says. Moving a line to another box
// means changing both, or linesOf and line(l).box will disagree.
constexpr std::array<Line, 1> LinesOfSt1 = {Line::A};
constexpr std::array<Line, 2> LinesOfSt2 = {Line::B, Line::C};

}  // namespace

// One row per line, in the order A, B, C that line() relies on for its index. Cells of A1 are
// given as bare members, to be applied to a window by the reader, while desk controls are paired
// with the address of their window pointer. That address stays valid when recreateGameWindows
// replaces the window behind it.
const std::array<LineDef, 3>& lines() {
    // Built once, on the first call, and shared by all callers. Fields a row leaves out keep their
    // defaults, and the lines do differ: only A names a lineConsent, B has no officeLock, and only
    // B has a routeLockCrossing. Lines B and C list the same four entry sections, so a change to
    // one of these cells concerns both.
    static const std::array<LineDef, 3> t = {{
        {.line = Line::A,
         .letter = 'A',
         .boxLetter = 'D',
         .box = Box::St1,
         .arrival = {.office = &TA1::NavDOd,
                     .consent = &TA1::NavDOdSt,
                     .block = &TA1::HrDOd,
                     .officeTag = {&A6, &TA6::CedulkaDOd},
                     .boxHandle = {&A7, &TA7::PakaNavDOd},
                     .boxTag = {&A7, &TA7::CedulkaDOd}},
         .departure = {.office = &TA1::NavDDo,
                       .consent = &TA1::NavDDoSt,
                       .block = &TA1::HrDDo,
                       .officeTag = {&A6, &TA6::CedulkaDDo},
                       .boxHandle = {&A7, &TA7::PakaNavDDo},
                       .boxTag = {&A7, &TA7::CedulkaDDo}},
         .officeRouteLock = &TA1::ZavD,
         .routeLock = &TA1::ZavDSt,
         .route = &TA1::CestaA,
         .readout = &TA1::KolejA,
         .lineConsent = &TA1::TSD,
         .lineEnd = &TA1::IKA,
         .entrySections = {&TA1::IK2, &TA1::IK4, &TA1::IK3, &TA1::IK5},
         .exitSection = &TA1::IK1,
         .entrance = &TA1::C03,
         .knob = {&A6, &TA6::KnoflikA},
         .directionLock = {&A6, &TA6::ZavernikA},
         .directionLockNeutral = desk::office::DirectionLockA,
         .directionLockArrival = Key::Left,
         .officeLock = {&A6, &TA6::KlicA},
         .officeLockPlaces = &desk::office::LockA,
         .departureLamp = {&A6, &TA6::OdjD},
         .callingOnCommand = {&A6, &TA6::PNL},
         .officePlates = {{{&A6, &TA6::DestickaA}, {&A6, &TA6::DestickaB}}},
         .signalman = &TA1::SignalistaA,
         .routeLockHandle = {&A7, &TA7::PakaZavD},
         .signalKey = {&A7, &TA7::NavD},
         .signalKeyNeutral = desk::NavD,
         .entranceTurn = Key::Right,
         .routeNumbers = {{{&A7, &TA7::CisloD1}, {&A7, &TA7::CisloD2}, {&A7, &TA7::CisloD3}, {&A7, &TA7::CisloD4}, {&A7, &TA7::CisloD5}}},
         .boxPlate = {&A7, &TA7::DestickaA},
         .boxBells = {{{&A7, &TA7::ZvonekB}, {&A7, &TA7::ZvonekA}}},
         .callingOnLamp = {&A7, &TA7::PNL2}},
        {.line = Line::B,
         .letter = 'B',
         .boxLetter = 'K',
         .box = Box::St2,
         .arrival = {.office = &TA1::NavKOd,
                     .consent = &TA1::NavKOdSt,
                     .block = &TA1::HrKOd,
                     .officeTag = {&A6, &TA6::CedulkaKOd},
                     .boxHandle = {&A8, &TA8::PakaNavKOd},
                     .boxTag = {&A8, &TA8::CedulkaKOd}},
         .departure = {.office = &TA1::NavKDo,
                       .consent = &TA1::NavKDoSt,
                       .block = &TA1::HrKDo,
                       .officeTag = {&A6, &TA6::CedulkaKDo},
                       .boxHandle = {&A8, &TA8::PakaNavKDo},
                       .boxTag = {&A8, &TA8::CedulkaKDo}},
         .officeRouteLock = &TA1::ZavK,
         .routeLock = &TA1::ZavKSt,
         .route = &TA1::CestaB,
         .readout = &TA1::KolejB,
         .lineEnd = &TA1::IKB,
         .entrySections = {&TA1::IK9, &TA1::IK7, &TA1::IK8, &TA1::IK6},
         .exitSection = &TA1::IK11,
         .entrance = &TA1::C06,
         .knob = {&A6, &TA6::KnoflikC},
         .directionLock = {&A6, &TA6::ZavernikC},
         .directionLockNeutral = desk::office::DirectionLockC,
         .directionLockArrival = Key::Right,
         .departureLamp = {&A6, &TA6::OdjK},
         .callingOnCommand = {&A6, &TA6::PNS},
         .officePlates = {{{&A6, &TA6::DestickaG}, {&A6, &TA6::DestickaF}}},
         .signalman = &TA1::SignalistaB,
         .routeLockHandle = {&A8, &TA8::PakaZavK},
         .signalKey = {&A8, &TA8::NavK},
         .signalKeyNeutral = desk::NavK,
         .entranceTurn = Key::Left,
         .routeNumbers = {{{&A8, &TA8::CisloK1}, {&A8, &TA8::CisloK2}, {&A8, &TA8::CisloK3}, {&A8, &TA8::CisloK4}, {&A8, &TA8::CisloK5}}},
         .boxPlate = {&A8, &TA8::DestickaA},
         .boxBells = {{{&A8, &TA8::ZvonekA}, {&A8, &TA8::ZvonekB}}},
         .callingOnLamp = {&A8, &TA8::PNS2},
         .routeLockCrossing = CrossingM},
        {.line = Line::C,
         .letter = 'C',
         .boxLetter = 'F',
         .box = Box::St2,
         .arrival = {.office = &TA1::NavFOd,
                     .consent = &TA1::NavFOdSt,
                     .block = &TA1::HrFOd,
                     .officeTag = {&A6, &TA6::CedulkaFOd},
                     .boxHandle = {&A8, &TA8::PakaNavFOd},
                     .boxTag = {&A8, &TA8::CedulkaFOd}},
         .departure = {.office = &TA1::NavFDo,
                       .consent = &TA1::NavFDoSt,
                       .block = &TA1::HrFDo,
                       .officeTag = {&A6, &TA6::CedulkaFDo},
                       .boxHandle = {&A8, &TA8::PakaNavFDo},
                       .boxTag = {&A8, &TA8::CedulkaFDo}},
         .officeRouteLock = &TA1::ZavF,
         .routeLock = &TA1::ZavFSt,
         .route = &TA1::CestaC,
         .readout = &TA1::KolejC,
         .lineEnd = &TA1::IKC,
         .entrySections = {&TA1::IK9, &TA1::IK7, &TA1::IK8, &TA1::IK6},
         .exitSection = &TA1::IK10,
         .entrance = &TA1::C09,
         .knob = {&A6, &TA6::KnoflikB},
         .directionLock = {&A6, &TA6::ZavernikB},
         .directionLockNeutral = desk::office::DirectionLockB,
         .directionLockArrival = Key::Right,
         .officeLock = {&A6, &TA6::KlicB},
         .officeLockPlaces = &desk::office::LockB,
         .departureLamp = {&A6, &TA6::OdjF},
         .callingOnCommand = {&A6, &TA6::PNFS},
         .officePlates = {{{&A6, &TA6::DestickaE}, {&A6, &TA6::DestickaD}}},
         .signalman = &TA1::SignalistaC,
         .routeLockHandle = {&A8, &TA8::PakaZavF},
         .signalKey = {&A8, &TA8::NavF},
         .signalKeyNeutral = desk::NavF,
         .entranceTurn = Key::Left,
         .routeNumbers = {{{&A8, &TA8::CisloF1}, {&A8, &TA8::CisloF2}, {&A8, &TA8::CisloF3}, {&A8, &TA8::CisloF4}, {&A8, &TA8::CisloF5}}},
         .boxPlate = {&A8, &TA8::DestickaB},
         .boxBells = {{{&A8, &TA8::ZvonekC}, {&A8, &TA8::ZvonekD}}},
         .callingOnLamp = {&A8, &TA8::PNFS2}},
    }};
    return t;
}

// Indexes by the enumerator's value without a check, so the rows must stand in the enumerators'
// order and a value outside the table must not be passed.
const LineDef& line(Line l) { return lines()[size_t(l)]; }

// Searches by the line's own letter, not by boxLetter, and is case sensitive: 'A' finds line A,
// while 'D', its box letter, throws.
const LineDef& lineByLetter(char letter) {
    for (const LineDef& l : lines())
        if (l.letter == letter) return l;
    // An unknown letter ends in an exception rather than a default row, so callers taking letters
    // from elsewhere must be ready for it.
    throw std::out_of_range(std::string("no line ") + letter);
}

// The span points into constant tables that last as long as the program, so it may be kept.
// Box::St1 gives line A alone, St2 gives B and then C.
std::span<const Line> linesOf(Box b) {
    if (b == Box::St1) return LinesOfSt1;
    return LinesOfSt2;
}

// Compares the boxes, not the lines: from A to B is true, since St.1 and St.2 differ, while from B
// to C is false, since both belong to St.2. The order of the arguments does not matter.
bool atOtherEnd(Line from, Line to) { return line(from).box != line(to).box; }

// Follows the line to its box and the box to its side: A gives Right through St.1, B and C give
// Left through St.2.
Side sideOf(Line l) { return boxDesk(line(l).box).side; }

const std::array<LevelCrossing, 2>& levelCrossings() { return Crossings; }

// Tracks count from 1 and the array from 0, so track 3 of line A gives CisloD3 at index 2.
// Anything outside 1 to 5 gives null, which callers must test. The label belongs to the present
// window, so the pointer should not be kept across recreateGameWindows.
forms::Label* routeNumber(Line l, int track) {
    if (track < 1 || track > 5) return nullptr;
    return line(l).routeNumbers[size_t(track - 1)]();
}

// Both descriptions are built on the first call, whichever box is asked for, and live until the
// program ends. The references returned can therefore be kept, unlike the windows and controls
// reached through them.
const BoxDesk& boxDesk(Box b) {
    // The window is a function, not a stored pointer, because A7 is replaced when a game is ended.
    // Each call reads the pointer as it is then, whereas a copy taken here would go on naming the
    // destroyed window.
    static const BoxDesk st1{.box = Box::St1,
                             .side = Side::Right,
                             .window = [] { return static_cast<forms::Form*>(A7); },
                             .drive = &TA1::ZaverSt1,
                             .automatic = &TA1::KodSt1,
                             .blok = {&A7, &TA7::Blok},
                             .deska = {&A7, &TA7::E0},
                             .sectionReleaseRest = desk::box::SectionReleaseSt1,
                             .ram = {&A7, &TA7::Ram},
                             .inductor = {&A7, &TA7::Induktor},
                             .driveRewind = "ZaverSt1Rewind",
                             .drivePlay = "ZaverSt1Play",
                             .driveStop = "ZaverSt1Stop",
                             .plateSound = "DestickaSt1Play",
                             .inductorPressCode = "A7I-A",
                             .inductorReleaseCode = "A7I-B"};
    // Mirrors St.1 field by field, so a field added to one usually needs its counterpart here. The
    // names do not always match: deska is the control E0 on A7 but Deska on A8. The drive and
    // automatic cells sit on A1 for both boxes.
    static const BoxDesk st2{.box = Box::St2,
                             .side = Side::Left,
                             .window = [] { return static_cast<forms::Form*>(A8); },
                             .drive = &TA1::ZaverSt2,
                             .automatic = &TA1::KodSt2,
                             .blok = {&A8, &TA8::Blok},
                             .deska = {&A8, &TA8::Deska},
                             .sectionReleaseRest = desk::box::SectionReleaseSt2,
                             .ram = {&A8, &TA8::Ram},
                             .inductor = {&A8, &TA8::Induktor},
                             .driveRewind = "ZaverSt2Rewind",
                             .drivePlay = "ZaverSt2Play",
                             .driveStop = "ZaverSt2Stop",
                             .plateSound = "DestickaSt2Play",
                             .inductorPressCode = "A8I-A",
                             .inductorReleaseCode = "A8I-B"};
    // Any value other than St1 falls to St.2, as in levers and linesOf; a third box would have to
    // be added in each of them.
    return b == Box::St1 ? st1 : st2;
}

}  // namespace core
