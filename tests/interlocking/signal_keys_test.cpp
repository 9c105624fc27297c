// The signal boxes' calling-on buttons: "PN" only while held, one office command per press.
#include "box_fixture.h"
#include "interlocking/signal_keys.h"

namespace {

using core::Box;

class SignalKeys : public testing_support::BoxDesk {};

// Without the office's command a press only moves the button; with it, the press shows "PN" over
// "Stůj" for as long as the button is held, puts the office's command back under its closed cover
// and uses the command up, so that the next press calls on nothing.
TEST_F(SignalKeys, CallingOnOnlyWhileHeldAndOnlyOncePerCommand) {
    lookAt(Box::St2, "PNS");
    h.mouseDown("A8.PNS");
    EXPECT_EQ(A8->PNS->top(), A8->PNFS->top() + 2);
    EXPECT_EQ(A1->C06->text(), "Stůj");
    h.mouseUp("A8.PNS");
    EXPECT_EQ(A8->PNS->top(), A8->PNFS->top());

    callingOn("S");  // the office gives its command
    ASSERT_TRUE(A8->PNS2->visible());
    const int given = A6->PNS->top();
    lookAt(Box::St2, "PNS");
    h.mouseDown("A8.PNS");
    EXPECT_EQ(A1->C06->text(), "PN");
    EXPECT_EQ(A1->C07->color(), forms::colors::Lime);
    EXPECT_FALSE(A8->PNS2->visible());
    EXPECT_EQ(A6->PNS->picture(), A3->Tl2->picture());
    EXPECT_FALSE(A6->PNS->transparent());
    EXPECT_EQ(A6->PNS->top(), given - 2);
    h.advance(5000);
    EXPECT_EQ(A1->C06->text(), "PN");
    h.mouseUp("A8.PNS");
    EXPECT_EQ(A1->C06->text(), "Stůj");
    callingOn(Box::St2, "S");
    EXPECT_EQ(A1->C06->text(), "Stůj");
    EXPECT_EQ(A1->C09->text(), "Stůj");
    EXPECT_TRUE(h.messages().empty());
}

// A command finds the signal not at stop: it is used up and the aspect stays. Letting go turns
// any "PN" of the signal into "Stůj", also after a press that found no command.
TEST_F(SignalKeys, CallingOnLeavesOtherAspectsAndEndsAnyPN) {
    A1->C03->setText("Porucha");
    callingOn("L");
    ASSERT_TRUE(A7->PNL2->visible());
    lookAt(Box::St1, "PNL");
    h.mouseDown("A7.PNL");
    EXPECT_EQ(A7->PNL->top(), A7->PNLa->top() + 2);
    EXPECT_EQ(A1->C03->text(), "Porucha");
    EXPECT_FALSE(A7->PNL2->visible());
    h.mouseUp("A7.PNL");
    EXPECT_EQ(A7->PNL->top(), A7->PNLa->top());

    A1->C09->setText("PN");
    callingOn(Box::St2, "FS", 100);
    EXPECT_EQ(A1->C09->text(), "Stůj");
}

}  // namespace
