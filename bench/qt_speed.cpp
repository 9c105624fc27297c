// Whether the clock keeps its speed on the real window, and what moving trains cost: the program's
// windows on the offscreen platform, laid out as the program lays them out on a 1920 x 1080 and a
// 3840 x 2160 screen (the larger one scaled up from the largest logical screen), driven by an
// injected real clock. The platform view is shown while 0, 3 or 10 trains of ten vehicle pictures
// cross it, each moved by its own 10 ms timer (a small driver, so that the load is the same at
// every speed and in every run). Reported: simulated seconds per real second at the clock's speed
// (1024 or 1) and the share of one core the process used.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>

#include "app/program.h"
#include "core/windows.h"
#include "platform/application.h"
#include "platform/headless/fake_sound.h"
#include "platform/qt/screen.h"
#include "qt_game.h"

namespace {

using bench::clockSeconds;
using bench::cpuSeconds;

// A vehicle of 80 x 24 pixels: a dark red body with a row of windows on a magenta key colour.
forms::PicturePtr vehicle() {
    constexpr int W = 80, H = 24;
    std::vector<uint32_t> px(W * H, 0xFFFF00FFu);
    for (int y = 2; y < 20; ++y)
        for (int x = 1; x < W - 1; ++x) {
            bool window = y >= 5 && y < 11 && (x % 12) >= 4 && (x % 12) < 10;
            px[size_t(y * W + x)] = window ? 0xFFD0E0F0u : 0xFF902020u;
        }
    for (int x : {10, 22, W - 23, W - 11})
        for (int y = 20; y < 24; ++y)
            for (int dx = 0; dx < 6; ++dx) px[size_t(y * W + x + dx)] = 0xFF202020u;
    return std::make_shared<forms::Picture>(W, H, std::move(px));
}

// Trains of ten vehicles on the view, one row each, each moved 2 pixels by its own 10 ms timer
// and wrapped round to the left edge when it has left the window.
void addTrains(forms::Form& view, int count) {
    forms::PicturePtr pic = vehicle();
    for (int t = 0; t < count; ++t) {
        std::vector<forms::Image*> cars;
        for (int k = 0; k < 10; ++k) {
            auto* im = view.add<forms::Image>("BenchTrain" + std::to_string(t) + "_" + std::to_string(k));
            im->setTransparent(true);
            im->setPicture(pic);
            im->setBounds(k * 81 + t * 37, 30 + t * 44, 80, 24);
            cars.push_back(im);
        }
        auto* timer = view.add<forms::Timer>("BenchTrainTimer" + std::to_string(t));
        timer->onTimer = [cars, &view](forms::Control&) {
            for (forms::Image* im : cars) im->setLeft(im->left() > view.clientWidth() ? -80 : im->left() + 2);
        };
        timer->setInterval(10);
        timer->setOn(true);
        timer->start();  // the window is built already: its timers started when it was
    }
}

void BM_ClockSpeed(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1)), trains = int(state.range(2));
    const std::string speed = std::to_string(state.range(3));
    bench::qtApp("bench_qt_speed");
    QElapsedTimer real;
    real.start();
    forms::FakeSoundSystem sound([&] { return real.elapsed(); });
    forms::Application app(&sound);
    app.setTitle(lorenov::Title);
    app.setScreenSize(width, height);
    forms::qt::Screen screen(app, [&] { return int64_t(real.elapsed()); });
    screen.resize(width, height);
    screen.setMaxLogicalSize(lorenov::MaxScreenWidth, lorenov::MaxScreenHeight);
    screen.runEvent([&] {
        lorenov::resetProgramState();
        lorenov::registerHandlers();
        lorenov::createWindows(app);
        A5->show();
        A1->Rychlost->setText(speed);
        A1->KodRychTel->setChecked(false);  // a neighbour's call would slow the clock to 1
        addTrains(*A5, trains);
    });
    screen.show();

    int64_t simulated = 0;
    double wall = 0, cpu = 0;
    auto mark = [&](bool end) {
        const int sign = end ? 1 : -1;
        simulated += sign * clockSeconds();
        wall += sign * double(real.nsecsElapsed()) / 1e9;
        cpu += sign * cpuSeconds();
    };
    for (auto _ : state) {
        // The clock takes its speed at its first tick, a second after the start.
        QTimer::singleShot(1500, [&] { mark(false); });
        QTimer::singleShot(5500, [&] {
            mark(true);
            QCoreApplication::exit(0);  // quit() would ask the window to close, which the game refuses
        });
        QApplication::exec();
    }
    state.counters["sim_s_per_s"] = double(simulated) / wall;
    state.counters["core_share"] = cpu / wall;
    state.counters["frames_per_s"] = double(screen.frameCount()) / double(real.nsecsElapsed()) * 1e9;
}
// Width, height, trains, speed.
BENCHMARK(BM_ClockSpeed)
    ->Args({1920, 1080, 0, 1024})
    ->Args({1920, 1080, 3, 1024})
    ->Args({1920, 1080, 10, 1024})
    ->Args({3840, 2160, 0, 1024})
    ->Args({3840, 2160, 3, 1024})
    ->Args({3840, 2160, 10, 1024})
    ->Args({1920, 1080, 3, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
