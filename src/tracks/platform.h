#pragma once
// The five platform tracks of the platform view A5. Each track is a band of the track canvas with
// a row of ten vehicle slots (5, 6, 7, 8, 9, A, B, C, D, E from left to right), its exit signals
// at both ends, a stop marker, a destination board, order marks and the cells of its shunting
// engine; its occupant is the track cell of A1. Everything that puts trains on the tracks, moves
// them or reads them (the entry and exit runs, departures, written orders, the train panel and
// shunting) reaches a track through this one model.
//
//   const tracks::KolejPeronu k = tracks::kolej(3);
//   core::Chain(k.slots, -1).step();          // the row one pixel to the left
//   if (k.isEmpty(9)) ...                     // nothing stands in slot E
#include <array>
#include <cstdint>

#include "core/chain.h"
#include "forms/control.h"

namespace tracks {

inline constexpr int TrackCount = 5;
inline constexpr int SlotCount = 10;

// The bands from the top of the canvas down.
inline constexpr std::array<int, TrackCount> TracksTopToBottom = {4, 2, 1, 3, 5};

// A signal at one end of a track: its aspect cell and aspect list in A1, and its mast and lamps in
// the band. Track 5 has the shunting signal Se 1 at its left end (two lamps) and none at its right.
struct Navestidlo {
    forms::Edit* aspect = nullptr;
    forms::ListBox* list = nullptr;
    forms::Image* mast = nullptr;
    std::array<forms::Shape*, 4> lamps{};  // green, red, white, yellow; Se 1: white, blue

    bool exists() const { return aspect != nullptr; }
};

struct KolejPeronu {
    int number = 0;  // 1 to 5
    core::TrainImages slots{};
    // The buffer ends of the row: the left-end and right-end masts (track 5 measures its right end
    // against track 3's mast).
    forms::Image* leftEnd = nullptr;
    forms::Image* rightEnd = nullptr;
    // The signal towards lines B and C (left end) and towards line A (right end). Only tracks 1 to
    // 4 have exit signals; track 5 has Se 1 at its left end, which is no exit signal.
    Navestidlo left, right;
    bool hasExitSignals() const { return number >= 1 && number <= 4; }

    forms::Image* stop = nullptr;          // the stop marker; set while visible
    forms::Image* board = nullptr;         // the destination board
    forms::Edit* destination = nullptr;    // its destination text
    forms::Edit* orderLeft = nullptr;      // "L1" .. "L4" once an order took L out of use; none on 5
    forms::Edit* orderRight = nullptr;     // "S1" .. "S4" likewise for S
    // The shunting engine: "1" in slot 5, "10" in slot E, "0" none; white coupled, yellow alone.
    forms::Edit* engine = nullptr;
    forms::SpinEdit* moveState = nullptr;
    forms::SpinEdit* moveSpeed = nullptr;
    forms::Timer* moveLeft = nullptr;
    forms::Timer* moveRight = nullptr;

    forms::TextControl* occupant = nullptr;  // A1.Kolej1 .. A1.Kolej5: "Volná", a number, "posun.díl"

    // A slot is empty when its picture is the empty vehicle (as wide as A3.VozidloPrazdne).
    bool isEmpty(int slot) const;
};

// Whether n names a platform track.
inline bool isTrack(int64_t n) { return n >= 1 && n <= TrackCount; }

// Track n (1 to 5) of the current windows. Build it where it is used: a window may be re-created
// between two events.
KolejPeronu kolej(int n);

}  // namespace tracks
