/*
 * Runs the menu of A0 from two static tables: one describes the buttons and name fields, the other
 * lists the pages that belong to each main command. A mouse move or click arrives with its sender,
 * rowOf finds the matching row, and hover or act carries out what that row says. Which command is
 * selected and which label is lit are not stored here but read back from page visibility and label
 * colours, so the order of reading and changing them matters. Option switches keep their value in
 * check boxes of A1; the buttons only mirror it.
 */
#include "menu/pages.h"

#include <array>
#include <vector>

#include "core/lines.h"
#include "core/state_window.h"
#include "core/windows.h"
#include "menu/highlight.h"
#include "forms/guards.h"
#include "forms/handlers.h"

using layouts::TA0;

namespace menu {

namespace {

using forms::colors::Green;
using forms::colors::Lime;

using Getter = forms::Control* (*)(TA0&);
using Cell = forms::CheckBox* (*)();

enum class Does {
    Nothing,
    Main,         // a main command: its page (`show`)
    Navigate,     // from page `hide` to page `show`
    Release,      // "Uvolnit náhr.západky"
    Neighbours,   // "Sousední dopravny"
    Diagnostics,  // "Diagnostika"
    Option,       // an option switch (`cell`)
    Quit,         // "Ano"
    Stay,         // "Ne"
    Intro,        // "Intro"
};

// Controls are held as getters, not pointers, so one static table serves whatever windows exist at
// the time of the call. frame and edit are null except in name rows; show, hide and cell are set
// just for the kinds of row that use them.
struct MenuRow {
    Getter sender;        // the button (or a name row's frame or edit)
    Getter label;         // the row's label, or a name row's caption
    Getter frame, edit;   // a name row's frame and edit, lit with its caption
    const char* hoverCode;
    // Null in name rows, which makes the click routine ignore them.
    const char* clickCode;
    Does does = Does::Nothing;
    Getter show = nullptr, hide = nullptr;
    Cell cell = nullptr;
    // When set, a click is refused unless the label is Lime. Since hover lights only Green labels,
    // greying such a label also disables its command.
    bool needsLit = false;
};

#define C(n) [](TA0& a) -> forms::Control* { return a.n; }
// A1 is read when the getter is called, so a new state window is picked up without rebuilding the
// table.
#define CELL(n) []() -> forms::CheckBox* { return A1->n; }

// These helpers fill MenuRow by position, so a field added or moved there must be followed in each
// of them.
MenuRow mainRow(Getter button, Getter label, const char* hover, const char* click, Getter page, bool needsLit = false) {
    return {button, label, nullptr, nullptr, hover, click, Does::Main, page, nullptr, nullptr, needsLit};
}
MenuRow row(Getter button, Getter label, const char* hover, const char* click, Does does = Does::Nothing) {
    return {button, label, nullptr, nullptr, hover, click, does};
}
// Callers name the pages in the order of travel, from and then to, while MenuRow stores show
// before hide; hence the swap.
MenuRow go(Getter button, Getter label, const char* hover, const char* click, Getter from, Getter to) {
    return {button, label, nullptr, nullptr, hover, click, Does::Navigate, to, from};
}
MenuRow option(Getter button, Getter label, const char* hover, const char* click, Cell cell, bool needsLit) {
    return {button, label, nullptr, nullptr, hover, click, Does::Option, nullptr, nullptr, cell, needsLit};
}
// A name field takes two rows, one with its frame as sender and one with its edit, so that the
// mouse over either lights the same three parts.
MenuRow name(Getter sender, Getter caption, Getter frame, Getter edit, const char* hover) {
    return {sender, caption, frame, edit, hover, nullptr};
}

// Built on the first call and never changed, so the row pointers rowOf hands out stay valid. Each
// Navigate row joins two pages of the same main command, which is why act leaves the main buttons
// alone there; a row leading to another command's page would leave the wrong button selected.
const std::vector<MenuRow>& menuRows() {
    static const std::vector<MenuRow> table = {
        mainRow(C(F4), C(F5), "00F4-B.", "00F4-A.", C(G4)),
        mainRow(C(F6), C(F7), "00F6-B.", "00F6-A.", C(I9), true),
        mainRow(C(F8), C(F9), "00F8-B.", "00F8-A.", C(K0)),
        mainRow(C(G0), C(G1), "00G0-B.", "00G0-A.", C(U2)),
        mainRow(C(G2), C(G3), "00G2-B.", "00G2-A.", C(V1)),
        // "Načíst hru"
        row(C(I6), C(I5), "00I6-B.", "00I6-A."),
        go(C(I8), C(I7), "00I8-B.", "00I8-A.", C(I0), C(G4)),
        // "Možnosti"
        row(C(J1), C(J0), "00J1-B.", "00J1-A.", Does::Release),
        row(C(J3), C(J2), "00J3-B.", "00J3-A.", Does::Neighbours),
        row(C(J5), C(J4), "00J5-B.", "00J5-A."),
        row(C(J7), C(J6), "00J7-B.", "00J7-A."),
        row(C(J9), C(J8), "00J9-B.", "00J9-A.", Does::Diagnostics),
        // "Nastavení"
        go(C(K2), C(K1), "00K2-B.", "00K2-A.", C(K0), C(L1)),
        go(C(K4), C(K3), "00K4-B.", "00K4-A.", C(K0), C(M2)),
        option(C(K6), C(K5), "00K6-B.", "00K6-A.", CELL(KodSt1), false),
        option(C(K8), C(K7), "00K8-B.", "00K8-A.", CELL(KodSt2), false),
        option(C(L0), C(K9), "00L0-B.", "00L0-A.", CELL(KodPoruchy), true),
        // game settings
        option(C(L3), C(L2), "00L3-B.", "00L3-A.", CELL(Zvuky), false),
        option(C(L5), C(L4), "00L5-B.", "00L5-A.", CELL(KodRychTel), false),
        option(C(L7), C(L6), "00L7-B.", "00L7-A.", CELL(KodZapadky), true),
        option(C(L9), C(L8), "00L9-B.", "00L9-A.", CELL(KodOzkal), true),
        go(C(M1), C(M0), "00M1-B.", "00M1-A.", C(L1), C(K0)),
        // names
        go(C(N6), C(N5), "00N6-B.", "00N6-A.", C(M2), C(N7)),
        go(C(O8), C(O7), "00O8-B.", "00O8-A.", C(N7), C(M2)),
        go(C(P0), C(O9), "00P0-B.", "00P0-A.", C(N7), C(K0)),
        go(C(Q2), C(Q1), "00Q2-B.", "00Q2-A.", C(P1), C(N7)),
        go(C(Q4), C(Q3), "00Q4-B.", "00Q4-A.", C(P1), C(K0)),
        name(C(M4), C(M3), C(M4), C(M5), "00M5-B."), name(C(M5), C(M3), C(M4), C(M5), "00M5-B."),
        name(C(M7), C(M6), C(M7), C(M8), "00M8-B."), name(C(M8), C(M6), C(M7), C(M8), "00M8-B."),
        name(C(N0), C(M9), C(N0), C(N1), "00N1-B."), name(C(N1), C(M9), C(N0), C(N1), "00N1-B."),
        name(C(N3), C(N2), C(N3), C(N4), "00N4-B."), name(C(N4), C(N2), C(N3), C(N4), "00N4-B."),
        name(C(N9), C(N8), C(N9), C(O0), "00O0-B."), name(C(O0), C(N8), C(N9), C(O0), "00O0-B."),
        name(C(O2), C(O1), C(O2), C(O3), "00O3-A."), name(C(O3), C(O1), C(O2), C(O3), "00O3-A."),
        name(C(O5), C(O4), C(O5), C(O6), "00O6-B."), name(C(O6), C(O4), C(O5), C(O6), "00O6-B."),
        name(C(P3), C(P2), C(P3), C(P4), "00P4-B."), name(C(P4), C(P2), C(P3), C(P4), "00P4-B."),
        name(C(P6), C(P5), C(P6), C(P7), "00P7-B."), name(C(P7), C(P5), C(P6), C(P7), "00P7-B."),
        name(C(P9), C(P8), C(P9), C(Q0), "00Q0-B."), name(C(Q0), C(P8), C(P9), C(Q0), "00Q0-B."),
        // sound volumes, languages, miscellaneous
        go(C(R9), C(R8), "00R9-B", "00R9-A", C(Q5), C(K0)),
        row(C(S2), C(S1), "00S2-B", "00S2-A"), row(C(S4), C(S3), "00S4-B", "00S4-A"),
        row(C(S6), C(S5), "00S6-B", "00S6-A"), row(C(S8), C(S7), "00S8-B", "00S8-A"),
        go(C(T0), C(S9), "00T0-B", "00T0-A", C(S0), C(K0)),
        row(C(T3), C(T2), "00T3-B", "00T3-A"), row(C(T5), C(T4), "00T5-B", "00T5-A"),
        row(C(T7), C(T6), "00T7-B", "00T7-A"), row(C(T9), C(T8), "00T9-B", "00T9-A"),
        go(C(U1), C(U0), "00U1-B", "00U1-A", C(T1), C(K0)),
        // about
        row(C(V0), C(U9), "00V0-B", "00V0-A", Does::Intro),
        // the quit question
        row(C(V4), C(V3), "00V4-B", "00V4-A", Does::Quit),
        row(C(V6), C(V5), "00V6-B", "00V6-A", Does::Stay),
    };
    return table;
}

// The pages each main command owns: its button is selected while one of them is shown.
struct MainPages {
    Getter button;
    std::vector<Getter> pages;
};
// A page has to be listed here to be hidden when another main command is chosen and to have its
// command's button deselected.
const std::vector<MainPages>& mainPages() {
    static const std::vector<MainPages> table = {
        {C(F4), {C(G4), C(I0)}},
        {C(F6), {C(I9)}},
        {C(F8), {C(K0), C(L1), C(M2), C(N7), C(P1), C(Q5), C(S0), C(T1)}},
        {C(G0), {C(U2)}},
        {C(G2), {C(V1)}},
    };
    return table;
}

#undef C
#undef CELL

// The cast is unchecked, so the senders of Main and Option rows and the buttons in mainPages must
// be Image controls.
forms::Image& image(TA0& a, Getter g) { return static_cast<forms::Image&>(*g(a)); }

bool lit(TA0& a, const MenuRow& r) { return r.label(a)->font().color == Lime; }

void hover(TA0& a, const MenuRow& r) {
    if (r.label(a)->font().color != Green) return;
    // The reset has to come before the lighting, or it would take the new mark off again.
    ResetMainMenuHighlight();
    r.label(a)->setFontColor(Lime);
    if (r.frame) static_cast<forms::Shape*>(r.frame(a))->setPenColor(Lime);
    if (r.edit) r.edit(a)->setFontColor(Lime);
}

void showPage(TA0& a, forms::Control* page) {
    page->setVisible(true);
    if (page == a.K0 || page == a.L1) showOptionPictures();
}

// Selects the sender's button, deselects the command whose page was open and leaves only the
// target page visible. With N7 open, a click on F4 gives F8 the picture Tl1, hides N7 and shows
// G4. A click on F8 itself goes from N7 back to K0 and keeps F8 selected.
void mainCommand(TA0& a, const MenuRow& r) {
    image(a, r.sender).assignFrom(*a.Tl5);
    forms::Control* target = r.show(a);
    // This pass must finish before the pages are hidden, because a visible page is the only record
    // of which command was selected.
    for (const MainPages& m : mainPages()) {
        if (m.button(a) == r.sender(a)) continue;
        for (Getter p : m.pages)
            if (p(a)->visible()) image(a, m.button).assignFrom(*a.Tl1);
    }
    for (const MainPages& m : mainPages())
        for (Getter p : m.pages)
            if (p(a) != target) p(a)->setVisible(false);
    showPage(a, target);
}

// "Uvolnit náhr.západky": the substitute latches released; each cell is written only when it
// is away from the value the release gives it.
void releaseLatches() {
    // Below 6 the cell becomes 1, from 6 up it stays: 3 gives 1, while 7 is kept at this step.
    if (A1->PHDOd->value() < 6) A1->PHDOd->setValue(1);
    // This cell and the consents go the other way: up to 1 they stay, above it they become 6, so 2
    // gives 6.
    if (A1->TSD->value() > 1) A1->TSD->setValue(6);
    for (const core::LineDef& l : core::lines())
        for (core::Cell c : {l.arrival.consent, l.departure.consent})
            if ((A1->*c)->value() > 1) (A1->*c)->setValue(6);
    for (forms::SpinEdit* post : {A1->TSB, A1->NavBOd, A1->NavBDo})
        if (post->value() < 6) post->setValue(1);
    // Comes last because it overrides the first step: with NavDOd at 1, a PHDOd of 7 that was kept
    // above becomes 1 too.
    if (A1->NavDOd->value() == 1) A1->PHDOd->setValue(1);
}

// Restores the state in which the start command leaves the first slide: E5 visible on white with
// X5 running. X5 has to be switched on again because introStep turns it off after the third slide.
// U9 is the label of the clicked row and goes back to Green so that it is not still lit when the
// menu returns.
void replayIntro(TA0& a) {
    a.setColor(forms::colors::White);
    a.E5->setVisible(true);
    a.F0->setVisible(false);
    a.U9->setFontColor(Green);
    a.X5->setOn(true);
}

void act(TA0& a, const MenuRow& r) {
    switch (r.does) {
    case Does::Nothing: return;
    case Does::Main: mainCommand(a, r); return;
    case Does::Navigate:
        // The label's own page is about to disappear; left Lime, it could still be lit when that
        // page is opened again.
        r.label(a)->setFontColor(Green);
        showPage(a, r.show(a));
        r.hide(a)->setVisible(false);
        return;
    case Does::Release: releaseLatches(); return;
    case Does::Neighbours: core::showStateWindow(core::StateFace::NeighbourStations); return;
    case Does::Diagnostics: core::showStateWindow(core::StateFace::Diagnostics); return;
    case Does::Option: {
        forms::CheckBox* cell = r.cell();
        cell->setChecked(!cell->checked());
        image(a, r.sender).assignFrom(cell->checked() ? *a.Tl3 : *a.Tl4);
        return;
    }
    case Does::Quit: a.close(); return;
    case Does::Stay:
        // The question closes without another page opening, so G2 is deselected by hand:
        // mainCommand would later find no visible page of G2 to tell it by.
        r.label(a)->setFontColor(Green);
        a.V1->setVisible(false);
        a.G2->assignFrom(*a.Tl1);
        return;
    case Does::Intro: replayIntro(a); return;
    }
}

// Compares control addresses, not names, and gives null for a sender without a row; both callers
// check for that.
const MenuRow* rowOf(TA0& a, const forms::Control& sender) {
    for (const MenuRow& r : menuRows())
        if (r.sender(a) == &sender) return &r;
    return nullptr;
}

}  // namespace

void showOptionPictures() {
    TA0& a = *A0;
    for (const MenuRow& r : menuRows())
        if (r.does == Does::Option) image(a, r.sender).assignFrom(r.cell()->checked() ? *a.Tl3 : *a.Tl4);
}

void registerPages(forms::HandlerRegistry& r) {
    r.onMouseMove("TA0.F0MouseMove", [](forms::Control&, forms::Shift, int, int) {
        forms::guardError("00F0.", ResetMainMenuHighlight);
    });
    r.onMouseMove("TA0.RowMouseMove", [](forms::Control& sender, forms::Shift, int, int) {
        TA0& a = *A0;
        if (const MenuRow* row = rowOf(a, sender)) forms::guardError(row->hoverCode, [&] { hover(a, *row); });
    });
    r.onNotify("TA0.RowClick", [](forms::Control& sender) {
        TA0& a = *A0;
        const MenuRow* row = rowOf(a, sender);
        if (!row || !row->clickCode) return;
        // The commands that need the hover mark test it before their guarded part.
        if (row->needsLit && !lit(a, *row)) return;
        forms::guardError(row->clickCode, [&] { act(a, *row); });
    });
    r.onMouse("TA0.J1MouseDown", [](forms::Control&, forms::MouseButton, forms::Shift, int, int) {
        // Only the picture changes here; the release itself runs from the click.
        A0->ReleaseLatchesButton->assignFrom(*A0->Tl2);
    });
    r.onMouse("TA0.J1MouseUp", [](forms::Control&, forms::MouseButton, forms::Shift, int, int) {
        // The application sends the mouse release to the control that took the press, so the
        // picture is restored even after the pointer was dragged off the button.
        A0->ReleaseLatchesButton->assignFrom(*A0->Tl1);
    });
}

}  // namespace menu
