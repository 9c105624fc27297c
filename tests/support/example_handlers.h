#pragma once
// The handlers of the example window TExample1: each records what it saw, in order, in
// exampleEvents(), so that a test can compare the order of mouse, click, change, key and timer
// events with the one the program's windows rely on.
#include <string>
#include <vector>

#include "forms/handlers.h"

namespace testing_support {

inline std::vector<std::string>& exampleEvents() {
    static std::vector<std::string> events;
    return events;
}

inline void registerExampleHandlers() {
    using namespace forms;
    auto& r = HandlerRegistry::global();
    auto log = [](std::string e) { exampleEvents().push_back(std::move(e)); };
    r.onMouse("TExample1.AnyMouseDown", [log](Control& s, MouseButton, Shift sh, int x, int y) {
        log("down " + s.name() + " " + std::to_string(x) + "," + std::to_string(y) + ((sh & DoubleClick) ? " dbl" : ""));
    });
    r.onMouse("TExample1.AnyMouseUp", [log](Control& s, MouseButton, Shift, int x, int y) {
        log("up " + s.name() + " " + std::to_string(x) + "," + std::to_string(y));
    });
    r.onNotify("TExample1.AnyClick", [log](Control& s) { log("click " + s.name()); });
    r.onNotify("TExample1.AnyDblClick", [log](Control& s) { log("dblclick " + s.name()); });
    r.onNotify("TExample1.AnyChange",
               [log](Control& s) { log("change " + s.name() + "=" + static_cast<TextControl&>(s).text()); });
    r.onNotify("TExample1.ClockTimer", [log](Control&) { log("tick"); });
    r.onKey("TExample1.FormKeyDown", [log](Control&, uint16_t& k, Shift) { log("form key " + std::to_string(k)); });
    r.onKey("TExample1.EditKeyDown", [log](Control&, uint16_t& k, Shift) { log("edit key " + std::to_string(k)); });
}

}  // namespace testing_support
