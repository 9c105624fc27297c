// St.2's level crossing buttons from each state of a crossing and its line's route lock, the
// crossings' delays, the supply-fault button; the shunting consents clicked on the boxes'
// overviews.
#include "box_fixture.h"
#include "interlocking/crossings.h"
#include "support/shunting.h"

namespace {

using core::Box;

class Crossings : public testing_support::BoxDesk {};

// A press and the release of a crossing's button in every state, with its line's route lock at
// rest and locked: the crossing's cell and counter after the press, and where the button stood
// while held.
TEST_F(Crossings, APressFromEachStateAndRouteLock) {
    struct Case {
        char crossing;
        const char* state;
        int routeLock;
        const char* after;
        int counter;  // after the press (the counter of a crossing not moved stays 7)
        int held;     // the button's Top while held, against PNS
    };
    const Case cases[] = {
        {'M', "Otevřený", 1, "Uzavíraný", 41, +2},  {'M', "Otevřený", 5, "Uzavíraný", 41, +2},
        {'M', "Uzavíraný", 1, "Otevíraný", -6, -2}, {'M', "Uzavíraný", 3, "Uzavíraný", 7, -2},
        {'M', "Uzavřený", 1, "Otevíraný", -6, -2},  {'M', "Uzavřený", 5, "Uzavřený", 7, -2},
        {'M', "Otevíraný", 1, "Otevíraný", 7, -2},  {'M', "Otevíraný", 5, "Otevíraný", 7, -2},
        {'A', "Otevřený", 5, "Uzavíraný", 41, +2},  {'A', "Uzavřený", 1, "Otevíraný", -6, -2},
        {'A', "Uzavřený", 2, "Uzavřený", 7, -2},    {'A', "Uzavíraný", 1, "Otevíraný", -6, -2},
    };
    for (const Case& c : cases) {
        const bool m = c.crossing == 'M';
        SCOPED_TRACE(std::string(1, c.crossing) + " " + c.state + " route lock " + std::to_string(c.routeLock));
        forms::Edit& cell = *(m ? A1->PZM : A1->PZA);
        forms::SpinEdit& counter = *(m ? A1->PZM2 : A1->PZA2);
        // The other line's route lock locked: only the crossing's own line counts.
        (m ? A1->ZavKSt : A1->ZavFSt)->setValue(c.routeLock);
        (m ? A1->ZavFSt : A1->ZavKSt)->setValue(m ? 1 : 5);
        cell.setText(c.state);
        counter.setValue(7);
        const std::string button = std::string("PZZ") + c.crossing;
        lookAt(Box::St2, button);
        h.mouseDown("A8." + button);
        EXPECT_EQ(h.control("A8." + button).top(), A8->PNS->top() + c.held);
        EXPECT_EQ(cell.text(), c.after);
        EXPECT_EQ(counter.value(), c.counter);
        h.mouseUp("A8." + button);
        EXPECT_EQ(h.control("A8." + button).top(), A8->PNS->top());
    }
    EXPECT_TRUE(h.messages().empty());
}

// Closing lasts 40 ticks after the press and opening 5: the text changes in the tick that brings
// the counter from 2 to 1, which leaves it at 0.
TEST_F(Crossings, CloseAndOpenTakeTheirTicks) {
    pressCrossingButton('M');
    tick(39);
    EXPECT_EQ(A1->PZM->text(), "Uzavíraný");
    EXPECT_EQ(A1->PZM2->value(), 2);
    tick();
    EXPECT_EQ(A1->PZM->text(), "Uzavřený");
    EXPECT_EQ(A1->PZM2->value(), 0);
    EXPECT_TRUE(A8->PZZM2->visible());

    pressCrossingButton('M');
    tick(4);
    EXPECT_EQ(A1->PZM->text(), "Otevíraný");
    tick();
    EXPECT_EQ(A1->PZM->text(), "Otevřený");
    EXPECT_FALSE(A8->PZZM2->visible());

    // The verbs wait for the crossing themselves.
    closeCrossing('A');
    EXPECT_EQ(A1->PZA->text(), "Uzavřený");
    openCrossing('A');
    EXPECT_EQ(A1->PZA->text(), "Otevřený");
}

// The button of the supply fault of crossing A goes in and out with each click, and does nothing
// else.
TEST_F(Crossings, TheSupplyFaultButtonOnlyMoves) {
    const int deska = A8->Deska->top();
    lookAt(Box::St2, "PNKOPZZA");
    EXPECT_EQ(A8->PNKOPZZA->top(), deska + 120);
    h.click("A8.PNKOPZZA");
    EXPECT_EQ(A8->PNKOPZZA->top(), deska + 122);
    h.click("A8.PNKOPZZA");
    EXPECT_EQ(A8->PNKOPZZA->top(), deska + 120);
    EXPECT_EQ(A1->PZA->text(), "Otevřený");
    EXPECT_TRUE(heard().empty());
}

class Consents : public testing_support::AtTheBoxDesks<testing_support::DeskPlayer<testing_support::ShuntingTest>> {
protected:
    // Track n's train sent out to the row beyond the station's end, where it waits for the consent.
    void sendOut(int n, const std::string& train, char rowName) {
        standing(n, train, 100, "10" + std::to_string(n));
        route(rowName, n);
        allowShunting(n, rowName == 'A' ? Right : Left);
        shunt(n, rowName == 'A' ? Right : Left);
        untilStands(n);
        ASSERT_TRUE(row(rowName).consent->visible());
    }
};

// The consent clicked on a box's overview sends the waiting set back onto the track the box routes
// its line to; with no route, with an engine already on that track, or with the track's own train
// standing there, nothing changes and the label stays.
TEST_F(Consents, OnTheOverviewsTheyReturnASetOnlyWhereItFits) {
    sendOut(2, "LCC.......", 'B');
    route('B', 0);
    consent('B');
    EXPECT_TRUE(A8->SPB->visible());

    standing(4, ".....CCCCL", 100, "4321");
    route('B', 4);
    consent('B');
    EXPECT_TRUE(A8->SPB->visible());
    EXPECT_EQ(A5->Posun4->text(), "10");

    // Track 4's train stands, its engine gone out to St.1: a coupled set may not come onto it.
    allowShunting(4, Right);
    uncouple(4);
    route('A', 4);
    shunt(4, Right);
    untilStands(4);
    ASSERT_EQ(A5->Posun4->text(), "0");
    const std::string track4 = letters(slots(4));
    consent('B');
    EXPECT_TRUE(A8->SPB->visible());
    EXPECT_EQ(letters(slots(4)), track4);
    EXPECT_FALSE(engine(4).timer(Right).on());

    // Track 3 is free: the set comes back onto it, and the label goes.
    route('B', 3);
    consent('B');
    EXPECT_FALSE(A8->SPB->visible());
    untilStands(3);
    EXPECT_EQ(letters(slots(3)), "LCC.......");

    // St.1's lone engine comes back to track 4's end slot.
    route('A', 4);
    consent('A');
    EXPECT_FALSE(A7->SPA->visible());
    untilStands(4);
    EXPECT_EQ(A5->Posun4->text(), "10");
    EXPECT_TRUE(h.messages().empty());
}

}  // namespace
