#pragma once
// St.2's level crossings M and A, each worked by one button on the box's desk; the button for the
// track-circuit supply fault of crossing A, which only moves; and the signal boxes' shunting
// consents, which send a shunting engine waiting beyond the station's end back onto the track the
// box routes its line to.
//
// A crossing's state is its cell (A1.PZM, A1.PZA: "Otevřený", "Uzavíraný", "Uzavřený",
// "Otevíraný") and its delay counter (A1.PZM2, A1.PZA2), which the clock tick counts towards 0;
// these and the line each crossing lies on are the table of lines' (core::levelCrossings).

#include "core/lines.h"
#include "forms/handlers.h"

namespace interlocking {

void registerCrossings(forms::HandlerRegistry& r);

// A crossing starts closing (the clock closes it 40 ticks later) or opening (5 ticks later): its
// button, or line B's signalman for crossing M.
void startClosing(const core::LevelCrossing& c);
void startOpening(const core::LevelCrossing& c);

}  // namespace interlocking
