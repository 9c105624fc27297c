#pragma once
// The menu's layout: the 640 x 480 design of the menu window scaled to the screen recorded at
// program start, one position per 10 ms tick of A0.X6 while the progress bar A0.E9 counts from 1
// to 100. Every position and size is a whole number computed from the screen's height H or width
// W in integers only: H x 0.0854 is (H x 854) div 10000, never a floating-point product, so that
// 720 x 0.35 gives 252 and not 251.
#include <cstdint>

namespace forms {
class HandlerRegistry;
}

namespace menu {

// The screen size, recorded once before the windows are created (VyskaObrazovky, SirkaObrazovky).
struct ScreenSize {
    int width = 640, height = 480;
};
const ScreenSize& screen();
void recordScreenSize(int width, int height);

// A factor of H or W written as a decimal ("0.0854") or as a quotient (W div 80), taken exactly.
struct Factor {
    int64_t num = 1, den = 1;
    // of `x`: (x * num) div den.
    constexpr int of(int x) const { return int((int64_t(x) * num) / den); }
};

// The rectangle and font size (points; 0: the font is not set) of a control placed by a template.
struct Placement {
    int left, top, width, height, font;
    bool operator==(const Placement&) const = default;
};

enum class Template { MainButton, MainLabel, Page, RowLabel, RowButton, NameCaption, NameFrame, NameEdit };

// Where a template puts its control on a screen of `width` x `height` (row or name row `slot`,
// counted from 1; a page ignores it and keeps its Top).
Placement place(Template t, int slot, int width, int height);

// The progress bar of the layout phase, as "Start" sizes it.
Placement progressBar(int width, int height);

// TA0.X6Timer: one layout step. The bar advances by one (never past 100), the controls of the
// new position are placed; at 100 the menu surface replaces the empty surface and the bar, and
// the timer stops. A replayed intro finds the bar at 100 and so shows the menu at its first tick.
void layoutStep();

void registerLayout(forms::HandlerRegistry& r);

}  // namespace menu
