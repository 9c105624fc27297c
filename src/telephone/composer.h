#pragma once
// The player's own messages: on a connected line the player chooses a kind of message in A6.G2,
// a train by its label and, for the kinds that carry a time, the minutes with A6.G4; the message
// shows in the call display A6.G1 and its time in A6.G3. "Sdělit" tells it to the neighbour of
// every connected line, who replies at once.
#include <string>

#include "forms/control.h"

namespace telephone {

// The eight kinds of message, as A6.G2 lists them.
namespace zpravy {
inline const std::string NabidkaVlaku = "Nabídka vlaku";
inline const std::string PredvidanyOdjezd = "Předvídaný odjezd";
inline const std::string OznameniOdjezdu = "Oznámení odjezdu";
inline const std::string TelefonickaOdhlaska = "Telefonická odhláška";
inline const std::string RuseniNabidky = "Rušení nabídky vlaku";
inline const std::string RuseniPredvidanehoOdjezdu = "Rušení předvíd.odjezdu";
inline const std::string ZavedeniTelefoniky = "Zavedení telefoniky";
inline const std::string OdvolaniTelefoniky = "Odvolání telefoniky";
}  // namespace zpravy

// The train the player last chose with a train label. Nothing clears it: it outlives a game.
std::string& VybranyVlak();
// Registers the selected train with the program-wide state, empty at program start.
void registerComposerState();
// The kind chosen in A6.G2; empty while none is chosen (a new office view has none).
std::string vybranyDruh();

// TA6.G2Click: a kind is chosen.
void chooseKind(forms::Control& sender);
// TA6.G7Click ... TA6.I2Click: the train label of row 1 ... 16 is clicked.
void chooseTrain(int row);
// TA6.G4Change: the minutes moved.
void minutesChanged(forms::Control& sender);
// TA6.G5Click, "Sdělit".
void tellMessage(forms::Control& sender);

}  // namespace telephone
