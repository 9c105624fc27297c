#include "interlocking/signal_keys.h"

#include <string>
#include <vector>

#include "core/desk.h"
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

namespace {

using core::Ref;
using core::desk::Key;
using signals::Line;
using Cell = forms::SpinEdit* TA1::*;

// A signal key: turned one way it clears its line's entrance signal, the other way the exit of the
// track the office's direction lock of its line has locked; each way only while the office's
// consent for it stands and its block window is at rest.
struct SignalKey {
    Ref<forms::Image> key;
    Ref<forms::Image> frame;  // the key frame, whose Left the key's positions count from
    int neutral;              // the key's neutral Left against the frame
    Line line;
    Key entranceWay;  // the way that clears the entrance; the other way clears the exit
    Cell routeLock;   // the box's route lock of the line: the key is taken only while it reads 5
    Cell threshold;   // how far the pointer must pass the remembered X for one turn
    Cell entranceConsent;
    Cell entranceWindow;
    Cell exitConsent;
    Cell exitWindow;
    Cell lineConsent;  // line A: without the office's line consent (6) the exit key turns alone
    const char* code;
};

const std::vector<SignalKey>& signalKeys(Box b) {
    static const std::vector<SignalKey> st2 = {
        {.key = {&A8, &TA8::NavK}, .frame = {&A8, &TA8::Ram}, .neutral = core::desk::NavK, .line = Line::B, .entranceWay = Key::Left,
         .routeLock = &TA1::ZavKSt, .threshold = &TA1::NavK, .entranceConsent = &TA1::NavKOdSt, .entranceWindow = &TA1::HrKOd,
         .exitConsent = &TA1::NavKDoSt, .exitWindow = &TA1::HrKDo, .lineConsent = nullptr, .code = "A8NK"},
        {.key = {&A8, &TA8::NavF}, .frame = {&A8, &TA8::Ram}, .neutral = core::desk::NavF, .line = Line::C, .entranceWay = Key::Left,
         .routeLock = &TA1::ZavFSt, .threshold = &TA1::NavF, .entranceConsent = &TA1::NavFOdSt, .entranceWindow = &TA1::HrFOd,
         .exitConsent = &TA1::NavFDoSt, .exitWindow = &TA1::HrFDo, .lineConsent = nullptr, .code = "A8NF"},
    };
    static const std::vector<SignalKey> st1 = {
        {.key = {&A7, &TA7::NavD}, .frame = {&A7, &TA7::Ram}, .neutral = core::desk::NavD, .line = Line::A, .entranceWay = Key::Right,
         .routeLock = &TA1::ZavDSt, .threshold = &TA1::NavD, .entranceConsent = &TA1::NavDOdSt, .entranceWindow = &TA1::HrDOd,
         .exitConsent = &TA1::NavDDoSt, .exitWindow = &TA1::HrDDo, .lineConsent = &TA1::TSD, .code = "A7ND"},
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

struct CallingOnButton {
    Ref<forms::Image> button;
    Ref<forms::Image> reference;  // the button rests at its Top and stands 2 px lower while pressed
    Ref<forms::Image> lamp;       // shown while the office's command is given
    Line line;                    // whose entrance signal it calls on
    Ref<forms::Image> command;    // the office's calling-on command, set back when it is used
};

const std::vector<CallingOnButton>& callingOnButtons(Box b) {
    static const std::vector<CallingOnButton> st2 = {
        {.button = {&A8, &TA8::PNS}, .reference = {&A8, &TA8::PNFS}, .lamp = {&A8, &TA8::PNS2}, .line = Line::B,
         .command = {&A6, &TA6::PNS}},
        {.button = {&A8, &TA8::PNFS}, .reference = {&A8, &TA8::PNS}, .lamp = {&A8, &TA8::PNFS2}, .line = Line::C,
         .command = {&A6, &TA6::PNFS}},
    };
    static const std::vector<CallingOnButton> st1 = {
        {.button = {&A7, &TA7::PNL}, .reference = {&A7, &TA7::PNLa}, .lamp = {&A7, &TA7::PNL2}, .line = Line::A,
         .command = {&A6, &TA6::PNL}},
    };
    return b == Box::St1 ? st1 : st2;
}

}  // namespace

void pressCallingOn(Box b, size_t i) {
    const CallingOnButton& c = callingOnButtons(b).at(i);
    c.button()->setTop(c.reference()->top() + core::desk::CallingOnPressed);
    forms::Image& lamp = *c.lamp();
    if (!lamp.visible()) return;
    signals::showCallingOn(c.line);
    // One command serves one press: the office's command comes back up under its closed cover.
    if (forms::Image* command = c.command()) {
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

bool turnSignalKey(Box b, size_t i, Key way) {
    const SignalKey& s = signalKeys(b).at(i);
    forms::Image* key = s.key();
    const forms::Image* frame = s.frame();
    if (!key || !frame || (way != Key::Left && way != Key::Right)) return false;
    const int neutral = frame->left() + s.neutral;
    const Key at = core::desk::keyAt(key->left(), neutral);
    const int track = signals::lockedTrack(s.line);
    if (at == Key::Neutral) {
        const bool entrance = way == s.entranceWay;
        if (valueOf(entrance ? s.entranceConsent : s.exitConsent) != 6 || valueOf(entrance ? s.entranceWindow : s.exitWindow) != 1)
            return false;
        core::desk::setKey(*key, neutral, way, core::desk::BoxKey);
        core::Zvuk("ZavernikPlay");
        if (entrance) signals::clearEntrance(s.line);
        else if (!s.lineConsent || valueOf(s.lineConsent) == 6) signals::clearExit(s.line, track);
        return true;
    }
    if (at == Key::Astray || at == way) return false;
    core::desk::setKey(*key, neutral, Key::Neutral, core::desk::BoxKey);
    core::Zvuk("ZavernikPlay");
    if (at == s.entranceWay) signals::returnEntrance(s.line);
    else signals::returnExit(s.line, track);
    return true;
}

void pressSignalKey(Box b, size_t i, int x) {
    const SignalKey& s = signalKeys(b).at(i);
    forms::guardError(std::string(s.code) + "-A", [&] {
        if (valueOf(s.routeLock) == 5) keyDrag(b).press(dragIndexOf(b, i), x);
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
