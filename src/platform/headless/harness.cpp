/*
 * Drives an application without a display for tests: names such as "A1.TratB1" are resolved to
 * forms and controls, and input is passed to the application's own mouse and key entry points.
 * toForm() turns control coordinates into form coordinates for the mouse methods. Time moves
 * through the application's scheduler, which the fake sound system reads as well, and a failed
 * wait throws a report built from the describer and the message log.
 */
#include "harness.h"

#include <stdexcept>

#include "platform/text.h"

namespace forms::headless {

// The sound system is declared before the application, so it is built first and destroyed last,
// and the raw pointer given to the application stays valid. The time source looks app_ up at each
// call instead of copying it.
Harness::Harness(int screenWidth, int screenHeight)
    : sound_(std::make_unique<FakeSoundSystem>([this] { return app_ ? app_->scheduler().now() : 0; })),
      app_(std::make_unique<Application>(sound_.get())) {
    app_->setScreenSize(screenWidth, screenHeight);
    // Tests compare whole logs; a story's log stays far below this.
    app_->setMessageLogLimit(1'000'000);
}

Harness::~Harness() = default;

Form& Harness::form(const std::string& name) {
    Form* f = app_->findForm(name);
    if (!f) throw std::runtime_error("no form " + name);
    return *f;
}

// The name splits at the first dot; without one, substr(0, npos) yields the whole path and the
// form alone decides the answer.
bool Harness::exists(const std::string& path) {
    auto dot = path.find('.');
    Form* f = app_->findForm(path.substr(0, dot));
    if (!f) return false;
    return dot == std::string::npos || f->find(path.substr(dot + 1)) != nullptr;
}

Control& Harness::control(const std::string& path) {
    auto dot = path.find('.');
    Form& f = form(path.substr(0, dot));
    if (dot == std::string::npos) return f;
    Control* c = f.find(path.substr(dot + 1));
    if (!c) throw std::runtime_error("no control " + path);
    return *c;
}

// A negative coordinate is replaced by the centre, x and y separately. For a control 50 wide at
// absolute left 100, x = -1 becomes 25 and then 125 in the form. A form's own coordinates get no
// offset.
void Harness::toForm(const std::string& path, int& x, int& y, Form*& f) {
    Control& c = control(path);
    f = c.kind() == Kind::Form ? static_cast<Form*>(&c) : c.form();
    if (x < 0) x = c.width() / 2;
    if (y < 0) y = c.height() / 2;
    if (&c != f) {
        x += c.absLeft();
        y += c.absTop();
    }
}

void Harness::mouseDown(const std::string& path, int x, int y, MouseButton b, Shift s) {
    Form* f;
    toForm(path, x, y, f);
    app_->mouseDown(*f, x, y, b, s);
}

void Harness::mouseUp(const std::string& path, int x, int y, MouseButton b, Shift s) {
    Form* f;
    toForm(path, x, y, f);
    app_->mouseUp(*f, x, y, b, s);
}

void Harness::mouseMove(const std::string& path, int x, int y, Shift s) {
    Form* f;
    toForm(path, x, y, f);
    app_->mouseMove(*f, x, y, s);
}

void Harness::mouseOffWindows() { app_->mouseLeft(); }

// The point is worked out once, so the release lands where the press did even if a handler moved
// the control. A handler may also destroy the form, hence the alive() test before the release.
void Harness::click(const std::string& path, int x, int y) {
    Form* f;
    toForm(path, x, y, f);
    app_->mouseDown(*f, x, y, MouseButton::Left);
    if (app_->alive(f)) app_->mouseUp(*f, x, y, MouseButton::Left);
}

// The order is down, up, double-down, up; the form is tested again before each later step because
// the one before may have destroyed it.
void Harness::dblClick(const std::string& path, int x, int y) {
    Form* f;
    toForm(path, x, y, f);
    app_->mouseDown(*f, x, y, MouseButton::Left);
    if (app_->alive(f)) app_->mouseUp(*f, x, y, MouseButton::Left);
    if (app_->alive(f)) app_->mouseDoubleDown(*f, x, y, MouseButton::Left);
    if (app_->alive(f)) app_->mouseUp(*f, x, y, MouseButton::Left);
}

void Harness::rightClick(const std::string& path, int x, int y) {
    Form* f;
    toForm(path, x, y, f);
    app_->mouseDown(*f, x, y, MouseButton::Right);
    if (app_->alive(f)) app_->mouseUp(*f, x, y, MouseButton::Right);
}

void Harness::keyDown(uint16_t key, Shift s) { app_->keyDown(key, s); }
void Harness::keyUp(uint16_t key, Shift s) { app_->keyUp(key, s); }

// Only Return, Escape and Back also send a character here; text goes through keyPress() or type().
void Harness::key(uint16_t key, Shift s) {
    app_->keyDown(key, s);
    if (key == vk::Return || key == vk::Escape || key == vk::Back) app_->keyPress(uint8_t(key));
    app_->keyUp(key, s);
}

void Harness::keyPress(const std::string& utf8Char) {
    uint8_t c = text::charToCp1250(utf8Char);
    // A zero code means there is no character to send, so the call does nothing.
    if (c) app_->keyPress(c);
}

void Harness::focus(const std::string& path) {
    Control& c = control(path);
    // The form is made active before the control is focused, since keys go to the active form.
    if (c.form()) app_->setActiveForm(c.form());
    app_->focus(&c);
}

void Harness::type(const std::string& path, const std::string& utf8) {
    focus(path);
    int n = text::length(utf8);
    // Positions count from 1. Focus is set once before the loop, so if a handler moves it midway,
    // the remaining characters follow it.
    for (int i = 1; i <= n; ++i) keyPress(text::copy(utf8, i, 1));
}

void Harness::wheel(int delta, Shift s) { app_->wheel(delta, 0, 0, s); }

void Harness::advance(int64_t ms) { app_->scheduler().advance(ms); }
bool Harness::runUntil(const std::function<bool()>& done, int64_t limitMs) { return app_->scheduler().runUntil(done, limitMs); }
int64_t Harness::now() const { return app_->scheduler().now(); }

void Harness::until(const std::string& what, const std::function<bool()>& done, int64_t limitMs) {
    const int64_t start = now();
    // The report gives the virtual time that really passed, measured from the start, not the
    // limit.
    if (!runUntil(done, limitMs)) throw WaitFailed(waitReport(what, now() - start));
}

std::string Harness::waitReport(const std::string& what, int64_t waitedMs) const {
    std::string r = "waited " + std::to_string(waitedMs) + " ms of virtual time for " + what + ": it did not come";
    if (describe_) r += "; " + describe_();
    // The last few messages, oldest first: what went wrong on the way is usually among them.
    const auto& log = app_->messageLog();
    constexpr size_t Shown = 5;
    if (log.empty()) {
        r += "; no message was shown";
    } else {
        r += "; last messages:";
        // With 8 messages the loop starts at 3 and shows 3 to 7; with 5 or fewer it starts at 0,
        // which also keeps the unsigned subtraction from wrapping.
        for (size_t i = log.size() > Shown ? log.size() - Shown : 0; i < log.size(); ++i) r += " \"" + log[i] + "\"";
    }
    return r;
}

std::string Harness::text(const std::string& path) {
    Control& c = control(path);
    if (auto* t = dynamic_cast<TextControl*>(&c)) return t->text();
    if (auto* l = dynamic_cast<Label*>(&c)) return l->caption();
    if (auto* b = dynamic_cast<Button*>(&c)) return b->caption();
    if (auto* cb = dynamic_cast<CheckBox*>(&c)) return cb->caption();
    if (auto* g = dynamic_cast<GroupBox*>(&c)) return g->caption();
    if (auto* p = dynamic_cast<Panel*>(&c)) return p->caption();
    if (auto* t = dynamic_cast<TabSheet*>(&c)) return t->caption();
    if (auto* f = dynamic_cast<Form*>(&c)) return f->caption();
    // A list box answers with its selected item, or an empty string when nothing is selected.
    // Kinds not handled here also give an empty string.
    if (auto* lb = dynamic_cast<ListBox*>(&c)) {
        int i = lb->itemIndex();
        return i >= 0 ? lb->items()[size_t(i)] : std::string();
    }
    return {};
}

const std::vector<std::string>& Harness::messages() const { return app_->messageLog(); }
void Harness::clearMessages() { app_->clearMessageLog(); }

}  // namespace forms::headless
