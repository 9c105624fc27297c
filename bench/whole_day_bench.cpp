// A whole day with the automatic signalmen, headless: the dispatcher of the whole-day scenarios
// (tests/support/dispatcher.h) plays the built-in timetable and the weekday file from 0:00 to past
// midnight with the telephone, the office desk and the platform view, while the signalmen work the
// boxes, at speed 16. The game's start is not timed. Run five times, reported as the minimum,
// median and maximum of the real and the CPU time of a day, with the day's arrivals and
// departures so that a change that stops the traffic shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "support/dispatcher.h"
#include "timetable/builtin.h"
#include "timetable/file/timetable_file.h"

namespace {

struct Harnessed {
    forms::headless::Harness h;
};

class Day : public testing_support::Dispatcher<Harnessed> {
public:
    Day() {
        lorenov::resetProgramState();
        timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
        lorenov::createWindows(h.app());
    }
    ~Day() {
        lorenov::resetProgramState();
        timetable::clearFileTrains();
    }
    std::vector<std::string> messages() { return h.messages(); }
};

void playWholeDay(benchmark::State& state, const std::string& file) {
    const std::string data = std::string(LORENOV_SOURCE_DIR) + "/data";
    Day::Counts counts;
    std::string failure;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Day> day;
        day.emplace();
        if (!day->startDay(data, file)) failure = "no timetable " + file;
        state.ResumeTiming();
        day->playDay();
        state.PauseTiming();
        counts = day->counts;
        if (failure.empty() && !day->messages().empty()) failure = day->messages().front();
        day.reset();
        state.ResumeTiming();
    }
    state.counters["arrivals"] = counts.arrivals;
    state.counters["departures"] = counts.departures;
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}

double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double most(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Five days of each, reported as their minimum, median and maximum.
const bool registered = [] {
    for (const auto& [name, file] : {std::pair{"BM_WholeDayWithSignalmenBuiltIn", ""}, std::pair{"BM_WholeDayWithSignalmenWeekdayFile", "1_Vsedni_den.47g"}})
        benchmark::RegisterBenchmark(name, [f = std::string(file)](benchmark::State& s) { playWholeDay(s, f); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(5)
            ->ComputeStatistics("min", least)
            ->ComputeStatistics("max", most)
            ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace
