#include "application.h"

#include <algorithm>
#include <cassert>

#include "czech.h"
#include "failure.h"
#include "text.h"

namespace forms {

namespace {
Application* current = nullptr;

// Without a real font: an average glyph width of 0.6 em and a line of 1.25 em, at 96 dpi.
class EstimateMeasurer : public TextMeasurer {
public:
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
                ++cur;
            }
        }
        longest = std::max(longest, cur);
        width = int(longest * px * (font.bold ? 0.65 : 0.6) + 0.5);
        height = int(lines * px * 1.25 + 0.5);
    }
};
}  // namespace

Application::Application(SoundSystem* sound) : sound_(sound) {
    previous_ = current;
    current = this;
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
    current = previous_;
}

Application& Application::instance() {
    assert(current && "no application");
    return *current;
}

bool Application::exists() { return current != nullptr; }

TextMeasurer& Application::textMeasurer() {
    if (measurer_) return *measurer_;
    if (!defaultMeasurer_) defaultMeasurer_ = std::make_unique<EstimateMeasurer>();
    return *defaultMeasurer_;
}

// ---- forms -----------------------------------------------------------------------------------

void Application::addForm(std::unique_ptr<Form> f) {
    Form* raw = f.get();
    owned_.push_back(std::move(f));
    order_.push_back(raw);
    if (!main_) main_ = raw;
    if (hooks_) hooks_->formCreated(*raw);
    raw->created();
}

void Application::destroyForm(Form* f) {
    auto it = std::find(order_.begin(), order_.end(), f);
    if (it == order_.end()) return;
    forgetControlsOf(f);
    if (hooks_) hooks_->formDestroyed(*f);
    order_.erase(it);
    activations_.erase(std::remove(activations_.begin(), activations_.end(), f), activations_.end());
    if (active_ == f) activatePrevious(f);
    if (main_ == f) main_ = nullptr;
    auto ot = std::find_if(owned_.begin(), owned_.end(), [f](auto& p) { return p.get() == f; });
    if (ot != owned_.end()) {
        std::unique_ptr<Form> dying = std::move(*ot);
        owned_.erase(ot);
        dying.reset();
    }
}

void Application::forgetControlsOf(Form* f) {
    if (captured_ && captured_->form() == f) captured_ = nullptr;
    if (dropDown_ && dropDown_->form() == f) closeDropDown();
    if (dragged_ && dragged_->form() == f) dragged_ = nullptr;
    if (pressed_ && pressed_->form() == f) pressed_ = nullptr;
    if (capturedForm_ == f) capturedForm_ = nullptr;
    if (hovered_ == f) hovered_ = nullptr;
}

Form* Application::findForm(const std::string& name) const {
    for (Form* f : order_)
        if (f->name() == name) return f;
    return nullptr;
}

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
            setActiveForm(g);
            return;
        }
    }
    setActiveForm(nullptr);
}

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
    messageLog_.push_back(text);
    for (Message& m : messages_) {
        if (m.text == text) {
            ++m.count;
            return;
        }
    }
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
    std::erase_if(answered_, [this](const Answered& a) { return a.text == messages_.front().text; });
    answered_.push_back(Answered{messages_.front().text, now, 0});
    messages_.pop_front();
}

void showMessage(const std::string& text) { Application::instance().showMessage(text); }

// ---- dispatch --------------------------------------------------------------------------------

void Application::dispatch(const std::function<void()>& event) {
    try {
        event();
    } catch (const std::exception& e) {
        reportFailure(e);
    }
}

// The program's own failures carry their Czech text; any other (a fault of the program itself) is
// named as such, with what the library said.
void Application::reportFailure(const std::exception& e) {
    showMessage(dynamic_cast<const Failure*>(&e) ? std::string(e.what()) : czech::internalFailure(e.what()));
}

// ---- input -----------------------------------------------------------------------------------

namespace {
Control* hitIn(Control* c, int x, int y) {
    // x, y relative to c's own top-left. A decoration takes no hit itself; its children do.
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Control* k = *it;
        if (!k->isVisual() || !k->visible() || !k->enabled()) continue;
        int kx = x - c->clientOriginX() - k->left();
        int ky = y - c->clientOriginY() - k->top();
        if (kx < 0 || ky < 0 || kx >= k->width() || ky >= k->height()) continue;
        if (Control* hit = hitIn(k, kx, ky)) return hit;
    }
    return c->decoration() && c->kind() != Kind::Form ? nullptr : c;
}

// Up or Down that reached a focused spin edit or combo box: one step up or down its values.
void stepChoice(Control& c, int direction) {
    if (auto* se = as<SpinEdit>(&c)) {
        se->userSpin(direction);
    } else if (auto* cb = as<ComboBox>(&c); cb && !cb->items().empty()) {
        const int n = int(cb->items().size()), i = cb->itemIndex();
        const int next = i < 0 ? 0 : std::clamp(i - direction, 0, n - 1);
        if (next != i) cb->userSelect(next);
    }
}
}  // namespace

Control* Application::hitTest(Form& f, int x, int y) const { return hitIn(&f, x, y); }

void Application::focus(Control* c) {
    if (!c || !c->form()) return;
    c->form()->setActiveControl(c);
}

void Application::activate(Form* f) {
    Form* old = active_;
    if (old == f) return;
    if (old && alive(old)) {
        if (auto* t = as<TextControl>(old->activeControl())) dispatch([t] { t->focusLost(); });
    }
    if (alive(f)) setActiveForm(f);
}

bool Application::pressTakenByDropDown(Form& f, int x, int y) {
    if (dropDown()) {
        const Rect client = parts::clientRect(f);
        dropDownPress(client.x + x, client.y + y);
        return true;
    }
    // A list whose box can no longer be used is closed without a word.
    if (dropDown_) closeDropDown();
    return false;
}

void Application::mouseDown(Form& f, int x, int y, MouseButton b, Shift s) { press(f, x, y, b, s, false); }

void Application::mouseDoubleDown(Form& f, int x, int y, MouseButton b, Shift s) { press(f, x, y, b, s, true); }

void Application::press(Form& f, int x, int y, MouseButton b, Shift s, bool dbl) {
    if (pressTakenByDropDown(f, x, y)) return;
    if (!alive(&f) || !f.enabled()) return;
    activate(&f);
    Control* target = hitTest(f, x, y);
    captured_ = target;
    capturedForm_ = &f;
    if (b == MouseButton::Left) {
        pressed_ = dbl ? nullptr : target;  // a double click's second release gives no Click
        pressWasDouble_ = dbl;
    }
    if (!dbl && target != &f && traits(target->kind()).focusable) focus(target);
    const int lx = target == &f ? x : x - target->absLeft(), ly = target == &f ? y : y - target->absTop();
    // The second press of a double click is DblClick first, then the mouse-down, which tells of
    // the double click and the left button whatever the button.
    if (dbl && b == MouseButton::Left) {
        if (target->onDblClick) dispatch([&] { target->onDblClick(*target); });
        if (!alive(&f)) return;
    }
    Shift buttons = DoubleClick | LeftButton;
    if (!dbl) buttons = b == MouseButton::Left ? LeftButton : b == MouseButton::Right ? RightButton : MiddleButton;
    if (target->onMouseDown) dispatch([&] { target->onMouseDown(*target, b, s | buttons, lx, ly); });
    if (b == MouseButton::Left && alive(&f) && f.visible()) pressPart(f, x, y, dbl);
}

// A press on the scroll bar of a list: a row up or down at its arrows, a page towards the press on
// its track.
void Application::pressListScroll(ListBox& l, int lx, int ly) {
    const parts::ListScroll p = parts::listScroll(l);
    int step = 0;
    if (p.up.contains(lx, ly)) step = -1;
    else if (p.down.contains(lx, ly)) step = 1;
    else if (p.track.contains(lx, ly) && !p.thumb.contains(lx, ly)) step = ly < p.thumb.y ? -l.visibleRows() : l.visibleRows();
    if (step) dispatch([&l, step] { l.setTopIndex(l.topIndex() + step); });
}

// What a left press on a part of a control does beyond the mouse events.
void Application::pressPart(Form& f, int x, int y, bool dbl) {
    Control* t = hitTest(f, x, y);
    if (!t || t == &f || !t->effectivelyEnabled()) return;
    const int lx = x - t->absLeft(), ly = y - t->absTop();
    switch (t->kind()) {
        case Kind::SpinEdit: {
            auto* s = static_cast<SpinEdit*>(t);
            if (parts::spinUp(*s).contains(lx, ly)) dispatch([s] { s->userSpin(1); });
            else if (parts::spinDown(*s).contains(lx, ly)) dispatch([s] { s->userSpin(-1); });
            break;
        }
        case Kind::ComboBox:
        case Kind::DriveComboBox: {
            auto* c = static_cast<ComboBox*>(t);
            if (dbl || c->items().empty()) break;
            if (c->style() == ComboStyle::DropDownList || parts::dropButton(*c).contains(lx, ly)) {
                dropDown_ = c;
                dropHot_ = c->itemIndex();
            }
            break;
        }
        case Kind::ScrollBar: {
            auto* s = static_cast<ScrollBar*>(t);
            const parts::ScrollParts p = parts::scrollParts(*s);
            const int along = s->horizontal() ? lx : ly;
            if (p.lessArrow.contains(lx, ly)) {
                dispatch([s] { s->userSetPosition(s->position() - s->smallChange()); });
            } else if (p.moreArrow.contains(lx, ly)) {
                dispatch([s] { s->userSetPosition(s->position() + s->smallChange()); });
            } else if (!p.thumb.empty() && p.thumb.contains(lx, ly)) {
                dragged_ = s;
                dragGrab_ = along - (s->horizontal() ? p.thumb.x : p.thumb.y);
            } else if (!p.thumb.empty() && p.track.contains(lx, ly)) {
                // A page towards the press.
                const int step = along < (s->horizontal() ? p.thumb.x : p.thumb.y) ? -s->largeChange() : s->largeChange();
                dispatch([s, step] { s->userSetPosition(s->position() + step); });
            }
            break;
        }
        case Kind::PageControl: {
            auto* pc = static_cast<PageControl*>(t);
            for (auto& [sheet, r] : parts::tabs(*pc, textMeasurer())) {
                if (r.contains(lx, ly)) {
                    TabSheet* page = sheet;
                    dispatch([pc, page] { pc->userSelectPage(page); });
                    break;
                }
            }
            break;
        }
        case Kind::ListBox:
        case Kind::FileListBox:
        case Kind::DirectoryListBox:
            // The arrows of a scrolling list step it by a row, its track by a page.
            if (auto* l = static_cast<ListBox*>(t); l->scrolls()) pressListScroll(*l, lx, ly);
            if (t->kind() != Kind::DirectoryListBox || !dbl) break;
            {
                auto* l = static_cast<DirectoryListBox*>(t);
                const int i = l->itemAt(ly);
                if (i >= 0 && !parts::listScroll(*l).bar.contains(lx, ly)) dispatch([l, i] { l->userOpen(i); });
            }
            break;
        case Kind::CheckListBox: {
            auto* l = static_cast<CheckListBox*>(t);
            if (l->scrolls() && parts::listScroll(*l).bar.contains(lx, ly)) {
                pressListScroll(*l, lx, ly);
                break;
            }
            const int i = l->itemAt(ly);
            if (i < 0) break;
            if (lx < parts::CheckBoxZone)
                dispatch([l, i] { l->userToggle(i); });
            else
                l->setItemIndex(i);
            break;
        }
        default: break;
    }
}

Application::PointerTarget Application::pointerTarget(Form& f, int x, int y) const {
    Control* target = captured_;
    Form* tf = capturedForm_;
    if (!target || !alive(tf)) {
        if (dropDown()) return {};
        if (!alive(&f) || !f.enabled()) return {};
        target = hitTest(f, x, y);
        tf = &f;
    }
    if (!target) return {};
    if (target == tf) return {target, tf, x, y};
    return {target, tf, x - target->absLeft(), y - target->absTop()};
}

void Application::mouseUp(Form& f, int x, int y, MouseButton b, Shift s) {
    if (b == MouseButton::Left) dragged_ = nullptr;
    const PointerTarget at = pointerTarget(f, x, y);
    if (!at.control) return;
    Control* target = at.control;
    const int lx = at.x, ly = at.y;
    captured_ = nullptr;
    capturedForm_ = nullptr;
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
                // A click on the scroll bar of a list chooses nothing.
                if (parts::listScroll(*lb).bar.contains(lx, ly)) break;
                int i = lb->itemAt(ly);
                dispatch([&] { lb->userClickItem(i); });
                break;
            }
            default:
                if (target->onClick) dispatch([&] { target->onClick(*target); });
        }
        if (!alive(at.form)) return;
    }
    if (target->onMouseUp) dispatch([&] { target->onMouseUp(*target, b, s, lx, ly); });
}

void Application::mouseLeft() {
    Form* left = hovered_;
    hovered_ = nullptr;
    if (left && alive(left) && left->onMouseLeave) dispatch([left] { left->onMouseLeave(*left); });
}

void Application::mouseMove(Form& f, int x, int y, Shift s) {
    if (hovered_ != &f) {
        mouseLeft();
        hovered_ = &f;
    }
    if (dropDown()) {
        const Rect client = parts::clientRect(f);
        dropDownMove(client.x + x, client.y + y);
    }
    if (ScrollBar* bar = dragged_; bar && bar->form() == &f) {
        const int along = bar->horizontal() ? x - bar->absLeft() : y - bar->absTop();
        const int p = parts::scrollPositionAt(*bar, along - dragGrab_);
        dispatch([bar, p] { bar->userSetPosition(p); });
    }
    const PointerTarget at = pointerTarget(f, x, y);
    if (!at.control || !at.control->onMouseMove) return;
    dispatch([&] { at.control->onMouseMove(*at.control, s, at.x, at.y); });
}

// ---- the open list of a drop-down --------------------------------------------------------------

ComboBox* Application::dropDown() const {
    ComboBox* c = dropDown_;
    if (!c || !alive(c->form()) || !c->showing() || !c->effectivelyEnabled() || c->items().empty()) return nullptr;
    return c;
}

parts::DropDownLayout Application::dropDownLayout() {
    ComboBox* c = dropDown();
    if (!c) return {};
    return parts::dropDown(*c, screenW_, screenH_, textMeasurer());
}

void Application::closeDropDown() {
    dropDown_ = nullptr;
    dropHot_ = -1;
}

void Application::chooseFromDropDown(int i) {
    ComboBox* c = dropDown();
    closeDropDown();
    if (c && i >= 0) dispatch([c, i] { c->userSelect(i); });
}

void Application::dropDownPress(int sx, int sy) {
    ComboBox* c = dropDown();
    if (!c) {
        closeDropDown();
        return;
    }
    const parts::DropDownLayout d = dropDownLayout();
    if (d.frame.contains(sx, sy))
        chooseFromDropDown(d.itemAt(*c, sx, sy));
    else
        closeDropDown();
}

void Application::dropDownMove(int sx, int sy) {
    ComboBox* c = dropDown();
    if (!c) return;
    const int i = dropDownLayout().itemAt(*c, sx, sy);
    if (i >= 0) dropHot_ = i;
}

void Application::dropDownKey(uint16_t key) {
    ComboBox* c = dropDown();
    if (!c) return;
    const int n = int(c->items().size());
    if (key == vk::Escape) closeDropDown();
    else if (key == vk::Return) chooseFromDropDown(dropHot_);
    else if (key == vk::Up) dropHot_ = std::max(0, dropHot_ - 1);
    else if (key == vk::Down) dropHot_ = std::min(n - 1, dropHot_ + 1);
}

// Keys go to the focused text control of the active form, else to the form itself. A form that
// previews keys sees them first, with the same key variable: it may change the key, or swallow it
// by setting it to 0, before the control gets it. Other focused controls (buttons, lists, scroll
// bars) take no keys, so a click on them does not cut a window off its keyboard handlers.
bool Application::keyRoute(Form*& f, Control*& c) const {
    f = active_;
    if (!f || !alive(f) || !f->enabled()) return false;
    c = f->activeControl();
    if (c && !c->takesKeys()) c = nullptr;
    return true;
}

template <class Key, class ToForm, class ToControl>
void Application::routeKey(Key key, ToForm toForm, ToControl toControl) {
    Form* f;
    Control* c;
    if (!keyRoute(f, c)) return;
    if (f->keyPreview() || !c) {
        bool done = false;
        dispatch([&] {
            toForm(*f, key);
            done = true;
        });
        // A failing preview ends the key there, as a swallowed one does.
        if (!done || !c || !key) return;
    }
    if (alive(f) && f->activeControl() == c) dispatch([&] { toControl(*c, key); });
}

void Application::keyDown(uint16_t key, Shift s) {
    if (dropDown()) {
        dropDownKey(key);
        return;
    }
    // Up and Down move the selection of a focused list and act as a click on the item.
    if (key == vk::Up || key == vk::Down) {
        Form* f = active_;
        Control* c = f && alive(f) && f->enabled() ? f->activeControl() : nullptr;
        if (c && c->kind() == Kind::ListBox && c->showing() && c->effectivelyEnabled()) {
            auto* l = static_cast<ListBox*>(c);
            dispatch([l, key] { l->userStep(key == vk::Up ? -1 : 1); });
            return;
        }
    }
    routeKey(
        key, [&](Form& f, uint16_t& k) { if (f.onKeyDown) f.onKeyDown(f, k, s); },
        [&](Control& c, uint16_t& k) {
            if (c.onKeyDown) c.onKeyDown(c, k, s);
            // The control's own use of the arrows, unless a handler took the key.
            if ((k == vk::Up || k == vk::Down) && alive(c.form())) stepChoice(c, k == vk::Up ? 1 : -1);
        });
}

void Application::keyUp(uint16_t key, Shift s) {
    if (dropDown()) return;
    routeKey(
        key, [&](Form& f, uint16_t& k) { if (f.onKeyUp) f.onKeyUp(f, k, s); },
        [&](Control& c, uint16_t& k) { if (c.onKeyUp) c.onKeyUp(c, k, s); });
}

void Application::keyPress(uint8_t ch) {
    if (dropDown()) return;
    routeKey(
        ch, [&](Form& f, uint8_t& k) { if (f.onKeyPress) f.onKeyPress(f, k); },
        [&](Control& c, uint8_t& k) {
            if (c.onKeyPress) c.onKeyPress(c, k);
            if (k) static_cast<TextControl&>(c).userTypeChar(k);
        });
}

void Application::keyStroke(uint16_t key, uint8_t ch, Shift s) {
    const bool toList = dropDown() != nullptr;
    if (key) keyDown(key, s);
    if (ch && !toList) keyPress(ch);
}

void Application::wheel(int delta, int x, int y, Shift s) {
    if (dropDown()) return;
    Form* f = active_;
    if (!f || !alive(f) || !f->enabled() || !f->onMouseWheel) return;
    dispatch([&] {
        bool handled = false;
        f->onMouseWheel(*f, s, delta, x, y, handled);
    });
}

}  // namespace forms
