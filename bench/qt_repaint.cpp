// What a frame of moving trains costs the Qt backend, apart from the event loop: the platform view
// of the program's windows with 10 trains of ten vehicle pictures crossing it (each moved by its
// own 10 ms timer), on a 1920 x 1080 and on a 3840 x 2160 screen (scaled up from the largest
// logical screen), and every view with 3 trains on a 1920 x 1080 one, driven by a clock the
// benchmark moves 16 ms a frame. Timed apart: the timers'
// work with the sync that collects the damage, and the painting of that damage into an image of
// the window's size. Without the event loop's wake-ups the figures hardly vary from run to run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <ctime>

#include "app/program.h"
#include "core/windows.h"
#include "forms/application.h"
#include "forms/headless/fake_sound.h"
#include "forms/qt/screen.h"
#include "qt_game.h"

namespace {

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Frames of `trains` moving trains on view `v` of a `width` x `height` screen.
void frames(benchmark::State& state, int width, int height, int trains, bench::View v) {
    bench::qtApp("bench_qt_repaint");
    int64_t clock = 0;
    forms::FakeSoundSystem sound([&] { return clock; });
    forms::Application app(&sound);
    app.setTitle(lorenov::Title);
    app.setScreenSize(width, height);
    forms::qt::Screen screen(app, [&] { return clock; });
    screen.resize(width, height);
    screen.setMaxLogicalSize(lorenov::MaxScreenWidth, lorenov::MaxScreenHeight);
    screen.runEvent([&] { bench::showView(app, "1024", trains, v); });
    QImage window(screen.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&window);
        screen.paintFrame(p, screen.takePending() | QRegion(window.rect()));
    }
    double timers = 0, paint = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const double a = threadMs();
        for (int ms = 0; ms < forms::qt::Screen::TimerFrameMs; ++ms) {
            ++clock;
            screen.runDueTimers();
        }
        const QRegion damage = screen.takePending();
        const double b = threadMs();
        {
            QPainter p(&window);
            screen.paintFrame(p, damage);
        }
        paint += threadMs() - b;
        timers += b - a;
        ++frames;
    }
    state.counters["timers_ms"] = timers / double(frames);
    state.counters["paint_ms"] = paint / double(frames);
}
void BM_TrainFrame(benchmark::State& state) {
    frames(state, int(state.range(0)), int(state.range(1)), 10, bench::View::Platform);
}
BENCHMARK(BM_TrainFrame)->Args({1920, 1080})->Args({3840, 2160})->Iterations(1000)->Unit(benchmark::kMillisecond);

// Every view with three trains crossing it, as the real window's benchmark has them (view).
void BM_ViewFrame(benchmark::State& state) {
    frames(state, 1920, 1080, 3, bench::View(state.range(0)));
    state.SetLabel(bench::viewName(bench::View(state.range(0))));
}
BENCHMARK(BM_ViewFrame)->DenseRange(0, 5)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
