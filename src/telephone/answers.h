#pragma once
// Answering a ringing line: the neighbour's message in the line cell is matched against every
// timetable row, the neighbour's sentence goes into the call display A6.G1 and the answers the
// player may give are offered in the answer group A6.I3.
#include <functional>
#include <string>
#include <vector>

#include "telephone/lines.h"
#include "timetable/grid.h"

namespace telephone {

// The two messages that ask for the player's decision.
enum class Offer { Nabidka, Predvidany };

// Which rows a call concerns: rows 1 to 16, in order, for which `said`, built from the row as it
// stands now, reads exactly as `text` (every character counts). Every row is compared; there is
// no early end and no tie-break.
std::vector<timetable::Row> rowsConcerned(const std::string& text, const std::function<std::string(timetable::Row)>& said);
// What the neighbour's message of `kind` says of a row: kind + " " + the row's train number.
std::function<std::string(timetable::Row)> messageOf(const std::string& kind);

// The caption of the accepting answer A6.I4 for the train in `row` offered on `line`, with the
// departure time the row holds now:
//   offer:               "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:45. Modrý."
//   predicted departure: "Vlak 1910 odjede z Kralína východu v 9:47. Rozumí, Lorenov"
std::string acceptanceCaption(Offer kind, const PhoneLine& line, timetable::Row row);

// The answer's matching on a ringing line, rows 1 to 16 for each kind of message in turn:
//  - an offer or predicted departure writes the departure time the neighbour quotes (now + the
//    row's minutes) into the row, appends the neighbour's sentence and offers "accept" (A6.I4)
//    and "refuse" (A6.I5);
//  - a departure notice or an arrival report appends the neighbour's sentence and offers the
//    acknowledgement (A6.I6).
// Every row that matches adds its sentence; the last one's answer stands. A row's minutes that are
// not a whole number fail, and the rest is not done.
void answerCall(const PhoneLine& line);

}  // namespace telephone
