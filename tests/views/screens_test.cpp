// The frame laid out on screens of other sizes than 1024 x 768, up to the largest logical screen
// the program lays its views out on.
#include "app/program.h"
#include "view_fixture.h"

using layouts::TA5;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace viewtest {
namespace {

// The view's window created anew from its stored layout.
void recreate(forms::headless::Harness& h, const std::string& window) {
    h.app().destroyForm(&h.form(window));
    if (window == "A5") h.app().createForm<TA5>();
    else if (window == "A6") h.app().createForm<TA6>();
    else if (window == "A7") h.app().createForm<TA7>();
    else h.app().createForm<TA8>();
}

struct ScreenCase {
    int width, height;
    const char* window;
    int horizontal, vertical;  // bar positions after the first layout
    int left, top;             // canvas offset after it
};

// The bars take the canvas's stored offset; where the stored offset lies beyond the span of a
// larger screen, the bar stops at 100 and the canvas moves back to cover the window.
const ScreenCase kScreens[] = {
    {800, 600, "A8", 88, 33, -3116, -329},
    {800, 600, "A7", 4, 33, -64, -329},
    {800, 600, "A6", 82, 37, -1735, -259},
    {1280, 1024, "A8", 100, 58, -3061, -329},
    {1280, 1024, "A7", 5, 58, -56, -329},
    {1280, 1024, "A6", 100, 95, -1636, -257},
    {1920, 1080, "A8", 100, 64, -2421, -327},
    {1920, 1080, "A7", 12, 64, -58, -327},
    {1920, 1080, "A6", 100, 100, -996, -215},
    {lorenov::MaxScreenWidth, lorenov::MaxScreenHeight, "A8", 100, 100, -1946, -299},
    {lorenov::MaxScreenWidth, lorenov::MaxScreenHeight, "A7", 100, 100, -2, -299},
    {lorenov::MaxScreenWidth, lorenov::MaxScreenHeight, "A6", 100, 100, -521, -5},
};

TEST_F(ViewsTest, FirstLayoutOnOtherScreens) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(std::string(c.window) + " on " + std::to_string(c.width) + " x " + std::to_string(c.height));
        recreate(h, c.window);
        h.app().setScreenSize(c.width, c.height);
        showView(c.window);
        EXPECT_EQ(bar(c.window, "B4").position(), c.horizontal);
        EXPECT_EQ(bar(c.window, "B5").position(), c.vertical);
        EXPECT_EQ(ctl(c.window, "D5").left(), c.left);
        EXPECT_EQ(ctl(c.window, "D5").top(), c.top);
        EXPECT_EQ(ctl(c.window, "B1").left(), c.width - 2);
        EXPECT_EQ(ctl(c.window, "B3").top(), c.height - 2);
        EXPECT_EQ(ctl(c.window, "B6").left(), (c.width - 332) / 2);
        EXPECT_EQ(ctl(c.window, "C1").left(), (c.width - 389) / 2);
        EXPECT_EQ(ctl(c.window, "D8").top(), c.height - 60);
    }
    EXPECT_TRUE(h.messages().empty());
}

// Up to the largest logical screen, both ends of both bars keep the canvas over the whole window:
// the spans the scroll formulas divide by stay positive.
TEST_F(ViewsTest, EveryScrollingCanvasCoversTheWindowAtBothEndsOfItsBars) {
    const std::pair<int, int> screens[] = {{640, 480}, {1024, 768}, {1920, 1080}, {lorenov::MaxScreenWidth, lorenov::MaxScreenHeight}};
    for (auto [width, height] : screens) {
        for (const char* w : {"A8", "A7", "A6"}) {
            SCOPED_TRACE(std::string(w) + " on " + std::to_string(width) + " x " + std::to_string(height));
            recreate(h, w);
            h.app().setScreenSize(width, height);
            forms::Form& f = showView(w);
            forms::Control& canvas = ctl(w, "D5");
            for (int position : {0, 100}) {
                bar(w, "B4").setPosition(position);
                bar(w, "B5").setPosition(position);
                EXPECT_LE(canvas.left(), 0) << position;
                EXPECT_LE(canvas.top(), 0) << position;
                EXPECT_GE(canvas.left() + canvas.width(), f.clientWidth()) << position;
                EXPECT_GE(canvas.top() + canvas.height(), f.clientHeight()) << position;
            }
        }
    }
}

// The platform view fits its canvas and its content to any screen, and our scene below the
// platforms reaches down to the bottom panel: the paving, or on a tall screen the street with its
// avenue, ends where the panel begins, with the station building whole above it.
TEST_F(ViewsTest, PlatformViewOnOtherScreens) {
    const std::pair<int, int> screens[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};
    for (auto [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        recreate(h, "A5");
        h.app().setScreenSize(width, height);
        showView("A5");
        const int panelHeight = ctl("A5", "Panel").height();
        EXPECT_EQ(ctl("A5", "D5").width(), width + 2);
        EXPECT_EQ(ctl("A5", "D5").height(), height - panelHeight + 5);
        EXPECT_EQ(ctl("A5", "D5").left(), -1);
        EXPECT_EQ(ctl("A5", "Panel").top(), height - panelHeight);
        EXPECT_EQ(ctl("A5", "Panel").width(), width + 2);
        EXPECT_EQ(ctl("A5", "Kolejnice3").width(), width + 2);
        EXPECT_EQ(ctl("A5", "Peron3b").width(), width + 2 - 100);
        EXPECT_EQ(ctl("A5", "MA").left(), width + 2 - 33);
        EXPECT_EQ(ctl("A5", "MC").left(), width + 2 - 28);
        for (const char* form : {"RozkazV", "RozkazZ", "RozkazOp"}) {
            forms::Control& c = ctl("A5", form);
            EXPECT_EQ(c.left(), (width - c.width()) / 2) << form;
            EXPECT_EQ(c.top(), (height - c.height()) / 2) << form;
        }
        EXPECT_EQ(ctl("A5", "B4").top(), height - panelHeight - 18);
        EXPECT_EQ(ctl("A5", "B1").height(), height - panelHeight);
        EXPECT_EQ(ctl("A5", "D8").top(), height - 60);

        const int panelTop = height - panelHeight;
        const bool street = ctl("A5", "Silnice").visible();
        EXPECT_EQ(street, height >= 1024);
        forms::Control& ground = ctl("A5", street ? "Silnice" : "Dlazba");
        if (panelTop > ground.top()) {
            EXPECT_EQ(ground.top() + ground.height(), panelTop);
        }
        forms::Control& building = ctl("A5", "Budova");
        if (street) {
            EXPECT_LE(building.top() + building.height(), ctl("A5", "Alej1").top());
        }
        EXPECT_EQ(building.left() + building.width() / 2, (width + 2) / 2);
        int trees = 0;
        for (int i = 1; i <= 20; ++i) {
            forms::Control& tree = ctl("A5", ("Alej" + std::to_string(i)).c_str());
            if (!tree.visible()) continue;
            ++trees;
            EXPECT_GE(tree.left(), 0) << i;
            EXPECT_LE(tree.left() + tree.width(), width + 2) << i;
            EXPECT_EQ(tree.top() + tree.height(), ground.top()) << i;
        }
        EXPECT_EQ(trees, street ? (width + 2) / 120 : 0);
    }
    EXPECT_TRUE(h.messages().empty());
}

}  // namespace
}  // namespace viewtest
