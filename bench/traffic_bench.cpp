// The clock tick headless with every row of the timetable grid and every section of the three
// lines holding a train, held there by the benchmark: a state no game stays in (the trains never
// reach the station, no route is set, no signalman works and the timetable's feed has nothing to
// enter), kept as the line traffic's heaviest load per tick; bench_day_bench plays a day as a
// player does. Reported as ticks per wall-second and per CPU-second, and as the wall and CPU
// seconds 86,400 such ticks would take.
#include <benchmark/benchmark.h>

#include <string>

#include "app/program.h"
#include "core/cell_words.h"
#include "core/windows.h"
#include "forms/headless/harness.h"
#include "measure.h"
#include "timetable/grid.h"
#include "traffic/lines.h"

namespace {

using forms::colors::Lime;
using forms::colors::Red;
using forms::colors::Yellow;
namespace col = timetable::col;

// Every row of the grid holds a train on its way, every section of every line a train coming in:
// the ones before the station's end running (set back before they reach the end of a section),
// the ones at the station's end held before entrance signals at stop (counted to 59 and put back
// to 60 each tick).
void keepRunning() {
    for (const traffic::Linka& l : traffic::linky())
        for (const traffic::Section& s : l.sections)
            if (&s != &l.stationEnd()) s.usek.setCount(1800);
}

void trainsEverywhere() {
    for (timetable::Row r : timetable::rows()) {
        const std::string n = std::to_string(2600 + r.number());
        r.setText(col::Number, n);
        r.setText(col::From, A1->StaniceB1->text());
        r.setText(col::NeighbourDeparture, "3:00");
        r.setText(col::RunningTimeIn, "12");
        r.setText(col::Departure, "3:30");
        r.setText(col::Direction, A1->StaniceC1->text());
        r.setColor(col::Number, Yellow);
        r.setColor(col::NeighbourDeparture, Lime);
    }
    int n = 1;
    for (const traffic::Linka& l : traffic::linky()) {
        for (const traffic::Section& s : l.sections) {
            s.usek.setOccupant(std::to_string(2600 + n++));
            const bool end = &s == &l.stationEnd();
            s.usek.setTime(end ? 60 : 1800);
            s.usek.setCount(s.usek.time(), Lime);
        }
        (A1->*l.entranceList)->setColor(Red);
    }
}

void BM_TicksWithTheGridAndEverySectionFull(benchmark::State& state) {
    forms::headless::Harness h;
    lorenov::createWindows(h.app());
    trainsEverywhere();
    A1->KodRychTel->setChecked(false);  // a ringing line would slow the clock to "1"
    A1->Rychlost->setText("1024");
    h.advance(1000);  // the first tick takes the speed's interval of 1 ms
    int64_t ticks = 0;
    bench::Stopwatch w;
    w.start();
    for (auto _ : state) {
        h.advance(1000);
        ticks += 1000;
        keepRunning();
    }
    w.stop();
    bench::reportRates(state, "ticks", double(ticks), w);
    state.counters["wall_s_per_86400_ticks"] = w.wall / double(ticks) * 86400.0;
    state.counters["cpu_s_per_86400_ticks"] = w.cpu / double(ticks) * 86400.0;
    if (A1->StavVlakB1->value() != 60 || A1->TratA2->text() == core::words::Free)
        state.SkipWithError("the trains did not stay where the benchmark put them");
    if (!h.messages().empty()) state.SkipWithError(h.messages().front().c_str());
}
BENCHMARK(BM_TicksWithTheGridAndEverySectionFull)->Unit(benchmark::kMillisecond);

}  // namespace
