// The menu bar, the position panel and the canvas hover.
#include "view_fixture.h"

namespace viewtest {
namespace {

using forms::colors::Green;
using forms::colors::Lime;

class MenuTest : public ViewsTest {
protected:
    forms::Label& label(const std::string& w, const char* name) { return h.get<forms::Label>(w + "." + name); }
    bool shown(const std::string& w, const char* name) { return ctl(w, name).visible(); }
    void openPanel(const std::string& w) {
        h.mouseMove(w + ".B2");
        h.mouseMove(w + ".B9");
    }
    void hoverCanvas(const char* w) {
        int x, y;
        ASSERT_TRUE(canvasPoint(w, x, y)) << "no point of " << w << " shows its canvas";
        h.mouseMove(w, x, y);
    }
};

TEST_F(MenuTest, TopEdgeShowsTheMenuBarAndPoziceOpensThePanel) {
    showView("A8");
    EXPECT_FALSE(shown("A8", "B6"));
    h.mouseMove("A8.B2");
    EXPECT_TRUE(shown("A8", "B6"));
    h.mouseMove("A8.B9");
    EXPECT_EQ(label("A8", "B9").color(), Lime);
    EXPECT_TRUE(shown("A8", "C1"));
    // "menu" closes the panel and takes the highlight.
    h.mouseMove("A8.B7");
    EXPECT_FALSE(shown("A8", "C1"));
    EXPECT_EQ(label("A8", "B9").color(), Green);
    EXPECT_EQ(label("A8", "B7").color(), Lime);
    h.mouseMove("A8.C0");
    EXPECT_EQ(label("A8", "B7").color(), Green);
    EXPECT_EQ(label("A8", "C0").color(), Lime);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(MenuTest, HoveredAreaIsFramedAndItsCaptionLit) {
    showView("A6");
    openPanel("A6");
    h.mouseMove("A6.C3");
    EXPECT_TRUE(shown("A6", "C9"));
    EXPECT_EQ(ctl("A6", "C9").left(), 4);
    EXPECT_EQ(label("A6", "D0").font().color, Lime);
    h.mouseMove("A6.C6");
    EXPECT_EQ(ctl("A6", "C9").left(), 292);
    EXPECT_EQ(label("A6", "D0").font().color, Green);
    EXPECT_EQ(label("A6", "D3").font().color, Lime);
    // The own view's area lights too.
    h.mouseMove("A6.C4");
    EXPECT_EQ(ctl("A6", "C9").left(), 100);
    EXPECT_EQ(label("A6", "D1").font().color, Lime);
    // The panel's background clears the area's highlight but keeps the panel open.
    h.mouseMove("A6.C1", 385, 5);
    EXPECT_FALSE(shown("A6", "C9"));
    EXPECT_EQ(label("A6", "D1").font().color, Green);
    EXPECT_TRUE(shown("A6", "C1"));
}

// A hover handler acts only on an item at rest: moving within a lit item repeats nothing.
TEST_F(MenuTest, MovingWithinALitItemChangesNothing) {
    showView("A7");
    openPanel("A7");
    h.mouseMove("A7.C5");
    h.mouseMove("A7.B9", 10, 10);  // B9 is still lit: no reset of the panel
    EXPECT_TRUE(shown("A7", "C1"));
    EXPECT_TRUE(shown("A7", "C9"));
    EXPECT_EQ(label("A7", "D2").font().color, Lime);
    h.mouseMove("A7.C5", 3, 3);
    EXPECT_EQ(ctl("A7", "C9").left(), 196);
}

TEST_F(MenuTest, CanvasHoverClosesEverythingTheEdgesRevealed) {
    showView("A8");
    h.mouseMove("A8.B1");
    h.mouseMove("A8.B3");
    EXPECT_TRUE(shown("A8", "B5"));
    EXPECT_TRUE(shown("A8", "B4"));
    openPanel("A8");
    h.mouseMove("A8.C4");
    ctl("A8", "D7").setVisible(true);
    hoverCanvas("A8");
    for (const char* hidden : {"B4", "B5", "B6", "C1", "C9", "D6", "D7"}) EXPECT_FALSE(shown("A8", hidden)) << hidden;
    for (const char* item : {"B7", "B8", "B9", "C0"}) EXPECT_EQ(label("A8", item).color(), Green) << item;
    EXPECT_EQ(label("A8", "D1").font().color, Green);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(MenuTest, PlatformViewsRightAndBottomEdgesRevealNothing) {
    showView("A5");
    h.mouseMove("A5.B1");
    h.mouseMove("A5.B3");
    EXPECT_FALSE(shown("A5", "B5"));
    EXPECT_FALSE(shown("A5", "B4"));
    h.mouseMove("A5.B2");
    EXPECT_TRUE(shown("A5", "B6"));
}

TEST_F(MenuTest, PanelClickJumpsToTheAreasViewAndLeavesTheOldViewsMenuOpen) {
    showView("A8");
    openPanel("A8");
    h.mouseMove("A8.C5");
    h.click("A8.C5");
    EXPECT_TRUE(view("A5").visible());
    EXPECT_FALSE(view("A8").visible());
    // The old view's highlight of the area is cleared, its menu bar and panel stay open.
    EXPECT_FALSE(shown("A8", "C9"));
    EXPECT_EQ(label("A8", "D2").font().color, Green);
    EXPECT_TRUE(shown("A8", "B6"));
    EXPECT_TRUE(shown("A8", "C1"));
    showView("A8");
    EXPECT_TRUE(shown("A8", "C1"));
}

TEST_F(MenuTest, EachViewsAreasLeadToTheirViewsAndTheOwnAreaTakesNoClick) {
    const char* const areas[] = {"C3", "C4", "C5", "C6"};
    const char* const targets[] = {"A8", "A6", "A5", "A7"};
    for (const ViewInfo& v : kAll) {
        for (size_t a = 0; a < 4; ++a) {
            SCOPED_TRACE(std::string(v.window) + " " + areas[a]);
            for (const ViewInfo& w : kAll) view(w.window).hide();
            showView(v.window);
            openPanel(v.window);
            h.click(std::string(v.window) + "." + areas[a]);
            for (const ViewInfo& w : kAll) EXPECT_EQ(view(w.window).visible(), w.window == std::string(targets[a])) << w.window;
        }
    }
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(MenuTest, TimetableItemDisablesTheViewAndRestsItsItem) {
    showView("A6");
    h.mouseMove("A6.B2");
    h.mouseMove("A6.B8");
    h.click("A6.B8");
    EXPECT_FALSE(view("A6").enabled());
    EXPECT_TRUE(view("A6").visible());
    EXPECT_EQ(label("A6", "B8").color(), Green);
    EXPECT_TRUE(h.form("A2").visible());
}

TEST_F(MenuTest, MenuItemHidesTheView) {
    showView("A7");
    h.mouseMove("A7.B2");
    h.mouseMove("A7.B7");
    h.click("A7.B7");
    EXPECT_FALSE(view("A7").visible());
    EXPECT_EQ(label("A7", "B7").color(), Green);
    EXPECT_TRUE(h.form("A0").visible());
}

TEST_F(MenuTest, KonecEndsTheProgramWithoutAQuestion) {
    showView("A8");
    h.mouseMove("A8.B2");
    h.click("A8.C0");
    EXPECT_TRUE(h.app().terminated());
    EXPECT_TRUE(h.messages().empty());
}

// Our own titles, tables and plates on the canvas are decoration: the mouse passes through them to
// what lies below, so moving onto one that lies on the canvas (or on a picture that serves the
// canvas's hover) closes the menu bar as the canvas itself does.
TEST_F(MenuTest, OurTitlesTablesAndPlatesLetTheMouseThroughToTheCanvas) {
    for (const char* w : {"A8", "A7", "A6"}) {
        SCOPED_TRACE(w);
        forms::Form& f = showView(w);
        forms::Control& canvas = ctl(w, "D5");
        int onCanvas = 0;
        for (const auto& c : f.controls()) {
            if (!c->decoration()) continue;
            // The canvas moved so that the plate lies in the middle of the window.
            canvas.setLeft(f.clientWidth() / 2 - c->left() - c->width() / 2);
            canvas.setTop(f.clientHeight() / 2 - c->top() - c->height() / 2);
            const int x = c->absLeft() + c->width() / 2, y = c->absTop() + c->height() / 2;
            forms::Control* below = h.app().hitTest(f, x, y);
            ASSERT_NE(below, c.get()) << c->path();
            if (below != &canvas && !below->onMouseMove) continue;  // one of the window's named pictures
            ++onCanvas;
            h.mouseMove(std::string(w) + ".B2");
            ASSERT_TRUE(shown(w, "B6"));
            h.mouseMove(w, x, y);
            EXPECT_FALSE(shown(w, "B6")) << c->path();
        }
        EXPECT_GT(onCanvas, 40);
    }
}

}  // namespace
}  // namespace viewtest
