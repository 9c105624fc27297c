// The frame laid out for the screen, and the canvas following the scroll bars.
#include <algorithm>
#include <tuple>
#include <vector>

#include "core/lifecycle.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

struct LaidOut {
    const char* window;
    int horizontal, vertical;  // bar positions after the first layout
    int left, top;             // canvas offset after it
};

// On a 1024 x 768 screen the bars take the canvas's stored offset and move it to the
// position's own offset.
TEST_F(ViewsTest, FirstLayoutSetsBarsFromTheCanvasOffsetAndMovesTheCanvasToThem) {
    const LaidOut cases[] = {
        {"A8", 94, 40, -3118, -330},
        {"A7", 4, 40, -55, -330},
        {"A6", 91, 49, -1721, -260},
    };
    for (const LaidOut& c : cases) {
        SCOPED_TRACE(c.window);
        forms::Form& f = showView(c.window);
        EXPECT_EQ(bar(c.window, "B4").position(), c.horizontal);
        EXPECT_EQ(bar(c.window, "B5").position(), c.vertical);
        EXPECT_EQ(ctl(c.window, "D5").left(), c.left);
        EXPECT_EQ(ctl(c.window, "D5").top(), c.top);
        f.hide();
    }
    EXPECT_TRUE(h.messages().empty());
}

// The program lays every view out for the screen as it creates the views, and again when "Ukončit
// hru" creates them anew: what the trains read of a view's layout (the platform view's canvas and
// its right-hand masts, the signal boxes' overviews) never waits for the player to look at it,
// and the first showing lays out nothing again: the bars keep the positions of that one layout.
TEST_F(ViewsTest, TheViewsAreLaidOutForTheScreenBeforeTheyAreShown) {
    for (const char* game : {"program start", "after Ukončit hru"}) {
        SCOPED_TRACE(game);
        if (std::string(game) != "program start") core::recreateGameWindows(h.app());
        for (const ViewInfo& v : kAll) {
            EXPECT_FALSE(view(v.window).visible()) << v.window;
            EXPECT_EQ(view(v.window).width(), 1024) << v.window;
            EXPECT_EQ(ctl(v.window, "B1").left(), 1022) << v.window;
        }
        EXPECT_EQ(A5->D5->width(), 1026);
        EXPECT_EQ(A5->KA->left(), 1026 - 33);
        EXPECT_EQ(A7->Nahled->width(), 1026);
        EXPECT_EQ(A8->Nahled->width(), 1026);
        const LaidOut once[] = {{"A8", 94, 40, -3118, -330}, {"A7", 4, 40, -55, -330}, {"A6", 91, 49, -1721, -260}};
        for (const LaidOut& c : once) {
            forms::Form& f = showView(c.window);
            EXPECT_EQ(bar(c.window, "B4").position(), c.horizontal) << c.window;
            EXPECT_EQ(bar(c.window, "B5").position(), c.vertical) << c.window;
            EXPECT_EQ(ctl(c.window, "D5").left(), c.left) << c.window;
            f.hide();
        }
    }
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(ViewsTest, FrameStretchesToTheScreenEdgesAndCentresMenuAndPanel) {
    for (const char* w : {"A8", "A7", "A6"}) {
        SCOPED_TRACE(w);
        showView(w);
        EXPECT_EQ(ctl(w, "B0").height(), 768);
        EXPECT_EQ(ctl(w, "B1").height(), 768);
        EXPECT_EQ(ctl(w, "B1").left(), 1022);
        EXPECT_EQ(ctl(w, "B2").width(), 1024);
        EXPECT_EQ(ctl(w, "B3").width(), 1024);
        EXPECT_EQ(ctl(w, "B3").top(), 766);
        EXPECT_EQ(ctl(w, "B4").top(), 750);
        EXPECT_EQ(ctl(w, "B4").width(), 1020);
        EXPECT_EQ(ctl(w, "B5").left(), 1006);
        EXPECT_EQ(ctl(w, "B5").height(), 764);
        EXPECT_EQ(ctl(w, "B6").left(), (1024 - 332) / 2);
        EXPECT_EQ(ctl(w, "C1").left(), (1024 - 389) / 2);
        EXPECT_EQ(ctl(w, "D8").top(), 708);
    }
}

// A warning written while a view has never been shown is centred on its stored design width;
// laying the view out for the screen centres it again, on the screen (every view, the signal
// boxes with their narrow design too).
TEST_F(ViewsTest, BannerWrittenBeforeTheFirstLayoutIsCentredWhenTheViewIsLaidOut) {
    A1->Varovani->setText(" Vlak 2601 stojí u vjezdového návěstidla ! ");
    for (const ViewInfo& v : kAll) {
        SCOPED_TRACE(v.window);
        forms::Form& f = showView(v.window);
        forms::Control& d8 = ctl(v.window, "D8");
        EXPECT_TRUE(d8.visible());
        EXPECT_EQ(d8.left(), (1024 - d8.width()) / 2);
        EXPECT_EQ(d8.top(), 768 - 60);
        f.hide();
    }
}

// The strips follow the screen, the bars the window: a work area smaller than the screen.
TEST_F(ViewsTest, StripsFollowTheScreenAndBarsTheWindow) {
    forms::Form& f = view("A6");
    f.setWindowState(forms::WindowState::Normal);
    f.setBorderStyle(forms::BorderStyle::None);
    f.setBounds(0, 0, 1000, 700);
    f.show();
    EXPECT_EQ(ctl("A6", "B1").left(), 1022);
    EXPECT_EQ(ctl("A6", "B3").top(), 766);
    EXPECT_EQ(ctl("A6", "B4").top(), 682);
    EXPECT_EQ(ctl("A6", "B4").width(), 996);
    EXPECT_EQ(ctl("A6", "B5").left(), 982);
    // A later change of the window's size lays it out again.
    f.setBounds(0, 0, 1024, 768);
    EXPECT_EQ(ctl("A6", "B4").top(), 750);
    EXPECT_EQ(ctl("A6", "B5").height(), 764);
}

// The platform view fits its canvas to the window, two pixels wider, so it never scrolls.
TEST_F(ViewsTest, PlatformViewFitsItsCanvasAndDoesNotScroll) {
    forms::Control* panel = &ctl("A5", "Panel");
    ASSERT_NE(panel, nullptr);
    const int panelHeight = panel->height();
    showView("A5");
    EXPECT_EQ(ctl("A5", "D5").width(), 1026);
    EXPECT_EQ(ctl("A5", "D5").height(), 768 - panelHeight + 5);
    EXPECT_EQ(ctl("A5", "B1").height(), 768 - panelHeight);
    EXPECT_EQ(ctl("A5", "B3").top(), 768 - panelHeight - 2);
    EXPECT_EQ(ctl("A5", "B4").top(), 768 - panelHeight - 18);
    EXPECT_EQ(ctl("A5", "B5").height(), 768 - panelHeight - 4);
    EXPECT_EQ(panel->width(), 1026);
    EXPECT_EQ(panel->top(), 768 - panelHeight);
    const int top = ctl("A5", "D5").top();
    for (int i = 0; i < 3; ++i) {
        h.key(forms::vk::Right);
        h.key(forms::vk::Down);
    }
    EXPECT_EQ(bar("A5", "B4").position(), 30);
    EXPECT_EQ(bar("A5", "B5").position(), 30);
    EXPECT_EQ(ctl("A5", "D5").left(), -1);
    EXPECT_EQ(ctl("A5", "D5").top(), top);
    EXPECT_TRUE(h.messages().empty());
}

// Controls of the platform view placed by the canvas width (present once the platform view has them).
TEST_F(ViewsTest, PlatformContentFollowsTheCanvasWidth) {
    layouts::TA5& f = *A5;
    for (forms::Control* c : std::initializer_list<forms::Control*>{f.Kolej1, f.Kolejnice5, f.Peron1a, f.KA, f.GE, f.Panel})
        ASSERT_NE(c, nullptr);
    showView("A5");
    EXPECT_EQ(f.Kolej1->width(), 1026);
    EXPECT_EQ(f.Kolejnice5->width(), 1026);
    EXPECT_EQ(f.Peron1a->width(), 926);
    EXPECT_EQ(f.KA->left(), 993);
    EXPECT_EQ(f.GE->left(), 998);
}

TEST_F(ViewsTest, SignalBoxOverviewFillsTheWindow) {
    struct Case {
        const char* window;
        std::vector<const char*> tracks;  // the line tracks across the overview
    } cases[] = {{"A8", {"KolejK", "KolejniceK", "KolejF", "KolejniceF"}}, {"A7", {"KolejD", "KolejniceD"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        forms::Control* overview = &ctl(c.window, "Nahled");
        ASSERT_NE(overview, nullptr);
        showView(c.window);
        EXPECT_EQ(overview->width(), 1026);
        EXPECT_EQ(overview->height(), 773);
        forms::Control& box = ctl(c.window, "Stavedlo");
        EXPECT_EQ(box.left(), (1026 - box.width()) / 2);
        for (const char* track : c.tracks) EXPECT_EQ(ctl(c.window, track).width(), 1026) << track;
    }
}

// The overviews' own scenery (signals, crossings, the neighbours' names) stays where it stands
// against the centred building as the window changes size; the trains and the tracks do not move
// with it.
TEST_F(ViewsTest, OverviewSceneryKeepsItsPlaceAgainstTheBuilding) {
    forms::Form& f = showView("A8");
    auto offset = [&](const char* name) { return ctl("A8", name).left() - ctl("A8", "Stavedlo").left(); };
    const int signal = offset("ScenaNavestidloS"), name = offset("ScenaSmerC"), train = ctl("A8", "VlakCa").left();
    f.setWindowState(forms::WindowState::Normal);
    f.setBounds(0, 0, 1600, 900);
    EXPECT_EQ(ctl("A8", "Stavedlo").left(), (1602 - ctl("A8", "Stavedlo").width()) / 2);
    EXPECT_EQ(offset("ScenaNavestidloS"), signal);
    EXPECT_EQ(offset("ScenaSmerC"), name);
    EXPECT_EQ(ctl("A8", "VlakCa").left(), train);
    EXPECT_EQ(ctl("A8", "KolejF").left(), 0);
}

// The overviews sit a few pixels above the window's top edge; our own scenery still shows whole
// below the frame's top strip, and each entrance signal stands with its foot just above its track.
TEST_F(ViewsTest, OverviewSceneryShowsWholeBelowTheFrame) {
    for (const char* window : {"A8", "A7"}) {
        SCOPED_TRACE(window);
        showView(window);
        forms::Control& overview = ctl(window, "Nahled");
        forms::Control& strip = ctl(window, "B2");
        for (forms::Control* c : overview.children()) {
            if (!c->decoration()) continue;
            EXPECT_GE(overview.top() + c->top(), strip.top() + strip.height()) << c->name();
        }
    }
    struct Signal {
        const char *window, *signal, *track;
    } signals[] = {{"A8", "ScenaNavestidloS", "KolejK"}, {"A8", "ScenaNavestidloFS", "KolejF"}, {"A7", "ScenaNavestidloL", "KolejD"}};
    for (const Signal& s : signals) {
        const forms::Control& signal = ctl(s.window, s.signal);
        EXPECT_EQ(signal.top() + signal.height(), ctl(s.window, s.track).top() - 1) << s.signal;
    }
}

// St.2 on a 1024-wide window: horizontal position 0 puts the canvas at Left -1, 100 at -3317.
TEST_F(ViewsTest, BarPositionsMoveTheCanvasByTheScrollFormula) {
    showView("A8");
    struct Case {
        int horizontal, vertical, left, top;
    } cases[] = {{100, 100, -3317, -821}, {0, 0, -1, -4}, {50, 50, -1659, -412}, {33, 7, -1095, -61}};
    for (const Case& c : cases) {
        bar("A8", "B4").setPosition(c.horizontal);
        bar("A8", "B5").setPosition(c.vertical);
        EXPECT_EQ(ctl("A8", "D5").left(), c.left) << c.horizontal;
        EXPECT_EQ(ctl("A8", "D5").top(), c.top) << c.vertical;
    }
}

TEST_F(ViewsTest, WhilePausedTheBarsMoveButTheCanvasStaysUntilTheNextMoveAfterResuming) {
    showView("A7");
    setSpeed("P");
    bar("A7", "B4").setPosition(100);
    bar("A7", "B5").setPosition(0);
    EXPECT_EQ(ctl("A7", "D5").left(), -55);
    EXPECT_EQ(ctl("A7", "D5").top(), -330);
    setSpeed("1");
    EXPECT_EQ(ctl("A7", "D5").left(), -55);
    bar("A7", "B4").setPosition(90);
    EXPECT_EQ(ctl("A7", "D5").left(), -1372 * 90 / 100 - 1);
    EXPECT_EQ(ctl("A7", "D5").top(), -330);
}

// A canvas exactly two pixels larger than the window has no span to scroll over: the layout
// leaves the bars at their start instead of dividing by zero.
TEST_F(ViewsTest, CanvasWithoutSpanKeepsTheBarsAtTheirStart) {
    asStored("A6");
    forms::Control& canvas = ctl("A6", "D5");
    canvas.setBounds(-1, -4, 1026, 770);
    showView("A6");
    EXPECT_EQ(bar("A6", "B4").position(), 0);
    EXPECT_EQ(bar("A6", "B5").position(), 0);
    EXPECT_EQ(canvas.left(), -1);
    EXPECT_EQ(canvas.top(), -4);
    EXPECT_TRUE(h.messages().empty());
}

// Each view's copy of the shared frame carries its own differences (as stored).
TEST_F(ViewsTest, EachViewCarriesItsOwnFrameDifferences) {
    struct Case {
        const char* window;
        int b1Height, b5Height, c1Width, c8Left, c8Top;
    } cases[] = {{"A8", 161, 167, 389, 48, 22}, {"A6", 193, 183, 389, 144, 84}, {"A5", 193, 167, 388, 240, 51}, {"A7", 193, 199, 389, 335, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        asStored(c.window);
        EXPECT_EQ(ctl(c.window, "B1").height(), c.b1Height);
        EXPECT_EQ(ctl(c.window, "B5").height(), c.b5Height);
        EXPECT_EQ(ctl(c.window, "C1").width(), c.c1Width);
        EXPECT_EQ(ctl(c.window, "C8").left(), c.c8Left);
        EXPECT_EQ(ctl(c.window, "C8").top(), c.c8Top);
        EXPECT_FALSE(ctl(c.window, "C7").visible());
        EXPECT_FALSE(ctl(c.window, "D4").visible());
        // The frame lies over the canvas: the clock bar is hit before anything below it.
        EXPECT_EQ(ctl(c.window, "H00").parent(), &view(c.window));
        EXPECT_EQ(ctl(c.window, "Pauza").parent(), &ctl(c.window, "D5"));
        // Bottom first: the canvas, the overview, the strips, the menu bar, the bars, the
        // position panel, the banner and the clock bar.
        const auto& order = view(c.window).children();
        auto index = [&](const char* name) {
            return std::find(order.begin(), order.end(), &ctl(c.window, name)) - order.begin();
        };
        std::vector<const char*> stack = {"D5", "B0", "B3", "B6", "B4", "B5", "C1", "D8", "H00"};
        if (view(c.window).name() == "A8" || view(c.window).name() == "A7") stack.insert(stack.begin() + 1, "Nahled");
        for (size_t i = 1; i < stack.size(); ++i) EXPECT_LT(index(stack[i - 1]), index(stack[i])) << stack[i];
    }
}

}  // namespace
}  // namespace viewtest

namespace viewtest {
namespace {

// The frame of each view window as its stored layout draws it, before any layout for the screen:
// positions relative to the parent, sizes, visibility and the texts.
TEST_F(ViewsTest, FrameAsStoredBeforeTheFirstLayout) {
    struct Part {
        const char* name;
        int left, top, width, height;
        bool visible;
        const char* caption;  // labels only
    };
    const Part common[] = {
        {"B0", 0, 0, 2, 281, true, nullptr},
        {"B2", 0, 0, 609, 2, true, nullptr},
        {"B3", 0, 224, 137, 2, true, nullptr},
        {"B4", 2, 176, 313, 16, false, nullptr},
        {"B6", 2, 2, 332, 27, false, nullptr},
        {"B7", 1, 1, 69, 25, true, "menu"},
        {"B8", 71, 1, 108, 25, true, "jízdní řád"},
        {"B9", 180, 1, 78, 25, true, "pozice"},
        {"C0", 259, 1, 72, 25, true, "konec"},
        {"C2", 8, 8, 373, 100, true, nullptr},
        {"C9", 4, 4, 93, 108, false, nullptr},
        {"C3", 8, 8, 85, 100, true, nullptr},
        {"C4", 104, 8, 85, 100, true, nullptr},
        {"C5", 200, 8, 85, 100, true, nullptr},
        {"C6", 296, 8, 85, 100, true, nullptr},
        {"C7", 392, 8, 85, 100, false, nullptr},
        {"D0", 3, 116, 95, 17, true, "St.2"},
        {"D1", 99, 116, 95, 17, true, "DK"},
        {"D2", 195, 116, 95, 17, true, "Peron"},
        {"D3", 291, 116, 95, 17, true, "St.1"},
        {"D4", 387, 116, 95, 17, false, "St.3"},
        {"D8", -560, 176, 640, 25, false, nullptr},
        {"H00", 16, 16, 115, 44, true, nullptr},
    };
    struct PerView {
        const char* window;
        Part canvas, rightStrip, verticalBar, panel;
    } views[] = {
        {"A8", {"D5", -3101, -324, 4342, 1589, true, nullptr}, {"B1", 440, 0, 2, 161, true, nullptr}, {"B5", 400, 2, 16, 167, false, nullptr}, {"C1", 2, 28, 389, 140, false, nullptr}},
        {"A7", {"D5", -53, -324, 2398, 1589, true, nullptr}, {"B1", 440, 0, 2, 193, true, nullptr}, {"B5", 400, 2, 16, 199, false, nullptr}, {"C1", 2, 28, 389, 140, false, nullptr}},
        {"A6", {"D5", -1716, -255, 2917, 1295, true, nullptr}, {"B1", 440, 0, 2, 193, true, nullptr}, {"B5", 400, 2, 16, 183, false, nullptr}, {"C1", 2, 28, 389, 140, false, nullptr}},
        {"A5", {"D5", -1, -6, 738, 511, true, nullptr}, {"B1", 440, 0, 2, 193, true, nullptr}, {"B5", 400, 2, 16, 167, false, nullptr}, {"C1", 2, 28, 388, 140, false, nullptr}},
    };
    auto check = [&](const char* window, const Part& p) {
        SCOPED_TRACE(std::string(window) + "." + p.name);
        forms::Control& c = ctl(window, p.name);
        EXPECT_EQ(c.left(), p.left);
        EXPECT_EQ(c.top(), p.top);
        EXPECT_EQ(c.width(), p.width);
        EXPECT_EQ(c.height(), p.height);
        EXPECT_EQ(c.visible(), p.visible);
        if (p.caption) { EXPECT_EQ(static_cast<forms::Label&>(c).caption(), p.caption); }
    };
    for (const PerView& v : views) {
        asStored(v.window);
        for (const Part& p : common) check(v.window, p);
        for (const Part* p : {&v.canvas, &v.rightStrip, &v.verticalBar, &v.panel}) check(v.window, *p);
        // On the canvas: the picture, the clock label and the pause sign, all hidden.
        for (auto [name, width, height] : {std::tuple{"D6", 500, 210}, std::tuple{"D7", 54, 17}, std::tuple{"Pauza", 323, 116}}) {
            forms::Control& c = ctl(v.window, name);
            EXPECT_EQ(c.parent(), &ctl(v.window, "D5")) << name;
            EXPECT_EQ(c.width(), width) << name;
            EXPECT_EQ(c.height(), height) << name;
            EXPECT_FALSE(c.visible()) << name;
        }
        for (auto [name, caption] : {std::pair{"H01", "00:00:00"}, std::pair{"H02", "<"}, std::pair{"H03", "1 x"}, std::pair{"H04", ">"}})
            EXPECT_EQ(h.get<forms::Label>(std::string(v.window) + "." + name).caption(), caption) << v.window << " " << name;
        EXPECT_EQ(h.get<forms::Label>(std::string(v.window) + ".Pauza").caption(), "Pauza");
    }
    for (auto [window, width, height] : {std::tuple{"A7", 562, 391}, std::tuple{"A8", 426, 215}}) {
        forms::Control& overview = ctl(window, "Nahled");
        EXPECT_EQ(overview.left(), -1) << window;
        EXPECT_EQ(overview.top(), -6) << window;
        EXPECT_EQ(overview.width(), width) << window;
        EXPECT_EQ(overview.height(), height) << window;
        EXPECT_FALSE(overview.visible()) << window;
    }
}

}  // namespace
}  // namespace viewtest
