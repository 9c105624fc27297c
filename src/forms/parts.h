#pragma once
// The geometry of what a player can press: the window frame, spin buttons, the drop-down button
// and its open list, scroll bar arrows, track and thumb, tabs, the boxes of a check list. The
// input rules of the application and the backends' painting both use it, so that what is drawn
// is what is hit, headless and on the screen alike.
#include <utility>
#include <vector>

#include "control.h"
#include "form.h"

namespace forms {

class TextMeasurer;

// A rectangle: x, y its top-left, w, h its size; it holds x .. x + w - 1 and y .. y + h - 1.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    int centerX() const { return x + w / 2; }
    int centerY() const { return y + h / 2; }
    Rect translated(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    bool operator==(const Rect&) const = default;
};

namespace parts {

// The frame of a form on the screen; the client area lies inside.
Rect formRect(const Form& f);
Rect clientRect(const Form& f);
bool hasCaption(const Form& f);
Rect captionRect(const Form& f);   // the title bar (empty for a borderless form)
Rect closeBoxRect(const Form& f);  // the close box in the title bar (empty when none)

// Rectangles in the control's own coordinates.
Rect spinUp(const Control& c);
Rect spinDown(const Control& c);
Rect dropButton(const Control& c);

// The tabs of a page control: the pages whose tab shows, with their rectangles.
std::vector<std::pair<TabSheet*, Rect>> tabs(const PageControl& pc, TextMeasurer& measure);

// Scroll bar parts. Where a shown scroll bar of the other direction crosses a bar's far end (a
// window's two bars meeting in its corner), the bar ends before it, so that neither covers the
// other's arrow; the corner between them is blank.
struct ScrollParts {
    Rect lessArrow, moreArrow, track, thumb;
    int trackStart = 0, trackLength = 0, thumbLength = 0;  // along the bar's axis
    Rect corner;  // the blank end given up to the crossing bar (empty when none)
};
ScrollParts scrollParts(const ScrollBar& s);
// The position a thumb dragged to `along` (pixels from the bar's start to the thumb's start) means.
int scrollPositionAt(const ScrollBar& s, int along);

// The scroll bar along the right side of a list with more items than rows, inside its border:
// an arrow at each end and the thumb in the track between (all empty when the list does not
// scroll). The rows then end where the bar begins.
constexpr int ListScrollWidth = 16;
struct ListScroll {
    Rect bar, up, down, track, thumb;
};
ListScroll listScroll(const ListBox& l);

// The check box of a check list's row `i`, and how far from the left a press toggles it.
constexpr int CheckBoxSize = 13;
constexpr int CheckBoxZone = ListBox::BorderWidth + 1 + CheckBoxSize + 2;
Rect checkBox(const CheckListBox& l, int i);

// Where a control draws its own text, in its own coordinates: the caption of a label, button,
// panel, check box or radio button, the text of an edit, spin edit or combo box (inside the border
// and the buttons), one item of a list (a row, one item high, right of a check list's boxes), the
// caption of a group box on its frame. Empty for the kinds that draw no text of their own. A text
// wider or taller than its box is cut off there.
Rect textBox(const Control& c);

// The open list of a combo box, on the screen.
struct DropDownLayout {
    Rect frame;
    int itemHeight = 15;
    int first = 0;  // the first item shown
    int rows = 0;
    // The item under a point of the screen, or -1.
    int itemAt(const ComboBox& c, int sx, int sy) const;
};
DropDownLayout dropDown(const ComboBox& c, int screenWidth, int screenHeight, TextMeasurer& measure);

}  // namespace parts
}  // namespace forms
