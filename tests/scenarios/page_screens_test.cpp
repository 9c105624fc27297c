// docs/playing.md and docs/line-a.md tell the player, step by step, which arrow keys bring into view
// what the step uses, on a screen of 1920 x 1080 and on one of 1366 x 768. Played from the start of
// the game with those keys, and with the levers thrown as the page throws them, everything a step
// presses, drags or clicks lies within the screen and takes a press at its middle, and what the step
// says to watch lies within the screen. A lever's handle is its top while the lever stands up and its
// bottom while it stands down: that end lies within the screen too, not only its rod; and the plate
// on the lever, which the pages say takes no click, does not throw it.
#include <cctype>
#include <ostream>
#include <span>
#include <sstream>

#include "core/levers.h"
#include "forms/headless/steps.h"
#include "support/boxes.h"
#include "support/game.h"

namespace {

using forms::headless::HarnessDriver;
using forms::headless::runSteps;
using testing_support::GameTest;
using testing_support::St1;
using testing_support::St2;
using Names = std::vector<const char*>;

// Lever n of a box, as the pages count them from the left.
struct LeverOf {
    core::Box box;
    int n;
};

// One step of a page: the keys it names (as the step language writes them: "F7 Left Left"), those
// for 1366 x 768 where they differ (nullptr: the same), what the step uses and watches, and the
// levers it throws.
struct PageStep {
    const char* step;
    const char* keys;
    const char* keys1366;
    Names uses, watches;
    std::vector<LeverOf> levers;
};

struct Page {
    const char* name;
    std::span<const PageStep> steps;
};

// docs/playing.md: train 2601 from line B to line C, St.2 by hand.
const PageStep kPlaying[] = {
    {"4: the telephone", "", nullptr, {"A6.E1", "A6.E2", "A6.F0", "A6.F1", "A6.F2"}, {}, {}},
    {"6: line B's knob, lock, handle and bell, the telephone", "", "Down",
     {"A6.KnoflikC", "A6.ZavernikC", "A6.PakaNavKOd", "A6.ZvonekD", "A6.E1", "A6.E2", "A6.F0", "A6.F1", "A6.F2"},
     {"A6.NavKOd", "A6.SZelena"},
     {}},
    {"7.1: crossing M", "F7 Left Left Left Left Left Left", nullptr, {"A8.PZZM"}, {"A8.PZZM2"}, {}},
    {"7.2: levers 1, 4, 9, 13", "Right Right Right Right Right", nullptr, {}, {}, {{St2, 1}, {St2, 4}, {St2, 9}, {St2, 13}}},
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
     {{St2, 13}, {St2, 9}, {St2, 4}, {St2, 1}}},
    {"12: crossing M", "Left Left Left Left Left Up Up Up Up Up Up", nullptr, {"A8.PZZM"}, {"A8.PZZM2"}, {}},
    {"13, 14: the telephone", "F5", "F5 Right", {"A6.E1", "A6.E2", "A6.F1", "A6.F2"}, {}, {}},
    {"15: line C's knob, lock, handle and bell", "", "Left Left Left",
     {"A6.KnoflikB", "A6.ZavernikB", "A6.PakaNavFDo", "A6.ZvonekC"}, {"A6.NavFDo"}, {}},
    {"16.1: levers 5, 10, 15, 12", "F7 Right Right Right Right Right Down Down Down Down Down Down", nullptr, {}, {},
     {{St2, 5}, {St2, 10}, {St2, 15}, {St2, 12}}},
    {"16.2: route key 6", "", nullptr, {"A8.Zavernik6"}, {}, {}},
    {"16.3: route lock C", "Left Left Left Left Left Left Left Left Left Up Up Up Up Up Up Up",
     "Left Left Left Left Left Left Left Left Left Up Up Up Up Up Up Up Up", {"A8.PakaZavF"}, {"A8.ZavF", "A8.CisloF3"}, {}},
    {"16.4: signal key NavF", "", "Down", {"A8.NavF"}, {}, {}},
    {"17: the platforms", "F5 F5", nullptr, {}, {}, {}},
    {"18: signal key NavF back", "F5 F7", nullptr, {"A8.NavF"}, {"A8.HrFDo"}, {}},
    {"18: block handle ODJEZD F", "", "Up", {"A8.PakaNavFDo"}, {"A8.NavFDo", "A8.HrFDo"}, {}},
    {"19: route lock C, lock and knob", "F5", nullptr, {"A6.PakaZavF", "A6.ZavernikB", "A6.KnoflikB"}, {"A6.ZavF"}, {}},
    {"20: route key 6", "F7 Right Right Right Right Right", "F7 Right Right Right Right Right Down", {"A8.Zavernik6"}, {}, {}},
    {"20: levers 12, 15, 10, 5", "Right Right Right Right", nullptr, {}, {}, {{St2, 12}, {St2, 15}, {St2, 10}, {St2, 5}}},
    {"21: the telephone", "F5", "F5 Right Right Right", {"A6.E1", "A6.F2"}, {}, {}},
};

// docs/line-a.md: train 6010 from line A onto track 1 and back out to line A, St.1 by hand. A count
// before a key presses it that many times ("10 Left").
const PageStep kLineA[] = {
    {"2, 3: the telephone", "", nullptr, {"A6.E1", "A6.F0"}, {}, {}},
    {"4: line A's knob, lock and handle", "10 Left", "10 Left 2 Down", {"A6.KnoflikA", "A6.ZavernikA", "A6.PakaNavDOd"},
     {"A6.TratA", "A6.VlevoA", "A6.VpravoA", "A6.NavDOd", "A6.PHDOd"}, {}},
    {"5.1: levers 11, 14", "F6", nullptr, {}, {}, {{St1, 11}, {St1, 14}}},
    {"5.2: route key 2", "", nullptr, {"A7.Zavernik2"}, {}, {}},
    {"5.3: route lock A", "10 Right 3 Up", "10 Right 2 Up", {"A7.PakaZavD"}, {"A7.ZavD", "A7.CisloD1", "A7.NavDOd"}, {}},
    {"5.4: signal key NavD, L on the diagram", "", "Down", {"A7.NavD"}, {"A7.EQ", "A7.ER", "A7.ES", "A7.ET", "A7.Kmitac"}, {}},
    {"6: the train passes L", "", nullptr, {}, {"A7.IKA", "A7.HrDOd", "A7.EQ"}, {}},
    {"7: signal key NavD back", "", nullptr, {"A7.NavD"}, {"A7.IKA"}, {}},
    {"7: block handle VJEZD D", "", "Up", {"A7.PakaNavDOd"}, {"A7.NavDOd", "A7.HrDOd", "A7.IKA"}, {}},
    {"8: route lock A, lock and knob", "F5", nullptr, {"A6.PakaZavD", "A6.ZavernikA", "A6.KnoflikA"}, {"A6.ZavD"}, {}},
    {"9: route key 2", "F6 8 Down", "F6 Left 8 Down", {"A7.Zavernik2"}, {}, {}},
    {"9: levers 14, 11", "", nullptr, {}, {}, {{St1, 14}, {St1, 11}}},
    {"10: the telephone", "F5 10 Right", nullptr, {"A6.E1", "A6.E2", "A6.F0"}, {}, {}},
    {"11: line A's knob, lock and handle, the line consent", "10 Left", nullptr, {"A6.KnoflikA", "A6.ZavernikA", "A6.PakaNavDDo"},
     {"A6.VpravoA", "A6.NavDDo", "A6.PHDDo", "A6.TSD"}, {}},
    {"12: levers 11, 14", "F6 2 Up", nullptr, {}, {}, {{St1, 11}, {St1, 14}}},
    {"12: route key 2", "", nullptr, {"A7.Zavernik2"}, {}, {}},
    {"12: route lock A", "Right 6 Up", nullptr, {"A7.PakaZavD"}, {"A7.ZavD", "A7.CisloD1"}, {}},
    {"12: signal key NavD", "", "Down", {"A7.NavD"}, {}, {}},
    {"13: the platforms", "F5 F5", nullptr, {}, {}, {}},
    {"14: signal key NavD back", "F5 F6", nullptr, {"A7.NavD"}, {"A7.HrDDo", "A7.IKA"}, {}},
    {"14: block handle ODJEZD D", "", "Up", {"A7.PakaNavDDo"}, {"A7.NavDDo", "A7.HrDDo", "A7.IKA"}, {}},
    {"15: route lock A, lock and knob", "F5", nullptr, {"A6.PakaZavD", "A6.ZavernikA", "A6.KnoflikA"}, {"A6.ZavD"}, {}},
    {"16: route key 2", "F6 8 Down", "F6 Left 8 Down", {"A7.Zavernik2"}, {}, {}},
    {"16: levers 14, 11", "", nullptr, {}, {}, {{St1, 14}, {St1, 11}}},
    {"17: Odjezd A's right window", "F5", nullptr, {}, {"A6.PHDDo"}, {}},
    {"18: the line consent", "", nullptr, {"A6.PakaTSD"}, {"A6.TSD"}, {}},
    // A dropped plate reaches from the plate's top down to the name below it.
    {"18: the plate Roklina", "3 Up", "4 Up", {}, {"A6.DestickaC", "A6.JmenoC"}, {}},
};

const Page kPlayingPage{"playing", kPlaying}, kLineAPage{"line_a", kLineA};

// A page played on a screen of one size.
struct PageOnAScreen {
    const Page* page;
    int width, height;
};
void PrintTo(const PageOnAScreen& p, std::ostream* os) { *os << p.page->name << " at " << p.width << " x " << p.height; }

std::vector<PageOnAScreen> everyPageOnBothScreens() {
    std::vector<PageOnAScreen> all;
    for (const Page* page : {&kPlayingPage, &kLineAPage})
        for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) all.push_back({page, width, height});
    return all;
}

class PageOnScreen : public GameTest, public ::testing::WithParamInterface<PageOnAScreen> {
protected:
    PageOnScreen() : GameTest(GetParam().width, GetParam().height) {}

    // The control's rectangle lies within its window's client area, which fills the screen.
    static ::testing::AssertionResult withinTheScreen(const forms::Control& c) {
        const forms::Form& f = *c.form();
        if (c.absLeft() >= 0 && c.absTop() >= 0 && c.absLeft() + c.width() <= f.clientWidth() && c.absTop() + c.height() <= f.clientHeight())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << c.path() << " lies at " << c.absLeft() << "," << c.absTop() << " (" << c.width() << " x "
                                             << c.height() << "), beyond the screen";
    }
    ::testing::AssertionResult takesAPress(const forms::Control& c) {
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
    const bool small = GetParam().height == 768;
    for (const PageStep& s : GetParam().page->steps) {
        SCOPED_TRACE(std::string("step ") + s.step);
        std::istringstream keys(small && s.keys1366 ? s.keys1366 : s.keys);
        int times = 1;
        for (std::string k; keys >> k;) {
            if (std::isdigit(static_cast<unsigned char>(k[0]))) {
                times = std::stoi(k);
                continue;
            }
            for (; times > 0; --times) runSteps(d, {"key", k});
            times = 1;
        }
        for (const char* name : s.uses) {
            forms::Control& c = h.control(name);
            EXPECT_TRUE(withinTheScreen(c));
            EXPECT_TRUE(takesAPress(c));
        }
        for (const char* name : s.watches) EXPECT_TRUE(withinTheScreen(h.control(name)));
        for (const LeverOf& l : s.levers) {
            const core::LeverImages lever = core::leverImages(l.box, l.n);
            forms::Image& handle = *lever.handle;
            const int top = handle.top();
            h.click(lever.label->path());
            EXPECT_EQ(handle.top(), top) << lever.label->path() << ", the plate, threw its lever";
            const bool down = core::endOf(core::lever(l.box, l.n), core::leverState(l.box, l.n)) == core::End::Down;
            const int end = down ? handle.absTop() + handle.height() : handle.absTop();
            EXPECT_TRUE(end >= 0 && end <= handle.form()->clientHeight())
                << handle.path() << (down ? " stands down, its bottom at " : " stands up, its top at ") << end;
            EXPECT_TRUE(takesAPress(handle));
            h.click(handle.path());
            EXPECT_NE(handle.top(), top) << handle.path() << " did not move";
        }
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

INSTANTIATE_TEST_SUITE_P(Screens, PageOnScreen, ::testing::ValuesIn(everyPageOnBothScreens()), [](const auto& info) {
    return std::string(info.param.page->name) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
