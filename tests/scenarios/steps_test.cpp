// The step language that the viewshot tool and the tests share, run headless on the program.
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

}  // namespace
