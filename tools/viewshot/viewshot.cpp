// viewshot: renders the program's windows to PNG files after a script of steps, so that a
// developer can look at a view, a lamp or a desk in any state without playing up to it.
//
//   viewshot [-s WxH] [-f SCRIPT] STEP...
//
// The steps are the platform's step language (src/forms/headless/steps.h: show, set, advance,
// until, expect, key, type, click, dblclick, press, move, release, drag, shot), which the tests
// speak too; those of a script file run first.
// It runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; sound is silent, but
// every picture saved is followed by the sounds the game played since the one before.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/qt_start.h"
#include "forms/application.h"
#include "forms/headless/fake_sound.h"
#include "forms/headless/steps.h"
#include "forms/qt/screen.h"
#include "forms/qt/session.h"
#include "screen_driver.h"

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "viewshot: %s\n", why.c_str());
    return 2;
}

// The steps carried out through the real window: its events, its clock and its renderer.
class ScreenDriver : public viewshot::ScreenInput {
public:
    ScreenDriver(forms::Application& app, forms::qt::Screen& screen, forms::FakeSoundSystem& sound, int64_t& clock)
        : ScreenInput(app, screen), sound_(sound), clock_(clock) {}
    void advance(int64_t ms) override {
        // Small slices, as the real clock would pass, so that frames and timers interleave.
        for (int64_t t = 0; t < ms; t += 10) {
            clock_ += std::min<int64_t>(10, ms - t);
            screen().runDueTimers();
        }
    }
    bool shot(const std::string& file) override {
        screen().sync();
        if (!screen().renderToImage().save(QString::fromStdString(file), "PNG")) return false;
        std::printf("viewshot: saved %s\n", file.c_str());
        std::string played;
        for (const std::string& line : sound_.log())
            if (line.starts_with("play ")) played += (played.empty() ? "" : ", ") + line.substr(5);
        if (!played.empty()) std::printf("viewshot: sounds played before it: %s\n", played.c_str());
        sound_.clearLog();
        return true;
    }

private:
    forms::FakeSoundSystem& sound_;
    int64_t& clock_;
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    forms::qt::nameRuntimeDirectory();
    QApplication qapp(argc, argv);
    int width = 1024, height = 768, i = 1;
    std::vector<std::string> args;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        const std::string option = argv[i];
        if (option == "-s") {
            if (std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return fail("size is WxH");
        } else if (option == "-f") {
            std::ifstream file(argv[i + 1]);
            if (!file) return fail(std::string("cannot read ") + argv[i + 1]);
            std::stringstream script;
            script << file.rdbuf();
            try {
                args = forms::headless::scriptWords(script.str());
            } catch (const forms::headless::StepError& e) {
                return fail(e.what());
            }
        } else {
            return fail("no option " + option);
        }
    }
    args.insert(args.end(), argv + i, argv + argc);
    if (args.empty()) return fail("no steps; see src/forms/headless/steps.h");

    int64_t clock = 0;
    forms::FakeSoundSystem sound([&] { return clock; });
    forms::Application app(&sound);
    lorenov::prepareApplication(app, QSize(width, height));
    forms::qt::Screen screen(app, [&] { return clock; });
    lorenov::startProgramIn(app, screen, QSize(width, height));
    screen.show();

    ScreenDriver driver(app, screen, sound, clock);
    try {
        forms::headless::runSteps(driver, args);
    } catch (const forms::headless::StepError& e) {
        return fail(e.what());
    }
    for (const forms::Message& m : app.messages()) std::printf("viewshot: message box: %s (x%d)\n", m.text.c_str(), m.count);
    return 0;
}
