#include "interlocking/signal_keys.h"

#include <string>
#include <vector>

#include "core/desk.h"
#include "core/refs.h"
#include "core/windows.h"
#include "interlocking/signal_rules.h"

using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace interlocking {

namespace {

using core::Ref;
using signals::Line;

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

void registerSignalKeys(forms::HandlerRegistry& r) {
    using forms::Control, forms::MouseButton, forms::Shift;
    for (const auto& [cls, box] : {std::pair{std::string("TA7."), Box::St1}, std::pair{std::string("TA8."), Box::St2}}) {
        const Box b = box;
        r.onMemberMouse(cls + "PNMouseDown", [b](size_t i, Control&, MouseButton, Shift, int, int) { pressCallingOn(b, i); });
        r.onMemberMouse(cls + "PNMouseUp", [b](size_t i, Control&, MouseButton, Shift, int, int) { releaseCallingOn(b, i); });
    }
}

}  // namespace interlocking
