#pragma once
// Handlers by name. A layout binds an event of a control to a handler name ("HodinyTimer"); the
// subsystem that implements it registers it under its window class ("TA1.HodinyTimer"). Building a
// form fails with a clear text when a bound handler is missing or has the wrong shape, so a
// misspelled name is caught by the first test that creates the window.
//
// A family of controls (the levers of a frame, the keys of a key block) binds one handler name on
// the family in its layout; the subsystem registers it once as a member handler, which receives
// the member's index in the family (0 for the first) before the event's own arguments. A member
// that is an array per index (the vehicle slots of each track) binds an element handler, told the
// index and the element's place in the array.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "control.h"

namespace forms {

using AnyHandler = std::variant<NotifyEvent, MouseEvent, MouseMoveEvent, KeyEvent, KeyPressEvent, WheelEvent, CloseEvent>;

// A handler of every member of a family: it makes the member's handler from its index.
using MemberHandler = std::function<AnyHandler(size_t index)>;
using MemberNotifyEvent = std::function<void(size_t index, Control& sender)>;
using MemberMouseEvent = std::function<void(size_t index, Control& sender, MouseButton button, Shift shift, int x, int y)>;
using MemberMouseMoveEvent = std::function<void(size_t index, Control& sender, Shift shift, int x, int y)>;
// A handler of every element of an array member of a family: it makes the element's handler.
using ElementHandler = std::function<AnyHandler(size_t index, size_t element)>;
using ElementNotifyEvent = std::function<void(size_t index, size_t element, Control& sender)>;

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

    // Member handlers, bound on a family.
    void onMember(const std::string& name, MemberHandler make) { members_[name] = std::move(make); }
    void onMemberNotify(const std::string& name, MemberNotifyEvent h) {
        onMember(name, [h](size_t i) { return AnyHandler(NotifyEvent([h, i](Control& c) { h(i, c); })); });
    }
    void onMemberMouse(const std::string& name, MemberMouseEvent h) {
        onMember(name, [h](size_t i) {
            return AnyHandler(MouseEvent([h, i](Control& c, MouseButton b, Shift s, int x, int y) { h(i, c, b, s, x, y); }));
        });
    }
    void onMemberMouseMove(const std::string& name, MemberMouseMoveEvent h) {
        onMember(name, [h](size_t i) { return AnyHandler(MouseMoveEvent([h, i](Control& c, Shift s, int x, int y) { h(i, c, s, x, y); })); });
    }

    // Element handlers, bound on an array member of a family.
    void onElement(const std::string& name, ElementHandler make) { elements_[name] = std::move(make); }
    void onElementNotify(const std::string& name, ElementNotifyEvent h) {
        onElement(name, [h](size_t i, size_t e) { return AnyHandler(NotifyEvent([h, i, e](Control& c) { h(i, e, c); })); });
    }

    const AnyHandler* find(const std::string& name) const {
        auto it = map_.find(name);
        return it == map_.end() ? nullptr : &it->second;
    }
    const MemberHandler* findMember(const std::string& name) const {
        auto it = members_.find(name);
        return it == members_.end() ? nullptr : &it->second;
    }
    const ElementHandler* findElement(const std::string& name) const {
        auto it = elements_.find(name);
        return it == elements_.end() ? nullptr : &it->second;
    }
    bool has(const std::string& name) const { return map_.count(name) != 0 || members_.count(name) != 0 || elements_.count(name) != 0; }
    // Every registered name, of single, member and element handlers.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [name, h] : map_) out.push_back(name);
        for (auto& [name, h] : members_) out.push_back(name);
        for (auto& [name, h] : elements_) out.push_back(name);
        return out;
    }
    void clear() {
        map_.clear();
        members_.clear();
        elements_.clear();
    }

private:
    std::map<std::string, AnyHandler> map_;
    std::map<std::string, MemberHandler> members_;
    std::map<std::string, ElementHandler> elements_;
};

}  // namespace forms
