/*
 * Starts the game in a Qt window and puts off whatever the first frame does not need.
 * HlavniProgram gives the application its title and screen size, builds the start screen inside
 * the window's dispatcher, shows the window and enters the event loop. The remaining windows, the
 * sound output and picture decoding hang on a first-frame callback that showFullScreen sets up.
 * startProgramIn is the undivided variant, building every window in one go.
 */
#include "app/qt_start.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <string>

#include "app/program.h"
#include "forms/audio/sdl_sound.h"
#include "forms/layout.h"
#include "forms/qt/first_frame.h"
#include "forms/qt/session.h"

namespace lorenov {

QSize primaryScreenSize() {
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->size();
    return {1024, 768};
}

void prepareApplication(forms::Application& app, QSize size) {
    app.setTitle(Title);
    app.setScreenSize(size.width(), size.height());
}

void startProgramIn(forms::Application& app, forms::qt::Screen& window, QSize size) {
    window.resize(size);
    // The limit must be set before the event below runs, because the program's windows lay
    // themselves out on the logical screen while being built.
    window.setMaxLogicalSize(MaxScreenWidth, MaxScreenHeight);
    window.runEvent([&app] { startProgram(app); });
}

void startScreenIn(forms::Application& app, forms::qt::Screen& window, QSize size) {
    window.resize(size);
    window.setMaxLogicalSize(MaxScreenWidth, MaxScreenHeight);
    window.runEvent([&app] {
        createStartScreen(app);
        if (forms::Form* main = app.mainForm()) main->show();
    });
}

bool showFullScreen(forms::Application& app, forms::qt::Screen& window, std::jthread& decoder,
                    const std::function<void()>& afterFirstFrame, const std::function<void()>& firstFrameShown) {
    window.showFullScreen();
    window.sync();
    if (app.terminated()) return false;
    // Both functions are captured by copy, since the caller's may be temporaries gone before the
    // first frame; app, window and decoder are held by reference and must outlive the callback.
    forms::qt::afterFirstFrame(window, [&app, &window, &decoder, afterFirstFrame, firstFrameShown] {
        if (firstFrameShown) firstFrameShown();
        window.runEvent([&app] { createOtherWindows(app); });
        afterFirstFrame();
        decoder = forms::decodeOnWorker(forms::embeddedPicturesToDecode());
    });
    return true;
}

namespace {

// The window icon, drawn by the artwork generator: its key colour (the bottom-left pixel) is
// left out, as in every transparent picture of the program.
QIcon windowIcon() {
    QImage img(QStringLiteral(":/Ikona.bmp"));
    if (img.isNull()) return {};
    // With ARGB32, setPixel takes a colour instead of a palette index, and the alpha of 0 written
    // below is kept.
    img = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == key) img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QIcon(QPixmap::fromImage(img));
}

}  // namespace

int HlavniProgram(int argc, char** argv, const std::function<void()>& firstFrameShown) {
    forms::qt::nameRuntimeDirectory();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(Title));
    QApplication::setWindowIcon(windowIcon());

    // Locals are destroyed in reverse order: the decoder thread is joined first, then the window,
    // the application and the sound system go.
    forms::SdlSoundSystem sound;
    forms::Application app(&sound);
    const QSize screen = primaryScreenSize();
    prepareApplication(app, screen);
    forms::qt::Screen window(app);
    // Queued, so that a quit requested before exec runs is delivered once the loop is running; a
    // direct quit would have no effect then.
    QObject::connect(&window, &forms::qt::Screen::quitRequestedSignal, &qapp, &QApplication::quit, Qt::QueuedConnection);
    startScreenIn(app, window, screen);
    // The game plays on in silence without a sound output, and one line says so.
    std::jthread decoder;
    const bool running = showFullScreen(
        app, window, decoder,
        [&] {
            sound.openInBackground([](const std::string& reason) {
                std::fprintf(stderr, "%s: no sound output (%s); the game runs silent.\n", Title, reason.c_str());
            });
        },
        firstFrameShown);
    if (!running) return 0;
    return qapp.exec();
}

}  // namespace lorenov
