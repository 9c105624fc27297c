#pragma once
// The change handlers of the block fields, which show each field's value on its block window.
#include "forms/handlers.h"

namespace core {

void registerBlockHandlers(forms::HandlerRegistry& r);

}  // namespace core
