#pragma once
// The start screen of the main window A0: the small borderless window the program opens with.
namespace forms {
class HandlerRegistry;
}

namespace menu {

// TA0.FormCreate: the main window is created at its stored design size and makes itself the
// 400 x 300 start screen; being centred, it is centred at that size when first shown.
void registerStartHandlers(forms::HandlerRegistry& r);

}  // namespace menu
