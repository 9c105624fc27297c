#pragma once
// When a control's hint shows as a tool tip: after the pointer has rested on the control for a
// short while. Moving within the control before then starts the rest again; moving onto another
// control, leaving the windows, a press, a key or the wheel takes the tip away, and after a press
// or a key it does not come back until the pointer reaches another control. The times are those of
// whatever clock the backend runs on, so tests drive the delay with their own clock.
#include <cstdint>
#include <string>

namespace forms {

class Application;
class Control;
class Form;

class HintWatch {
public:
    static constexpr int64_t RestMs = 500;

    explicit HintWatch(Application& app) : app_(app) {}

    // The pointer is at (x, y) on the screen over `c` (nullptr: over no control) at time `now`.
    void pointerAt(Control* c, int x, int y, int64_t now);
    // A press, a key or the wheel: the tip goes and stays away from this control.
    void dismiss();
    // Lets the time pass up to `now`. Whether the tip changed (came up).
    bool advance(int64_t now);
    // When the tip is due to come up (-1: nothing pending).
    int64_t due() const;

    // The control whose tip shows (nullptr: none, or it went away), its text and where the pointer
    // rested.
    Control* showing() const;
    std::string text() const;
    int x() const { return x_; }
    int y() const { return y_; }

private:
    Control* target() const;

    Application& app_;
    Form* form_ = nullptr;  // the control under the pointer, by form and name (forms may go)
    std::string name_;
    int64_t restSince_ = 0;
    bool shown_ = false, dismissed_ = false;
    int x_ = 0, y_ = 0;
};

}  // namespace forms
