#include "core/diagnostics.h"

#include <string>

#include "core/windows.h"

namespace core {

namespace {

// The tab "Simulace" holds more cells than the window shows: its content scrolls with the bar.
void simulaceScrollChange(forms::Control&) {
    int span = A1->SimulaceObsah->height() - A1->Simulace->height();
    if (span <= 0) {
        A1->SimulaceObsah->setTop(0);
        return;
    }
    A1->SimulaceObsah->setTop(-(span * A1->SimulaceScroll->position()) / 100);
}

// The mouse wheel scrolls the long tab while it is the one shown: one step of its bar per notch.
void formMouseWheel(forms::Control&, forms::Shift, int delta, int, int, bool& handled) {
    if (!A1->B00->visible() || A1->B00->activePage() != A1->Simulace) return;
    int notches = delta / 120;
    if (notches == 0) notches = delta < 0 ? -1 : 1;
    A1->SimulaceScroll->userSetPosition(A1->SimulaceScroll->position() - notches * A1->SimulaceScroll->smallChange());
    handled = true;
}

}  // namespace

void registerDiagnosticsHandlers(forms::HandlerRegistry& r) {
    r.onNotify("TA1.SimulaceScrollChange", simulaceScrollChange);
    r.onWheel("TA1.FormMouseWheel", formMouseWheel);
}

}  // namespace core
