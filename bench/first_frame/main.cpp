// The program's start as main.cpp makes it (Qt, SDL sound, the application, the full-screen window,
// the program's start sequence), ending at its first frame: when the window has painted once, the
// process writes the monotonic time in nanoseconds on stdout and quits. bench_qt_startup starts it
// and measures from before the process exists to that line.
#include <QApplication>
#include <cstdio>
#include <ctime>

#include "app/qt_start.h"
#include "forms/application.h"
#include "forms/audio/sdl_sound.h"
#include "forms/qt/screen.h"
#include "forms/qt/session.h"

namespace {

class FirstFrame : public forms::qt::Screen {
public:
    using Screen::Screen;

protected:
    void paintEvent(QPaintEvent* e) override {
        Screen::paintEvent(e);
        if (reported_) return;
        reported_ = true;
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    forms::qt::nameRuntimeDirectory();
    QApplication qapp(argc, argv);
    forms::SdlSoundSystem sound;
    forms::Application app(&sound);
    const QSize screen = lorenov::primaryScreenSize();
    lorenov::prepareApplication(app, screen);
    FirstFrame window(app);
    lorenov::startScreenIn(app, window, screen);
    std::jthread decoder;
    lorenov::showFullScreen(app, window, decoder, [&] { sound.openInBackground(); });
    return qapp.exec();
}
