// A day of play, headless, as a player plays it: the scripted dispatcher of the whole-day
// scenarios (tests/support/dispatcher.h) starts the game on the menu's game page at 0:00 with the
// built-in timetable or the weekday file and plays it to past midnight with the telephone, the
// office desk and the platform view, while the automatic signalmen of St.1 and St.2 set the routes
// and clear the signals. Nothing is written into a cell by hand. The dispatcher plays at speed 16,
// at which a signalman's cycle of about 20 s takes five minutes of the game: each tick is 62 ms of
// the program's timers, so what runs on them (the trains' runs, the signalmen, the blinker) is
// paid for in the ticks' cost.
//
// Timed: the played day, not the game's start. Reported per day, as the minimum, median and
// maximum of five days: the day's ticks (simulated seconds, a little over 86,400 since the day is
// played past midnight), its wall and CPU milliseconds (the whole process's CPU time), ticks per
// wall-second and per CPU-second, the load average at the end of the day, and the day's traffic,
// so that a change that stops the traffic shows. Read the counters: the Time column is the day's
// wall time, but the CPU column of the first days is this process's, which only waits for them.
//
// The first day a process plays pays for what later days find ready (memory to be mapped, the
// caches, lazily built tables): BM_FirstDay* plays each of its days in a process of its own (this
// program started again with --days), BM_LaterDays* plays its days after a day this process
// has already played. bench/instructions_per_tick.sh counts the instructions per tick of both
// under callgrind, a figure that does not depend on the machine's load.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "measure.h"
#include "support/dispatcher.h"
#include "timetable/builtin.h"
#include "timetable/file/timetable_file.h"

extern char** environ;

namespace {

const std::string kData = std::string(LORENOV_SOURCE_DIR) + "/data";
// How a timetable is named on the command line of --days: the built-in one has no file.
const std::string kBuiltIn = "built-in";

struct Harnessed {
    forms::headless::Harness h;
};

// The whole program under the harness, the dispatcher at its desk.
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

// The game clock in seconds since midnight, as the views show it.
int clockSeconds() {
    int64_t hh = 0, mm = 0, ss = 0;
    forms::text::tryStrToInt(A1->Hodina->line(0), hh);
    forms::text::tryStrToInt(A1->Minuta->line(0), mm);
    forms::text::tryStrToInt(A1->Sekunda->text(), ss);
    return int((hh * 60 + mm) * 60 + ss);
}

// What one played day measured and brought.
struct DayFigures {
    int64_t ticks = 0;
    double wall = 0, cpu = 0;  // seconds
    int arrivals = 0, departures = 0, accepted = 0, offers = 0, reports = 0;
    std::string failure;  // empty: the day was played through
};

// The day's play alone, apart from the game's start, so that callgrind can count its instructions
// (bench/instructions_per_tick.sh): the first day of a process and the later ones apart, neither
// inlined nor folded into one.
[[gnu::noipa]] void playFirstDay(Day& d) { d.playDay(); }
[[gnu::noipa]] void playLaterDay(Day& d) { d.playDay(); }

int daysPlayed = 0;  // in this process

// A day of `timetable` (kBuiltIn or a file of the bundled data): the game started, the day played
// and measured. Where `state` is given, the library's own timers run only while the day is played.
DayFigures playOneDay(const std::string& timetable, benchmark::State* state = nullptr) {
    DayFigures f;
    if (state) state->PauseTiming();
    std::optional<Day> day;
    day.emplace();
    if (!day->startDay(kData, timetable == kBuiltIn ? "" : timetable)) {
        f.failure = "no timetable " + timetable;
        if (state) state->ResumeTiming();
        return f;
    }
    const int start = clockSeconds();
    bench::Stopwatch w;
    if (state) state->ResumeTiming();
    w.start();
    try {
        daysPlayed++ == 0 ? playFirstDay(*day) : playLaterDay(*day);
    } catch (const std::exception& e) {  // a verb of the dispatcher's that could not be carried out
        f.failure = e.what();
    }
    w.stop();
    if (state) state->PauseTiming();
    // The day ends past midnight, before noon: the clock has gone round once.
    const int end = clockSeconds();
    f.ticks = int64_t(86400 - start + end);
    f.wall = w.wall;
    f.cpu = w.cpu;
    const auto& c = day->counts;
    f.arrivals = c.arrivals;
    f.departures = c.departures;
    f.accepted = c.accepted;
    f.offers = c.offers;
    f.reports = c.reports;
    if (f.failure.empty() && end >= 12 * 3600) f.failure = "the day ended at " + std::to_string(end) + " s, not past midnight";
    if (f.failure.empty() && !day->messages().empty()) f.failure = day->messages().front();
    if (f.failure.empty() && (f.arrivals == 0 || f.departures == 0)) f.failure = "no train came in or left";
    day.reset();
    if (state) state->ResumeTiming();
    return f;
}

void report(benchmark::State& state, const DayFigures& f) {
    if (!f.failure.empty()) {
        state.SkipWithError(f.failure.c_str());
        return;
    }
    state.SetIterationTime(f.wall);
    state.counters["ticks"] = double(f.ticks);
    state.counters["wall_ms"] = f.wall * 1e3;
    state.counters["cpu_ms"] = f.cpu * 1e3;
    state.counters["ticks_per_wall_s"] = double(f.ticks) / f.wall;
    state.counters["ticks_per_cpu_s"] = double(f.ticks) / f.cpu;
    state.counters["load"] = bench::loadAverage();
    state.counters["arrivals"] = f.arrivals;
    state.counters["departures"] = f.departures;
    state.counters["accepted"] = f.accepted;
    state.counters["offered"] = f.offers;
    state.counters["reported"] = f.reports;
}

// --days: `days` days played one after another in this process, the figures of each written on
// a line of stdout: ticks, wall and CPU seconds, arrivals, departures, offers accepted, trains
// offered, arrivals reported.
int playDays(const std::string& timetable, int days) {
    for (int i = 0; i < days; ++i) {
        const DayFigures f = playOneDay(timetable);
        if (!f.failure.empty()) {
            std::fprintf(stderr, "%s\n", f.failure.c_str());
            return 1;
        }
        std::printf("%lld %.9f %.9f %d %d %d %d %d\n", (long long)f.ticks, f.wall, f.cpu, f.arrivals, f.departures, f.accepted,
                    f.offers, f.reports);
        std::fflush(stdout);
    }
    return 0;
}

// A day played by this program started again with --days.
DayFigures dayInANewProcess(const std::string& timetable) {
    DayFigures f;
    int out[2];
    if (pipe(out) != 0) {
        f.failure = "no pipe";
        return f;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char self[] = "/proc/self/exe";
    std::string flag = "--days", name = timetable, one = "1";
    char* argv[] = {self, flag.data(), name.data(), one.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (err != 0) {
        close(out[0]);
        f.failure = "cannot start a second process";
        return f;
    }
    std::string line;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) line.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::istringstream in(line);
    long long ticks = 0;
    if (!(in >> ticks >> f.wall >> f.cpu >> f.arrivals >> f.departures >> f.accepted >> f.offers >> f.reports) || status != 0) {
        f.failure = "the day's process failed (exit status " + std::to_string(status) + ")";
        return f;
    }
    f.ticks = ticks;
    return f;
}

void firstDay(benchmark::State& state, const std::string& timetable) {
    for (auto _ : state) report(state, dayInANewProcess(timetable));
}

void laterDays(benchmark::State& state, const std::string& timetable) {
    if (daysPlayed == 0) playOneDay(timetable);  // the process's first day, not reported here
    for (auto _ : state) report(state, playOneDay(timetable, &state));
}

double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double most(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Five days of each, one day a repetition, reported as their minimum, median and maximum.
const bool registered = [] {
    const std::pair<const char*, std::string> timetables[] = {{"BuiltIn", kBuiltIn}, {"WeekdayFile", "1_Vsedni_den.47g"}};
    for (const auto& [name, timetable] : timetables) {
        for (const bool first : {true, false}) {
            const std::string bm = std::string(first ? "BM_FirstDay" : "BM_LaterDays") + name;
            benchmark::RegisterBenchmark(bm.c_str(), [first, t = timetable](benchmark::State& s) { first ? firstDay(s, t) : laterDays(s, t); })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1)
                ->Repetitions(5)
                ->ComputeStatistics("min", least)
                ->ComputeStatistics("max", most)
                ->ReportAggregatesOnly(true);
        }
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    // bench_day_bench --days built-in|FILE N: plays N days and writes their figures (the first
    // days' benchmarks and bench/instructions_per_tick.sh start it so).
    if (argc == 4 && std::string(argv[1]) == "--days") return playDays(argv[2], std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
