#pragma once
// What the benchmarks measure beside the library's own columns: the real (wall) time and the
// process's CPU time of a timed stretch, and rates over each of them. The library's rate counters
// (benchmark::Counter::kIsRate) divide by the CPU time of the benchmark's thread unless the
// benchmark runs on real time; the machine is shared, so a benchmark here reports both rates,
// named by what they divide by ("ticks_per_wall_s", "ticks_per_cpu_s").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace bench {

inline double secondsOf(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
inline double wallSeconds() { return secondsOf(CLOCK_MONOTONIC); }
// The CPU time of the whole process: every thread, in user and kernel mode.
inline double cpuSeconds() { return secondsOf(CLOCK_PROCESS_CPUTIME_ID); }

// Wall and CPU seconds summed over the stretches between start() and stop().
struct Stopwatch {
    double wall = 0, cpu = 0;
    void start() {
        wall -= wallSeconds();
        cpu -= cpuSeconds();
    }
    void stop() {
        wall += wallSeconds();
        cpu += cpuSeconds();
    }
};

// `count` things done in the stretches of `w`, as two rates: `name`_per_wall_s and
// `name`_per_cpu_s.
inline void reportRates(benchmark::State& state, const std::string& name, double count, const Stopwatch& w) {
    state.counters[name + "_per_wall_s"] = w.wall > 0 ? count / w.wall : 0;
    state.counters[name + "_per_cpu_s"] = w.cpu > 0 ? count / w.cpu : 0;
}

// The load average of the last minute, as /proc/loadavg gives it (-1 where it cannot be read):
// reported beside the times, since the machine is shared.
inline double loadAverage() {
    double load = -1;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = -1;
        std::fclose(f);
    }
    return load;
}

}  // namespace bench
