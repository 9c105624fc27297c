#pragma once
// The change handlers of the signals' aspect cells and their lists, and the aspect preview.
#include "forms/handlers.h"

namespace core {

// TA1.C60Click ("Obnov"): shows the aspect of the signal named by A1.C49 on the preview's lamps.
void previewRefresh();

void registerAspectHandlers(forms::HandlerRegistry& r);

}  // namespace core
