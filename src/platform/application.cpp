/*
 * Keeps the forms of a program, decides which one is active, queues messages for the user and
 * turns raw mouse and key input into calls of control handlers. Mouse input goes to the control
 * that captured the last press, or else to the one found by hit testing; keys go to the active
 * form and its focused text control. Input and timer handlers run through dispatch, which turns a
 * standard exception into a queued message. A handler may destroy its own form, so code that goes
 * on afterwards asks alive before touching the form or its controls again.
 */
#include "application.h"

#include <algorithm>
#include <cassert>

#include "failure.h"
#include "text.h"

namespace forms {

namespace {
// The newest application. Each one remembers its predecessor and puts it back when destroyed, so
// nested applications must end in reverse order of creation.
Application* current = nullptr;

// Without a real font: an average glyph width of 0.6 em and a line of 1.25 em, at 96 dpi.
class EstimateMeasurer : public TextMeasurer {
public:
    // Counts the characters of the longest line and scales them by the font. At size 12 a
    // character is 16 px high, so "Ahoj" is 4 * 16 * 0.6 = 38.4, rounded to 38 wide and 20 high;
    // in bold it is 42 wide. Empty text is 0 wide but still one line high.
    void measure(const Font& font, const std::string& text, int& width, int& height) override {
        double px = font.size * 96.0 / 72.0;
        int longest = 0, lines = 1, cur = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '\n') {
                ++lines;
                longest = std::max(longest, cur);
                cur = 0;
            } else if ((c & 0xC0) != 0x80) {
                // Continuation bytes of UTF-8 have the top bits 10 and are not counted, so the two
                // bytes of "í" make one character.
                ++cur;
            }
        }
        // The last line has no newline after it to record its length.
        longest = std::max(longest, cur);
        width = int(longest * px * (font.bold ? 0.65 : 0.6) + 0.5);
        height = int(lines * px * 1.25 + 0.5);
    }
};
}  // namespace

Application::Application(SoundSystem* sound) : sound_(sound) {
    previous_ = current;
    current = this;
    // A timer can come due after its form was destroyed or without a handler; both cases are
    // skipped before anything is dispatched.
    scheduler_.setRunner([this](Timer& t) {
        Form* f = t.form();
        if (!alive(f) || !t.onTimer) return;
        dispatch([&t] { t.onTimer(t); });
    });
}

Application::~Application() {
    // Forms go in reverse order of creation; none is activated on the way.
    active_ = nullptr;
    activations_.clear();
    while (!order_.empty()) destroyForm(order_.back());
    // Put back only after the forms are gone, so that code run by their destruction still reaches
    // this application through instance().
    current = previous_;
}

Application& Application::instance() {
    assert(current && "no application");
    return *current;
}

bool Application::exists() { return current != nullptr; }

TextMeasurer& Application::textMeasurer() {
    // A measurer that has been set wins; the estimate is made on first need and then kept.
    if (measurer_) return *measurer_;
    if (!defaultMeasurer_) defaultMeasurer_ = std::make_unique<EstimateMeasurer>();
    return *defaultMeasurer_;
}

// ---- forms -----------------------------------------------------------------------------------

void Application::addForm(std::unique_ptr<Form> f) {
    // The form is entered in both lists before created() runs, so alive and findForm already know
    // it there. owned_ holds the ownership, order_ the order of creation. The first form becomes
    // the main one, and the hooks hear of a form before its own creation code runs.
    Form* raw = f.get();
    owned_.push_back(std::move(f));
    order_.push_back(raw);
    if (!main_) main_ = raw;
    if (hooks_) hooks_->formCreated(*raw);
    raw->created();
}

// Takes the form out of every list and pointer first and deletes it last. A form not in order_ is
// ignored, so once it has been erased there, a second call made from an activation handler or the
// form's destructor does nothing.
void Application::destroyForm(Form* f) {
    auto it = std::find(order_.begin(), order_.end(), f);
    if (it == order_.end()) return;
    // Has to run while the controls still exist, since it asks the captured and pressed control
    // for their form.
    forgetControlsOf(f);
    if (hooks_) hooks_->formDestroyed(*f);
    order_.erase(it);
    activations_.erase(std::remove(activations_.begin(), activations_.end(), f), activations_.end());
    if (active_ == f) activatePrevious(f);
    if (main_ == f) main_ = nullptr;
    // Looked up only now, because the activation above may have run a handler that created or
    // destroyed other forms and moved the entries of owned_.
    auto ot = std::find_if(owned_.begin(), owned_.end(), [f](auto& p) { return p.get() == f; });
    if (ot != owned_.end()) {
        // Moved out of the list before deletion, so that owned_ is already consistent if the
        // destructor leads back into the application.
        std::unique_ptr<Form> dying = std::move(*ot);
        owned_.erase(ot);
        dying.reset();
    }
}

void Application::forgetControlsOf(Form* f) {
    if (captured_ && captured_->form() == f) captured_ = nullptr;
    if (pressed_ && pressed_->form() == f) pressed_ = nullptr;
    if (capturedForm_ == f) capturedForm_ = nullptr;
    if (hovered_ == f) hovered_ = nullptr;
}

// When names repeat, the form created first is returned; null when there is none.
Form* Application::findForm(const std::string& name) const {
    for (Form* f : order_)
        if (f->name() == name) return f;
    return nullptr;
}

// Compares only the address and never reads through f, so it can be asked about a form that has
// already been deleted. Null counts as not alive.
bool Application::alive(const Form* f) const {
    return f && std::find(order_.begin(), order_.end(), f) != order_.end();
}

Form* Application::activeForm() const { return active_; }

void Application::formHidden(Form* f) {
    if (active_ == f) activatePrevious(f);
}

void Application::activatePrevious(Form* f) {
    // As the window system does, the window active before it (the most recently active one
    // that is still shown and takes input) becomes active again.
    for (auto it = activations_.rbegin(); it != activations_.rend(); ++it) {
        Form* g = *it;
        if (g != f && alive(g) && g->visible() && g->enabled()) {
            // setActiveForm reorders activations_, which invalidates the iterator, so the loop has
            // to end here. If A, B and C were activated in that order and C is hidden, B becomes
            // active and the list reads A, C, B.
            setActiveForm(g);
            return;
        }
    }
    setActiveForm(nullptr);
}

// Moves the form to the end of activations_, which makes it the most recent. onActivate runs only
// on a real change and after active_ is set, so the handler sees the new state. Null leaves no
// form active and keeps the history.
void Application::setActiveForm(Form* f) {
    if (f) {
        activations_.erase(std::remove(activations_.begin(), activations_.end(), f), activations_.end());
        activations_.push_back(f);
    }
    if (active_ == f) return;
    active_ = f;
    if (f && f->onActivate) f->onActivate(*f);
}

void Application::terminate() {
    // The hooks are told about quitting once, however often this is called.
    if (terminated_) return;
    terminated_ = true;
    if (hooks_) hooks_->quitRequested();
}

// ---- messages --------------------------------------------------------------------------------

void Application::showMessage(const std::string& text) {
    if (messageLog_.size() >= messageLogLimit_) {
        // Drop the oldest half at once, so that logging stays cheap however long it runs.
        messageLog_.erase(messageLog_.begin(), messageLog_.begin() + std::ptrdiff_t(messageLogLimit_ / 2));
    }
    // The log takes every message, including repeats that are not shown again.
    messageLog_.push_back(text);
    // A text still waiting in the queue is only counted up: it gets no second entry and the hooks
    // are not called.
    for (Message& m : messages_) {
        if (m.text == text) {
            ++m.count;
            return;
        }
    }
    // Handles a text the user has already acknowledged. Within RepeatQuietMs it is only counted;
    // the first repeat after that is queued again and carries the silent ones. With 3 silent
    // repeats, the new entry starts at 1 + 3 = 4.
    int count = 1;
    const int64_t now = scheduler_.now();
    for (auto it = answered_.begin(); it != answered_.end(); ++it) {
        if (it->text != text) continue;
        if (now - it->at < RepeatQuietMs) {
            ++it->repeats;
            return;
        }
        count += it->repeats;
        answered_.erase(it);
        break;
    }
    if (messages_.size() >= MaxQueuedMessages) {
        // Keep the box on screen (the front) and drop the oldest waiting one.
        messages_.erase(messages_.begin() + 1);
    }
    messages_.push_back(Message{text, count});
    if (hooks_) hooks_->messageQueued();
}

void Application::acknowledgeMessage() {
    if (messages_.empty()) return;
    const int64_t now = scheduler_.now();
    // Forget the answers whose quiet time is over; a repeat of them shows at once again.
    std::erase_if(answered_, [now](const Answered& a) { return now - a.at >= RepeatQuietMs; });
    // Keeps a single record per text, so showMessage can stop at the first match.
    std::erase_if(answered_, [this](const Answered& a) { return a.text == messages_.front().text; });
    // The text is copied into the record before the front entry is removed.
    answered_.push_back(Answered{messages_.front().text, now, 0});
    messages_.pop_front();
}

void showMessage(const std::string& text) { Application::instance().showMessage(text); }

// ---- dispatch --------------------------------------------------------------------------------

void Application::dispatch(const std::function<void()>& event) {
    ++dispatched_;
    // Only exceptions derived from std::exception are caught. The caller carries on after a
    // failure, so a failing onClick does not keep onMouseUp from being sent. Work the handler did
    // before it failed is not undone.
    try {
        event();
    } catch (const std::exception& e) {
        reportFailure(e);
    }
}

void Application::reportFailure(const std::exception& e) { showMessage(e.what()); }

// ---- input -----------------------------------------------------------------------------------

namespace {
// Finds the deepest control under the point. Children are tried from last to first, so the later
// one wins where two overlap; hidden and disabled ones are passed over and let the mouse through
// to what lies beneath. With a client origin of 2 and a child at left 30, x = 50 becomes 18 inside
// the child. A child of width 20 covers 0 to 19. Without a hit the answer is c itself.
Control* hitIn(Control* c, int x, int y) {
    // x, y relative to c's own top-left.
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Control* k = *it;
        if (!k->isVisual() || !k->visible() || !k->enabled()) continue;
        int kx = x - c->clientOriginX() - k->left();
        int ky = y - c->clientOriginY() - k->top();
        if (kx < 0 || ky < 0 || kx >= k->width() || ky >= k->height()) continue;
        return hitIn(k, kx, ky);
    }
    return c;
}

// Decides which focused controls receive keys. keyPress casts these kinds to TextControl without a
// check, so a kind added here must derive from it.
bool isTextControl(const Control* c) {
    switch (c->kind()) {
        case Kind::Edit:
        case Kind::SpinEdit:
        case Kind::Memo:
        case Kind::ComboBox:
            return true;
        default:
            return false;
    }
}

// Text controls and the controls a click focuses without giving them keys.
bool focusable(const Control* c) {
    if (isTextControl(c)) return true;
    switch (c->kind()) {
        case Kind::ListBox:
        case Kind::CheckListBox:
        case Kind::CheckBox:
        case Kind::RadioButton:
        case Kind::Button:
        case Kind::ScrollBar:
        case Kind::FileListBox:
        case Kind::DirectoryListBox:
        case Kind::DriveComboBox:
            return true;
        default:
            return false;
    }
}
}  // namespace

Control* Application::hitTest(Form& f, int x, int y) const { return hitIn(&f, x, y); }

void Application::focus(Control* c) {
    if (!c || !c->form()) return;
    c->form()->setActiveControl(c);
}

// Activates the form, captures the control under the mouse and moves the focus before the handler
// runs. The capture sends later moves and the release to this control even when the pointer leaves
// it. Controls that cannot take focus leave it where it was.
void Application::mouseDown(Form& f, int x, int y, MouseButton b, Shift s) {
    if (!alive(&f) || !f.enabled()) return;
    setActiveForm(&f);
    Control* target = hitTest(f, x, y);
    captured_ = target;
    capturedForm_ = &f;
    if (b == MouseButton::Left) {
        pressed_ = target;
        pressWasDouble_ = false;
    }
    if (target != &f && focusable(target)) focus(target);
    if (target->onMouseDown) {
        int lx = x - target->absLeft(), ly = y - target->absTop();
        // For the form itself x and y are already relative to it, so its own position must not be
        // subtracted.
        if (target == &f) lx = x, ly = y;
        dispatch([&] { target->onMouseDown(*target, b, s | (b == MouseButton::Left ? LeftButton : b == MouseButton::Right ? RightButton : MiddleButton), lx, ly); });
    }
}

// Stands in for the second press of a double click. Unlike mouseDown it neither activates the form
// nor moves the focus.
void Application::mouseDoubleDown(Form& f, int x, int y, MouseButton b, Shift s) {
    if (!alive(&f) || !f.enabled()) return;
    Control* target = hitTest(f, x, y);
    captured_ = target;
    capturedForm_ = &f;
    int lx = target == &f ? x : x - target->absLeft(), ly = target == &f ? y : y - target->absTop();
    if (b == MouseButton::Left) {
        pressed_ = nullptr;  // a double click's second release gives no Click
        pressWasDouble_ = true;
        if (target->onDblClick) dispatch([&] { target->onDblClick(*target); });
        // The double click handler may have destroyed the form, and target with it.
        if (!alive(&f)) return;
    }
    if (target->onMouseDown) dispatch([&] { target->onMouseDown(*target, b, s | DoubleClick | LeftButton, lx, ly); });
}

// Ends the capture and decides whether the press becomes a click. The control that took the press
// gets the release; if there is none or its form is gone, the one under the mouse does.
void Application::mouseUp(Form& f, int x, int y, MouseButton b, Shift s) {
    Control* target = captured_;
    Form* tf = capturedForm_;
    if (!target || !alive(tf)) {
        if (!alive(&f) || !f.enabled()) return;
        target = hitTest(f, x, y);
        tf = &f;
    }
    // Coordinates are relative to the target's position at this moment.
    int lx = target == tf ? x : x - target->absLeft(), ly = target == tf ? y : y - target->absTop();
    // Cleared before any handler runs, so that mouse input arriving while one is running does not
    // go to the old target.
    captured_ = nullptr;
    capturedForm_ = nullptr;
    // A click needs the left button, the same control as the press and a release inside its
    // bounds. Pressing a button, dragging off it and letting go gives onMouseUp but no click.
    bool click = b == MouseButton::Left && pressed_ == target && lx >= 0 && ly >= 0 && lx < target->width() &&
                 ly < target->height();
    if (b == MouseButton::Left) pressed_ = nullptr;
    if (click) {
        // The kinds that act on a click do so before the handler sees it.
        switch (target->kind()) {
            case Kind::CheckBox:
            case Kind::RadioButton:
                dispatch([&] { static_cast<CheckBox*>(target)->userClick(); });
                break;
            case Kind::ListBox:
            case Kind::FileListBox:
            case Kind::DirectoryListBox: {
                auto* lb = static_cast<ListBox*>(target);
                int i = lb->itemAt(ly);
                dispatch([&] { lb->userClickItem(i); });
                break;
            }
            default:
                if (target->onClick) dispatch([&] { target->onClick(*target); });
        }
        // The click may have closed and destroyed the form; target must not be read after that.
        if (!alive(tf)) return;
    }
    if (target->onMouseUp) dispatch([&] { target->onMouseUp(*target, b, s, lx, ly); });
}

void Application::mouseLeft() {
    Form* left = hovered_;
    // Cleared first, so that a second report of leaving, or one made from the handler, finds
    // nothing to do.
    hovered_ = nullptr;
    if (left && alive(left) && left->onMouseLeave) dispatch([left] { left->onMouseLeave(*left); });
}

void Application::mouseMove(Form& f, int x, int y, Shift s) {
    // The form the mouse came from is told it was left before the new one gets its first move.
    if (hovered_ != &f) {
        mouseLeft();
        hovered_ = &f;
    }
    Control* target = captured_;
    Form* tf = capturedForm_;
    if (!target || !alive(tf)) {
        if (!alive(&f) || !f.enabled()) return;
        target = hitTest(f, x, y);
        tf = &f;
    }
    if (!target->onMouseMove) return;
    int lx = target == tf ? x : x - target->absLeft(), ly = target == tf ? y : y - target->absTop();
    dispatch([&] { target->onMouseMove(*target, s, lx, ly); });
}

// Keys go to the focused text control of the active form, else to the form itself. A form that
// previews keys sees them first, with the same key variable: it may change the key, or swallow it
// by setting it to 0, before the control gets it. Other focused controls (buttons, lists, scroll
// bars) take no keys, so a click on them does not cut a window off its keyboard handlers.
bool Application::keyRoute(Form*& f, Control*& c) const {
    // False means that no form can take keys now. A null c means that the form handles the key
    // alone, because nothing is focused or the focused control is no text control, is hidden or is
    // disabled.
    f = active_;
    if (!f || !alive(f) || !f->enabled()) return false;
    c = f->activeControl();
    if (c && (!isTextControl(c) || !c->showing() || !c->effectivelyEnabled())) c = nullptr;
    return true;
}

// Passes one key variable to the form and then to the control, so a change made by the first is
// seen by the second. Without keyPreview a focused text control gets the key directly and the form
// does not see it.
template <class Key, class ToForm, class ToControl>
void Application::routeKey(Key key, ToForm toForm, ToControl toControl) {
    Form* f;
    Control* c;
    if (!keyRoute(f, c)) return;
    if (f->keyPreview || !c) {
        // dispatch swallows the exception of a failing handler, so this flag is the only sign that
        // the form's handler ran to its end.
        bool done = false;
        dispatch([&] {
            toForm(*f, key);
            done = true;
        });
        // A failing preview ends the key there, as a swallowed one does.
        if (!done || !c || !key) return;
    }
    // The preview may have destroyed the form or moved the focus. c is only compared here, not
    // read, until it is known to be still the active control.
    if (alive(f) && f->activeControl() == c) dispatch([&] { toControl(*c, key); });
}

void Application::keyDown(uint16_t key, Shift s) {
    routeKey(
        key, [&](Form& f, uint16_t& k) { if (f.onKeyDown) f.onKeyDown(f, k, s); },
        [&](Control& c, uint16_t& k) { if (c.onKeyDown) c.onKeyDown(c, k, s); });
}

void Application::keyUp(uint16_t key, Shift s) {
    routeKey(
        key, [&](Form& f, uint16_t& k) { if (f.onKeyUp) f.onKeyUp(f, k, s); },
        [&](Control& c, uint16_t& k) { if (c.onKeyUp) c.onKeyUp(c, k, s); });
}

void Application::keyPress(uint8_t ch) {
    routeKey(
        ch, [&](Form& f, uint8_t& k) { if (f.onKeyPress) f.onKeyPress(f, k); },
        [&](Control& c, uint8_t& k) {
            if (c.onKeyPress) c.onKeyPress(c, k);
            // The character is typed only after the handler has run, so a handler that sets the
            // key to 0 keeps it out of the text, and so does one that fails.
            if (k) static_cast<TextControl&>(c).userTypeChar(k);
        });
}

// Goes to the active form, not to the one under the pointer, and no control is looked up. What the
// handler puts into handled is not used afterwards.
void Application::wheel(int delta, int x, int y, Shift s) {
    Form* f = active_;
    if (!f || !alive(f) || !f->enabled() || !f->onMouseWheel) return;
    dispatch([&] {
        bool handled = false;
        f->onMouseWheel(*f, s, delta, x, y, handled);
    });
}

}  // namespace forms
