#pragma once
// The change handlers of the track, section and crossing cells, which light their indicator lamps.
#include "forms/handlers.h"

namespace core {

void registerIndicatorHandlers(forms::HandlerRegistry& r);

}  // namespace core
