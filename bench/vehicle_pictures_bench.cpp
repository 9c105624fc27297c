// A game day on the largest bundled timetable file, with the player's own vehicle pictures: the
// clock runs at full speed for 24 hours, every train falls due and is entered into the timetable
// grid with its ten pictures, and the grid is emptied every simulated minute, as trains leave it
// when they are dealt with, so that every train of the day comes in. Its time is the benchmark's;
// its memory is what to watch, with the process's peak resident size:
//
//   /usr/bin/time -v build/default/bench/bench_vehicle_pictures_bench --benchmark_filter=Huge
//
// "Bundled" plays the day with the bundled pictures. "Huge" replaces them with two pictures of a
// few bytes whose headers state 15627 x 1035 and 10240 x 833 pixels (run-length coded bitmaps
// that end at once, so every pixel takes the first colour of the palette), the sizes of two
// pictures a fuzzer found.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/windows.h"
#include "forms/files.h"
#include "forms/headless/harness.h"
#include "support/media_files.h"
#include "timetable/grid.h"
#include "timetable/file/timetable_file.h"

namespace {

const std::string kData = std::string(LORENOV_SOURCE_DIR) + "/data";
const std::string kTimetable = "1_Vsedni_den.47g";

// A run-length coded bitmap (8 bits a pixel) of a width and height whose data end at once.
std::string hugeBitmap(int width, int height) {
    const testing_support::Bytes b = testing_support::Bmp{40, width, height, 8, 1, {0x406080, 0xFFFFFF}, {}, {0x00, 0x01}}.build();
    return std::string(b.begin(), b.end());
}

// A data directory of its own: the timetable, a vehicle list of 28 vehicles and their pictures.
class DayData {
public:
    explicit DayData(bool huge) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lorenov-day-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("no temporary directory");
        root_ = tmpl;
        std::filesystem::create_directories(root_ + "/Gvd");
        std::filesystem::copy_file(kData + "/Gvd/" + kTimetable, root_ + "/Gvd/" + kTimetable);
        if (!huge) {
            std::filesystem::create_directories(root_ + "/Data");
            std::filesystem::copy(kData + "/Data/Vozy", root_ + "/Data/Vozy");
            return;
        }
        std::filesystem::create_directories(root_ + "/Data/Vozy");
        std::ofstream(root_ + "/Data/Vozy/Huge1.bmp", std::ios::binary) << hugeBitmap(15627, 1035);
        std::ofstream(root_ + "/Data/Vozy/Huge2.bmp", std::ios::binary) << hugeBitmap(10240, 833);
        std::ofstream list(root_ + "/Data/Vozy/Vozidla.txt", std::ios::binary);
        for (int v = 1; v <= 28; ++v) list << "Data\\Vozy\\Huge" << (v % 2 ? 1 : 2) << ".bmp\r\n";
    }
    ~DayData() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::string& path() const { return root_; }

private:
    std::string root_;
};

void gameDay(benchmark::State& state, bool huge) {
    const DayData data(huge);
    size_t entered = 0, trains = 0;
    for (auto _ : state) {
        forms::headless::Harness h;
        lorenov::createWindows(h.app());
        A0->C3->setDirectory(data.path());
        const std::vector<std::string> lines = timetable::readTimetableFile(data.path() + "/Gvd/" + kTimetable);
        A0->Vozidla->setItems(timetable::readVehicleList(data.path(), lines[5]));
        A1->Grafikon->setLines(lines);
        timetable::sizeFileTrains(timetable::trainCount(lines.size()));
        timetable::fillFileTrains(lines);
        A1->KodRychTel->setChecked(false);  // a ringing line would slow the clock to "1"
        A1->Rychlost->setText("1024");
        h.advance(1000);
        for (int minute = 0; minute < 24 * 60; ++minute) {
            h.advance(60);  // a simulated minute at 1 ms a tick
            for (timetable::Row r : timetable::rows()) r.setText(timetable::col::Number, "");
        }
        trains = timetable::StavyVlaku.size();
        entered = size_t(std::count(timetable::StavyVlaku.begin(), timetable::StavyVlaku.end(), timetable::state::Entered));
        timetable::clearFileTrains();
        lorenov::resetProgramState();
    }
    state.SetLabel(std::to_string(entered) + " of " + std::to_string(trains) + " trains entered");
}

void BM_GameDayBundledPictures(benchmark::State& state) { gameDay(state, false); }
void BM_GameDayHugePictures(benchmark::State& state) { gameDay(state, true); }
BENCHMARK(BM_GameDayBundledPictures)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GameDayHugePictures)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
