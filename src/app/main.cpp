// The program: one full-screen window that draws the system's windows, SDL sound, and the
// application running the windows until the main one closes. The data directory is the working
// directory at start.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <string>

#include "app/program.h"
#include "forms/application.h"
#include "forms/audio/sdl_sound.h"
#include "forms/layout.h"
#include "forms/qt/first_frame.h"
#include "forms/qt/screen.h"
#include "forms/qt/session.h"

namespace {

// The window icon, drawn by the artwork generator: its key colour (the bottom-left pixel) is
// left out, as in every transparent picture of the program.
QIcon windowIcon() {
    QImage img(QStringLiteral(":/Ikona.bmp"));
    if (img.isNull()) return {};
    img = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == key) img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QIcon(QPixmap::fromImage(img));
}

// HlavniProgram: the program body. Initialises the application, sets the title, creates the ten
// windows in their order and runs the event loop until the main window closes.
int HlavniProgram(int argc, char** argv) {
    forms::qt::nameRuntimeDirectory();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(lorenov::Title));
    QApplication::setWindowIcon(windowIcon());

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
    window.runEvent([&] { lorenov::startProgram(app); });
    window.showFullScreen();
    window.sync();
    if (app.terminated()) return 0;
    // What the first window does not need waits until it is drawn: the sound output opens (the
    // game plays on in silence without one, and one line says so), and the windows' pictures,
    // decoded when first drawn, are decoded ahead on a worker.
    std::jthread decoder;
    forms::qt::afterFirstFrame(window, [&] {
        sound.openInBackground([](const std::string& reason) {
            std::fprintf(stderr, "%s: no sound output (%s); the game runs silent.\n", lorenov::Title, reason.c_str());
        });
        decoder = forms::decodeOnWorker(forms::embeddedPicturesToDecode());
    });
    return qapp.exec();
}

}  // namespace

int main(int argc, char** argv) { return HlavniProgram(argc, argv); }
