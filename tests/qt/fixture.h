#pragma once
// A screen over an application on a clock the test moves, and real Qt input events sent to it.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

#include "forms/application.h"
#include "forms/qt/screen.h"

namespace forms::qt::testing {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        app.setScreenSize(800, 600);
        screen = std::make_unique<Screen>(app, [this] { return clock; });
        screen->resize(800, 600);
        screen->show();
    }

    // A framed window built in code, shown, at (left, top) with the given client size.
    Form* window(const std::string& name, int left, int top, int w, int h, Color color) {
        auto f = std::make_unique<Form>(app, name);
        Form* raw = f.get();
        raw->setBorderStyle(BorderStyle::Single);
        raw->setCaption(name);
        raw->setClientSize(w, h);
        raw->setLeft(left);
        raw->setTop(top);
        raw->setColor(color);
        app.addForm(std::move(f));
        return raw;
    }

    // A point of a form's client area on the screen.
    QPoint at(const Form& f, int x, int y) const {
        QRect c = geometry::clientRect(f);
        return QPoint(c.left() + x, c.top() + y);
    }
    QPoint at(const Control& c, int x, int y) const { return at(*c.form(), c.absLeft() + x, c.absTop() + y); }

    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        Qt::MouseButtons held = (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) ? Qt::NoButton : Qt::MouseButtons(b);
        if (type == QEvent::MouseMove) b = Qt::NoButton;
        QMouseEvent e(type, QPointF(p), QPointF(screen->mapToGlobal(p)), b, held, Qt::NoModifier);
        QApplication::sendEvent(screen.get(), &e);
    }
    void press(QPoint p) { mouse(QEvent::MouseButtonPress, p); }
    void release(QPoint p) { mouse(QEvent::MouseButtonRelease, p); }
    void click(QPoint p) {
        press(p);
        release(p);
    }
    void key(int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(screen.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, k, mods, text);
        QApplication::sendEvent(screen.get(), &up);
    }
    QColor pixel(QPoint p) { return screen->renderToImage().pixelColor(p); }

    int64_t clock = 0;
    Application app;
    std::unique_ptr<Screen> screen;
};

inline QColor q(Color c) { return QColor(c.r, c.g, c.b); }

}  // namespace forms::qt::testing
