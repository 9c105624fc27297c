#pragma once
#include "forms/handlers.h"

namespace telephone {

// Registers the handlers of the telephone set on the office view.
void registerTelephone(forms::HandlerRegistry& r);

}  // namespace telephone
