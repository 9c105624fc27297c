// The shunting engines' moves. The ten timers are one routine: a tick moves the set one pixel its
// timer's way and takes it through the hand-overs at the two ends of the station, which mirror
// each other and differ only in the rows of the table below.
#include "tracks/shunting.h"

#include <algorithm>
#include <stdexcept>

#include "core/cell_words.h"
#include "core/lines.h"
#include "core/windows.h"
#include "forms/application.h"
#include "tracks/busy.h"

namespace tracks {

namespace {

using forms::colors::Lime;
using forms::colors::Red;
using forms::colors::White;
namespace words = core::words;

constexpr int64_t FullSpeed = 300;

// An end of the station as the moves see it.
struct Konec {
    // Its overview rows are those of the lines at this end (core::sideOf).
    core::Side side;
    // The move states of journeys to this end: 1, 2, 3 at the B/C end, -1, -2, -3 at the A end.
    int sign;
    // The way out to this end: left (-1) to St.2, right (+1) to St.1. Back is the other way.
    int out;
    // The engine cell of a lone engine on the platform at this end (slot 5 "1", slot E "10"), and
    // on the rows beyond it, where it stands at their station side (slot j "10", slot a "1").
    const char* platformEngine;
    const char* rowEngine;
};
constexpr Konec KonecBC{.side = core::Side::Left, .sign = 1, .out = -1, .platformEngine = "1", .rowEngine = "10"};
constexpr Konec KonecA{.side = core::Side::Right, .sign = -1, .out = 1, .platformEngine = "10", .rowEngine = "1"};

// The overview rows beyond end k, each named by the letter of the line beyond it.
std::vector<RadaPosunu> rowsBeyond(const Konec& k) {
    std::vector<RadaPosunu> rows;
    for (const core::LineDef& l : core::lines())
        if (core::sideOf(l.line) == k.side) rows.push_back(radaPosunu(l.letter));
    return rows;
}

int screenWidth() { return forms::Application::instance().screenWidth(); }

// The leading image of a row travelling in direction d (the leftmost on the way left); at an end
// of the station, the platform's end slot there and the overview row's far end.
size_t front(int d) { return d < 0 ? 0 : SlotCount - 1; }
// The edge of the screen ahead of a set travelling in direction d.
int edgeAhead(int d) { return d < 0 ? 0 : screenWidth(); }

bool isEmpty(const forms::Image& i) { return i.width() == A3->VozidloPrazdne->width(); }
void clear(forms::Image& i) { i.assignFrom(*A3->VozidloPrazdne); }

// A set travelling in direction d placed just beyond the screen edge behind it, its front at the
// edge, the rest chained behind.
void enter(const core::TrainImages& images, int d) {
    const core::Chain c(images, d);
    c.head().setLeft(d < 0 ? screenWidth() : -c.head().width());
    c.lay();
}
void enter(forms::Image& image, int d) { image.setLeft(d < 0 ? screenWidth() : -image.width()); }

std::vector<RadaPosunu> rowsAt(const Konec& k, int n) {
    std::vector<RadaPosunu> rows = rowsBeyond(k);
    std::erase_if(rows, [n](const RadaPosunu& r) { return !r.serves(n); });
    return rows;
}

// The rows at end k that carry track n's set on its way: the row it was handed over to or brought
// back from, while the route still leads there from the track. Without the route the set waits.
std::vector<RadaPosunu> carryingRows(const Konec& k, int n) {
    std::vector<RadaPosunu> rows = rowsAt(k, n);
    std::erase_if(rows, [n](const RadaPosunu& r) { return r.carrying() != n || !r.holdsSet(); });
    return rows;
}

int vehicles(const core::TrainImages& images) {
    return int(std::count_if(images.begin(), images.end(), [](const forms::Image* i) { return !isEmpty(*i); }));
}

// The interval of one pixel at the engine's speed: 500 div (speed div 10 + 1) ms. A move ends at
// a speed of -4 at the least, so the divisor is at least 1; the bound keeps it so whatever the
// cell holds.
void setInterval(const HnaciVozidlo& v, int d) {
    v.timer(d).setInterval(int(500 / std::max<int64_t>(1, v.speed().value() / 10 + 1)));
}

// ---- the steps of a tick, in their order ------------------------------------------------------

// A stop: the move ends where it is, and a set at rest on an overview asks for the consent, on the
// row it is on, also where the route has turned elsewhere while it braked. The set is then wholly
// on its row, whether it came to rest there on its way out or a return was stopped before it
// reached the platform: the track has no engine on the platform view, and the consent brings the
// set back (what the track's slots still show is no longer there).
void stop(const HnaciVozidlo& v, int n, int d) {
    forms::SpinEdit& state = v.state();
    state.setColor(White);
    v.timer(d).setOn(false);
    const int64_t s = state.value();
    if (s == 1 || s == -1) state.setValue(0);
    for (const Konec* k : {&KonecBC, &KonecA}) {
        if (s != 3 * k->sign) continue;
        state.setValue(0);
        v.kolej.engine->setText("0");
        for (const RadaPosunu& r : rowsBeyond(*k)) {
            if (r.carrying() != n) continue;
            r.setCarrying(0);
            if (r.holdsSet()) r.consent->setVisible(true);
        }
    }
}

// Lime accelerates up to full speed, red brakes to a stop; a lone engine by 5 a tick, a coupled
// set by 2. True when the move stopped in this tick.
bool accelerateOrBrake(const HnaciVozidlo& v, int n, int d) {
    forms::SpinEdit& state = v.state();
    const int64_t step = v.coupled() ? 2 : 5;
    if (state.color() == Lime) {
        if (v.speed().value() >= FullSpeed) {
            state.setColor(White);
        } else {
            v.speed().setValue(v.speed().value() + step);
            setInterval(v, d);
        }
    }
    if (state.color() == Red) {
        if (v.speed().value() <= 0) {
            stop(v, n, d);
            return true;
        }
        v.speed().setValue(v.speed().value() - step);
        setInterval(v, d);
    }
    return false;
}

// The rows beyond end k move while the set is on them (states 2 and 3 there), re-chained from
// slot a.
void moveRows(const Konec& k, const HnaciVozidlo& v, int n, int d) {
    if (v.state().value() * k.sign < 2) return;
    for (const RadaPosunu& r : carryingRows(k, n)) {
        r.slots[0]->setLeft(r.slots[0]->left() + d);
        core::Chain(r.slots, -1).lay();
    }
}

// On the platform (states -2 to 2) the engine moves, and with it, when coupled, every other slot.
// Each image moves by itself.
void movePlatform(const HnaciVozidlo& v, int d) {
    const int64_t s = v.state().value();
    if (s < -2 || s > 2) return;
    const core::TrainImages& slots = v.kolej.slots;
    const std::string& at = v.position();
    auto move = [d](forms::Image* i) { i->setLeft(i->left() + d); };
    if (at == "1") move(slots[0]);
    if (at == "10") move(slots[SlotCount - 1]);
    if (!v.coupled()) return;
    for (size_t i = 1; i + 1 < SlotCount; ++i) move(slots[i]);
    if (at == "10") move(slots[0]);
    if (at == "1") move(slots[SlotCount - 1]);
}

// Out: the set's front passes the screen edge at end k, and the rows beyond it take the set at
// the far edge of their overview, and carry it from then on. A row takes one set: while a row the
// set would go to holds another, or while no row's route names the track, nothing takes the set
// and it stops at the end of the view, its front at the edge, still on its track; a start takes
// it up again. It never runs on beyond the view, where the track's records would still hold it.
void handOut(const Konec& k, const HnaciVozidlo& v, int n) {
    if (v.state().value() != k.sign) return;
    if (!core::Chain(v.kolej.slots, k.out).frontPast(edgeAhead(k.out))) return;
    const std::vector<RadaPosunu> rows = rowsAt(k, n);
    if (rows.empty() || std::any_of(rows.begin(), rows.end(), [](const RadaPosunu& r) { return r.holdsSet(); })) {
        // This tick's pixel is taken back: the front stands at the edge, where a start hands the
        // set over on its first pixel once a row takes it.
        movePlatform(v, -k.out);
        v.speed().setValue(0);
        setInterval(v, k.out);
        stop(v, n, k.out);
        return;
    }
    v.state().setValue(2 * k.sign);
    const size_t end = front(k.out);       // the platform's end slot at this end
    const size_t station = front(-k.out);  // the row's slot at the station side
    const size_t lead = front(k.out);      // the row's far end, and the slot behind it
    const size_t second = size_t(int(lead) - k.out);
    for (const RadaPosunu& r : rows) {
        if (v.coupled()) {
            core::Chain(r.slots, k.out).takePictures(v.kolej.slots);
            r.engine->setText(v.position());
        } else {
            for (forms::Image* i : r.slots) clear(*i);
            r.slots[station]->assignFrom(*v.kolej.slots[end]);
            r.engine->setText(k.rowEngine);
        }
        // A single vehicle at the far end goes to the station side, where a lone engine stands;
        // never over a vehicle standing there, which would be lost.
        if (!isEmpty(*r.slots[lead]) && isEmpty(*r.slots[second]) && isEmpty(*r.slots[station])) {
            r.slots[station]->assignFrom(*r.slots[lead]);
            clear(*r.slots[lead]);
            r.engine->setText(k.rowEngine);
        }
        enter(r.slots, k.out);
        r.setCarrying(n);
    }
}

// The set is wholly on the overview: it brakes there. It has left the platform: a coupled set
// frees the track, a lone engine leaves its end slot empty.
void arrive(const Konec& k, const HnaciVozidlo& v, int n) {
    if (v.state().value() != 2 * k.sign) return;
    for (const RadaPosunu& r : carryingRows(k, n)) {
        if (!core::Chain(r.slots, k.out).wholePast(edgeAhead(-k.out))) continue;
        v.state().setValue(3 * k.sign);
        v.state().setColor(Red);
        v.kolej.engine->setText("0");
        if (v.coupled())
            v.kolej.occupant->setText(words::Free);
        else
            clear(*v.kolej.slots[front(k.out)]);
    }
}

// Back: the row's front passes the screen edge at the station side, and the platform takes the
// set beyond its own edge at end k: a lone engine its end slot, a coupled set every slot.
void handBack(const Konec& k, const HnaciVozidlo& v, int n) {
    if (v.state().value() != 3 * k.sign) return;
    const int d = -k.out;
    for (const RadaPosunu& r : carryingRows(k, n)) {
        if (!core::Chain(r.slots, d).frontPast(edgeAhead(d))) continue;
        v.state().setValue(2 * k.sign);
        if (v.coupled()) {
            core::Chain(v.kolej.slots, d).takePictures(r.slots);
            enter(v.kolej.slots, d);
            v.kolej.occupant->setText(words::ShuntingSet);
            v.kolej.engine->setText(r.engine->text());
        } else {
            forms::Image& engine = *v.kolej.slots[front(k.out)];
            engine.assignFrom(*r.slots[front(d)]);
            enter(engine, d);
            v.kolej.engine->setText(k.platformEngine);
        }
    }
}

// The row has wholly left its overview: the set is on the platform, and the row is free.
void leaveRow(const Konec& k, const HnaciVozidlo& v, int n) {
    if (v.state().value() != 2 * k.sign) return;
    const int d = -k.out;
    for (const RadaPosunu& r : carryingRows(k, n)) {
        if (!core::Chain(r.slots, d).wholePast(edgeAhead(d))) continue;
        v.state().setValue(k.sign);
        r.engine->setText("0");
        r.setCarrying(0);
    }
}

// Near its goal the returning set brakes: a lone engine 70 px before the next slot of its row, a
// coupled set when its front comes within 200 px of the far edge of the screen.
void brakeNearGoal(const Konec& k, const HnaciVozidlo& v) {
    if (v.state().value() != k.sign) return;
    const int d = -k.out;
    const core::TrainImages& slots = v.kolej.slots;
    bool near;
    if (v.coupled()) {
        near = (edgeAhead(d) - core::Chain(slots, d).front()) * d < 200;
    } else {
        const forms::Image& engine = *slots[front(k.out)];
        const forms::Image& next = *slots[size_t(int(front(k.out)) + d)];
        const int gap = d > 0 ? next.left() - (engine.left() + engine.width()) : engine.left() - (next.left() + next.width());
        near = gap < 70;
    }
    if (near) v.state().setColor(Red);
}

const Konec& endOf(char row) { return core::sideOf(core::lineByLetter(row).line) == KonecA.side ? KonecA : KonecBC; }

}  // namespace

bool HnaciVozidlo::coupled() const { return kolej.engine->color() == White; }

HnaciVozidlo hnaciVozidlo(int n) { return {kolej(n)}; }

RadaPosunu radaPosunu(char name) {
    RadaPosunu r;
    r.name = name;
    switch (name) {
        case 'A':
            r.slots = A7->ShuntingRows[0].Cars;
            r.consent = A7->ShuntingRows[0].Consent;
            r.engine = A5->PosunA;
            break;
        case 'B':
        case 'C': {
            const auto& row = A8->ShuntingRows[name == 'B' ? 0 : 1];
            r.slots = row.Cars;
            r.consent = row.Consent;
            r.engine = name == 'B' ? A5->PosunB : A5->PosunC;
            break;
        }
        default:
            throw std::invalid_argument(std::string("no shunting row ") + name);
    }
    // A row is named by the letter of the line beyond it, and follows that line's route readout.
    r.route = A1->*core::lineByLetter(name).readout;
    return r;
}

std::vector<RadaPosunu> targetRows(int n, int d) { return rowsAt(d < 0 ? KonecBC : KonecA, n); }

void PosunTimer(int n, int d) {
    const HnaciVozidlo v = hnaciVozidlo(n);
    const bool stopped = accelerateOrBrake(v, n, d);
    moveRows(KonecA, v, n, d);
    movePlatform(v, d);
    moveRows(KonecBC, v, n, d);
    // The left timer takes sets out to St.2 and back from St.1, the right timer the other two.
    const Konec& out = d < 0 ? KonecBC : KonecA;
    const Konec& back = d < 0 ? KonecA : KonecBC;
    auto goOut = [&] {
        handOut(out, v, n);
        arrive(out, v, n);
    };
    auto comeBack = [&] {
        handBack(back, v, n);
        leaveRow(back, v, n);
        brakeNearGoal(back, v);
    };
    if (d < 0) {
        goOut();
        comeBack();
    } else {
        comeBack();
        goOut();
    }
    // A stop in this tick that a later step met by moving the set on (wholly onto its row, or
    // wholly off it onto the platform) is finished where the set now is: at rest on the row asking
    // for the consent, or standing on its track. Its timer is off and would not finish it.
    if (stopped) stop(v, n, d);
}

bool SouhlasKPosunu(char name) {
    const RadaPosunu r = radaPosunu(name);
    const int64_t n = r.route->value();
    if (!isTrack(n) || !r.holdsSet() || r.carrying()) return false;
    // A track onto or off which something moves takes nothing more; vehicles waiting for their
    // engine may take one back.
    if (const Busy b = busy(int(n)); b != Busy::No && b != Busy::EngineAway) return false;
    const HnaciVozidlo v = hnaciVozidlo(int(n));
    if (v.position() != "0") return false;
    const Konec& k = endOf(name);
    // A set of several vehicles comes back coupled, whatever the track's last engine was, so that
    // none of its vehicles is left behind on the row; so does anything coming onto a free track,
    // which then holds a shunting set (a lone engine there would leave it reading "Volná", and the
    // next train would come in over it). A coupled set takes every slot of the track and may come
    // only onto a free track; a lone engine takes the end slot of the vehicles standing there,
    // which must be empty.
    const bool several = vehicles(r.slots) > 1;
    const bool onFree = v.kolej.occupant->text() == words::Free;
    const bool coupled = several || onFree || v.coupled();
    if (coupled ? !onFree : !isEmpty(*v.kolej.slots[front(k.out)])) return false;
    if (coupled) v.kolej.engine->setColor(White);
    v.timer(-k.out).setOn(true);
    v.state().setValue(3 * k.sign);
    v.state().setColor(Lime);
    v.kolej.engine->setText(r.engine->text());
    r.consent->setVisible(false);
    r.setCarrying(int(n));
    return true;
}

}  // namespace tracks
