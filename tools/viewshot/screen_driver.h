#pragma once
// The step language's input given to the real window: keys, typed text and the left button sent
// to the Qt window as its events, at points of the logical screen (the window may draw it scaled
// up or zoomed). What passes for time between the steps, and the pictures, are left to the user:
// viewshot moves a virtual clock and saves pictures, the window's benchmarks let real time pass.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

#include "forms/application.h"
#include "forms/headless/steps.h"
#include "forms/qt/screen.h"

namespace viewshot {

class ScreenInput : public forms::headless::StepDriver {
public:
    ScreenInput(forms::Application& app, forms::qt::Screen& screen) : app_(app), screen_(screen) {}
    forms::Application& app() override { return app_; }
    void run(const std::function<void()>& action) override { screen_.runEvent(action); }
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

protected:
    forms::qt::Screen& screen() { return screen_; }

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
    bool held_ = false;  // the left button is down
};

}  // namespace viewshot
