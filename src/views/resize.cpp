// The views' layout on resize. The stored layouts are drawn for a small design size; whenever a
// view window is sized (and when it is first shown maximised) the frame is stretched to the
// screen: the edge strips to the screen's edges, the bars to the window's edges, the menu bar
// and the position panel to the top centre, the banner near the bottom. The signal boxes' track
// overview is sized to the window; the office and the signal boxes set their bars to the
// canvas's present offset; the platform view fits its canvas and bottom panel to the window and
// places its tracks, platforms and right-hand signals by the canvas width.
#include <functional>
#include <initializer_list>

#include "core/windows.h"
#include "platform/application.h"
#include "views/frame_parts.h"
#include "views/panels.h"

namespace lorenov::views {

namespace {

// Content of other owners is reached by name and skipped while it does not exist.
void eachNamed(forms::Form& form, std::initializer_list<const char*> names, const std::function<void(forms::Control&)>& fn) {
    for (const char* n : names)
        if (forms::Control* c = form.find(n)) fn(*c);
}

// The track overview of a signal box fills the window; its building is centred and the line
// tracks run across its whole width.
void sizeOverview(forms::Form& form, int W, int H, std::initializer_list<const char*> tracks) {
    forms::Control* overview = form.find("Nahled");
    if (!overview) return;
    overview->setHeight(H + 5);
    overview->setWidth(W + 2);
    if (forms::Control* box = form.find("Stavedlo")) box->setLeft((overview->width() - box->width()) / 2);
    eachNamed(form, tracks, [&](forms::Control& c) { c.setWidth(overview->width()); });
}

void placePlatformContent(forms::Form& form, int canvasWidth, int W, int H, int SH) {
    eachNamed(form, {"Kolej1", "Kolejnice1", "Kolej2", "Kolejnice2", "Kolej3", "Kolejnice3", "Kolej4", "Kolejnice4", "Kolej5", "Kolejnice5"},
              [&](forms::Control& c) { c.setWidth(canvasWidth); });
    eachNamed(form, {"Peron1a", "Peron1b", "Peron1c", "Peron1d", "Peron2a", "Peron2b", "Peron2c", "Peron2d", "Peron3a", "Peron3b", "Peron4a", "Peron5a"},
              [&](forms::Control& c) { c.setWidth(canvasWidth - 100); });
    for (const char* signal : {"K", "I", "M", "G"}) {
        const std::string s = signal;
        if (forms::Control* mast = form.find(s + "A")) mast->setLeft(canvasWidth - 33);
        for (const char* lamp : {"B", "C", "D", "E"})
            if (forms::Control* c = form.find(s + lamp)) c->setLeft(canvasWidth - 28);
    }
    if (forms::Control* panel = form.find("Panel")) {
        panel->setWidth(canvasWidth);
        panel->setTop(SH - panel->height());
    }
    // Our own furniture: the boards at the platforms' right ends follow those ends; the paved
    // forecourt runs across the canvas and the station building and its name stand in its middle.
    for (forms::Control* board : platformBoards(true)) board->setLeft(canvasWidth - 54 - board->width());
    A5->Dlazba->setWidth(canvasWidth);
    A5->Budova->setLeft((canvasWidth - A5->Budova->width()) / 2);
    A5->NazevStanice->setLeft((canvasWidth - A5->NazevStanice->width()) / 2);
    eachNamed(form, {"RozkazV", "RozkazZ", "RozkazOp"}, [&](forms::Control& c) {
        c.setLeft((W - c.width()) / 2);
        c.setTop((H - c.height()) / 2);
    });
}

// The bar position that matches the canvas offset. A canvas exactly as large as the window
// (span 0) has nowhere to scroll: the bar stays at its start.
int positionFor(int offset, int span) { return span == 0 ? 0 : offset * -100 / span + 1; }

}  // namespace

void viewResize(View v) {
    const ViewDef& d = viewDef(v);
    guardByOptions(d.resize, [&] {
        layouts::ViewFrame& f = frameOf(v);
        forms::Form& form = *f.form;
        const int SW = form.app().screenWidth(), SH = form.app().screenHeight();
        const int W = form.clientWidth(), H = form.clientHeight();
        // The platform view's bottom panel takes the bottom of the screen; the frame ends above it.
        int panelHeight = 0;
        if (v == View::Peron)
            if (forms::Control* panel = form.find("Panel")) panelHeight = panel->height();

        f.B0->setHeight(SH);
        f.B1->setHeight(SH - panelHeight);
        f.B1->setLeft(SW - 2);
        f.B2->setWidth(SW);
        f.B3->setWidth(SW);
        f.B3->setTop(SH - panelHeight - 2);

        f.B4->setTop(H - panelHeight - 18);
        f.B4->setWidth(W - 4);
        f.B5->setLeft(W - 18);
        f.B5->setHeight(H - panelHeight - 4);

        f.B6->setLeft((SW - f.B6->width()) / 2);
        f.C1->setLeft((SW - f.C1->width()) / 2);

        if (v == View::Peron) {
            f.D5->setHeight(H - panelHeight + 5);
            f.D5->setWidth(W + 2);
        }
        f.D8->setTop(H - 60);
        // A warning written before this view was first laid out was centred on its design width.
        f.D8->setLeft((form.width() - f.D8->width()) / 2);
        if (v == View::St2) sizeOverview(form, W, H, {"KolejK", "KolejniceK", "KolejF", "KolejniceF"});
        if (v == View::St1) sizeOverview(form, W, H, {"KolejD", "KolejniceD"});
        if (v == View::Peron) placePlatformContent(form, f.D5->width(), W, H, SH);

        if (d.scrolls) {
            // The bars' change handlers move the canvas to the position's own offset, so it
            // lands within about one step of where it was.
            f.B4->setPosition(positionFor(f.D5->left(), f.D5->width() - W - 2));
            f.B5->setPosition(positionFor(f.D5->top(), f.D5->height() - H - 2));
        }
    });
}

}  // namespace lorenov::views
