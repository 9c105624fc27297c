// Start-up: from before the program's process is started, in the bundled data directory as a
// player starts it, to its first frame sent, on the platform QT_QPA_PLATFORM names (an X server:
// bench/real_window.sh; the figure that counts) or else on the offscreen platform with a
// 1920 x 1080 screen (where no server is waited for). The process is bench_first_frame, which
// runs the program's own body (its window icon included) and reports the time its first frame
// was sent. Seven starts, each reported; also the processor time the process took up to that
// frame, which depends less on the machine's load, and the load average.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "measure.h"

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
    const std::string data = std::string(LORENOV_SOURCE_DIR) + "/data";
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
        posix_spawn_file_actions_addchdir_np(&actions, data.c_str());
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
    // The processor time the process took up to its first frame sent (it ends there): less subject
    // to the load of the machine than the time it took.
    state.counters["process_cpu_ms"] = benchmark::Counter(childCpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["load"] = bench::loadAverage();
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->Repetitions(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
