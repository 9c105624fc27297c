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

}  // namespace

void registerDiagnosticsHandlers(forms::HandlerRegistry& r) {
    r.onNotify("TA1.SimulaceScrollChange", simulaceScrollChange);
}

}  // namespace core
