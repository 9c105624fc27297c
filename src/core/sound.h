#pragma once
// The sound service and the dressing of the equipment at the start of a game.
#include <string>
#include <vector>

#include "forms/control.h"

namespace core {

// TA1.Zvuk: plays, stops or rewinds one media player of A1 by a command text ("TelefonPlay",
// "ZaverSt2Stop"). Does nothing while A1.Zvuky is off, for a text that matches no command exactly,
// and for a player that is not open (no game started yet).
void Zvuk(const std::string& command);

// The 31 commands, in the table's order (for tests and the diagnostics window).
std::vector<std::string> soundCommands();

// TA1.Start: opens the 22 players from <data directory>/Data/Snd/ in their order, then gives the
// equipment images of the office and the signal boxes their shared pictures. A failure ends it
// there: "Error 10St" is shown and the failure passed on.
void Start();

// TA1.SoundButtonClick: the play and stop buttons of the players in the diagnostics window.
void soundButtonClick(forms::Control& sender);

// The data directory: the directory chosen in the options dialog (A0.C3), else the working
// directory at start.
std::string dataDirectory();

}  // namespace core
