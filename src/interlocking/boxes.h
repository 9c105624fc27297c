#pragma once
// The signal boxes' desks, St.1 (A7) and St.2 (A8): their handlers registered with the program.
#include "forms/handlers.h"

namespace interlocking {

void registerBoxes(forms::HandlerRegistry& r);

}  // namespace interlocking
