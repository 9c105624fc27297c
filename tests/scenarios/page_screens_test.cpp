// docs/playing.md tells the player, step by step, which arrow keys bring into view what the step
// uses, on a screen of 1920 x 1080 and on one of 1366 x 768. Played from the start of the game with
// those keys, and with the levers thrown as the page throws them, everything a step presses, drags
// or clicks lies within the screen and takes a press at its middle, and what the step says to watch
// lies within the screen. A lever's handle is its top while the lever stands up and its bottom
// while it stands down: that end lies within the screen too, not only its rod.
#include <sstream>

#include "forms/headless/steps.h"
#include "support/game.h"

namespace {

using forms::headless::HarnessDriver;
using forms::headless::runSteps;
using testing_support::GameTest;
using Names = std::vector<const char*>;

// One step of the page: the keys it names (as the step language writes them: "F7 Left Left"),
// those for 1366 x 768 where they differ (nullptr: the same), what the step uses and watches, and
// the levers it throws.
struct PageStep {
    const char* step;
    const char* keys;
    const char* keys1366;
    Names uses, watches, levers;
};

const PageStep kPage[] = {
    {"4: the telephone", "", nullptr, {"A6.E1", "A6.E2", "A6.F0", "A6.F1", "A6.F2"}, {}, {}},
    {"6: line B's knob, lock, handle and bell, the telephone", "", "Down",
     {"A6.KnoflikC", "A6.ZavernikC", "A6.PakaNavKOd", "A6.ZvonekD", "A6.E1", "A6.E2", "A6.F0", "A6.F1", "A6.F2"},
     {"A6.NavKOd", "A6.SZelena"},
     {}},
    {"7.1: crossing M", "F7 Left Left Left Left Left Left", nullptr, {"A8.PZZM"}, {"A8.PZZM2"}, {}},
    {"7.2: levers 1, 4, 9, 13", "Right Right Right Right Right", nullptr, {}, {}, {"A8.Paka1b", "A8.Paka4b", "A8.Paka9b", "A8.Paka13b"}},
    {"7.3: route key 3", "Left Left", nullptr, {"A8.Zavernik3"}, {}, {}},
    {"7.4: route lock B", "Left Left Left Left Left Left Left Up Up Up", "Left Left Left Left Left Left Left Up Up",
     {"A8.PakaZavK"}, {"A8.ZavK", "A8.CisloK3", "A8.PZZM2"}, {}},
    {"7.5: signal key NavK, S on the diagram", "", "Down", {"A8.NavK"}, {"A8.SZluta", "A8.SZelena"}, {}},
    {"8: the telephone", "F5", nullptr, {"A6.E1", "A6.F1"}, {}, {}},
    {"9: the platforms", "F5", nullptr, {}, {}, {}},
    {"10: signal key NavK back", "F5 F7", nullptr, {"A8.NavK"}, {"A8.HrKOd"}, {}},
    {"10: block handle VJEZD K", "", "Up", {"A8.PakaNavKOd"}, {"A8.NavKOd", "A8.HrKOd"}, {}},
    {"11: route lock B, lock and knob", "F5", "F5 Left", {"A6.PakaZavK", "A6.ZavernikC", "A6.KnoflikC"}, {"A6.ZavK"}, {}},
    {"12: route key 3", "F7 Right Right Right Right", "F7 Right Right Right Right Down", {"A8.Zavernik3"}, {}, {}},
    {"12: levers 13, 9, 4, 1", "Right Right Right Right Right Down Down Down Down Down Down Down", nullptr, {}, {},
     {"A8.Paka13b", "A8.Paka9b", "A8.Paka4b", "A8.Paka1b"}},
    {"12: crossing M", "Left Left Left Left Left Up Up Up Up Up Up", nullptr, {"A8.PZZM"}, {"A8.PZZM2"}, {}},
    {"13, 14: the telephone", "F5", "F5 Right", {"A6.E1", "A6.E2", "A6.F1", "A6.F2"}, {}, {}},
    {"15: line C's knob, lock, handle and bell", "", "Left Left Left",
     {"A6.KnoflikB", "A6.ZavernikB", "A6.PakaNavFDo", "A6.ZvonekC"}, {"A6.NavFDo"}, {}},
    {"16.1: levers 5, 10, 15, 12", "F7 Right Right Right Right Right Down Down Down Down Down Down", nullptr, {}, {},
     {"A8.Paka5b", "A8.Paka10b", "A8.Paka15b", "A8.Paka12b"}},
    {"16.2: route key 6", "", nullptr, {"A8.Zavernik6"}, {}, {}},
    {"16.3: route lock C", "Left Left Left Left Left Left Left Left Left Up Up Up Up Up Up Up",
     "Left Left Left Left Left Left Left Left Left Up Up Up Up Up Up Up Up", {"A8.PakaZavF"}, {"A8.ZavF", "A8.CisloF3"}, {}},
    {"16.4: signal key NavF", "", "Down", {"A8.NavF"}, {}, {}},
    {"17: the platforms", "F5 F5", nullptr, {}, {}, {}},
    {"18: signal key NavF back", "F5 F7", nullptr, {"A8.NavF"}, {"A8.HrFDo"}, {}},
    {"18: block handle ODJEZD F", "", "Up", {"A8.PakaNavFDo"}, {"A8.NavFDo", "A8.HrFDo"}, {}},
    {"19: route lock C, lock and knob", "F5", nullptr, {"A6.PakaZavF", "A6.ZavernikB", "A6.KnoflikB"}, {"A6.ZavF"}, {}},
    {"20: route key 6", "F7 Right Right Right Right Right", "F7 Right Right Right Right Right Down", {"A8.Zavernik6"}, {}, {}},
    {"20: levers 12, 15, 10, 5", "Right Right Right Right", nullptr, {}, {}, {"A8.Paka12b", "A8.Paka15b", "A8.Paka10b", "A8.Paka5b"}},
    {"21: the telephone", "F5", "F5 Right Right Right", {"A6.E1", "A6.F2"}, {}, {}},
};

class PageOnScreen : public GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    PageOnScreen() : GameTest(GetParam().first, GetParam().second) {}

    // The control's rectangle lies within its window's client area, which fills the screen.
    static ::testing::AssertionResult withinTheScreen(const forms::Control& c) {
        const forms::Form& f = *c.form();
        if (c.absLeft() >= 0 && c.absTop() >= 0 && c.absLeft() + c.width() <= f.clientWidth() && c.absTop() + c.height() <= f.clientHeight())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << c.path() << " lies at " << c.absLeft() << "," << c.absTop() << " (" << c.width() << " x "
                                             << c.height() << "), beyond the screen";
    }
    ::testing::AssertionResult takesAPress(forms::Control& c) {
        const forms::Control* hit = h.app().hitTest(*c.form(), c.absLeft() + c.width() / 2, c.absTop() + c.height() / 2);
        if (hit == &c) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << c.path() << " is covered at its middle by " << (hit ? hit->path() : "nothing");
    }
};

TEST_P(PageOnScreen, TheKeysOfEachStepBringWhatItUsesIntoView) {
    HarnessDriver d(h);
    A0->C3->setDirectory(testing_support::bundledData());
    A0->show();
    runSteps(d, "click A0.B1 key Enter key Enter key Enter advance 3000 move A0.F4 click A0.F4 move A0.H9 click A0.H9 advance 1000");
    ASSERT_TRUE(A6->visible());
    const bool small = GetParam().second == 768;
    // Lever 17 ("Z 14") stands up all game long: a lever whose top lies below its top stands down.
    const int upTop = A8->Paka17b->top();
    for (const PageStep& s : kPage) {
        SCOPED_TRACE(std::string("step ") + s.step);
        std::istringstream keys(small && s.keys1366 ? s.keys1366 : s.keys);
        for (std::string k; keys >> k;) runSteps(d, {"key", k});
        for (const char* name : s.uses) {
            forms::Control& c = h.control(name);
            EXPECT_TRUE(withinTheScreen(c));
            EXPECT_TRUE(takesAPress(c));
        }
        for (const char* name : s.watches) EXPECT_TRUE(withinTheScreen(h.control(name)));
        for (const char* name : s.levers) {
            forms::Control& lever = h.control(name);
            const int top = lever.top();
            const bool down = top > upTop;
            const int handle = down ? lever.absTop() + lever.height() : lever.absTop();
            EXPECT_TRUE(handle >= 0 && handle <= lever.form()->clientHeight())
                << name << (down ? " stands down, its bottom at " : " stands up, its top at ") << handle;
            EXPECT_TRUE(takesAPress(lever));
            h.click(name);
            EXPECT_NE(lever.top(), top) << name << " did not move";
        }
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

INSTANTIATE_TEST_SUITE_P(Screens, PageOnScreen, ::testing::Values(std::pair{1920, 1080}, std::pair{1366, 768}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
