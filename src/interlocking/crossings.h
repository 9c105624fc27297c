#pragma once
// St.2's level crossings M (line B) and A (line C), each worked by one button on the box's desk;
// the button for the track-circuit supply fault of crossing A, which only moves; and the signal
// boxes' shunting consents, which send a shunting engine waiting beyond the station's end back onto
// the track the box routes its line to.
//
// A crossing's state is its cell (A1.PZM, A1.PZA: "Otevřený", "Uzavíraný", "Uzavřený",
// "Otevíraný") and its delay counter (A1.PZM2, A1.PZA2), which the clock tick counts towards 0.
#include <cstddef>

#include "forms/handlers.h"

namespace interlocking {

// TA8.PZZMouseDown / MouseUp (crossing M, 0; crossing A, 1): an open crossing starts closing (the
// button 2 px down); otherwise the button goes 2 px up and, while the line's route lock is at
// rest, a closed or closing crossing starts opening.
void pressCrossing(size_t i);
void releaseCrossing(size_t i);

// TA8.PNKOPZZAClick: the supply-fault button pressed in or let out.
void supplyFaultButton();

// TA7.SPClick ('A'), TA8.SPClick ('B', 'C'): the consent "souhlas k posunu" of a row beyond the
// station's end. Guarded with "Error 70SPA" ("70SPB", "70SPC") as the options say.
void shuntingConsent(char row);

void registerCrossings(forms::HandlerRegistry& r);

}  // namespace interlocking
