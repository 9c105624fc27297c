// The step language that the viewshot tool and the tests share, run headless on the program; and
// every script of the viewshot tool's examples, each a test of its own.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "forms/headless/steps.h"
#include "support/game.h"

namespace {

using forms::headless::HarnessDriver;
using forms::headless::runSteps;
using forms::headless::StepError;
using testing_support::GameTest;
using Words = std::vector<std::string>;

TEST_F(GameTest, OneStepLanguageDrivesTheProgramHeadless) {
    HarnessDriver d(h);
    A0->show();
    runSteps(d, "show A8 set A1.C06=Volno set A1.Minuta=1|2|3|4|5|6 set A1.KodPoruchy=1 set A1.NavKOd=9");
    EXPECT_TRUE(A8->visible());
    EXPECT_FALSE(A0->visible());
    EXPECT_TRUE(A8->SZelena->visible());
    EXPECT_EQ(A1->Minuta->lines(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(A1->KodPoruchy->checked());
    EXPECT_EQ(A1->NavKOd->value(), 5);  // clamped as a program write is
    // A control's colour, visibility, position, and a timer's state, as the program writes them.
    runSteps(d, "set A1.C06.color=255,128,0 set A6.OdjF.visible=1 set A8.NavF.left=77 set A8.NavF.top=9 "
                "set A1.TimerVlakCDo.on=1 set A1.TimerVlakCDo.interval=1000");
    EXPECT_EQ(A1->C06->color(), forms::colors::Orange);
    EXPECT_TRUE(A6->OdjF->visible());
    EXPECT_EQ(A8->NavF->left(), 77);
    EXPECT_EQ(A8->NavF->top(), 9);
    EXPECT_TRUE(A1->TimerVlakCDo->on());
    EXPECT_EQ(A1->TimerVlakCDo->interval(), 1000);
    // A view scrolled by its scroll bar, as its change handler moves the canvas.
    runSteps(d, "show A6 set A6.B4=0 expect A6.B4=0");
    const int left = A6->D5->left();
    runSteps(d, "set A6.B4=50 expect A6.B4=50");
    EXPECT_LT(A6->D5->left(), left);
    runSteps(d, "show A8");
    // A click at the middle of a control and at a point of the screen; a key; time.
    runSteps(d, "click A8.H04 advance 1000");
    EXPECT_EQ(A1->Rychlost->text(), "2");
    const forms::Rect client = forms::parts::clientRect(*A8);
    runSteps(d, {"click", std::to_string(client.x + A8->Frame.H02->absLeft() + 2), std::to_string(client.y + A8->Frame.H02->absTop() + 2)});
    EXPECT_EQ(A1->Rychlost->text(), "1");
    runSteps(d, "key p");
    EXPECT_EQ(A1->Rychlost->text(), "P");
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();

    // A step that cannot be carried out says which and why.
    const std::pair<const char*, const char*> broken[] = {
        {"jump", "unknown step jump"},
        {"show A99", "show: no window A99"},
        {"set A1.Nic=1", "set: no control A1.Nic"},
        {"set A1.C06", "set takes Window.Control=value"},
        {"set A1.Hodiny=5", "set: A1.Hodiny cannot take 5"},
        {"set A1.C06.color=red", "set: A1.C06.color cannot take red"},
        {"set A1.C06.color=0,256,0", "set: A1.C06.color cannot take 0,256,0"},
        {"set A1.C06.on=1", "set: A1.C06.on cannot take 1"},
        {"set A1.C06.width=5", "set: A1.C06.width cannot take 5"},
        {"set A1.Nic.left=5", "set: no control A1.Nic.left"},
        {"advance soon", "advance: 'soon' is not a number"},
        {"key Foo", "key: no key Foo"},
        {"until A1.Nic=1", "until: no control A1.Nic"},
        {"until A1.Sekunda", "until takes Window.Control=value"},
        {"until A1.Hodiny=5", "until: A1.Hodiny holds no value"},
        {"click 10", "click: something must follow"},
        {"click A8.Nic", "click: no control A8.Nic"},
        {"shot out.png", "shot: cannot write out.png"},
    };
    for (const auto& [script, why] : broken) {
        try {
            runSteps(d, script);
            ADD_FAILURE() << "no failure for " << script;
        } catch (const StepError& e) {
            EXPECT_EQ(std::string(e.what()), why);
        }
    }
}

// A script's words: blanks and line ends separate them, double quotes keep blanks inside a word,
// and "#" comments to the end of its line.
TEST(StepScriptTest, WordsOfAScript) {
    using forms::headless::scriptWords;
    EXPECT_EQ(scriptWords("# the clock\nset \"A1.C25=40 a volno\"  # L3\n\tuntil \"A1.ZpravaB=Nabídka vlaku 2601\" 500\n"),
              (Words{"set", "A1.C25=40 a volno", "until", "A1.ZpravaB=Nabídka vlaku 2601", "500"}));
    EXPECT_EQ(scriptWords("set A6.G1=\"\""), (Words{"set", "A6.G1="}));
    EXPECT_TRUE(scriptWords("  \n# nothing\n").empty());
    EXPECT_THROW(scriptWords("set \"A1.C25=40 a"), StepError);
}

// A wait on a cell lets time pass until the cell reads the value as `set` writes it (memo lines
// joined by "|", a value with blanks as one word), for at most the given time.
TEST_F(GameTest, TheUntilStepWaitsForACellToReadAValue) {
    HarnessDriver d(h);
    const int64_t start = h.now();
    runSteps(d, Words{"until", "A1.Sekunda=03"});
    EXPECT_EQ(h.now() - start, 3000);  // the third tick of the clock
    runSteps(d, Words{"set", "A6.G1=Vlak 2601|Hutnice.", "until", "A6.G1=Vlak 2601|Hutnice.", "5"});
    EXPECT_EQ(h.now() - start, 3000);  // already so: no time passes
    try {
        runSteps(d, Words{"until", "A1.Sekunda=99", "1500"});
        ADD_FAILURE() << "the wait did not fail";
    } catch (const StepError& e) {
        EXPECT_EQ(std::string(e.what()), "until: A1.Sekunda reads \"04\" after 1500 ms, not \"99\"");
    }
    EXPECT_EQ(h.now() - start, 4500);
    // A property is awaited as it is written.
    A1->ZpravaC->setColor(forms::colors::Red);
    runSteps(d, Words{"until", "A1.ZpravaC.color=255,0,0", "0", "until", "A1.Blikac.on=1", "0"});
    EXPECT_EQ(h.now() - start, 4500);
}

// Press, moves under the press and release, apart or as one drag, reach the control pressed
// wherever the pointer goes; `expect` reads a value without letting time pass.
TEST_F(GameTest, PressMoveReleaseDragAndExpect) {
    std::vector<std::string> seen;
    auto log = [&seen](const char* what, int x, int y) { seen.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y)); };
    forms::Image& key = *A8->Zavernik3;
    key.onMouseDown = [&](forms::Control&, forms::MouseButton, forms::Shift, int x, int y) { log("down", x, y); };
    key.onMouseMove = [&](forms::Control&, forms::Shift s, int x, int y) { log(s & forms::LeftButton ? "drag" : "move", x, y); };
    key.onMouseUp = [&](forms::Control&, forms::MouseButton, forms::Shift, int x, int y) { log("up", x, y); };
    HarnessDriver d(h);
    runSteps(d, "show A8");
    // The key brought to a point of the window that the screen shows.
    key.setLeft(key.left() - key.absLeft() + 300);
    key.setTop(key.top() - key.absTop() + 300);
    const forms::Rect client = forms::parts::clientRect(*A8);
    const int x = client.x + key.absLeft() + key.width() / 2, y = client.y + key.absTop() + key.height() / 2;
    runSteps(d, "press A8.Zavernik3 move " + std::to_string(x - 30) + " " + std::to_string(y) + " release");
    runSteps(d, "drag A8.Zavernik3 -25,0 -50,3 drag A8.Zavernik3 4,0");
    EXPECT_EQ(seen, (std::vector<std::string>{"down 9,29", "drag -21,29", "up -21,29",                   //
                                              "down 9,29", "drag -16,29", "drag -41,32", "up -41,32",  //
                                              "down 9,29", "drag 13,29", "up 13,29"}));
    const int64_t start = h.now();
    runSteps(d, "expect A1.KolejB=3 expect \"A1.C06=\" expect A8.Zavernik3.visible=1");
    EXPECT_EQ(h.now(), start);
    const std::pair<const char*, const char*> broken[] = {
        {"expect A1.KolejB=2", "expect: A1.KolejB reads \"3\", not \"2\""},
        {"expect A1.Nic=1", "expect: no control A1.Nic"},
        {"expect A1.KolejB", "expect takes Window.Control=value"},
        {"expect A1.Hodiny=1", "expect: A1.Hodiny holds no value"},
        {"drag A8.Zavernik3", "drag: an offset DX,DY must follow"},
        {"drag A8.Zavernik3 left", "drag: an offset DX,DY must follow"},
        {"press A8.Nic", "press: no control A8.Nic"},
    };
    for (const auto& [script, why] : broken) {
        try {
            runSteps(d, script);
            ADD_FAILURE() << "no failure for " << script;
        } catch (const StepError& e) {
            EXPECT_EQ(std::string(e.what()), why);
        }
    }
}

// The scripts of the viewshot tool's examples, run headless from the program's start screen with
// the bundled data directory: every step can be carried out (its `expect` steps hold), every
// picture is reached, and no message box is shown on the way.
const std::string ExamplesDirectory = std::string(LORENOV_SOURCE_DIR) + "/tools/viewshot/examples";

std::vector<std::string> exampleScripts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ExamplesDirectory))
        if (entry.path().extension() == ".steps") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ExampleScript : public GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ExampleScript, PlaysToItsEnd) {
    struct Driver : HarnessDriver {
        using HarnessDriver::HarnessDriver;
        bool shot(const std::string&) override { return true; }
    } d(h);
    std::ifstream file(ExamplesDirectory + "/" + GetParam() + ".steps");
    ASSERT_TRUE(file);
    std::stringstream script;
    script << file.rdbuf();
    A0->C3->setDirectory(testing_support::bundledData());  // the data directory, as the options choose it
    A0->show();
    runSteps(d, script.str());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleScript, ::testing::ValuesIn(exampleScripts()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
