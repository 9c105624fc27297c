#pragma once
// The full-screen menu of A0 once laid out: the main column of five commands and the pages in
// the right half, one shown at a time. Every button of the menu is one row of a table (its
// label, what its click does, its failure codes), served by one hover routine and one click
// routine:
//   TA0.RowMouseMove: the mouse over a button (or a name row's frame or edit) lights its row's
//     label, once the menu is back at rest; a lit or dark grey label is left alone.
//   TA0.RowClick: the row's command. "Možnosti" of the main column and the options "Technické
//     poruchy", "Nezávislost na NZ" and "Blokovat počítadla" act only while their label is lit.
//   TA0.F0MouseMove: the mouse over the surface, its pictures, a page or a label: the menu's
//     return to rest.
//   TA0.J1MouseDown, TA0.J1MouseUp: "Uvolnit náhr.západky" shows its button held while pressed.
namespace forms {
class HandlerRegistry;
}

namespace menu {

void registerPages(forms::HandlerRegistry& r);

// The buttons of the seven option switches show what their cells of the state window hold.
// Run whenever a page with switches is shown and when a game ends (the new state window holds
// the defaults, whatever the buttons showed before).
void showOptionPictures();

}  // namespace menu
