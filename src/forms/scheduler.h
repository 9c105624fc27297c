#pragma once
// The one scheduler of every timer. Two clocks drive it: the virtual clock of the tests
// (advance, runUntil) and the monotonic real clock of a GUI backend (fireDue with the time now).
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

namespace forms {

class Timer;

class Scheduler {
public:
    using Runner = std::function<void(Timer&)>;  // runs a timer's handler (inside the dispatcher)

    int64_t now() const { return now_; }
    void setRunner(Runner r) { runner_ = std::move(r); }

    // Due time of the earliest timer, or -1 when none is on; and that timer, or nullptr.
    int64_t nextDue();
    const Timer* nextTimer();

    // Virtual clock: fires every timer due up to now + ms, in order of due time and, for equal
    // times, of scheduling; then the clock stands at now + ms.
    void advance(int64_t ms);
    // Virtual clock: advances until `done` holds (tested after every fired timer) or `limitMs`
    // of simulated time have passed. Returns whether `done` held.
    bool runUntil(const std::function<bool()>& done, int64_t limitMs);

    // Real clock: the time is now `t`; fires every timer due. A timer late by less than
    // CatchUpMs (about one frame) keeps its schedule: its next due is due + interval, so within
    // this call it fires again until it has caught up, and a 1 ms timer that wakes a little late
    // still ticks 1000 times a second. A timer later than that fires once and its next due counts
    // from `t`, so a long stall never ends in a burst.
    void fireDue(int64_t t);
    static constexpr int64_t CatchUpMs = 16;

    // Number of timer events fired so far (for benchmarks).
    uint64_t fired() const { return fired_; }

private:
    friend class Timer;
    uint64_t registerTimer(Timer* t);
    void unregisterTimer(uint64_t id);
    void schedule(Timer* t, int64_t due);
    void cancel(Timer* t);
    bool fireNext(int64_t upTo, bool realClock);

    struct Entry {
        int64_t due;
        uint64_t seq;
        uint64_t id;
        uint64_t generation;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Live {
        Timer* timer;  // nullptr once the timer is gone
        uint64_t generation;
        bool scheduled;
        int64_t due;
    };
    // The timer of an id, or nullptr when it is gone or never was.
    Live* live(uint64_t id) {
        if (id == 0 || id > live_.size()) return nullptr;
        Live& l = live_[id - 1];
        return l.timer ? &l : nullptr;
    }
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue_;
    // Indexed by id - 1: ids are given in order and never twice, and a program has some hundred
    // timers over its windows' lives, so the table is looked up without hashing at every firing.
    std::vector<Live> live_;
    int64_t now_ = 0;
    uint64_t seq_ = 0, fired_ = 0;
    Runner runner_;
};

}  // namespace forms
