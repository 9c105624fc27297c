#include "interlocking/signal_keys.h"

#include <string>
#include <vector>

#include "core/desk.h"
#include "core/lines.h"
#include "core/refs.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "interlocking/frame.h"
#include "interlocking/signal_rules.h"

using layouts::TA1;
using layouts::TA7;
using layouts::TA8;

namespace interlocking {

namespace {

using core::Box;
using core::Ref;
using core::desk::Key;
using Cell = forms::SpinEdit* TA1::*;

// A signal key of a line (core/lines.h: the key, its neutral place, the way that clears the
// entrance; the other way clears the exit of the track the office's direction lock of the line has
// locked): each way turns only while the office's consent for it stands and its block window is at
// rest, and the key is taken only while the box's route lock of the line stands locked.
struct SignalKey {
    Line line;
    Cell threshold;  // how far the pointer must pass the remembered X for one turn
    const char* code;
};

// In the order of the boxes' key families.
const std::vector<SignalKey>& signalKeys(Box b) {
    static const std::vector<SignalKey> st2 = {
        {.line = Line::B, .threshold = &TA1::NavK, .code = "A8NK"},
        {.line = Line::C, .threshold = &TA1::NavF, .code = "A8NF"},
    };
    static const std::vector<SignalKey> st1 = {
        {.line = Line::A, .threshold = &TA1::NavD, .code = "A7ND"},
    };
    return b == Box::St1 ? st1 : st2;
}

int64_t valueOf(Cell c) { return (A1->*c)->value(); }

// The signal keys share the box's remembered X with the frame's route and shunting keys; they
// take the group's places after them.
size_t dragIndexOf(Box b, size_t i) {
    const Locking& l = frameOf(b).locking;
    return size_t(l.routeKeys + l.shuntingKeys) + i;
}

// A calling-on button of a line's entrance signal (core/lines.h: the lamp of the office's command
// and the command itself).
struct CallingOnButton {
    Ref<forms::Image> button;
    Ref<forms::Image> reference;  // the button rests at its Top and stands 2 px lower while pressed
    Line line;
};

const std::vector<CallingOnButton>& callingOnButtons(Box b) {
    static const std::vector<CallingOnButton> st2 = {
        {.button = {&A8, &TA8::PNS}, .reference = {&A8, &TA8::PNFS}, .line = Line::B},
        {.button = {&A8, &TA8::PNFS}, .reference = {&A8, &TA8::PNS}, .line = Line::C},
    };
    static const std::vector<CallingOnButton> st1 = {
        {.button = {&A7, &TA7::PNL}, .reference = {&A7, &TA7::PNLa}, .line = Line::A},
    };
    return b == Box::St1 ? st1 : st2;
}

// TA7/TA8.PNMouseDown / MouseUp: calling-on button i (St.2: S, FS; St.1: L) pressed, which uses
// the office's command where it is given, and let go.
void pressCallingOn(Box b, size_t i) {
    const CallingOnButton& c = callingOnButtons(b).at(i);
    c.button()->setTop(c.reference()->top() + core::desk::CallingOnPressed);
    const core::LineDef& l = core::line(c.line);
    forms::Image& lamp = *l.callingOnLamp();
    if (!lamp.visible()) return;
    signals::showCallingOn(c.line);
    // One command serves one press: the office's command comes back up under its closed cover.
    if (forms::Image* command = l.callingOnCommand()) {
        command->assignFrom(*A3->Tl2);
        command->setTransparent(false);
        command->setTop(command->top() - core::desk::CallingOnPressed);
    }
    lamp.setVisible(false);
}

void releaseCallingOn(Box b, size_t i) {
    const CallingOnButton& c = callingOnButtons(b).at(i);
    c.button()->setTop(c.reference()->top());
    signals::endCallingOn(c.line);
}

// Signal key i of the box (St.2: NavK line B, NavF line C; St.1: NavD line A) turned one step
// `way` (Left or Right) as the player's drag past its threshold turns it: from neutral it turns
// only where the office's consent for that way stands (6) and its block window is at rest (1),
// clearing the entrance (St.2: left, St.1: right) or the exit of the locked track (line A's exits
// only with the office's line consent); from the other side it comes back to neutral and returns
// that signal. Whether the key turned.
bool turnSignalKey(Box b, size_t i, Key way) {
    const SignalKey& s = signalKeys(b).at(i);
    const core::LineDef& l = core::line(s.line);
    forms::Image* key = l.signalKey();
    const forms::Image* frame = core::boxDesk(b).ram();
    if (!key || !frame || (way != Key::Left && way != Key::Right)) return false;
    const int neutral = frame->left() + l.signalKeyNeutral;
    const Key at = core::desk::keyAt(key->left(), neutral);
    const int track = signals::lockedTrack(s.line);
    if (at == Key::Neutral) {
        const core::LineMovement& m = l.of(way == l.entranceTurn ? core::Movement::Arrival : core::Movement::Departure);
        if (valueOf(m.consent) != 6 || valueOf(m.block) != 1) return false;
        core::desk::setKey(*key, neutral, way, core::desk::BoxKey);
        core::Zvuk("ZavernikPlay");
        if (way == l.entranceTurn) signals::clearEntrance(s.line);
        else if (!l.lineConsent || valueOf(l.lineConsent) == 6) signals::clearExit(s.line, track);
        return true;
    }
    if (at == Key::Astray || at == way) return false;
    core::desk::setKey(*key, neutral, Key::Neutral, core::desk::BoxKey);
    core::Zvuk("ZavernikPlay");
    if (at == l.entranceTurn) signals::returnEntrance(s.line);
    else signals::returnExit(s.line, track);
    return true;
}

// TA7/TA8.NavMouseDown / MouseMove / MouseUp: the player's drag of signal key i, taken only while
// the box's route lock of the key's line stands locked (5).
void pressSignalKey(Box b, size_t i, int x) {
    const SignalKey& s = signalKeys(b).at(i);
    forms::guardError(std::string(s.code) + "-A", [&] {
        if (valueOf(core::line(s.line).routeLock) == 5) keyDrag(b).press(dragIndexOf(b, i), x);
    });
}

void moveSignalKey(Box b, size_t i, int x) {
    const SignalKey& s = signalKeys(b).at(i);
    forms::guardError(std::string(s.code) + "-B", [&] {
        keyDrag(b).move(
            dragIndexOf(b, i), x, valueOf(s.threshold), true, [&] { return turnSignalKey(b, i, Key::Right); },
            [&] { return turnSignalKey(b, i, Key::Left); });
    });
}

void releaseSignalKey(Box b, size_t i) { keyDrag(b).release(dragIndexOf(b, i)); }

}  // namespace

void registerSignalKeys(forms::HandlerRegistry& r) {
    using forms::Control, forms::MouseButton, forms::Shift;
    for (const auto& [cls, box] : {std::pair{std::string("TA7."), Box::St1}, std::pair{std::string("TA8."), Box::St2}}) {
        const Box b = box;
        r.onMemberMouse(cls + "NavMouseDown", [b](size_t i, Control&, MouseButton, Shift, int x, int) { pressSignalKey(b, i, x); });
        r.onMemberMouseMove(cls + "NavMouseMove", [b](size_t i, Control&, Shift, int x, int) { moveSignalKey(b, i, x); });
        r.onMemberMouse(cls + "NavMouseUp", [b](size_t i, Control&, MouseButton, Shift, int, int) { releaseSignalKey(b, i); });
        r.onMemberMouse(cls + "PNMouseDown", [b](size_t i, Control&, MouseButton, Shift, int, int) { pressCallingOn(b, i); });
        r.onMemberMouse(cls + "PNMouseUp", [b](size_t i, Control&, MouseButton, Shift, int, int) { releaseCallingOn(b, i); });
    }
}

}  // namespace interlocking
