/*
 * Turns the player's mouse actions into movements of levers and keys. A handler reads the images
 * afresh into a FrameState, asks the box's locking table about it and then moves the image, so no
 * second copy of the frame can fall out of step. A lever is checked at its press and thrown at its
 * release, with the direction carried between the two; a key turns during the drag, when KeyDrag
 * finds the threshold passed.
 */
#include "interlocking/frame.h"

#include <string>

#include "core/guard.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/program_state.h"

namespace interlocking {

namespace {

using core::desk::BoxKey;

constexpr Key opposite(Key k) { return k == Key::Left ? Key::Right : Key::Left; }

std::string keyName(KeyKind kind, int k) { return (kind == KeyKind::Route ? "Zav" : "Se") + std::to_string(k); }

// Turns a key from neutral the way the drag went, where it has a position that way and its
// conditions hold; or returns it to neutral from the other way, where its return condition holds.
void turnOrReturn(Box b, KeyKind kind, int k, Key way) {
    const FrameState s = readFrame(b);
    const Locking& l = frameOf(b).locking;
    forms::Image* key = keyImage(b, kind, k);
    const int neutral = keyNeutralLeft(b, kind, k);
    const Key at = kind == KeyKind::Route ? s.route(k) : s.shunting(k);
    // A key already standing the way of the drag, or astray, is left alone. From Left, a drag to
    // the right first reaches neutral; Right takes a further step.
    if (!key || (at != Key::Neutral && at != opposite(way))) return;
    if (kind == KeyKind::Route) {
        if (at == Key::Neutral) {
            const RoutePosition* p = l.route(k, way);
            if (!p || !holds(p->when, s)) return;
            core::desk::setKey(*key, neutral, way, BoxKey);
        } else {
            // The row is looked up by where the key stands, since the drag points back to neutral.
            // The key stays turned until the route lock of that row's line reads 1.
            const RoutePosition* p = l.route(k, at);
            if (!p || (A1->*core::line(p->line).routeLock)->value() != 1) return;
            core::desk::setKey(*key, neutral, Key::Neutral, BoxKey);
            if (forms::Label* label = core::routeNumber(p->line, p->track)) label->setVisible(false);
        }
        // Refused turns have returned above, so the sound accompanies a route key that was really
        // set.
        core::Zvuk("ZavernikPlay");
        return;
    }
    if (at == Key::Neutral) {
        const ShuntingPosition* p = l.shuntingKey(k, way);
        if (!p || !holds(p->when, s)) return;
        core::desk::setKey(*key, neutral, way, BoxKey);
        // The cell changes only if it holds exactly the row's starting text; with any other text
        // the key still turns and the cell is kept.
        forms::Edit& cell = *(A1->*p->cell);
        if (cell.text() == p->from) cell.setText(p->to);
    } else {
        // Going back to neutral asks no locking condition, and happens even without a row for the
        // position. The cell is restored only while it still holds the text the turn wrote.
        const ShuntingPosition* p = l.shuntingKey(k, at);
        core::desk::setKey(*key, neutral, Key::Neutral, BoxKey);
        if (!p) return;
        forms::Edit& cell = *(A1->*p->cell);
        if (cell.text() == p->to) cell.setText(p->from);
    }
}

template <class W>
forms::Image* keyOf(W* w, KeyKind kind, int k) {
    // Keys count from 1 and the arrays from 0. A missing window or a number out of range gives
    // null, which callers must check.
    if (!w || k < 1) return nullptr;
    if (kind == KeyKind::Route) return size_t(k) <= w->RouteKeys.size() ? w->RouteKeys[size_t(k - 1)] : nullptr;
    return size_t(k) <= w->ShuntingKeys.size() ? w->ShuntingKeys[size_t(k - 1)] : nullptr;
}

template <size_t N>
forms::SpinEdit* at(const std::array<forms::SpinEdit*, N>& cells, int i) {
    return i >= 1 && size_t(i) <= N ? cells[size_t(i - 1)] : nullptr;
}

// A lever's stuck counter (A1.StuckLeversSt1, StuckLeversSt2); null while the state window does
// not exist.
forms::SpinEdit* stuckCounter(Box b, int lever) {
    if (!A1) return nullptr;
    return b == Box::St1 ? at(A1->StuckLeversSt1, lever) : at(A1->StuckLeversSt2, lever);
}

// A key's index among its box's dragged keys: the route keys, then the shunting keys.
size_t dragIndex(Box b, KeyKind kind, int k) {
    // With three route keys, route key 1 has index 0 and shunting key 1 index 3.
    return size_t(k - 1) + (kind == KeyKind::Shunting ? size_t(frameOf(b).locking.routeKeys) : 0);
}

}  // namespace

const FrameDef& frameOf(Box b) { return b == Box::St1 ? st1Frame() : st2Frame(); }

const Locking& locking(Box b) { return frameOf(b).locking; }

forms::Image* keyImage(Box b, KeyKind kind, int k) { return b == Box::St1 ? keyOf(A7, kind, k) : keyOf(A8, kind, k); }

// Any Left other than neutral counts as turned, so a key between positions does too. Without the
// window the answer is false.
bool lineRouteKeyTurned(Line l) {
    const Box b = core::line(l).box;
    const Locking& locking = frameOf(b).locking;
    for (int k = 1; k <= locking.routeKeys; ++k)
        if (const forms::Image* key = keyImage(b, KeyKind::Route, k); key && locking.routeKeyOf(k, l))
            if (key->left() != keyNeutralLeft(b, KeyKind::Route, k)) return true;
    return false;
}

// Worked out from the key frame's present Left at each call. The 0 returned for a missing key
// frame or an unknown key is no real position.
int keyNeutralLeft(Box b, KeyKind kind, int k) {
    const FrameDef& f = frameOf(b);
    const std::span<const int> lefts = kind == KeyKind::Route ? f.routeKeyLefts : f.shuntingKeyLefts;
    const forms::Image* ram = core::boxDesk(b).ram();
    if (!ram || k < 1 || size_t(k) > lefts.size()) return 0;
    return ram->left() + lefts[size_t(k - 1)];
}

forms::SpinEdit* keyThreshold(Box b, KeyKind kind, int k) {
    if (!A1) return nullptr;
    if (b == Box::St1) return kind == KeyKind::Route ? at(A1->RouteKeyThresholdsSt1, k) : at(A1->ShuntingKeyThresholdsSt1, k);
    return kind == KeyKind::Route ? at(A1->RouteKeyThresholdsSt2, k) : at(A1->ShuntingKeyThresholdsSt2, k);
}

FrameState readFrame(Box b) {
    FrameState s(b);
    const Locking& l = frameOf(b).locking;
    for (const core::LeverRow& row : core::levers(b)) s.setHandle(row.number, core::leverOffset(b, row.number));
    // A key without an image reads as Astray, which fails a need for neutral but passes the needs
    // notLeft and notRight.
    auto keyAt = [b](KeyKind kind, int k) {
        const forms::Image* key = keyImage(b, kind, k);
        return key ? core::desk::keyAt(key->left(), keyNeutralLeft(b, kind, k)) : Key::Astray;
    };
    for (int k = 1; k <= l.routeKeys; ++k) s.setRoute(k, keyAt(KeyKind::Route, k));
    for (int k = 1; k <= l.shuntingKeys; ++k) s.setShunting(k, keyAt(KeyKind::Shunting, k));
    return s;
}

// Asks no locking condition and does not itself swap the shunting cells as turnOrReturn does, so
// the caller answers for a consistent state.
void writeFrame(const FrameState& s) {
    const Box b = s.box();
    const Locking& l = frameOf(b).locking;
    for (const core::LeverRow& row : core::levers(b)) core::setLever(b, row.number, s.lever(row.number));
    for (int k = 1; k <= l.routeKeys; ++k)
        if (forms::Image* key = keyImage(b, KeyKind::Route, k)) core::desk::setKey(*key, keyNeutralLeft(b, KeyKind::Route, k), s.route(k), BoxKey);
    for (int k = 1; k <= l.shuntingKeys; ++k)
        if (forms::Image* key = keyImage(b, KeyKind::Shunting, k))
            core::desk::setKey(*key, keyNeutralLeft(b, KeyKind::Shunting, k), s.shunting(k), BoxKey);
}

KeyDrag& keyDrag(Box b) {
    // Route keys, shunting keys, and room for the box's signal keys.
    static KeyDrag st1("St.1", 3 + 3 + 1);
    // The sizes must cover what dragIndex yields, as KeyDrag ignores a press beyond them. Here 0
    // to 5 are route keys, 6 to 9 shunting keys, and 10 and 11 are left for signal keys.
    static KeyDrag st2("St.2", 6 + 4 + 2);
    return b == Box::St1 ? st1 : st2;
}

int& throwDirection() {
    static int direction = 0;
    // A static initialiser runs once, so the reset is registered a single time however often this
    // function is called.
    static const bool registered = [] {
        forms::ProgramState::global().add("lever throw direction", [] { direction = 0; });
        return true;
    }();
    (void)registered;
    return direction;
}

void pressLever(Box b, int n) {
    core::guardByOptions(std::string(frameOf(b).leverCode) + "Pk" + std::to_string(n) + "-Md", [&] {
        const FrameState s = readFrame(b);
        if (!holds(frameOf(b).locking.leverNeeds(n), s)) return;
        // A lever found anywhere but at its normal end is sent towards normal.
        throwDirection() = s.lever(n) == Lever::Normal ? 1 : 2;
        core::setLever(b, n, Lever::Held);
    });
}

void releaseLever(Box b, int n) {
    core::guardByOptions(std::string(frameOf(b).leverCode) + "Pk" + std::to_string(n) + "-Mu", [&] {
        forms::SpinEdit* stuck = stuckCounter(b, n);
        int& direction = throwDirection();
        // A stuck lever springs back to the end it came from.
        if (stuck && stuck->value() >= 50 && direction != 0) direction = 3 - direction;
        // A lever whose press was refused is not held, so its release moves nothing.
        if (core::leverState(b, n) != Lever::Held) return;
        // With no direction carried over, the lever stays held and its label is shown.
        if (direction == 1) core::setLever(b, n, Lever::Reversed);
        else if (direction == 2) core::setLever(b, n, Lever::Normal);
        else if (forms::Label* label = core::leverImages(b, n).label) label->setVisible(true);
        direction = 0;
        // Each release of a held lever works the counter down by 5. At 52 the lever springs back
        // and the counter drops to 47, so the next throw goes through.
        if (stuck && stuck->value() >= 5) stuck->setValue(stuck->value() - 5);
    });
}

void pressKey(Box b, KeyKind kind, int k, int x) {
    forms::guardError(std::string(frameOf(b).keyCode) + keyName(kind, k) + "-A", [&] { keyDrag(b).press(dragIndex(b, kind, k), x); });
}

void moveKey(Box b, KeyKind kind, int k, int x) {
    forms::guardError(std::string(frameOf(b).keyCode) + keyName(kind, k) + "-B", [&] {
        const Locking& l = frameOf(b).locking;
        const FrameState s = readFrame(b);
        // Asked again at every move, from the state just read, so a drag can become barred or
        // allowed while the button is down.
        const bool may = kind == KeyKind::Route ? l.routeDragAllowed(k, s) : l.shuntingDragAllowed(k, s);
        forms::SpinEdit* threshold = keyThreshold(b, kind, k);
        keyDrag(b).move(
            dragIndex(b, kind, k), x, threshold ? threshold->value() : 0, may,
            [&] {
                // This group's KeyDrag ignores the answer: the remembered X follows even when the
                // locking refused the turn. With threshold 10 and a press at 100, a move to 111
                // makes a step; the next needs 122 to the right or 100 to the left.
                turnOrReturn(b, kind, k, Key::Right);
                return true;
            },
            [&] {
                turnOrReturn(b, kind, k, Key::Left);
                return true;
            });
    });
}

void releaseKey(Box b, KeyKind kind, int k) {
    forms::guardError(std::string(frameOf(b).keyCode) + keyName(kind, k) + "-C", [&] { keyDrag(b).release(dragIndex(b, kind, k)); });
}

}  // namespace interlocking
