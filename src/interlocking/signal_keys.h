#pragma once
// The signal keys and calling-on buttons of the signal boxes: St.2's NavK (line B) and NavF
// (line C) with the buttons PNS and PNFS, St.1's NavD (line A) with PNL. A key turned one way
// clears its line's entrance signal, the other way the exit of the routed track towards its line,
// by the aspect rules of signal_rules.h; it turns only while the box's route lock of its line
// stands locked. A calling-on button shows "PN" on its entrance signal while it is held, once the
// office has given its calling-on command.

#include "forms/handlers.h"

namespace interlocking {

void registerSignalKeys(forms::HandlerRegistry& r);

}  // namespace interlocking
