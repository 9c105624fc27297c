#include "scheduler.h"

#include "control.h"

namespace forms {

uint64_t Scheduler::registerTimer(Timer* t) {
    uint64_t id = nextId_++;
    live_[id] = Live{t, 0, false, 0};
    return id;
}

void Scheduler::unregisterTimer(uint64_t id) { live_.erase(id); }

void Scheduler::schedule(Timer* t, int64_t due) {
    auto it = live_.find(t->id());
    if (it == live_.end()) return;
    Live& l = it->second;
    ++l.generation;  // any earlier entry of this timer is stale now
    l.scheduled = true;
    l.due = due;
    queue_.push(Entry{due, seq_++, t->id(), l.generation});
}

void Scheduler::cancel(Timer* t) {
    auto it = live_.find(t->id());
    if (it == live_.end()) return;
    ++it->second.generation;
    it->second.scheduled = false;
}

int64_t Scheduler::nextDue() {
    while (!queue_.empty()) {
        const Entry& e = queue_.top();
        auto it = live_.find(e.id);
        if (it != live_.end() && it->second.scheduled && it->second.generation == e.generation) return e.due;
        queue_.pop();
    }
    return -1;
}

bool Scheduler::fireNext(int64_t upTo, bool realClock) {
    int64_t due = nextDue();
    if (due < 0 || due > upTo) return false;
    Entry e = queue_.top();
    queue_.pop();
    Live& l = live_[e.id];
    Timer* t = l.timer;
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
