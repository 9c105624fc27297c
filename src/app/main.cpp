// The program: one full-screen window that draws the program's windows, SDL sound, and the
// application running the windows until the main one closes. The data directory is the working
// directory at start.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "app/program.h"
#include "app/qt_start.h"
#include "forms/application.h"
#include "forms/audio/sdl_sound.h"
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
    const QSize screen = lorenov::primaryScreenSize();
    lorenov::prepareApplication(app, screen);
    forms::qt::Screen window(app);
    QObject::connect(&window, &forms::qt::Screen::quitRequestedSignal, &qapp, &QApplication::quit, Qt::QueuedConnection);
    lorenov::startScreenIn(app, window, screen);
    // The game plays on in silence without a sound output, and one line says so.
    std::jthread decoder;
    const bool running = lorenov::showFullScreen(app, window, decoder, [&] {
        sound.openInBackground([](const std::string& reason) {
            std::fprintf(stderr, "%s: no sound output (%s); the game runs silent.\n", lorenov::Title, reason.c_str());
        });
    });
    if (!running) return 0;
    return qapp.exec();
}

}  // namespace

int main(int argc, char** argv) { return HlavniProgram(argc, argv); }
