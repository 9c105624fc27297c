#pragma once
// The application: the forms, the one scheduler, the message queue, the event dispatcher with its
// default failure handler, and the routing of mouse and keyboard input. Both the headless harness
// and the Qt backend feed input through it, so input rules hold the same in tests and in play.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control.h"
#include "form.h"
#include "parts.h"
#include "scheduler.h"
#include "sound.h"

namespace forms {

// Measures text for auto-sized labels. The Qt backend measures with real fonts; without one a
// plain estimate is used.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual void measure(const Font& font, const std::string& text, int& width, int& height) = 0;
};

// What a backend wants to hear of.
class BackendHooks {
public:
    virtual ~BackendHooks() = default;
    virtual void formCreated(Form&) {}
    virtual void formDestroyed(Form&) {}
    virtual void messageQueued() {}
    virtual void quitRequested() {}
};

struct Message {
    std::string text;
    int count = 1;  // how many times it was shown while queued
};

class Application {
public:
    explicit Application(SoundSystem* sound = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application of the program (the last one constructed and still alive).
    static Application& instance();
    static bool exists();

    const std::string& title() const { return title_; }
    void setTitle(const std::string& t) { title_ = t; }

    // The screen, known before any form exists.
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

    Scheduler& scheduler() { return scheduler_; }
    SoundSystem* soundSystem() const { return sound_; }
    TextMeasurer& textMeasurer();
    void setTextMeasurer(TextMeasurer* m) { measurer_ = m; }
    void setHooks(BackendHooks* h) { hooks_ = h; }
    BackendHooks* hooks() const { return hooks_; }

    // ---- forms
    // Builds a form (its constructor lays it out), registers it and runs its creation.
    template <class F>
    F* createForm() {
        auto f = std::make_unique<F>(*this);
        F* raw = f.get();
        addForm(std::move(f));
        return raw;
    }
    void addForm(std::unique_ptr<Form> f);
    // Destroys a form with its controls and timers; its pending events are discarded.
    void destroyForm(Form* f);
    const std::vector<Form*>& forms() const { return order_; }
    Form* findForm(const std::string& name) const;
    bool alive(const Form* f) const;
    Form* mainForm() const { return main_; }
    Form* activeForm() const;
    void setActiveForm(Form* f);
    // A form was hidden: if it was the active one, the form active before it becomes active.
    void formHidden(Form* f);
    // Whether the main form has closed (the loop ends).
    bool terminated() const { return terminated_; }
    void terminate();

    // ---- messages: never block the logic. Repeats of a message queued or on screen are merged
    // with a count; the queue is bounded, the oldest waiting ones are dropped past the bound.
    // A message the player has just answered does not come back at once: its repeats within
    // RepeatQuietMs of the answer are only counted, and the first repeat after that brings the box
    // back with that count. A failure that recurs on every tick so leaves the player time to act.
    void showMessage(const std::string& text);
    const std::deque<Message>& messages() const { return messages_; }
    // The box on screen was answered: the next one shows.
    void acknowledgeMessage();
    static constexpr size_t MaxQueuedMessages = 16;
    static constexpr int64_t RepeatQuietMs = 5000;  // on the scheduler's clock: real time in play
    // Every message shown, in order, for tests and diagnostics. The log keeps the latest
    // messageLogLimit() of them (about that many; older ones are dropped in blocks), so that a
    // failure recurring for hours does not eat the memory.
    const std::vector<std::string>& messageLog() const { return messageLog_; }
    void clearMessageLog() { messageLog_.clear(); }
    size_t messageLogLimit() const { return messageLogLimit_; }
    void setMessageLogLimit(size_t n) { messageLogLimit_ = std::max<size_t>(n, 2); }
    static constexpr size_t DefaultMessageLogLimit = 1000;

    // ---- dispatch: runs one event; a failure that escapes is shown with its own text and the
    // loop goes on.
    void dispatch(const std::function<void()>& event);
    void reportFailure(const std::exception& e);

    // ---- input, in a form's client coordinates. These route to the topmost visible, enabled
    // control under the pointer that is not a decoration; a press captures the mouse until its
    // release. A left press on a part of a control acts as the player expects after the control's
    // mouse-down: a spin button spins, a drop-down button (or a drop-down list anywhere) opens the
    // list, a scroll arrow or the track steps the bar and the thumb drags it, a tab shows its page,
    // a check list's box toggles, a double click opens a directory list's entry. Every rule of the
    // player's input lives here, so that it holds the same in the tests and in play.
    void mouseDown(Form& f, int x, int y, MouseButton b, Shift s = ShiftNone);
    void mouseUp(Form& f, int x, int y, MouseButton b, Shift s = ShiftNone);
    void mouseMove(Form& f, int x, int y, Shift s = ShiftNone);
    // The pointer is over no window (the desktop, or off the screen): the window it was over hears
    // that it left, as it does when the pointer moves onto another window.
    void mouseLeft();
    // The second press of a double click (sent in place of its mouseDown).
    void mouseDoubleDown(Form& f, int x, int y, MouseButton b, Shift s = ShiftNone);
    // Keys go to the focused text control of the active form, else to the form (which sees them
    // first when it previews keys). Up and Down that the handlers leave spin a focused spin edit
    // and choose the previous or next item of a focused combo box. While a drop-down list is
    // open, keys work the list (Up, Down, Enter chooses, Esc closes) and reach nothing else.
    void keyDown(uint16_t key, Shift s = ShiftNone);
    void keyUp(uint16_t key, Shift s = ShiftNone);
    void keyPress(uint8_t ch);
    // A key as the player presses it: its KeyDown, then the character it types, if any (none
    // when an open drop-down list took the key).
    void keyStroke(uint16_t key, uint8_t ch, Shift s = ShiftNone);
    void wheel(int delta, int x, int y, Shift s = ShiftNone);
    Control* hitTest(Form& f, int x, int y) const;
    Control* captured() const { return captured_; }
    void focus(Control* c);
    // The player brings a window forward: focus leaves the old window's control (a spin edit
    // clamps what was typed into it), then the window is active.
    void activate(Form* f);

    // ---- the open list of a drop-down combo box, in screen coordinates
    // The combo box whose list is open (nullptr when none is, or its box can no longer be used).
    ComboBox* dropDown() const;
    int dropDownHot() const { return dropHot_; }
    parts::DropDownLayout dropDownLayout();
    // A press while the list is open: on an item it chooses it, anywhere else it closes the list.
    void dropDownPress(int sx, int sy);
    void dropDownMove(int sx, int sy);
    void closeDropDown();

private:
    // A press, or the second press of a double click (`dbl`).
    void press(Form& f, int x, int y, MouseButton b, Shift s, bool dbl);
    void pressPart(Form& f, int x, int y, bool dbl);
    // A press while a drop-down list is open goes to the list and no further.
    bool pressTakenByDropDown(Form& f, int x, int y);
    void pressListScroll(ListBox& l, int lx, int ly);
    void dropDownKey(uint16_t key);
    void chooseFromDropDown(int i);
    // Where a release or a move at (x, y) of f goes: the control holding the capture, else the
    // topmost one under the pointer, with its window and the point relative to it at this moment.
    // No target when an open drop-down list takes the event or f takes no input.
    struct PointerTarget {
        Control* control = nullptr;
        Form* form = nullptr;
        int x = 0, y = 0;
    };
    PointerTarget pointerTarget(Form& f, int x, int y) const;
    bool keyRoute(Form*& f, Control*& c) const;
    void activatePrevious(Form* leaving);
    template <class Key, class ToForm, class ToControl>
    void routeKey(Key key, ToForm toForm, ToControl toControl);
    void forgetControlsOf(Form* f);

    std::string title_;
    int screenW_ = 1024, screenH_ = 768;
    Scheduler scheduler_;
    SoundSystem* sound_ = nullptr;
    TextMeasurer* measurer_ = nullptr;
    std::unique_ptr<TextMeasurer> defaultMeasurer_;
    BackendHooks* hooks_ = nullptr;
    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Form*> order_;
    Form* main_ = nullptr;
    Form* active_ = nullptr;
    std::vector<Form*> activations_;  // forms in order of their last activation
    bool terminated_ = false;
    std::deque<Message> messages_;
    std::vector<std::string> messageLog_;
    size_t messageLogLimit_ = DefaultMessageLogLimit;
    // Messages answered less than RepeatQuietMs ago: when, and how many repeats came since.
    struct Answered {
        std::string text;
        int64_t at = 0;
        int repeats = 0;
    };
    std::vector<Answered> answered_;
    Control* captured_ = nullptr;
    Form* capturedForm_ = nullptr;
    Control* pressed_ = nullptr;  // the control a left press started on (for Click)
    Form* hovered_ = nullptr;     // the window the pointer was last over
    bool pressWasDouble_ = false;
    ComboBox* dropDown_ = nullptr;    // the combo box whose list is open
    int dropHot_ = -1;                // the item under the pointer or the keys in that list
    ScrollBar* dragged_ = nullptr;    // a scroll bar whose thumb is held
    int dragGrab_ = 0;                // where on the thumb it was taken, along the bar
    Application* previous_ = nullptr;
};

// Shorthand for Application::instance().showMessage.
void showMessage(const std::string& text);

}  // namespace forms
