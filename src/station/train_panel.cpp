// The train panel: track choice, stop marks, destination boards and renumbering.
#include "station/train_panel.h"

#include <array>
#include <string>

#include "core/cell_words.h"
#include "core/guard.h"
#include "core/windows.h"
#include "timetable/grid.h"
#include "tracks/platform.h"

using layouts::TA5;

namespace station {

// The panel's own names, in a namespace of their own: a unity batch compiles this file with its
// neighbours, whose file-local names (the shunting panel's track choice) would otherwise meet these.
namespace panel {
namespace {

using forms::colors::Green;
using forms::colors::Lime;
namespace col = timetable::col;
namespace words = core::words;

// The track choice: five labels, left to right, and the failure code of each one's click.
struct Volba {
    forms::Label* TA5::*label;
    int track;
    const char* handler;
    const char* code;
};
constexpr std::array<Volba, tracks::TrackCount> kVolby = {{
    {.label = &TA5::PA01, .track = 5, .handler = "TA5.PA01Click", .code = "50PA01"},
    {.label = &TA5::PA02, .track = 3, .handler = "TA5.PA02Click", .code = "50PA02"},
    {.label = &TA5::PA03, .track = 1, .handler = "TA5.PA03Click", .code = "50PA03"},
    {.label = &TA5::PA04, .track = 2, .handler = "TA5.PA04Click", .code = "50PA04"},
    {.label = &TA5::PA05, .track = 4, .handler = "TA5.PA05Click", .code = "50PA05"},
}};

// The destinations a board can show, in the order "změň cíl.žst" steps through them, each with
// the hidden picture it takes; after the last comes "- nic -", which leaves the board's picture as
// it is, and then the first again.
struct Cil {
    const char* text;
    forms::Image* TA5::*picture;
};
constexpr std::array<Cil, 7> kCile = {{
    {.text = "Kralín", .picture = &TA5::CilKralin},
    {.text = "H.Vrba", .picture = &TA5::CilVrba},
    {.text = "Brodov n.O.", .picture = &TA5::CilBrodov},
    {.text = "Valdeč", .picture = &TA5::CilValdec},
    {.text = "Č.Hutnice", .picture = &TA5::CilHutnice},
    {.text = "Kostelná", .picture = &TA5::CilKostelna},
    {.text = "Zábor", .picture = &TA5::CilZabor},
}};
const std::string Nic = "- nic -";

// The chosen track (the lime label), or 0 while none is chosen.
int chosenTrack() {
    for (const Volba& v : kVolby)
        if ((A5->*v.label)->color() == Lime) return v.track;
    return 0;
}

void choose(const Volba& chosen) {
    for (const Volba& v : kVolby) (A5->*v.label)->setColor(&v == &chosen ? Lime : Green);
    const tracks::KolejPeronu k = tracks::kolej(chosen.track);
    A5->PA07->setCaption(k.occupant->text());
    A5->PA10->setCaption(k.destination->text());
}

// The chosen track's stop mark or board at a slider's value: -1 hides it; 0 to 100 puts its
// middle at that per cent of the view's width (the canvas is 2 px wider than the view).
void place(forms::Image* tracks::KolejPeronu::*picture, const forms::ScrollBar& slider) {
    const int n = chosenTrack();
    if (!n) return;
    forms::Image& p = *(tracks::kolej(n).*picture);
    const int value = slider.position();
    if (value == -1) {
        p.setVisible(false);
        return;
    }
    p.setVisible(true);
    p.setLeft((A5->D5->width() - 2) * value / 100 - p.width() / 2);
}

// "změň číslo" opens the number edit over the train's number; "ok" takes the typed number as the
// chosen track's occupant and marks every timetable row of that number lime, so that the row's
// train is the one standing there. A track that has become free since it was chosen keeps
// "Volná": a number written there would stand for a train that is not on the track.
void renumber() {
    forms::Edit& edit = *A5->PA12;
    if (!edit.visible()) {
        if (A5->PA07->caption() == words::Free) return;
        A5->PA11->setCaption("ok");
        A5->PA11->setColor(Lime);
        edit.setText(A5->PA07->caption());
        edit.setVisible(true);
        return;
    }
    A5->PA07->setCaption(edit.text());
    A5->PA11->setCaption("změň číslo");
    A5->PA11->setColor(Green);
    edit.setVisible(false);
    A5->PA07->setColor(Green);
    const std::string& number = A5->PA07->caption();
    if (const int n = chosenTrack()) {
        forms::TextControl& occupant = *tracks::kolej(n).occupant;
        if (occupant.text() != words::Free) occupant.setText(number);
    }
    if (number.empty()) return;
    for (timetable::Row r : timetable::rowsOf(number)) r.setColor(col::Number, Lime);
}

// "změň cíl.žst": the next destination of the cycle, written to the chosen track's board. A text
// outside the cycle (nothing chosen yet) stays.
void nextDestination() {
    const std::string& now = A5->PA10->caption();
    std::string next;
    if (now == Nic) next = kCile.front().text;
    for (size_t i = 0; i < kCile.size(); ++i)
        if (now == kCile[i].text) next = i + 1 < kCile.size() ? kCile[i + 1].text : Nic;
    if (next.empty()) return;
    A5->PA10->setCaption(next);
    if (const int n = chosenTrack()) tracks::kolej(n).destination->setText(next);
}

// A destination text changed: its board takes the destination's picture; any other text leaves
// the picture it has.
void boardPicture(int n) {
    const tracks::KolejPeronu k = tracks::kolej(n);
    for (const Cil& c : kCile)
        if (k.destination->text() == c.text) k.board->assignFrom(*(A5->*c.picture));
}

}  // namespace
}  // namespace panel

void registerTrainPanel(forms::HandlerRegistry& r) {
    using panel::Volba, panel::kVolby, panel::choose, panel::place, panel::renumber, panel::nextDestination,
        panel::boardPicture;
    for (const Volba& v : kVolby)
        r.onNotify(v.handler, [&v](forms::Control&) { core::guardByOptions(v.code, [&] { choose(v); }); });
    r.onNotify("TA5.PA09Change", [](forms::Control&) {
        core::guardByOptions("50PA09", [] { place(&tracks::KolejPeronu::stop, *A5->PA09); });
    });
    r.onNotify("TA5.PA14Change", [](forms::Control&) {
        core::guardByOptions("50PA14", [] { place(&tracks::KolejPeronu::board, *A5->PA14); });
    });
    r.onNotify("TA5.PA11Click", [](forms::Control&) { core::guardByOptions("50PA09", renumber); });
    r.onNotify("TA5.PA15Click", [](forms::Control&) { core::guardByOptions("50PA15", nextDestination); });
    for (int n = 1; n <= tracks::TrackCount; ++n) {
        const std::string i = std::to_string(n);
        r.onNotify("TA5.CilZST" + i + "Change",
                   [n, i](forms::Control&) { core::guardByOptions("50CZ" + i, [n] { boardPicture(n); }); });
    }
}

}  // namespace station
