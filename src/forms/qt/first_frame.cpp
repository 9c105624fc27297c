#include "first_frame.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace forms::qt {

namespace {

// Watches its parent widget for the first paint event, then queues the work behind it and goes.
// Input that reaches the widget before the queued work has run runs it first, at once: the work
// may build what that input needs.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
        } else if (isInput(e->type())) {
            run();
        }
        return false;
    }

private:
    static bool isInput(QEvent::Type t) {
        switch (t) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::Close:
                return true;
            default:
                return false;
        }
    }
    void run() {
        if (done_) return;
        done_ = true;
        parent()->removeEventFilter(this);
        deleteLater();
        auto work = std::move(work_);
        work();
    }

    std::function<void()> work_;
    bool queued_ = false, done_ = false;
};

}  // namespace

void afterFirstFrame(QWidget& widget, std::function<void()> work) { new FirstFrameWatch(widget, std::move(work)); }

}  // namespace forms::qt
