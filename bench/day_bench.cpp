// A realistic day of play, headless: the game started from the menu's game page with the weekday
// timetable file or with the built-in timetable, the clock at its top speed for a whole day, and a
// player at the office telephone who answers every call (accepting each offer, acknowledging each
// departure notice and arrival report) and reports each train that has come to a stand in the
// station to its neighbour, so that the line takes the next one. The entrance signals show
// proceed, as the signal boxes set them for each train, so the trains run in and stand on the
// tracks the levers at rest route them to; a train passing through leaves again.
//
// Reported as ticks per second of the played day (the game's start is not timed) and as the
// calls, trains and reports of the day, so that a change that stops the traffic shows.
// bench/instructions_per_tick.sh counts the day's instructions per tick under callgrind, a figure
// that does not depend on the machine's load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/program.h"
#include "core/windows.h"
#include "forms/headless/harness.h"
#include "timetable/builtin.h"
#include "timetable/file_feed.h"
#include "timetable/grid.h"
#include "timetable/file/timetable_file.h"
#include "traffic/lines.h"

namespace {

using forms::colors::Fuchsia;
using forms::colors::Red;
using forms::colors::White;
namespace col = timetable::col;

const std::string kData = std::string(LORENOV_SOURCE_DIR) + "/data";
constexpr int64_t kDayTicks = 86400;
// The player looks at the desk every ten game seconds.
constexpr int64_t kLookEvery = 10;

struct DayCounts {
    int offers = 0, notices = 0, reports = 0;
};

class Player {
public:
    explicit Player(forms::headless::Harness& h) : h_(h) {}

    // The game page of the menu: the data directory chosen, the timetable chosen by clicks on its
    // name until it shows `file` (empty: the built-in one), and "Spustit hru".
    void startGame(const std::string& file) {
        lorenov::resetProgramState();
        timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
        lorenov::createWindows(h_.app());
        A0->C3->setDirectory(kData);
        A0->GVD1->setDirectory(kData + "/Gvd");
        A0->setBounds(0, 0, 640, 480);
        A0->F0->setVisible(true);
        A0->G4->setVisible(true);
        A0->show();
        for (int i = 0; i < 8 && A1->GrafikonDir->text() != file; ++i) clickItem("A0.G6");
        if (A1->GrafikonDir->text() != file) throw std::runtime_error("no timetable " + file);
        clickItem("A0.H9");
        A1->KodRychTel->setChecked(false);  // a ringing line would slow the clock to "1"
        A1->Rychlost->setText("1024");
        for (forms::Edit* signal : {A1->C03, A1->C06, A1->C09}) signal->setText("Volno");
        // The office's desk slid to the telephone and the handset lifted.
        A6->Frame.B4->setPosition(100);
        h_.click("A6.E1");
        h_.advance(1000);  // the first tick takes the speed's interval of 1 ms
    }

    // Not inlined: bench/instructions_per_tick.sh counts the instructions of this call.
    [[gnu::noinline]] void playDay() {
        for (int64_t t = 0; t < kDayTicks; t += kLookEvery) {
            h_.advance(kLookEvery);
            look();
        }
    }

    DayCounts counts;

private:
    void clickItem(const std::string& path) {
        h_.mouseMove(path);
        h_.click(path);
    }
    static forms::Edit& lineCell(char line) {
        return *(line == 'A' ? A1->ZpravaA : line == 'B' ? A1->ZpravaB : A1->ZpravaC);
    }
    void pressLineKey(char line) { h_.click(std::string("A6.F") + char('0' + (line - 'A'))); }

    void look() {
        if (report_.line) {
            // Dialling: once the neighbour answers, the report is told and the line hung up.
            if (!A6->G2->enabled()) return;
            h_.choose("A6.G2", "Telefonická odhláška");
            h_.click("A6." + A6->TrainLabels[size_t(report_.row - 1)]->name());
            h_.click("A6.G5");
            pressLineKey(report_.line);
            report_ = {};
            ++counts.reports;
            return;
        }
        for (char line : {'A', 'B', 'C'})
            if (lineCell(line).color() == Red) answer(line);
        for (const traffic::Linka& l : traffic::linky())
            if (standing(l)) return;
    }

    void answer(char line) {
        pressLineKey(line);
        if (A6->I4->visible()) {
            h_.click("A6.I4");
            ++counts.offers;
        } else if (A6->I6->visible()) {
            h_.click("A6.I6");
            ++counts.notices;
        }
        pressLineKey(line);
    }

    // A train of line l standing in the station, its row magenta: the player dials its neighbour
    // to report its arrival.
    bool standing(const traffic::Linka& l) {
        // Line A's arrivals are cleared on the office's block instrument, not by telephone.
        if (l.blockPost) return false;
        const std::string& train = l.stationEnd().usek.occupant();
        if (train == traffic::Volna || lineCell(l.name).color() != White) return false;
        for (timetable::Row r : timetable::rowsOf(train)) {
            if (r.color(col::NeighbourDeparture) != Fuchsia) continue;
            pressLineKey(l.name);
            h_.mouseDown("A6.E2");
            h_.mouseUp("A6.E2");
            report_ = Report{l.name, r.number()};
            return true;
        }
        return false;
    }

    // A report being dialled: its line (0 none) and the train's row.
    struct Report {
        char line = 0;
        int row = 0;
    };
    forms::headless::Harness& h_;
    Report report_;
};

void playDays(benchmark::State& state, const std::string& file) {
    std::optional<forms::headless::Harness> h;
    DayCounts counts;
    std::string failure;
    for (auto _ : state) {
        state.PauseTiming();
        h.reset();  // the last day's windows go, untimed
        h.emplace();
        Player p(*h);
        p.startGame(file);
        state.ResumeTiming();
        p.playDay();
        counts = p.counts;
        if (failure.empty() && !h->messages().empty()) failure = h->messages().front();
    }
    state.counters["ticks/s"] =
        benchmark::Counter(double(kDayTicks) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["offers"] = counts.offers;
    state.counters["notices"] = counts.notices;
    state.counters["reports"] = counts.reports;
    if (!failure.empty()) state.SkipWithError(failure.c_str());
    h.reset();
    timetable::clearFileTrains();
}

void BM_RealisticDayWithTheWeekdayFile(benchmark::State& state) { playDays(state, "1_Vsedni_den.47g"); }
BENCHMARK(BM_RealisticDayWithTheWeekdayFile)->Unit(benchmark::kMillisecond);

void BM_RealisticDayWithTheBuiltInTimetable(benchmark::State& state) { playDays(state, ""); }
BENCHMARK(BM_RealisticDayWithTheBuiltInTimetable)->Unit(benchmark::kMillisecond);

}  // namespace
