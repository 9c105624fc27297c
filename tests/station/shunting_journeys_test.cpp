// The shunting engines' journeys, under virtual time: out of the platform view onto a signal box's
// overview, braking and waiting there for the consent, and back onto a track, coupled or alone;
// with the speed, the timers' intervals and the hand-overs between the view and the overviews.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform.h"
#include "support/shunting.h"
#include "timetable/grid.h"
#include "tracks/busy.h"
#include "traffic/lines.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Lime;
using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using testing_support::shunting::Left;
using testing_support::shunting::Right;
using testing_support::Side;

class ShuntingJourneys : public testing_support::PlatformPlayer<testing_support::ShuntingTest> {
protected:
    // No engine moves and the rows are empty, as in a new game, for the next click moment of a
    // table (a new game costs more than the moves the moment plays).
    static void noMoves() {
        for (int n = 1; n <= tracks::TrackCount; ++n) {
            const tracks::HnaciVozidlo e = engine(n);
            e.timer(Left).setOn(false);
            e.timer(Right).setOn(false);
            e.state().setValue(0);
            e.state().setColor(White);
            e.speed().setValue(0);
        }
        for (char name : {'A', 'B', 'C'}) {
            const tracks::RadaPosunu r = row(name);
            r.engine->setText("0");
            r.setCarrying(0);
            r.consent->setVisible(false);
        }
    }
    // The ticks of track n's timer to side s until its move state reads `state`.
    int ticksUntil(int n, Side s, int state) {
        int ticks = 0;
        while (engine(n).state().value() != state && ticks < 5000) {
            tickOf(n, s);
            ++ticks;
        }
        EXPECT_EQ(engine(n).state().value(), state);
        return ticks;
    }
};

struct Journey {
    const char* name;
    const char* train;  // slots 5 to E as the train stands
    bool alone;         // the engine uncoupled first
    Side side;
    char row;           // the overview row it goes to (and the route that leads there)
    const char* onRow;  // the row's slots a to j with the set on it, and the row's engine cell
    const char* rowEngine;
    const char* back;   // the track's slots when it is back
    // Where it comes to rest: a coupled set's front edge, a lone engine's gap to its vehicles.
    int rest;
};

// Coupled sets come back with their front 48 px inside the screen's edge; lone engines 8 px short
// of the next slot of their row, close enough to couple.
const Journey Journeys[] = {
    {.name = "coupled to St.2, row B", .train = "LCC.......", .alone = false, .side = Left, .row = 'B',
     .onRow = "LCC.......", .rowEngine = "1", .back = "LCC.......", .rest = 1024 - 48},
    {.name = "coupled to St.2, row C", .train = ".......CCL", .alone = false, .side = Left, .row = 'C',
     .onRow = ".......CCL", .rowEngine = "10", .back = ".......CCL", .rest = 1024 - 48},
    {.name = "coupled to St.1", .train = ".......CCL", .alone = false, .side = Right, .row = 'A',
     .onRow = ".......CCL", .rowEngine = "10", .back = ".......CCL", .rest = 48},
    {.name = "alone to St.2", .train = "LCC.......", .alone = true, .side = Left, .row = 'C',
     .onRow = ".........L", .rowEngine = "10", .back = "LCC.......", .rest = 8},
    {.name = "alone to St.1", .train = ".......CCL", .alone = true, .side = Right, .row = 'A',
     .onRow = "L.........", .rowEngine = "1", .back = ".......CCL", .rest = 8},
};

// Journeys of track 3's set through a hand-over between the platform and a row, a tick at a time.
struct HandOver {
    const char* name;
    const char* train;
    bool alone;
    Side side;
    char row;
};
const HandOver HandOvers[] = {
    {.name = "lone engine to row B", .train = "LCC.......", .alone = true, .side = Left, .row = 'B'},
    {.name = "coupled set to row B", .train = "LCC.......", .alone = false, .side = Left, .row = 'B'},
    {.name = "lone engine to row A", .train = ".......CCL", .alone = true, .side = Right, .row = 'A'},
    {.name = "coupled set to row A", .train = ".......CCL", .alone = false, .side = Right, .row = 'A'},
};

TEST_F(ShuntingJourneys, OutToAnOverviewWaitingForTheConsentAndBack) {
    const int W = screenWidth();
    for (const Journey& j : Journeys) {
        SCOPED_TRACE(j.name);
        fresh();
        standing(1, j.train, 100);
        route(j.row, 1);
        allowShunting(1, j.side);
        const tracks::HnaciVozidlo e = engine(1);
        const tracks::RadaPosunu r = row(j.row);
        const std::string cell = e.position();
        if (j.alone) uncouple(1);

        // Out: the set runs off the platform and onto the overview, where it brakes and asks for
        // the signal box's consent.
        shunt(1, j.side);
        EXPECT_TRUE(e.timer(j.side).on());
        EXPECT_EQ(e.state().value(), -j.side);
        EXPECT_EQ(e.state().color(), Lime);
        untilState(1, -2 * j.side);
        EXPECT_EQ(letters(r.slots), j.onRow);
        EXPECT_EQ(r.engine->text(), j.rowEngine);
        // The row enters the overview at the edge facing the station.
        EXPECT_EQ(j.side == Left ? r.slots[0]->left() : r.slots[9]->left() + r.slots[9]->width(), j.side == Left ? W : 0);
        untilState(1, -3 * j.side);
        EXPECT_EQ(e.state().color(), Red);
        EXPECT_EQ(e.position(), "0");
        EXPECT_EQ(A1->Kolej1->text(), j.alone ? "1234" : "Volná");
        if (j.alone) {
            EXPECT_EQ(letters(slots(1)), j.side == Left ? ".CC......." : ".......CC.");
        }
        EXPECT_FALSE(r.consent->visible());
        untilStands(1);
        EXPECT_EQ(e.state().value(), 0);
        EXPECT_EQ(e.state().color(), White);
        EXPECT_EQ(e.speed().value(), 0);
        EXPECT_TRUE(r.consent->visible());

        // Back on the consent: it comes in at the edge it left by and brakes near its goal.
        ASSERT_TRUE(consent(j.row));
        EXPECT_FALSE(r.consent->visible());
        EXPECT_TRUE(e.timer(-j.side).on());
        EXPECT_EQ(e.state().value(), 3 * -j.side);
        EXPECT_EQ(e.position(), j.rowEngine);
        untilStands(1);
        EXPECT_EQ(e.state().value(), 0);
        EXPECT_EQ(letters(slots(1)), j.back);
        EXPECT_EQ(e.position(), cell);
        EXPECT_EQ(e.kolej.engine->color(), j.alone ? Yellow : White);
        EXPECT_EQ(A1->Kolej1->text(), j.alone ? "1234" : "posun.díl");
        // The row has left its overview and is free for the next set.
        EXPECT_EQ(r.engine->text(), "0");
        const core::TrainImages& s = slots(1);
        if (j.alone) {
            const size_t at = j.side == Left ? 0 : 9, next = j.side == Left ? 1 : 8;
            const int gap = j.side == Left ? s[next]->left() - (s[at]->left() + s[at]->width())
                                           : s[at]->left() - (s[next]->left() + s[next]->width());
            EXPECT_EQ(gap, j.rest);
            couple(1);
            EXPECT_EQ(e.kolej.engine->color(), White);
        } else {
            EXPECT_EQ(j.side == Left ? s[9]->left() + s[9]->width() : s[0]->left(), j.rest);
            for (size_t i = 0; i + 1 < s.size(); ++i) EXPECT_EQ(s[i]->left() + s[i]->width(), s[i + 1]->left()) << i;
        }
    }
}

// The speed runs up to 300 by 5 a tick alone and by 2 coupled, and the timer's interval follows
// it: 500 div (speed div 10 + 1) ms.
TEST_F(ShuntingJourneys, TheSpeedRunsUpTo300AndTheIntervalFollowsIt) {
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "alone" : "coupled");
        fresh();
        standing(2, "LCC.......");
        route('B', 2);
        allowShunting(2, Left);
        if (alone) uncouple(2);
        const tracks::HnaciVozidlo e = engine(2);
        shunt(2, Left);
        // The first tick after the window's creation comes after 50 ms.
        h.advance(49);
        EXPECT_EQ(e.speed().value(), 0);
        h.advance(1);
        int ticks = 1;
        std::vector<std::pair<int64_t, int>> steps = {{e.speed().value(), e.timer(Left).interval()}};
        while (e.state().color() == Lime && ticks < 1000) {
            tickOf(2, Left);
            ++ticks;
            steps.push_back({e.speed().value(), e.timer(Left).interval()});
        }
        EXPECT_EQ(e.speed().value(), 300);
        // The tick that finds full speed turns the regime steady.
        EXPECT_EQ(ticks, alone ? 61 : 151);
        // The bands of speed whose interval is known from the rule, each passed on the way up.
        const struct {
            int64_t from, to;
            int ms;
        } bands[] = {{0, 9, 500}, {10, 19, 250}, {20, 29, 166}, {50, 59, 83}, {100, 109, 45}, {300, 300, 16}};
        for (const auto& b : bands) {
            int seen = 0;
            for (const auto& [speed, interval] : steps) {
                if (speed < b.from || speed > b.to) continue;
                ++seen;
                EXPECT_EQ(interval, b.ms) << "at speed " << speed;
            }
            EXPECT_GT(seen, 0) << "speeds " << b.from << " to " << b.to;
        }
    }
}

// Braking from full speed takes as many ticks as the acceleration, a pixel each, and the stop tick
// moves the platform row one pixel more.
TEST_F(ShuntingJourneys, AStopBrakesToRestAPixelATickAndOneMore) {
    standing(3, "LCC.......", 400);
    route('C', 3);
    allowShunting(3, Left);
    const tracks::HnaciVozidlo e = engine(3);
    shunt(3, Left);
    h.until("full speed", [&] { return e.state().color() == White; }, 10'000);
    const int at = slots(3)[0]->left();
    stop(3);
    EXPECT_EQ(e.state().color(), Red);
    int ticks = 0;
    while (e.timer(Left).on() && ticks < 1000) {
        tickOf(3, Left);
        ++ticks;
    }
    EXPECT_EQ(ticks, 151);
    EXPECT_EQ(slots(3)[0]->left(), at - 151);
    EXPECT_EQ(e.state().value(), 0);
    EXPECT_EQ(e.state().color(), White);
    EXPECT_EQ(e.position(), "1");
    EXPECT_EQ(A1->Kolej3->text(), "1234");
    // The next start does not reset the speed; the interval is the one of the last speed step.
    EXPECT_EQ(e.timer(Left).interval(), 500);
}

// "stůj" during a hand-over stops the set with the hand-over's state; the next start goes on from
// there. A return stopped on the overview leaves the set there, no engine on the track, and asks
// for the consent again, which brings it back.
TEST_F(ShuntingJourneys, AStoppedHandOverGoesOnAndAStoppedReturnWaitsOnTheOverview) {
    standing(1, "LCC.......", 10);
    route('B', 1);
    allowShunting(1, Left);
    const tracks::HnaciVozidlo e = engine(1);
    shunt(1, Left);
    untilState(1, 2);
    stop(1);
    untilStands(1);
    EXPECT_EQ(e.state().value(), 2);
    EXPECT_EQ(e.position(), "1");
    const int rowAt = row('B').slots[0]->left();
    shunt(1, Left);
    EXPECT_EQ(e.state().value(), 2);
    untilStands(1);
    EXPECT_LT(row('B').slots[0]->left(), rowAt);
    EXPECT_TRUE(row('B').consent->visible());

    ASSERT_TRUE(consent('B'));
    tickOf(1, Right);
    stop(1);
    untilStands(1);
    EXPECT_EQ(e.state().value(), 0);
    EXPECT_EQ(e.position(), "0");
    EXPECT_TRUE(row('B').consent->visible());
    EXPECT_TRUE(consent('B'));
    untilStands(1);
    EXPECT_EQ(letters(slots(1)), "LCC.......");
    EXPECT_EQ(e.position(), "1");
    EXPECT_EQ(row('B').engine->text(), "0");
}

// "stůj" clicked at any tick of the hand-over onto a row ends the move as a stop ends it anywhere
// else: stopped half-way, to be taken up again by the next start, or at rest on the row with its
// consent shown, which brings the set back. The braking may reach speed 0 in the very tick in
// which the set comes wholly onto the row; it comes to rest there all the same.
TEST_F(ShuntingJourneys, AStopAtAnyTickOfTheHandOverEndsHalfWayOrAtRestOnTheRow) {
    const int W = screenWidth();
    for (const HandOver& c : HandOvers) {
        SCOPED_TRACE(c.name);
        const int out = -c.side;  // the move states of this journey: out, 2 out, 3 out
        // Track 3's train stands far enough from the edge it goes out by for the set to be at full
        // speed before the earliest click below; the move starts.
        auto start = [&] {
            noMoves();
            standing(3, c.train, 0);
            const int length = slots(3)[9]->left() + slots(3)[9]->width();
            const int away = c.alone ? 150 : 320;
            standing(3, c.train, c.side == Left ? away : W - away - length);
            route(c.row, 3);
            allowShunting(3, c.side);
            if (c.alone) uncouple(3);
            shunt(3, c.side);
        };
        const tracks::HnaciVozidlo e = engine(3);
        const tracks::RadaPosunu r = row(c.row);

        // The ticks at which the set is handed over and at which it is wholly on the row.
        start();
        const int handedOver = ticksUntil(3, c.side, 2 * out);
        const int onRow = handedOver + ticksUntil(3, c.side, 3 * out);
        // From full speed the braking takes 300 / step ticks and the stop tick one more: a click
        // that many ticks before the hand-over stops the set on it at the earliest.
        const int braking = 300 / (c.alone ? 5 : 2);

        int halfWay = 0, atRest = 0;
        for (int click = handedOver - braking; click <= onRow; ++click) {
            SCOPED_TRACE("stůj after tick " + std::to_string(click) + " (handed over at " + std::to_string(handedOver) +
                         ", on the row at " + std::to_string(onRow) + ")");
            start();
            for (int t = 0; t < click; ++t) tickOf(3, c.side);
            ASSERT_EQ(e.speed().value(), 300);
            stop(3);
            untilStands(3);
            if (e.state().value() == 2 * out) {
                ++halfWay;
                shunt(3, c.side);
                EXPECT_TRUE(e.timer(c.side).on());
                untilStands(3);
            } else {
                ++atRest;
            }
            EXPECT_EQ(e.state().value(), 0);
            EXPECT_EQ(e.speed().value(), 0);
            EXPECT_EQ(e.position(), "0");
            EXPECT_TRUE(r.consent->visible());
            EXPECT_EQ(tracks::busy(3), c.alone ? tracks::Busy::EngineAway : tracks::Busy::No);
            EXPECT_EQ(A1->Kolej3->text(), c.alone ? "1234" : "Volná");
            // The consent sends it back.
            EXPECT_TRUE(consent(c.row));
            EXPECT_TRUE(e.timer(-c.side).on());
            EXPECT_EQ(e.state().value(), 3 * out);
        }
        EXPECT_GT(halfWay, 0);
        EXPECT_GT(atRest, 0);
    }
}

// The same on the way back: "stůj" clicked at any tick of the hand-back from the row leaves the set
// on the row asking for the consent again, stopped half-way, or standing on its track, the row
// free. The braking may reach speed 0 in the very tick in which the set comes wholly off the row;
// it stands on its track all the same, and the track is free for the next command.
TEST_F(ShuntingJourneys, AStopAtAnyTickOfTheHandBackEndsOnTheRowHalfWayOrOnTheTrack) {
    for (const HandOver& c : HandOvers) {
        SCOPED_TRACE(c.name);
        const int sign = -c.side;  // the move states of the return: 3 sign, 2 sign, sign
        auto start = [&] {
            noMoves();
            sendOut(3, c.train, c.row, c.alone);
            consent(c.row);
        };
        const tracks::HnaciVozidlo e = engine(3);
        const tracks::RadaPosunu r = row(c.row);
        const Side home = Side(-c.side);

        // The ticks at which the row starts to hand the set back and at which it has left the row.
        start();
        const int handedBack = ticksUntil(3, home, 2 * sign);
        const int offRow = handedBack + ticksUntil(3, home, sign);
        const int braking = 300 / (c.alone ? 5 : 2);

        int onRow = 0, halfWay = 0, onTrack = 0;
        for (int click = handedBack - braking; click <= offRow; ++click) {
            SCOPED_TRACE("stůj after tick " + std::to_string(click) + " (handed back at " + std::to_string(handedBack) +
                         ", off the row at " + std::to_string(offRow) + ")");
            start();
            for (int t = 0; t < click; ++t) tickOf(3, home);
            stop(3);
            untilStands(3);
            const int64_t s = e.state().value();
            if (s == 2 * sign) {
                ++halfWay;
                continue;
            }
            EXPECT_EQ(s, 0);
            if (e.position() == "0") {
                ++onRow;
                EXPECT_TRUE(r.consent->visible());
                continue;
            }
            ++onTrack;
            EXPECT_EQ(r.engine->text(), "0");
            EXPECT_FALSE(r.consent->visible());
            EXPECT_EQ(tracks::busy(3), tracks::Busy::No);
            EXPECT_EQ(letters(slots(3)), c.train);
            EXPECT_EQ(A1->Kolej3->text(), c.alone ? "103" : "posun.díl");
        }
        EXPECT_GT(halfWay, 0);
        EXPECT_GT(onTrack, 0);
    }
}

// The hand-over fills the overview row from the platform: a coupled set slot for slot with its
// engine cell, a lone engine at the row's station side; a single vehicle at the row's far end
// goes to the station side too, as a lone engine stands, unless a vehicle stands there already.
TEST_F(ShuntingJourneys, TheHandOverFillsTheRowAsTheSetStands) {
    struct Case {
        const char* train;
        bool alone;
        Side side;
        const char* row;
        const char* rowEngine;
    } cases[] = {
        {.train = "LCC.......", .alone = false, .side = Left, .row = "LCC.......", .rowEngine = "1"},
        {.train = "L.C.......", .alone = false, .side = Left, .row = "..C......L", .rowEngine = "10"},
        // ... but never over a vehicle standing there.
        {.train = "L.C......C", .alone = false, .side = Left, .row = "L.C......C", .rowEngine = "1"},
        {.train = "LCC.......", .alone = true, .side = Left, .row = ".........L", .rowEngine = "10"},
        {.train = ".......CCL", .alone = false, .side = Right, .row = ".......CCL", .rowEngine = "10"},
        {.train = ".......C.L", .alone = false, .side = Right, .row = "L......C..", .rowEngine = "1"},
        {.train = "C......C.L", .alone = false, .side = Right, .row = "C......C.L", .rowEngine = "10"},
        {.train = ".......CCL", .alone = true, .side = Right, .row = "L.........", .rowEngine = "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.train);
        fresh();
        standing(4, c.train, 200);
        route(c.side == Left ? 'B' : 'A', 4);
        allowShunting(4, c.side);
        if (c.alone) uncouple(4);
        shunt(4, c.side);
        untilState(4, -2 * c.side);
        const tracks::RadaPosunu r = row(c.side == Left ? 'B' : 'A');
        EXPECT_EQ(letters(r.slots), c.row);
        EXPECT_EQ(r.engine->text(), c.rowEngine);
    }
}

// Rows B and C serve the track their routes name at each tick; with both naming it, both carry
// the set. Without a route nothing takes the set: it stops at the end of the view, and a start
// hands it over once a route names the track.
TEST_F(ShuntingJourneys, RowsBAndCServeTheTrackTheirRoutesName) {
    standing(2, "LCC.......", 20);
    route('B', 2);
    route('C', 2);
    allowShunting(2, Left);
    shunt(2, Left);
    untilStands(2);
    EXPECT_EQ(letters(row('B').slots), "LCC.......");
    EXPECT_EQ(letters(row('C').slots), "LCC.......");
    EXPECT_TRUE(row('B').consent->visible());
    EXPECT_TRUE(row('C').consent->visible());

    fresh();
    standing(2, "LCC.......", 20);
    route('B', 2);
    allowShunting(2, Left);
    shunt(2, Left);
    route('B', 0);
    untilStands(2);
    EXPECT_EQ(engine(2).state().value(), 0);
    EXPECT_EQ(slots(2)[0]->left(), 0);
    route('C', 2);
    shunt(2, Left);
    untilState(2, 2);
    EXPECT_EQ(letters(row('C').slots), "LCC.......");
    EXPECT_EQ(row('C').slots[0]->left(), screenWidth());
}

// With no row to take it, a set stops at the end of its view, its front at the edge, and stands
// there on its track: the route to the row was set back before it got there, or the row holds
// another set. A departure of its train from there runs as one from anywhere on the track: out
// past the exit signal, gathering speed as it leaves the platform.
TEST_F(ShuntingJourneys, WithNoRowToTakeItASetStopsAtTheViewsEndAndItsTrainLeavesAsUsual) {
    const struct Case {
        const char* name;
        const char* train;
        bool alone;
        Side side;
        char line;  // the line beyond that end, and the line the train then leaves by
    } cases[] = {
        {.name = "lone engine, the route set back", .train = "LCC.......", .alone = true, .side = Left, .line = 'B'},
        {.name = "coupled set, the route set back", .train = "LCC.......", .alone = false, .side = Left, .line = 'B'},
        {.name = "lone engine, row A taken", .train = ".......CCL", .alone = true, .side = Right, .line = 'A'},
        {.name = "coupled set, row A taken", .train = ".......CCL", .alone = false, .side = Right, .line = 'A'},
    };
    const int W = screenWidth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const tracks::HnaciVozidlo e = engine(3);
        // Track 3's train 1234 stands 300 px from the edge.
        standing(3, c.train, 0);
        const int length = slots(3)[9]->left() + slots(3)[9]->width();
        standing(3, c.train, c.side == Left ? 300 : W - 300 - length);
        if (c.side == Right) {
            // Track 1's set, at the edge, goes out to row A first.
            standing(1, ".......CCL", W - 2 - length, "101");
            route('A', 1);
            allowShunting(1, Right);
            shunt(1, Right);
        }
        route(c.line, 3);
        allowShunting(3, c.side);
        if (c.alone) uncouple(3);
        shunt(3, c.side);
        if (c.side == Left) route(c.line, 0);
        h.advance(30'000);
        EXPECT_FALSE(e.timer(c.side).on());
        const core::TrainImages& s = slots(3);
        EXPECT_EQ(c.side == Left ? s[0]->left() : s[9]->left() + s[9]->width(), c.side == Left ? 0 : W);
        EXPECT_EQ(e.state().value(), 0);
        EXPECT_EQ(e.speed().value(), 0);
        EXPECT_EQ(e.position(), c.side == Left ? "1" : "10");
        EXPECT_EQ(letters(s), c.train);
        EXPECT_EQ(A1->Kolej3->text(), "1234");
        EXPECT_EQ(tracks::busy(3), tracks::Busy::No);
        if (c.side == Right) {
            EXPECT_TRUE(row('A').consent->visible());  // track 1's set waits there
        }
        if (!c.alone) {
            for (size_t i = 0; i + 1 < s.size(); ++i) EXPECT_EQ(s[i]->left() + s[i]->width(), s[i + 1]->left()) << i;
        }

        // 1234 is due to leave by the line: its exit signal clears and a click departs it.
        const traffic::Linka& l = traffic::linka(c.line);
        const timetable::Row r(2);
        r.setText(timetable::col::Number, "1234");
        r.setText(timetable::col::Departure, "8:00");
        r.setText(timetable::col::Direction, (A1->*l.stanice)->text());
        r.setText(timetable::col::RunningTimeOut, "4");
        r.setColor(timetable::col::Departure, Aqua);
        l.stationEnd().usek.setOccupant("1234");  // the neighbour took it
        route(c.line, 3);
        allowShunting(3, c.side, "Volno");
        depart(3);
        forms::Timer& exit = *(A1->*l.station.exitTimer);
        EXPECT_TRUE(exit.on());
        if (!exit.on()) continue;
        // Off the platform and over the box's overview well within a minute, as from where it stood
        // before the move; then along the line for its running time of 4 minutes.
        h.until("1234 to leave", [&] { return !exit.on(); }, 60'000);
        EXPECT_EQ(A1->Kolej3->text(), "Volná");
        EXPECT_EQ(l.stationEnd().usek.occupant(), "1234");
        EXPECT_TRUE(l.stationEnd().usek.outbound());
        EXPECT_EQ(l.stationEnd().usek.count(), -4 * l.factor);
    }
}

}  // namespace
