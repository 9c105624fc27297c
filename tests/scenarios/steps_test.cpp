// The step language that the viewshot tool and the tests share, run headless on the program.
#include "platform/headless/steps.h"
#include "support/game.h"

namespace {

using forms::headless::HarnessDriver;
using forms::headless::runSteps;
using forms::headless::StepError;
using testing_support::GameTest;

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
        {"set A1.Hodiny=5", "set: A1.Hodiny holds no value"},
        {"advance soon", "advance: 'soon' is not a number"},
        {"key Foo", "key: no key Foo"},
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

}  // namespace
