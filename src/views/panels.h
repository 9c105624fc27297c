#pragma once
// The day/night switches of the signal boxes and the platform view's bottom-panel tabs and its
// two buttons that clear the signals or the platforms off the view.
#include <vector>

#include "forms/control.h"
#include "forms/handlers.h"

namespace lorenov::views {

void registerPanelHandlers(forms::HandlerRegistry& r);

// The track-number boards at the platforms' left or right ends (our own furniture of the
// platform view): they go where the platforms' ends go and hide with the platforms.
std::vector<forms::Control*> platformBoards(bool rightEnds);

}  // namespace lorenov::views
