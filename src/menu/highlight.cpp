// The menu's return to rest, driven by one table of pages.
#include "menu/highlight.h"

#include <vector>

#include "layouts/A0_layout.h"
#include "forms/czech.h"
#include "forms/failure.h"
#include "forms/guards.h"

using layouts::TA0;

namespace menu {

namespace {

// Rest and lit are told apart by exact colour: isLit compares with kLit, and toRest writes kRest.
// A hover handler must light its item in exactly kLit, or the item is never returned to rest.
constexpr forms::Color kRest = forms::colors::Green;
constexpr forms::Color kLit = forms::colors::Lime;

using Getter = forms::Control* (*)(TA0&);

// The about page's routine, which only this file's table of pages names.
void ResetOProgramuHighlight();

// An item of a page: a control whose font colour carries the highlight, or a shape whose
// outline (pen) colour does.
struct Item {
    // Used only in the failure text, where resolve puts "A0." before it.
    const char* name;
    // Selects the pen colour instead of the font colour. isLit and toRest cast the control to
    // Shape on the strength of this flag, so it may be true only for shapes; MENU_PEN makes the
    // compiler check that.
    bool outline;
    // Reads the member from the window at each call, so the static table holds no control pointers
    // that could go stale.
    Getter get;
};

struct Page {
    const char* box;
    Getter getBox;
    const char* code;
    // Serves twice: page() finds the row by this address, and ResetMainMenuHighlight calls it.
    void (*routine)();
    std::vector<Item> items;
};

// The members are typed by the layout: an outline item must be a shape at compile time.
#define MENU_FONT(n) Item{#n, false, [](TA0& a) -> forms::Control* { return a.n; }}
#define MENU_PEN(n) Item{#n, true, [](TA0& a) -> forms::Control* { forms::Shape* s = a.n; return s; }}
// Expands to two initialisers, the name and the getter, which fill box and getBox of a Page.
#define MENU_BOX(n) #n, [](TA0& a) -> forms::Control* { return a.n; }

TA0& window() {
    if (!A0) throw forms::Failure(forms::czech::missingWindow("A0"));
    return *A0;
}

// Turns a null member into a Failure that names the control, so callers can use the reference
// without testing it.
forms::Control& resolve(TA0& a, const char* name, Getter get) {
    forms::Control* c = get(a);
    if (!c) throw forms::Failure(forms::czech::missingControl(std::string("A0.") + name));
    return *c;
}

bool isLit(TA0& a, const Item& item) {
    forms::Control& c = resolve(a, item.name, item.get);
    return item.outline ? static_cast<forms::Shape&>(c).penColor() == kLit : c.font().color == kLit;
}

// Writes the rest colour without looking at the present one. Callers must ask isLit first,
// otherwise a greyed item would turn green.
void toRest(TA0& a, const Item& item) {
    forms::Control& c = resolve(a, item.name, item.get);
    if (item.outline) static_cast<forms::Shape&>(c).setPenColor(kRest);
    else c.setFontColor(kRest);
}

const std::vector<Item>& mainLabels() {
    static const std::vector<Item> labels = {MENU_FONT(F5), MENU_FONT(F7), MENU_FONT(F9), MENU_FONT(G1), MENU_FONT(G3)};
    return labels;
}

// The pages in the order in which the main routine visits them.
const std::vector<Page>& pages() {
    // Each routine needs its own row, since page() returns the first row whose routine matches.
    // The code is what the routine's guard reports, and the row order is the order of the visits.
    static const std::vector<Page> table = {
        {MENU_BOX(G4), "00V8", ResetHraHighlight,
         {MENU_PEN(G5), MENU_FONT(G6), MENU_PEN(G7), MENU_FONT(G8), MENU_FONT(G9), MENU_PEN(H0), MENU_FONT(H1),
          MENU_FONT(H2), MENU_FONT(H3), MENU_FONT(H4), MENU_FONT(H6), MENU_FONT(H8)}},
        {MENU_BOX(I0), "00V9", ResetNacistHighlight,
         {MENU_PEN(I1), MENU_FONT(I2), MENU_PEN(I3), MENU_FONT(I4), MENU_FONT(I5), MENU_FONT(I7)}},
        {MENU_BOX(I9), "00W0", ResetMoznostiHighlight,
         {MENU_FONT(J0), MENU_FONT(J2), MENU_FONT(J4), MENU_FONT(J6), MENU_FONT(J8)}},
        {MENU_BOX(K0), "00W1", ResetNastaveniHighlight,
         {MENU_FONT(K1), MENU_FONT(K3), MENU_FONT(K5), MENU_FONT(K7), MENU_FONT(K9)}},
        {MENU_BOX(L1), "00W2", ResetNastaveniHryHighlight,
         {MENU_FONT(L2), MENU_FONT(L4), MENU_FONT(L6), MENU_FONT(L8), MENU_FONT(M0)}},
        {MENU_BOX(M2), "00W3", ResetJmena1Highlight,
         {MENU_FONT(M3), MENU_PEN(M4), MENU_FONT(M5), MENU_FONT(M6), MENU_PEN(M7), MENU_FONT(M8), MENU_FONT(M9),
          MENU_PEN(N0), MENU_FONT(N1), MENU_FONT(N2), MENU_PEN(N3), MENU_FONT(N4), MENU_FONT(N5)}},
        {MENU_BOX(N7), "00W4", ResetJmena2Highlight,
         {MENU_FONT(N8), MENU_PEN(N9), MENU_FONT(O0), MENU_FONT(O1), MENU_PEN(O2), MENU_FONT(O3), MENU_FONT(O4),
          MENU_PEN(O5), MENU_FONT(O6), MENU_FONT(O7), MENU_FONT(O9)}},
        {MENU_BOX(P1), "00W5", ResetJmena3Highlight,
         {MENU_FONT(P2), MENU_PEN(P3), MENU_FONT(P4), MENU_FONT(P5), MENU_PEN(P6), MENU_FONT(P7), MENU_FONT(P8),
          MENU_PEN(P9), MENU_FONT(Q0), MENU_FONT(Q1), MENU_FONT(Q3)}},
        {MENU_BOX(Q5), "00W6", ResetZvukyHighlight,
         {MENU_FONT(Q6), MENU_PEN(Q7), MENU_PEN(Q8), MENU_FONT(Q9), MENU_PEN(R0), MENU_PEN(R1), MENU_FONT(R2),
          MENU_PEN(R3), MENU_PEN(R4), MENU_FONT(R5), MENU_PEN(R6), MENU_PEN(R7), MENU_FONT(R8)}},
        {MENU_BOX(S0), "00W7", ResetJazykHighlight,
         {MENU_FONT(S1), MENU_FONT(S3), MENU_FONT(S5), MENU_FONT(S7), MENU_FONT(S9)}},
        {MENU_BOX(T1), "00W8", ResetRuzneHighlight,
         {MENU_FONT(T2), MENU_FONT(T4), MENU_FONT(T6), MENU_FONT(T8), MENU_FONT(U0)}},
        {MENU_BOX(U2), "00W9", ResetOProgramuHighlight, {MENU_FONT(U9)}},
        {MENU_BOX(V1), "00X0", ResetKonecHighlight, {MENU_FONT(V3), MENU_FONT(V5)}},
    };
    return table;
}

#undef MENU_FONT
#undef MENU_PEN
#undef MENU_BOX

// Compares function addresses; a routine without a row ends in the Failure below.
const Page& page(void (*routine)()) {
    for (const Page& p : pages())
        if (p.routine == routine) return p;
    throw forms::Failure(forms::czech::noMenuPage());
}

// The common body of the page routines: every lime item of the page back to green.
void resetPage(void (*routine)()) {
    // The lookup comes before the guard because the guard needs the row's code.
    const Page& p = page(routine);
    forms::guardError(p.code, [&] {
        TA0& a = window();
        // Items are handled one at a time, so a missing control ends the loop: those before it are
        // already at rest, those after it are not touched.
        for (const Item& item : p.items)
            if (isLit(a, item)) toRest(a, item);
    });
}

}  // namespace

// Box visibility is read here and not in the page routines, which work on hidden pages too when
// called directly. Because a guard passes its failure on, a failing page routine also ends this
// loop, and the visible pages after it keep their lit items.
void ResetMainMenuHighlight() {
    forms::guardError("00V7", [] {
        TA0& a = window();
        for (const Item& label : mainLabels())
            if (isLit(a, label)) toRest(a, label);
        for (const Page& p : pages())
            if (resolve(a, p.box, p.getBox).visible()) p.routine();
    });
}

// This and the routines below pass their own address as the key to their table row, which supplies
// the code and the items. A new page needs a row as well as a routine.
void ResetHraHighlight() { resetPage(ResetHraHighlight); }
void ResetNacistHighlight() { resetPage(ResetNacistHighlight); }
void ResetMoznostiHighlight() { resetPage(ResetMoznostiHighlight); }
void ResetNastaveniHighlight() { resetPage(ResetNastaveniHighlight); }
void ResetNastaveniHryHighlight() { resetPage(ResetNastaveniHryHighlight); }
void ResetJmena1Highlight() { resetPage(ResetJmena1Highlight); }
void ResetJmena2Highlight() { resetPage(ResetJmena2Highlight); }
void ResetJmena3Highlight() { resetPage(ResetJmena3Highlight); }
void ResetZvukyHighlight() { resetPage(ResetZvukyHighlight); }
void ResetJazykHighlight() { resetPage(ResetJazykHighlight); }
void ResetRuzneHighlight() { resetPage(ResetRuzneHighlight); }
void ResetKonecHighlight() { resetPage(ResetKonecHighlight); }

namespace {

// The about page tests its one item before entering its guard: a failure of the test is reported
// only by the caller.
void ResetOProgramuHighlight() {
    const Page& p = page(ResetOProgramuHighlight);
    TA0& a = window();
    // The guard is entered only for a lit item; with U9 at rest no guard is entered at all.
    for (const Item& item : p.items)
        if (isLit(a, item)) forms::guardError(p.code, [&] { toRest(a, item); });
}

}  // namespace

}  // namespace menu
