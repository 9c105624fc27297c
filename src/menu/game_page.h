#pragma once
// The game page "Hra" of the menu window A0: the choice of the timetable (the built-in one or a
// timetable file of the data directory), freight trains and the start time; "Spustit hru",
// "Pokračovat" and "Ukončit hru". The page has two states, told apart by the caption of A0.H8:
// no game ("Spustit hru") and a game running ("Pokračovat").
namespace forms {
class HandlerRegistry;
}

namespace menu {

// TA0.G6Click: the next timetable file of A0.GVD1, after the last one "- žádný grafikon -" (only
// while the choice is lit). The file and its vehicle list are read and checked whole before any
// of the choice changes: a file that cannot be played leaves the earlier choice as it was, and the
// next click goes on after it.
// TA0.G8Click: freight trains on or off. TA0.H1Click, TA0.H3Click: start hour + 1, minute + 5.
// TA0.H9Click: "Spustit hru" (the header test first; a failed one leaves the page as it was),
// or "Pokračovat" (back to the office).
// TA0.H5Click: "Ukončit hru": the game windows are created anew; the page shows what the new state
// window holds (no timetable file, freight trains on).
// TA0.H7Click: "Načíst hru" (its button is never shown).
// TA0.G6MouseMove, G8MouseMove, H1MouseMove, H5MouseMove, H7MouseMove, H9MouseMove: hover light.
// The page remembers a timetable file whose choice failed (the next click goes on after it); the
// memory joins the program-wide state.
void registerGamePage(forms::HandlerRegistry& r);

}  // namespace menu
