#pragma once
// Hover highlight of the menu window A0: an item at rest is drawn green (0, 128, 0), the item
// under the mouse lime (0, 255, 0). Every hover handler of the menu first returns all lit items
// to rest through ResetMainMenuHighlight and then lights its own item.
//
// ResetMainMenuHighlight returns the five labels of the main column to rest and then, in a fixed
// order, runs the routine of each page whose box is visible. A page routine returns every item of
// its page to rest, hidden items too. Returning to rest touches only lime: an item drawn in any
// other colour (the dark grey (63, 63, 63) of an unusable item) keeps it.
//
// Each routine guards its body: a failure shows "Error " + its code and is passed on, so a
// failing page routine is reported by itself and again by ResetMainMenuHighlight.
namespace menu {

void ResetMainMenuHighlight();

void ResetHraHighlight();
void ResetNacistHighlight();
void ResetMoznostiHighlight();
void ResetNastaveniHighlight();
void ResetNastaveniHryHighlight();
void ResetJmena1Highlight();
void ResetJmena2Highlight();
void ResetJmena3Highlight();
void ResetZvukyHighlight();
void ResetJazykHighlight();
void ResetRuzneHighlight();
void ResetKonecHighlight();

}  // namespace menu
