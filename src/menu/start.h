#pragma once
// The start screen of the main window A0: the small borderless window the program opens with,
// its three commands drawn as green labels that show a lime bar under the mouse.
namespace forms {
class HandlerRegistry;
}

namespace menu {

// TA0.FormCreate: the main window is created at its stored design size and makes itself the
// 400 x 300 start screen; being centred, it is centred at that size when first shown.
// TA0.B0MouseMove: the mouse over the background takes the bar off every command.
// TA0.FormMouseLeave: so does the pointer leaving the window (onto the black around the start
// screen), so that no command stays lit with the pointer away from it.
// TA0.B1MouseMove .. TA0.B3MouseMove: the command under the mouse gets the bar, the others lose it.
// TA0.B3Click: "Konec" closes the main window, which ends the program.
void registerStartHandlers(forms::HandlerRegistry& r);

}  // namespace menu
