// viewshot: renders the program's windows to PNG files after a script of steps, so that a
// developer can look at a view, a lamp or a desk in any state without playing up to it.
//
//   viewshot [-s WxH] STEP...
//     show A6            shows a window (and hides the other views and the menu window A0)
//     set A1.C06=Volno   writes a cell: number, text, memo lines ("a|b|c"), check box (0/1)
//     advance 1500       lets this many milliseconds of virtual time pass
//     key F5 | key p     a key as the player presses it (F1..F12, Esc, Enter, Left..Down, a letter)
//     click X Y          a left click at a point of the screen
//     move X Y           the pointer moves to a point of the screen
//     shot out.png       saves the screen as it is now
//
// It runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; sound is silent.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/headless/fake_sound.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "viewshot: %s\n", why.c_str());
    return 2;
}

forms::Control* controlAt(forms::Application& app, const std::string& path) {
    auto dot = path.find('.');
    if (dot == std::string::npos) return nullptr;
    forms::Form* f = app.findForm(path.substr(0, dot));
    return f ? f->find(path.substr(dot + 1)) : nullptr;
}

bool writeCell(forms::Control* c, const std::string& value) {
    if (auto* s = dynamic_cast<forms::SpinEdit*>(c)) {
        s->setValue(std::strtoll(value.c_str(), nullptr, 10));
    } else if (auto* m = dynamic_cast<forms::Memo*>(c)) {
        std::string lines = value;
        for (char& ch : lines) if (ch == '|') ch = '\n';
        m->setText(lines);
    } else if (auto* t = dynamic_cast<forms::TextControl*>(c)) {
        t->setText(value);
    } else if (auto* b = dynamic_cast<forms::CheckBox*>(c)) {
        b->setChecked(value == "1");
    } else if (auto* l = dynamic_cast<forms::ListBox*>(c)) {
        l->setItemIndex(std::atoi(value.c_str()));
    } else {
        return false;
    }
    return true;
}

int qtKey(const std::string& k, QString& text) {
    if (k.size() > 1 && k[0] == 'F') return Qt::Key_F1 + std::atoi(k.c_str() + 1) - 1;
    if (k == "Esc") return Qt::Key_Escape;
    if (k == "Enter") return Qt::Key_Return;
    if (k == "Left") return Qt::Key_Left;
    if (k == "Right") return Qt::Key_Right;
    if (k == "Up") return Qt::Key_Up;
    if (k == "Down") return Qt::Key_Down;
    text = QString::fromUtf8(k.c_str());
    return text.isEmpty() ? 0 : int(text.toUpper()[0].unicode());
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    forms::qt::nameRuntimeDirectory();
    QApplication qapp(argc, argv);
    int width = 1024, height = 768, i = 1;
    if (argc > 2 && std::string(argv[1]) == "-s") {
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return fail("size is WxH");
        i = 3;
    }
    std::vector<std::string> args(argv + i, argv + argc);
    if (args.empty()) return fail("no steps; see the top of viewshot.cpp");

    int64_t clock = 0;
    forms::FakeSoundSystem sound([&] { return clock; });
    forms::Application app(&sound);
    app.setTitle(lorenov::Title);
    app.setScreenSize(width, height);
    forms::qt::Screen screen(app, [&] { return clock; });
    screen.resize(width, height);
    screen.setMaxLogicalSize(lorenov::MaxScreenWidth, lorenov::MaxScreenHeight);
    screen.runEvent([&] { lorenov::startProgram(app); });
    screen.show();

    auto send = [&](QEvent::Type type, int x, int y) {
        QPointF p(x, y);
        Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        QMouseEvent e(type, p, screen.mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(&screen, &e);
    };

    for (size_t a = 0; a < args.size(); ++a) {
        const std::string& step = args[a];
        auto next = [&]() -> std::string { return a + 1 < args.size() ? args[++a] : std::string(); };
        if (step == "show") {
            std::string name = next();
            forms::Form* f = app.findForm(name);
            if (!f) return fail("no window " + name);
            screen.runEvent([&] {
                for (const char* v : {"A0", "A5", "A6", "A7", "A8"})
                    if (forms::Form* o = app.findForm(v); o && o != f) o->hide();
                f->show();
            });
        } else if (step == "set") {
            std::string s = next();
            auto eq = s.find('=');
            if (eq == std::string::npos) return fail("set takes Window.Control=value");
            forms::Control* c = controlAt(app, s.substr(0, eq));
            if (!c) return fail("no control " + s.substr(0, eq));
            bool ok = true;
            screen.runEvent([&] { ok = writeCell(c, s.substr(eq + 1)); });
            if (!ok) return fail(s.substr(0, eq) + " holds no value");
        } else if (step == "advance") {
            int64_t ms = std::atoll(next().c_str());
            // Step in small slices, as the real clock would, so that frames and timers interleave.
            for (int64_t t = 0; t < ms; t += 10) {
                clock += std::min<int64_t>(10, ms - t);
                screen.runDueTimers();
            }
        } else if (step == "key") {
            QString text;
            int k = qtKey(next(), text);
            if (!k) return fail("key takes a name");
            QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
            QApplication::sendEvent(&screen, &down);
            QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text);
            QApplication::sendEvent(&screen, &up);
        } else if (step == "click" || step == "move") {
            int x = std::atoi(next().c_str()), y = std::atoi(next().c_str());
            if (step == "move") {
                send(QEvent::MouseMove, x, y);
            } else {
                send(QEvent::MouseButtonPress, x, y);
                send(QEvent::MouseButtonRelease, x, y);
            }
        } else if (step == "shot") {
            std::string out = next();
            screen.sync();
            if (!screen.renderToImage().save(QString::fromStdString(out), "PNG")) return fail("cannot write " + out);
            std::printf("viewshot: saved %s\n", out.c_str());
        } else {
            return fail("unknown step " + step);
        }
    }
    for (const forms::Message& m : app.messages()) std::printf("viewshot: message box: %s (x%d)\n", m.text.c_str(), m.count);
    return 0;
}
