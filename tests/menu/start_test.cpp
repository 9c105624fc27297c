// The start screen's hover bar: the command under the pointer gets it, and it goes when the
// pointer moves onto the background or leaves the window altogether.
#include <gtest/gtest.h>

#include "layouts/A0_layout.h"
#include "support/game.h"

namespace {

class StartScreenTest : public testing_support::GameTest {
protected:
    // The commands that show their bar (are opaque), by name.
    static std::string lit() {
        std::string out;
        for (forms::Label* l : {A0->B1, A0->B2, A0->B3})
            if (!l->transparent()) out += l->name();
        return out;
    }
};

TEST_F(StartScreenTest, TheBarFollowsThePointerAndGoesWhenItLeavesTheWindow) {
    A0->show();
    EXPECT_EQ(lit(), "");
    h.mouseMove("A0.B2");
    EXPECT_EQ(lit(), "B2");
    h.mouseMove("A0.B3");
    EXPECT_EQ(lit(), "B3");
    h.mouseMove("A0.B0", 5, 5);
    EXPECT_EQ(lit(), "");
    // Straight from a command off the window: the bar goes all the same.
    h.mouseMove("A0.B1");
    EXPECT_EQ(lit(), "B1");
    h.mouseOffWindows();
    EXPECT_EQ(lit(), "");
    // Moving onto another window is leaving too.
    h.mouseMove("A0.B1");
    A1->show();
    h.mouseMove("A1", 5, 40);  // a point of the other window
    EXPECT_EQ(lit(), "");
}

}  // namespace
