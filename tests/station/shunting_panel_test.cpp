// The shunting panel's commands: the track choice and its captions, the starts with their
// permissions, "stůj", "přiblížit", "popotáhnout", uncoupling and coupling; and the starts and
// returns refused where they could not end well.
#include <gtest/gtest.h>

#include <string>

#include "support/shunting.h"

namespace {

using forms::colors::Green;
using forms::colors::Lime;
using forms::colors::White;
using forms::colors::Yellow;
using testing_support::shunting::Left;
using testing_support::shunting::Right;
using testing_support::Side;

class ShuntingPanel : public testing_support::ShuntingTest {
protected:
    // No timer of any track runs.
    static bool allStand() {
        for (int n = 1; n <= 5; ++n)
            if (engine(n).timer(Left).on() || engine(n).timer(Right).on()) return false;
        return true;
    }
    // The gap between the engine in its end slot and the next slot of its row.
    static int gap(int n) {
        const core::TrainImages& s = slots(n);
        return engine(n).position() == "1" ? s[1]->left() - (s[0]->left() + s[0]->width())
                                           : s[9]->left() - (s[8]->left() + s[8]->width());
    }
};

TEST_F(ShuntingPanel, BeforeATrackIsChosenNothingHappens) {
    standing(1, "LCC.......");
    route('B', 1);
    allowShunting(1, Left);
    const std::string before = letters(slots(1));
    const int at = slots(1)[0]->left();
    EXPECT_EQ(A5->PB09->caption(), "přiblížit    >");
    for (const char* b : {"A5.PB07", "A5.PB08", "A5.PB09", "A5.PB10", "A5.PB11", "A5.PB12"}) h.click(b);
    h.advance(1000);
    EXPECT_TRUE(allStand());
    EXPECT_EQ(slots(1)[0]->left(), at);
    EXPECT_EQ(letters(slots(1)), before);
    EXPECT_EQ(engine(1).kolej.engine->color(), White);
}

TEST_F(ShuntingPanel, TheChoiceIsLimeAndItsCaptionsFollowTheEngine) {
    struct Case {
        const char* train;
        bool alone;
        const char* left;
        const char* right;
        const char* coupling;
    } cases[] = {
        {.train = "LCC.......", .alone = false, .left = "<    posun", .right = "posun    >", .coupling = "odvěsit"},
        {.train = "LCC.......", .alone = true, .left = "<    posun", .right = "přiblížit    >", .coupling = "svěsit"},
        {.train = "L.........", .alone = true, .left = "<    posun", .right = "posun    >", .coupling = "svěsit"},
        {.train = ".......CCL", .alone = true, .left = "<    přiblížit", .right = "posun    >", .coupling = "svěsit"},
        {.train = ".........L", .alone = true, .left = "<    posun", .right = "posun    >", .coupling = "svěsit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.train + std::string(c.alone ? " alone" : ""));
        fresh();
        standing(2, c.train);
        if (c.alone) uncouple(2);
        choose(2);
        EXPECT_EQ(A5->PB04->color(), Lime);
        for (forms::Label* other : {A5->PB01, A5->PB02, A5->PB03, A5->PB05}) EXPECT_EQ(other->color(), Green);
        EXPECT_EQ(A5->PB07->caption(), c.left);
        EXPECT_EQ(A5->PB09->caption(), c.right);
        EXPECT_EQ(A5->PB11->caption(), c.coupling);
    }
    // A lone engine that is out on an overview leaves the move captions as they were.
    fresh();
    standing(3, ".......CCL");
    choose(3);
    uncouple(3);
    A5->Posun3->setText("0");
    standing(4, "LCC.......");
    uncouple(4);
    choose(4);
    EXPECT_EQ(A5->PB09->caption(), "přiblížit    >");
    choose(3);
    EXPECT_EQ(A5->PB09->caption(), "přiblížit    >");
    EXPECT_EQ(A5->PB11->caption(), "svěsit");
}

struct Permission {
    const char* name;
    int track;
    Side side;
    char line;        // the route set, from this line
    int routed;       // to this track
    const char* aspect;  // the track's signal on that side (none: left at stop)
    bool starts;
};

TEST_F(ShuntingPanel, AStartNeedsTheRouteToTheTrackAndShuntingAllowedBySignal) {
    const Permission cases[] = {
        {.name = "1 left, route B", .track = 1, .side = Left, .line = 'B', .routed = 1, .aspect = "Posun dovolen", .starts = true},
        {.name = "1 left, route C", .track = 1, .side = Left, .line = 'C', .routed = 1, .aspect = "Posun dovolen", .starts = true},
        {.name = "1 left, route to 2", .track = 1, .side = Left, .line = 'B', .routed = 2, .aspect = "Posun dovolen", .starts = false},
        {.name = "1 left, L1 at stop", .track = 1, .side = Left, .line = 'B', .routed = 1, .aspect = "Stůj", .starts = false},
        {.name = "2 left, L2 proceed", .track = 2, .side = Left, .line = 'C', .routed = 2, .aspect = "Volno", .starts = false},
        {.name = "3 right", .track = 3, .side = Right, .line = 'A', .routed = 3, .aspect = "Posun dovolen", .starts = true},
        {.name = "4 right, route A to 1", .track = 4, .side = Right, .line = 'A', .routed = 1, .aspect = "Posun dovolen", .starts = false},
        {.name = "4 right, S4 at stop", .track = 4, .side = Right, .line = 'A', .routed = 4, .aspect = "Stůj", .starts = false},
        {.name = "4 right, route B", .track = 4, .side = Right, .line = 'B', .routed = 4, .aspect = "Posun dovolen", .starts = false},
        {.name = "5 left, Se 1 allows", .track = 5, .side = Left, .line = 'B', .routed = 5, .aspect = "Posun dovolen", .starts = true},
        {.name = "5 left, Se 1 forbids", .track = 5, .side = Left, .line = 'B', .routed = 5, .aspect = "Posun zakázán", .starts = false},
        {.name = "5 right, no signal", .track = 5, .side = Right, .line = 'A', .routed = 5, .aspect = nullptr, .starts = true},
    };
    for (const Permission& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        standing(c.track, "LCC......C");
        route(c.line, c.routed);
        if (c.aspect) allowShunting(c.track, c.side, c.aspect);
        shunt(c.track, c.side);
        const tracks::HnaciVozidlo e = engine(c.track);
        EXPECT_EQ(e.timer(c.side).on(), c.starts);
        EXPECT_EQ(e.state().value(), c.starts ? -c.side : 0);
        for (int n = 1; n <= 5; ++n) {
            EXPECT_FALSE(engine(n).timer(-c.side).on()) << n;
            if (n != c.track) {
                EXPECT_FALSE(engine(n).timer(c.side).on()) << n;
            }
        }
        if (c.starts) {
            EXPECT_EQ(e.state().color(), Lime);
        }
    }
}

// A start refused where it could not end well: no engine on the track; a lone engine towards its
// own vehicles (captions chosen while it was coupled); a new journey towards a row where another
// set waits.
TEST_F(ShuntingPanel, StartsThatCouldNotEndWellAreRefused) {
    route('B', 1);
    route('A', 1);
    allowShunting(1, Left);
    allowShunting(1, Right);
    standing(1, ".......CCL");
    A5->Posun1->setText("0");
    shunt(1, Left);
    shunt(1, Right);
    EXPECT_TRUE(allStand());

    for (const char* train : {".......CCL", "LCC......."}) {
        SCOPED_TRACE(train);
        fresh();
        route('B', 1);
        route('A', 1);
        allowShunting(1, Left);
        allowShunting(1, Right);
        standing(1, train);
        const Side towardsVehicles = train[0] == 'L' ? Right : Left;
        choose(1);
        h.click("A5.PB11");  // uncoupled; the captions still read "posun"
        const int at = slots(1)[towardsVehicles == Left ? 9 : 0]->left();
        press(towardsVehicles);
        h.advance(5000);
        EXPECT_TRUE(allStand());
        EXPECT_EQ(engine(1).state().value(), 0);
        EXPECT_EQ(slots(1)[towardsVehicles == Left ? 9 : 0]->left(), at);
        // Away from them it goes.
        press(Side(-towardsVehicles));
        EXPECT_TRUE(engine(1).timer(-towardsVehicles).on());
    }

    // Row B holds track 1's set; track 2 may not follow it there, but may go to a free row C.
    fresh();
    sendOut(1, "LCC.......", 'B');
    standing(2, "LCC.......");
    route('B', 2);
    allowShunting(2, Left);
    shunt(2, Left);
    EXPECT_FALSE(engine(2).timer(Left).on());
    route('B', 0);
    route('C', 2);
    shunt(2, Left);
    EXPECT_TRUE(engine(2).timer(Left).on());
}

// A set whose route turns to a row where another set waits stops at the end of the view, and a
// start hands it over once the row it goes to is free.
TEST_F(ShuntingPanel, AHandOverWaitsWhileItsRowHoldsAnotherSet) {
    sendOut(1, "LCC.......", 'B');
    const std::string first = letters(row('B').slots);
    standing(2, "L.........", 60);
    route('C', 2);
    allowShunting(2, Left);
    shunt(2, Left);
    route('B', 2);  // both rows now name track 2, and row B is taken
    untilStands(2);
    EXPECT_EQ(engine(2).state().value(), 0);
    EXPECT_EQ(slots(2)[0]->left(), 0);
    EXPECT_EQ(letters(row('B').slots), first);
    EXPECT_EQ(row('B').engine->text(), "1");
    shunt(2, Left);
    EXPECT_FALSE(engine(2).timer(Left).on());
    route('B', 0);
    shunt(2, Left);
    untilState(2, 2);
    EXPECT_EQ(letters(row('C').slots), ".........L");
    EXPECT_EQ(letters(row('B').slots), first);
}

// The consent brings a set back only where it fits: a coupled set onto a free track, a lone engine
// into an empty end slot; otherwise nothing changes and the label stays. A set of several vehicles
// comes back coupled onto a track whose last engine was alone.
TEST_F(ShuntingPanel, TheConsentBringsASetBackOnlyWhereItFits) {
    // Track 1's lone engine went out to St.1; its train still stands. Track 2's coupled set waits
    // on row B, which now leads to track 1.
    standing(1, ".......CCL", 100, "1234");
    route('A', 1);
    allowShunting(1, Right);
    uncouple(1);
    shunt(1, Right);
    untilStands(1);
    sendOut(2, "LCC.......", 'B');
    route('B', 1);
    const std::string track1 = letters(slots(1));
    EXPECT_FALSE(consent('B'));
    EXPECT_TRUE(row('B').consent->visible());
    EXPECT_FALSE(engine(1).timer(Right).on());
    EXPECT_EQ(letters(slots(1)), track1);
    EXPECT_EQ(engine(1).position(), "0");

    // A lone engine waiting on row C may not come into track 3's end slot where a vehicle stands.
    standing(3, "CCCCCCCCCL", -1000, "5678");
    A5->Posun3->setText("0");
    A5->Posun3->setColor(Yellow);
    sendOut(4, "LC........", 'C', true);
    route('C', 3);
    EXPECT_FALSE(consent('C'));
    EXPECT_TRUE(row('C').consent->visible());
    // Into an empty one it may.
    slots(3)[0]->assignFrom(*A3->VozidloPrazdne);
    EXPECT_TRUE(consent('C'));
    untilStands(3);
    EXPECT_EQ(letters(slots(3)), "LCCCCCCCCL");
    EXPECT_EQ(A1->Kolej3->text(), "5678");

    // Track 5 is free, its last engine went out alone: track 2's set comes back onto it whole.
    A1->Kolej5->setText("Volná");
    A5->Posun5->setColor(Yellow);
    route('B', 5);
    ASSERT_TRUE(consent('B'));
    EXPECT_EQ(A5->Posun5->color(), White);
    untilStands(5);
    EXPECT_EQ(letters(slots(5)), "LCC.......");
    EXPECT_EQ(A1->Kolej5->text(), "posun.díl");
    EXPECT_EQ(engine(5).position(), "1");

    // No route, an engine already on the routed track, or an empty row: nothing.
    route('A', 0);
    EXPECT_FALSE(consent('A'));
    route('A', 2);
    standing(2, "LCC.......");
    EXPECT_FALSE(consent('A'));
    EXPECT_TRUE(row('A').consent->visible());
    route('B', 4);
    A5->Posun4->setText("0");
    EXPECT_FALSE(consent('B'));
}

TEST_F(ShuntingPanel, UncouplingLeavesAGapAndCouplingClosesItBelowTenPixels) {
    standing(1, "LCC.......");
    uncouple(1);
    EXPECT_EQ(A5->Posun1->color(), Yellow);
    EXPECT_EQ(A5->PB11->caption(), "svěsit");
    EXPECT_EQ(gap(1), 2);
    couple(1);
    EXPECT_EQ(A5->Posun1->color(), White);
    EXPECT_EQ(A5->PB11->caption(), "odvěsit");
    EXPECT_EQ(gap(1), 0);

    struct Case {
        const char* train;
        int gap;  // from the next slot of the row after uncoupling
        bool couples;
    } cases[] = {
        {".......CCL", 9, true}, {".......CCL", 10, false}, {"LCC.......", 9, true},
        {"LCC.......", 10, false}, {"LCC.......", -5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.train) + " " + std::to_string(c.gap));
        fresh();
        standing(1, c.train);
        uncouple(1);
        forms::Image& e = *slots(1)[c.train[0] == 'L' ? 0 : 9];
        e.setLeft(e.left() + (c.train[0] == 'L' ? -1 : 1) * (c.gap - 2));
        ASSERT_EQ(gap(1), c.gap);
        couple(1);
        EXPECT_EQ(A5->Posun1->color(), c.couples ? White : Yellow);
        EXPECT_EQ(gap(1), c.couples ? 0 : c.gap);
    }
}

TEST_F(ShuntingPanel, CouplingToAnEmptySlotClosesTheRowUp) {
    // At the left end the first vehicle and all behind it move up into slot 6, which keeps that
    // vehicle's place: the engine, set against the empty slot, stands 1 px short of it.
    standing(1, "L.CC......");
    uncouple(1);
    couple(1);
    EXPECT_EQ(letters(slots(1)), "LCC.......");
    EXPECT_EQ(gap(1), 1);
    // At the right end the row closes up against the engine.
    standing(2, "CCCCCCC..L");
    uncouple(2);
    couple(2);
    EXPECT_EQ(letters(slots(2)), "..CCCCCCCL");
    const core::TrainImages& s = slots(2);
    for (size_t i = 0; i + 1 < s.size(); ++i) EXPECT_EQ(s[i]->left() + s[i]->width(), s[i + 1]->left()) << i;
    // Nothing to couple to: only slot E, whatever it holds, moves up.
    standing(3, "L.........");
    uncouple(3);
    couple(3);
    EXPECT_EQ(letters(slots(3)), "L.........");
}

TEST_F(ShuntingPanel, ALoneEngineCreepsBackToCouplingDistance) {
    standing(1, "LCC.......");
    uncouple(1);
    slots(1)[0]->setLeft(slots(1)[0]->left() - 10);  // 12 px away
    couple(1);
    EXPECT_EQ(A5->Posun1->color(), Yellow);
    creep(1, Right, 3);
    EXPECT_EQ(gap(1), 9);
    couple(1);
    EXPECT_EQ(A5->Posun1->color(), White);

    standing(2, ".......CCL");
    uncouple(2);
    creep(2, Left, 2);
    EXPECT_EQ(gap(2), 0);
    EXPECT_TRUE(allStand());
}

TEST_F(ShuntingPanel, PullingMovesTheCoupledStandingSetTenPixelsWithoutLimit) {
    standing(1, "LC.C......", 980);
    slots(1)[3]->setLeft(slots(1)[3]->left() + 30);  // a gap in the row
    pull(1, Right);
    pull(1, Right);
    EXPECT_EQ(slots(1)[0]->left(), 1000);
    const core::TrainImages& s = slots(1);
    for (size_t i = 0; i + 1 < s.size(); ++i) EXPECT_EQ(s[i]->left() + s[i]->width(), s[i + 1]->left()) << i;
    pull(1, Right);
    EXPECT_EQ(slots(1)[0]->left(), 1010);  // no end of the track stops it
    pull(1, Left);
    EXPECT_EQ(slots(1)[0]->left(), 1000);

    // Alone, or moving, it does not pull.
    uncouple(1);
    const int at = slots(1)[2]->left();
    pull(1, Left);
    EXPECT_EQ(slots(1)[2]->left(), at);
    standing(2, "LCC.......");
    route('A', 2);
    allowShunting(2, Right);
    shunt(2, Right);
    tickOf(2, Right);
    const int moving = slots(2)[0]->left();
    pull(2, Left);
    EXPECT_EQ(slots(2)[0]->left(), moving);
}

}  // namespace
