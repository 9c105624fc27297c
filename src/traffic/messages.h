#pragma once
// The messages with which a neighbour rings: a kind and a train number joined by one blank, as the
// line's telephone cell (A1.ZpravaA, A1.ZpravaB, A1.ZpravaC) holds it while the call waits. The
// telephone answers by matching the cell's whole text against these.
#include <string>

namespace traffic {

namespace kinds {
inline const std::string NabidkaVlaku = "Nabídka vlaku";               // an offer ("Telefonika")
inline const std::string PredvidanyOdjezd = "Předvídaný odjezd";       // a predicted departure ("Poloautoblok")
inline const std::string OznameniOdjezdu = "Oznámení odjezdu";         // the neighbour's train has left
inline const std::string TelefonickaOdhlaska = "Telefonická odhláška";  // our train has arrived there
}  // namespace kinds

inline std::string message(const std::string& kind, const std::string& number) { return kind + " " + number; }

}  // namespace traffic
