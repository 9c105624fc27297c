// The shunting panel's commands.
#include "station/shunting.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/guard.h"
#include "core/lines.h"
#include "core/windows.h"
#include "tracks/busy.h"
#include "tracks/shunting.h"

namespace station {

namespace {

using forms::colors::Green;
using forms::colors::Lime;
using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using layouts::TA5;

const std::string PosunLeft = "<    posun";
const std::string PosunRight = "posun    >";
const std::string CreepLeft = "<    přiblížit";
const std::string CreepRight = "přiblížit    >";
const std::string Uncouple = "odvěsit";
const std::string Couple = "svěsit";

// The track choices of the panel's first row.
struct Volba {
    forms::Label* TA5::*label;
    int track;
    const char* code;
};
constexpr std::array<Volba, 5> Volby = {{
    {.label = &TA5::PB01, .track = 5, .code = "50PB01"},
    {.label = &TA5::PB02, .track = 3, .code = "50PB02"},
    {.label = &TA5::PB03, .track = 1, .code = "50PB03"},
    {.label = &TA5::PB04, .track = 2, .code = "50PB04"},
    {.label = &TA5::PB05, .track = 4, .code = "50PB05"},
}};

// The ten timers of the engines.
struct Casovac {
    int track;
    const char* left;
    const char* right;
};
constexpr std::array<Casovac, 5> Casovace = {{
    {.track = 1, .left = "TA5.TimerPosun1LTimer", .right = "TA5.TimerPosun1PTimer"},
    {.track = 2, .left = "TA5.TimerPosun2LTimer", .right = "TA5.TimerPosun2PTimer"},
    {.track = 3, .left = "TA5.Timerposun3LTimer", .right = "TA5.TimerPosun3PTimer"},
    {.track = 4, .left = "TA5.TimerPosun4LTimer", .right = "TA5.TimerPosun4PTimer"},
    {.track = 5, .left = "TA5.TimerPosun5LTimer", .right = "TA5.TimerPosun5PTimer"},
}};

// The chosen track: the one whose choice is lime; 0 before any is chosen.
int chosenTrack() {
    for (const Volba& v : Volby)
        if ((A5->*v.label)->color() == Lime) return v.track;
    return 0;
}

// The captions follow the chosen engine as it stands now: a lone engine is offered the creep
// towards its vehicles where the next slot of its row holds one, and "svěsit".
void choose(const Volba& chosen) {
    for (const Volba& v : Volby) (A5->*v.label)->setColor(&v == &chosen ? Lime : Green);
    const tracks::HnaciVozidlo e = tracks::hnaciVozidlo(chosen.track);
    if (e.coupled()) {
        A5->PB07->setCaption(PosunLeft);
        A5->PB09->setCaption(PosunRight);
        A5->PB11->setCaption(Uncouple);
        return;
    }
    A5->PB11->setCaption(Couple);
    if (e.position() == "1") {
        A5->PB07->setCaption(PosunLeft);
        A5->PB09->setCaption(e.kolej.isEmpty(1) ? PosunRight : CreepRight);
    } else if (e.position() == "10") {
        A5->PB09->setCaption(PosunRight);
        A5->PB07->setCaption(e.kolej.isEmpty(8) ? PosunLeft : CreepLeft);
    }
}

// The route of a line at the end the set would go to (core::sideOf) leads from the track, and the
// track's signal at that end shows "Posun dovolen" (its aspect list white); the right end of
// track 5 has no signal.
bool routeAllows(const tracks::KolejPeronu& k, int d) {
    const core::Side end = d < 0 ? core::Side::Left : core::Side::Right;
    const auto routed = [&](const core::LineDef& l) {
        return core::sideOf(l.line) == end && (A1->*l.readout)->value() == k.number;
    };
    if (std::none_of(core::lines().begin(), core::lines().end(), routed)) return false;
    const tracks::Navestidlo& signal = d < 0 ? k.left : k.right;
    return !signal.exists() || signal.list->color() == White;
}

// A start that could not end well is refused: while a train runs in onto the track or out off it
// (both would move the same vehicles), while the engine moves the other way, with no engine on the
// platform view (nothing would move to hand over, or a set stands on an overview, and what the
// track's slots still show is no longer there), a lone engine towards its own end of the row (it
// would run over its vehicles and never be handed over, since the hand-over looks at the far end
// slot), and a new journey towards a row where another set waits. A start the way the engine
// already moves, or one that takes up a hand-over stopped half-way, goes on with that move.
bool mayStart(const tracks::HnaciVozidlo& e, int d) {
    if (!routeAllows(e.kolej, d)) return false;
    const tracks::Busy busy = tracks::busy(e.kolej.number);
    if (busy == tracks::Busy::Entering || busy == tracks::Busy::Leaving) return false;
    if (e.timer(-d).on()) return false;
    if (e.position() == "0") return false;
    if (!e.coupled() && e.position() == (d < 0 ? "10" : "1")) return false;
    if (e.state().value() == 0)
        for (const tracks::RadaPosunu& r : tracks::targetRows(e.kolej.number, d))
            if (r.holdsSet()) return false;
    return true;
}

// "<    posun" / "posun    >" starts a move; "přiblížit" moves the engine at the far end of the
// row one pixel towards its vehicles.
void moveButton(int d) {
    const int n = chosenTrack();
    if (!n) return;
    const tracks::HnaciVozidlo e = tracks::hnaciVozidlo(n);
    if ((d < 0 ? A5->PB07 : A5->PB09)->caption() != (d < 0 ? PosunLeft : PosunRight)) {
        forms::Image& engine = *e.kolej.slots[d < 0 ? tracks::SlotCount - 1 : 0];
        engine.setLeft(engine.left() + d);
        return;
    }
    if (!mayStart(e, d)) return;
    e.timer(d).setOn(true);
    e.state().setColor(Lime);
    if (e.state().value() == 0) e.state().setValue(d < 0 ? 1 : -1);
}

void stopButton() {
    if (const int n = chosenTrack()) tracks::hnaciVozidlo(n).state().setColor(Red);
}

// "popotáhnout": the coupled standing set 10 px along, closed up behind slot 5; not while a train
// runs in or out over the track or a move is on, and not where no engine stands on the track (a
// train that has departed, or a set away on an overview, left its pictures in the track's slots,
// which are no longer there).
void pull(int d) {
    const int n = chosenTrack();
    if (!n) return;
    const tracks::HnaciVozidlo e = tracks::hnaciVozidlo(n);
    if (e.position() == "0" || !e.coupled() || e.state().value() != 0 || tracks::busy(n) != tracks::Busy::No) return;
    forms::Image& first = *e.kolej.slots[0];
    first.setLeft(first.left() + 10 * d);
    core::Chain(e.kolej.slots, -1).lay();
}

void clear(forms::Image& i) { i.assignFrom(*A3->VozidloPrazdne); }

// The engine in slot 5 coupled to slot 6. An empty slot 6 is filled from the first vehicle to its
// right (or slot E), the row moving up by as many slots; slot 6 keeps the place of the vehicle it
// took, and the rest is closed up behind it.
void coupleLeft(const tracks::KolejPeronu& k) {
    const core::TrainImages& s = k.slots;
    s[0]->setLeft(s[1]->left() - s[0]->width());
    if (k.isEmpty(1)) {
        size_t from = 2;
        while (from < tracks::SlotCount - 1 && k.isEmpty(int(from))) ++from;
        const int left = s[from]->left();
        const size_t shift = from - 1;
        for (size_t i = 1; i + shift < tracks::SlotCount; ++i) s[i]->assignFrom(*s[i + shift]);
        for (size_t i = tracks::SlotCount - shift; i < tracks::SlotCount; ++i) clear(*s[i]);
        s[1]->setLeft(left);
    }
    for (size_t i = 2; i < tracks::SlotCount; ++i) s[i]->setLeft(s[i - 1]->left() + s[i - 1]->width());
}

// The engine in slot E coupled to slot D, the mirror: an empty slot D is filled from the first
// vehicle to its left (or slot 5), and the row is closed up against the engine.
void coupleRight(const tracks::KolejPeronu& k) {
    const core::TrainImages& s = k.slots;
    const size_t d = tracks::SlotCount - 2;
    s[d + 1]->setLeft(s[d]->left() + s[d]->width());
    if (k.isEmpty(int(d))) {
        size_t from = d - 1;
        while (from > 0 && k.isEmpty(int(from))) --from;
        for (size_t j = 0; j <= from; ++j) s[d - j]->assignFrom(*s[from - j]);
        for (size_t i = 0; i < d - from; ++i) clear(*s[i]);
    }
    core::Chain(s, 1).lay();
}

// Odvesit1 .. Odvesit5: uncouples the engine of track n, or couples it again when it stands less
// than 10 px from the next vehicle of its row; nothing while a move is on or a train runs in or
// out over the track.
void Odvesit(int n) {
    core::guardByOptions("50Odv" + std::to_string(n), [n] {
        // A set on the move, or a train running in or out, stays as it is: a set uncoupled half-way
        // out would leave its vehicles both on the track and on the overview.
        if (const tracks::Busy b = tracks::busy(n); b != tracks::Busy::No && b != tracks::Busy::EngineAway) return;
        const tracks::HnaciVozidlo e = tracks::hnaciVozidlo(n);
        const tracks::KolejPeronu& k = e.kolej;
        forms::Edit& cell = *k.engine;
        const core::TrainImages& s = k.slots;
        if (cell.color() == White) {
            cell.setColor(Yellow);
            A5->PB11->setCaption(Couple);
            if (e.position() == "1") s[0]->setLeft(s[0]->left() - 2);
            if (e.position() == "10") s[9]->setLeft(s[9]->left() + 2);
            return;
        }
        // The gap between the engine and the next slot of its row; it may be negative.
        const bool left = e.position() == "1" && s[1]->left() - (s[0]->left() + s[0]->width()) < 10;
        const bool right = e.position() == "10" && s[9]->left() - (s[8]->left() + s[8]->width()) < 10;
        if (!left && !right) return;
        cell.setColor(White);
        A5->PB11->setCaption(Uncouple);
        if (left)
            coupleLeft(k);
        else
            coupleRight(k);
    });
}

}  // namespace

void registerShunting(forms::HandlerRegistry& r) {
    for (const Volba& v : Volby) {
        const std::string name = "TA5." + std::string(v.code).substr(2) + "Click";
        r.onNotify(name, [&v](forms::Control&) { core::guardByOptions(v.code, [&v] { choose(v); }); });
    }
    r.onNotify("TA5.PB07Click", [](forms::Control&) { core::guardByOptions("50PB07", [] { moveButton(-1); }); });
    r.onNotify("TA5.PB09Click", [](forms::Control&) { core::guardByOptions("50PB09", [] { moveButton(1); }); });
    r.onNotify("TA5.PB08Click", [](forms::Control&) { core::guardByOptions("50PB08", stopButton); });
    r.onNotify("TA5.PB10Click", [](forms::Control&) { core::guardByOptions("50PB10", [] { pull(-1); }); });
    r.onNotify("TA5.PB12Click", [](forms::Control&) { core::guardByOptions("50PB12", [] { pull(1); }); });
    r.onNotify("TA5.PB11Click", [](forms::Control&) {
        core::guardByOptions("50PB11", [] {
            if (const int n = chosenTrack()) Odvesit(n);
        });
    });
    for (const Casovac& c : Casovace) {
        r.onNotify(c.left, [n = c.track](forms::Control&) { tracks::PosunTimer(n, -1); });
        r.onNotify(c.right, [n = c.track](forms::Control&) { tracks::PosunTimer(n, 1); });
    }
}

}  // namespace station
