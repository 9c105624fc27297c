#pragma once
// The day/night switches of the signal boxes and the platform view's bottom-panel tabs and its
// two buttons that clear the signals or the platforms off the view.
#include "platform/handlers.h"

namespace lorenov::views {

void registerPanelHandlers(forms::HandlerRegistry& r);

}  // namespace lorenov::views
