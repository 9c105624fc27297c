// The file-train list is program-wide: it outlives a game and goes back to empty only with the
// program (or the reset of the program-wide state between tests). So are the vehicle pictures a
// game has decoded, which the game page forgets at each start and end of a game.
#include "forms/program_state.h"
#include "timetable/register.h"
#include "timetable/file/timetable_file.h"

namespace timetable {

void registerFileTrainReset() {
    forms::ProgramState::global().add("file-train list", clearFileTrains);
    forms::ProgramState::global().add("vehicle pictures", forgetVehiclePictures);
}

}  // namespace timetable
