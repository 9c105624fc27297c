#pragma once
// Places of the office desk's equipment, each measured from the desk's base picture A6.Blok (Tops
// from its Top, Lefts from its Left; the calling-on commands from the track diagram A6.Deska).
// Nothing moves the base pictures, so every place is also a fixed value of the layout.
namespace interlocking::office {

// Block handles rest at their partner's Top: the two wide handles of line A at +339, the others
// at +341. A press stands a handle 2 px lower; an accepted press 7 px lower.
inline constexpr int HandleRefused = 2;
inline constexpr int HandlePressed = 7;

// The inductors rest at +234 and stand at +236 while pressed or turned by the drive.
inline constexpr int InductorRest = 234;
inline constexpr int InductorDown = 236;

// Bells rest at +279 and stand at +281 while held.
inline constexpr int BellRest = 279;
inline constexpr int BellHeld = 281;

// Emergency buttons rest at +288 and are pushed up to +286.
inline constexpr int EmergencyRest = 288;
inline constexpr int EmergencyHeld = 286;

// Emergency releases rest at +455 and stand at +453 while pressed.
inline constexpr int ReleaseRest = 455;
inline constexpr int ReleasePressed = 453;
inline constexpr int ReleaseSealedHeight = 26;

// Warning tags hang 27 px (line A) or 25 px (lines B and C) below their handle's Top.
inline constexpr int TagBelowHandleA = 27;
inline constexpr int TagBelowHandle = 25;

// Desk plates: Height 1 closed, 85 open.
inline constexpr int PlateClosed = 1;
inline constexpr int PlateOpen = 85;

// The locks A6.KlicA and A6.KlicB: position 1 at Left +450 (+950), positions 2 and 3 at +468
// (+968); position 2 stands upright at Top +178, positions 1 and 3 lie at Top +196.
struct LockPlaces {
    int position1Left;
    int turnedLeft;
    int keyHungLeft;      // the key on its hook
    int keyInsertedLeft;  // the key in the lock
};
inline constexpr LockPlaces LockA{.position1Left = 450, .turnedLeft = 468, .keyHungLeft = 440, .keyInsertedLeft = 520};
inline constexpr LockPlaces LockB{.position1Left = 950, .turnedLeft = 968, .keyHungLeft = 940, .keyInsertedLeft = 860};
inline constexpr int LockUprightTop = 178;
inline constexpr int LockLyingTop = 196;
inline constexpr int KeyHungTop = 128;
inline constexpr int KeyInsertedTop = 247;

// Route knobs: Tops from +769 to +809 in steps of 4; the middle +785 means no track.
inline constexpr int KnobStep = 4;
inline constexpr int KnobTrack5 = 769;
inline constexpr int KnobTrack3 = 777;
inline constexpr int KnobMiddle = 785;
inline constexpr int KnobLowest = 809;

// The track a route knob at Top `top` (from A6.Blok.Top) stands on: 5, 3, 1, 2, 4 from the top
// down; 0 in the middle and between the tracks.
constexpr int knobTrack(int top) {
    switch (top) {
        case 769: return 5;
        case 777: return 3;
        case 793: return 1;
        case 801: return 2;
        case 809: return 4;
        default: return 0;
    }
}

// Direction locks: neutral Lefts +269, +1115, +1576; a turned lock stands 4 px (right) or 19 px
// (left) further left.
inline constexpr int DirectionLockA = 269;
inline constexpr int DirectionLockB = 1115;
inline constexpr int DirectionLockC = 1576;
inline constexpr int TurnedRight = -4;
inline constexpr int TurnedLeft = -19;

// The calling-on commands against A6.Deska.Top: L at +328 (pressed +330), S and FS at +63 (+65).
inline constexpr int CallingOnLRest = 328;
inline constexpr int CallingOnRest = 63;
inline constexpr int CallingOnTravel = 2;

}  // namespace interlocking::office
