#include "app/qt_start.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/program.h"
#include "forms/layout.h"
#include "forms/qt/first_frame.h"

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
                    const std::function<void()>& afterFirstFrame) {
    window.showFullScreen();
    window.sync();
    if (app.terminated()) return false;
    forms::qt::afterFirstFrame(window, [&app, &window, &decoder, afterFirstFrame] {
        window.runEvent([&app] { createOtherWindows(app); });
        afterFirstFrame();
        decoder = forms::decodeOnWorker(forms::embeddedPicturesToDecode());
    });
    return true;
}

}  // namespace lorenov
