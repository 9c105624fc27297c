#pragma once
// The aspects of the station's main signals, as the signal boxes clear and return them: the
// entrance signals L (line A), S (line B) and FS (line C) and the exit signals of tracks 1 to 4,
// L1 to L4 towards lines B and C and S1 to S4 towards line A. The signal keys and the automatic
// signalmen work them through these four rules alone.
//
// Each rule is a few guarded rewrites of the aspect cells: a cell is rewritten only from the
// texts named, so that "PN", "Porucha" and whatever else stands there is left alone. A route that
// enters from one line and leaves to another over the same track (the two lines' direction locks
// on one track 1 to 4) is a through route: its entrance announces the exit's aspect. A line's
// entrance signal, direction lock and departure lamp are its row of core/lines.h.
#include "core/lines.h"

namespace interlocking::signals {

using core::Line;

// The entrance signal of a line cleared: from "Stůj" only, to the aspect that announces stop at
// the exit ("40 a výstraha", "Výstraha" for S on track 3); then, on a through route, "40 a 40"
// where one of the onward line's four exits already shows its proceed aspect.
void clearEntrance(Line from);
// The entrance signal back to "Stůj" from any proceed aspect.
void returnEntrance(Line from);
// Whether the entrance signal shows a proceed aspect, one that returnEntrance puts back.
bool entranceCleared(Line from);

// The exit of track 1 to 4 towards a line cleared: the office's departure lamp of the line
// shown, the exit "Stůj" -> its proceed aspect ("40 a volno", "Volno" for L3 towards line B),
// and an entrance that enters over this track on a through route upgraded from announcing stop to
// announcing the exit ("40 a 40", "40 a volno" before L3's "Volno"). Another track (0, 5) only
// shows the lamp.
void clearExit(Line towards, int track);
// The exit of track 1 to 4 back to "Stůj": the departure lamp out, the exit's proceed aspect ->
// "Stůj", and an entrance that announced it back to announcing stop.
void returnExit(Line towards, int track);
// Whether the exit of track 1 to 4 towards a line shows its proceed aspect, which returnExit puts
// back.
bool exitCleared(Line towards, int track);

// The calling-on aspect of an entrance signal, shown only over "Stůj" and put back to "Stůj".
void showCallingOn(Line from);
void endCallingOn(Line from);

// The track the office's direction lock of a line has locked (0 none).
int lockedTrack(Line l);

}  // namespace interlocking::signals
