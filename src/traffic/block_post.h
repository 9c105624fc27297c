#pragma once
// The block post Roklina on line A: its block instrument in the state window's face "Sousední
// dopravny", with three block fields and their levers, and the drive A1.ZaverD that steps the
// fields while a lever is held. The player works the levers with the mouse; the clock tick (the
// consent lever TSB) and the outbound traffic (the lever NavBOd) work them as the keeper.
#include "forms/handlers.h"

namespace traffic {

// The keeper reports a train from the station past his post: with the office's departure block
// given (A1.PHDDo above 1) and his field of trains from the station at rest, he presses the
// NavBOd lever and the drive starts.
void keeperPressesNavBOd();
// Once the station's end of line A is free and his field has turned, he lets the lever go.
void keeperReleasesNavBOd();

// TA1.ZaverDTimer: one step of the drive. Armed (interval 300), it starts driving (interval 200)
// with its sound; driving, it steps the fields of the levers held. Guarded with "Error A1ZD".
void zaverDTimer();

void registerBlockPost(forms::HandlerRegistry& r);

}  // namespace traffic
