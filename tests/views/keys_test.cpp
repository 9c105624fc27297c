// The views' keys and wheel: switching, scrolling, bookmarks and the pause.
#include "view_fixture.h"

using layouts::TA6;

namespace viewtest {
namespace {

using namespace forms::vk;

// F5, F6, F7 in each view: the window shown, or "toggle" for the desk/overview exchange.
TEST_F(ViewsTest, FunctionKeysSwitchViewsByEachViewsTable) {
    struct Case {
        const char* from;
        uint16_t key;
        const char* to;
    } cases[] = {
        {"A8", F5, "A6"}, {"A8", F6, "A7"},
        {"A7", F5, "A6"}, {"A7", F7, "A8"},
        {"A6", F5, "A5"}, {"A6", F6, "A7"}, {"A6", F7, "A8"},
        {"A5", F5, "A6"}, {"A5", F6, "A7"}, {"A5", F7, "A8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
        for (const ViewInfo& v : kAll) view(v.window).hide();
        showView(c.from);
        h.key(c.key);
        EXPECT_TRUE(view(c.to).visible());
        EXPECT_FALSE(view(c.from).visible());
        EXPECT_EQ(h.app().activeForm(), &view(c.to));
    }
}

TEST_F(ViewsTest, SignalBoxKeyExchangesDeskAndOverviewInTheSameWindow) {
    for (auto [window, key] : {std::pair{"A8", F7}, std::pair{"A7", F6}}) {
        SCOPED_TRACE(window);
        forms::Control* overview = &ctl(window, "Nahled");
        ASSERT_NE(overview, nullptr);
        showView(window);
        h.key(key);
        EXPECT_TRUE(view(window).visible());
        EXPECT_TRUE(overview->visible());
        EXPECT_FALSE(ctl(window, "D5").visible());
        // The bars keep driving the hidden desk.
        h.key(Right);
        EXPECT_EQ(ctl(window, "D5").left(), (ctl(window, "D5").width() - 1026) * bar(window, "B4").position() / -100 - 1);
        h.key(key);
        EXPECT_FALSE(overview->visible());
        EXPECT_TRUE(ctl(window, "D5").visible());
        view(window).hide();
    }
}

TEST_F(ViewsTest, ArrowsStepTheBarsByTenAndStopAtTheEnds) {
    showView("A8");  // bars at 94 and 40
    h.key(Right);
    EXPECT_EQ(bar("A8", "B4").position(), 100);
    EXPECT_EQ(ctl("A8", "D5").left(), -3317);
    h.key(Right);
    EXPECT_EQ(bar("A8", "B4").position(), 100);
    EXPECT_EQ(ctl("A8", "D5").left(), -3317);
    h.key(Left);
    EXPECT_EQ(bar("A8", "B4").position(), 90);
    h.key(Up);
    EXPECT_EQ(bar("A8", "B5").position(), 30);
    for (int i = 0; i < 5; ++i) h.key(Up);
    EXPECT_EQ(bar("A8", "B5").position(), 0);
    EXPECT_EQ(ctl("A8", "D5").top(), -4);
    h.key(Down);
    EXPECT_EQ(bar("A8", "B5").position(), 10);
}

TEST_F(ViewsTest, WheelScrollsHorizontallyUntilEnterTurnsItVertical) {
    showView("A6");  // bars at 91 and 49
    h.wheel(120);
    EXPECT_EQ(bar("A6", "B4").position(), 81);
    h.wheel(-120);
    EXPECT_EQ(bar("A6", "B4").position(), 91);
    h.key(Return);
    h.wheel(-120);
    EXPECT_EQ(bar("A6", "B5").position(), 59);
    EXPECT_EQ(bar("A6", "B4").position(), 91);
    EXPECT_TRUE(lorenov::views::viewKeys(View::DK).wheelVertical);
    // The flag is the view's own: the office's Enter did not turn St.1's wheel.
    view("A6").hide();
    showView("A7");
    h.wheel(-120);
    EXPECT_EQ(bar("A7", "B4").position(), 14);
    h.key(Return);
    h.key(Return);
    h.wheel(-120);
    EXPECT_EQ(bar("A7", "B4").position(), 24);
}

TEST_F(ViewsTest, CtrlF9StoresAndF9RestoresTheBarPositions) {
    showView("A8");  // 94, 40
    h.keyDown(Control);
    h.key(F9);  // stores 94, 40
    h.key(Left);
    h.key(F9);  // Ctrl still held, but no new Ctrl press: restores
    EXPECT_EQ(bar("A8", "B4").position(), 94);
    h.keyUp(Control);
    h.key(Left);
    h.key(Down);
    h.key(Down);
    EXPECT_EQ(bar("A8", "B4").position(), 84);
    EXPECT_EQ(bar("A8", "B5").position(), 60);
    h.key(F9);
    EXPECT_EQ(bar("A8", "B4").position(), 94);
    EXPECT_EQ(bar("A8", "B5").position(), 40);
    EXPECT_EQ(ctl("A8", "D5").left(), -3118);
    EXPECT_EQ(ctl("A8", "D5").top(), -330);
    // A second store overwrites; the other bookmarks stay as they were.
    h.key(Right);
    h.keyDown(Control);
    h.key(F12);
    h.keyUp(Control);
    h.key(F9);
    h.key(F12);
    EXPECT_EQ(bar("A8", "B4").position(), 100);
    EXPECT_EQ(bar("A8", "B5").position(), 40);
}

TEST_F(ViewsTest, ReleasingCtrlDisarmsSoTheKeyRestores) {
    showView("A7");
    h.keyDown(Control);
    h.keyUp(Control);
    h.key(F10);  // nothing stored yet: both bars to 0, the canvas to its start
    EXPECT_EQ(bar("A7", "B4").position(), 0);
    EXPECT_EQ(bar("A7", "B5").position(), 0);
    EXPECT_EQ(ctl("A7", "D5").left(), -1);
    EXPECT_EQ(ctl("A7", "D5").top(), -4);
    EXPECT_FALSE(lorenov::views::viewKeys(View::St1).ctrlArmed);
}

TEST_F(ViewsTest, EachViewRestoresOnlyItsOwnBookmarks) {
    showView("A8");
    h.keyDown(Control);
    h.key(F11);  // St.2 stores 94, 40
    h.keyUp(Control);
    h.key(F6);   // to St.1 (4, 40)
    h.key(Right);
    h.key(F11);  // St.1's bookmark 3 is still 0, 0
    EXPECT_EQ(bar("A7", "B4").position(), 0);
    EXPECT_EQ(bar("A7", "B5").position(), 0);
    EXPECT_EQ(lorenov::views::viewKeys(View::St2).scrollBookmarks[2], std::make_pair(94, 40));
}

// The keyboard state belongs to the program: re-created views find it as they left it.
TEST_F(ViewsTest, KeyboardStateSurvivesTheReCreationOfTheViews) {
    showView("A6");
    h.key(Return);
    h.keyDown(Control);
    h.key(F9);
    h.keyUp(Control);
    h.app().destroyForm(&view("A6"));
    h.app().createForm<TA6>();
    showView("A6");
    EXPECT_TRUE(lorenov::views::viewKeys(View::DK).wheelVertical);
    EXPECT_EQ(lorenov::views::viewKeys(View::DK).scrollBookmarks[0], std::make_pair(91, 49));
}

TEST_F(ViewsTest, PauseKeyPausesCentresTheSignAndResumes) {
    showView("A8");  // canvas at -3118, -330
    h.keyPress("p");
    EXPECT_EQ(speed(), "P");
    EXPECT_EQ(ctl("A8", "Pauza").left(), (1024 - 323) / 2 + 3118);
    EXPECT_EQ(ctl("A8", "Pauza").top(), (768 - 116) / 2 + 330);
    ctl("A8", "Pauza").setVisible(true);  // as the blinker shows it
    h.keyPress("P");
    EXPECT_EQ(speed(), "1");
    EXPECT_FALSE(ctl("A8", "Pauza").visible());
    h.keyPress("P");
    EXPECT_EQ(speed(), "P");
    h.keyPress("p");
    EXPECT_EQ(speed(), "1");
}

TEST_F(ViewsTest, WhilePausedEveryKeyButThePauseKeyAndCtrlReleaseIsIgnored) {
    showView("A8");
    h.keyDown(Control);  // armed before the pause
    h.keyPress("P");
    for (uint16_t key : {Escape, F4, F5, F6, F7, F9, F10, F11, F12, Left, Up, Right, Down, Return})
        h.key(key);
    EXPECT_TRUE(view("A8").visible());
    EXPECT_TRUE(view("A8").enabled());
    EXPECT_FALSE(view("A6").visible());
    EXPECT_FALSE(view("A7").visible());
    EXPECT_EQ(bar("A8", "B4").position(), 94);
    EXPECT_EQ(bar("A8", "B5").position(), 40);
    EXPECT_FALSE(lorenov::views::viewKeys(View::St2).wheelVertical);
    EXPECT_EQ(lorenov::views::viewKeys(View::St2).scrollBookmarks[0], std::make_pair(0, 0));
    h.keyUp(Control);  // still disarms
    EXPECT_FALSE(lorenov::views::viewKeys(View::St2).ctrlArmed);
    h.keyDown(Control);  // does not arm
    EXPECT_FALSE(lorenov::views::viewKeys(View::St2).ctrlArmed);
    // The wheel moves the bar, not the canvas.
    h.wheel(120);
    EXPECT_EQ(bar("A8", "B4").position(), 84);
    EXPECT_EQ(ctl("A8", "D5").left(), -3118);
    h.keyPress("P");
    EXPECT_EQ(ctl("A8", "D5").left(), -3118);
    h.wheel(120);
    EXPECT_EQ(ctl("A8", "D5").left(), 3316 * 74 / -100 - 1);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(ViewsTest, EscapeLeavesTheViewForTheMenu) {
    showView("A6");
    h.key(Escape);
    EXPECT_FALSE(view("A6").visible());
    EXPECT_TRUE(h.form("A0").visible());
    EXPECT_EQ(h.app().activeForm(), &h.form("A0"));
}

TEST_F(ViewsTest, F4DisablesTheViewUnderTheTimetable) {
    showView("A5");
    h.key(F4);
    EXPECT_TRUE(view("A5").visible());
    EXPECT_FALSE(view("A5").enabled());
    EXPECT_TRUE(h.form("A2").visible());
    // The disabled view takes no keys.
    h.app().setActiveForm(&view("A5"));
    h.key(F5);
    EXPECT_FALSE(view("A6").visible());
}

// The view does not preview its controls' keys: with an edit field of the view focused, the keys
// go to the field and the frame sees none of them.
TEST_F(ViewsTest, KeysOfAFocusedEditFieldDoNotReachTheFrame) {
    showView("A5");
    ctl("A5", "RozkazV").setVisible(true);
    forms::Control& field = ctl("A5", "RV04");
    h.app().focus(&field);
    ASSERT_EQ(view("A5").activeControl(), &field);
    h.keyPress("p");
    h.key(F5);
    h.keyDown(Control);
    EXPECT_EQ(speed(), "1");
    EXPECT_TRUE(view("A5").visible());
    EXPECT_FALSE(view("A6").visible());
    EXPECT_FALSE(lorenov::views::viewKeys(View::Peron).ctrlArmed);
}

}  // namespace
}  // namespace viewtest
