#include "app/program.h"

namespace lorenov {

void registerHandlers() {}

void createWindows(forms::Application& app) { app.setTitle(Title); }

}  // namespace lorenov
