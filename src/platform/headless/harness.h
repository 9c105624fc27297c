#pragma once
// The headless harness: an application on the virtual clock, driven by control names.
//   Harness h;  ...create windows...;  h.click("A8.Paka5b"); h.advance(1000); h.text("A1.TratB1");
// Input goes through the application's real routing (hit-testing, capture, focus), so a click on
// a control that something covers lands on what covers it, as it would for a player.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/headless/fake_sound.h"

namespace forms::headless {

// A wait whose condition did not come: the text says what was waited for, for how long, the
// state the test describes (a game's clock) and the last messages shown.
class WaitFailed : public std::runtime_error {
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

    // Mouse, at coordinates local to the named control (default: its centre).
    void mouseDown(const std::string& path, int x = -1, int y = -1, MouseButton b = MouseButton::Left, Shift s = ShiftNone);
    void mouseUp(const std::string& path, int x = -1, int y = -1, MouseButton b = MouseButton::Left, Shift s = ShiftNone);
    void mouseMove(const std::string& path, int x = -1, int y = -1, Shift s = ShiftNone);
    // The pointer goes off every window (onto the desktop).
    void mouseOffWindows();
    void click(const std::string& path, int x = -1, int y = -1);
    void dblClick(const std::string& path, int x = -1, int y = -1);
    void rightClick(const std::string& path, int x = -1, int y = -1);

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
    // Every successful operation on a sound device: "open Telefon.wav", "play Telefon.wav", ...
    std::vector<std::string> sounds() const { return sound_->log(); }
    void clearSounds() { sound_->clearLog(); }
    // Every sound device fails its play, stop and rewind while broken.
    void breakSound(bool broken = true) { sound_->setBroken(broken); }

private:
    void toForm(const std::string& path, int& x, int& y, Form*& f);
    std::unique_ptr<FakeSoundSystem> sound_;
    std::unique_ptr<Application> app_;
    std::function<std::string()> describe_;
};

}  // namespace forms::headless
