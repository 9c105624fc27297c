#pragma once
// The change handlers of the signals' aspect cells and their lists, and the aspect preview.
#include <string>

#include "forms/handlers.h"

namespace core {

// The lamps of a five-lamp light signal head (the preview's, the overviews' signals) that the
// present aspect of the signal named `name` ("L", "S", "FS", ... as the preview names them)
// lights, as bits from the top: upper yellow 1, green 2, red 4, white 8, lower yellow 16. The
// `blinking` ones are lit only in the blinker's lit half: the white of a calling-on aspect and the
// upper yellow of "40 a 40".
struct HeadLamps {
    unsigned lit = 0, blinking = 0;
};
HeadLamps headLamps(const std::string& name);

void registerAspectHandlers(forms::HandlerRegistry& r);

}  // namespace core
