#pragma once
#include "platform/handlers.h"

namespace timetable {

// Registers the timetable window's handlers and puts the built-in timetable's announce step and
// row fillers into the clock tick.
void registerTimetable(forms::HandlerRegistry& r);

}  // namespace timetable
