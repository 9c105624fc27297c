// A platform track has one thing moving on or off it at a time: while a train runs in onto it or
// out off it, while its set is shunted out or comes back, or while its lone engine is away, a
// departure click, a shunting start, a consent and a train's hand-over onto it are refused and
// change nothing. Each story below lost or doubled a train, a set or an engine before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/box_desk.h"
#include "support/platform.h"
#include "support/shunting.h"
#include "timetable/grid.h"
#include "traffic/inbound.h"
#include "traffic/lines.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Lime;
using forms::colors::White;
using forms::colors::Yellow;
using testing_support::shunting::Left;
using testing_support::shunting::Right;
using timetable::Row;
namespace col = timetable::col;

class OneAtATime
    : public testing_support::AtTheBoxDesks<testing_support::DeskPlayer<testing_support::PlatformPlayer<testing_support::ShuntingTest>>> {
protected:
    // Timetable row r of train `number` leaving for line c, its departure due now (aqua), and the
    // line's neighbour agreed to take it.
    static Row leaving(int r, const std::string& number, char c) {
        const traffic::Linka& l = traffic::linka(c);
        const Row row(r);
        row.setText(col::Number, number);
        row.setText(col::Departure, "8:00");
        row.setText(col::Direction, (A1->*l.stanice)->text());
        row.setText(col::RunningTimeOut, "4");
        row.setColor(col::Departure, Aqua);
        l.stationEnd().usek.setOccupant(number);
        return row;
    }

    static forms::Timer& exitTimer(char c) { return *(A1->*traffic::linka(c).station.exitTimer); }
    static forms::Timer& entryTimer(char c) { return *(A1->*traffic::linka(c).entryTimer); }
    static const traffic::UsekTrati& lineEnd(char c) { return traffic::linka(c).stationEnd().usek; }
    static int64_t entryPhase(char c) { return (A1->*traffic::linka(c).station.entryPhase)->value(); }

};

// 1. A train whose coupled set is being shunted out does not depart on a click: the set goes on
// to the overview, whole, and no timer is left running for the freed track.
TEST_F(OneAtATime, ATrainBeingShuntedOutDoesNotDepart) {
    standing(1, "LCC.......", 300, "1234");
    const Row r = leaving(2, "1234", 'A');
    allowShunting(1, Right, "40 a volno");  // S1 would let it leave towards line A
    route('A', 1);
    route('B', 1);
    allowShunting(1, Left);
    shunt(1, Left);
    tickOf(1, Left);
    depart(1);
    EXPECT_FALSE(exitTimer('A').on());
    EXPECT_EQ(r.color(col::Departure), Aqua);

    untilStands(1);
    EXPECT_EQ(letters(row('B').slots), "LCC.......");
    EXPECT_EQ(A1->Kolej1->text(), "Volná");
    EXPECT_FALSE(engine(1).timer(Left).on());
    EXPECT_FALSE(engine(1).timer(Right).on());
    EXPECT_TRUE(row('B').consent->visible());
}

// 2. A shunting start is refused while the track's train runs out or runs in.
TEST_F(OneAtATime, NoShuntingStartWhileATrainRunsOutOrIn) {
    // Out: 2601 leaves track 2 towards line B, past L2; a start to the right is refused.
    standing(2, "LCC.......", 300, "2601");
    leaving(1, "2601", 'B');
    allowShunting(2, Left, "40 a volno");
    route('B', 2);
    depart(2);
    ASSERT_TRUE(exitTimer('B').on());
    route('A', 2);
    allowShunting(2, Right);
    h.advance(3000);
    shunt(2, Right);
    EXPECT_FALSE(engine(2).timer(Right).on());
    EXPECT_EQ(engine(2).state().value(), 0);
    h.until("2601 to leave", [] { return !A1->TimerVlakBDo->on(); }, 600'000);
    EXPECT_EQ(A1->Kolej2->text(), "Volná");
    EXPECT_FALSE(engine(2).timer(Right).on());

    // In: 4711 runs in from line B onto track 4; a start to the right is refused while it moves.
    fresh();
    route('B', 4);
    trainArrives('B', "4711");
    h.until("4711 to run onto track 4", [] { return A1->KolejStavB->value() == 1; }, 60'000);
    route('A', 4);
    allowShunting(4, Right);
    shunt(4, Right);
    EXPECT_FALSE(engine(4).timer(Right).on());
    h.until("4711 to stand", [] { return !A1->TimerVlakBOd->on(); }, 60'000);
    EXPECT_EQ(A1->Kolej4->text(), "4711");
    EXPECT_EQ(letters(slots(4)), ".......CCL");
    // Standing, it may be shunted.
    shunt(4, Right);
    EXPECT_TRUE(engine(4).timer(Right).on());
}

// 3. A consent is refused for a track whose own set is still braking on the other box's overview;
// that set comes to rest and asks for its own consent, which brings it back.
TEST_F(OneAtATime, NoConsentForATrackWhoseSetIsStillOnTheOtherOverview) {
    sendOut(2, "LCC.......", 'B');
    standing(1, ".......CCL", 300, "1234");
    route('A', 1);
    allowShunting(1, Right);
    shunt(1, Right);
    untilState(1, -3);
    route('B', 1);
    consent('B');
    EXPECT_TRUE(A8->SPB->visible());
    EXPECT_EQ(engine(1).state().value(), -3);
    EXPECT_TRUE(engine(1).timer(Right).on());

    untilStands(1);
    EXPECT_TRUE(A7->SPA->visible());
    EXPECT_EQ(letters(row('A').slots), ".......CCL");
    consent('A');
    untilStands(1);
    EXPECT_EQ(letters(slots(1)), ".......CCL");
    EXPECT_EQ(A1->Kolej1->text(), "posun.díl");
    EXPECT_EQ(row('A').engine->text(), "0");
    // Row B's set still waits for a free track, and row A takes the next set.
    EXPECT_TRUE(A8->SPB->visible());
    EXPECT_EQ(letters(row('B').slots), "LCC.......");
}

// 4. A set coming back and a train coming in never meet on one track, in either order: the later
// one waits (the train at its signal, the consent refused) until the first stands.
TEST_F(OneAtATime, ASetComingBackAndATrainComingInDoNotMeet) {
    // The consent first: 4711 from line A waits at its signal while the set comes back onto
    // track 3, and then for the track, which the set holds.
    sendOut(3, "LCC.......", 'B');
    consent('B');
    route('A', 3);
    trainArrives('A', "4711");
    untilStands(3);
    EXPECT_EQ(lineEnd('A').count(), traffic::HandOverCount);
    EXPECT_EQ(entryPhase('A'), 0);
    EXPECT_EQ(A1->Kolej3->text(), "posun.díl");
    EXPECT_EQ(letters(slots(3)), "LCC.......");
    h.advance(5000);
    EXPECT_EQ(A1->Kolej3->text(), "posun.díl");
    EXPECT_EQ(letters(slots(3)), "LCC.......");

    // The train first: it is on St.1's overview on its way onto track 3 when the consent comes,
    // which is refused; it comes in and stands, and the set waits on its row.
    fresh();
    sendOut(3, "LCC.......", 'B');
    route('A', 3);
    trainArrives('A', "4711");
    h.advance(100);
    ASSERT_EQ(entryPhase('A'), 3);
    consent('B');
    EXPECT_TRUE(A8->SPB->visible());
    EXPECT_FALSE(engine(3).timer(Right).on());
    h.until("4711 to stand", [] { return !A1->TimerVlakAOd->on(); }, 60'000);
    EXPECT_EQ(A1->Kolej3->text(), "4711");
    EXPECT_EQ(letters(slots(3)), "LCC.......");
    EXPECT_EQ(A5->Posun3->text(), "1");
    EXPECT_EQ(letters(row('B').slots), "LCC.......");
}

// 5. A return stopped with "stůj" while the set is still on St.2's overview leaves the set on its
// row and no engine on the track: nothing starts from the pictures the track still holds, and
// the consent, shown again, brings the set back.
TEST_F(OneAtATime, AReturnStoppedOnTheOverviewLeavesNothingToStartOnTheTrack) {
    sendOut(1, "LCC.......", 'B');
    consent('B');
    tickOf(1, Right);
    stop(1);
    untilStands(1);
    EXPECT_EQ(engine(1).state().value(), 0);
    EXPECT_EQ(engine(1).position(), "0");
    EXPECT_TRUE(A8->SPB->visible());

    route('A', 1);
    allowShunting(1, Right);
    shunt(1, Right);
    h.advance(20'000);
    EXPECT_FALSE(engine(1).timer(Right).on());
    EXPECT_EQ(row('A').engine->text(), "0");
    EXPECT_EQ(letters(row('A').slots), "..........");

    consent('B');
    untilStands(1);
    EXPECT_EQ(letters(slots(1)), "LCC.......");
    EXPECT_EQ(A1->Kolej1->text(), "posun.díl");
    EXPECT_EQ(row('B').engine->text(), "0");
}

// 6. The coaches whose lone engine is away do not depart; and a lone engine that comes back onto
// a free track holds it as a shunting set, so that no train comes in over it.
TEST_F(OneAtATime, CoachesWaitForTheirEngineAndALoneEngineHoldsAFreeTrack) {
    standing(2, ".......CCL", 100, "2601");
    const Row r = leaving(1, "2601", 'B');
    allowShunting(2, Left, "40 a volno");
    route('B', 2);
    route('A', 2);
    allowShunting(2, Right);
    uncouple(2);
    shunt(2, Right);
    untilStands(2);
    ASSERT_TRUE(A7->SPA->visible());
    depart(2);
    EXPECT_FALSE(exitTimer('B').on());
    EXPECT_EQ(r.color(col::Departure), Aqua);
    EXPECT_EQ(A1->Kolej2->text(), "2601");

    // The engine comes back to its coaches, and the train departs.
    consent('A');
    untilStands(2);
    EXPECT_EQ(letters(slots(2)), ".......CCL");
    couple(2);
    depart(2);
    EXPECT_TRUE(exitTimer('B').on());
    EXPECT_EQ(r.color(col::Departure), Lime);

    // A lone engine out at St.1, consented onto track 4, which is free and whose last engine went
    // out alone.
    fresh();
    A5->Posun4->setColor(Yellow);
    sendOut(1, ".......CCL", 'A', true);
    route('A', 4);
    consent('A');
    untilStands(4);
    EXPECT_EQ(letters(slots(4)), "L.........");
    EXPECT_EQ(A1->Kolej4->text(), "posun.díl");
    EXPECT_EQ(A5->Posun4->color(), White);
    route('B', 4);
    trainArrives('B', "4711");
    h.advance(5000);
    EXPECT_EQ(entryPhase('B'), 0);
    EXPECT_EQ(letters(slots(4)), "L.........");
    // It goes out again as it came, and frees the track.
    route('B', 0);
    route('C', 4);
    allowShunting(4, Left);
    shunt(4, Left);
    untilStands(4);
    EXPECT_EQ(A1->Kolej4->text(), "Volná");
    EXPECT_EQ(row('C').engine->text(), "10");
}

// Found by the random play: a set half-way out is not uncoupled (its vehicles were left both on
// the track and on the overview), and a set keeps to its row while a lever is thrown under it.

TEST_F(OneAtATime, ASetOnItsWayIsNotUncoupled) {
    standing(1, "LCC.......", 20, "1001");
    route('B', 1);
    allowShunting(1, Left);
    shunt(1, Left);
    untilState(1, 2);
    choose(1);
    h.click("A5.PB11");
    EXPECT_EQ(A5->Posun1->color(), White);
    untilStands(1);
    EXPECT_EQ(A1->Kolej1->text(), "Volná");
    EXPECT_EQ(A5->Posun1->text(), "0");
    EXPECT_EQ(letters(row('B').slots), "LCC.......");
    EXPECT_TRUE(A8->SPB->visible());
}

// A set that comes to rest on St.2's overview after its route was turned elsewhere asks for its
// consent all the same, and comes back where the route then leads.
TEST_F(OneAtATime, ASetWhoseRouteTurnedAwayAsksForItsConsent) {
    standing(2, "LCC.......", 20, "1002");
    route('B', 2);
    allowShunting(2, Left);
    shunt(2, Left);
    untilState(2, 3);
    route('B', 0);
    untilStands(2);
    EXPECT_TRUE(A8->SPB->visible());
    route('B', 4);
    consent('B');
    untilStands(4);
    EXPECT_EQ(letters(slots(4)), "LCC.......");
    EXPECT_EQ(A1->Kolej4->text(), "posun.díl");
    EXPECT_EQ(row('B').engine->text(), "0");
}

// A set on its way back keeps to its row: when the route turns to the other row of St.2, where
// another set waits, the set waits for its route, and the other one stays where it is.
TEST_F(OneAtATime, ASetComingBackKeepsToItsRow) {
    sendOut(2, "LCC.......", 'B');
    sendOut(1, ".......CCL", 'C');
    route('B', 0);
    route('C', 1);
    consent('C');
    tickOf(1, Right);
    route('C', 0);
    route('B', 1);  // St.2's levers for line B into track 1 leave line C no route
    h.advance(20'000);
    EXPECT_EQ(engine(1).state().value(), 3);
    EXPECT_EQ(A1->Kolej1->text(), "Volná");
    EXPECT_EQ(letters(row('B').slots), "LCC.......");
    EXPECT_TRUE(A8->SPB->visible());
    route('B', 0);
    route('C', 1);
    untilStands(1);
    EXPECT_EQ(letters(slots(1)), ".......CCL");
    EXPECT_EQ(A1->Kolej1->text(), "posun.díl");
    EXPECT_EQ(row('C').engine->text(), "0");
    EXPECT_EQ(letters(row('B').slots), "LCC.......");
    EXPECT_TRUE(A8->SPB->visible());
}

// A departed train is gone from its track: "popotáhnout" on the free track brings nothing back
// (what the track's slots still hold lies beyond the view, and no engine stands there).
TEST_F(OneAtATime, PullingAFreeTrackBringsBackNoDepartedTrain) {
    standing(1, "LCC.......", 300, "1234");
    const Row r = leaving(2, "1234", 'B');
    allowShunting(1, Left, "40 a volno");  // L1 lets it leave towards line B
    route('B', 1);
    depart(1);
    ASSERT_EQ(r.color(col::Departure), Lime);
    h.until("1234 off track 1", [] { return A1->Kolej1->text() == "Volná"; }, 600'000);
    std::vector<int> lefts;
    for (const forms::Image* i : slots(1)) lefts.push_back(i->left());
    for (int i = 0; i < 5; ++i) {
        pull(1, Left);
        pull(1, Right);
        pull(1, Right);
    }
    for (size_t i = 0; i < lefts.size(); ++i) EXPECT_EQ(slots(1)[i]->left(), lefts[i]) << i;
    EXPECT_EQ(A1->Kolej1->text(), "Volná");
}

}  // namespace
