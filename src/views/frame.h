#pragma once
// The frame shared by the four view windows (platform view A5 "Peron", office A6 "DK", signal
// boxes A7 "St.1" and A8 "St.2"): the keys and the wheel, the scroll bookmarks, the menu bar,
// the position panel, the scrolling of the canvas, the layout on resize and the speed buttons.
//
// Every routine exists once and takes the view it works on; the handlers registered under each
// window class (TA5 ... TA8) pass their view on.
#include <array>
#include <cstdint>
#include <utility>

namespace lorenov {

// Registers the frame's handlers under the four view window classes.
void registerViewHandlers();

namespace views {

enum class View { St2, St1, DK, Peron };

// The keyboard state of one view. It belongs to the program, not to the window, so it survives
// the re-creation of the views when a game ends.
struct ViewKeys {
    bool ctrlArmed = false;      // Ctrl went down and no bookmark has been stored since
    bool wheelVertical = false;  // the wheel drives the vertical bar B5 (else the horizontal B4)
    // Per key F9 ... F12: the stored (horizontal, vertical) positions of B4 and B5.
    std::array<std::pair<int, int>, 4> scrollBookmarks{};
};

ViewKeys& viewKeys(View v);

// The routines, each guarded as its handler is.
void viewKeyDown(View v, uint16_t key);
void viewKeyPress(View v, uint8_t ch);
void viewKeyUp(View v, uint16_t key);
void viewWheelDown(View v);
void viewWheelUp(View v);
void viewResize(View v);
void slower(View v);            // H02Click
void realTime(View v);          // H03Click
void faster(View v);            // H04Click

}  // namespace views
}  // namespace lorenov
