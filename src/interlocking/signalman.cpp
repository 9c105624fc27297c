#include "interlocking/signalman.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "core/block_post.h"
#include "core/cell_words.h"
#include "core/desk.h"
#include "core/levers.h"
#include "core/lines.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "interlocking/crossings.h"
#include "interlocking/frame.h"
#include "interlocking/signal_rules.h"

using layouts::TA1;

namespace interlocking {

namespace words = core::words;

// The signalmen's posts and phases, in a namespace of their own: a unity batch compiles this file
// with its neighbours, whose file-local names would otherwise meet these.
namespace signalmen {
namespace {

using core::End;
using core::desk::Key;
using Cell = forms::SpinEdit* TA1::*;
using Section = forms::Edit* TA1::*;

// Positions on the boxes' block desks (core/desk.h), against A7.Blok and A8.Blok. He measures a
// route-lock handle from the line's arrival block handle: at rest it stands as far below it as
// the route-lock handles rest below the block handles, pressed as much further as a press takes a
// handle; a pressed block handle stands that much below its partner.
namespace at = core::desk::box;
constexpr int RouteLockReleased = at::RouteLockBelowBlockHandles;
constexpr int RouteLockPressed = at::RouteLockBelowBlockHandles + at::HandlePressed;

// Where a track's route wants a lever: not examined, up or down.
enum class Want { Skip, Up, Down };
constexpr Want __ = Want::Skip, Up = Want::Up, Dn = Want::Down;

// One row of a line's levers: the lever, and where the route to track 1 to 4 wants it. The rows
// stand in the order the signalman examines them.
struct LeverColumn {
    int lever;
    std::array<Want, 4> track;
};

// St.1, line A.
constexpr std::array<LeverColumn, 13> LeversA = {{
    {.lever = 2, .track = {__, Up, __, Dn}},
    {.lever = 3, .track = {Up, Up, Up, Dn}},
    {.lever = 4, .track = {__, Up, __, Dn}},
    {.lever = 5, .track = {__, Up, __, Dn}},
    {.lever = 6, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 7, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 8, .track = {__, __, Dn, __}},
    {.lever = 9, .track = {Dn, Up, __, Up}},
    {.lever = 10, .track = {Dn, Up, __, Up}},
    {.lever = 11, .track = {Dn, Up, __, Up}},
    {.lever = 12, .track = {Dn, Dn, Up, Dn}},
    {.lever = 13, .track = {Dn, Dn, Up, Dn}},
    {.lever = 14, .track = {Dn, Dn, Up, Dn}},
}};

// St.2, line B.
constexpr std::array<LeverColumn, 17> LeversB = {{
    {.lever = 1, .track = {__, __, Dn, __}},
    {.lever = 2, .track = {Up, Up, Dn, Up}},
    {.lever = 3, .track = {Up, Up, Dn, Up}},
    {.lever = 4, .track = {Up, Up, Dn, Up}},
    {.lever = 5, .track = {__, __, Dn, __}},
    {.lever = 7, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 8, .track = {Up, Up, Dn, Up}},
    {.lever = 9, .track = {Up, Up, Dn, Up}},
    {.lever = 10, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 11, .track = {Up, Up, Dn, Up}},
    {.lever = 12, .track = {__, __, Dn, __}},
    {.lever = 13, .track = {__, __, Dn, __}},
    {.lever = 14, .track = {Dn, Up, __, Up}},
    {.lever = 15, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 16, .track = {Dn, Up, __, Up}},
    {.lever = 17, .track = {Dn, Up, __, Up}},
    {.lever = 18, .track = {__, Up, __, Dn}},
}};

// St.2, line C. The route to track 3 puts levers 8, 9 and 11 down as the other tracks' routes
// do: after a route from line B to track 1, 2 or 4 lever 11 stands up, and with it up the levers
// read no route from line C, so St.2's drive would never lock the route.
constexpr std::array<LeverColumn, 13> LeversC = {{
    {.lever = 2, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 5, .track = {__, __, Up, __}},
    {.lever = 8, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 9, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 10, .track = {Dn, Dn, Up, Dn}},
    {.lever = 11, .track = {Dn, Dn, Dn, Dn}},
    {.lever = 12, .track = {Dn, Dn, Up, Dn}},
    {.lever = 13, .track = {Dn, Dn, Up, Dn}},
    {.lever = 14, .track = {Dn, Up, __, Up}},
    {.lever = 15, .track = {Dn, Dn, Up, Dn}},
    {.lever = 16, .track = {Dn, Up, __, Up}},
    {.lever = 17, .track = {Dn, Up, __, Up}},
    {.lever = 18, .track = {__, Up, __, Dn}},
}};

// What one line's signalman works with besides his line's row of core/lines.h (its cells, the
// handles and keys of its box, the office's plates and lock) and his box's desk.
struct Signalman {
    core::Line line;
    const char* error;
    std::span<const LeverColumn> levers;
    // Line A: the arrival hold drives the box only while the arrival consent is back at rest.
    bool arrivalHoldNeedsConsentBack = false;
};

const Signalman& signalmanOf(core::Line l) {
    static const std::array<Signalman, 3> signalmen = {{
        {.line = core::Line::A, .error = "10SigA", .levers = LeversA, .arrivalHoldNeedsConsentBack = true},
        {.line = core::Line::B, .error = "10SigB", .levers = LeversB},
        {.line = core::Line::C, .error = "10SigC", .levers = LeversC},
    }};
    return signalmen[size_t(l)];
}

// A signalman's line and box as one event reads them.
struct Post {
    const Signalman& man;
    const core::LineDef& def;
    const core::BoxDesk& desk;
    const Locking& locking;
    // Line B: crossing M closed at the answer, the route locked only with it closed and with the
    // levers read as the route, and the cycle ended only by the crossing's reopening once the
    // office has released the route.
    const core::LevelCrossing* crossing;

    explicit Post(core::Line l)
        : man(signalmanOf(l)), def(core::line(l)), desk(core::boxDesk(def.box)), locking(interlocking::locking(def.box)),
          crossing(def.routeLockCrossing) {}
    core::Box box() const { return def.box; }
};

int64_t value(Cell c) { return (A1->*c)->value(); }

bool neutral(const forms::Image& key) { return key.width() == core::desk::KeyNeutralWidth; }

// A track the route keys can set (tracks 0 and 5 have no route key).
bool settable(int64_t track) { return track >= 1 && track <= 4; }

// The signal key put in a position (Neutral, Left or Right).
void turnSignalKey(const Post& l, Key to) {
    core::desk::setKey(*l.def.signalKey(), l.desk.ram()->left() + l.def.signalKeyNeutral, to, core::desk::BoxKey);
}

void startDrive(const Post& l) {
    forms::Timer& drive = *(A1->*l.desk.drive);
    drive.setOn(true);
    drive.setInterval(300);
}

// A hold switches the box's drive on again where something stopped it; its interval stays.
void keepDriving(const Post& l) { (A1->*l.desk.drive)->setOn(true); }

void stopDrive(const Post& l) {
    l.desk.inductor()->setTop(l.desk.blok()->top() + at::InductorRest);
    forms::Timer& drive = *(A1->*l.desk.drive);
    drive.setOn(false);
    drive.setInterval(300);
    A1->Induktor->setOn(false);
    A1->InduktorA2->setVisible(false);
    core::hideDeskInductorLamps();
    A1->Klika->setOn(false);
    core::Zvuk(l.desk.driveStop);
    core::Zvuk("KlikaStop");
}

// ---- the phases

void answer(const Post& l, forms::Timer& timer) {
    timer.setInterval(KeyReset);
    forms::Label& plate = *(value(l.def.arrival.consent) == 6 ? l.def.officePlates[0]() : l.def.officePlates[1]());
    plate.setHeight(85);
    plate.setColor(forms::colors::White);
    if (A6->visible()) core::Zvuk(l.desk.plateSound);
    // Crossing M starts closing (again, where it was closing); the clock tick closes it.
    if (l.crossing && (A1->*l.crossing->state)->text() != words::CrossingClosed) {
        startClosing(*l.crossing);
    }
}

// The line's route keys, as the locking table of its box gives them their routes.
bool ownKey(const Post& l, int k) { return l.locking.routeKeyOf(k, l.def.line); }

// Where the line's signal key stands: neutral, or turned for the entrance or for an exit.
Key signalKeyAt(const Post& l) { return core::desk::keyAt(l.def.signalKey()->left(), l.desk.ram()->left() + l.def.signalKeyNeutral); }

// The signal over his route to `track` put back to stop before the route's key goes back, which
// frees the route's levers: the signal key to neutral, and the entrance or the track's exit back,
// where the key stands turned for it or it still shows proceed (the office may release the route
// under a cleared signal, before any train). The exit's track is the route key's own: the office's
// direction lock may already be back at neutral.
void putSignalBack(const Post& l, int track) {
    const Key at = signalKeyAt(l);
    const bool entrance = at == l.def.entranceTurn || signals::entranceCleared(l.def.line);
    const bool exit = at == l.def.exitTurn() || signals::exitCleared(l.def.line, track);
    if (at != Key::Neutral) turnSignalKey(l, Key::Neutral);
    if (entrance) signals::returnEntrance(l.def.line);
    if (exit) signals::returnExit(l.def.line, track);
}

// A route key back to neutral, with the route-number labels of its tracks hidden; the signal over
// its route goes back first.
void returnKey(const Post& l, int k) {
    const RoutePosition* route = l.locking.route(k, readFrame(l.box()).route(k));
    putSignalBack(l, route ? route->track : 0);
    core::desk::setKey(*keyImage(l.box(), KeyKind::Route, k), keyNeutralLeft(l.box(), KeyKind::Route, k), Key::Neutral, core::desk::BoxKey);
    for (const RoutePosition& p : l.locking.routes)
        if (p.key == k && p.line == l.def.line)
            if (forms::Label* label = core::routeNumber(p.line, p.track)) label->setVisible(false);
}

// The line's turned route keys back to neutral, where its route lock is at rest: a locked route
// keeps its key, which keeps its levers locked under the signal (as the key's own handler refuses
// the return then).
void returnKeys(const Post& l) {
    if (value(l.def.routeLock) != 1) return;
    for (int k = 1; k <= l.locking.routeKeys; ++k)
        if (ownKey(l, k) && !neutral(*keyImage(l.box(), KeyKind::Route, k))) returnKey(l, k);
}

bool keysNeutral(const Post& l) { return !lineRouteKeyTurned(l.def.line); }

// The key reset after the answer: a bell while the route is locked changes nothing of the route.
void resetKeys(const Post& l, forms::Timer& timer) {
    timer.setInterval(Work);
    returnKeys(l);
}

// The route key that sets the route to the office's track stands turned that way: only then are
// the route's levers locked, and only then does he clear its signal.
bool routeKeyTurned(const Post& l) {
    const RoutePosition* p = l.locking.routeTo(l.def.line, int(value(l.def.route)));
    return p && readFrame(l.box()).route(p->key) == p->position;
}

// ---- the end of his cycle

// The sections of the station that his line's trains occupy: into the tracks and out beyond the points.
void freeSections(const Post& l) {
    auto free = [](Section s) {
        if ((A1->*s)->text() == words::Occupied) (A1->*s)->setText(words::Free);
    };
    for (Section s : l.def.entrySections) free(s);
    free(l.def.exitSection);
}

// The end of a cycle: the block handles to rest, the route's sections freed, the drive stopped.
// Line B's signalman stays on until crossing M has reopened.
void end(const Post& l, forms::Timer& timer) {
    if (!l.crossing) timer.setOn(false);
    const int rest = l.def.routeLockHandle()->top() - at::RouteLockBelowBlockHandles;
    l.def.arrival.boxHandle()->setTop(rest);
    l.def.departure.boxHandle()->setTop(rest);
    freeSections(l);
    stopDrive(l);
}

// ---- the work step with the route not locked: levers, the route key, the route-lock handle

// The other line of his box (St.2: line C for line B and back; St.1 has none).
Post otherLine(const Post& l) {
    for (core::Line x : core::linesOf(l.box()))
        if (x != l.def.line) return Post(x);
    return l;
}

// The turned route keys of the box's other line that lock a lever.
std::vector<int> keysLocking(const Post& l, int lever) {
    std::vector<int> keys;
    const Needs& needs = l.locking.leverNeeds(lever);
    const FrameState s = readFrame(l.box());
    for (int k = 1; k <= l.locking.routeKeys; ++k) {
        if (ownKey(l, k)) continue;
        const Key key = s.route(k);
        if ((needs.neutral.has(k) && key != Key::Neutral) || (needs.notLeft.has(k) && key == Key::Left) ||
            (needs.notRight.has(k) && key == Key::Right))
            keys.push_back(k);
    }
    return keys;
}

// A lever that a turned route key of the other line locks is not thrown: that route may be set
// and locked for a train. Once the other line's route is released and its signalman has ended,
// its key is only left over, and it is returned to neutral, as that line's key reset would,
// before the lever is thrown in a later event.
bool lockedByOtherLine(const Post& l, int lever) {
    const std::vector<int> keys = keysLocking(l, lever);
    if (keys.empty()) return false;
    const Post other = otherLine(l);
    if (value(other.def.routeLock) == 1 && !(A1->*other.def.signalman)->on())
        for (int k : keys) returnKey(other, k);
    return true;
}

core::Lever positionFor(core::Box b, int lever, Want w) {
    const End e = w == Up ? End::Up : End::Down;
    return core::lever(b, lever).normal == e ? core::Lever::Normal : core::Lever::Reversed;
}

// One step of the route to `track`: the first lever not where the route wants it is thrown, or,
// with every lever in place, the track's route key is turned. The chain of a lock pair whose two
// handles both stand in the route's positions shows the pair set.
void leverWork(const Post& l, int track) {
    const size_t t = size_t(track - 1);
    for (const LeverColumn& c : l.man.levers) {
        if (c.track[t] == __) continue;
        const core::Lever wanted = positionFor(l.box(), c.lever, c.track[t]);
        if (core::leverState(l.box(), c.lever) != wanted) {
            if (!lockedByOtherLine(l, c.lever)) core::setLever(l.box(), c.lever, wanted);
            return;
        }
        const core::LeverRow& row = core::lever(l.box(), c.lever);
        if (row.grip == core::Grip::Second) core::leverImages(l.box(), row.chain).chain->assignFrom(*A3->Paka8);
    }
    // The route key that the locking table gives the route to the track.
    if (const RoutePosition* p = l.locking.routeTo(l.def.line, track))
        core::desk::setKey(*keyImage(l.box(), KeyKind::Route, p->key), keyNeutralLeft(l.box(), KeyKind::Route, p->key), p->position,
                           core::desk::BoxKey);
}

// The office's lock of the line in its position 2 or 3 (they share one Left), where the line has one.
bool officeLockStandsForConsent(const Post& l) {
    const forms::Image* lock = l.def.officeLock();
    return lock && lock->left() == A6->Blok->left() + l.def.officeLockPlaces->turnedLeft;
}

bool crossingClosed(const Post& l) { return !l.crossing || (A1->*l.crossing->state)->text() == words::CrossingClosed; }

// Whether he may lock the route he has set, his route key turned: the office's consent stands (or
// the office's lock stands for one) and his crossing is closed.
bool lockWanted(const Post& l) {
    const bool consent = value(l.def.arrival.consent) == 6 || value(l.def.departure.consent) == 6;
    return (consent || officeLockStandsForConsent(l)) && crossingClosed(l);
}
// The levers read as the office's route (the readout, which the clock refreshes). Where they read
// another route (the office chose another track after he had set his), the box's drive would never
// lock it.
bool leversReadTheOfficesRoute(const Post& l) { return value(l.def.readout) == value(l.def.route); }

void pressRouteLock(const Post& l, forms::Timer& timer) {
    l.def.routeLockHandle()->setTop(l.def.arrival.boxHandle()->top() + RouteLockPressed);
    startDrive(l);
    timer.setInterval(RouteLockHold);
}

bool routeLockPressed(const Post& l) { return l.def.routeLockHandle()->top() != l.desk.blok()->top() + at::RouteLockRest; }

void releaseRouteLock(const Post& l) {
    l.def.routeLockHandle()->setTop(l.def.arrival.boxHandle()->top() + RouteLockReleased);
    stopDrive(l);
}

// The line's four block fields, its consents and block windows of both movements, at rest.
bool fieldsAtRest(const Post& l) {
    for (Cell c : {l.def.arrival.consent, l.def.arrival.block, l.def.departure.consent, l.def.departure.block})
        if (value(c) != 1) return false;
    return true;
}

// Crossing M reopens once the office has released line B's route and the countdown it set has
// run out; that ends the line-B signalman's cycle.
void reopenCrossing(const Post& l, forms::Timer& timer) {
    if (!fieldsAtRest(l)) return;
    forms::SpinEdit& delay = *(A1->*l.crossing->reopenDelay);
    if (delay.value() != 1) return;
    startOpening(*l.crossing);
    delay.setValue(0);
    timer.setOn(false);
}

// A block handle of his still pressed with the route no longer locked: the bell rang him anew while
// he held the handle for the block back (the hold is left, the handle stays pressed, the drive
// gives the block back), and the office released the route before his end came.
bool blockHandlePressed(const Post& l) {
    const int rest = l.desk.blok()->top() + at::BlockHandleRest;
    return l.def.arrival.boxHandle()->top() != rest || l.def.departure.boxHandle()->top() != rest;
}

// The office has withdrawn his line before any consent, or after its release: its direction lock
// is back at neutral and every block field of the line at rest. He returns his route keys and ends;
// line B's crossing M reopens (after the office's release the countdown the office set reopens it).
// Left on, his turned key would lock the levers of the other line of his box for ever, and line
// B's crossing would stay closed.
bool standDown(const Post& l, forms::Timer& timer) {
    if (value(l.def.route) != 0 || value(l.def.routeLock) != 1 || !fieldsAtRest(l)) return false;
    returnKeys(l);
    if (routeLockPressed(l)) releaseRouteLock(l);  // a bell cut his route-lock hold short
    if (l.crossing) {
        if ((A1->*l.crossing->reopenDelay)->value() > 0) return true;  // the reopening countdown runs
        const std::string& crossing = (A1->*l.crossing->state)->text();
        if (crossing != words::CrossingOpen && crossing != words::CrossingOpening) startOpening(*l.crossing);
    }
    timer.setOn(false);
    return true;
}

// ---- the holds

void holds(const Post& l, forms::Timer& timer) {
    if (timer.interval() == DepartureHold) {
        keepDriving(l);
        if (value(l.def.departure.consent) == 1 && value(l.def.departure.block) == 1) timer.setInterval(Work);
    }
    if (timer.interval() == ArrivalHold) {
        const bool consentBack = value(l.def.arrival.consent) == 1;
        if (consentBack || !l.man.arrivalHoldNeedsConsentBack) keepDriving(l);
        if (consentBack && value(l.def.arrival.block) == 1) timer.setInterval(Work);
    }
    if (timer.interval() == RouteLockHold) {
        if (value(l.def.routeLock) == 5) {
            timer.setInterval(Work);
        } else if (!lockWanted(l) || !leversReadTheOfficesRoute(l) || keysNeutral(l)) {
            // Nothing will lock the route now (the office took its consent or its track back, the
            // crossing opened, his keys went back): he lets the handle go and goes back to work.
            releaseRouteLock(l);
            timer.setInterval(Work);
        } else {
            keepDriving(l);
        }
    }
}

// A block handle of his still pressed with its block not yet back: a bell cut his block back
// short. He holds it again until the block is back (the box's drive, which the other line's
// signalman may have stopped since, running again), as his hold would have.
bool holdAgain(const Post& l, forms::Timer& timer) {
    const int blockRest = l.desk.blok()->top() + at::BlockHandleRest;
    for (const auto& [m, hold] : {std::pair{&l.def.arrival, ArrivalHold}, std::pair{&l.def.departure, DepartureHold}}) {
        if (m->boxHandle()->top() == blockRest || (value(m->consent) == 1 && value(m->block) == 1)) continue;
        timer.setInterval(hold);
        holds(l, timer);
        return true;
    }
    return false;
}

// ---- the work step with the route not locked

void setRoute(const Post& l, forms::Timer& timer) {
    if (holdAgain(l, timer)) return;
    // His block back, cut short by a bell, has come to its end meanwhile, and the route is
    // released: he ends as after a release in his block hold.
    if (blockHandlePressed(l)) {
        end(l, timer);
        return;
    }
    if (l.crossing) reopenCrossing(l, timer);
    if (standDown(l, timer)) return;
    if (keysNeutral(l)) {
        const int64_t track = value(l.def.route);
        if (settable(track)) leverWork(l, int(track));
        return;
    }
    if (!lockWanted(l)) return;
    // The levers read as another route than the office's: the keys go back and the work starts
    // over (the key reset comes in this same event).
    if (leversReadTheOfficesRoute(l))
        pressRouteLock(l, timer);
    else
        timer.setInterval(KeyReset);
}

// ---- the work step with the route locked: signals, block back, the end

void pressBlock(const Post& l, forms::Timer& timer, forms::Image& handle, const forms::Image& partner, int hold) {
    handle.setTop(partner.top() + at::HandlePressed);
    startDrive(l);
    timer.setInterval(hold);
}

// A signal is cleared only over a route whose key stands turned (the key locks its levers).
void arrival(const Post& l, forms::Timer& timer) {
    forms::Image& key = *l.def.signalKey();
    if (value(l.def.arrival.block) <= 1) {
        if (!routeKeyTurned(l)) return;
        turnSignalKey(l, l.def.entranceTurn);
        signals::clearEntrance(l.def.line);
    } else if (neutral(key)) {
        pressBlock(l, timer, *l.def.arrival.boxHandle(), *l.def.departure.boxHandle(), ArrivalHold);
    } else if ((A1->*l.def.lineEnd)->text() == words::Free) {
        turnSignalKey(l, Key::Neutral);
        signals::returnEntrance(l.def.line);
    }
}

void departure(const Post& l, forms::Timer& timer) {
    forms::Image& key = *l.def.signalKey();
    const int track = int(value(l.def.route));
    if (value(l.def.departure.block) <= 1) {
        if (l.def.lineConsent && value(l.def.lineConsent) != 6) return;
        if (!routeKeyTurned(l)) return;
        turnSignalKey(l, l.def.exitTurn());
        signals::clearExit(l.def.line, track);
    } else if (neutral(key)) {
        pressBlock(l, timer, *l.def.departure.boxHandle(), *l.def.arrival.boxHandle(), DepartureHold);
    } else if ((A1->*l.def.lineEnd)->text() == words::Free) {
        turnSignalKey(l, Key::Neutral);
        signals::returnExit(l.def.line, track);
    }
}

void workRouteLocked(const Post& l, forms::Timer& timer) {
    if (routeLockPressed(l)) {
        releaseRouteLock(l);
        return;
    }
    if (holdAgain(l, timer)) return;
    if (fieldsAtRest(l)) end(l, timer);
    if (value(l.def.arrival.consent) == 6) arrival(l, timer);
    if (value(l.def.departure.consent) == 6) departure(l, timer);
}

void event(const Post& l) {
    forms::Timer& timer = *(A1->*l.def.signalman);
    const bool blockHold = timer.interval() == ArrivalHold || timer.interval() == DepartureHold;
    holds(l, timer);
    // The block is back, but the office released the route while he held the block handle: the
    // work step that ends his cycle needs the route locked, so it would never come, and he would
    // run on with his route key turned. He ends now, as when the release comes after his end, so
    // that nothing waits on him: the other line of his box returns his route key where it needs
    // the levers (lockedByOtherLine).
    if (blockHold && timer.interval() == Work && value(l.def.routeLock) != 5) {
        end(l, timer);
        if (!timer.on()) return;
    }
    if (timer.interval() == Work) {
        if (value(l.def.routeLock) == 5)
            workRouteLocked(l, timer);
        else
            setRoute(l, timer);
    }
    if (timer.interval() == KeyReset) resetKeys(l, timer);
    if (timer.interval() == Answer) answer(l, timer);
}

// TA1.SignalistaATimer, SignalistaBTimer, SignalistaCTimer: one event of a line's signalman.
// Guarded with "Error 10SigA" ("10SigB", "10SigC") as the options A1.NCK and A1.NCD say.
void signalmanEvent(core::Line line) {
    const Post l(line);
    forms::guardGated(l.man.error, A1->NCK->checked(), A1->NCD->checked(), [&] { event(l); });
}

}  // namespace
}  // namespace signalmen

void registerSignalmen(forms::HandlerRegistry& r) {
    r.onNotify("TA1.SignalistaATimer", [](forms::Control&) { signalmen::signalmanEvent(core::Line::A); });
    r.onNotify("TA1.SignalistaBTimer", [](forms::Control&) { signalmen::signalmanEvent(core::Line::B); });
    r.onNotify("TA1.SignalistaCTimer", [](forms::Control&) { signalmen::signalmanEvent(core::Line::C); });
}

}  // namespace interlocking
