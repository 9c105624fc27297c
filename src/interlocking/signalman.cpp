#include "interlocking/signalman.h"

#include <array>
#include <span>
#include <vector>

#include "core/block_post.h"
#include "core/desk.h"
#include "core/levers.h"
#include "core/refs.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "interlocking/frame.h"
#include "interlocking/signal_rules.h"

using layouts::TA1;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace interlocking {

// The signalmen's lines and phases, in a namespace of their own: a unity batch compiles this file
// with its neighbours, whose file-local names (a Line among them) would otherwise meet these.
namespace signalmen {
namespace {

using core::End;
using core::Ref;
using core::desk::Key;
using Cell = forms::SpinEdit* TA1::*;
using Section = forms::Edit* TA1::*;

// The phases, which are the timer's intervals.
constexpr int Answer = 5000;
constexpr int KeyReset = 1000;
constexpr int Work = 1001;
constexpr int RouteLockHold = 3000;
constexpr int ArrivalHold = 3001;
constexpr int DepartureHold = 3002;

// Positions on the boxes' block desks, against A7.Blok and A8.Blok: a route-lock handle rests at
// +341, the inductor at +234. A pressed route-lock handle stands 9 px, a released one 2 px below
// the line's arrival block handle; a pressed block handle 7 px below its partner; block handles
// rest 2 px above the route-lock handle.
constexpr int RouteLockRest = 341;
constexpr int InductorRest = 234;
constexpr int RouteLockPressed = 9;
constexpr int RouteLockReleased = 2;
constexpr int BlockPressed = 7;
constexpr int BlockRestAboveRouteLock = 2;
// A turned key's picture is wider than the neutral one's 19 px.
constexpr int NeutralKeyWidth = 19;

// Where a track's route wants a lever: not examined, up or down.
enum class Want { Skip, Up, Down };
constexpr Want __ = Want::Skip, Up = Want::Up, Dn = Want::Down;

// One row of a line's levers: the lever, and where the route to track 1 to 4 wants it. The rows
// stand in the order the signalman examines them.
struct LeverColumn {
    int lever;
    std::array<Want, 4> track;
};

// The route key a track's route turns last, once its levers are in place.
struct RouteKeyTurn {
    int key;
    Key at;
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
constexpr std::array<RouteKeyTurn, 4> KeysA = {{
    {.key = 2, .at = Key::Right},
    {.key = 2, .at = Key::Left},
    {.key = 3, .at = Key::Left},
    {.key = 1, .at = Key::Right},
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
constexpr std::array<RouteKeyTurn, 4> KeysB = {{
    {.key = 2, .at = Key::Right},
    {.key = 2, .at = Key::Left},
    {.key = 3, .at = Key::Left},
    {.key = 1, .at = Key::Right},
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
constexpr std::array<RouteKeyTurn, 4> KeysC = {{
    {.key = 5, .at = Key::Right},
    {.key = 5, .at = Key::Left},
    {.key = 6, .at = Key::Left},
    {.key = 4, .at = Key::Right},
}};

// What one line's signalman works with.
struct Line {
    SignalmanLine line;
    forms::Timer* TA1::*timer;
    const char* error;
    core::Box box;
    char routeLine;  // the line's letter as the route-number labels are looked up: A, B, C
    signals::Line aspects;
    forms::Timer* TA1::*drive;
    const char* driveStop;
    const char* plateSound;
    Cell arrivalConsent, departureConsent;
    Cell arrivalBlock, departureBlock;
    Cell routeLock;
    Cell route;  // the office's direction lock: the track to set
    Cell readout;  // the clock tick's reading of the levers
    Section lineEnd;
    std::array<Section, 5> sections;  // freed at the end
    Ref<forms::Label> plateWithConsent, plateOther;
    Ref<forms::Image> deskBase, keyFrame, inductor;
    Ref<forms::Image> routeLockHandle, arrivalHandle, departureHandle;
    Ref<forms::Image> signalKey;
    int signalKeyNeutral;  // against the key frame
    Key entranceTurn, exitTurn;
    int firstRouteKey;  // the line's route keys are this one and the next two
    Ref<forms::Image> officeLock;  // the office's lock that stands for a consent; none on line B
    int officeLockLeft = 0;         // its Left against A6.Blok in positions 2 and 3
    std::span<const LeverColumn> levers;
    std::span<const RouteKeyTurn, 4> keys;
    // Line A: a departure is cleared only with the line consent A1.TSD given, and the arrival hold
    // drives the box only while the arrival consent is back at rest.
    bool departureNeedsLineConsent = false;
    bool arrivalHoldNeedsConsentBack = false;
    // Line B: crossing M closed at the answer, the route locked only with it closed and with the
    // levers read as the route, and the cycle ended only by the crossing's reopening once the
    // office has released the route.
    bool crossingM = false;
};

const Line& lineOf(SignalmanLine l) {
    static const std::array<Line, 3> lines = {{
        {.line = SignalmanLine::A,
         .timer = &TA1::SignalistaA,
         .error = "10SigA",
         .box = core::Box::St1,
         .routeLine = 'A',
         .aspects = signals::Line::A,
         .drive = &TA1::ZaverSt1,
         .driveStop = "ZaverSt1Stop",
         .plateSound = "DestickaSt1Play",
         .arrivalConsent = &TA1::NavDOdSt,
         .departureConsent = &TA1::NavDDoSt,
         .arrivalBlock = &TA1::HrDOd,
         .departureBlock = &TA1::HrDDo,
         .routeLock = &TA1::ZavDSt,
         .route = &TA1::CestaA,
         .readout = &TA1::KolejA,
         .lineEnd = &TA1::IKA,
         .sections = {&TA1::IK1, &TA1::IK2, &TA1::IK3, &TA1::IK4, &TA1::IK5},
         .plateWithConsent = {&A6, &TA6::DestickaA},
         .plateOther = {&A6, &TA6::DestickaB},
         .deskBase = {&A7, &TA7::Blok},
         .keyFrame = {&A7, &TA7::Ram},
         .inductor = {&A7, &TA7::Induktor},
         .routeLockHandle = {&A7, &TA7::PakaZavD},
         .arrivalHandle = {&A7, &TA7::PakaNavDOd},
         .departureHandle = {&A7, &TA7::PakaNavDDo},
         .signalKey = {&A7, &TA7::NavD},
         .signalKeyNeutral = core::desk::NavD,
         .entranceTurn = Key::Right,
         .exitTurn = Key::Left,
         .firstRouteKey = 1,
         .officeLock = {&A6, &TA6::KlicA},
         .officeLockLeft = core::desk::KlicAPosition3,
         .levers = LeversA,
         .keys = KeysA,
         .departureNeedsLineConsent = true,
         .arrivalHoldNeedsConsentBack = true},
        {.line = SignalmanLine::B,
         .timer = &TA1::SignalistaB,
         .error = "10SigB",
         .box = core::Box::St2,
         .routeLine = 'B',
         .aspects = signals::Line::B,
         .drive = &TA1::ZaverSt2,
         .driveStop = "ZaverSt2Stop",
         .plateSound = "DestickaSt2Play",
         .arrivalConsent = &TA1::NavKOdSt,
         .departureConsent = &TA1::NavKDoSt,
         .arrivalBlock = &TA1::HrKOd,
         .departureBlock = &TA1::HrKDo,
         .routeLock = &TA1::ZavKSt,
         .route = &TA1::CestaB,
         .readout = &TA1::KolejB,
         .lineEnd = &TA1::IKB,
         .sections = {&TA1::IK6, &TA1::IK7, &TA1::IK8, &TA1::IK9, &TA1::IK11},
         .plateWithConsent = {&A6, &TA6::DestickaG},
         .plateOther = {&A6, &TA6::DestickaF},
         .deskBase = {&A8, &TA8::Blok},
         .keyFrame = {&A8, &TA8::Ram},
         .inductor = {&A8, &TA8::Induktor},
         .routeLockHandle = {&A8, &TA8::PakaZavK},
         .arrivalHandle = {&A8, &TA8::PakaNavKOd},
         .departureHandle = {&A8, &TA8::PakaNavKDo},
         .signalKey = {&A8, &TA8::NavK},
         .signalKeyNeutral = core::desk::NavK,
         .entranceTurn = Key::Left,
         .exitTurn = Key::Right,
         .firstRouteKey = 1,
         .officeLock = {},
         .levers = LeversB,
         .keys = KeysB,
         .crossingM = true},
        {.line = SignalmanLine::C,
         .timer = &TA1::SignalistaC,
         .error = "10SigC",
         .box = core::Box::St2,
         .routeLine = 'C',
         .aspects = signals::Line::C,
         .drive = &TA1::ZaverSt2,
         .driveStop = "ZaverSt2Stop",
         .plateSound = "DestickaSt2Play",
         .arrivalConsent = &TA1::NavFOdSt,
         .departureConsent = &TA1::NavFDoSt,
         .arrivalBlock = &TA1::HrFOd,
         .departureBlock = &TA1::HrFDo,
         .routeLock = &TA1::ZavFSt,
         .route = &TA1::CestaC,
         .readout = &TA1::KolejC,
         .lineEnd = &TA1::IKC,
         .sections = {&TA1::IK6, &TA1::IK7, &TA1::IK8, &TA1::IK9, &TA1::IK10},
         .plateWithConsent = {&A6, &TA6::DestickaE},
         .plateOther = {&A6, &TA6::DestickaD},
         .deskBase = {&A8, &TA8::Blok},
         .keyFrame = {&A8, &TA8::Ram},
         .inductor = {&A8, &TA8::Induktor},
         .routeLockHandle = {&A8, &TA8::PakaZavF},
         .arrivalHandle = {&A8, &TA8::PakaNavFOd},
         .departureHandle = {&A8, &TA8::PakaNavFDo},
         .signalKey = {&A8, &TA8::NavF},
         .signalKeyNeutral = core::desk::NavF,
         .entranceTurn = Key::Left,
         .exitTurn = Key::Right,
         .firstRouteKey = 4,
         .officeLock = {&A6, &TA6::KlicB},
         .officeLockLeft = core::desk::KlicBPosition3,
         .levers = LeversC,
         .keys = KeysC},
    }};
    return lines[size_t(l)];
}

int64_t value(Cell c) { return (A1->*c)->value(); }

bool neutral(const forms::Image& key) { return key.width() == NeutralKeyWidth; }

// A track the route keys can set (tracks 0 and 5 have no route key).
bool settable(int64_t track) { return track >= 1 && track <= 4; }

// The signal key put in a position (Neutral, Left or Right).
void turnSignalKey(const Line& l, Key at) {
    core::desk::setKey(*l.signalKey(), l.keyFrame()->left() + l.signalKeyNeutral, at, core::desk::BoxKey);
}

void startDrive(const Line& l) {
    forms::Timer& drive = *(A1->*l.drive);
    drive.setOn(true);
    drive.setInterval(300);
}

// A hold switches the box's drive on again where something stopped it; its interval stays.
void keepDriving(const Line& l) { (A1->*l.drive)->setOn(true); }

void stopDrive(const Line& l) {
    l.inductor()->setTop(l.deskBase()->top() + InductorRest);
    forms::Timer& drive = *(A1->*l.drive);
    drive.setOn(false);
    drive.setInterval(300);
    A1->Induktor->setOn(false);
    A1->InduktorA2->setVisible(false);
    core::hideDeskInductorLamps();
    A1->Klika->setOn(false);
    core::Zvuk(l.driveStop);
    core::Zvuk("KlikaStop");
}

// ---- the phases

void answer(const Line& l, forms::Timer& timer) {
    timer.setInterval(KeyReset);
    forms::Label& plate = *(value(l.arrivalConsent) == 6 ? l.plateWithConsent() : l.plateOther());
    plate.setHeight(85);
    plate.setColor(forms::colors::White);
    if (A6->visible()) core::Zvuk(l.plateSound);
    // Crossing M starts closing (again, where it was closing); the clock tick closes it.
    if (l.crossingM && A1->PZM->text() != "Uzavřený") {
        A1->PZM->setText("Uzavíraný");
        A1->PZM2->setValue(41);
    }
}

// A route key back to neutral, with the route-number labels of its tracks hidden.
void returnKey(const Line& l, int k) {
    core::desk::setKey(*keyImage(l.box, KeyKind::Route, k), keyNeutralLeft(l.box, KeyKind::Route, k), Key::Neutral, core::desk::BoxKey);
    for (int track = 1; track <= 4; ++track)
        if (l.keys[size_t(track - 1)].key == k)
            if (forms::Label* label = routeLabel(l.routeLine, track)) label->setVisible(false);
}

// The line's turned route keys back to neutral.
void resetKeys(const Line& l, forms::Timer& timer) {
    timer.setInterval(Work);
    for (int k = l.firstRouteKey; k < l.firstRouteKey + 3; ++k)
        if (!neutral(*keyImage(l.box, KeyKind::Route, k))) returnKey(l, k);
}

void holds(const Line& l, forms::Timer& timer) {
    if (timer.interval() == DepartureHold) {
        keepDriving(l);
        if (value(l.departureConsent) == 1 && value(l.departureBlock) == 1) timer.setInterval(Work);
    }
    if (timer.interval() == ArrivalHold) {
        const bool consentBack = value(l.arrivalConsent) == 1;
        if (consentBack || !l.arrivalHoldNeedsConsentBack) keepDriving(l);
        if (consentBack && value(l.arrivalBlock) == 1) timer.setInterval(Work);
    }
    if (timer.interval() == RouteLockHold) {
        keepDriving(l);
        if (value(l.routeLock) == 5) timer.setInterval(Work);
    }
}

// ---- the work step with the route not locked: levers, the route key, the route-lock handle

// The route keys of the box's other line (St.2: line C's for line B and back; St.1 has none).
bool otherLinesKey(const Line& l, int k) {
    if (l.box == core::Box::St1) return false;
    return k < l.firstRouteKey || k >= l.firstRouteKey + 3;
}
const Line& otherLine(const Line& l) { return lineOf(l.line == SignalmanLine::B ? SignalmanLine::C : SignalmanLine::B); }

// The turned route keys of the other line that lock a lever.
std::vector<int> keysLocking(const Line& l, int lever) {
    std::vector<int> keys;
    if (l.box == core::Box::St1) return keys;
    const Needs& needs = locking(l.box).leverNeeds(lever);
    const FrameState s = readFrame(l.box);
    for (int k = 1; k <= locking(l.box).routeKeys; ++k) {
        if (!otherLinesKey(l, k)) continue;
        const Key at = s.route(k);
        if ((needs.neutral.has(k) && at != Key::Neutral) || (needs.notLeft.has(k) && at == Key::Left) ||
            (needs.notRight.has(k) && at == Key::Right))
            keys.push_back(k);
    }
    return keys;
}

// A lever that a turned route key of the other line locks is not thrown: that route may be set
// and locked for a train. Once the other line's route is released and its signalman has ended,
// its key is only left over, and it is returned to neutral, as that line's key reset would,
// before the lever is thrown in a later event.
bool lockedByOtherLine(const Line& l, int lever) {
    const std::vector<int> keys = keysLocking(l, lever);
    if (keys.empty()) return false;
    const Line& other = otherLine(l);
    if (value(other.routeLock) == 1 && !(A1->*other.timer)->on())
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
void leverWork(const Line& l, int track) {
    const size_t t = size_t(track - 1);
    for (const LeverColumn& c : l.levers) {
        if (c.track[t] == __) continue;
        const core::Lever wanted = positionFor(l.box, c.lever, c.track[t]);
        if (core::leverState(l.box, c.lever) != wanted) {
            if (!lockedByOtherLine(l, c.lever)) core::setLever(l.box, c.lever, wanted);
            return;
        }
        const core::LeverRow& row = core::lever(l.box, c.lever);
        if (row.grip == core::Grip::Second) core::leverImages(l.box, row.chain).chain->assignFrom(*A3->Paka8);
    }
    const RouteKeyTurn& k = l.keys[t];
    core::desk::setKey(*keyImage(l.box, KeyKind::Route, k.key), keyNeutralLeft(l.box, KeyKind::Route, k.key), k.at,
                       core::desk::BoxKey);
}

bool officeLockStandsForConsent(const Line& l) {
    const forms::Image* lock = l.officeLock();
    return lock && lock->left() == A6->Blok->left() + l.officeLockLeft;
}

void pressRouteLock(const Line& l, forms::Timer& timer) {
    l.routeLockHandle()->setTop(l.arrivalHandle()->top() + RouteLockPressed);
    startDrive(l);
    timer.setInterval(RouteLockHold);
}

// Crossing M reopens once the office has released line B's route and the countdown it set has
// run out; that ends the line-B signalman's cycle.
void reopenCrossing(const Line& l, forms::Timer& timer) {
    for (Cell c : {l.arrivalConsent, l.arrivalBlock, l.departureConsent, l.departureBlock})
        if (value(c) != 1) return;
    if (A1->PZZOpen->value() != 1) return;
    A1->PZM->setText("Otevíraný");
    A1->PZM2->setValue(-6);
    A1->PZZOpen->setValue(0);
    timer.setOn(false);
}

// A block handle still pressed with the route no longer locked: the bell rang him anew while he
// held the handle for the block back (the hold is left, the handle stays pressed), and the office
// released the route before his end, which lets the handles go, came. Left pressed, the handle
// would keep the box's drive counting the line's consent down, and the route-lock handle,
// released against it, would never be found at rest again: it is let go now, as the end would.
void letGoBlockHandles(const Line& l) {
    const int rest = l.deskBase()->top() + RouteLockRest - BlockRestAboveRouteLock;
    forms::Image& arrival = *l.arrivalHandle();
    forms::Image& departure = *l.departureHandle();
    if (arrival.top() == rest && departure.top() == rest) return;
    arrival.setTop(rest);
    departure.setTop(rest);
    stopDrive(l);
}

void setRoute(const Line& l, forms::Timer& timer) {
    letGoBlockHandles(l);
    if (l.crossingM) reopenCrossing(l, timer);
    bool keysNeutral = true;
    for (int k = l.firstRouteKey; k < l.firstRouteKey + 3; ++k) keysNeutral = keysNeutral && neutral(*keyImage(l.box, KeyKind::Route, k));
    if (keysNeutral) {
        const int64_t track = value(l.route);
        if (settable(track)) leverWork(l, int(track));
        return;
    }
    const bool consent = value(l.arrivalConsent) == 6 || value(l.departureConsent) == 6;
    if (!l.crossingM) {
        if (consent || officeLockStandsForConsent(l)) pressRouteLock(l, timer);
        return;
    }
    if (!consent || A1->PZM->text() != "Uzavřený") return;
    // The levers read as another route than the office's: the keys go back and the work starts
    // over (the key reset comes in this same event).
    if (value(l.readout) == value(l.route))
        pressRouteLock(l, timer);
    else
        timer.setInterval(KeyReset);
}

// ---- the work step with the route locked: signals, block back, the end

void freeSections(const Line& l) {
    for (Section s : l.sections)
        if ((A1->*s)->text() == "Obsazená") (A1->*s)->setText("Volná");
}

void end(const Line& l, forms::Timer& timer) {
    if (!l.crossingM) timer.setOn(false);
    const int rest = l.routeLockHandle()->top() - BlockRestAboveRouteLock;
    l.arrivalHandle()->setTop(rest);
    l.departureHandle()->setTop(rest);
    freeSections(l);
    stopDrive(l);
}

void pressBlock(const Line& l, forms::Timer& timer, forms::Image& handle, const forms::Image& partner, int hold) {
    handle.setTop(partner.top() + BlockPressed);
    startDrive(l);
    timer.setInterval(hold);
}

void arrival(const Line& l, forms::Timer& timer) {
    forms::Image& key = *l.signalKey();
    if (value(l.arrivalBlock) <= 1) {
        turnSignalKey(l, l.entranceTurn);
        signals::clearEntrance(l.aspects);
    } else if (neutral(key)) {
        pressBlock(l, timer, *l.arrivalHandle(), *l.departureHandle(), ArrivalHold);
    } else if ((A1->*l.lineEnd)->text() == "Volná") {
        turnSignalKey(l, Key::Neutral);
        signals::returnEntrance(l.aspects);
    }
}

void departure(const Line& l, forms::Timer& timer) {
    forms::Image& key = *l.signalKey();
    const int track = int(value(l.route));
    if (value(l.departureBlock) <= 1) {
        if (l.departureNeedsLineConsent && A1->TSD->value() != 6) return;
        turnSignalKey(l, l.exitTurn);
        signals::clearExit(l.aspects, track);
    } else if (neutral(key)) {
        pressBlock(l, timer, *l.departureHandle(), *l.arrivalHandle(), DepartureHold);
    } else if ((A1->*l.lineEnd)->text() == "Volná") {
        turnSignalKey(l, Key::Neutral);
        signals::returnExit(l.aspects, track);
    }
}

void workRouteLocked(const Line& l, forms::Timer& timer) {
    forms::Image& lockHandle = *l.routeLockHandle();
    if (lockHandle.top() != l.deskBase()->top() + RouteLockRest) {
        lockHandle.setTop(l.arrivalHandle()->top() + RouteLockReleased);
        stopDrive(l);
        return;
    }
    bool atRest = true;
    for (Cell c : {l.arrivalConsent, l.arrivalBlock, l.departureConsent, l.departureBlock}) atRest = atRest && value(c) == 1;
    if (atRest) end(l, timer);
    if (value(l.arrivalConsent) == 6) arrival(l, timer);
    if (value(l.departureConsent) == 6) departure(l, timer);
}

void event(const Line& l) {
    forms::Timer& timer = *(A1->*l.timer);
    const bool blockHold = timer.interval() == ArrivalHold || timer.interval() == DepartureHold;
    holds(l, timer);
    // The block is back, but the office released the route while he held the block handle: the
    // work step that ends his cycle needs the route locked, so it would never come, and he would
    // run on with his route key turned. He ends now, as when the release comes after his end, so
    // that nothing waits on him: the other line of his box returns his route key where it needs
    // the levers (lockedByOtherLine).
    if (blockHold && timer.interval() == Work && value(l.routeLock) != 5) {
        end(l, timer);
        if (!timer.on()) return;
    }
    if (timer.interval() == Work) {
        if (value(l.routeLock) == 5)
            workRouteLocked(l, timer);
        else
            setRoute(l, timer);
    }
    if (timer.interval() == KeyReset) resetKeys(l, timer);
    if (timer.interval() == Answer) answer(l, timer);
}

}  // namespace
}  // namespace signalmen

void signalmanEvent(SignalmanLine line) {
    const signalmen::Line& l = signalmen::lineOf(line);
    forms::guardGated(l.error, A1->NCK->checked(), A1->NCD->checked(), [&] { signalmen::event(l); });
}

void registerSignalmen(forms::HandlerRegistry& r) {
    r.onNotify("TA1.SignalistaATimer", [](forms::Control&) { signalmanEvent(SignalmanLine::A); });
    r.onNotify("TA1.SignalistaBTimer", [](forms::Control&) { signalmanEvent(SignalmanLine::B); });
    r.onNotify("TA1.SignalistaCTimer", [](forms::Control&) { signalmanEvent(SignalmanLine::C); });
}

}  // namespace interlocking
