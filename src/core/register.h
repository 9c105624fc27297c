#pragma once

namespace core {

// Registers the handlers of the state window that the core implements.
void registerCoreHandlers();

}  // namespace core
