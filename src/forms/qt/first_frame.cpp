#include "first_frame.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace forms::qt {

namespace {

// Watches its parent widget for the first paint event, then queues the work behind it and goes.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    auto work = std::move(work_);
                    deleteLater();
                    work();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work_;
    bool queued_ = false;
};

}  // namespace

void afterFirstFrame(QWidget& widget, std::function<void()> work) { new FirstFrameWatch(widget, std::move(work)); }

}  // namespace forms::qt
