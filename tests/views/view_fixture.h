#pragma once
// The program's ten windows on a 1024 x 768 screen, created as the program creates them, with
// all program-wide state (the views' keyboard state among it) as at program start.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/program.h"
#include "core/windows.h"
#include "forms/headless/harness.h"
#include "views/frame.h"

namespace viewtest {

using forms::headless::Harness;
using lorenov::views::View;

struct ViewInfo {
    View view;
    const char* window;
};
inline constexpr ViewInfo kAll[] = {{View::St2, "A8"}, {View::St1, "A7"}, {View::DK, "A6"}, {View::Peron, "A5"}};

class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        lorenov::resetProgramState();
        lorenov::createWindows(h.app());
        h.clearMessages();
    }
    void TearDown() override { lorenov::resetProgramState(); }

    forms::Form& view(const char* name) { return h.form(name); }
    // The frame of a view window by its name.
    static layouts::ViewFrame& frame(const std::string& window) {
        if (window == "A5") return A5->Frame;
        if (window == "A6") return A6->Frame;
        if (window == "A7") return A7->Frame;
        if (window == "A8") return A8->Frame;
        throw std::invalid_argument("no view " + window);
    }
    // The program lays every view out for the screen as it creates them. A view window as its
    // stored layout builds it, not yet laid out, put in the place of the program's: its first
    // showing lays it out.
    forms::Form& asStored(const char* name) {
        const std::string window = name;
        forms::Application& app = h.app();
        app.destroyForm(&view(name));
        if (window == "A5") return *app.createForm<layouts::TA5>();
        if (window == "A6") return *app.createForm<layouts::TA6>();
        if (window == "A7") return *app.createForm<layouts::TA7>();
        if (window == "A8") return *app.createForm<layouts::TA8>();
        throw std::invalid_argument("no view " + window);
    }
    // Shows a view as the program does: maximised, laid out for the screen.
    forms::Form& showView(const char* name) {
        forms::Form& f = view(name);
        f.show();
        return f;
    }
    forms::ScrollBar& bar(const std::string& window, const char* name) { return h.get<forms::ScrollBar>(window + "." + name); }
    forms::Control& ctl(const std::string& window, const char* name) { return h.control(window + "." + name); }
    std::string speed() { return A1->Rychlost->text(); }
    void setSpeed(const std::string& s) { A1->Rychlost->setText(s); }

    // A point of the window where the mouse lands on the canvas itself.
    bool canvasPoint(const char* window, int& x, int& y) {
        forms::Form& f = view(window);
        forms::Control* canvas = frame(window).D5;
        for (y = 40; y < f.clientHeight() - 40; y += 7)
            for (x = 40; x < f.clientWidth() - 40; x += 7)
                if (h.app().hitTest(f, x, y) == canvas) return true;
        return false;
    }

    Harness h{1024, 768};
};

}  // namespace viewtest
