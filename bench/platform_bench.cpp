// The form library's costs that every tick pays: timer events through the scheduler and
// property writes that run change handlers. Rates per wall-second and per CPU-second.
#include <benchmark/benchmark.h>

#include "forms/form.h"
#include "forms/headless/harness.h"
#include "measure.h"

using namespace forms;

namespace {

// A form with `timers` timers of the given intervals, all on.
Form& formWithTimers(headless::Harness& h, int timers, int interval, uint64_t& fired) {
    auto owned = std::make_unique<Form>(h.app(), "F");
    Form& f = *owned;
    for (int i = 0; i < timers; ++i) {
        Timer& t = *f.add<Timer>("T" + std::to_string(i));
        t.setInterval(interval + i % 3);
        t.setOn(true);
        t.onTimer = [&fired](Control&) { ++fired; };
    }
    h.app().addForm(std::move(owned));
    return f;
}

void BM_SchedulerTimerEvents(benchmark::State& state) {
    headless::Harness h;
    uint64_t fired = 0;
    formWithTimers(h, int(state.range(0)), 1, fired);
    bench::Stopwatch w;
    w.start();
    for (auto _ : state) h.advance(1000);
    w.stop();
    bench::reportRates(state, "events", double(fired), w);
}
BENCHMARK(BM_SchedulerTimerEvents)->Arg(1)->Arg(20)->Arg(40);

void BM_SpinEditWriteWithHandler(benchmark::State& state) {
    headless::Harness h;
    auto owned = std::make_unique<Form>(h.app(), "F");
    SpinEdit& a = *owned->add<SpinEdit>("A");
    Edit& b = *owned->add<Edit>("B");
    a.setRange(0, 0);
    int64_t n = 0;
    // A change handler that writes another cell, as the aspect and block handlers do.
    a.onChange = [&](Control&) { b.setText(a.text()); };
    h.app().addForm(std::move(owned));
    bench::Stopwatch w;
    w.start();
    for (auto _ : state) a.setValue(++n);
    w.stop();
    bench::reportRates(state, "writes", double(state.iterations()), w);
}
BENCHMARK(BM_SpinEditWriteWithHandler);

void BM_UnchangedWrite(benchmark::State& state) {
    headless::Harness h;
    auto owned = std::make_unique<Form>(h.app(), "F");
    Edit& e = *owned->add<Edit>("E");
    e.setText("Volná");
    int calls = 0;
    e.onChange = [&](Control&) { ++calls; };
    h.app().addForm(std::move(owned));
    bench::Stopwatch w;
    w.start();
    for (auto _ : state) e.setText("Volná");
    w.stop();
    bench::reportRates(state, "writes", double(state.iterations()), w);
    if (calls) state.SkipWithError("an unchanged write ran the handler");
}
BENCHMARK(BM_UnchangedWrite);

}  // namespace
