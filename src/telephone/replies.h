#pragma once
// The neighbours' replies to the player's message: the neighbour at the other end of a connected
// line answers at once in the call display, by the line's working and the kind of message, and
// acts on the line's sections and the timetable rows.
#include "telephone/lines.h"

namespace telephone {

// OdpovedSousedaA, OdpovedSousedaB, OdpovedSousedaC: the reply on one line, after an empty line in
// the call display. A message the line's working does not answer, or whose condition does not
// hold, gets silence. Guarded with "Error A6T-SA" ("SB", "SC").
void OdpovedSouseda(const PhoneLine& line);

}  // namespace telephone
