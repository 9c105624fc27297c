#pragma once
// The signal keys and calling-on buttons of the signal boxes: St.2's NavK (line B) and NavF
// (line C) with the buttons PNS and PNFS, St.1's NavD (line A) with PNL. A key turned one way
// clears its line's entrance signal, the other way the exit of the routed track towards its line,
// by the aspect rules of signal_rules.h; it turns only while the box's route lock of its line
// stands locked. A calling-on button shows "PN" on its entrance signal while it is held, once the
// office has given its calling-on command.
#include <cstddef>

#include "core/desk.h"
#include "core/levers.h"
#include "forms/handlers.h"

namespace interlocking {

using core::Box;

// Signal key i of the box (St.2: NavK line B, NavF line C; St.1: NavD line A) turned one step
// `way` (Left or Right) as a drag past its threshold turns it, for the player and the automatic
// signalmen alike: from neutral it turns only where the office's consent for that way stands (6)
// and its block window is at rest (1), clearing the entrance (St.2: left, St.1: right) or the exit
// of the locked track (line A's exits only with the office's line consent); from the other side
// it comes back to neutral and returns that signal. Whether the key turned.
bool turnSignalKey(Box b, size_t i, core::desk::Key way);

// TA7/TA8.NavMouseDown / MouseMove / MouseUp: the player's drag of signal key i, taken only while
// the box's route lock of the key's line stands locked (5).
void pressSignalKey(Box b, size_t i, int x);
void moveSignalKey(Box b, size_t i, int x);
void releaseSignalKey(Box b, size_t i);

// TA7/TA8.PNMouseDown / MouseUp: calling-on button i (St.2: S, FS; St.1: L) pressed, which uses
// the office's command where it is given, and let go.
void pressCallingOn(Box b, size_t i);
void releaseCallingOn(Box b, size_t i);

void registerSignalKeys(forms::HandlerRegistry& r);

}  // namespace interlocking
