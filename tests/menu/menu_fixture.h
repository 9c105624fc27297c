#pragma once
// The program from its start screen, on a screen of the test's size: "Start", the intro stepped
// by Enter, and the layout phase run to its end leave the full-screen menu with no page shown.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/program.h"
#include "core/windows.h"
#include "forms/headless/harness.h"

namespace testing_support {

// A control's rectangle, compared and printed whole.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};
inline Box box(const forms::Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }
inline std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << b.left << "," << b.top << " " << b.width << "x" << b.height;
}

class MenuProgram {
public:
    MenuProgram(int width = 1024, int height = 768) : h_(std::make_unique<forms::headless::Harness>(width, height)) {
        lorenov::resetProgramState();
        lorenov::startProgram(h_->app());
    }
    ~MenuProgram() {
        h_.reset();
        lorenov::resetProgramState();
    }
    forms::headless::Harness& h() { return *h_; }

    // "Start" from the start screen, as the player clicks it.
    void start() {
        h().mouseMove("A0.B1");
        h().click("A0.B1");
    }
    // From the start screen to the laid-out menu: three Enters through the slides, then the 100
    // layout steps of 10 ms.
    void enterMenu() {
        start();
        for (int i = 0; i < 3; ++i) h().key(13);
        h().until("the menu shown", [] { return A0->F0->visible(); }, 2000);
    }
    // The player's way to a button: over it, then a click.
    void press(const std::string& path) {
        h().mouseMove(path);
        h().click(path);
    }

private:
    std::unique_ptr<forms::headless::Harness> h_;
};

class MenuTest : public ::testing::Test, public MenuProgram {
protected:
    forms::headless::Harness& h = MenuProgram::h();
};

}  // namespace testing_support
