// Whether the clock keeps its speed in the real window while a game is played, and what the game
// costs: the program's windows started as the program starts them, on a 1920 x 1080 or a
// 3840 x 2160 screen (the larger one scaled up from the largest logical screen), the program's
// sound on SDL's mixer, and the game of bench/window_game.steps played by its input events in
// real time: the start screen, the menu and "Spustit hru", the speed raised to 1024, 2601 accepted
// from Hutnice and its entry set at the office, St.2 rung. From the bell the player looks at one
// view (reached by its key) while St.2's automatic signalman closes the crossing, throws the
// levers and clears S and 2601 runs over St.2's track overview onto track 3; the other
// neighbours' calls ring unanswered. Measured from the bell until 2601 stands at track 3, and for
// at least 30 s: simulated seconds per real second (the clock keeps up at 1024 when it makes at
// least 990), the share of one core the whole process used (the sound mixer's thread included),
// frames per second, the most memory the process held, the measured seconds (also the Time
// column) and the load average. About a minute each, the game's start included. On the offscreen
// platform unless QT_QPA_PLATFORM says otherwise: bench/real_window.sh runs it under an X server.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <string>

#include "app/program.h"
#include "app/qt_start.h"
#include "core/windows.h"
#include "forms/application.h"
#include "forms/qt/screen.h"
#include "qt_game.h"
#include "timetable/builtin.h"

namespace {

constexpr double kLeastSeconds = 30, kMostSeconds = 180;

// Plays the game on a `width` x `height` screen with view `v` looked at from the bell.
void measure(benchmark::State& state, int width, int height, bench::View v) {
    bench::qtApp("bench_qt_speed");
    forms::Application app(&bench::programSound());
    const QSize size(width, height);
    lorenov::prepareApplication(app, size);
    forms::qt::Screen screen(app);
    lorenov::resetProgramState();
    timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
    lorenov::startProgramIn(app, screen, size);
    screen.show();
    bench::RealTimeDriver player(app, screen);

    for (auto _ : state) {
        state.PauseTiming();  // the game's start is not measured
        try {
            forms::headless::runSteps(player, bench::gameSteps());
            forms::headless::runSteps(player, bench::viewKeys(v));
        } catch (const forms::headless::StepError& e) {
            state.ResumeTiming();
            state.SkipWithError(e.what());
            return;
        }
        state.ResumeTiming();
        QElapsedTimer real;
        real.start();
        bench::Stopwatch w;
        w.start();
        const uint64_t frames = screen.frameCount();
        int64_t simulated = 0, clock = bench::clockSeconds();
        // The player looks four times a second whether the train stands yet.
        while (real.elapsed() < kMostSeconds * 1000 && (real.elapsed() < kLeastSeconds * 1000 || !bench::trainStands())) {
            player.advance(250);
            const int64_t now = bench::clockSeconds();
            simulated += (now - clock + 86400) % 86400;
            clock = now;
        }
        w.stop();
        state.SetIterationTime(w.wall);
        state.counters["sim_s_per_s"] = double(simulated) / w.wall;
        state.counters["core_share"] = w.cpu / w.wall;
        state.counters["frames_per_s"] = double(screen.frameCount() - frames) / w.wall;
        state.counters["seconds"] = w.wall;
        state.counters["load"] = bench::loadAverage();
        if (!bench::trainStands()) state.SkipWithError("2601 did not come to a stand at track 3");
        if (!app.messages().empty()) state.SkipWithError(app.messages().front().text.c_str());
    }
    // The most memory the process held so far (run one benchmark per process to read one view's).
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["max_rss_mb"] = double(ru.ru_maxrss) / 1024.0;
    state.SetLabel(bench::viewName(v));
    lorenov::resetProgramState();
}

// Width, height, view.
void BM_GameInView(benchmark::State& state) {
    measure(state, int(state.range(0)), int(state.range(1)), bench::View(state.range(2)));
}
BENCHMARK(BM_GameInView)
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2, 3, 4, 5}})
    ->ArgsProduct({{3840}, {2160}, {0, 1, 2, 3, 4, 5}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

}  // namespace
