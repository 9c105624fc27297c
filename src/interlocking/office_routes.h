#pragma once
// The office's route knobs and direction locks: for each line the dispatcher slides a knob onto
// the station track of the next train and locks that choice for an arrival or a departure with
// the line's direction lock, which writes the track into the line's direction cell (A1.CestaA,
// A1.CestaB, A1.CestaC; 0 at neutral). The block handles of a line work only with its lock turned
// to their side; the locks refuse a choice that conflicts with another line's lock on the same
// track.
//
// The pairs are A (knob A, lock A, line A), B (line C) and C (line B): the controls' letters do
// not follow the lines'.

#include "forms/handlers.h"

namespace interlocking {

void registerOfficeRoutes(forms::HandlerRegistry& r);

}  // namespace interlocking
