// Whether the clock keeps its speed on the real window, and what moving trains cost: the program's
// windows on the offscreen platform, laid out as the program lays them out on a 1920 x 1080 and a
// 3840 x 2160 screen (the larger one scaled up from the largest logical screen), driven by an
// injected real clock. The platform view is shown while 0, 3 or 10 trains of ten vehicle pictures
// cross it, each moved by its own 10 ms timer (a small driver, so that the load is the same at
// every speed and in every run). Reported: simulated seconds per real second at the clock's speed
// (1024 or 1) and the share of one core the process used.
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

void BM_ClockSpeed(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1)), trains = int(state.range(2));
    const std::string speed = std::to_string(state.range(3));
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
    screen.runEvent([&] { bench::showPlatformView(app, speed, trains); });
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

}  // namespace
