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
MouseButton buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Left;
    }
}

// Whether two rectangles together cover exactly one rectangle: one holds the other, or they have
// the same columns and their rows overlap or touch, or the same rows and their columns do.
bool joinable(const QRect& a, const QRect& b) {
    const bool sameColumns = a.left() == b.left() && a.right() == b.right();
    const bool sameRows = a.top() == b.top() && a.bottom() == b.bottom();
    const bool rowsMeet = a.top() <= b.bottom() + 1 && b.top() <= a.bottom() + 1;
    const bool columnsMeet = a.left() <= b.right() + 1 && b.left() <= a.right() + 1;
    return (sameColumns && rowsMeet) || (sameRows && columnsMeet) || a.contains(b) || b.contains(a);
}

// Adds a rectangle to a list, joined with those it makes one rectangle with. The latest ones are
// tried first: what changes together (the pictures of a train) is added together.
void addJoined(std::vector<QRect>& rects, QRect r) {
    if (r.isEmpty()) return;
    for (size_t i = rects.size(); i-- > 0;) {
        if (joinable(rects[i], r)) {
            r = rects[i].united(r);
            rects.erase(rects.begin() + ptrdiff_t(i));
        }
    }
    rects.push_back(r);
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
}  // namespace

Screen::Screen(Application& app, Clock clock, QWidget* parent)
    : QWidget(parent), app_(app), clock_(std::move(clock)), renderer_(app), measurer_(renderer_.fonts()) {
    elapsed_.start();
    app_.setHooks(this);
    app_.setTextMeasurer(&measurer_);
    for (Form* f : app_.forms()) formCreated(*f);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Input methods stay on: letters typed with a dead key (ď, ť, ň, ó on a Czech keyboard) arrive
    // as composed text, not as key events.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setWindowTitle(QString::fromStdString(app_.title()));
    clockTimer_.setSingleShot(true);
    clockTimer_.setTimerType(Qt::PreciseTimer);
    connect(&clockTimer_, &QTimer::timeout, this, [this] { runDueTimers(); });
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { flushPaint(); });
}

Screen::~Screen() {
    if (app_.hooks() == this) app_.setHooks(nullptr);
    app_.setTextMeasurer(nullptr);
}

int64_t Screen::now() const { return clock_ ? clock_() : elapsed_.elapsed(); }

// ---- clock and sync ----------------------------------------------------------------------------

void Screen::runDueTimers() {
    lastWake_ = now();
    app_.scheduler().fireDue(lastWake_);
    hints_.advance(now());
    sync(TimerFrameMs);
}

void Screen::runEvent(const std::function<void()>& event) {
    // The scheduler learns the time first: a timer switched on by this event counts from now,
    // and the timers already due run before it, as they would have on time.
    app_.scheduler().fireDue(now());
    app_.dispatch(event);
    sync();
}

void Screen::arm() {
    int64_t due = app_.scheduler().nextDue();
    if (int64_t tip = hints_.due(); tip >= 0 && (due < 0 || tip < due)) due = tip;
    if (due < 0) {
        clockTimer_.stop();
        armedDelay_ = -1;
        return;
    }
    // A timer of a period shorter than a wake-up waits for the next one, which runs it as often as
    // it fell due since: a timer late by less than the scheduler's catch-up keeps its schedule.
    const Timer* next = app_.scheduler().nextTimer();
    if (next && due == app_.scheduler().nextDue() && next->interval() < WakeMs) due = std::max(due, lastWake_ + WakeMs);
    int64_t delay = std::max<int64_t>(0, due - now());
    armedDelay_ = delay;
    clockTimer_.start(int(std::min<int64_t>(delay, 24 * 3600 * 1000)));
}

Screen::Signature Screen::signature() {
    Signature s;
    s.structure = structure_;
    const auto& msgs = app_.messages();
    if (!msgs.empty()) s.messages = std::hash<std::string>()(msgs.front().text) * 31 + uint64_t(msgs.front().count) * 7 + msgs.size();
    s.caret = renderer_.caretControl;
    s.pressed = renderer_.pressedControl;
    s.active = app_.activeForm();
    s.hint = hints_.showing();
    if (s.hint) s.hintText = hints_.text();
    s.dropDown = app_.dropDown();
    s.dropHot = app_.dropDownHot();
    return s;
}

void Screen::sync(int frameMs) {
    // Windows that were just shown or activated come to the top.
    for (Form* f : app_.forms()) {
        bool vis = f->visible();
        bool& was = shown_[f];
        if (vis && !was) raise(f);
        if (vis != was) ++structure_;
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
                break;
            }
        }
        act = app_.activeForm();
    }
    if (act != lastActive_) {
        if (act) raise(act);
        lastActive_ = act;
    }
    // The caret shows in the focused text control of the active window.
    renderer_.caretControl = nullptr;
    if (act && act->visible()) {
        Control* c = act->activeControl();
        if (c && c->takesKeys()) renderer_.caretControl = c;
    }
    // A button shows pressed while it holds the mouse and the pointer is on it.
    renderer_.pressedControl = nullptr;
    if (Control* cap = app_.captured(); cap && cap->kind() == Kind::Button && pressForm_ && app_.alive(pressForm_)) {
        QRect client = geometry::clientRect(*pressForm_);
        QRect r(client.left() + cap->absLeft(), client.top() + cap->absTop(), cap->width(), cap->height());
        if (r.contains(mousePos_)) renderer_.pressedControl = cap;
    }
    if (double z = islandZoom(); z != zoom_) {
        zoom_ = z;
        ++structure_;
    }
    // What changed: the controls that changed since the last sync, on the windows that show (a
    // window shown or hidden changed the structure).
    bool all = false;
    // The rectangles are gathered apart and joined where they make one rectangle together (a
    // control that moved along a row or a column, or changed in place, covers one with its old
    // and new places; a train of pictures that moved, one with its neighbours), and only the few
    // that remain go into the region.
    std::vector<QRect>& damage = damageRects_;
    damage.clear();
    auto add = [&](const Control& c) {
        addJoined(damage, renderer_.drawnRect(c));
        addJoined(damage, renderer_.visibleRect(c));
    };
    for (Form* f : app_.forms()) {
        const std::vector<Control*> changed = f->takeChanges();
        if (!f->visible()) continue;
        for (Control* c : changed) {
            if (c == f) {
                all = true;
                break;
            }
            add(*c);
            // A sheet's caption and visibility show in its page control's row of tabs.
            if (c->kind() == Kind::TabSheet && c->parent()) add(*c->parent());
        }
    }
    Signature s = signature();
    if (!(s == painted_)) {
        painted_ = s;
        all = true;
    }
    if (all || !damage.empty()) {
        ++changes_;
        if (all)
            dirtyAll_ = true;
        else
            for (const QRect& r : damage) dirty_ += r;
        requestPaint(frameMs);
    }
    arm();
}

void Screen::requestPaint(int frameMs) {
    // While Qt has a frame coming, the new damage joins it.
    if (updateAsked_) {
        flushPaint();
        return;
    }
    const int64_t t = now(), due = lastPaint_ + frameMs;
    if (due <= t || lastPaint_ > t) {
        frameTimer_.stop();
        frameDelay_ = 0;
        flushPaint();
        return;
    }
    // A frame already waiting comes at its time, or sooner when the player's hand asks sooner.
    if (frameTimer_.isActive() && frameDue_ <= due) return;
    frameDue_ = due;
    frameDelay_ = due - t;
    frameTimer_.start(int(frameDelay_));
}

void Screen::flushPaint() {
    if (dirtyAll_) {
        askedAll_ = true;
        update();
    } else if (!dirty_.isEmpty()) {
        QRegion device;
        for (const QRect& r : dirty_) device += toDevice(r);
        asked_ += device;
        update(device);
    } else {
        return;
    }
    dirty_ = QRegion();
    dirtyAll_ = false;
    updateAsked_ = true;
}

QRegion Screen::takePending() {
    QRegion device = asked_;
    for (const QRect& r : dirty_) device += toDevice(r);
    if (askedAll_ || dirtyAll_) device = QRegion(rect());
    dirty_ = asked_ = QRegion();
    dirtyAll_ = askedAll_ = updateAsked_ = false;
    frameTimer_.stop();
    return device & rect();
}

QRect Screen::toDevice(const QRect& logical) const {
    QRectF r(logical);
    if (zoom_ != 1.0) {
        QPointF c(logicalSize().width() / 2.0, logicalSize().height() / 2.0);
        r = QRectF(c + (r.topLeft() - c) * zoom_, r.size() * zoom_);
    }
    r = QRectF(r.topLeft() * scale_, r.size() * scale_);
    // A pixel more all round: smooth scaling and antialiased edges reach into the next pixel.
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRect Screen::fromDevice(const QRect& device) const {
    QRectF r(device);
    r = QRectF(r.topLeft() / scale_, r.size() / scale_);
    if (zoom_ != 1.0) {
        QPointF c(logicalSize().width() / 2.0, logicalSize().height() / 2.0);
        r = QRectF(c + (r.topLeft() - c) / zoom_, r.size() / zoom_);
    }
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void Screen::raise(Form* f) {
    auto it = std::find(z_.begin(), z_.end(), f);
    if (it == z_.end() || it == z_.end() - 1) return;
    z_.erase(it);
    z_.push_back(f);
    ++structure_;
}

// ---- hooks -------------------------------------------------------------------------------------

void Screen::formCreated(Form& f) {
    z_.push_back(&f);
    shown_[&f] = false;
    ++structure_;
}

void Screen::formDestroyed(Form& f) {
    z_.erase(std::remove(z_.begin(), z_.end(), &f), z_.end());
    shown_.erase(&f);
    if (lastActive_ == &f) lastActive_ = nullptr;
    if (pressForm_ == &f) pressForm_ = nullptr;
    if (closeForm_ == &f) closeForm_ = nullptr;
    renderer_.forget(f);
    if (renderer_.caretControl && renderer_.caretControl->form() == &f) renderer_.caretControl = nullptr;
    if (renderer_.pressedControl && renderer_.pressedControl->form() == &f) renderer_.pressedControl = nullptr;
    ++structure_;
}

void Screen::messageQueued() { ++structure_; }

void Screen::quitRequested() { emit quitRequestedSignal(); }

// ---- painting ----------------------------------------------------------------------------------

void Screen::paintScreen(QPainter& p, const QRegion* damage) {
    renderer_.unclip(p);
    // The desktop shows only where no window covers the whole screen.
    const QRect screen(QPoint(0, 0), logicalSize());
    bool covered = zoom_ == 1.0 && std::any_of(z_.begin(), z_.end(), [&](const Form* f) {
        return f->visible() && geometry::formRect(*f).contains(screen);
    });
    if (!covered)
        renderer_.eachPass(screen, [&] {
            renderer_.unclip(p);
            p.fillRect(screen, theme::Desktop);
        });
    p.save();
    if (zoom_ != 1.0) {
        QPointF c(logicalSize().width() / 2.0, logicalSize().height() / 2.0);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(c);
        p.scale(zoom_, zoom_);
        p.translate(-c);
    }
    Form* act = app_.activeForm();
    for (Form* f : z_) {
        if (!f->visible()) continue;
        if (damage && !damage->intersects(geometry::formRect(*f))) continue;
        renderer_.drawForm(p, *f, f == act, damage);
    }
    renderer_.unclip(p);
    // What shows over the windows (each sets its own clip).
    ComboBox* dropDown = app_.dropDown();
    const bool message = messageShowing();
    const MessageBoxLayout box = message ? messageLayout() : MessageBoxLayout();
    const std::string tip = message ? std::string() : hintShowing();
    if (dropDown || message || !tip.empty())
        renderer_.eachPass(screen, [&] {
            if (dropDown) renderer_.drawDropDown(p, *dropDown, app_.dropDownLayout(), app_.dropDownHot());
            if (message)
                renderer_.drawMessageBox(p, box, okDown_ && box.ok.contains(mousePos_));
            else if (!tip.empty())
                renderer_.drawHint(p, tip, QPoint(hints_.x(), hints_.y()), logicalSize());
        });
    p.restore();
}

void Screen::paintEvent(QPaintEvent* e) {
    lastPaint_ = now();
    asked_ = QRegion();
    askedAll_ = updateAsked_ = false;
    QPainter p(this);
    paintFrame(p, e->region());
}

std::vector<QRect> Screen::passRects(const QRegion& region) {
    std::vector<QRect> passes;
    if (region.rectCount() > 2 * MaxPasses) return passes;
    // A region keeps its rectangles in bands from top to bottom, so a rectangle that reaches over
    // other ones' rows comes in pieces, one per band; the pieces are joined again (the result
    // stays disjoint), so that it is painted in one pass.
    for (const QRect& r : region) {
        auto above = std::find_if(passes.begin(), passes.end(), [&](const QRect& q) {
            return q.left() == r.left() && q.right() == r.right() && q.bottom() + 1 == r.top();
        });
        if (above != passes.end())
            above->setBottom(r.bottom());
        else
            passes.push_back(r);
    }
    if (int(passes.size()) > MaxPasses) passes.clear();
    return passes;
}

void Screen::paintFrame(QPainter& p, const QRegion& region) {
    ++frames_;
    // The painter is clipped to the region (by Qt in a paint event); the renderer skips what lies
    // outside it. The scale is the painter's, so text and shapes are drawn at the window's pixels.
    bool whole = QRegion(rect()).subtracted(region).isEmpty();
    if (scale_ != 1.0) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(scale_, scale_);
    }
    std::vector<QRect> passes = !whole && scale_ == 1.0 && zoom_ == 1.0 ? passRects(region) : std::vector<QRect>();
    if (!passes.empty()) {
        // One rectangle at a time (the logical screen is the window's pixels): each pixel of the
        // region lies in one of them and is drawn once, as in one pass over the whole region.
        renderer_.setPasses(std::move(passes));
        paintScreen(p, &region);
        renderer_.setPasses({});
    } else {
        QRegion logical;
        if (!whole)
            for (const QRect& r : region) logical += fromDevice(r);
        paintScreen(p, whole ? nullptr : &logical);
    }
    renderer_.pictures().purge();
}

QImage Screen::renderToImage() {
    QImage img(logicalSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    paintScreen(p);
    return img;
}

MessageBoxLayout Screen::messageLayout() const {
    return layoutMessageBox(app_, app_.messages().front(), logicalSize(), const_cast<Renderer&>(renderer_).fonts());
}

// ---- windows under the pointer ------------------------------------------------------------------

Form* Screen::formAt(const QPoint& pos) const {
    for (auto it = z_.rbegin(); it != z_.rend(); ++it) {
        Form* f = *it;
        if (f->visible() && geometry::formRect(*f).contains(pos)) return f;
    }
    return nullptr;
}

Control* Screen::controlAt(const QPoint& pos) const {
    Form* f = formAt(pos);
    if (!f || !f->enabled()) return nullptr;
    QRect client = geometry::clientRect(*f);
    if (!client.contains(pos)) return nullptr;
    Control* c = app_.hitTest(*f, pos.x() - client.left(), pos.y() - client.top());
    return c == f ? nullptr : c;
}

void Screen::updateHint(const QPoint& pos, bool buttonsHeld) {
    bool free = !messageShowing() && !app_.dropDown() && !buttonsHeld;
    hints_.pointerAt(free ? controlAt(pos) : nullptr, pos.x(), pos.y(), now());
}

void Screen::updateCursor(const QPoint& pos) {
    Cursor cur = Cursor::Default;
    if (!messageShowing() && !app_.dropDown()) {
        if (Form* f = formAt(pos); f && f->enabled()) {
            QRect client = geometry::clientRect(*f);
            if (client.contains(pos)) {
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
void Screen::mouseDoubleClickEvent(QMouseEvent* e) { press(e, true); }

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
    // An open drop-down list takes the press, wherever it lands.
    if (app_.dropDown()) {
        app_.dropDownPress(pos.x(), pos.y());
        sync();
        return;
    }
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
        closeForm_ = f;
        app_.activate(f);
        sync();
        return;
    }
    if (!client.contains(pos)) {  // the frame and the title bar
        app_.activate(f);
        sync();
        return;
    }
    int x = pos.x() - client.left(), y = pos.y() - client.top();
    Shift s = shiftState(e->modifiers(), e->buttons());
    pressForm_ = f;
    MouseButton b = buttonOf(e->button());
    if (dbl)
        app_.mouseDoubleDown(*f, x, y, b, s);
    else
        app_.mouseDown(*f, x, y, b, s);
    sync();
}

void Screen::mouseReleaseEvent(QMouseEvent* e) {
    QPoint pos = toLogical(e->position());
    mousePos_ = pos;
    app_.scheduler().fireDue(now());
    if (okDown_ && e->button() == Qt::LeftButton) {
        okDown_ = false;
        ++structure_;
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
    // A press that reached a form gets its release there, even if a box came up meanwhile, so
    // that the capture ends.
    Form* f = pressForm_ && app_.alive(pressForm_) ? pressForm_ : nullptr;
    if (!e->buttons()) pressForm_ = nullptr;
    if (!f) {
        if (messageShowing() || app_.dropDown()) {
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
    bool moved = pos != mousePos_;
    mousePos_ = pos;
    app_.scheduler().fireDue(now());
    updateCursor(pos);
    if (moved) updateHint(pos, e->buttons() != Qt::NoButton);
    if (!moved && !e->buttons()) {
        sync();
        return;
    }
    Shift s = shiftState(e->modifiers(), e->buttons());
    if (pressForm_ && app_.alive(pressForm_)) {
        QRect client = geometry::clientRect(*pressForm_);
        app_.mouseMove(*pressForm_, pos.x() - client.left(), pos.y() - client.top(), s);
    } else if (app_.dropDown()) {
        app_.dropDownMove(pos.x(), pos.y());
    } else if (!messageShowing()) {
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
    if (!pressForm_) app_.mouseLeft();
    sync();
}

void Screen::wheelEvent(QWheelEvent* e) {
    app_.scheduler().fireDue(now());
    hints_.dismiss();
    if (messageShowing()) {
        e->accept();
        return;
    }
    // One event per notch of the wheel (an angle of 120); finer steps add up to one.
    wheelRest_ += e->angleDelta().y();
    QPoint pos = toLogical(e->position());
    Shift s = shiftState(e->modifiers(), e->buttons());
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
        if (k.vk == vk::Return || k.vk == vk::Escape || k.vk == vk::Space) {
            app_.acknowledgeMessage();
            okDown_ = false;
        }
        sync();
        return;
    }
    if (e->isAutoRepeat() && isModifierKey(k.vk)) return;
    app_.keyStroke(k.vk, k.ch, s);
    sync();
}

void Screen::inputMethodEvent(QInputMethodEvent* e) {
    // Only finished text counts; a sequence still being composed shows nothing yet.
    const QString text = e->commitString();
    e->accept();
    if (text.isEmpty()) return;
    app_.scheduler().fireDue(now());
    if (!messageShowing()) {
        for (qsizetype i = 0; i < text.size(); ++i) {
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
    if (messageShowing()) {
        sync();
        return;
    }
    KeyCodes k = mapKey(e->key(), e->modifiers(), e->text(), e->nativeScanCode());
    if (k.vk) app_.keyUp(k.vk, shiftState(e->modifiers()));
    sync();
}

// ---- the window ----------------------------------------------------------------------------------

QPoint Screen::toLogical(const QPointF& p) const {
    double x = p.x() / scale_, y = p.y() / scale_;
    if (zoom_ != 1.0) {
        double cx = logicalSize().width() / 2.0, cy = logicalSize().height() / 2.0;
        x = cx + (x - cx) / zoom_;
        y = cy + (y - cy) / zoom_;
    }
    return QPoint(int(std::floor(x)), int(std::floor(y)));
}

QPointF Screen::toWindow(const QPoint& logical) const {
    QPointF q(logical.x() + 0.5, logical.y() + 0.5);
    if (zoom_ != 1.0) {
        QPointF c(logicalSize().width() / 2.0, logicalSize().height() / 2.0);
        q = c + (q - c) * zoom_;
    }
    return q * scale_;
}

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
    if (maxLogical_.width() > 0) s = std::max(s, double(width()) / maxLogical_.width());
    if (maxLogical_.height() > 0) s = std::max(s, double(height()) / maxLogical_.height());
    scale_ = s;
    logical_ = QSize(int(width() / s), int(height() / s));
    int w = logical_.width(), h = logical_.height();
    if (w == app_.screenWidth() && h == app_.screenHeight()) return;
    app_.setScreenSize(w, h);
    // Maximised windows follow the screen, shown or not: what their layouts place must not wait
    // for the player to look at them.
    for (Form* f : app_.forms()) {
        if (f->windowState() == WindowState::Maximized) app_.dispatch([f, w, h] { f->setBounds(0, 0, w, h); });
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
    e->ignore();
    runEvent([main] { main->close(); });
}

}  // namespace forms::qt
