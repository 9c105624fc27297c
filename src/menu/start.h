#pragma once
// The start screen of the main window A0: the small borderless window the program opens with,
// its three commands drawn as green labels that show a lime bar under the mouse, the options
// dialog, and "Start" with the three intro slides that lead into the menu's layout.
namespace forms {
class HandlerRegistry;
}

namespace menu {

// TA0.FormCreate: the main window is created at its stored design size and makes itself the
// 400 x 300 start screen; being centred, it is centred at that size when first shown. The data
// directory starts as the working directory.
// TA0.B0MouseMove: the mouse over the background takes the bar off every command.
// TA0.FormMouseLeave: so does the pointer leaving the window (onto the black around the start
// screen), so that no command stays lit with the pointer away from it.
// TA0.B1MouseMove .. TA0.B3MouseMove: the command under the mouse gets the bar, the others lose it.
// TA0.B1Click: "Start": the window fills the screen, lists the timetable files of the data
// directory's Gvd, shows the diagnostics entry when the dialog allowed it and plays the intro.
// TA0.B2Click, TA0.E4Click: the options dialog opens over the start screen (with a border) and
// closes again (borderless, centred).
// TA0.C2KeyPress (Enter), TA0.C6Click: the directory typed into the path box becomes the data
// directory; one that does not exist is refused with a message and the old one stays.
// TA0.C3Change: the path box and the label under the list show the chosen directory.
// TA0.B3Click: "Konec" closes the main window, which ends the program.
// TA0.X5Timer (also a click on a slide), TA0.FormKeyPress (Enter): one intro step.
void registerStartHandlers(forms::HandlerRegistry& r);

}  // namespace menu
