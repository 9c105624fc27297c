// docs/playing.md and docs/line-a.md tell the player, step by step, which arrow keys bring into view
// what the step uses, on a screen of 1920 x 1080 and on one of 1366 x 768. Played from the start of
// the game with the keys the pages name, read from the pages themselves (scenarios/page_presses.h),
// and with the levers thrown as the page throws them, everything a step presses, drags or clicks
// lies within the screen and takes a press at its middle, and what the step says to watch lies
// within the screen. A lever's handle is its top while the lever stands up and its bottom while it
// stands down: that end lies within the screen too, not only its rod; and the plate on the lever,
// which the pages say takes no click, does not throw it.
#include <cstring>
#include <fstream>
#include <ostream>
#include <span>
#include <sstream>
#include <utility>

#include "core/levers.h"
#include "forms/headless/steps.h"
#include "scenarios/page_presses.h"
#include "support/boxes.h"
#include "support/game.h"

namespace {

using forms::headless::HarnessDriver;
using forms::headless::runSteps;
using testing_support::GameTest;
using testing_support::St1;
using testing_support::St2;
using testing_support::pages::Press;
using testing_support::pages::Presses;
using Names = std::vector<const char*>;

// Lever n of a box, as the pages count them from the left.
struct LeverOf {
    core::Box box;
    int n;
};

// A step plays the page's presses ("Press ← six times", "Press F5 and F7") that stand before its
// place on the page ends, and have not been played: all of them, or the first so many where the
// page's step has more than one place to look at.
constexpr int kAll = -1;

// One step of a page: where it stands ("7.4: route lock B" is the page's step 7 up to its item 4,
// "13, 14: the telephone" its steps 13 and 14), the presses it plays, what it uses and watches,
// and the levers it throws.
struct PageStep {
    const char* step;
    int presses;
    Names uses, watches;
    std::vector<LeverOf> levers;
};

struct Page {
    const char* name;
    const char* file;
    std::span<const PageStep> steps;
};

// The place of a step: "7.4: ..." is {7, 4}, "13, 14: ..." {14, 0} (the whole of step 14).
std::pair<int, int> placeOf(const char* step) {
    std::string where(step, std::strchr(step, ':'));
    where = where.substr(where.rfind(' ') == std::string::npos ? 0 : where.rfind(' ') + 1);
    const size_t dot = where.find('.');
    return {std::stoi(where.substr(0, dot)), dot == std::string::npos ? 0 : std::stoi(where.substr(dot + 1))};
}

bool within(const Press& p, std::pair<int, int> place) {
    return p.section < place.first || (p.section == place.first && (place.second == 0 || p.item <= place.second));
}

// docs/playing.md: train 2601 from line B to line C, St.2 by hand.
const PageStep kPlaying[] = {
    {"4: the telephone", kAll, {"A6.E1", "A6.E2", "A6.F0", "A6.F1", "A6.F2"}, {}, {}},
    {"6: line B's knob, lock, handle and bell, the telephone", kAll,
     {"A6.KnoflikC", "A6.ZavernikC", "A6.PakaNavKOd", "A6.ZvonekD", "A6.E1", "A6.E2", "A6.F0", "A6.F1", "A6.F2"},
     {"A6.NavKOd", "A6.SZelena"},
     {}},
    {"7.1: crossing M", kAll, {"A8.PZZM"}, {"A8.PZZM2"}, {}},
    {"7.2: levers 1, 4, 9, 13", kAll, {}, {}, {{St2, 1}, {St2, 4}, {St2, 9}, {St2, 13}}},
    {"7.3: route key 3", kAll, {"A8.Zavernik3"}, {}, {}},
    {"7.4: route lock B", kAll, {"A8.PakaZavK"}, {"A8.ZavK", "A8.CisloK3", "A8.PZZM2"}, {}},
    {"7.5: signal key NavK, S on the diagram", kAll, {"A8.NavK"}, {"A8.SZluta", "A8.SZelena"}, {}},
    {"8: the telephone", kAll, {"A6.E1", "A6.F1"}, {}, {}},
    {"9: the platforms", kAll, {}, {}, {}},
    {"10: signal key NavK back", 1, {"A8.NavK"}, {"A8.HrKOd"}, {}},
    {"10: block handle VJEZD K", kAll, {"A8.PakaNavKOd"}, {"A8.NavKOd", "A8.HrKOd"}, {}},
    {"11: route lock B, lock and knob", kAll, {"A6.PakaZavK", "A6.ZavernikC", "A6.KnoflikC"}, {"A6.ZavK"}, {}},
    {"12: route key 3", 2, {"A8.Zavernik3"}, {}, {}},
    {"12: levers 13, 9, 4, 1", 1, {}, {}, {{St2, 13}, {St2, 9}, {St2, 4}, {St2, 1}}},
    {"12: crossing M", kAll, {"A8.PZZM"}, {"A8.PZZM2"}, {}},
    {"13, 14: the telephone", kAll, {"A6.E1", "A6.E2", "A6.F1", "A6.F2"}, {}, {}},
    {"15: line C's knob, lock, handle and bell", kAll, {"A6.KnoflikB", "A6.ZavernikB", "A6.PakaNavFDo", "A6.ZvonekC"}, {"A6.NavFDo"}, {}},
    {"16.1: levers 5, 10, 15, 12", kAll, {}, {}, {{St2, 5}, {St2, 10}, {St2, 15}, {St2, 12}}},
    {"16.2: route key 6", kAll, {"A8.Zavernik6"}, {}, {}},
    {"16.3: route lock C", kAll, {"A8.PakaZavF"}, {"A8.ZavF", "A8.CisloF3"}, {}},
    {"16.4: signal key NavF", kAll, {"A8.NavF"}, {}, {}},
    {"17: the platforms", kAll, {}, {}, {}},
    {"18: signal key NavF back", 1, {"A8.NavF"}, {"A8.HrFDo"}, {}},
    {"18: block handle ODJEZD F", kAll, {"A8.PakaNavFDo"}, {"A8.NavFDo", "A8.HrFDo"}, {}},
    {"19: route lock C, lock and knob", kAll, {"A6.PakaZavF", "A6.ZavernikB", "A6.KnoflikB"}, {"A6.ZavF"}, {}},
    {"20: route key 6", 2, {"A8.Zavernik6"}, {}, {}},
    {"20: levers 12, 15, 10, 5", kAll, {}, {}, {{St2, 12}, {St2, 15}, {St2, 10}, {St2, 5}}},
    {"21: the telephone", kAll, {"A6.E1", "A6.F2"}, {}, {}},
};

// docs/line-a.md: train 6010 from line A onto track 1 and back out to line A, St.1 by hand.
const PageStep kLineA[] = {
    {"2, 3: the telephone", kAll, {"A6.E1", "A6.F0"}, {}, {}},
    {"4: line A's knob, lock and handle", kAll, {"A6.KnoflikA", "A6.ZavernikA", "A6.PakaNavDOd"},
     {"A6.TratA", "A6.VlevoA", "A6.VpravoA", "A6.NavDOd", "A6.PHDOd"}, {}},
    {"5.1: levers 11, 14", kAll, {}, {}, {{St1, 11}, {St1, 14}}},
    {"5.2: route key 2", kAll, {"A7.Zavernik2"}, {}, {}},
    {"5.3: route lock A", kAll, {"A7.PakaZavD"}, {"A7.ZavD", "A7.CisloD1", "A7.NavDOd"}, {}},
    {"5.4: signal key NavD, L on the diagram", kAll, {"A7.NavD"}, {"A7.EQ", "A7.ER", "A7.ES", "A7.ET", "A7.Kmitac"}, {}},
    {"6: the train passes L", kAll, {}, {"A7.IKA", "A7.HrDOd", "A7.EQ"}, {}},
    {"7: signal key NavD back", 0, {"A7.NavD"}, {"A7.IKA"}, {}},
    {"7: block handle VJEZD D", kAll, {"A7.PakaNavDOd"}, {"A7.NavDOd", "A7.HrDOd", "A7.IKA"}, {}},
    {"8: route lock A, lock and knob", kAll, {"A6.PakaZavD", "A6.ZavernikA", "A6.KnoflikA"}, {"A6.ZavD"}, {}},
    {"9: route key 2", 1, {"A7.Zavernik2"}, {}, {}},
    {"9: levers 14, 11", kAll, {}, {}, {{St1, 14}, {St1, 11}}},
    {"10: the telephone", kAll, {"A6.E1", "A6.E2", "A6.F0"}, {}, {}},
    {"11: line A's knob, lock and handle, the line consent", kAll, {"A6.KnoflikA", "A6.ZavernikA", "A6.PakaNavDDo"},
     {"A6.VpravoA", "A6.NavDDo", "A6.PHDDo", "A6.TSD"}, {}},
    {"12: levers 11, 14", 1, {}, {}, {{St1, 11}, {St1, 14}}},
    {"12: route key 2", 0, {"A7.Zavernik2"}, {}, {}},
    {"12: route lock A", 1, {"A7.PakaZavD"}, {"A7.ZavD", "A7.CisloD1"}, {}},
    {"12: signal key NavD", kAll, {"A7.NavD"}, {}, {}},
    {"13: the platforms", kAll, {}, {}, {}},
    {"14: signal key NavD back", 1, {"A7.NavD"}, {"A7.HrDDo", "A7.IKA"}, {}},
    {"14: block handle ODJEZD D", kAll, {"A7.PakaNavDDo"}, {"A7.NavDDo", "A7.HrDDo", "A7.IKA"}, {}},
    {"15: route lock A, lock and knob", kAll, {"A6.PakaZavD", "A6.ZavernikA", "A6.KnoflikA"}, {"A6.ZavD"}, {}},
    {"16: route key 2", 1, {"A7.Zavernik2"}, {}, {}},
    {"16: levers 14, 11", kAll, {}, {}, {{St1, 14}, {St1, 11}}},
    {"17: Odjezd A's right window", kAll, {}, {"A6.PHDDo"}, {}},
    {"18: the line consent", 0, {"A6.PakaTSD"}, {"A6.TSD"}, {}},
    // A dropped plate reaches from the plate's top down to the name below it.
    {"18: the plate Roklina", kAll, {}, {"A6.DestickaC", "A6.JmenoC"}, {}},
};

const Page kPlayingPage{"playing", "docs/playing.md", kPlaying}, kLineAPage{"line_a", "docs/line-a.md", kLineA};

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
    const Page& page = *GetParam().page;
    std::ifstream file(std::string(LORENOV_SOURCE_DIR) + "/" + page.file);
    ASSERT_TRUE(file) << page.file;
    std::ostringstream markdown;
    markdown << file.rdbuf();
    const Presses read = testing_support::pages::readPresses(page.file, markdown.str());
    std::string errors;
    for (const std::string& e : read.errors) errors += "\n" + e;
    ASSERT_TRUE(read.errors.empty()) << errors;
    ASSERT_FALSE(read.presses.empty()) << page.file << " names no keys";

    HarnessDriver d(h);
    A0->C3->setDirectory(testing_support::bundledData());
    A0->show();
    runSteps(d, "click A0.B1 key Enter key Enter key Enter advance 3000 move A0.F4 click A0.F4 move A0.H9 click A0.H9 advance 1000");
    ASSERT_TRUE(A6->visible());
    const bool small = GetParam().height == 768;
    size_t next = 0;  // the first press not played
    for (const PageStep& s : page.steps) {
        SCOPED_TRACE(std::string("step ") + s.step);
        const std::pair<int, int> place = placeOf(s.step);
        int played = 0;
        for (; next < read.presses.size() && within(read.presses[next], place) && played != s.presses; ++next, ++played)
            for (const std::string& key : small ? read.presses[next].keys1366 : read.presses[next].keys) runSteps(d, {"key", key});
        EXPECT_TRUE(s.presses == kAll || played == s.presses)
            << page.file << " has " << played << " of the " << s.presses << " presses this step plays before its place ends";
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
    if (next < read.presses.size())
        ADD_FAILURE() << page.file << ", step " << read.presses[next].step() << ": \"" << read.presses[next].words
                      << "\" is played by none of this test's steps";
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

INSTANTIATE_TEST_SUITE_P(Screens, PageOnScreen, ::testing::ValuesIn(everyPageOnBothScreens()), [](const auto& info) {
    return std::string(info.param.page->name) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
