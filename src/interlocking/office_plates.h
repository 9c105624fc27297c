#pragma once
// Three small mechanisms of the office's block desk: the seven plates that drop open when another
// post rings the office, the four bells with which the office rings the signal boxes and the
// block post, and the two locks of the departure blocks of lines A and C with their keys.
#include <cstddef>

#include "forms/handlers.h"

namespace interlocking {

// The position of lock 'A' (0) or 'B' (1), read from its place: 1 at its first Left, otherwise 2
// standing upright, otherwise 3.
int lockPosition(size_t i);

// The step of a lock's position for the pointer at `x` against the X where it last stepped: one
// position right or left for more than 20 px, never below position 1; 4 is a step past position 3.
int klicStep(int x, int rememberedX, int position);

void registerOfficePlates(forms::HandlerRegistry& r);

}  // namespace interlocking
