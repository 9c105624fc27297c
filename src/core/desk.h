#pragma once
// Positions of the interlocking equipment that several parts of the program read or write, each
// measured from a base picture of its window that nothing moves: the office desk's A6.Blok, the
// signal boxes' desks A7.Blok and A8.Blok and their key frames A7.Ram and A8.Ram. (The levers of
// the signal boxes stand against their chain images: core/levers.h.)
//
// A key of a signal box and a direction lock of the office stand at their neutral Left, turned
// right 4 px left of it or turned left 19 px left of it (the turned pictures are wider); their
// position is their state, and every reader and writer goes through keyAt and setKey.
#include <array>

#include "forms/control.h"
#include "layouts/A3_layout.h"

namespace core::desk {

enum class Key { Neutral, Left, Right, Astray };

inline constexpr int KeyTurnedRight = -4;
inline constexpr int KeyTurnedLeft = -19;

// The position of a key whose neutral Left is `neutral`; Astray where no position puts it.
constexpr Key keyAt(int left, int neutral) {
    if (left == neutral) return Key::Neutral;
    if (left == neutral + KeyTurnedRight) return Key::Right;
    if (left == neutral + KeyTurnedLeft) return Key::Left;
    return Key::Astray;
}

// The Left of a key at a position (Neutral, Left or Right).
constexpr int keyLeft(int neutral, Key k) {
    return neutral + (k == Key::Right ? KeyTurnedRight : k == Key::Left ? KeyTurnedLeft : 0);
}

// The pictures of the store A3 that a kind of key shows at neutral, turned left and turned right.
struct KeyPictures {
    forms::Image* layouts::TA3::*neutral;
    forms::Image* layouts::TA3::*left;
    forms::Image* layouts::TA3::*right;
};
// The signal boxes' route, shunting and signal keys.
inline constexpr KeyPictures BoxKey{.neutral = &layouts::TA3::Klicka0, .left = &layouts::TA3::KlickaL, .right = &layouts::TA3::KlickaP};
// The office's direction locks.
inline constexpr KeyPictures DirectionLock{
    .neutral = &layouts::TA3::Zavernik0, .left = &layouts::TA3::ZavernikL, .right = &layouts::TA3::ZavernikP};

// Puts a key at a position (Neutral, Left or Right): its picture first, then its Left.
void setKey(forms::Image& key, int neutral, Key k, const KeyPictures& pictures);

// The signal keys' neutral Lefts against their box's key frame (A8.Ram, A7.Ram).
inline constexpr int NavK = 196;
inline constexpr int NavF = 427;
inline constexpr int NavD = 1994;

// A key's neutral picture is 19 px wide, the turned ones wider (42 px): a key whose image has the
// neutral width stands at neutral, whatever its Left.
inline constexpr int KeyNeutralWidth = 19;
// A bell of a signal box or of the office rests at its desk's Top + 279 and is held while it
// stands at + 281.
inline constexpr int BellRest = 279;
inline constexpr int BellHeld = 281;
// The office's lock keys A6.KlicA and A6.KlicB in their position 3: Left A6.Blok + 468 and + 968,
// Top A6.Blok + 196.
inline constexpr int KlicAPosition3 = 468;
inline constexpr int KlicBPosition3 = 968;
inline constexpr int KlicPosition3Top = 196;

// The office desk, against A6.Blok (the calling-on commands against the track diagram A6.Deska).
namespace office {

// Block handles rest at their partner's Top: the two wide handles of line A at +339, the others
// at +341. A press stands a handle 2 px lower, an accepted press 7 px lower.
inline constexpr int HandleRefused = 2;
inline constexpr int HandlePressed = 7;

// The inductors rest at +234 and stand at +236 while pressed or turned by the drive.
inline constexpr int InductorRest = 234;
inline constexpr int InductorDown = 236;

// Emergency buttons rest at +288 and are pushed up to +286.
inline constexpr int EmergencyRest = 288;
inline constexpr int EmergencyHeld = 286;

// Emergency releases rest at +455 and stand at +453 while pressed; sealed, they are 26 high.
inline constexpr int ReleaseRest = 455;
inline constexpr int ReleasePressed = 453;
inline constexpr int ReleaseSealedHeight = 26;

// Warning tags hang 27 px (line A) or 25 px (lines B and C) below their handle's Top.
inline constexpr int TagBelowHandleA = 27;
inline constexpr int TagBelowHandle = 25;

// The locks A6.KlicA and A6.KlicB: position 1 at Left +450 (+950), positions 2 and 3 at their
// position 3's Left; position 2 stands upright at Top +178, positions 1 and 3 lie at Top +196.
struct LockPlaces {
    int position1Left;
    int turnedLeft;
    int keyHungLeft;      // the key on its hook
    int keyInsertedLeft;  // the key in the lock
};
inline constexpr LockPlaces LockA{.position1Left = 450, .turnedLeft = KlicAPosition3, .keyHungLeft = 440, .keyInsertedLeft = 520};
inline constexpr LockPlaces LockB{.position1Left = 950, .turnedLeft = KlicBPosition3, .keyHungLeft = 940, .keyInsertedLeft = 860};
inline constexpr int LockUprightTop = 178;
inline constexpr int LockLyingTop = KlicPosition3Top;
inline constexpr int KeyHungTop = 128;
inline constexpr int KeyInsertedTop = 247;

// Route knobs: Tops from +769 to +809 in steps of 4; the middle +785 means no track.
inline constexpr int KnobStep = 4;
inline constexpr int KnobTrack5 = 769;
inline constexpr int KnobTrack3 = 777;
inline constexpr int KnobMiddle = 785;
inline constexpr int KnobLowest = 809;

// The knob's places that stand for a track, from the top down; the others (the middle +785 and
// the places between the tracks) stand for none.
struct KnobPlace {
    int top;
    int track;
};
inline constexpr std::array<KnobPlace, 5> KnobTracks = {{
    {.top = KnobTrack5, .track = 5}, {.top = KnobTrack3, .track = 3}, {.top = 793, .track = 1}, {.top = 801, .track = 2}, {.top = KnobLowest, .track = 4},
}};
// The track a route knob at Top `top` stands on; 0 for none.
constexpr int knobTrack(int top) {
    for (const KnobPlace& p : KnobTracks)
        if (p.top == top) return p.track;
    return 0;
}
// The Top of a knob standing on a track (any other number: the middle).
constexpr int knobTop(int track) {
    for (const KnobPlace& p : KnobTracks)
        if (p.track == track) return p.top;
    return KnobMiddle;
}

// The direction locks' neutral Lefts; turned, they stand as the keys do (keyAt, setKey).
inline constexpr int DirectionLockA = 269;
inline constexpr int DirectionLockB = 1115;
inline constexpr int DirectionLockC = 1576;

// The calling-on commands against A6.Deska.Top: L at +328, S and FS at +63; given, 2 px lower.
inline constexpr int CallingOnLRest = 328;
inline constexpr int CallingOnRest = 63;
inline constexpr int CallingOnTravel = 2;

}  // namespace office

// The sealed emergency releases of block fields, on the office desk and in the signal boxes: 26 px
// high while sealed; at rest at their desk's Top + 455, armed 2 px above.
using office::ReleaseRest;
using office::ReleaseSealedHeight;
inline constexpr int ReleaseArmedBy = office::ReleaseRest - office::ReleasePressed;

// A calling-on button, on the office desk and in the signal boxes, stands 2 px lower while pressed.
inline constexpr int CallingOnPressed = office::CallingOnTravel;

// The signal boxes' block desks, against their block panels A7.Blok and A8.Blok.
namespace box {

// Handles rest at their partner's Top and move as the office's do; a warning tag hangs 27 px below
// its handle's Top, as on line A of the office desk. The inductor moves as the office's.
//
// The block handles rest at the block panel's Top + 339, the route-lock handles 2 px lower at
// + 341; St.2's handles count as held while they stand lower than their rest.
inline constexpr int BlockHandleRest = 339;
inline constexpr int RouteLockRest = 341;
inline constexpr int RouteLockBelowBlockHandles = RouteLockRest - BlockHandleRest;
using office::HandlePressed;
using office::HandleRefused;
using office::InductorDown;
using office::InductorRest;
inline constexpr int TagBelowHandle = office::TagBelowHandleA;
// The block releases are 39 px high while sealed.
inline constexpr int BlockReleaseSealedHeight = 39;
// The section releases rest at St.2's track diagram A8.Deska + 390 and St.1's A7.E0 + 392, 2 px
// lower while pressed.
inline constexpr int SectionReleaseSt2 = 390;
inline constexpr int SectionReleaseSt1 = 392;
inline constexpr int SectionReleasePressed = 2;

}  // namespace box

}  // namespace core::desk
