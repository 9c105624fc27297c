#pragma once
// The start of a game and the data directory it reads from.
#include <string>

namespace core {

// TA1.Start: opens the 22 sound players from <data directory>/Data/Snd/ in their order, then gives
// the equipment images of the office and the signal boxes their shared pictures. A failure ends it
// there: "Error 10St" is shown and the failure passed on.
void Start();

// The station's signals as a game starts: every entrance and exit signal at "Stůj", the shunting
// signal at "Posun zakázán".
void signalsAtStart();

// The data directory: the directory chosen in the options dialog (A0.C3), else the working
// directory at start.
std::string dataDirectory();

}  // namespace core
