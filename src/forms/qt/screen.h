#pragma once
// The Qt backend: one top-level window that owns the screen, draws every visible form inside it
// and feeds the player's input to the application in a form's client coordinates. What the input
// does to controls is the application's; this window keeps only the windows' stacking, their
// title bars and close boxes, and the message box. Forms are plain
// data; after each dispatched event this window repaints what changed (at most about 60 times a
// second): where each changed control was and where it is now, or everything when the windows
// themselves, their order or the overlays changed. One single-shot timer drives the scheduler on
// the real clock.
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "forms/application.h"
#include "forms/hints.h"
#include "render.h"

namespace forms::qt {

class Screen : public QWidget, public BackendHooks {
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock. Empty: the real one (QElapsedTimer from construction).
    using Clock = std::function<int64_t()>;

    explicit Screen(Application& app, Clock clock = {}, QWidget* parent = nullptr);
    ~Screen() override;

    Application& app() { return app_; }
    Renderer& renderer() { return renderer_; }
    int64_t now() const;

    // Fires the timers due now, then syncs and re-arms the clock timer.
    void runDueTimers();
    // After each dispatched event: orders the windows, repaints if something visible changed (a
    // frame at least frameMs after the last), re-arms the clock timer for the earliest due timer.
    void sync(int frameMs = FrameMs);
    // Runs an event as the dispatcher does (failures are shown, the loop goes on), then syncs.
    void runEvent(const std::function<void()>& event);

    // The windows from bottom to top (every form, shown or not).
    const std::vector<Form*>& zOrder() const { return z_; }
    // Draws the screen in logical pixels; with `damage`, only what lies in it (the painter must
    // be clipped to it).
    void paintScreen(QPainter& p, const QRegion* damage = nullptr);
    QImage renderToImage();
    // Paints a region of the window (its pixels) as a paint event does, with the window's scale.
    void paintFrame(QPainter& p, const QRegion& region);
    // What waits to be repainted, in the window's pixels; it counts as painted from now on. For
    // tests and benchmarks, which paint it themselves.
    QRegion takePending();
    // Frames painted (paint events).
    uint64_t frameCount() const { return frames_; }

    // For tests: the delay the clock timer was last armed with (-1: not armed); how many syncs
    // found a change; whether a drop-down list is open.
    int64_t armedDelay() const { return armedDelay_; }
    // The delay the last frame asked for waits (0: it was asked at once).
    int64_t frameDelay() const { return frameDelay_; }
    uint64_t changeCount() const { return changes_; }
    bool dropDownOpen() const { return app_.dropDown() != nullptr; }
    // The hint showing as a tool tip (empty: none).
    std::string hintShowing() const { return messageShowing() ? std::string() : hints_.text(); }

    // Frames that answer the player (a click, a key, the mouse) are at least this far apart; frames
    // of what only the timers changed (trains running, clocks, lamps blinking) at least the second
    // distance, 30 a second: at the high speeds something changes at every wake-up, and painting
    // it 60 times a second cost more than the simulation and its wake-ups together, for no step a
    // player can follow.
    static constexpr int FrameMs = 16;
    static constexpr int TimerFrameMs = 33;
    // A timer with a shorter period (the game clock at its high speeds) is run by wake-ups this far
    // apart: each runs the ticks due since the last, keeping their schedule.
    static constexpr int WakeMs = 5;
    // A damage of at most this many rectangles is painted one rectangle at a time (a control is
    // drawn once in each that it meets, so many small ones are painted together).
    static constexpr int MaxPasses = 32;

    // The largest screen the windows can be laid out on. A larger window shows a logical screen
    // of at most this size, scaled up uniformly to fill it (0: no limit).
    void setMaxLogicalSize(int width, int height);
    // The screen the windows are laid out on, and the scale from it to the window.
    QSize logicalSize() const { return logical_.isEmpty() ? size() : logical_; }
    double scale() const { return scale_; }
    // While only windows smaller than the screen show (the start screen, its options dialog), they
    // are drawn larger about the screen's centre, as large in proportion as on a screen of this size.
    static constexpr int IslandWidth = 1024, IslandHeight = 768;
    double zoom() const { return zoom_; }
    // The window's pixel at the middle of a logical pixel: where a pointer must be for the screen
    // to read that logical point (scaled up and zoomed as the screen draws now).
    QPointF toWindow(const QPoint& logical) const;

signals:
    // The main form closed: the program ends.
    void quitRequestedSignal();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void inputMethodEvent(QInputMethodEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab is a key like the others

    // BackendHooks
    void formCreated(Form& f) override;
    void formDestroyed(Form& f) override;
    void messageQueued() override;
    void quitRequested() override;

private:
    void press(QMouseEvent* e, bool dbl);
    void raise(Form* f);
    Form* formAt(const QPoint& pos) const;
    bool messageShowing() const { return !app_.messages().empty(); }
    MessageBoxLayout messageLayout() const;
    // The rectangles a damage of the window at scale 1 is painted in, one pass each (empty: too
    // many, paint the region in one pass).
    static std::vector<QRect> passRects(const QRegion& region);
    void requestPaint(int frameMs);
    void flushPaint();
    // A rectangle of the logical screen in the window's pixels (covering every pixel it touches),
    // and back.
    QRect toDevice(const QRect& logical) const;
    QRect fromDevice(const QRect& device) const;
    void arm();
    void updateCursor(const QPoint& pos);
    // The control under a point of the screen that a player could point at (nullptr: none).
    Control* controlAt(const QPoint& pos) const;
    void updateHint(const QPoint& pos, bool buttonsHeld);
    // A point of the window in the logical screen's coordinates.
    QPoint toLogical(const QPointF& p) const;
    double islandZoom() const;
    void relayout();

    Application& app_;
    Clock clock_;
    QElapsedTimer elapsed_;
    Renderer renderer_;
    QtTextMeasurer measurer_;
    QTimer clockTimer_, frameTimer_;
    int64_t armedDelay_ = -1;
    int64_t lastWake_ = -1000;  // when the clock timer last ran the due timers

    std::vector<Form*> z_;
    std::unordered_map<Form*, bool> shown_;
    Form* lastActive_ = nullptr;

    // What was last painted: a change of any of these repaints everything.
    struct Signature {
        uint64_t structure = 0, messages = 0;
        const void* caret = nullptr;
        const void* pressed = nullptr;
        const void* active = nullptr;
        const void* hint = nullptr;
        std::string hintText;
        const void* dropDown = nullptr;
        int dropHot = -1;
        bool operator==(const Signature&) const = default;
    };
    Signature signature();
    Signature painted_;
    uint64_t structure_ = 0;  // bumped when forms come, go or change order
    uint64_t changes_ = 0;
    uint64_t frames_ = 0;
    // Damage not yet handed to Qt (logical pixels), and what Qt was asked to repaint since the
    // last frame (window pixels); `All`: everything.
    QRegion dirty_, asked_;
    std::vector<QRect> damageRects_;  // a sync's, kept for its storage
    bool dirtyAll_ = false, askedAll_ = false;
    bool updateAsked_ = false;
    int64_t lastPaint_ = -1000;
    int64_t frameDue_ = 0, frameDelay_ = 0;

    // Input state.
    Form* pressForm_ = nullptr;      // the form a mouse press went to (gets its release)
    Form* closeForm_ = nullptr;      // a press on this form's close box
    bool okDown_ = false;            // a press on the message box's OK
    QPoint mousePos_;
    int wheelRest_ = 0;
    HintWatch hints_{app_};
    QSize maxLogical_{0, 0};
    QSize logical_{0, 0};
    double scale_ = 1.0;
    double zoom_ = 1.0;
};

}  // namespace forms::qt
