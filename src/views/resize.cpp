// The views' layout on resize. The stored layouts are drawn for a small design size; whenever a
// view window is sized (the program sizes the views to the screen as it creates them, shown or
// not, see core::layOutViews) the frame is stretched to the screen: the edge strips to the
// screen's edges, the bars to the window's edges, the menu bar and the position panel to the top
// centre, the banner near the bottom. The signal boxes' track overview is sized to the window; the
// office and the signal boxes set their bars to the canvas's present offset; the platform view
// fits its canvas and bottom panel to the window and places its tracks, platforms and right-hand
// signals by the canvas width.
#include <algorithm>

#include "forms/application.h"
#include "views/frame_parts.h"
#include "views/panels.h"

namespace lorenov::views {

namespace {

// The track overview of a signal box fills the window; its building is centred and the line
// tracks run across its whole width. Our own scenery of the overview (its decorations: the
// signals, the level crossings, the names of the neighbours) keeps its place against the building.
template <class SignalBox>
void sizeOverview(SignalBox& box, int W, int H) {
    forms::Panel* overview = box.Nahled;
    overview->setHeight(H + 5);
    overview->setWidth(W + 2);
    const int shift = (overview->width() - box.Stavedlo->width()) / 2 - box.Stavedlo->left();
    box.Stavedlo->setLeft(box.Stavedlo->left() + shift);
    for (forms::Control* c : overview->children())
        if (c->decoration() && c != box.Stavedlo) c->setLeft(c->left() + shift);
    for (auto& track : box.LineTracks) {
        track.Kolej->setWidth(overview->width());
        track.Kolejnice->setWidth(overview->width());
    }
}

// Our own scene below the platforms fills the window down to the bottom panel: the paved square
// in front of the platforms, the station building with its name, and, where the window leaves
// room for them under the building, the avenue of lime trees and lamps along the street at the
// foot of the canvas, the building then standing halfway between the platforms and the avenue.
void placeStationSquare(layouts::TA5& view, int canvasWidth, int visibleBottom) {
    constexpr int BuildingTop = 498, Gap = 4;  // the building's place in the design
    const int avenueHeight = view.Avenue[0]->height(), road = view.Silnice->height();
    const int lowest = BuildingTop + view.Budova->height() + Gap + avenueHeight + road;
    const bool avenue = visibleBottom >= lowest;
    const int roadTop = visibleBottom - road;
    int buildingTop = BuildingTop;
    if (avenue) buildingTop += (roadTop - avenueHeight - Gap - view.Budova->height() - BuildingTop) / 2;
    view.Budova->setBounds((canvasWidth - view.Budova->width()) / 2, buildingTop, view.Budova->width(), view.Budova->height());
    view.NazevStanice->setLeft((canvasWidth - view.NazevStanice->width()) / 2);
    view.NazevStanice->setTop(buildingTop + 103);  // on the building's name board
    view.Dlazba->setWidth(canvasWidth);
    view.Dlazba->setHeight(std::max(0, (avenue ? roadTop : visibleBottom) - view.Dlazba->top()));
    view.Silnice->setVisible(avenue);
    view.Silnice->setBounds(-1, roadTop, canvasWidth + 2, road);
    // As many stretches of the avenue as the canvas holds whole, centred on it.
    const int stretch = view.Avenue[0]->width();
    const int shown = std::min(int(view.Avenue.size()), std::max(0, canvasWidth / stretch));
    for (int i = 0; i < int(view.Avenue.size()); ++i) {
        forms::Image* tree = view.Avenue[size_t(i)];
        tree->setLeft((canvasWidth - shown * stretch) / 2 + i * stretch);
        tree->setTop(roadTop - avenueHeight);
        tree->setVisible(avenue && i < shown);
    }
}

void placePlatformContent(layouts::TA5& view, int canvasWidth, int W, int H, int SH) {
    for (auto& track : view.Tracks) {
        track.Kolej->setWidth(canvasWidth);
        track.Kolejnice->setWidth(canvasWidth);
    }
    for (forms::Shape* platform : view.Platforms) platform->setWidth(canvasWidth - 100);
    for (auto& signal : view.RightSignals) {
        signal.Mast->setLeft(canvasWidth - 33);
        for (forms::Shape* lamp : signal.Lamps) lamp->setLeft(canvasWidth - 28);
    }
    view.Panel->setWidth(canvasWidth);
    view.Panel->setTop(SH - view.Panel->height());
    // Our own furniture: the boards at the platforms' right ends follow those ends; the paved
    // forecourt runs across the canvas and the station building and its name stand in its middle.
    for (forms::Control* board : platformBoards(true)) board->setLeft(canvasWidth - 54 - board->width());
    placeStationSquare(view, canvasWidth, H - view.Panel->height());
    for (forms::Panel* order : view.Orders) {
        order->setLeft((W - order->width()) / 2);
        order->setTop((H - order->height()) / 2);
    }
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
        const int panelHeight = v == View::Peron ? A5->Panel->height() : 0;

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
        if (v == View::St2) sizeOverview(*A8, W, H);
        if (v == View::St1) sizeOverview(*A7, W, H);
        if (v == View::Peron) placePlatformContent(*A5, f.D5->width(), W, H, SH);

        if (d.scrolls) {
            // The bars' change handlers move the canvas to the position's own offset, so it
            // lands within about one step of where it was.
            f.B4->setPosition(positionFor(f.D5->left(), f.D5->width() - W - 2));
            f.B5->setPosition(positionFor(f.D5->top(), f.D5->height() - H - 2));
        }
    });
}

}  // namespace lorenov::views
