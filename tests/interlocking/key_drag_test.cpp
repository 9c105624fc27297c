// The drag shared by every key of the interlocking: a strict threshold from one remembered pointer
// coordinate per group of keys, one step per move, the coordinate following the pointer whenever
// the threshold is passed (or, for knobs, only when the knob moved), and nothing while the key is
// not dragged or the drag's precondition fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/program_state.h"
#include "interlocking/key_drag.h"

namespace {

using interlocking::KeyDrag;

struct Recorder {
    std::vector<std::string> steps;
    bool moves = true;  // whether a step moves the key
    std::function<bool()> step(const char* name) {
        return [this, name] {
            steps.push_back(name);
            return moves;
        };
    }
};

TEST(KeyDrag, AStrictThresholdFromOneReferencePerGroup) {
    KeyDrag keys("test keys", 3);
    Recorder r;
    auto move = [&](size_t k, int x, bool may = true) { keys.move(k, x, 20, may, r.step("right"), r.step("left")); };
    move(0, 100);  // not pressed: nothing
    EXPECT_TRUE(r.steps.empty());
    keys.press(0, 100);
    move(0, 120);  // exactly the threshold: nothing, the reference stays
    EXPECT_EQ(keys.reference(), 100);
    move(0, 121);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"right"}));
    EXPECT_EQ(keys.reference(), 121);
    r.moves = false;  // a refused step: the reference follows all the same
    move(0, 100);
    EXPECT_EQ(keys.reference(), 100);
    move(0, 60, false);  // the drag's precondition fails: nothing, the reference stays
    EXPECT_EQ(keys.reference(), 100);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"right", "left"}));
    // The group's other keys share the reference; each key has its own flag.
    keys.press(2, 10);
    EXPECT_EQ(keys.reference(), 10);
    EXPECT_TRUE(keys.dragging(0));
    keys.release(0);
    move(0, 100);
    EXPECT_EQ(r.steps.size(), 2u);
    move(2, -11);
    EXPECT_EQ(r.steps.back(), "left");
    forms::ProgramState::global().resetAll();
    EXPECT_FALSE(keys.dragging(2));
}

TEST(KeyDrag, AKnobsReferenceFollowsOnlyAMove) {
    KeyDrag knobs("test knobs", 1, KeyDrag::Follow::WhenMoved);
    Recorder r;
    knobs.press(0, 50);
    r.moves = false;
    knobs.move(0, 54, 3, true, r.step("down"), r.step("up"));
    EXPECT_EQ(knobs.reference(), 50);  // refused at its limit: the pointer must come back past 50
    r.moves = true;
    knobs.move(0, 46, 3, true, r.step("down"), r.step("up"));
    EXPECT_EQ(knobs.reference(), 46);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"down", "up"}));
    // Under a threshold below 0 both ways are tried.
    knobs.move(0, 46, -1, true, r.step("down"), r.step("up"));
    EXPECT_EQ(r.steps, (std::vector<std::string>{"down", "up", "down", "up"}));
}

}  // namespace
