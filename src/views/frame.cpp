// The view frame's definitions, its typed access, the menu bar, the position panel and the
// scrolling of the canvas, and the registration of every frame handler.
#include "views/frame.h"
#include "views/panels.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/czech.h"
#include "forms/failure.h"
#include "forms/handlers.h"
#include "forms/program_state.h"
#include "views/frame_parts.h"

namespace lorenov::views {

using forms::colors::Green;
using forms::colors::Lime;

namespace {

// viewDef indexes this table with the enum value, so the rows must stay in the order of View: St2,
// St1, DK, Peron. The five entries of areaClick and areaMove follow C3 ... C7, the order of
// kAreaTargets; the nullptr in areaClick sits at the view's own target, e.g. index 3 (St1) in the
// TA7 row. A nullptr code also tells the handler to return before it reaches its guard.
const std::array<ViewDef, 4> kViews = {{
    {.view = View::St2, .cls = "TA8", .window = "A8", .self = Target::St2,
     .keyDown = "81B0", .keyPress = "81B1", .wheelDown = "81B6", .wheelUp = "81B7", .resize = "81B8",
     .slower = "80H02", .realTime = "80H03", .faster = "80H04",
     .menuReset = "80V", .poziceReset = "80V2",
     .b1Move = "80B1", .b2Move = "80B2", .b3Move = "80B3", .b4Change = "80B4", .b5Change = "80B5",
     .b7Click = "80B8-A", .b7Move = "80B7-B", .b8Click = "80B8-A", .b8Move = "80B8-B", .b9Move = "80B9",
     .c0Click = "80C0-A", .c0Move = "80C0-B", .c1Move = "80C1", .d5Move = "80D5",
     .areaClick = {nullptr, "80C4-A", "80C5-A", "80C6-A", "80C7-A"},
     .areaMove = {"80C3", "80C4-B", "80C5-B", "80C6-B", "80C7-B"},
     .fKeys = {Target::DK, Target::St1, Target::Toggle}, .scrolls = true},
    {.view = View::St1, .cls = "TA7", .window = "A7", .self = Target::St1,
     .keyDown = "71B0", .keyPress = "71B1", .wheelDown = "71B6", .wheelUp = "71B7", .resize = "71B8",
     .slower = "70H02", .realTime = "70H03", .faster = "70H04",
     .menuReset = "70V", .poziceReset = "70V2",
     .b1Move = "70B1", .b2Move = "70B2", .b3Move = "70B3", .b4Change = "70B4", .b5Change = "70B5",
     .b7Click = "70B7-A", .b7Move = "70B7-B", .b8Click = "70B8-A", .b8Move = "70B8-B", .b9Move = "70B9",
     .c0Click = "70C0-A", .c0Move = "70C0-B", .c1Move = "70C1", .d5Move = "70D5",
     .areaClick = {"70C3-A", "70C4-A", "70C5-A", nullptr, "70C7-A"},
     .areaMove = {"70C3-B", "70C4-B", "70C5-B", "70C6", "70C7-B"},
     .fKeys = {Target::DK, Target::Toggle, Target::St2}, .scrolls = true},
    {.view = View::DK, .cls = "TA6", .window = "A6", .self = Target::DK,
     .keyDown = "61B0", .keyPress = "61B1", .wheelDown = "61B6", .wheelUp = "61B7", .resize = "61B8",
     .slower = "60H02", .realTime = "60H03", .faster = "60H04",
     .menuReset = "60V", .poziceReset = "60V2",
     .b1Move = "60B1", .b2Move = "60B2", .b3Move = "60B3", .b4Change = "60B4", .b5Change = "60B5",
     .b7Click = "60B7-A", .b7Move = "60B7-B", .b8Click = "60B8-A", .b8Move = "60B8-B", .b9Move = "60B9",
     .c0Click = "60C0-A", .c0Move = "60C0-B", .c1Move = "60C1", .d5Move = "60D5",
     .areaClick = {"60C3-A", nullptr, "60C5-A", "60C6-A", "60C7-A"},
     .areaMove = {"60C3-B", "60C4", "60C5-B", "60C6-B", "60C7-B"},
     .fKeys = {Target::Peron, Target::St1, Target::St2}, .scrolls = true},
    // The platform view does not scroll: its right and bottom strips reveal nothing and its
    // vertical bar moves nothing (those handlers have no guard and do nothing).
    {.view = View::Peron, .cls = "TA5", .window = "A5", .self = Target::Peron,
     .keyDown = "51B0", .keyPress = "51B1", .wheelDown = "51B6", .wheelUp = "51B7", .resize = "51B8",
     .slower = "50H02", .realTime = "50H03", .faster = "50H04",
     .menuReset = "50VP", .poziceReset = "50VP2",
     .b1Move = nullptr, .b2Move = "50B2", .b3Move = nullptr, .b4Change = "50B4", .b5Change = nullptr,
     .b7Click = "50B7-A", .b7Move = "50B7-B", .b8Click = "50B8-A", .b8Move = "50B8-B", .b9Move = "50B9-B",
     .c0Click = "50C0-A", .c0Move = "50C0-B", .c1Move = "50C1", .d5Move = "50A5-A",
     .areaClick = {"50C3-A", "60C4-A", nullptr, "50C6-A", "50C7-A"},
     .areaMove = {"50C3-B", "50C4-B", "50C5", "50C6-B", "50C7-B"},
     .fKeys = {Target::DK, Target::St1, Target::St2}, .scrolls = false},
}};

// Indexed like kViews. The handlers write here through viewKeys; resetViewKeys overwrites the
// elements in place, so a reference from viewKeys stays valid across a reset.
std::array<ViewKeys, 4> gViewKeys{};

// Back to the state at program start (every view).
void resetViewKeys() { gViewKeys = {}; }

}  // namespace

// No range check: v must be one of the four enumerators.
const ViewDef& viewDef(View v) { return kViews[size_t(v)]; }

// Hands out the stored state itself, not a copy, so that arming Ctrl or setting a bookmark lasts
// until a later event.
ViewKeys& viewKeys(View v) { return gViewKeys[size_t(v)]; }

// The window pointer is read anew on each call. The views can be re-created, so fetch the frame
// per event and do not keep the reference. The lambda is generic because the four windows are
// passed with their own types; it turns a null pointer into a Failure naming the window.
layouts::ViewFrame& frameOf(View v) {
    auto frame = [](auto* window, const char* name) -> layouts::ViewFrame& {
        if (!window) throw forms::Failure(forms::czech::missingWindow(name));
        return window->Frame;
    };
    switch (v) {
        case View::St2: return frame(A8, "A8");
        case View::St1: return frame(A7, "A7");
        case View::DK: return frame(A6, "A6");
        case View::Peron: return frame(A5, "A5");
    }
    // Reached only by a value outside the enumerators, since each case above returns or throws.
    throw forms::Failure(forms::czech::unknownView());
}

// Unlike frameOf this reports an absent window as nullptr instead of throwing, so callers must
// test the result. It also covers St3, which has a window but is no View.
forms::Form* targetWindow(Target t) {
    switch (t) {
        case Target::St2: return A8;
        case Target::St1: return A7;
        case Target::DK: return A6;
        case Target::Peron: return A5;
        case Target::St3: return A9;
        // Toggle stands for a change within the same window and so has no window of its own; it
        // ends at the nullptr below.
        case Target::Toggle: break;
    }
    return nullptr;
}

namespace {

// ---- highlight resets -------------------------------------------------------------------------

void resetMenuHighlight(View v) {
    // The colour itself is the state: Lime means lit, Green at rest. No separate record exists of
    // which item is lit, so the whole menu is searched.
    forms::guardCode(viewDef(v).menuReset, [&] {
        layouts::ViewFrame& f = frameOf(v);
        for (forms::Label* item : f.Menu)
            if (item->color() == Lime) item->setColor(Green);
        if (f.PositionPanel->visible()) f.PositionPanel->setVisible(false);
    });
}

void resetPoziceHighlight(View v) {
    // Captions carry their state in the font colour, whereas menu items carry it in the control's
    // own colour; menuHover and areaHover test accordingly.
    forms::guardCode(viewDef(v).poziceReset, [&] {
        layouts::ViewFrame& f = frameOf(v);
        if (f.PositionOutline->visible()) f.PositionOutline->setVisible(false);
        for (forms::Label* caption : f.Captions)
            if (caption->font().color == Lime) caption->setFontColor(Green);
    });
}

// ---- scrolling ------------------------------------------------------------------------------

// B4Change, B5Change: the canvas follows the bars: position 0 puts it at Left -1 (Top -4),
// position 100 its far edge at the window's far edge. While paused a bar's move leaves the canvas where it is.
void scrollHorizontal(View v) {
    forms::guardCode(viewDef(v).b4Change, [&] {
        // Leaves only the lambda. The bar keeps its new position, and the first change after the
        // pause places the canvas from it.
        if (paused()) return;
        layouts::ViewFrame& f = frameOf(v);
        // With a canvas 1602 wide in a client area of 1000, span is 600: position 0 gives Left -1,
        // 50 gives -301, 100 gives -601. The right edge is then at 1001, one pixel outside, just
        // as the left edge is at position 0.
        const int span = f.D5->width() - f.form->clientWidth() - 2;
        // The product must come before the division: these are integers, and position / -100 alone
        // would be 0 for all positions below 100.
        f.D5->setLeft(span * f.HorizontalBar->position() / -100 - 1);
    });
}

void scrollVertical(View v) {
    const ViewDef& d = viewDef(v);
    // Must precede the guard, as b5Change is nullptr in the row that does not scroll. The
    // horizontal routine has no such test; b4Change is set in all four rows.
    if (!d.scrolls) return;
    forms::guardCode(d.b5Change, [&] {
        if (paused()) return;
        layouts::ViewFrame& f = frameOf(v);
        // A canvas 1004 high in a client area of 600 gives span 400, so Top runs from -4 to -404,
        // where the lower edge meets the window's at 600.
        const int span = f.D5->height() - f.form->clientHeight() - 4;
        f.D5->setTop(span * f.VerticalBar->position() / -100 - 4);
    });
}

// ---- menu bar and edge strips ---------------------------------------------------------------

void showViewOf(Target t, View own) {
    // The target comes up before the own window goes, so the switch does not pass through a moment
    // with neither shown.
    if (forms::Form* target = targetWindow(t)) target->show();
    frameOf(own).form->hide();
}

void edgeRight(View v) {
    const ViewDef& d = viewDef(v);
    // No code means the strip is inactive in this view, so this returns before the frame is even
    // looked up.
    if (!d.b1Move) return;
    layouts::ViewFrame& f = frameOf(v);
    // Mouse moves arrive in streams; once the bar is out, the rest end here. canvasHover hides it
    // again.
    if (f.VerticalBar->visible()) return;
    forms::guardCode(d.b1Move, [&] { f.VerticalBar->setVisible(true); });
}

void edgeTop(View v) {
    layouts::ViewFrame& f = frameOf(v);
    // Needs no test for a missing code, since b2Move is set in all four rows.
    if (f.MenuBar->visible()) return;
    forms::guardCode(viewDef(v).b2Move, [&] { f.MenuBar->setVisible(true); });
}

void edgeBottom(View v) {
    const ViewDef& d = viewDef(v);
    // As in edgeRight, a nullptr code marks the strip as inactive.
    if (!d.b3Move) return;
    layouts::ViewFrame& f = frameOf(v);
    if (f.HorizontalBar->visible()) return;
    forms::guardCode(d.b3Move, [&] { f.HorizontalBar->setVisible(true); });
}

// Hovering a menu item at rest lights it after returning everything else to rest.
void menuHover(View v, forms::Label* item, const char* code, bool opensPanel) {
    // An item already Lime is skipped, so moving about on it does not reset and relight it, or
    // close and reopen the panel, on each event.
    if (item->color() != Green) return;
    forms::guardCode(code, [&] {
        // Must come before the two steps below: it turns Lime items Green and hides the position
        // panel, and would undo them if it ran last.
        resetMenuHighlight(v);
        item->setColor(Lime);
        if (opensPanel) frameOf(v).C1->setVisible(true);
    });
}

void menuClick(View v) {
    forms::guardCode(viewDef(v).b7Click, [&] {
        layouts::ViewFrame& f = frameOf(v);
        if (A0) A0->show();
        f.form->hide();
        // Put to rest by hand: left Lime, the item would still be lit when the view returns, and
        // menuHover would ignore it until some other reset.
        f.MenuItem->setColor(Green);
    });
}

// The timetable window over the disabled view; closing it enables and shows the view again.
void timetableClick(View v) {
    forms::guardCode(viewDef(v).b8Click, [&] {
        layouts::ViewFrame& f = frameOf(v);
        if (A2) A2->show();
        f.form->setEnabled(false);
        // Same reason as in menuClick: a Lime item would not react to hovering again before a
        // reset.
        f.TimetableItem->setColor(Green);
    });
}

// "konec": closing the main window ends the program at once, without a question.
void quitClick(View v) {
    forms::guardCode(viewDef(v).c0Click, [&] {
        if (A0) A0->close();
    });
}

// ---- position panel -------------------------------------------------------------------------

void areaHover(View v, size_t area) {
    // The one index area selects caption, guard code and outline position alike, in the order C3
    // ... C7; area 2, for instance, is Peron with the outline at 196.
    layouts::ViewFrame& f = frameOf(v);
    forms::Label* caption = f.Captions[area];
    if (caption->font().color != Green) return;
    forms::guardCode(viewDef(v).areaMove[area], [&] {
        // Clears the previously lit caption first; run after the lines below, it would hide the
        // outline and darken this caption again.
        resetPoziceHighlight(v);
        f.PositionOutline->setLeft(kOutlineLeft[area]);
        f.PositionOutline->setVisible(true);
        caption->setFontColor(Lime);
    });
}

void areaClick(View v, size_t area) {
    const char* code = viewDef(v).areaClick[area];
    if (!code) return;  // the own view's area takes no click
    forms::guardCode(code, [&] {
        showViewOf(kAreaTargets[area], v);
        // Works on the own view v, hidden by now, so that it comes back without a lit caption.
        resetPoziceHighlight(v);
    });
}

void panelHover(View v) {
    // Resets the captions but not the menu, because resetMenuHighlight would close the very panel
    // the mouse is on.
    forms::guardCode(viewDef(v).c1Move, [&] { resetPoziceHighlight(v); });
}

// Moving onto the canvas (or a picture covering it) closes the menu bar, the panel and the bars.
void canvasHover(View v) {
    forms::guardCode(viewDef(v).d5Move, [&] {
        // Both resets run in their own guards under their own codes, nested in this one.
        resetMenuHighlight(v);
        resetPoziceHighlight(v);
        layouts::ViewFrame& f = frameOf(v);
        for (forms::Control* c : std::array<forms::Control*, 5>{f.HorizontalBar, f.VerticalBar, f.MenuBar, f.CanvasFrame, f.CanvasClock})
            if (c->visible()) c->setVisible(false);
    });
}

}  // namespace

}  // namespace lorenov::views

namespace lorenov {

void registerViewHandlers() {
    using namespace views;
    using forms::Control;
    using forms::Shift;
    // Ties the keyboard state to the program's reset, since it lives outside the windows and
    // re-creating them does not clear it.
    forms::ProgramState::global().add("view keys", resetViewKeys);
    auto& r = forms::HandlerRegistry::global();
    registerPanelHandlers(r);
    for (const ViewDef& d : kViews) {
        // Copied because the handlers run long after this loop has ended; they capture v by value
        // and look up the window when the event comes.
        const View v = d.view;
        const std::string c = std::string(d.cls) + ".";
        // Drops the sender, shift state and coordinates: the routines need nothing but the view.
        // fn is copied into the handler, while c and r are used during registration only.
        auto move = [&](const std::string& name, auto fn) {
            r.onMouseMove(c + name, [v, fn](Control&, Shift, int, int) { fn(v); });
        };
        auto notify = [&](const std::string& name, auto fn) {
            r.onNotify(c + name, [v, fn](Control&) { fn(v); });
        };

        r.onKey(c + "FormKeyDown", [v](Control&, uint16_t& key, Shift) { viewKeyDown(v, key); });
        r.onKeyPress(c + "FormKeyPress", [v](Control&, uint8_t& ch) { viewKeyPress(v, ch); });
        r.onKey(c + "FormKeyUp", [v](Control&, uint16_t& key, Shift) { viewKeyUp(v, key); });
        // One step per notch of 120; the event's handled mark stays unset.
        r.onWheel(c + "FormMouseWheel", [v](Control&, Shift, int delta, int, int, bool&) {
            // A delta of -240 gives 2 steps and one of 40 still gives 1, as the quotient 0 is
            // raised to 1. A delta of 0 would also count as 1, hence the test for it in the loop.
            // Negative deltas go to viewWheelDown, which raises the bar's position.
            const int notches = std::max(1, (delta < 0 ? -delta : delta) / 120);
            for (int i = 0; i < notches && delta != 0; ++i) delta < 0 ? viewWheelDown(v) : viewWheelUp(v);
        });
        notify("FormResize", viewResize);

        move("B0MouseMove", [](View) {});
        move("B1MouseMove", edgeRight);
        move("B2MouseMove", edgeTop);
        move("B3MouseMove", edgeBottom);
        notify("B4Change", scrollHorizontal);
        notify("B5Change", scrollVertical);
        // The lambda fetches the label through frameOf at each event, so it finds the current
        // window's control and not one from registration time.
        move("B7MouseMove", [](View w) { menuHover(w, frameOf(w).B7, viewDef(w).b7Move, false); });
        move("B8MouseMove", [](View w) { menuHover(w, frameOf(w).B8, viewDef(w).b8Move, false); });
        move("B9MouseMove", [](View w) { menuHover(w, frameOf(w).B9, viewDef(w).b9Move, true); });
        move("C0MouseMove", [](View w) { menuHover(w, frameOf(w).C0, viewDef(w).c0Move, false); });
        notify("B7Click", menuClick);
        notify("B8Click", timetableClick);
        notify("C0Click", quitClick);
        move("C1MouseMove", panelHover);
        // The order must match kAreaTargets and the area arrays in kViews, since the index a is
        // all that the handlers pass on.
        static const char* const areaNames[5] = {"C3", "C4", "C5", "C6", "C7"};
        for (size_t a = 0; a < 5; ++a) {
            r.onMouseMove(c + areaNames[a] + "MouseMove", [v, a](Control&, Shift, int, int) { areaHover(v, a); });
            r.onNotify(c + areaNames[a] + "Click", [v, a](Control&) { areaClick(v, a); });
        }
        move("D5MouseMove", canvasHover);
        notify("H02Click", slower);
        notify("H03Click", realTime);
        notify("H04Click", faster);
    }
}

}  // namespace lorenov
