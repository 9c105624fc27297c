// What a frame of a game costs the Qt backend, apart from the event loop: the game of
// bench/window_game.steps played in the program's windows on a virtual clock up to St.2's bell
// (speed 1024, 2601's entry set at the office), then one view looked at while St.2's automatic
// signalman lets 2601 in over St.2's track overview onto track 3, in frames of 33 ms of the
// game's timers each (the window paints what only the timers changed at most 30 times a second),
// 2,000 frames in all, by the end of which 2601 stands. On a 1920 x 1080 screen, and on a
// 3840 x 2160 one (scaled up from the largest logical screen) for the platform and St.2's track
// overview, where the train is seen. Timed apart, on this thread's CPU clock: the timers' work
// with the sync that collects the damage, and the painting of that damage into an image of the
// window's size. Without the event loop's wake-ups the figures hardly vary from run to run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <ctime>

#include "app/program.h"
#include "app/qt_start.h"
#include "core/windows.h"
#include "forms/application.h"
#include "forms/headless/fake_sound.h"
#include "forms/qt/screen.h"
#include "qt_game.h"
#include "timetable/builtin.h"

namespace {

constexpr int kFrames = 2000;

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Frames of the game on view `v` of a `width` x `height` screen.
void frames(benchmark::State& state, int width, int height, bench::View v) {
    bench::qtApp("bench_qt_repaint");
    int64_t clock = 0;
    forms::FakeSoundSystem sound([&] { return clock; });
    forms::Application app(&sound);
    const QSize size(width, height);
    lorenov::prepareApplication(app, size);
    forms::qt::Screen screen(app, [&] { return clock; });
    lorenov::resetProgramState();
    timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
    lorenov::startProgramIn(app, screen, size);
    screen.show();
    bench::VirtualTimeDriver player(app, screen, clock);
    try {
        forms::headless::runSteps(player, bench::gameSteps());
        forms::headless::runSteps(player, bench::viewKeys(v));
    } catch (const forms::headless::StepError& e) {
        state.SkipWithError(e.what());
        return;
    }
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
            // Clipped to the damage, as Qt clips the painter of a paint event: by the paint
            // engine's system clip, which the painter's own clipping cannot lift.
            window.paintEngine()->setSystemClip(damage);
            QPainter p(&window);
            screen.paintFrame(p, damage);
        }
        window.paintEngine()->setSystemClip(QRegion());
        paint += threadMs() - b;
        timers += b - a;
        ++frames;
        sound.clearLog();  // the unanswered calls ring on; their log would grow for nothing
    }
    state.counters["timers_ms"] = timers / double(frames);
    state.counters["paint_ms"] = paint / double(frames);
    state.SetLabel(bench::viewName(v));
    if (!bench::trainStands()) state.SkipWithError("2601 did not come to a stand at track 3");
    if (!app.messages().empty()) state.SkipWithError(app.messages().front().text.c_str());
    lorenov::resetProgramState();
}

// Width, height, view.
void BM_GameFrame(benchmark::State& state) {
    frames(state, int(state.range(0)), int(state.range(1)), bench::View(state.range(2)));
}
BENCHMARK(BM_GameFrame)
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2, 3, 4, 5}})
    ->ArgsProduct({{3840}, {2160}, {int(bench::View::Platform), int(bench::View::St2Overview)}})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
