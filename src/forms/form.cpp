#include "form.h"

#include "application.h"

namespace forms {

Form::Form(Application& app, std::string name)
    : Control(Kind::Form, nullptr, std::move(name)), app_(app), version_(++versions_) {
    Control::setVisible(false);
    setColor(colors::BtnFace);
}

Form::~Form() {
    destroying_ = true;
    changes_.clear();
    // Children first, in reverse order of creation; timers unregister as they go.
    while (!controls_.empty()) controls_.pop_back();
}

std::vector<Control*> Form::takeChanges() {
    std::vector<Control*> out;
    out.swap(changes_);
    for (Control* c : out) c->changePending_ = false;
    return out;
}

void Form::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

// As the window system does, a change of border keeps the window's outer size: without a border
// the client area takes the place of the frame and the title bar, with one it gives it back.
// (A window whose stored layout has no border gets its client size after its border.)
void Form::setBorderStyle(BorderStyle b) {
    if (borderStyle_ == b) return;
    borderStyle_ = b;
    changed();
}

void Form::setWindowState(WindowState s) {
    if (windowState_ == s) return;
    windowState_ = s;
    changed();
    if (s == WindowState::Maximized && visible()) setBounds(0, 0, app_.screenWidth(), app_.screenHeight());
}

int Form::frameWidth() const {
    switch (borderStyle_) {
        case BorderStyle::None: return 0;
        case BorderStyle::Single:
        case BorderStyle::Dialog: return 3;
        case BorderStyle::Sizeable: return 4;
    }
    return 0;
}

int Form::captionHeight() const {
    return borderStyle_ == BorderStyle::None ? 0 : 22 + frameWidth();
}

void Form::setClientSize(int w, int h) { setBounds(left(), top(), w + 2 * frameWidth(), h + captionHeight() + frameWidth()); }

void Form::show() {
    if (windowState_ == WindowState::Maximized) setBounds(0, 0, app_.screenWidth(), app_.screenHeight());
    bool wasVisible = visible();
    Control::setVisible(true);
    app_.setActiveForm(this);
    if (!wasVisible) {
        if (!resizeFired_) {
            // A centred form is centred when it is first shown, at the size its creation handler
            // gave it; later shows leave it where it stands.
            if (windowState_ != WindowState::Maximized &&
                (position_ == FormPosition::DesktopCenter || position_ == FormPosition::ScreenCenter))
                centerOnScreen();
            firstResize();
        }
        if (onShow) onShow(*this);
    }
}

// The resize handler runs when a form is first sized, whatever its size, and from then on at each
// change of its size.
void Form::firstResize() {
    resizeFired_ = true;
    lastW_ = width();
    lastH_ = height();
    if (onResize) onResize(*this);
}

void Form::hide() {
    if (!visible()) return;
    Control::setVisible(false);
    app_.formHidden(this);
    if (onHide) onHide(*this);
}

void Form::close() {
    CloseAction action = CloseAction::Hide;
    if (onClose) onClose(*this, action);
    if (action == CloseAction::None) return;
    if (this == app_.mainForm()) {
        app_.terminate();
        return;
    }
    hide();
}

void Form::centerOnScreen() {
    setLeft((app_.screenWidth() - width()) / 2);
    setTop((app_.screenHeight() - height()) / 2);
}

void Form::setActiveControl(Control* c) {
    if (activeControl_ == c) return;
    Control* old = activeControl_;
    activeControl_ = c;
    if (old) {
        if (auto* t = as<TextControl>(old)) t->focusLost();
        if (old->onExit) old->onExit(*old);
    }
    if (c && c->onEnter) c->onEnter(*c);
}

Control* Form::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Form::adopt(std::unique_ptr<Control> c, Control* parent) {
    Control* raw = c.get();
    if (!raw->name().empty()) byName_[raw->name()] = raw;
    controls_.push_back(std::move(c));
    raw->setParent(parent ? parent : this);
}

void Form::created() {
    for (auto& c : controls_)
        if (auto* t = as<Timer>(c.get())) t->start();
    if (onCreate) onCreate(*this);
}

void Form::fitToScreen() {
    if (windowState_ != WindowState::Maximized) return;
    setBounds(0, 0, app_.screenWidth(), app_.screenHeight());
    if (!resizeFired_) firstResize();
}

void Form::boundsChanged() {
    if (!resizeFired_ || destroying_) return;
    if (width() == lastW_ && height() == lastH_) return;
    lastW_ = width();
    lastH_ = height();
    if (onResize) onResize(*this);
}

}  // namespace forms
