#pragma once
// A window: a control at the top of a tree, owning every control built from its layout.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control.h"

namespace forms {

enum class BorderStyle { None, Single, Sizeable, Dialog };
enum class WindowState { Normal, Maximized, Minimized };
enum class FormPosition { Designed, DesktopCenter, ScreenCenter };

class Form : public Control {
public:
    Form(Application& app, std::string name);
    ~Form() override;

    Application& app() const { return app_; }
    const std::string& className() const { return className_; }
    void setClassName(std::string c) { className_ = std::move(c); }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    bool systemMenu() const { return systemMenu_; }
    void setSystemMenu(bool v) { set(systemMenu_, v); }
    bool minimizeBox() const { return minimizeBox_; }
    void setMinimizeBox(bool v) { set(minimizeBox_, v); }
    bool maximizeBox() const { return maximizeBox_; }
    void setMaximizeBox(bool v) { set(maximizeBox_, v); }
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    FormPosition position() const { return position_; }
    void setPosition(FormPosition p) { set(position_, p); }
    // Whether the form sees keys before its focused control.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { set(keyPreview_, v); }

    // Frame metrics: the client area lies inside the frame.
    int frameWidth() const;       // left and right border each
    int captionHeight() const;    // title bar plus top border
    int clientWidth() const { return width() - 2 * frameWidth(); }
    int clientHeight() const { return height() - captionHeight() - frameWidth(); }
    void setClientSize(int w, int h);

    void show();
    void hide();
    void setVisible(bool v) override { v ? show() : hide(); }
    // Closing runs onClose; the default action hides the form, and closing the main form ends
    // the program.
    void close();
    // Centre on the screen: ((screen width - width) div 2, (screen height - height) div 2).
    void centerOnScreen();

    // The focused text control, if any.
    Control* activeControl() const { return activeControl_; }
    void setActiveControl(Control* c);

    NotifyEvent onCreate, onShow, onHide, onResize, onActivate;
    // The pointer left the window: it went onto another window, the desktop or off the screen.
    NotifyEvent onMouseLeave;
    CloseEvent onClose;
    WheelEvent onMouseWheel;

    // Controls by name; nullptr when absent.
    Control* find(const std::string& name) const;
    // Every control in creation (and so z-) order.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    template <class T>
    T* add(const std::string& name, Control* parent = nullptr) {
        auto c = std::make_unique<T>(this, name);
        T* raw = c.get();
        adopt(std::move(c), parent);
        return raw;
    }
    void adopt(std::unique_ptr<Control> c, Control* parent);

    // Runs when the layout is built: starts the timers stored as on, then onCreate.
    void created();
    // A maximised form takes the screen's size now, shown or not, and its resize handler runs as it
    // would when the form is first shown (or, after that, when its size changed); showing it later
    // at that size lays out nothing again. Other forms are left as they are.
    void fitToScreen();

    // The controls whose look changed since the last call (the form itself among them when its
    // own properties changed), each once, in the order of their first change.
    std::vector<Control*> takeChanges();
    // A number that changes with every change of the look of the form or of any of its controls,
    // and is never given twice (across forms too): while it stays the same, nothing of the form
    // has changed, so what was read from it holds.
    uint64_t version() const { return version_; }

protected:
    void boundsChanged() override;

private:
    void firstResize();
    Application& app_;
    std::string className_, caption_;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    WindowState windowState_ = WindowState::Normal;
    FormPosition position_ = FormPosition::Designed;
    bool systemMenu_ = true, minimizeBox_ = false, maximizeBox_ = false, keyPreview_ = false;
    Control* activeControl_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    int lastW_ = -1, lastH_ = -1;
    bool resizeFired_ = false;
    bool destroying_ = false;
    std::vector<Control*> changes_;
    uint64_t version_;
    static inline uint64_t versions_ = 0;
    friend class Application;
    friend class Control;
};

}  // namespace forms
