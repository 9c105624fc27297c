// The largest of our own timetables: reading and checking it as the game page does when it is
// chosen, and entering its trains into the timetable grid with their vehicle pictures, as the row
// filler does when they fall due; and the clock ticking with it loaded and nobody playing. Costs
// per train line are given in wall and CPU microseconds, rates per wall-second and per CPU-second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/program.h"
#include "core/windows.h"
#include "forms/files.h"
#include "forms/headless/harness.h"
#include "measure.h"
#include "timetable/file_feed.h"
#include "timetable/grid.h"
#include "timetable/file/timetable_file.h"

namespace {

const std::string kData = std::string(LORENOV_SOURCE_DIR) + "/data";

// The timetable file of the most train lines in the bundled data directory.
std::string largestTimetable() {
    std::string best;
    size_t most = 0;
    for (const std::string& name : forms::files::listFiles(kData + "/Gvd", "*.47g")) {
        const size_t n = timetable::readTimetableFile(kData + "/Gvd/" + name).size();
        if (n > most) most = n, best = kData + "/Gvd/" + name;
    }
    return best;
}

// Wall and CPU microseconds per train line, over the stretches of `w`.
void perTrainLine(benchmark::State& state, double lines, const bench::Stopwatch& w) {
    state.counters["wall_us_per_train_line"] = w.wall / lines * 1e6;
    state.counters["cpu_us_per_train_line"] = w.cpu / lines * 1e6;
}

// The program's windows with the largest timetable loaded as its choice loads it, and its train
// lines in the file-train list.
std::vector<std::string> loadLargest(forms::headless::Harness& h) {
    lorenov::createWindows(h.app());
    A0->C3->setDirectory(kData);
    const std::vector<std::string> lines = timetable::readTimetableFile(largestTimetable());
    A0->Vozidla->setItems(timetable::readVehicleList(kData, lines[5]));
    A1->Grafikon->setLines(lines);
    timetable::sizeFileTrains(timetable::trainCount(lines.size()));
    timetable::fillFileTrains(lines);
    return lines;
}

// Choosing the file: its lines, the header test, the count of train lines and its vehicle list.
void BM_ReadTheTimetableFile(benchmark::State& state) {
    const std::string file = largestTimetable();
    size_t trains = 0;
    bench::Stopwatch w;
    w.start();
    for (auto _ : state) {
        const std::vector<std::string> lines = timetable::readTimetableFile(file);
        benchmark::DoNotOptimize(timetable::headerProblem(lines));
        trains = timetable::trainCount(lines.size());
        benchmark::DoNotOptimize(timetable::readVehicleList(kData, lines[5]));
    }
    w.stop();
    state.SetLabel(file.substr(file.rfind('/') + 1) + ", " + std::to_string(trains) + " trains");
    perTrainLine(state, double(state.iterations()) * double(trains), w);
}
BENCHMARK(BM_ReadTheTimetableFile)->Unit(benchmark::kMicrosecond);

// Entering every train of the file: each is due, the filler enters one a call, and the rows are
// freed again after each, so that every line is read, its ten pictures loaded and its row written.
void BM_EnterEveryTrain(benchmark::State& state) {
    forms::headless::Harness h;
    const std::vector<std::string> lines = loadLargest(h);
    const size_t trains = timetable::RadkyVlaku.size();
    bench::Stopwatch w;
    w.start();
    for (auto _ : state) {
        timetable::fillFileTrains(lines);
        std::fill(timetable::StavyVlaku.begin(), timetable::StavyVlaku.end(), timetable::state::Due);
        for (size_t i = 0; i < trains; ++i) {
            timetable::ZapisVlakuGrafikon();
            for (const timetable::Row& r : timetable::rows()) r.setText(timetable::col::Number, "");
        }
    }
    w.stop();
    if (!std::all_of(timetable::StavyVlaku.begin(), timetable::StavyVlaku.end(),
                     [](uint8_t s) { return s == timetable::state::Entered; }))
        state.SkipWithError("a train was not entered");
    perTrainLine(state, double(state.iterations()) * double(trains), w);
    timetable::clearFileTrains();
}
BENCHMARK(BM_EnterEveryTrain)->Unit(benchmark::kMillisecond);

// The clock at full speed through the morning of the file's day with the file loaded but no game
// started and nobody at the desk: every tick runs the due marker over all its lines, and the
// filler enters each train as it falls due, but the calls ring unanswered and no train comes in.
// A floor, not a game's cost: bench_day_bench plays this file's day.
void BM_ClockTicksWithTheFileAndNobodyPlaying(benchmark::State& state) {
    forms::headless::Harness h;
    loadLargest(h);
    A1->KodRychTel->setChecked(false);
    A1->Rychlost->setText("1024");
    h.advance(1000);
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
    timetable::clearFileTrains();
}
BENCHMARK(BM_ClockTicksWithTheFileAndNobodyPlaying)->Unit(benchmark::kMillisecond);

}  // namespace
