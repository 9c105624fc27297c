// The simulation's clock tick, headless, with every window of the program, at the top speed (a
// tick a millisecond) with no game started and nobody at the desk: the built-in trains fall due,
// their neighbours' calls ring unanswered and no train comes in, no route is set and no signalman
// works. A floor of what a tick costs, not what it costs in a game (bench_day_bench plays a day).
// Reported as ticks per wall-second and per CPU-second.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "core/windows.h"
#include "forms/headless/harness.h"
#include "measure.h"

namespace {

void BM_ClockTicksWithNobodyPlaying(benchmark::State& state) {
    forms::headless::Harness h;
    lorenov::createWindows(h.app());
    // The built-in trains fall due as the hours pass and their neighbours ring unanswered: the
    // clock must not slow to "1" for them.
    A1->KodRychTel->setChecked(false);
    A1->Rychlost->setText("1024");
    h.advance(1000);  // the first tick takes the speed's interval of 1 ms
    int64_t ticks = 0;
    bench::Stopwatch w;
    w.start();
    for (auto _ : state) {
        h.advance(1000);
        ticks += 1000;
    }
    w.stop();
    bench::reportRates(state, "ticks", double(ticks), w);
    if (!h.messages().empty()) state.SkipWithError(h.messages().front().c_str());
}
BENCHMARK(BM_ClockTicksWithNobodyPlaying)->Unit(benchmark::kMillisecond);

void BM_CreateTheWindows(benchmark::State& state) {
    for (auto _ : state) {
        forms::headless::Harness h;
        lorenov::createWindows(h.app());
        benchmark::DoNotOptimize(A1);
    }
}
BENCHMARK(BM_CreateTheWindows)->Unit(benchmark::kMillisecond);

}  // namespace
