#pragma once
// The small step language that drives the program from a script, so that a developer (the viewshot
// tool) or a test can bring a window into a state without playing up to it. One interpreter, two
// drivers: the headless harness and the real renderer.
//
//   show A6            shows a window (and hides the other views and the menu window A0)
//   set A1.C06=Volno   writes a cell: a number or text, memo lines ("a|b|c"), a check box (0/1),
//                      a list's item index, a scroll bar's position (a view scrolled: A6.B4=0)
//   set A2.I5.color=0,255,0
//                      writes a property of a control: color (r,g,b), visible (0/1), left, top,
//                      or a timer's on (0/1) and interval
//   advance 1500       lets this many milliseconds of virtual time pass
//   until "A1.ZpravaC=Telefonická odhláška 2601" [60000]
//                      lets time pass, a millisecond at a time, until a cell or a property reads
//                      the value as `set` writes it (quoted when the value has blanks);
//                      at most the given milliseconds, an hour when none is given
//   key F5 | key p     a key as the player presses it (F1..F12, Esc, Enter, Left, Up, Right,
//                      Down, or one letter or digit)
//   type "Vlak 2601 z první koleje"
//                      text typed into the focused field (click it first), Czech letters as the
//                      keyboard composes them; "\n" in the text is the Enter key
//   click X Y          a left click at a point of the screen
//   click A8.Paka5b    a left click at the middle of a control
//   move X Y           the pointer moves to a point of the screen (or the middle of a control),
//                      with the left button held while a press holds it
//   dblclick X Y | dblclick A6.KlicA1
//                      a double click, as the window delivers it: press, release, double click
//                      (with its second press), release
//   press X Y | press A8.Paka5b
//                      the left button goes down there and stays down
//   release            the left button comes up where the pointer is
//   drag A8.Zavernik3 -25,0 [-50,0 ...]
//                      presses at the middle of a control (or at X Y), moves the pointer to each
//                      offset from there in turn and releases at the last
//   expect A1.KolejB=3 fails unless a cell or a property reads the value now (as `until` reads it)
//   shot out.png       saves the screen as it is now (only where there is a renderer)
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/application.h"

namespace forms::headless {

class Harness;

// A step that cannot be carried out; the text names the step and why.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the steps need of whatever runs the program.
class StepDriver {
public:
    virtual ~StepDriver() = default;
    virtual Application& app() = 0;
    // Runs a program action as the event loop would (failures are shown, not thrown).
    virtual void run(const std::function<void()>& action) = 0;
    virtual void advance(int64_t ms) = 0;
    // A key pressed and released: its virtual-key code and the character it types (0: none).
    virtual void key(uint16_t vk, uint8_t ch) = 0;
    // One typed character (UTF-8) that is no key of its own: a letter, a digit, a blank, a
    // punctuation mark or a letter with its accent.
    virtual void typeChar(const std::string& utf8) = 0;
    // The left button at a point of the screen: a click, or going down and coming up apart; the
    // pointer moving to a point, with the button held between a press and its release.
    virtual void click(int sx, int sy) = 0;
    virtual void dblClick(int sx, int sy) = 0;
    virtual void press(int sx, int sy) = 0;
    virtual void release(int sx, int sy) = 0;
    virtual void move(int sx, int sy) = 0;
    // Saves the screen; false when it cannot.
    virtual bool shot(const std::string& file) = 0;
};

// Runs the steps, given as words ("show", "A6", "set", "A1.C06=Volno", ...), in order. Throws a
// StepError at the first step that cannot be carried out.
void runSteps(StepDriver& driver, const std::vector<std::string>& words);
// The words of a script: separated by blanks and line ends; a part in double quotes keeps its
// blanks (set "A1.C25=40 a volno"); "#" begins a comment to the end of its line.
std::vector<std::string> scriptWords(const std::string& script);
// The same, from the text of a script.
void runSteps(StepDriver& driver, const std::string& script);

// The headless driver: the harness's application on the virtual clock; points of the screen land
// on the topmost shown window there (the active one first). It takes no shots.
class HarnessDriver : public StepDriver {
public:
    explicit HarnessDriver(Harness& h) : h_(h) {}
    Application& app() override;
    void run(const std::function<void()>& action) override;
    void advance(int64_t ms) override;
    void key(uint16_t vk, uint8_t ch) override;
    void typeChar(const std::string& utf8) override;
    void click(int sx, int sy) override;
    void dblClick(int sx, int sy) override;
    void press(int sx, int sy) override;
    void release(int sx, int sy) override;
    void move(int sx, int sy) override;
    bool shot(const std::string&) override { return false; }

private:
    Harness& h_;
    Form* pressed_ = nullptr;  // the window a press went to, until its release
};

}  // namespace forms::headless
