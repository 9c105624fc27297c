// Line A by hand, as docs/line-a.md warns: St.1 gives a block back only once the train has left
// line A's end (the lamp by "IK A" on its track diagram is dark). A block handle held while the
// train is still there drops its substitute latch (the consent falls from 6 to 5, its latch window
// turns red) and moves nothing; from then on the handle does not go down, also after the train has
// gone. The menu's "Uvolnit náhr.západky" puts the latch back, and the block then goes back as
// usual. Played on train 6010 of the line-A example (tools/viewshot/examples/by_hand_6010.steps),
// for its arrival and for its departure: the example's steps up to the point where the train runs
// over line A's end, then the early press, the menu, the block back and the end of the movement.
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "forms/headless/steps.h"
#include "support/game.h"

namespace {

using forms::headless::HarnessDriver;
using forms::headless::runSteps;

// The line-A example's script up to the end of its step `last`: each step of the page is a block
// of the script whose comment begins "# <step>.".
std::string exampleUpToStep(int last) {
    std::ifstream file(std::string(LORENOV_SOURCE_DIR) + "/tools/viewshot/examples/by_hand_6010.steps");
    std::string line, script;
    const std::string next = "# " + std::to_string(last + 1) + ".";
    bool found = false;
    while (std::getline(file, line)) {
        if (line.rfind(next, 0) == 0) {
            found = true;
            break;
        }
        script += line + "\n";
    }
    if (!found) throw std::runtime_error("the line-A example has no step " + std::to_string(last + 1));
    return script;
}

struct Case {
    const char* movement;
    int lastStep;        // the example's steps played first
    const char* onLine;  // from there until the train runs over line A's end, its key back to the middle
    const char* handle;  // the block handle of the movement, and its consent
    const char* consent;
    const char* after;   // the block back done, the movement ends as the page says
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.movement; }

class LineAByHand : public testing_support::GameTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LineAByHand, ABlockHandleHeldBeforeTheTrainHasLeftLineAsEndIsRecoveredByTheMenu) {
    const Case& c = GetParam();
    struct Driver : HarnessDriver {
        using HarnessDriver::HarnessDriver;
        bool shot(const std::string&) override { return true; }
    } d(h);
    A0->C3->setDirectory(testing_support::bundledData());
    A0->show();
    runSteps(d, exampleUpToStep(c.lastStep));
    runSteps(d, c.onLine);
    const std::string handle = std::string("A7.") + c.handle, consent = std::string("A1.") + c.consent;

    // Held while the train is on line A's end: the consent falls to 5 and its latch turns red; the
    // drive runs, but nothing goes back.
    runSteps(d, "expect A1.IKA=Obsazená expect A7.IKA.visible=1 set A7.B4=100 set A7.B5=0");
    runSteps(d, "press " + handle + " expect A1.ZaverSt1.on=1 advance 2000 release");
    runSteps(d, "expect " + consent + "=5 expect A1.IKA=Obsazená");
    // Once it has left, the handle is refused: it does not go down and starts no drive.
    runSteps(d, "until A1.IKA=Volná expect A7.IKA.visible=0");
    runSteps(d, "press " + handle + " expect A1.ZaverSt1.on=0 advance 2000 release expect " + consent + "=5");

    // The menu's "Uvolnit náhr.západky": Esc, "Možnosti", "Uvolnit náhr.západky"; back to the game
    // with "Hra" and "Pokračovat", and to St.1.
    runSteps(d, "key Esc move A0.F6 click A0.F6 move A0.J1 click A0.J1");
    runSteps(d, "expect " + consent + "=6");
    runSteps(d, "move A0.F4 click A0.F4 move A0.H9 click A0.H9 key F6 set A7.B4=100 set A7.B5=0");

    // The block goes back as it does after the train has left.
    runSteps(d, "press " + handle + " advance 1500 release expect " + consent + "=1");
    runSteps(d, c.after);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// The page and its example go step for step: the page's numbered sections ("## 7. St.1: block
// back") and the script's numbered blocks ("# 7. St.1: ...") are the same steps, 1 to the last.
TEST(LineAByHandPage, TheExampleHasABlockForEveryStepOfThePage) {
    auto numbers = [](const std::string& path, const std::string& mark) {
        std::ifstream file(std::string(LORENOV_SOURCE_DIR) + path);
        EXPECT_TRUE(file) << path;
        std::vector<int> found;
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind(mark, 0) != 0) continue;
            size_t digits = 0;
            const std::string rest = line.substr(mark.size());
            while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
            if (digits > 0 && digits < rest.size() && rest[digits] == '.') found.push_back(std::stoi(rest.substr(0, digits)));
        }
        return found;
    };
    const std::vector<int> page = numbers("/docs/line-a.md", "## ");
    ASSERT_FALSE(page.empty());
    for (size_t i = 0; i < page.size(); ++i) EXPECT_EQ(page[i], int(i + 1));
    EXPECT_EQ(numbers("/tools/viewshot/examples/by_hand_6010.steps", "# "), page);
}

INSTANTIATE_TEST_SUITE_P(
    Movements, LineAByHand,
    ::testing::Values(
        // 6010 comes in over L onto track 1; the key back to the middle once it has passed L. The
        // block back finishes its arrival under the semi-automatic block: line A's end is free, the
        // block post's field of trains to the station at rest, the row's arrival half cleared.
        Case{.movement = "arrival",
             .lastStep = 5,
             .onLine = "until A1.IKA=Obsazená set A7.B5=100 drag A7.NavD -25,0 expect A1.C03=Stůj",
             .handle = "PakaNavDOd",
             .consent = "NavDOdSt",
             .after = "expect A1.HrDOd=1 expect A1.NavDOd=1 expect A1.TratA4=Volná expect A1.NavBDo=1 expect A2.G8= "
                      "expect A1.Kolej1=6010"},
        // 6010 leaves track 1 over S1 towards Kralín; the key back once it has passed S1. After the
        // block back the block post's keeper reports it past his post, which ends its road.
        Case{.movement = "departure",
             .lastStep = 13,
             .onLine = "key F5 key F6 until A1.HrDDo=5 set A7.B5=100 drag A7.NavD 25,0 expect A1.C31=Stůj",
             .handle = "PakaNavDDo",
             .consent = "NavDDoSt",
             .after = "expect A1.HrDDo=1 expect A1.NavDDo=1 until A1.PHDDo=1 expect A2.G6= expect A1.TratA4=Volná"}),
    [](const auto& info) { return std::string(info.param.movement); });

}  // namespace
