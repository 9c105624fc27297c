/*
 * Drives an application by control path: a path such as "A1.TratB1" is resolved to a control, a
 * point of that control becomes a point of its window, and the application gets the mouse and key
 * events a player would cause there. Pointer methods pass through toForm, which translates the
 * point and refuses what could not be pressed, and then through press and release. The methods for
 * parts of controls work out a rectangle and hand its middle to click, so the same checks apply to
 * them. Handlers run inside these calls and may close the window, so it is tested for being alive
 * before later events of one gesture.
 */
#include "harness.h"

#include <algorithm>
#include <stdexcept>

#include "forms/text.h"

namespace forms::headless {

// sound_ is declared before app_, so it is built first and destroyed last, and the pointer the
// application gets outlives the application. The clock captures this and looks at app_ at each
// call, because no application exists yet when the sound system is made.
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

// substr(0, npos) is the whole string, so a path without a dot asks for the window alone. A path
// splits at its first dot, and unlike control() a missing name gives false, not an exception.
bool Harness::exists(const std::string& path) {
    auto dot = path.find('.');
    Form* f = app_->findForm(path.substr(0, dot));
    if (!f) return false;
    return dot == std::string::npos || f->find(path.substr(dot + 1)) != nullptr;
}

Control& Harness::control(const std::string& path) {
    auto dot = path.find('.');
    Form& f = form(path.substr(0, dot));
    // A form is itself a control, so a bare window name is a valid path here.
    if (dot == std::string::npos) return f;
    Control* c = f.find(path.substr(dot + 1));
    if (!c) throw std::runtime_error("no control " + path);
    return *c;
}

// The checks go from the window inwards and the first that fails gives the reason. The null test
// on f comes first because the later ones dereference it.
void Harness::checkUsable(const Control& c, const std::string& path) const {
    const Form* f = c.kind() == Kind::Form ? static_cast<const Form*>(&c) : c.form();
    auto refuse = [&](const std::string& why) { throw Unreachable("input refused: " + path + " " + why); };
    if (!f || !f->visible()) refuse("is in a window that is not shown");
    if (!f->enabled()) refuse("is in a disabled window");
    if (!traits(c.kind()).visual) refuse("is not on the screen");
    if (!c.showing()) refuse("is hidden");
    if (!c.effectivelyEnabled()) refuse("is disabled");
}

// x and y come in local to the control and go out as points of the window. Centre must be replaced
// before the control's position is added, or the marker value would be shifted and no longer
// recognised: for a control 75 wide at absLeft 100, Centre becomes 37 and then 137.
Form& Harness::toForm(const std::string& path, int& x, int& y, bool reach) {
    Control& c = control(path);
    Form& f = c.kind() == Kind::Form ? static_cast<Form&>(c) : *c.form();
    if (x == Centre) x = c.width() / 2;
    if (y == Centre) y = c.height() / 2;
    if (&c != &f) {
        x += c.absLeft();
        y += c.absTop();
    }
    if (reach) {
        checkUsable(c, path);
        // At a point of a window, whatever lies there takes the press; at a point of a control,
        // only that control may.
        if (&c != &f) {
            // The hit is compared by identity, so a child lying over the middle of its own parent
            // covers it too, and the parent needs another point. The message turns the point back
            // into the control's own coordinates.
            Control* hit = app_->hitTest(f, x, y);
            if (hit != &c) {
                throw Unreachable("input refused: " + path + " at " + std::to_string(x - c.absLeft()) + "," +
                                  std::to_string(y - c.absTop()) + " is covered by " +
                                  (hit == &f ? std::string("nothing of its window (it lies outside)") : hit->path()));
            }
        }
    }
    return f;
}

void Harness::press(Form& f, int x, int y, MouseButton b, Shift s) { app_->mouseDown(f, x, y, b, s); }

// The handler of the press may have destroyed the window, so f is used here by its address alone
// until the application confirms that it is alive.
void Harness::release(Form& f, int x, int y, MouseButton b, Shift s) {
    if (app_->alive(&f)) app_->mouseUp(f, x, y, b, s);
}

void Harness::mouseDown(const std::string& path, int x, int y, MouseButton b, Shift s) {
    Form& f = toForm(path, x, y, true);
    press(f, x, y, b, s);
}

// With a press outstanding the application holds a captured control and the release may fall
// anywhere, so reach is not checked. Without one the point must be reachable, as for a press;
// mouseMove follows the same rule.
void Harness::mouseUp(const std::string& path, int x, int y, MouseButton b, Shift s) {
    Form& f = toForm(path, x, y, app_->captured() == nullptr);
    release(f, x, y, b, s);
}

void Harness::mouseMove(const std::string& path, int x, int y, Shift s) {
    Form& f = toForm(path, x, y, app_->captured() == nullptr);
    app_->mouseMove(f, x, y, s);
}

void Harness::mouseOffWindows() { app_->mouseLeft(); }

// The point is translated once, so the release comes at the same place of the window even if the
// press moved the control.
void Harness::click(const std::string& path, int x, int y) {
    Form& f = toForm(path, x, y, true);
    press(f, x, y, MouseButton::Left, ShiftNone);
    release(f, x, y, MouseButton::Left, ShiftNone);
}

// A double click is four events: down, up, double down, up. The first pair may already close the
// window, hence the test before the third.
void Harness::dblClick(const std::string& path, int x, int y) {
    Form& f = toForm(path, x, y, true);
    press(f, x, y, MouseButton::Left, ShiftNone);
    release(f, x, y, MouseButton::Left, ShiftNone);
    if (app_->alive(&f)) app_->mouseDoubleDown(f, x, y, MouseButton::Left);
    release(f, x, y, MouseButton::Left, ShiftNone);
}

void Harness::drag(const std::string& path, int dx, int dy, int x, int y) {
    // Both coordinates must be Centre for the thumb to be taken; with one of them given, the other
    // falls back to the middle of the bar.
    if (x == Centre && y == Centre) {
        if (auto* bar = dynamic_cast<ScrollBar*>(&control(path))) {
            const parts::ScrollParts p = parts::scrollParts(*bar);
            if (p.thumb.empty()) throw Unreachable("input refused: " + path + " has no thumb to drag");
            x = p.thumb.centerX();
            y = p.thumb.centerY();
        }
    }
    Form& f = toForm(path, x, y, true);
    press(f, x, y, MouseButton::Left, ShiftNone);
    // x and y are window points by now, so the offset is measured in the window even if the
    // control moves along with the pointer. LeftButton tells the handlers that the button is held.
    if (app_->alive(&f)) app_->mouseMove(f, x + dx, y + dy, LeftButton);
    release(f, x + dx, y + dy, MouseButton::Left, ShiftNone);
}

void Harness::drag(const std::string& path, const std::vector<Move>& moves, int x, int y) {
    Form& f = toForm(path, x, y, true);
    press(f, x, y, MouseButton::Left, ShiftNone);
    // dx and dy keep the last offset for the release. Offsets count from the point pressed and do
    // not add up: {10,0} and {25,0} move to x + 10 and x + 25. With no moves the release comes
    // where the press was.
    int dx = 0, dy = 0;
    for (const Move& m : moves) {
        // Timers run during this wait and may close the window, so every move tests it again.
        if (m.afterMs > 0) advance(m.afterMs);
        dx = m.dx;
        dy = m.dy;
        if (app_->alive(&f)) app_->mouseMove(f, x + dx, y + dy, LeftButton);
    }
    release(f, x + dx, y + dy, MouseButton::Left, ShiftNone);
}

void Harness::hold(const std::string& path, int64_t ms, int x, int y) {
    Form& f = toForm(path, x, y, true);
    press(f, x, y, MouseButton::Left, ShiftNone);
    advance(ms);
    release(f, x, y, MouseButton::Left, ShiftNone);
}

// ---- parts of controls ----------------------------------------------------------------------------

namespace {
// The match is exact and the first one wins, so of two equal items the second cannot be named. The
// path serves the error text.
int indexOf(const std::vector<std::string>& items, const std::string& item, const std::string& path) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return int(i);
    throw Unreachable("input refused: " + path + " has no item \"" + item + "\"");
}
}  // namespace

void Harness::spin(const std::string& path, int steps) {
    auto& s = get<SpinEdit>(path);
    const Rect button = steps > 0 ? parts::spinUp(s) : parts::spinDown(s);
    // Each step is a full click with its own checks, so a control that a handler disables halfway
    // stops the loop with Unreachable. Zero steps click nothing.
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) click(path, button.centerX(), button.centerY());
}

void Harness::choose(const std::string& path, const std::string& item) {
    Control& c = control(path);
    if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        // The item is looked up before the list is opened, so an unknown name fails with nothing
        // pressed.
        const int i = indexOf(combo->items(), item, path);
        const Rect button = parts::dropButton(*combo);
        click(path, button.centerX(), button.centerY());
        if (app_->dropDown() != combo) throw Unreachable("input refused: " + path + " opened no list");
        const parts::DropDownLayout d = app_->dropDownLayout();
        // Rows first to first + rows - 1 are in view: with first 2 and rows 8, item 5 lies three
        // rows below the top one.
        if (i >= d.first && i < d.first + d.rows) {
            // The item's row in the open list, on the screen.
            app_->dropDownPress(d.frame.x + d.frame.w / 2, d.frame.y + 1 + (i - d.first) * d.itemHeight + d.itemHeight / 2);
        } else {
            // Beyond the rows the list shows: the arrow keys walk to it and Enter takes it.
            while (app_->dropDownHot() != i) {
                // If a key leaves the highlighted row where it was, the walk can get no further;
                // without this test the loop would not end.
                const int before = app_->dropDownHot();
                app_->keyDown(before < i ? vk::Down : vk::Up);
                if (app_->dropDownHot() == before) throw Unreachable("input refused: " + path + " cannot reach \"" + item + "\"");
            }
            app_->keyDown(vk::Return);
        }
        return;
    }
    if (auto* list = dynamic_cast<ListBox*>(&c)) {
        const int i = indexOf(list->items(), item, path);
        scrollTo(path, *list, i);
        // topIndex is read after scrollTo, which may have changed it. With rows 16 high and
        // topIndex 4, item 6 has its middle 2 * 16 + 8 = 40 below the border.
        const int y = ListBox::BorderWidth + (i - list->topIndex()) * list->itemHeight() + list->itemHeight() / 2;
        if (y >= list->height() - ListBox::BorderWidth) throw Unreachable("input refused: " + path + " does not show \"" + item + "\"");
        // On the text of the row, clear of a check list's box and of the scroll bar.
        const parts::ListScroll bar = parts::listScroll(*list);
        const int x = std::max((bar.bar.empty() ? list->width() : bar.bar.x) / 2, parts::CheckBoxZone);
        click(path, x, y);
        return;
    }
    throw std::runtime_error("control " + path + " has no items to choose from");
}

// A list's item out of sight is brought into it with the arrows of its scroll bar, as a player
// scrolls to it.
void Harness::scrollTo(const std::string& path, const ListBox& list, int i) {
    // The top index is read afresh after each click, and a click that does not change it ends the
    // loop with an error. A list that does not scroll is left as it is, so callers check for
    // themselves that the row is in view.
    while (list.scrolls() && (i < list.topIndex() || i >= list.topIndex() + list.visibleRows())) {
        const int before = list.topIndex();
        const parts::ListScroll bar = parts::listScroll(list);
        const Rect arrow = i < before ? bar.up : bar.down;
        click(path, arrow.centerX(), arrow.centerY());
        if (list.topIndex() == before) throw Unreachable("input refused: " + path + " does not scroll to item " + std::to_string(i));
    }
}

void Harness::toggle(const std::string& path, const std::string& item) {
    auto& list = get<CheckListBox>(path);
    const int i = indexOf(list.items(), item, path);
    scrollTo(path, list, i);
    const Rect box = parts::checkBox(list, i);
    // The whole box must fit above the lower border, a stricter test than in choose, which asks
    // this of the row's middle.
    if (box.y + box.h > list.height() - ListBox::BorderWidth) throw Unreachable("input refused: " + path + " does not show \"" + item + "\"");
    click(path, box.centerX(), box.centerY());
}

void Harness::chooseTab(const std::string& path, const std::string& caption) {
    auto& pc = get<PageControl>(path);
    // Tab rectangles depend on the caption widths, so they are computed with the application's own
    // text measurer. The first tab with the caption is taken.
    for (const auto& [sheet, r] : parts::tabs(pc, app_->textMeasurer())) {
        if (sheet->caption() == caption) {
            click(path, r.centerX(), r.centerY());
            return;
        }
    }
    throw Unreachable("input refused: " + path + " shows no tab \"" + caption + "\"");
}

void Harness::scroll(const std::string& path, int steps) {
    auto& bar = get<ScrollBar>(path);
    const parts::ScrollParts p = parts::scrollParts(bar);
    const Rect arrow = steps > 0 ? p.moreArrow : p.lessArrow;
    if (arrow.empty()) throw Unreachable("input refused: " + path + " has no arrows");
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) click(path, arrow.centerX(), arrow.centerY());
}

// ---- keys ------------------------------------------------------------------------------------------

void Harness::keyDown(uint16_t key, Shift s) { app_->keyDown(key, s); }
void Harness::keyUp(uint16_t key, Shift s) { app_->keyUp(key, s); }

void Harness::key(uint16_t key, Shift s) {
    // These three keys also type a character equal to their code. Other keys pass 0, so a letter
    // sent this way types nothing; keyPress is the way to enter text.
    const bool types = key == vk::Return || key == vk::Escape || key == vk::Back;
    app_->keyStroke(key, types ? uint8_t(key) : uint8_t(0), s);
    app_->keyUp(key, s);
}

void Harness::keyPress(const std::string& utf8Char) {
    // The application takes characters as CP1250 bytes. One that converts to 0 is dropped without
    // an error.
    uint8_t c = text::charToCp1250(utf8Char);
    if (c) app_->keyPress(c);
}

void Harness::focus(const std::string& path) {
    Control& c = control(path);
    checkUsable(c, path);
    // The window is activated before the control is focused, so that the keys that follow go to
    // this window.
    if (c.form()) app_->activate(c.form());
    app_->focus(&c);
}

void Harness::type(const std::string& path, const std::string& utf8) {
    focus(path);
    // Length and copy count characters from 1, not bytes, so an accented letter is one key. Focus
    // is set once: if a handler moves it, the rest of the text follows it.
    int n = text::length(utf8);
    for (int i = 1; i <= n; ++i) keyPress(text::copy(utf8, i, 1));
}

void Harness::wheel(int delta, Shift s) { app_->wheel(delta, 0, 0, s); }

void Harness::advance(int64_t ms) { app_->scheduler().advance(ms); }
bool Harness::runUntil(const std::function<bool()>& done, int64_t limitMs) { return app_->scheduler().runUntil(done, limitMs); }
int64_t Harness::now() const { return app_->scheduler().now(); }

void Harness::until(const std::string& what, const std::function<bool()>& done, int64_t limitMs) {
    const int64_t start = now();
    // The time reported is measured on the virtual clock, not taken from the limit.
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
        // Sizes are unsigned, so with fewer than five messages a plain subtraction would wrap
        // round. With 7 messages the loop starts at index 2.
        for (size_t i = log.size() > Shown ? log.size() - Shown : 0; i < log.size(); ++i) r += " \"" + log[i] + "\"";
    }
    return r;
}

// The first cast that fits decides. A control of none of these kinds gives an empty text, and so
// does a list with nothing selected.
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
    if (auto* lb = dynamic_cast<ListBox*>(&c)) {
        int i = lb->itemIndex();
        return i >= 0 ? lb->items()[size_t(i)] : std::string();
    }
    return {};
}

const std::vector<std::string>& Harness::messages() const { return app_->messageLog(); }
void Harness::clearMessages() { app_->clearMessageLog(); }

}  // namespace forms::headless
