#include "interlocking/crossings.h"

#include <string>

#include "core/cell_words.h"
#include "core/guard.h"
#include "core/lines.h"
#include "core/windows.h"
#include "tracks/shunting.h"

namespace interlocking {

namespace words = core::words;

namespace {

// The buttons rest at the Top of the calling-on button PNS and move 2 px either way.
constexpr int ButtonTravel = 2;
// The supply-fault button against the desk A8.Deska.
constexpr int SupplyFaultOut = 120;
constexpr int SupplyFaultIn = 122;

// TA8.PZZMouseDown / MouseUp (crossing M, 0; crossing A, 1): an open crossing starts closing (the
// button 2 px down); otherwise the button goes 2 px up and, while the route lock of the crossing's
// line (A1.ZavKSt, A1.ZavFSt) is at rest, a closed or closing crossing starts opening.
void pressCrossing(size_t i) {
    const core::LevelCrossing& c = core::levelCrossings().at(i);
    forms::Image& button = *A8->Crossings.at(i);
    const forms::Edit& cell = *(A1->*c.state);
    const int rest = A8->PNS->top();
    if (cell.text() == words::CrossingOpen) {
        button.setTop(rest + ButtonTravel);
        startClosing(c);
        return;
    }
    button.setTop(rest - ButtonTravel);
    if ((A1->*core::line(c.line).routeLock)->value() != 1) return;
    if (cell.text() == words::CrossingClosed || cell.text() == words::CrossingClosing) startOpening(c);
}

void releaseCrossing(size_t i) { A8->Crossings.at(i)->setTop(A8->PNS->top()); }

// TA8.PNKOPZZAClick: the supply-fault button pressed in or let out.
void supplyFaultButton() {
    core::guardByOptions("80PNKOPZZA", [] {
        forms::Image& button = *A8->PNKOPZZA;
        const int deska = A8->Deska->top();
        button.setTop(deska + (button.top() == deska + SupplyFaultOut ? SupplyFaultIn : SupplyFaultOut));
    });
}

// TA7.SPClick ('A'), TA8.SPClick ('B', 'C'): the consent "souhlas k posunu" of a row beyond the
// station's end. Guarded with "Error 70SPA" ("70SPB", "70SPC") as the options say.
void shuntingConsent(char row) {
    core::guardByOptions(std::string("70SP") + row, [row] { tracks::SouhlasKPosunu(row); });
}

}  // namespace

// The crossing's closing lasts 40 ticks, its opening 5: the clock counts the delay down.
void startClosing(const core::LevelCrossing& c) {
    (A1->*c.state)->setText(words::CrossingClosing);
    (A1->*c.counter)->setValue(41);
}

void startOpening(const core::LevelCrossing& c) {
    (A1->*c.state)->setText(words::CrossingOpening);
    (A1->*c.counter)->setValue(-6);
}

void registerCrossings(forms::HandlerRegistry& r) {
    r.onMemberMouse("TA8.PZZMouseDown", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) { pressCrossing(i); });
    r.onMemberMouse("TA8.PZZMouseUp", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) { releaseCrossing(i); });
    r.onNotify("TA8.PNKOPZZAClick", [](forms::Control&) { supplyFaultButton(); });
    r.onMemberNotify("TA7.SPClick", [](size_t, forms::Control&) { shuntingConsent('A'); });
    r.onMemberNotify("TA8.SPClick", [](size_t i, forms::Control&) { shuntingConsent(char('B' + i)); });
}

}  // namespace interlocking
