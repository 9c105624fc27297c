// The file-train list is program-wide: it outlives a game and goes back to empty only with the
// program (or the reset of the program-wide state between tests).
#include "forms/program_state.h"
#include "timetable/register.h"
#include "timetable/file/timetable_file.h"

namespace timetable {

void registerFileTrainReset() { forms::ProgramState::global().add("file-train list", clearFileTrains); }

}  // namespace timetable
