#pragma once
// Positions of the interlocking equipment that several parts of the program read or write, each
// measured from a base picture of its window that nothing moves: the office desk's A6.Blok, the
// signal boxes' desks A7.Blok and A8.Blok and their key frames A7.Ram and A8.Ram. (The levers of
// the signal boxes stand against their chain images: core/levers.h.)
//
// A key of a signal box and a direction lock of the office stand at their neutral Left, turned
// right 4 px left of it or turned left 19 px left of it (the turned pictures are wider); their
// position is their state, and every reader and writer goes through keyAt and setKey.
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

// St.2's block handles count as pressed while they stand lower than the desk's Top + 339, its
// route-lock handles lower than its Top + 341.
inline constexpr int St2BlockHandlePressed = 339;
inline constexpr int St2RouteLockHandlePressed = 341;
// A bell of a signal box is held while it stands at its desk's Top + 281.
inline constexpr int BellHeld = 281;
// The office's lock keys A6.KlicA and A6.KlicB in their position 3: Left A6.Blok + 468 and + 968,
// Top A6.Blok + 196.
inline constexpr int KlicAPosition3 = 468;
inline constexpr int KlicBPosition3 = 968;
inline constexpr int KlicPosition3Top = 196;

}  // namespace core::desk
