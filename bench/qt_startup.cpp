// Start-up: from before the program's process is started to its first painted frame, on the
// offscreen platform with a 1920 x 1080 screen, or on the platform QT_QPA_PLATFORM names (an X
// server: bench/real_window.sh). The process is bench_first_frame, which starts as the program
// does and reports the time of its first frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

extern char** environ;

namespace {

int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void BM_FirstFrame(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen:size=1920x1080", 0);  // unless a platform is chosen (xcb: bench/real_window.sh)
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (std::string(LORENOV_FIRST_FRAME).empty()) {
        state.SkipWithError("built without the sound backend");
        return;
    }
    double childCpu = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char path[] = LORENOV_FIRST_FRAME;
        char* argv[] = {path, nullptr};
        pid_t pid = 0;
        const int64_t start = monotonicNs();
        int err = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (err != 0) {
            close(out[0]);
            state.SkipWithError("cannot start " LORENOV_FIRST_FRAME);
            return;
        }
        std::string line;
        char buf[64];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) line.append(buf, size_t(n));
        close(out[0]);
        int status = 0;
        rusage used{};
        wait4(pid, &status, 0, &used);
        childCpu += double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
        const int64_t frame = std::atoll(line.c_str());
        if (frame <= start) {
            state.SkipWithError("no frame reported");
            return;
        }
        state.SetIterationTime(double(frame - start) / 1e9);
    }
    // The processor time the process took to its first frame (and its exit): less subject to the
    // load of the machine than the time it took.
    state.counters["process_cpu_ms"] = benchmark::Counter(childCpu * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->Repetitions(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
