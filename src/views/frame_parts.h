#pragma once
// What the frame's routines share: each view's definition (window class, failure codes, where
// its keys and hot areas lead) and typed access to the frame's controls of a view window.
#include <array>
#include <string>

#include "core/guard.h"
#include "core/speed.h"
#include "core/windows.h"
#include "forms/control.h"
#include "forms/form.h"
#include "views/frame.h"

namespace lorenov::views {

// Where a key or a hot area of the position panel leads.
enum class Target { St2, St1, DK, Peron, St3, Toggle };

struct ViewDef {
    View view;
    const char* cls;       // window class
    const char* window;    // window name
    Target self;           // the own view as a target
    // Codes of the guards shown as "Error " + code, as the options say.
    const char* keyDown;
    const char* keyPress;
    const char* wheelDown;
    const char* wheelUp;
    const char* resize;
    const char* slower;
    const char* realTime;
    const char* faster;
    // Codes shown bare; nullptr where the handler does nothing and has no guard.
    const char* menuReset;
    const char* poziceReset;
    const char* b1Move;
    const char* b2Move;
    const char* b3Move;
    const char* b4Change;
    const char* b5Change;
    const char* b7Click;
    const char* b7Move;
    const char* b8Click;
    const char* b8Move;
    const char* b9Move;
    const char* c0Click;
    const char* c0Move;
    const char* c1Move;
    const char* d5Move;
    std::array<const char*, 5> areaClick;  // C3 ... C7
    std::array<const char*, 5> areaMove;   // C3 ... C7
    // F5, F6, F7.
    std::array<Target, 3> fKeys;
    bool scrolls;  // the canvas follows the bars (not in the platform view)
};

const ViewDef& viewDef(View v);

// The hot areas C3 ... C7 lead to St.2, DK, Peron, St.1, St.3.
inline constexpr std::array<Target, 5> kAreaTargets = {Target::St2, Target::DK, Target::Peron, Target::St1, Target::St3};
// C9's Left over each hot area.
inline constexpr std::array<int, 5> kOutlineLeft = {4, 100, 196, 292, 388};

// The frame of the view's current window; fails when the window does not exist.
layouts::ViewFrame& frameOf(View v);
// A window by target; nullptr when absent.
forms::Form* targetWindow(Target t);

using core::guardByOptions;
using core::paused;

}  // namespace lorenov::views
