/*
 * Ties mouse events on both boxes' levers and keys to the frame's functions, under handler names
 * joined from window class, member group and event, such as "TA8.SeMouseDown".
 */
#include "interlocking/register.h"

#include <string>

#include "core/routes.h"
#include "interlocking/frame.h"

namespace interlocking {

void registerFrames(forms::HandlerRegistry& r) {
    // Core gets the turned-key query as a callback; the signalmen call the same function directly
    // to tell whether a line's route keys are neutral.
    core::installRouteKeyTurned(lineRouteKeyTurned);
    using forms::Control, forms::MouseButton, forms::Shift;
    for (const auto& [cls, box] : {std::pair{std::string("TA7."), Box::St1}, std::pair{std::string("TA8."), Box::St2}}) {
        // Every lever of the frame, and every route and shunting key: one handler each, told the
        // member's index (lever or key number - 1).
        r.onMemberMouse(cls + "PakaMouseDown", [b = box](size_t i, Control&, MouseButton, Shift, int, int) { pressLever(b, int(i) + 1); });
        r.onMemberMouse(cls + "PakaMouseUp", [b = box](size_t i, Control&, MouseButton, Shift, int, int) { releaseLever(b, int(i) + 1); });
        for (const auto& [name, kind] : {std::pair{std::string("Zavernik"), KeyKind::Route}, std::pair{std::string("Se"), KeyKind::Shunting}}) {
            // Box and kind are copied into each handler, because the loop's pairs are gone by the
            // time a mouse event runs it. Only press and move pass on X.
            r.onMemberMouse(cls + name + "MouseDown",
                            [b = box, k = kind](size_t i, Control&, MouseButton, Shift, int x, int) { pressKey(b, k, int(i) + 1, x); });
            r.onMemberMouseMove(cls + name + "MouseMove", [b = box, k = kind](size_t i, Control&, Shift, int x, int) { moveKey(b, k, int(i) + 1, x); });
            r.onMemberMouse(cls + name + "MouseUp",
                            [b = box, k = kind](size_t i, Control&, MouseButton, Shift, int, int) { releaseKey(b, k, int(i) + 1); });
        }
    }
}

}  // namespace interlocking
