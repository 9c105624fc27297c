#pragma once
// The handlers of the signal boxes' lever frames, registered under their windows' classes.
#include "forms/handlers.h"

namespace interlocking {

void registerFrames(forms::HandlerRegistry& r);

}  // namespace interlocking
