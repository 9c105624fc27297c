#pragma once
// A signal box's lever frame in its window (St.1 in A7, St.2 in A8): its levers thrown and its
// route and shunting keys turned by the player's presses and drags, under the locking of
// locking.h. One routine serves both boxes; a FrameDef holds what differs.
//
// The frame's state is its images' positions and nothing else: the handles' Tops against their
// chains, the keys' Lefts against the key frame (A7.Ram, A8.Ram). Program-wide are only the throw
// direction that carries a lever's press to its release (one value for both frames) and each box's
// key drag (key_drag.h).
#include <span>

#include "forms/control.h"
#include "interlocking/key_drag.h"
#include "interlocking/locking.h"

namespace interlocking {

struct FrameDef {
    Box box;
    const Locking& locking;
    std::span<const int> routeKeyLefts;     // neutral Lefts against the key frame
    std::span<const int> shuntingKeyLefts;
    const char* leverCode;  // the lever handlers' failure codes: "80Pk5-Md"
    const char* keyCode;    // the key handlers': "A8Zav3-B", "A8Se1-A"
};

const FrameDef& st1Frame();
const FrameDef& st2Frame();
const FrameDef& frameOf(Box b);

enum class KeyKind { Route, Shunting };

// The frame's images, cells and labels; null while the window does not exist.
forms::Image* keyImage(Box b, KeyKind kind, int k);
int keyNeutralLeft(Box b, KeyKind kind, int k);  // on the window, the key frame's Left included
forms::SpinEdit* keyThreshold(Box b, KeyKind kind, int k);
// Whether a route key of the line (one its routes are on, by the box's locking table) stands
// turned. The route-lock handles and the box's drive lock a route only then.
bool lineRouteKeyTurned(Line l);

// The frame's state as its images show it, and the frame put into a state (its levers at their
// ends or held, its keys at their positions; for tests and the automatic signalmen).
FrameState readFrame(Box b);
void writeFrame(const FrameState& s);

// The keys of a box dragged by the player share one remembered pointer X: the route keys, the
// shunting keys and (later) the signal keys.
KeyDrag& keyDrag(Box b);

// The throw direction carried from a lever's press to its release: 0 none, 1 towards the reversed
// end, 2 towards the normal end.
int& throwDirection();

// The player's hand on the frame.
void pressLever(Box b, int n);
void releaseLever(Box b, int n);
void pressKey(Box b, KeyKind kind, int k, int x);
void moveKey(Box b, KeyKind kind, int k, int x);
void releaseKey(Box b, KeyKind kind, int k);

}  // namespace interlocking
