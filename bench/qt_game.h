#pragma once
// What the benchmarks of the program's real windows share: Qt on the offscreen platform, the
// process's CPU time, the game clock's reading and trains of vehicle pictures moved by timers.
#include <sys/resource.h>

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/windows.h"
#include "forms/form.h"

namespace bench {

inline QApplication& qtApp(const char* name) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: at exit, after Qt's own globals are gone, its destructor would crash.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The game clock in seconds of the day, from the cells of the state window.
inline int64_t clockSeconds() {
    return std::atoll(A1->Hodina->line(0).c_str()) * 3600 + std::atoll(A1->Minuta->line(0).c_str()) * 60 +
           std::atoll(A1->Sekunda->text().c_str());
}

// A vehicle of 80 x 24 pixels: a dark red body with a row of windows on a magenta key colour.
inline forms::PicturePtr vehicle() {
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
inline void addTrains(forms::Form& view, int count) {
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

// The views a player looks at while the game runs: the platform, the office, the two signal
// boxes (St.2 also scrolled to the far end of its overview), and the timetable grid over the
// office.
enum class View { Platform, Office, St1, St2, St2Overview, Grid };
inline const char* viewName(View v) {
    static const char* const names[] = {"platform", "office", "St.1", "St.2", "St.2 overview", "grid"};
    return names[int(v)];
}

// The program's windows made afresh on `app` with view `v` shown, the clock at `speed` (no
// neighbour's call slows it to 1) and `trains` moving trains on the view. Run as an event of the
// screen, as the program's start is.
inline void showView(forms::Application& app, const std::string& speed, int trains, View v = View::Platform) {
    lorenov::resetProgramState();
    lorenov::registerHandlers();
    lorenov::createWindows(app);
    forms::Form* view = A5;
    switch (v) {
        case View::Platform: break;
        case View::Office: view = A6; break;
        case View::St1: view = A7; break;
        case View::St2: view = A8; break;
        case View::St2Overview:
            view = A8;
            A8->Frame.B4->setPosition(A8->Frame.B4->max());
            break;
        case View::Grid: view = A6; break;
    }
    view->show();
    if (v == View::Grid) A2->show();
    A1->Rychlost->setText(speed);
    A1->KodRychTel->setChecked(false);
    addTrains(*view, trains);
}

}  // namespace bench
