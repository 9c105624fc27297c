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
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "viewshot: %s\n", why.c_str());
    return 2;
}

// The steps carried out through the real window: its events, its clock and its renderer.
class ScreenDriver : public forms::headless::StepDriver {
public:
    ScreenDriver(forms::Application& app, forms::qt::Screen& screen, forms::FakeSoundSystem& sound, int64_t& clock)
        : app_(app), screen_(screen), sound_(sound), clock_(clock) {}
    forms::Application& app() override { return app_; }
    void run(const std::function<void()>& action) override { screen_.runEvent(action); }
    void advance(int64_t ms) override {
        // Small slices, as the real clock would pass, so that frames and timers interleave.
        for (int64_t t = 0; t < ms; t += 10) {
            clock_ += std::min<int64_t>(10, ms - t);
            screen_.runDueTimers();
        }
    }
    void key(uint16_t vk, uint8_t ch) override {
        const QString text = ch ? QString(QChar(ch)) : QString();
        const int k = qtKey(vk, ch);
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(&screen_, &down);
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(&screen_, &up);
    }
    // A plain character comes as a key with its text, as the keyboard gives it; a letter with its
    // accent as the input method commits it once the dead key and the letter are composed.
    void typeChar(const std::string& utf8) override {
        const QString text = QString::fromStdString(utf8);
        if (utf8.size() > 1) {
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QApplication::sendEvent(&screen_, &composed);
            return;
        }
        const int k = int(text.at(0).toUpper().unicode());
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(&screen_, &down);
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(&screen_, &up);
    }
    void click(int x, int y) override {
        press(x, y);
        release(x, y);
    }
    void dblClick(int x, int y) override {
        click(x, y);
        held_ = true;
        send(QEvent::MouseButtonDblClick, x, y);
        release(x, y);
    }
    void press(int x, int y) override {
        held_ = true;
        send(QEvent::MouseButtonPress, x, y);
    }
    void release(int x, int y) override {
        held_ = false;
        send(QEvent::MouseButtonRelease, x, y);
    }
    void move(int x, int y) override { send(QEvent::MouseMove, x, y); }
    bool shot(const std::string& file) override {
        screen_.sync();
        if (!screen_.renderToImage().save(QString::fromStdString(file), "PNG")) return false;
        std::printf("viewshot: saved %s\n", file.c_str());
        std::string played;
        for (const std::string& line : sound_.log())
            if (line.starts_with("play ")) played += (played.empty() ? "" : ", ") + line.substr(5);
        if (!played.empty()) std::printf("viewshot: sounds played before it: %s\n", played.c_str());
        sound_.clearLog();
        return true;
    }

private:
    // The Qt key of a virtual key the steps name.
    static int qtKey(uint16_t vk, uint8_t ch) {
        namespace v = forms::vk;
        if (vk >= v::F1 && vk <= v::F12) return Qt::Key_F1 + (vk - v::F1);
        switch (vk) {
            case v::Escape: return Qt::Key_Escape;
            case v::Return: return Qt::Key_Return;
            case v::Left: return Qt::Key_Left;
            case v::Up: return Qt::Key_Up;
            case v::Right: return Qt::Key_Right;
            case v::Down: return Qt::Key_Down;
            default: return ch ? int(QChar(ch).toUpper().unicode()) : int(vk);
        }
    }
    // The steps name points of the logical screen; the window may draw it scaled up or zoomed.
    void send(QEvent::Type type, int x, int y) {
        const QPointF p = screen_.toWindow(QPoint(x, y));
        Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        Qt::MouseButtons held = held_ ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        QMouseEvent e(type, p, screen_.mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(&screen_, &e);
    }

    forms::Application& app_;
    forms::qt::Screen& screen_;
    forms::FakeSoundSystem& sound_;
    int64_t& clock_;
    bool held_ = false;  // the left button is down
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
