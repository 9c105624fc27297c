#pragma once
// The office desk of view DK: its handlers registered with the program.
#include "forms/handlers.h"

namespace interlocking {

void registerOffice(forms::HandlerRegistry& r);

}  // namespace interlocking
