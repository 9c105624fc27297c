#pragma once
#include "forms/handlers.h"

namespace timetable {

// Registers the handlers of the timetable window and puts the timetable's steps into the clock
// tick: the built-in timetable's announce step and row fillers, the timetable file's due marker
// and row filler.
void registerTimetable(forms::HandlerRegistry& r);

// Registers the file-train list with the program-wide state (it lives for the program run).
void registerFileTrainReset();

}  // namespace timetable
