#pragma once
// The sealed emergency release of a block field, as the office desk and the signal boxes have
// them: the first double click breaks its seal, the next arms it (pressed 2 px up) and chooses its
// way from the field (up from rest, otherwise down), and each further double click steps the field
// one that way until it reaches its end, where the release drops back to rest by itself.
#include "forms/control.h"

namespace interlocking {

// One double click on a release resting at Top `rest` (armed 2 px higher) that works `field`
// between 1 and 5; `up` is the way it was armed in, kept from one double click to the next.
void stepSealedRelease(forms::Image& release, forms::SpinEdit& field, bool& up, int rest);

}  // namespace interlocking
