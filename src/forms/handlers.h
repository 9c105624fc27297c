#pragma once
// Handlers by name. A layout binds an event of a control to a handler name ("HodinyTimer"); the
// subsystem that implements it registers it under its window class ("TA1.HodinyTimer"). Building a
// form fails with a clear text when a bound handler is missing or has the wrong shape, so a
// misspelled name is caught by the first test that creates the window.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "control.h"

namespace forms {

using AnyHandler = std::variant<NotifyEvent, MouseEvent, MouseMoveEvent, KeyEvent, KeyPressEvent, WheelEvent, CloseEvent>;

class HandlerRegistry {
public:
    static HandlerRegistry& global();

    void onNotify(const std::string& name, NotifyEvent h) { map_[name] = std::move(h); }
    void onMouse(const std::string& name, MouseEvent h) { map_[name] = std::move(h); }
    void onMouseMove(const std::string& name, MouseMoveEvent h) { map_[name] = std::move(h); }
    void onKey(const std::string& name, KeyEvent h) { map_[name] = std::move(h); }
    void onKeyPress(const std::string& name, KeyPressEvent h) { map_[name] = std::move(h); }
    void onWheel(const std::string& name, WheelEvent h) { map_[name] = std::move(h); }
    void onClose(const std::string& name, CloseEvent h) { map_[name] = std::move(h); }

    const AnyHandler* find(const std::string& name) const {
        auto it = map_.find(name);
        return it == map_.end() ? nullptr : &it->second;
    }
    bool has(const std::string& name) const { return map_.count(name) != 0; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [name, h] : map_) out.push_back(name);
        return out;
    }
    void clear() { map_.clear(); }

private:
    std::map<std::string, AnyHandler> map_;
};

}  // namespace forms
