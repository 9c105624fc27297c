#pragma once
// The telephone set on the office desk: the handset, the three line keys and the dial button, and
// the panel "Telefon" that the lifted handset opens. A line's state is its line cell's colour:
// white idle, red ringing, yellow connected; the key shows it (down and lit while connected).
#include "forms/control.h"
#include "telephone/lines.h"

namespace telephone {

// TA6.E1Click: the handset is lifted and the panel opens with the train labels filled.
void liftHandset(forms::Control& sender);
// TA6.G6Click, "Zavěsit": the handset goes back; a call being dialled is dropped. Connected lines
// stay connected.
void replaceHandset(forms::Control& sender);
// TA6.F0Click, TA6.F1Click, TA6.F2Click: a connected line is hung up, a ringing one answered, an
// idle one connected for a call of the player's own. Guarded with the line's bare code.
void pressLineKey(const PhoneLine& line);
// TA6.E2MouseDown and TA6.E2MouseUp: the dial button goes in and out; with the handset lifted
// every connected line is dialled and the neighbour answers a few seconds later.
void dialDown(forms::Control& sender, forms::MouseButton button, forms::Shift shift, int x, int y);
void dialUp(forms::Control& sender, forms::MouseButton button, forms::Shift shift, int x, int y);

}  // namespace telephone
