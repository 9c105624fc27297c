#pragma once
// The headless harness: an application on the virtual clock, driven by control names.
//   Harness h;  ...create windows...;  h.click("A8.Paka5b"); h.advance(1000); h.text("A1.TratB1");
// Input goes through the application's real routing (hit-testing, capture, focus, the parts of
// controls), at the points a player would press. Input that a player could not give fails the test
// (throws Unreachable): to a control that is hidden or disabled, in a window that is hidden or
// disabled, or covered at that point by another control. To press what lies at a point whatever
// it is, address the window: h.click("A8", x, y).
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/headless/fake_sound.h"

namespace forms::headless {

// A coordinate that names the middle of the control along its axis (for a drag of a scroll bar
// given at Centre, Centre: its thumb), where a player presses when nothing says otherwise. Every
// other value is the point itself: a negative one lies left of or above the control.
inline constexpr int Centre = std::numeric_limits<int>::min();

// A wait whose condition did not come: the text says what was waited for, for how long, the
// state the test describes (a game's clock) and the last messages shown.
class WaitFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input the player could not give, and why.
class Unreachable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Harness {
public:
    explicit Harness(int screenWidth = 1024, int screenHeight = 768);
    ~Harness();

    Application& app() { return *app_; }

    // "A1" names a form, "A1.TratB1" a control; fails the test (throws) when absent.
    Control& control(const std::string& path);
    Form& form(const std::string& name);
    template <class T>
    T& get(const std::string& path) {
        T* t = dynamic_cast<T*>(&control(path));
        if (!t) throw std::runtime_error("control " + path + " is not of the requested kind");
        return *t;
    }
    bool exists(const std::string& path);

    // Mouse, at coordinates local to the named control (default: its centre, see Centre; a point
    // outside the control is where it says, negative ones too). A press, and a move
    // or release without a press before it, must reach the control; a move or release while a
    // press holds the mouse goes to the pressed control wherever it is.
    void mouseDown(const std::string& path, int x = Centre, int y = Centre, MouseButton b = MouseButton::Left, Shift s = ShiftNone);
    void mouseUp(const std::string& path, int x = Centre, int y = Centre, MouseButton b = MouseButton::Left, Shift s = ShiftNone);
    void mouseMove(const std::string& path, int x = Centre, int y = Centre, Shift s = ShiftNone);
    // The pointer goes off every window (onto the desktop).
    void mouseOffWindows();
    void click(const std::string& path, int x = Centre, int y = Centre);
    void dblClick(const std::string& path, int x = Centre, int y = Centre);
    // Presses at a point of the control (default: its centre; a scroll bar's thumb), moves the
    // mouse by dx, dy and releases it there.
    void drag(const std::string& path, int dx, int dy, int x = Centre, int y = Centre);
    // A drag of several moves under one press: presses at a point of the control (default: its
    // centre), moves the pointer to each offset from the point pressed in turn (one move event
    // each; the window's points, so a control that moves under the pointer sees the pointer
    // shift) and releases at the last. An offset may first let time pass.
    struct Move {
        int dx = 0, dy = 0;
        int64_t afterMs = 0;  // virtual time passing before this move
    };
    void drag(const std::string& path, const std::vector<Move>& moves, int x = Centre, int y = Centre);
    // Presses at a point of the control (default: its centre), holds the button while `ms` of
    // virtual time pass, and releases it there.
    void hold(const std::string& path, int64_t ms, int x = Centre, int y = Centre);

    // The parts of controls, pressed where a player presses them.
    // A spin edit's up (steps > 0) or down button, once per step.
    void spin(const std::string& path, int steps);
    // An item of a combo box (opening its list by its button and clicking the item, or with the
    // keys where the list does not show it) or of a list (clicking its row).
    void choose(const std::string& path, const std::string& item);
    // The box of a check list's item.
    void toggle(const std::string& path, const std::string& item);
    // The tab of a page control that shows this caption.
    void chooseTab(const std::string& path, const std::string& caption);
    // A scroll bar's arrow towards its maximum (steps > 0) or minimum, once per step.
    void scroll(const std::string& path, int steps);

    // Keyboard, to the active form or its focused control.
    void keyDown(uint16_t key, Shift s = ShiftNone);
    void keyUp(uint16_t key, Shift s = ShiftNone);
    void key(uint16_t key, Shift s = ShiftNone);          // down, press (for Enter, Esc, Back), up
    void keyPress(const std::string& utf8Char);            // one character
    // Focuses a text control and types the text character by character (one change per key).
    void type(const std::string& path, const std::string& utf8);
    void focus(const std::string& path);
    void wheel(int delta, Shift s = ShiftNone);

    // Virtual time.
    void advance(int64_t ms);
    bool runUntil(const std::function<bool()>& done, int64_t limitMs);
    // Runs until `done` holds, for at most `limitMs` of virtual time; throws WaitFailed (which fails
    // the test) when it does not, saying why.
    void until(const std::string& what, const std::function<bool()>& done, int64_t limitMs);
    int64_t now() const;
    // What a failed wait reports besides the messages: the state a story is in (its clock).
    void setDescriber(std::function<std::string()> describe) { describe_ = std::move(describe); }
    // The report of a wait for `what` that failed after `waitedMs`.
    std::string waitReport(const std::string& what, int64_t waitedMs) const;

    // The visible text of a control: a text control's text, a caption otherwise.
    std::string text(const std::string& path);
    // Every message box shown so far, in order; and the queue as the player would see it.
    const std::vector<std::string>& messages() const;
    void clearMessages();
    // The successful operations on the sound devices since the last clearSounds(), oldest first:
    // "open Telefon.wav", "play Telefon.wav", ... The latest soundLogLimit() of them are kept and
    // soundsDropped() counts the older ones let go (none in a story of ordinary length).
    std::vector<std::string> sounds() const { return sound_->log(); }
    void clearSounds() { sound_->clearLog(); }
    size_t soundsDropped() const { return sound_->dropped(); }
    size_t soundLogLimit() const { return sound_->logLimit(); }
    void setSoundLogLimit(size_t n) { sound_->setLogLimit(n); }
    // Every sound device fails its play, stop and rewind while broken.
    void breakSound(bool broken = true) { sound_->setBroken(broken); }

private:
    void scrollTo(const std::string& path, const ListBox& list, int i);
    // The form and the point in its client area of a point local to the control; `reach` checks
    // that a player could press the control there.
    Form& toForm(const std::string& path, int& x, int& y, bool reach);
    // Fails unless the control and its window are shown and enabled.
    void checkUsable(const Control& c, const std::string& path) const;
    void press(Form& f, int x, int y, MouseButton b, Shift s);
    void release(Form& f, int x, int y, MouseButton b, Shift s);
    std::unique_ptr<FakeSoundSystem> sound_;
    std::unique_ptr<Application> app_;
    std::function<std::string()> describe_;
};

}  // namespace forms::headless
