/*
 * Shows the application's forms inside one Qt widget and turns Qt's input events into calls on the
 * application. Most handlers let due timers fire, offer the event to a message box, then to an
 * open drop-down list, then to a form, and end in sync(). sync() settles stacking, active window,
 * caret and pressed button, requests a paint if the visible state changed, and re-arms the timer.
 * z_ holds the forms from bottom to top, and formDestroyed() drops the pointers kept to a dying
 * form. Painting scales and zooms; toLogical() undoes both for the pointer.
 */
#include "screen.h"

#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "keymap.h"

namespace forms::qt {

namespace {
// Buttons other than right and middle, extra side buttons included, count as left.
MouseButton buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Left;
    }
}

Qt::CursorShape cursorShape(Cursor c) {
    switch (c) {
        case Cursor::Hand: return Qt::PointingHandCursor;
        case Cursor::Cross: return Qt::CrossCursor;
        case Cursor::SizeAll: return Qt::SizeAllCursor;
        case Cursor::SizeNS: return Qt::SizeVerCursor;
        case Cursor::SizeWE: return Qt::SizeHorCursor;
        case Cursor::IBeam: return Qt::IBeamCursor;
        case Cursor::Wait: return Qt::WaitCursor;
        case Cursor::No: return Qt::ForbiddenCursor;
        default: return Qt::ArrowCursor;
    }
}

bool isTextKind(Kind k) { return k == Kind::Edit || k == Kind::SpinEdit || k == Kind::Memo || k == Kind::ComboBox; }
}  // namespace

Screen::Screen(Application& app, Clock clock, QWidget* parent)
    : QWidget(parent), app_(app), clock_(std::move(clock)), renderer_(app), measurer_(renderer_.fonts()) {
    elapsed_.start();
    app_.setHooks(this);
    app_.setTextMeasurer(&measurer_);
    // Forms made before this screen was hooked in never reached formCreated(), so they are
    // registered here.
    for (Form* f : app_.forms()) formCreated(*f);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt will not clear the background before a paint, which relies on paintScreen() filling the
    // whole area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Input methods stay on: letters typed with a dead key (ď, ť, ň, ó on a Czech keyboard) arrive
    // as composed text, not as key events.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setWindowTitle(QString::fromStdString(app_.title()));
    // The timer fires once; arm() sets it again for whatever is due next.
    clockTimer_.setSingleShot(true);
    clockTimer_.setTimerType(Qt::PreciseTimer);
    connect(&clockTimer_, &QTimer::timeout, this, [this] { runDueTimers(); });
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { update(); });
}

Screen::~Screen() {
    // Another screen may have taken over the hooks since, and its registration must stay.
    if (app_.hooks() == this) app_.setHooks(nullptr);
    app_.setTextMeasurer(nullptr);
}

// A clock passed to the constructor wins; otherwise time is the milliseconds since construction.
int64_t Screen::now() const { return clock_ ? clock_() : elapsed_.elapsed(); }

// ---- clock and sync ----------------------------------------------------------------------------

void Screen::runDueTimers() {
    app_.scheduler().fireDue(now());
    hints_.advance(now());
    sync();
}

void Screen::runEvent(const std::function<void()>& event) {
    // The scheduler learns the time first: a timer switched on by this event counts from now,
    // and the timers already due run before it, as they would have on time.
    app_.scheduler().fireDue(now());
    app_.dispatch(event);
    sync();
}

// Sets the timer for the earlier of the next scheduler timer and the next hint change, a negative
// time meaning that nothing is due. With a timer due at 500, a hint at 300 and the time at 250,
// the delay is 50. An overdue time gives 0, not a negative delay.
void Screen::arm() {
    int64_t due = app_.scheduler().nextDue();
    if (int64_t tip = hints_.due(); tip >= 0 && (due < 0 || tip < due)) due = tip;
    if (due < 0) {
        clockTimer_.stop();
        armedDelay_ = -1;
        return;
    }
    int64_t delay = std::max<int64_t>(0, due - now());
    armedDelay_ = delay;
    // The cap of one day keeps the delay within an int. If the timer is due later than that, the
    // early wake-up fires nothing and sync() arms it again.
    clockTimer_.start(int(std::min<int64_t>(delay, 24 * 3600 * 1000)));
}

// Condenses what is visible into a value that sync() can compare with the last one. Controls count
// only on visible forms, so changes inside a hidden window cause no repaint; structure_ stands for
// changes the stamps do not show, such as stacking or the highlighted list item.
Screen::Signature Screen::signature() {
    Signature s;
    s.structure = structure_;
    for (Form* f : app_.forms()) {
        s.stamps += f->stamp();
        if (!f->visible()) continue;
        for (const auto& c : f->controls()) s.stamps += c->stamp();
    }
    const auto& msgs = app_.messages();
    if (!msgs.empty()) s.messages = std::hash<std::string>()(msgs.front().text) * 31 + uint64_t(msgs.front().count) * 7 + msgs.size();
    s.caret = renderer_.caretControl;
    s.pressed = renderer_.pressedControl;
    s.active = app_.activeForm();
    s.hint = hints_.showing();
    if (s.hint) s.hintText = hints_.text();
    return s;
}

void Screen::sync() {
    // Windows that were just shown or activated come to the top.
    for (Form* f : app_.forms()) {
        bool vis = f->visible();
        // Only the change from hidden to visible raises a window; one that stays visible keeps its
        // place in the stack.
        bool& was = shown_[f];
        if (vis && !was) raise(f);
        was = vis;
    }
    // When the active window went away (hidden, closed or destroyed), the topmost window that
    // can take input becomes active, so that keys keep reaching a window without a click first.
    Form* act = app_.activeForm();
    if (!act || !app_.alive(act) || !act->visible()) {
        for (auto it = z_.rbegin(); it != z_.rend(); ++it) {
            Form* f = *it;
            if (f->visible() && f->enabled()) {
                app_.dispatch([this, f] { app_.setActiveForm(f); });
                // Leaving the loop at once matters: the dispatch may run code that destroys a
                // form, and formDestroyed() then erases from z_ and invalidates the iterator.
                break;
            }
        }
        act = app_.activeForm();
    }
    // Raising only when the active form changes leaves later changes of stacking alone.
    if (act != lastActive_) {
        if (act) raise(act);
        lastActive_ = act;
    }
    // The caret shows in the focused text control of the active window.
    renderer_.caretControl = nullptr;
    if (act && act->visible()) {
        Control* c = act->activeControl();
        if (c && isTextKind(c->kind()) && c->showing() && c->effectivelyEnabled()) renderer_.caretControl = c;
    }
    // A button shows pressed while it holds the mouse and the pointer is on it.
    renderer_.pressedControl = nullptr;
    // The captured control's coordinates are relative to its form, so the form that took the press
    // is needed to place it on the screen.
    if (Control* cap = app_.captured(); cap && cap->kind() == Kind::Button && pressForm_ && app_.alive(pressForm_)) {
        QRect client = geometry::clientRect(*pressForm_);
        QRect r(client.left() + cap->absLeft(), client.top() + cap->absTop(), cap->width(), cap->height());
        if (r.contains(mousePos_)) renderer_.pressedControl = cap;
    }
    if (double z = islandZoom(); z != zoom_) {
        zoom_ = z;
        // Neither stamps nor messages reflect the zoom, so the counter is bumped to force the
        // repaint.
        ++structure_;
    }
    Signature s = signature();
    if (!(s == painted_)) {
        painted_ = s;
        ++changes_;
        requestPaint();
    }
    arm();
}

// Limits painting to one frame per FrameMs. If the last paint was 5 ms ago, the timer waits
// FrameMs - 5; a negative interval, from a clock that went back, paints at once. paintPending_
// stays set until paintEvent(), so further requests join the one already waiting.
void Screen::requestPaint() {
    if (paintPending_) return;
    paintPending_ = true;
    int64_t since = now() - lastPaint_;
    if (since >= FrameMs || since < 0)
        update();
    else
        frameTimer_.start(int(FrameMs - since));
}

void Screen::raise(Form* f) {
    auto it = std::find(z_.begin(), z_.end(), f);
    // An unknown form or one already on top changes nothing, so structure_ stays as it is and no
    // needless repaint follows.
    if (it == z_.end() || it == z_.end() - 1) return;
    z_.erase(it);
    z_.push_back(f);
    ++structure_;
}

void Screen::activate(Form* f) {
    Form* old = app_.activeForm();
    if (old == f) return;
    // Focus leaves the old window's focused control (a spin edit clamps what was typed).
    if (old && app_.alive(old)) {
        if (auto* t = as<TextControl>(old->activeControl())) app_.dispatch([t] { t->focusLost(); });
    }
    // The focusLost() handler above may have destroyed the new form, so it is tested after the
    // dispatch.
    if (app_.alive(f)) app_.setActiveForm(f);
}

// ---- hooks -------------------------------------------------------------------------------------

void Screen::formCreated(Form& f) {
    // A new form starts on top but marked as not shown, so the first sync() that finds it visible
    // raises it above windows that came up in between.
    z_.push_back(&f);
    shown_[&f] = false;
    ++structure_;
}

// The pointers kept to this form must go before it does, since later events would follow them. The
// drop-down and drag names may stay: without their form, controlByName() finds nothing.
void Screen::formDestroyed(Form& f) {
    z_.erase(std::remove(z_.begin(), z_.end(), &f), z_.end());
    shown_.erase(&f);
    if (lastActive_ == &f) lastActive_ = nullptr;
    if (pressForm_ == &f) pressForm_ = nullptr;
    if (closeForm_ == &f) closeForm_ = nullptr;
    if (dropForm_ == &f) dropForm_ = nullptr;
    if (dragForm_ == &f) dragForm_ = nullptr;
    if (renderer_.caretControl && renderer_.caretControl->form() == &f) renderer_.caretControl = nullptr;
    if (renderer_.pressedControl && renderer_.pressedControl->form() == &f) renderer_.pressedControl = nullptr;
    ++structure_;
}

// Only marks a change; the box is painted after the next sync().
void Screen::messageQueued() { ++structure_; }

void Screen::quitRequested() { emit quitRequestedSignal(); }

// ---- painting ----------------------------------------------------------------------------------

void Screen::paintScreen(QPainter& p) {
    p.setClipping(false);
    p.fillRect(QRect(QPoint(0, 0), logicalSize()), theme::Desktop);
    p.save();
    // Scales about the centre of the logical screen: the centre goes to the origin, is scaled and
    // goes back. toLogical() must stay the exact inverse, or presses miss what is drawn.
    if (zoom_ != 1.0) {
        QPointF c(logicalSize().width() / 2.0, logicalSize().height() / 2.0);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(c);
        p.scale(zoom_, zoom_);
        p.translate(-c);
    }
    Form* act = app_.activeForm();
    // Going from bottom to top lets later windows cover earlier ones, matching formAt(), which
    // searches from the top.
    for (Form* f : z_) {
        if (!f->visible()) continue;
        renderer_.drawForm(p, *f, f == act);
    }
    p.setClipping(false);
    if (ComboBox* c = dropCombo()) renderer_.drawDropDown(p, *c, renderer_.layoutDropDown(*c, logicalSize()), dropHot_);
    // The message box is drawn last, over windows and an open list, and a hint shows only when
    // there is no box. OK looks pressed only while the pointer is still on it.
    if (messageShowing()) {
        MessageBoxLayout b = messageLayout();
        renderer_.drawMessageBox(p, b, okDown_ && b.ok.contains(mousePos_));
    } else if (std::string tip = hintShowing(); !tip.empty()) {
        renderer_.drawHint(p, tip, QPoint(hints_.x(), hints_.y()), logicalSize());
    }
    p.restore();
}

void Screen::paintEvent(QPaintEvent*) {
    // Clearing the flag and noting the time here is what lets requestPaint() accept and space the
    // next frame.
    paintPending_ = false;
    lastPaint_ = now();
    QPainter p(this);
    if (scale_ != 1.0) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(scale_, scale_);
    }
    paintScreen(p);
    renderer_.pictures().purge();
}

// Draws at logical size without the window's scale_, so one image pixel is one logical unit. The
// new image starts uninitialised, which is fine because paintScreen() first fills it whole.
QImage Screen::renderToImage() {
    QImage img(logicalSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    paintScreen(p);
    return img;
}

MessageBoxLayout Screen::messageLayout() const {
    // Reads the front of the message queue, so callers must make sure a message is showing first.
    return layoutMessageBox(app_, app_.messages().front(), logicalSize(), const_cast<Renderer&>(renderer_).fonts());
}

// ---- windows under the pointer ------------------------------------------------------------------

Form* Screen::formAt(const QPoint& pos) const {
    // The topmost visible window wins even when it is disabled, so it shields the windows below
    // it.
    for (auto it = z_.rbegin(); it != z_.rend(); ++it) {
        Form* f = *it;
        if (f->visible() && geometry::formRect(*f).contains(pos)) return f;
    }
    return nullptr;
}

// Looking the control up by name on each use gives null once it is gone, where a stored pointer
// would dangle.
Control* Screen::controlByName(Form* f, const std::string& name) const {
    if (!f || !app_.alive(f)) return nullptr;
    return f->find(name);
}

ComboBox* Screen::dropCombo() const {
    auto* c = as<ComboBox>(controlByName(dropForm_, dropName_));
    // A combo box hidden or disabled while its list is open ends the list's display and input,
    // though dropForm_ may still be set.
    if (!c || !c->showing() || !c->effectivelyEnabled()) return nullptr;
    return c;
}

ScrollBar* Screen::draggedScrollBar() const { return as<ScrollBar>(controlByName(dragForm_, dragName_)); }

void Screen::closeDropDown() {
    dropForm_ = nullptr;
    dropName_.clear();
    dropHot_ = -1;
    ++structure_;
}

void Screen::chooseFromDropDown(int i) {
    // The combo box must be fetched before closeDropDown(), which clears the form and name it is
    // found by. An index of -1 closes the list without choosing.
    ComboBox* c = dropCombo();
    closeDropDown();
    if (c && i >= 0) app_.dispatch([c, i] { c->userSelect(i); });
}

// Gives null off the windows, on a frame, on a disabled window and on the form's bare surface, so
// callers get only real controls.
Control* Screen::controlAt(const QPoint& pos) const {
    Form* f = formAt(pos);
    if (!f || !f->enabled()) return nullptr;
    QRect client = geometry::clientRect(*f);
    if (!client.contains(pos)) return nullptr;
    Control* c = app_.hitTest(*f, pos.x() - client.left(), pos.y() - client.top());
    return c == f ? nullptr : c;
}

void Screen::updateHint(const QPoint& pos, bool buttonsHeld) {
    // Hints are suppressed under a message box, with a list open or while a button is held.
    bool free = !messageShowing() && !dropForm_ && !buttonsHeld;
    hints_.pointerAt(free ? controlAt(pos) : nullptr, pos.x(), pos.y(), now());
}

void Screen::updateCursor(const QPoint& pos) {
    Cursor cur = Cursor::Default;
    if (!messageShowing() && !dropForm_) {
        if (Form* f = formAt(pos); f && f->enabled()) {
            QRect client = geometry::clientRect(*f);
            if (client.contains(pos)) {
                // Unlike controlAt(), this keeps the form itself as a hit, so a form's own cursor
                // applies on its bare surface.
                Control* c = app_.hitTest(*f, pos.x() - client.left(), pos.y() - client.top());
                if (c) cur = c->cursor();
                if (cur == Cursor::Default && c && (c->kind() == Kind::Edit || c->kind() == Kind::Memo)) cur = Cursor::IBeam;
            }
        }
    }
    Qt::CursorShape shape = cursorShape(cur);
    if (cursor().shape() != shape) setCursor(shape);
}

// ---- mouse -------------------------------------------------------------------------------------

void Screen::mousePressEvent(QMouseEvent* e) { press(e, false); }
// Qt reports the second press of a double-click only through this event, so it must do the work of
// a press too.
void Screen::mouseDoubleClickEvent(QMouseEvent* e) { press(e, true); }

// Offers the press in a fixed order: message box, open list, close box, frame, then client area.
// Each taker ends with sync() and returns, so a press that closes a list does not also reach the
// window under it.
void Screen::press(QMouseEvent* e, bool dbl) {
    QPoint pos = toLogical(e->position());
    mousePos_ = pos;
    app_.scheduler().fireDue(now());
    hints_.dismiss();
    if (messageShowing()) {
        // The box is modal: only its OK button takes a press.
        if (e->button() == Qt::LeftButton && messageLayout().ok.contains(pos)) okDown_ = true;
        ++structure_;
        sync();
        return;
    }
    if (ComboBox* c = dropCombo()) {
        DropDownLayout d = renderer_.layoutDropDown(*c, logicalSize());
        if (d.frame.contains(pos)) {
            // One pixel of frame lies above the first item. With first = 3, items 16 high and a
            // press 40 below the frame's top, (40 - 1) / 16 = 2 gives item 5. max() guards against
            // a zero height.
            int i = d.first + (pos.y() - d.frame.top() - 1) / std::max(1, d.itemHeight);
            chooseFromDropDown(i < int(c->items.size()) ? i : -1);
        } else {
            closeDropDown();
        }
        sync();
        return;
    }
    // The list's combo box is no longer usable, but the leftover dropForm_ would keep blocking
    // hints, keys and the wheel.
    if (dropForm_) closeDropDown();
    Form* f = formAt(pos);
    if (!f) {
        sync();
        return;
    }
    if (!f->enabled()) {  // a disabled window is drawn but deaf: it neither rises nor activates
        sync();
        return;
    }
    raise(f);
    QRect client = geometry::clientRect(*f);
    if (e->button() == Qt::LeftButton && geometry::closeBoxRect(*f).contains(pos)) {
        // The press only remembers the window; it closes on release, if the pointer is still on
        // the box.
        closeForm_ = f;
        activate(f);
        sync();
        return;
    }
    if (!client.contains(pos)) {  // the frame and the title bar
        activate(f);
        sync();
        return;
    }
    int x = pos.x() - client.left(), y = pos.y() - client.top();
    Shift s = shiftState(e->modifiers(), e->buttons());
    activate(f);
    // Set before the mouse event is sent, so that formDestroyed() can clear it if a handler
    // destroys the form.
    pressForm_ = f;
    MouseButton b = buttonOf(e->button());
    if (dbl)
        app_.mouseDoubleDown(*f, x, y, b, s);
    else
        app_.mouseDown(*f, x, y, b, s);
    // Runs after the handlers, which may have destroyed or hidden the form; alive() must be asked
    // before the form is touched.
    if (b == MouseButton::Left && app_.alive(f) && f->visible()) pressPart(*f, x, y, dbl);
    sync();
}

// What a press on a part of a control does beyond the mouse events: spin buttons, drop-down
// buttons, scroll bar arrows, track and thumb, tabs, the boxes of a check list.
void Screen::pressPart(Form& f, int x, int y, bool dbl) {
    // The hit test is repeated because the handlers may have moved, hidden or disabled controls
    // since the press.
    Control* t = app_.hitTest(f, x, y);
    if (!t || t == &f || !t->effectivelyEnabled()) return;
    QPoint local(x - t->absLeft(), y - t->absTop());
    switch (t->kind()) {
        case Kind::SpinEdit: {
            auto* s = static_cast<SpinEdit*>(t);
            if (geometry::spinUpRect(*s).contains(local)) app_.dispatch([s] { s->userSpin(1); });
            else if (geometry::spinDownRect(*s).contains(local)) app_.dispatch([s] { s->userSpin(-1); });
            break;
        }
        case Kind::ComboBox:
        case Kind::DriveComboBox: {
            auto* c = static_cast<ComboBox*>(t);
            if (dbl) break;
            // A plain drop-down list opens from anywhere on it; other styles open only from the
            // button. An empty list does not open.
            if (c->style == ComboStyle::DropDownList || geometry::dropButtonRect(*c).contains(local)) {
                if (c->items.empty()) break;
                dropForm_ = &f;
                dropName_ = c->name();
                dropHot_ = c->itemIndex();
                ++structure_;
            }
            break;
        }
        case Kind::ScrollBar: {
            auto* s = static_cast<ScrollBar*>(t);
            auto parts = geometry::scrollParts(*s);
            int along = s->horizontal ? local.x() : local.y();
            if (parts.lessArrow.contains(local)) app_.dispatch([s] { s->userSetPosition(s->position() - s->smallChange); });
            else if (parts.moreArrow.contains(local)) app_.dispatch([s] { s->userSetPosition(s->position() + s->smallChange); });
            else if (!parts.thumb.isNull() && parts.thumb.contains(local)) {
                dragForm_ = &f;
                dragName_ = s->name();
                // Remembers where on the thumb it was taken, so that it does not jump. Taken at 46
                // with the thumb starting at 40, the grab is 6, and moving to 60 puts the start at
                // 54.
                dragGrab_ = along - (s->horizontal ? parts.thumb.left() : parts.thumb.top());
            } else if (!parts.thumb.isNull() && parts.track.contains(local)) {
                int thumbStart = s->horizontal ? parts.thumb.left() : parts.thumb.top();
                // The track moves by a large step towards the pointer: back when pressed before
                // the thumb, forward when after it.
                int step = along < thumbStart ? -s->largeChange : s->largeChange;
                app_.dispatch([s, step] { s->userSetPosition(s->position() + step); });
            }
            break;
        }
        case Kind::PageControl: {
            auto* pc = static_cast<PageControl*>(t);
            for (auto& [sheet, r] : geometry::tabs(*pc, renderer_.fonts())) {
                if (r.contains(local)) {
                    // A structured binding cannot be captured by a lambda before C++20, so the
                    // page goes into an ordinary pointer.
                    TabSheet* page = sheet;
                    app_.dispatch([pc, page] { pc->userSelectPage(page); });
                    break;
                }
            }
            break;
        }
        case Kind::CheckListBox: {
            auto* l = static_cast<CheckListBox*>(t);
            int i = geometry::listItemAt(*l, local.y());
            if (i < 0) break;
            // The strip of CheckBoxSize + 5 pixels at the left toggles the item; a press further
            // right only selects it.
            if (local.x() < 2 + 1 + geometry::CheckBoxSize + 2)
                app_.dispatch([l, i] { l->userToggle(i); });
            else
                l->setItemIndex(i);
            break;
        }
        case Kind::DirectoryListBox: {
            // A single press opens no directory.
            if (!dbl) break;
            auto* l = static_cast<DirectoryListBox*>(t);
            int i = geometry::listItemAt(*l, local.y());
            if (i >= 0) app_.dispatch([l, i] { l->userOpen(i); });
            break;
        }
        default: break;
    }
}

void Screen::mouseReleaseEvent(QMouseEvent* e) {
    QPoint pos = toLogical(e->position());
    mousePos_ = pos;
    app_.scheduler().fireDue(now());
    if (okDown_ && e->button() == Qt::LeftButton) {
        okDown_ = false;
        ++structure_;
        // The message is acknowledged only if the release is on OK too; letting go elsewhere just
        // cancels the press.
        if (messageShowing() && messageLayout().ok.contains(pos)) app_.acknowledgeMessage();
        sync();
        return;
    }
    if (closeForm_ && e->button() == Qt::LeftButton) {
        Form* f = closeForm_;
        closeForm_ = nullptr;
        if (app_.alive(f) && geometry::closeBoxRect(*f).contains(pos)) app_.dispatch([f] { f->close(); });
        sync();
        return;
    }
    // Without its form the scroll bar is no longer found, which ends the drag.
    if (e->button() == Qt::LeftButton) dragForm_ = nullptr;
    // A press that reached a form gets its release there, even if a box came up meanwhile, so
    // that the capture ends.
    Form* f = pressForm_ && app_.alive(pressForm_) ? pressForm_ : nullptr;
    // The form is kept until the last button is up, so with two buttons held both releases reach
    // it.
    if (!e->buttons()) pressForm_ = nullptr;
    if (!f) {
        if (messageShowing() || dropForm_) {
            sync();
            return;
        }
        f = formAt(pos);
    }
    if (f && f->enabled()) {
        QRect client = geometry::clientRect(*f);
        app_.mouseUp(*f, pos.x() - client.left(), pos.y() - client.top(), buttonOf(e->button()),
                     shiftState(e->modifiers(), e->buttons()));
    }
    sync();
}

void Screen::mouseMoveEvent(QMouseEvent* e) {
    QPoint pos = toLogical(e->position());
    // Must be compared before mousePos_ is overwritten on the next line.
    bool moved = pos != mousePos_;
    mousePos_ = pos;
    app_.scheduler().fireDue(now());
    updateCursor(pos);
    if (moved) updateHint(pos, e->buttons() != Qt::NoButton);
    if (ComboBox* c = dropCombo()) {
        DropDownLayout d = renderer_.layoutDropDown(*c, logicalSize());
        int hot = dropHot_;
        if (d.frame.contains(pos)) {
            int i = d.first + (pos.y() - d.frame.top() - 1) / std::max(1, d.itemHeight);
            // Below the last item the previous highlight stays.
            if (i < int(c->items.size())) hot = i;
        }
        if (hot != dropHot_) {
            dropHot_ = hot;
            ++structure_;
        }
    }
    if (ScrollBar* s = draggedScrollBar(); s && dragForm_) {
        QRect client = geometry::clientRect(*dragForm_);
        // The pointer is taken along the bar in the bar's own coordinates; subtracting the grab
        // then gives the thumb's new start.
        int along = s->horizontal ? pos.x() - client.left() - s->absLeft() : pos.y() - client.top() - s->absTop();
        int p = geometry::scrollPositionAt(*s, along - dragGrab_);
        app_.dispatch([s, p] { s->userSetPosition(p); });
    }
    // An event without movement or a held button stops here, so the application sees no false
    // mouse move.
    if (!moved && !e->buttons()) {
        sync();
        return;
    }
    Shift s = shiftState(e->modifiers(), e->buttons());
    // While a button is held, moves go to the form that took the press, even with the pointer
    // outside it, so coordinates may be negative or beyond its size.
    if (pressForm_ && app_.alive(pressForm_)) {
        QRect client = geometry::clientRect(*pressForm_);
        app_.mouseMove(*pressForm_, pos.x() - client.left(), pos.y() - client.top(), s);
    } else if (!messageShowing() && !dropForm_) {
        Form* f = formAt(pos);
        QRect client = f ? geometry::clientRect(*f) : QRect();
        if (f && f->enabled() && client.contains(pos))
            app_.mouseMove(*f, pos.x() - client.left(), pos.y() - client.top(), s);
        else
            app_.mouseLeft();
    }
    sync();
}

void Screen::leaveEvent(QEvent*) {
    hints_.pointerAt(nullptr, 0, 0, now());
    // During a press the form still receives the moves, so the application is not told that the
    // pointer left.
    if (!pressForm_) app_.mouseLeft();
    sync();
}

void Screen::wheelEvent(QWheelEvent* e) {
    app_.scheduler().fireDue(now());
    hints_.dismiss();
    if (messageShowing() || dropForm_) {
        e->accept();
        return;
    }
    // One event per notch (120), as the system's wheel messages come; finer steps add up.
    wheelRest_ += e->angleDelta().y();
    QPoint pos = toLogical(e->position());
    Shift s = shiftState(e->modifiers(), e->buttons());
    // Two steps of 80 give nothing at first, then 160: one notch of 120 is sent and 40 is kept for
    // next time. Turning back works the same with negative values.
    while (wheelRest_ >= 120 || wheelRest_ <= -120) {
        int d = wheelRest_ > 0 ? 120 : -120;
        wheelRest_ -= d;
        app_.wheel(d, pos.x(), pos.y(), s);
    }
    e->accept();
    sync();
}

// ---- keys --------------------------------------------------------------------------------------

void Screen::keyPressEvent(QKeyEvent* e) {
    app_.scheduler().fireDue(now());
    hints_.dismiss();
    KeyCodes k = mapKey(e->key(), e->modifiers(), e->text(), e->nativeScanCode());
    Shift s = shiftState(e->modifiers());
    if (messageShowing()) {
        // Other keys are swallowed while the box is up.
        if (k.vk == vk::Return || k.vk == vk::Escape || k.vk == vk::Space) {
            app_.acknowledgeMessage();
            okDown_ = false;
        }
        sync();
        return;
    }
    // An open list takes the keys, so the form gets no KeyDown or character for them.
    if (ComboBox* c = dropCombo()) {
        int n = int(c->items.size());
        if (k.vk == vk::Escape) closeDropDown();
        else if (k.vk == vk::Return) chooseFromDropDown(dropHot_);
        else if (k.vk == vk::Up && n) dropHot_ = std::max(0, dropHot_ - 1), ++structure_;
        else if (k.vk == vk::Down && n) dropHot_ = std::min(n - 1, dropHot_ + 1), ++structure_;
        sync();
        return;
    }
    // A held modifier reports its KeyDown once, while other keys repeat it.
    if (e->isAutoRepeat() && isModifierKey(k.vk)) return;
    if (k.vk) app_.keyDown(k.vk, s);
    // Up and Down spin a focused spin edit and choose the previous or next item of a focused
    // combo box (as a choice from its list).
    if (k.vk == vk::Up || k.vk == vk::Down) {
        // The active form and control are read after keyDown(), whose handlers may have changed
        // them.
        Form* f = app_.activeForm();
        Control* c = f && app_.alive(f) && f->enabled() ? f->activeControl() : nullptr;
        int dir = k.vk == vk::Up ? 1 : -1;
        if (auto* se = as<SpinEdit>(c); se && se->showing() && se->effectivelyEnabled()) {
            app_.dispatch([se, dir] { se->userSpin(dir); });
        } else if (auto* cb = as<ComboBox>(c); cb && cb->showing() && cb->effectivelyEnabled() && !cb->items.empty()) {
            int n = int(cb->items.size()), i = cb->itemIndex();
            // Up is +1 for a spin edit but must lower a list index, hence i - dir: from item 3, Up
            // gives 2. With nothing selected either key picks the first item, and at the ends the
            // index does not change, so nothing is dispatched.
            int next = i < 0 ? 0 : std::clamp(i - dir, 0, n - 1);
            if (next != i) app_.dispatch([cb, next] { cb->userSelect(next); });
        }
    }
    // The character follows the KeyDown; keys without one have ch = 0.
    if (k.ch) app_.keyPress(k.ch);
    sync();
}

void Screen::inputMethodEvent(QInputMethodEvent* e) {
    // Only finished text counts; a sequence still being composed shows nothing yet.
    const QString text = e->commitString();
    e->accept();
    if (text.isEmpty()) return;
    app_.scheduler().fireDue(now());
    if (!messageShowing() && !dropForm_) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A character outside the basic plane takes two UTF-16 units, which must be mapped
            // together; the loop then skips the second. Composed text yields characters only,
            // without KeyDown or KeyUp.
            qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            KeyCodes k = mapKey(Qt::Key_unknown, Qt::NoModifier, text.mid(i, n), 0);
            if (k.ch) app_.keyPress(k.ch);
            i += n - 1;
        }
    }
    sync();
}

void Screen::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;  // a held key repeats its KeyDown only
    app_.scheduler().fireDue(now());
    if (messageShowing() || dropForm_) {
        sync();
        return;
    }
    KeyCodes k = mapKey(e->key(), e->modifiers(), e->text(), e->nativeScanCode());
    if (k.vk) app_.keyUp(k.vk, shiftState(e->modifiers()));
    sync();
}

// ---- the window ----------------------------------------------------------------------------------

QPoint Screen::toLogical(const QPointF& p) const {
    // Undoes painting in reverse order, first the window scale, then the zoom about the centre.
    // With scale 1, zoom 2 and a logical width of 1000, x = 700 becomes 500 + 200 / 2 = 600.
    double x = p.x() / scale_, y = p.y() / scale_;
    if (zoom_ != 1.0) {
        double cx = logicalSize().width() / 2.0, cy = logicalSize().height() / 2.0;
        x = cx + (x - cx) / zoom_;
        y = cy + (y - cy) / zoom_;
    }
    // Rounding down keeps -0.5 at -1; a plain cast would make it 0 and count a point just outside
    // as inside.
    return QPoint(int(std::floor(x)), int(std::floor(y)));
}

// Enlarges the picture when the logical screen exceeds the island size in both directions: at 2
// times its width and 1.5 times its height the zoom is 1.5. A visible window that is maximised or
// as wide or high as the screen turns it off, since the zoom would push its edges out of view.
double Screen::islandZoom() const {
    QSize l = logicalSize();
    double k = std::min(double(l.width()) / IslandWidth, double(l.height()) / IslandHeight);
    if (k <= 1.0) return 1.0;
    bool any = false;
    for (Form* f : app_.forms()) {
        if (!f->visible()) continue;
        if (f->windowState() == WindowState::Maximized || f->width() >= l.width() || f->height() >= l.height()) return 1.0;
        any = true;
    }
    return any ? k : 1.0;
}

void Screen::setMaxLogicalSize(int width, int height) {
    maxLogical_ = QSize(width, height);
    relayout();
}

void Screen::resizeEvent(QResizeEvent*) { relayout(); }

void Screen::relayout() {
    // The windows' layouts divide by the span between a canvas and the screen, so the screen they
    // see must stay smaller than the canvases: a larger window shows a scaled-up logical screen.
    double s = 1.0;
    // A limit of 0 or less is ignored. With a limit of 1000 by 800, a window of 1500 by 900 gets
    // scale 1.5 and a logical screen of 1000 by 600; one factor for both directions keeps
    // proportions.
    if (maxLogical_.width() > 0) s = std::max(s, double(width()) / maxLogical_.width());
    if (maxLogical_.height() > 0) s = std::max(s, double(height()) / maxLogical_.height());
    scale_ = s;
    logical_ = QSize(int(width() / s), int(height() / s));
    int w = logical_.width(), h = logical_.height();
    // A window growing at its limit may change only scale_; the application is told nothing when
    // its logical size stays the same.
    if (w == app_.screenWidth() && h == app_.screenHeight()) return;
    app_.setScreenSize(w, h);
    // Maximised windows follow the screen.
    for (Form* f : app_.forms()) {
        if (f->windowState() == WindowState::Maximized && f->visible()) app_.dispatch([f, w, h] { f->setBounds(0, 0, w, h); });
    }
    ++structure_;
    sync();
}

void Screen::closeEvent(QCloseEvent* e) {
    // Closing the screen closes the main window, which may refuse.
    Form* main = app_.mainForm();
    if (!main || app_.terminated()) {
        e->accept();
        emit quitRequestedSignal();
        return;
    }
    // The widget stays open while the main form decides. It accepts closing only when there is no
    // main form or the application has terminated.
    e->ignore();
    runEvent([main] { main->close(); });
}

}  // namespace forms::qt
