#pragma once
// The sound service: the media players of A1 and the commands that play them.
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

// Points the 22 players at their files in <data directory>/Data/Snd/ and opens them, in the
// table's order; the first that fails to open ends it with its failure.
void openPlayers(const std::string& dataDirectory);

// TA1.SoundButtonClick: the play and stop buttons of the players in the diagnostics window.
void soundButtonClick(forms::Control& sender);

}  // namespace core
