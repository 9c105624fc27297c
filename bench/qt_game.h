#pragma once
// What the benchmarks of the program's real window share: Qt (on the offscreen platform unless
// QT_QPA_PLATFORM names another), the program's windows started as the program starts them, the
// game a player plays in them (bench/window_game.steps: a game at speed 1024 in which the
// automatic signalman of St.2 lets train 2601 in), the views the player looks at meanwhile, and
// the game clock's reading.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program.h"
#include "core/windows.h"
#include "forms/audio/sdl_sound.h"
#include "forms/form.h"
#include "forms/headless/steps.h"
#include "measure.h"
#include "screen_driver.h"

namespace bench {

// Qt's application, in the bundled data directory, which the program takes for its data directory
// when started there as a player starts it.
inline QApplication& qtApp(const char* name) {
    if (chdir((std::string(LORENOV_SOURCE_DIR) + "/data").c_str()) != 0) std::abort();
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: at exit, after Qt's own globals are gone, its destructor would crash.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The program's sound, SDL's mixer, on SDL's dummy output unless SDL_AUDIODRIVER names another:
// the mixer runs and costs what it costs in a player's program, with no sound card needed. One
// for the process, opened once.
inline forms::SdlSoundSystem& programSound() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static forms::SdlSoundSystem* sound = [] {
        auto* s = new forms::SdlSoundSystem;
        s->openInBackground();
        return s;
    }();
    return *sound;
}

// The game clock in seconds of the day, from the cells of the state window.
inline int64_t clockSeconds() {
    return std::atoll(A1->Hodina->line(0).c_str()) * 3600 + std::atoll(A1->Minuta->line(0).c_str()) * 60 +
           std::atoll(A1->Sekunda->text().c_str());
}

// The game's steps, from bench/window_game.steps.
inline std::string gameSteps() {
    std::ifstream file(std::string(LORENOV_SOURCE_DIR) + "/bench/window_game.steps");
    std::stringstream script;
    script << file.rdbuf();
    return script.str();
}

// Train 2601 stands at track 3, where the game lets it in.
inline bool trainStands() { return A1->Kolej3->text() == "2601" && !A1->TimerVlakBOd->on(); }

// The views a player looks at while the game runs, each reached by its key from the office: the
// platform (F5), the office, St.1 (F6), St.2's desk (F7), St.2's track overview (F7 twice), and
// the timetable grid over the office (F4).
enum class View { Platform, Office, St1, St2, St2Overview, Grid };
inline const char* viewName(View v) {
    static const char* const names[] = {"platform", "office", "St.1", "St.2", "St.2 overview", "grid"};
    return names[int(v)];
}
inline const char* viewKeys(View v) {
    static const char* const keys[] = {"key F5", "", "key F6", "key F7", "key F7 key F7", "key F4"};
    return keys[int(v)];
}

// The steps driven by real time: `advance` lets the event loop run for that long.
class RealTimeDriver : public viewshot::ScreenInput {
public:
    using ScreenInput::ScreenInput;
    void advance(int64_t ms) override {
        QEventLoop loop;
        QTimer::singleShot(int(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    bool shot(const std::string&) override { return false; }
};

// The steps driven by a virtual clock that `advance` moves, the window's due timers run every
// millisecond of it.
class VirtualTimeDriver : public viewshot::ScreenInput {
public:
    VirtualTimeDriver(forms::Application& app, forms::qt::Screen& screen, int64_t& clock) : ScreenInput(app, screen), clock_(clock) {}
    void advance(int64_t ms) override {
        for (int64_t t = 0; t < ms; ++t) {
            ++clock_;
            screen().runDueTimers();
        }
    }
    bool shot(const std::string&) override { return false; }

private:
    int64_t& clock_;
};

}  // namespace bench
