#include "interlocking/office_routes.h"

#include <array>
#include <vector>

#include "core/desk.h"
#include "core/guard.h"
#include "core/lines.h"
#include "core/sound.h"
#include "core/windows.h"
#include "interlocking/key_drag.h"

using layouts::TA1;

namespace interlocking {

// The knobs' and locks' own names, in a namespace of their own: a unity batch compiles this file
// with its neighbours, whose file-local names (the plates' lock hand) would otherwise meet these.
namespace office_knobs {
namespace {

using core::desk::Key;
namespace office = core::desk::office;

enum PairIndex : size_t { A, B, C };

// A knob and lock pair: its line's (core/lines.h: the knob, the lock with its neutral place, the
// direction cell the lock writes, and the office's block windows, all at rest before the lock may
// move), and what the pair adds of its own.
struct Pair {
    core::Line line;
    forms::CheckBox* TA1::*track5;  // the option that opens track 5 to the knob
    forms::SpinEdit* TA1::*knobThreshold;
    forms::SpinEdit* TA1::*lockThreshold;
    // Whether the knob, standing at p (from A6.Blok.Top) below the upper limit `upper`, may
    // step down (Top + 4) or up (Top - 4); knobs B and C keep to their halves of the knob's
    // travel unless the other stands in the middle or crossing routes are allowed.
    bool (*mayStepDown)(int p);
    bool (*mayStepUp)(int p, int upper);
    std::array<const char*, 6> codes;  // knob press, move, release; lock press, move, release
};

int knobAt(forms::Image* knob) { return knob->top() - A6->Blok->top(); }
bool crossing() { return A1->KodKrizeni->checked(); }

const std::array<Pair, 3>& pairs() {
    static const std::array<Pair, 3> t = {{
        {.line = core::Line::A, .track5 = &TA1::Kod5kolej,
         .knobThreshold = &TA1::KnoflikA, .lockThreshold = &TA1::ZavernikA,
         .mayStepDown = [](int p) { return p < office::KnobLowest; },
         .mayStepUp = [](int p, int upper) { return p > upper; },
         .codes = {"63B0", "63B1", "63B2", "63B9", "63C0", "63C1"}},
        {.line = core::Line::C, .track5 = &TA1::KodF5kolej,
         .knobThreshold = &TA1::KnoflikB, .lockThreshold = &TA1::ZavernikB,
         .mayStepDown = [](int p) { return p < office::KnobLowest && (knobAt(A6->KnoflikC) <= office::KnobMiddle || crossing()); },
         .mayStepUp = [](int p, int upper) {
             return p > office::KnobMiddle || (p > upper && (knobAt(A6->KnoflikC) == office::KnobMiddle || crossing()));
         },
         .codes = {"63B3", "63B4", "63B5", "63C2", "63C3", "63C4"}},
        {.line = core::Line::B, .track5 = &TA1::Kod5kolej,
         .knobThreshold = &TA1::KnoflikC, .lockThreshold = &TA1::ZavernikC,
         .mayStepDown = [](int p) {
             return p < office::KnobMiddle || (p < office::KnobLowest && (knobAt(A6->KnoflikB) == office::KnobMiddle || crossing()));
         },
         .mayStepUp = [](int p, int upper) { return p > upper && (knobAt(A6->KnoflikB) >= office::KnobMiddle || crossing()); },
         .codes = {"63B6", "63B7", "63B8", "63C5", "63C6", "63C7"}},
    }};
    return t;
}

// ---- the conflicts between the locks -----------------------------------------------------------

// How another line's lock stands when it refuses a turn: at its arrival or departure side, or
// turned either way.
enum class Stands { Left, Right, Turned };

struct Conflict {
    size_t other;
    Stands stands;
};

// A turn of a lock is refused while another lock on the same track (its knob at the same Top)
// stands so. Returning to neutral is never refused. Two arrivals never share a track, the two
// locks of St.2's end never share one at all, and a departure to line A is free of them.
struct Turn {
    size_t pair;
    Key side;
    std::vector<Conflict> refusedWhen;
};

const std::vector<Turn>& turns() {
    static const std::vector<Turn> t = {
        {.pair = A, .side = Key::Left, .refusedWhen = {{.other = B, .stands = Stands::Right}, {.other = C, .stands = Stands::Right}}},
        {.pair = A, .side = Key::Right, .refusedWhen = {}},
        {.pair = B, .side = Key::Right, .refusedWhen = {{.other = A, .stands = Stands::Left}, {.other = C, .stands = Stands::Turned}}},
        {.pair = B, .side = Key::Left, .refusedWhen = {{.other = C, .stands = Stands::Turned}}},
        {.pair = C, .side = Key::Right, .refusedWhen = {{.other = A, .stands = Stands::Left}, {.other = B, .stands = Stands::Turned}}},
        {.pair = C, .side = Key::Left, .refusedWhen = {{.other = B, .stands = Stands::Turned}}},
    };
    return t;
}

const core::LineDef& lineOf(const Pair& p) { return core::line(p.line); }
forms::Image& knobOf(const Pair& p) { return *lineOf(p).knob(); }
forms::Image& lockOf(const Pair& p) { return *lineOf(p).directionLock(); }
forms::SpinEdit& directionOf(const Pair& p) { return *(A1->*lineOf(p).route); }
int lockNeutralLeft(const Pair& p) { return A6->Blok->left() + lineOf(p).directionLockNeutral; }
Key lockAt(const Pair& p) { return core::desk::keyAt(lockOf(p).left(), lockNeutralLeft(p)); }

bool stands(const Pair& p, Stands s) {
    const Key k = lockAt(p);
    return s == Stands::Left ? k == Key::Left : s == Stands::Right ? k == Key::Right : k != Key::Neutral;
}

bool turnAllowed(size_t i, Key side) {
    for (const Turn& t : turns()) {
        if (t.pair != i || t.side != side) continue;
        for (const Conflict& c : t.refusedWhen) {
            const Pair& other = pairs()[c.other];
            if (knobOf(other).top() == knobOf(pairs()[i]).top() && stands(other, c.stands)) return false;
        }
    }
    return true;
}

// ---- the hands on the knobs and on the locks ---------------------------------------------------

KeyDrag& knobHand() {
    static KeyDrag drag("office route knobs", 3, KeyDrag::Follow::WhenMoved);
    return drag;
}
KeyDrag& lockHand() {
    static KeyDrag drag("office direction locks", 3);
    return drag;
}

// One step of a knob (+4 down, -4 up) where its rules let it; whether it moved.
bool stepKnob(size_t i, int dir) {
    const Pair& p = pairs()[i];
    forms::Image& knob = knobOf(p);
    const int at = knobAt(&knob);
    const int upper = (A1->*p.track5)->checked() ? office::KnobTrack5 : office::KnobTrack3;
    if (dir > 0 ? !p.mayStepDown(at) : !p.mayStepUp(at, upper)) return false;
    knob.setTop(knob.top() + dir * office::KnobStep);
    return true;
}

// A lock dragged towards `side`: from neutral it turns there if no other lock refuses it,
// writing its knob's track into the line's direction cell; from the other side it returns to
// neutral, the cell back to 0.
bool turnLock(size_t i, Key side) {
    const Pair& p = pairs()[i];
    forms::Image& lock = lockOf(p);
    const Key now = lockAt(p);
    const Key opposite = side == Key::Left ? Key::Right : Key::Left;
    if (now == Key::Neutral) {
        if (!turnAllowed(i, side)) return false;
        core::desk::setKey(lock, lockNeutralLeft(p), side, core::desk::DirectionLock);
        directionOf(p).setValue(office::knobTrack(knobAt(&knobOf(p))));
    } else if (now == opposite) {
        core::desk::setKey(lock, lockNeutralLeft(p), Key::Neutral, core::desk::DirectionLock);
        directionOf(p).setValue(0);
    } else {
        return false;
    }
    core::Zvuk("ZavernikPlay");
    return true;
}

// A lock may be taken in hand only with its line's block fields at rest and its knob on a track.
bool lockMayBeTaken(const Pair& p) {
    int64_t sum = 0;
    const core::LineDef& l = lineOf(p);
    for (core::Cell f : {l.officeRouteLock, l.arrival.office, l.departure.office}) sum += (A1->*f)->value();
    const int at = knobAt(&knobOf(p));
    const bool onTrack = office::knobTrack(at) != 0 && (at != office::KnobTrack5 || (A1->*p.track5)->checked());
    return sum == 3 && onTrack;
}

// TA6.Knoflik{A,B,C}MouseDown / MouseMove / MouseUp with the pointer's Y on the knob.
void pressKnob(size_t i, int y) {
    const Pair& p = pairs().at(i);
    core::guardByOptions(p.codes[0], [&] {
        if (lockAt(p) == Key::Neutral) knobHand().press(i, y);
    });
}

void dragKnob(size_t i, int y) {
    const Pair& p = pairs().at(i);
    core::guardByOptions(p.codes[1], [&] {
        knobHand().move(i, y, (A1->*p.knobThreshold)->value(), true, [i] { return stepKnob(i, +1); },
                        [i] { return stepKnob(i, -1); });
    });
}

void releaseKnob(size_t i) {
    core::guardByOptions(pairs().at(i).codes[2], [&] { knobHand().release(i); });
}

// TA6.Zavernik{A,B,C}MouseDown / MouseMove / MouseUp with the pointer's X on the lock.
void pressDirectionLock(size_t i, int x) {
    const Pair& p = pairs().at(i);
    core::guardByOptions(p.codes[3], [&] {
        if (lockMayBeTaken(p)) lockHand().press(i, x);
    });
}

void dragDirectionLock(size_t i, int x) {
    const Pair& p = pairs().at(i);
    core::guardByOptions(p.codes[4], [&] {
        lockHand().move(i, x, (A1->*p.lockThreshold)->value(), true, [i] { return turnLock(i, Key::Right); },
                        [i] { return turnLock(i, Key::Left); });
    });
}

void releaseDirectionLock(size_t i) {
    core::guardByOptions(pairs().at(i).codes[5], [&] { lockHand().release(i); });
}

}  // namespace
}  // namespace office_knobs

void registerOfficeRoutes(forms::HandlerRegistry& r) {
    using forms::Control, forms::MouseButton, forms::Shift;
    r.onMemberMouse("TA6.KnoflikMouseDown", [](size_t i, Control&, MouseButton, Shift, int, int y) { office_knobs::pressKnob(i, y); });
    r.onMemberMouseMove("TA6.KnoflikMouseMove", [](size_t i, Control&, Shift, int, int y) { office_knobs::dragKnob(i, y); });
    r.onMemberMouse("TA6.KnoflikMouseUp", [](size_t i, Control&, MouseButton, Shift, int, int) { office_knobs::releaseKnob(i); });
    r.onMemberMouse("TA6.ZavernikMouseDown",
                    [](size_t i, Control&, MouseButton, Shift, int x, int) { office_knobs::pressDirectionLock(i, x); });
    r.onMemberMouseMove("TA6.ZavernikMouseMove", [](size_t i, Control&, Shift, int x, int) { office_knobs::dragDirectionLock(i, x); });
    r.onMemberMouse("TA6.ZavernikMouseUp",
                    [](size_t i, Control&, MouseButton, Shift, int, int) { office_knobs::releaseDirectionLock(i); });
}

}  // namespace interlocking
