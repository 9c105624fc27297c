#pragma once
// St.2's level crossings M and A, each worked by one button on the box's desk; the button for the
// track-circuit supply fault of crossing A, which only moves; and the signal boxes' shunting
// consents, which send a shunting engine waiting beyond the station's end back onto the track the
// box routes its line to.
//
// A crossing's state is its cell (A1.PZM, A1.PZA: "Otevřený", "Uzavíraný", "Uzavřený",
// "Otevíraný") and its delay counter (A1.PZM2, A1.PZA2), which the clock tick counts towards 0;
// these and the line each crossing lies on are the table of lines' (core::levelCrossings).

#include "forms/handlers.h"

namespace interlocking {

void registerCrossings(forms::HandlerRegistry& r);

}  // namespace interlocking
