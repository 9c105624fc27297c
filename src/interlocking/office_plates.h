#pragma once
// Three small mechanisms of the office's block desk: the seven plates that drop open when another
// post rings the office, the four bells with which the office rings the signal boxes and the
// block post, and the two locks of the departure blocks of lines A and C with their keys.
#include <cstddef>

#include "forms/handlers.h"

namespace interlocking {

// TA6.Desticka{A..G}MouseDown / MouseMove / MouseUp (the plate and its grip alike): the plate
// dragged open or shut, or clicked. Index 0 to 6 for A to G.
void pressOfficePlate(size_t i, int y);
void dragOfficePlate(size_t i, int y);
void releaseOfficePlate(size_t i, int y);

// TA6.Zvonek{A..D}MouseDown / MouseUp: the bell held (the office block drive rings through it)
// and let go.
void pressBell(size_t i);
void releaseBell(size_t i);

// TA6.Klic{A,B}MouseDown / MouseMove / MouseUp: the lock of line A (0) or line C (1) turned
// between its positions 1, 2 and 3 while its key is in and its departure block at rest.
void pressLock(size_t i, int x);
void dragLock(size_t i, int x);
void releaseLock(size_t i);
// TA6.Klic{A,B}1DblClick: the key taken from its hook into the lock, or back out of the lock in
// position 1 or 3.
void takeKey(size_t i);

// The position of lock 'A' (0) or 'B' (1), read from its place: 1 at its first Left, otherwise 2
// standing upright, otherwise 3.
int lockPosition(size_t i);

// The step of a lock's position for the pointer at `x` against the X where it last stepped: one
// position right or left for more than 20 px, never below position 1; 4 is a step past position 3.
int klicStep(int x, int rememberedX, int position);

void registerOfficePlates(forms::HandlerRegistry& r);

}  // namespace interlocking
