// The program: one full-screen window that draws the system's windows, SDL sound, and the
// application running the windows until the main one closes. The data directory is the working
// directory at start.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "app/program.h"
#include "platform/application.h"
#include "platform/audio/sdl_sound.h"
#include "platform/qt/screen.h"

namespace {

// HlavniProgram: the program body. Initialises the application, sets the title, creates the ten
// windows in their order and runs the event loop until the main window closes.
int HlavniProgram(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(lorenov::Title));

    forms::SdlSoundSystem sound;
    forms::Application app(&sound);
    app.setTitle(lorenov::Title);
    // The screen is known before any window exists: the windows size and centre themselves on it.
    QSize screen(1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->size();
    app.setScreenSize(screen.width(), screen.height());

    forms::qt::Screen window(app);
    QObject::connect(&window, &forms::qt::Screen::quitRequestedSignal, &qapp, &QApplication::quit, Qt::QueuedConnection);
    window.resize(screen);
    // A screen larger than the views' canvases allow is shown as a smaller one scaled up; this also
    // gives the application that logical screen's size.
    window.setMaxLogicalSize(lorenov::MaxScreenWidth, lorenov::MaxScreenHeight);

    // The windows are built and shown inside the dispatcher: a failure while building one is shown
    // in a message box instead of ending the program.
    window.runEvent([&] {
        lorenov::registerHandlers();
        lorenov::createWindows(app);
        if (forms::Form* main = app.mainForm()) main->show();
    });
    window.showFullScreen();
    window.sync();
    if (app.terminated()) return 0;
    return qapp.exec();
}

}  // namespace

int main(int argc, char** argv) { return HlavniProgram(argc, argv); }
