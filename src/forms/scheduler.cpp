#include "scheduler.h"

#include "control.h"

namespace forms {

uint64_t Scheduler::registerTimer(Timer* t) {
    live_.push_back(Live{t, 0, false, 0});
    return live_.size();
}

void Scheduler::unregisterTimer(uint64_t id) {
    if (Live* l = live(id)) *l = Live{nullptr, 0, false, 0};
}

void Scheduler::schedule(Timer* t, int64_t due) {
    Live* found = live(t->id());
    if (!found) return;
    Live& l = *found;
    ++l.generation;  // any earlier entry of this timer is stale now
    l.scheduled = true;
    l.due = due;
    queue_.push(Entry{due, seq_++, t->id(), l.generation});
}

void Scheduler::cancel(Timer* t) {
    Live* l = live(t->id());
    if (!l) return;
    ++l->generation;
    l->scheduled = false;
}

int64_t Scheduler::nextDue() {
    while (!queue_.empty()) {
        const Entry& e = queue_.top();
        const Live* l = live(e.id);
        if (l && l->scheduled && l->generation == e.generation) return e.due;
        queue_.pop();
    }
    return -1;
}

const Timer* Scheduler::nextTimer() { return nextDue() < 0 ? nullptr : live(queue_.top().id)->timer; }

bool Scheduler::fireNext(int64_t upTo, bool realClock) {
    int64_t due = nextDue();
    if (due < 0 || due > upTo) return false;
    Entry e = queue_.top();
    queue_.pop();
    Timer* t = live(e.id)->timer;  // nextDue() found it alive
    if (!realClock && e.due > now_) now_ = e.due;
    // The next due is scheduled before the handler runs, so a handler that changes its own
    // interval or switches itself off overrides it.
    int64_t next = e.due + t->interval();
    if (realClock && upTo - e.due >= CatchUpMs) next = upTo + t->interval();
    schedule(t, next);
    ++fired_;
    if (runner_)
        runner_(*t);
    else if (t->onTimer)
        t->onTimer(*t);
    return true;
}

void Scheduler::advance(int64_t ms) {
    int64_t target = now_ + ms;
    while (fireNext(target, false)) {
    }
    now_ = target;
}

bool Scheduler::runUntil(const std::function<bool()>& done, int64_t limitMs) {
    int64_t target = now_ + limitMs;
    if (done()) return true;
    while (fireNext(target, false)) {
        if (done()) return true;
    }
    now_ = target;
    return done();
}

void Scheduler::fireDue(int64_t t) {
    if (t > now_) now_ = t;
    // A timer fires again in this call only while it catches up, at most CatchUpMs / interval
    // times; then its entries lie after `t`.
    while (fireNext(t, true)) {
    }
}

}  // namespace forms
