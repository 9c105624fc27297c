#include "interlocking/boxes.h"

#include "interlocking/crossings.h"

namespace interlocking {

void registerBoxes(forms::HandlerRegistry& r) { registerCrossings(r); }

}  // namespace interlocking
