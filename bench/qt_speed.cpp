// Whether the clock keeps its speed on the real window, and what moving trains cost: the program's
// windows on the offscreen platform, laid out as the program lays them out on a 1920 x 1080 and a
// 3840 x 2160 screen (the larger one scaled up from the largest logical screen), driven by an
// injected real clock. The platform view is shown while 0, 3 or 10 trains of ten vehicle pictures
// cross it, each moved by its own 10 ms timer (a small driver, so that the load is the same at
// every speed and in every run). Reported: simulated seconds per real second at the clock's speed
// (1024 or 1) and the share of one core the process used. On the offscreen platform unless
// QT_QPA_PLATFORM says otherwise: bench/real_window.sh runs it under an X server.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>

#include "app/program.h"
#include "core/windows.h"
#include "forms/application.h"
#include "forms/headless/fake_sound.h"
#include "forms/qt/screen.h"
#include "qt_game.h"

namespace {

using bench::addTrains;
using bench::clockSeconds;
using bench::cpuSeconds;

// Runs the program's windows with view `v` shown, the clock at `speed` and `trains` moving trains
// on a `width` x `height` screen for four seconds after the clock has taken its speed.
void measure(benchmark::State& state, int width, int height, int trains, const std::string& speed, bench::View v) {
    bench::qtApp("bench_qt_speed");
    QElapsedTimer real;
    real.start();
    forms::FakeSoundSystem sound([&] { return real.elapsed(); });
    forms::Application app(&sound);
    app.setTitle(lorenov::Title);
    app.setScreenSize(width, height);
    forms::qt::Screen screen(app, [&] { return int64_t(real.elapsed()); });
    screen.resize(width, height);
    screen.setMaxLogicalSize(lorenov::MaxScreenWidth, lorenov::MaxScreenHeight);
    screen.runEvent([&] { bench::showView(app, speed, trains, v); });
    screen.show();

    int64_t simulated = 0;
    double wall = 0, cpu = 0;
    auto mark = [&](bool end) {
        const int sign = end ? 1 : -1;
        simulated += sign * clockSeconds();
        wall += sign * double(real.nsecsElapsed()) / 1e9;
        cpu += sign * cpuSeconds();
    };
    for (auto _ : state) {
        // The clock takes its speed at its first tick, a second after the start.
        QTimer::singleShot(1500, [&] { mark(false); });
        QTimer::singleShot(5500, [&] {
            mark(true);
            QCoreApplication::exit(0);  // quit() would ask the window to close, which the game refuses
        });
        QApplication::exec();
    }
    state.counters["sim_s_per_s"] = double(simulated) / wall;
    state.counters["core_share"] = cpu / wall;
    state.counters["frames_per_s"] = double(screen.frameCount()) / double(real.nsecsElapsed()) * 1e9;
    // The most memory the process held so far (run one benchmark per process to read one view's).
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["max_rss_mb"] = double(ru.ru_maxrss) / 1024.0;
    state.SetLabel(bench::viewName(v));
}

void BM_ClockSpeed(benchmark::State& state) {
    measure(state, int(state.range(0)), int(state.range(1)), int(state.range(2)), std::to_string(state.range(3)),
            bench::View::Platform);
}
// Width, height, trains, speed.
BENCHMARK(BM_ClockSpeed)
    ->Args({1920, 1080, 0, 1024})
    ->Args({1920, 1080, 3, 1024})
    ->Args({1920, 1080, 10, 1024})
    ->Args({3840, 2160, 0, 1024})
    ->Args({3840, 2160, 3, 1024})
    ->Args({3840, 2160, 10, 1024})
    ->Args({1920, 1080, 3, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Every view at speed 1024 with three trains moving on it. Run under an X server at each screen
// size (and with QT_SCALE_FACTOR=2) to see the real window's cost: width, height, view.
void BM_ClockSpeedInView(benchmark::State& state) {
    measure(state, int(state.range(0)), int(state.range(1)), 3, "1024", bench::View(state.range(2)));
}
BENCHMARK(BM_ClockSpeedInView)
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2, 3, 4, 5}})
    ->ArgsProduct({{3840}, {2160}, {0, 1, 2, 3, 4, 5}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
