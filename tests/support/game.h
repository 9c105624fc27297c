#pragma once
// A whole program under the harness: the ten windows created as the program creates them, with
// every handler registered, on a 1024 x 768 screen and the virtual clock. All program-wide state
// is back at program start before and after each test.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "core/phases.h"
#include "core/windows.h"
#include "forms/headless/harness.h"

namespace testing_support {

class GameTest : public ::testing::Test {
protected:
    // A game on another screen than the usual 1024 x 768.
    explicit GameTest(int screenWidth = 1024, int screenHeight = 768) : h(screenWidth, screenHeight) {}

    void SetUp() override {
        lorenov::resetProgramState();
        lorenov::createWindows(h.app());
    }
    void TearDown() override { lorenov::resetProgramState(); }

    // One tick of the clock at speed 1 (the clock timer fires every 1000 ms).
    void tick(int n = 1) { h.advance(int64_t(n) * A1->Hodiny->interval()); }

    // The clock as the views show it ("7:05:09").
    static std::string clockText() {
        return A1->Hodina->line(0) + ":" + A1->Minuta->line(0) + ":" + A1->Sekunda->text();
    }

    forms::headless::Harness h;
};

// The clock alone: the traffic and timetable phases that other subsystems install are set aside for
// each test (the reset after it installs them again), so that no train or call of the timetable
// changes the speed, rings or writes the cells a clock test watches.
class ClockAloneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        core::tickPhases() = {};
    }
};

// The repository's bundled data directory.
inline std::string bundledData() { return std::string(LORENOV_SOURCE_DIR) + "/data"; }

}  // namespace testing_support
