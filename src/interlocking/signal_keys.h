#pragma once
// The signal keys and calling-on buttons of the signal boxes: St.2's NavK (line B) and NavF
// (line C) with the buttons PNS and PNFS, St.1's NavD (line A) with PNL. A key turned one way
// clears its line's entrance signal, the other way the exit of the routed track towards its line,
// by the aspect rules of signal_rules.h; it turns only while the box's route lock of its line
// stands locked. A calling-on button shows "PN" on its entrance signal while it is held, once the
// office has given its calling-on command.
#include <cstddef>

#include "core/levers.h"
#include "forms/handlers.h"

namespace interlocking {

using core::Box;

// TA7/TA8.PNMouseDown / MouseUp: calling-on button i (St.2: S, FS; St.1: L) pressed, which uses
// the office's command where it is given, and let go.
void pressCallingOn(Box b, size_t i);
void releaseCallingOn(Box b, size_t i);

void registerSignalKeys(forms::HandlerRegistry& r);

}  // namespace interlocking
