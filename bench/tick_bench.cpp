// The simulation's clock tick, headless, with every window of the program: how many simulated
// seconds run per real second at the top speed.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "core/windows.h"
#include "forms/headless/harness.h"

namespace {

void BM_ClockTicksAtFullSpeed(benchmark::State& state) {
    forms::headless::Harness h;
    lorenov::createWindows(h.app());
    // The built-in trains fall due as the hours pass and their neighbours ring unanswered: the
    // clock must not slow to "1" for them.
    A1->KodRychTel->setChecked(false);
    A1->Rychlost->setText("1024");
    h.advance(1000);  // the first tick takes the speed's interval of 1 ms
    int64_t ticks = 0;
    for (auto _ : state) {
        h.advance(1000);
        ticks += 1000;
    }
    state.counters["ticks/s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    if (!h.messages().empty()) state.SkipWithError(h.messages().front().c_str());
}
BENCHMARK(BM_ClockTicksAtFullSpeed)->Unit(benchmark::kMillisecond);

void BM_CreateTheWindows(benchmark::State& state) {
    for (auto _ : state) {
        forms::headless::Harness h;
        lorenov::createWindows(h.app());
        benchmark::DoNotOptimize(A1);
    }
}
BENCHMARK(BM_CreateTheWindows)->Unit(benchmark::kMillisecond);


}  // namespace
