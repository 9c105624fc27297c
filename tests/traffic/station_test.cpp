// Trains entering the station from a line and leaving it: the entry and exit timers of lines A,
// B and C, with the clock standing so that only these timers move anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core/lifecycle.h"
#include "support/traffic.h"
#include "timetable/grid.h"
#include "tracks/platform.h"
#include "traffic/inbound.h"
#include "traffic/lines.h"
#include "traffic/station.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Fuchsia;
using forms::colors::Lime;
using forms::colors::White;
using timetable::Row;
using traffic::Linka;
using tracks::KolejPeronu;
namespace col = timetable::col;

class StationTest : public testing_support::TrafficTest {
protected:
    using TrafficTest::TrafficTest;

    void SetUp() override {
        TrafficTest::SetUp();
        prepare();
    }
    // A new game for the next case of a table.
    void fresh() {
        core::recreateGameWindows(h.app());
        h.clearMessages();
        prepare();
    }
    // The clock stands, and every signal shows stop, as at the start of a game.
    void prepare() {
        A1->Hodiny->setOn(false);
        for (const char* a : {"C03", "C06", "C09", "C19", "C22", "C25", "C28", "C31", "C34", "C37", "C40"})
            h.get<forms::Edit>(std::string("A1.") + a).setText("Stůj");
    }

    static forms::Timer& entryTimer(char c) { return *(A1->*line(c).entryTimer); }
    static forms::Timer& exitTimer(char c) { return *(A1->*line(c).station.exitTimer); }
    static forms::SpinEdit& entrySpeed(char c) { return *(A1->*line(c).entrySpeed); }
    static forms::SpinEdit& phase(char c) { return *(A1->*line(c).station.entryPhase); }
    static const traffic::UsekTrati& section(char c) { return line(c).stationEnd().usek; }
    static forms::SpinEdit& route(char c) { return *(A1->*line(c).station.route); }

    // A timetable row of the train.
    static Row row(int r, const std::string& number, const std::string& departure = "8:00",
                   const std::string& direction = "", const std::string& runningTime = "4") {
        const Row row(r);
        row.setText(col::Number, number);
        row.setText(col::Departure, departure);
        row.setText(col::Direction, direction);
        row.setText(col::RunningTimeOut, runningTime);
        return row;
    }

    // A locomotive and two coaches (the first timetable row's vehicles) with the locomotive at the
    // station end of the line train, as the neighbour's acceptance loads them.
    static void loadLineTrain(char c) {
        const traffic::TrainPictures train = line(c).stationEnd().pictures();
        for (int k = 0; k < 10; ++k) train[size_t(k)]->assignFrom(Row(1).vehicle(c == 'A' ? k : 9 - k));
    }

    // What the inbound traffic writes when it hands the train over at the line's end, with the
    // levers routing the line to track n.
    static void handOver(char c, const std::string& number, int n) {
        loadLineTrain(c);
        route(c).setValue(n);
        section(c).setOccupant(number);
        section(c).setCount(traffic::HandOverCount, White);
        entryTimer(c).setInterval(10);
        entryTimer(c).setOn(true);
        entrySpeed(c).setValue(traffic::FullSpeed);
    }

    // Runs until the timer stops; false when it still runs after a simulated minute.
    bool runOut(forms::Timer& timer) {
        return h.runUntil([&] { return !timer.on(); }, 60'000);
    }

    // One tick of the timer, whatever its period.
    void tickOf(const forms::Timer& timer) { h.advance(timer.interval()); }

    // A train standing on track n from line c, its locomotive at the end it came in by.
    static void standing(int n, const std::string& number, char c, int left) {
        const KolejPeronu k = tracks::kolej(n);
        for (int s = 0; s < 10; ++s) k.slots[size_t(s)]->assignFrom(Row(1).vehicle(c == 'A' ? s : 9 - s));
        k.slots[0]->setLeft(left);
        core::Chain(k.slots, -1).lay();
        k.occupant->setText(number);
        k.engine->setText(c == 'A' ? "1" : "10");
    }

    // What a departure towards line c from track n writes.
    static void depart(char c, int n) {
        const Linka& l = line(c);
        exitTimer(c).setOn(true);
        exitTimer(c).setInterval(1000);
        (A1->*l.station.exitSpeed)->setValue(0);
        section(c).setCount(-1);
        (A1->*l.station.exitTrack)->setValue(n);
    }

    static void turnKey(char c, bool entry) {
        const traffic::Stanice& st = line(c).station;
        core::desk::setKey(*st.key(), st.keyFrame()->left() + st.keyNeutral, entry ? st.keyEntry : st.keyExit, core::desk::BoxKey);
    }
};

// ---- entry ------------------------------------------------------------------------------------

struct StopCase {
    char line;
    int track;
    int marker;  // the stop marker's Left, or -1 for none
    // Where the train stands: line A the Left of slot 5, lines B and C the right edge of slot E.
    int expected;
};

TEST_F(StationTest, TrainsStandAtTheMarkerOrShortOfTheBufferEnd) {
    // The right-end masts stand 33 px inside the platform view's canvas, which is two pixels wider
    // than the 1024 px screen.
    constexpr int RightMast = 1024 + 2 - 33;
    const StopCase cases[] = {
        {'A', 1, 300, 300 + 17 + 2},   // 2 px beyond the marker
        {'A', 2, -1, 8 + 25 + 20},     // 20 px short of the left-end mast
        {'A', 5, -1, 8 + 25 + 20},
        {'B', 3, 500, 500 - 2},
        {'B', 4, -1, RightMast - 20},  // 20 px short of the right-end mast
        {'B', 5, -1, RightMast - 20},  // track 5 measures against track 3's mast
        {'C', 1, -1, RightMast - 20},
        {'A', 3, 1000, 1024 + 40 - 200},  // entering inside the braking zone: 200 px from its start
        {'C', 2, 100, -40 + 200},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.line) + " track " + std::to_string(c.track));
        fresh();
        const KolejPeronu k = tracks::kolej(c.track);
        k.stop->setVisible(c.marker >= 0);
        if (c.marker >= 0) k.stop->setLeft(c.marker);
        handOver(c.line, "1234", c.track);
        ASSERT_TRUE(runOut(entryTimer(c.line)));
        const forms::Image& head = c.line == 'A' ? *k.slots[0] : *k.slots[9];
        EXPECT_EQ(c.line == 'A' ? head.left() : head.left() + head.width(), c.expected);
        EXPECT_EQ(entrySpeed(c.line).value(), 0);
        EXPECT_EQ(phase(c.line).value(), 0);
        EXPECT_EQ(k.occupant->text(), "1234");
        EXPECT_EQ(k.engine->text(), c.line == 'A' ? "1" : "10");
        // The vehicles are closed up behind the head; the three vehicles stand at the head's end
        // and the rest of the row is empty.
        for (int s = 0; s < 9; ++s) EXPECT_EQ(k.slots[size_t(s)]->left() + k.slots[size_t(s)]->width(), k.slots[size_t(s + 1)]->left());
        for (int s = 0; s < 10; ++s) EXPECT_EQ(k.isEmpty(s), c.line == 'A' ? s >= 3 : s < 7) << s;
    }
}

TEST_F(StationTest, EntryIntervalIsTenMillisecondsOnTheOverviewThenFollowsTheSpeed) {
    handOver('B', "1234", 2);
    std::vector<std::pair<int64_t, int>> seen;  // (speed, interval) after each tick on the platform
    int overviewTicks = 0;
    while (entryTimer('B').on()) {
        tickOf(entryTimer('B'));
        if (phase('B').value() == 3) {
            ++overviewTicks;
            EXPECT_EQ(entryTimer('B').interval(), 10);
        } else {
            seen.emplace_back(entrySpeed('B').value(), entryTimer('B').interval());
        }
    }
    EXPECT_GT(overviewTicks, 400);  // the overview is 426 wide
    auto intervalAt = [&](int64_t speed) {
        for (auto [s, i] : seen)
            if (s == speed) return i;
        return -1;
    };
    EXPECT_EQ(seen.front(), std::make_pair(int64_t(400), 12));
    EXPECT_EQ(intervalAt(398), 12);
    EXPECT_EQ(intervalAt(200), 23);
    EXPECT_EQ(intervalAt(18), 250);
    EXPECT_EQ(intervalAt(10), 250);
    EXPECT_EQ(intervalAt(8), 500);
    EXPECT_EQ(intervalAt(2), 500);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].second, seen[i - 1].second);
}

TEST_F(StationTest, TheTrainOccupiesItsTrackAndFreesTheLineEndOnItsWay) {
    A1->PHDOd->setValue(6);
    turnKey('A', true);
    handOver('A', "4711", 2);
    tickOf(entryTimer('A'));
    EXPECT_EQ(A1->IKA->text(), "Obsazená");
    EXPECT_EQ(A1->KolejVlakA->value(), 2);
    EXPECT_EQ(A1->KolejCisloA->text(), "4711");
    EXPECT_EQ(section('A').count(), 0);

    // Phase 3: only the line train crosses St.1's overview, from its right edge.
    const core::TrainImages train = line('A').stationEnd().pictures();
    EXPECT_EQ(train[0]->left(), A7->Nahled->width() + 40 - 1);
    EXPECT_EQ(A1->Kolej2->text(), "Volná");
    ASSERT_TRUE(h.runUntil([] { return A1->KolejStavA->value() == 2; }, 60'000));
    EXPECT_EQ(train[0]->left(), -2);  // passed the edge in the tick before, moved on in this one
    EXPECT_EQ(A1->Kolej2->text(), "4711");
    EXPECT_EQ(A1->IK4->text(), "Obsazená");
    EXPECT_EQ(A5->Posun2->text(), "1");
    EXPECT_EQ(A1->PHDOd->value(), 6);

    ASSERT_TRUE(h.runUntil([] { return A1->KolejStavA->value() == 1; }, 60'000));
    EXPECT_LT(train[9]->left() + train[9]->width(), 0);
    EXPECT_EQ(A1->IKA->text(), "Volná");
    EXPECT_EQ(A1->PHDOd->value(), 1);
    ASSERT_TRUE(runOut(entryTimer('A')));
    EXPECT_EQ(A1->IK4->text(), "Obsazená");  // the station's sections are freed by the signal box
}

struct EntranceCase {
    const char* aspect;
    bool keyTurned;
    const char* aspectAfter;
};

TEST_F(StationTest, PassingTheEntranceSignalActsOnlyWithTheSignalKeyTurned) {
    const EntranceCase cases[] = {
        {"Volno", true, "Stůj"},      {"40 a volno", true, "Stůj"}, {"PN", true, "PN"},
        {"Stůj", true, "Stůj"},       {"Porucha", true, "Porucha"}, {"Volno", false, "Volno"},
        {"PN", false, "PN"},
    };
    for (const EntranceCase& c : cases) {
        SCOPED_TRACE(std::string(c.aspect) + (c.keyTurned ? ", key turned" : ", key neutral"));
        fresh();
        A1->C06->setText(c.aspect);
        if (c.keyTurned) turnKey('B', true);
        handOver('B', "2601", 3);
        tickOf(entryTimer('B'));
        EXPECT_EQ(A1->C06->text(), c.aspectAfter);
        EXPECT_EQ(A1->HrKOd->value(), c.keyTurned ? 5 : 1);
        EXPECT_EQ(A1->IKB->text(), c.keyTurned ? "Obsazená" : "Volná");
        ASSERT_TRUE(runOut(entryTimer('B')));
        EXPECT_EQ(A1->IK8->text(), c.keyTurned ? "Obsazená" : "Volná");  // track 3's entry section
        EXPECT_EQ(A1->IKB->text(), "Volná");
    }
}

TEST_F(StationTest, TheSignalBoxHearsTheTrainOnlyWhileItsViewIsShown) {
    openSounds();
    turnKey('C', true);
    A8->show();
    handOver('C', "853", 1);
    tickOf(entryTimer('C'));
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"play Zarazka.wav"});
    A8->hide();
    h.clearSounds();
    ASSERT_TRUE(runOut(entryTimer('C')));
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(StationTest, AThroughTrainIsHandedOnWhenItsExitSignalClearsWhileItBrakes) {
    row(4, "1850", "pr.", "Kralín východ");
    row(9, "1850", "8:10", "Kralín východ");  // another row of the number does not stop it
    row(11, "2222");
    section('A').setOccupant("1850");  // the train agreed with Kralín
    row(11, "1850", "pr.", "Kralín východ");
    handOver('B', "1850", 3);
    ASSERT_TRUE(h.runUntil([] { return A1->VlakBOd->value() < 300; }, 60'000));
    EXPECT_FALSE(exitTimer('A').on());  // S3 at stop: it brakes like any train

    A1->C37->setText("Volno");
    tickOf(entryTimer('B'));
    EXPECT_FALSE(entryTimer('B').on());
    EXPECT_EQ(A1->VlakBOd->value(), 0);
    EXPECT_EQ(phase('B').value(), 0);
    EXPECT_TRUE(exitTimer('A').on());
    EXPECT_EQ(exitTimer('A').interval(), 10);
    EXPECT_EQ(A1->VlakADo->value(), 400);
    EXPECT_EQ(section('A').count(), -1);
    EXPECT_EQ(A1->KolejVlakADo->value(), 3);
    EXPECT_EQ(Row(4).color(col::Departure), Lime);
    EXPECT_EQ(Row(4).text(col::CasOdjezdu), A1->Hodina->line(0) + ":" + A1->Minuta->line(0));
    EXPECT_EQ(Row(11).color(col::Departure), Lime);

    // It leaves at 10 ms per pixel from the start to the end.
    const int left = A5->LE->left();
    tickOf(exitTimer('A'));
    EXPECT_EQ(A5->LE->left(), left + 1);
    while (exitTimer('A').on()) {
        EXPECT_EQ(exitTimer('A').interval(), 10);
        tickOf(exitTimer('A'));
    }
    EXPECT_EQ(section('A').count(), 4 * -15);
    EXPECT_EQ(A1->Kolej3->text(), "Volná");
}

TEST_F(StationTest, AThroughTrainOnTrack5Stands) {
    row(1, "1850", "pr.", "Kralín východ");
    handOver('B', "1850", 5);
    ASSERT_TRUE(runOut(entryTimer('B')));
    EXPECT_FALSE(exitTimer('A').on());
    EXPECT_EQ(A1->Kolej5->text(), "1850");
    EXPECT_EQ(Row(1).color(col::NeighbourDeparture), Fuchsia);
}

TEST_F(StationTest, TheStopMarksEveryRowOfTheTrainArrived) {
    row(2, "6010");
    row(7, "6010");
    row(8, "6011");
    handOver('A', "6010", 1);
    tickOf(entryTimer('A'));
    EXPECT_NE(Row(2).color(col::NeighbourDeparture), Fuchsia);
    ASSERT_TRUE(runOut(entryTimer('A')));
    EXPECT_EQ(Row(2).color(col::NeighbourDeparture), Fuchsia);
    EXPECT_EQ(Row(7).color(col::NeighbourDeparture), Fuchsia);
    EXPECT_EQ(Row(8).color(col::NeighbourDeparture), White);
    EXPECT_EQ(Row(5).color(col::NeighbourDeparture), White);  // a free row
}

// ---- exit -------------------------------------------------------------------------------------

struct ExitCase {
    char line;
    int track;
    int factor;
};

TEST_F(StationTest, ADepartureLeavesThePlatformThenTheOverviewAndCountsOutAlongTheLine) {
    const ExitCase cases[] = {{'A', 1, -15}, {'B', 2, -30}, {'C', 4, -60}};
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.line));
        fresh();
        const int width = A5->D5->width();
        const KolejPeronu k = tracks::kolej(c.track);
        standing(c.track, "2601", c.line == 'A' ? 'B' : 'A', 100);
        row(3, "2601", "8:00", "", "5");
        section(c.line).setOccupant("2601");
        turnKey(c.line, false);
        depart(c.line, c.track);
        const int d = c.line == 'A' ? 1 : -1;
        const core::Chain platformRow(k.slots, d);
        const int front = platformRow.front();

        // From rest: the first pixel after a second, then 500 ms per pixel.
        h.advance(999);
        EXPECT_EQ(platformRow.front(), front);
        h.advance(1);
        EXPECT_EQ(platformRow.front(), front + d);
        EXPECT_EQ((A1->*line(c.line).station.exitSpeed)->value(), 2);
        EXPECT_EQ(exitTimer(c.line).interval(), 500);

        ASSERT_TRUE(h.runUntil([&] { return section(c.line).count() == -2; }, 600'000));
        EXPECT_TRUE(platformRow.frontPast(d > 0 ? width : 0));
        EXPECT_EQ(k.occupant->text(), "2601");
        const core::TrainImages train = line(c.line).stationEnd().pictures();
        for (int s = 0; s < 10; ++s) EXPECT_EQ(train[size_t(s)]->picture(), k.slots[size_t(s)]->picture());

        ASSERT_TRUE(h.runUntil([&] { return section(c.line).count() == -3; }, 600'000));
        EXPECT_TRUE(platformRow.wholePast(d > 0 ? width : 0));
        EXPECT_EQ(k.occupant->text(), "Volná");
        EXPECT_EQ(k.engine->text(), "0");

        ASSERT_TRUE(runOut(exitTimer(c.line)));
        EXPECT_EQ(section(c.line).count(), 5 * c.factor);
        EXPECT_EQ(section(c.line).countColor(), Aqua);
        EXPECT_EQ(section(c.line).occupant(), "2601");
        EXPECT_EQ((A1->*line(c.line).station.exitTrack)->value(), 0);
        EXPECT_EQ((A1->*line(c.line).station.exitSpeed)->value(), 400);
        EXPECT_EQ(exitTimer(c.line).interval(), 12);
        EXPECT_TRUE(h.messages().empty());
    }
}

// A train that crossed an overview before its signal box was first shown leaves nothing on it:
// the overview has the window's width from the start, and the train, parked past its right edge,
// does not stand on it when the box is shown (into the station from lines B and C, out to line A).
TEST_F(StationTest, ATrainThatLeftAnOverviewIsOutOfSightWhenItsBoxIsFirstShown) {
    for (char c : {'A', 'B', 'C'}) {
        SCOPED_TRACE(std::string(1, c));
        fresh();
        if (c == 'A') {
            standing(1, "2601", 'B', 100);
            row(3, "2601", "8:00", "", "5");
            section(c).setOccupant("2601");
            depart(c, 1);
            ASSERT_TRUE(runOut(exitTimer(c)));
        } else {
            handOver(c, "1234", 1);
            ASSERT_TRUE(runOut(entryTimer(c)));
        }
        forms::Form& box = *line(c).station.box();
        const forms::Control& overview = *line(c).station.overview();
        box.show();
        ASSERT_EQ(overview.width(), 1024 + 2);
        for (const forms::Image* p : line(c).stationEnd().pictures())
            EXPECT_TRUE(p->left() >= overview.width() || p->left() + p->width() <= 0) << p->name() << " at " << p->left();
    }
}

// A train coming in leaves nothing on its box's overview once it stands, onto track 1 as onto
// track 3, also one that comes to stand with its tail still on the overview (a long one, here ten
// coaches): its line train is taken off on the line's side (line A's at the right). Lines A, B
// and C, their boxes shown afterwards.
TEST_F(StationTest, ALineTrainIsOffItsOverviewOnceItsTrainStands) {
    for (char c : {'A', 'B', 'C'}) {
        for (int n : {1, 3}) {
            for (bool tenCoaches : {false, true}) {
                SCOPED_TRACE(std::string(1, c) + " onto track " + std::to_string(n) + (tenCoaches ? ", ten coaches" : ""));
                fresh();
                handOver(c, "1234", n);
                if (tenCoaches)
                    for (forms::Image* p : line(c).stationEnd().pictures()) p->assignFrom(Row(1).vehicle(1));
                ASSERT_TRUE(runOut(entryTimer(c)));
                EXPECT_EQ(tracks::kolej(n).occupant->text(), "1234");
                forms::Form& box = *line(c).station.box();
                const forms::Control& overview = *line(c).station.overview();
                box.show();
                for (const forms::Image* p : line(c).stationEnd().pictures())
                    EXPECT_TRUE(p->left() >= overview.width() || p->left() + p->width() <= 0) << p->name() << " at " << p->left();
            }
        }
    }
}

struct ExitSignalCase {
    char line;
    int track;
    const char* aspect;
    bool keyTurned;
    const char* aspectAfter;
};

TEST_F(StationTest, TheLeavingTrainPutsBackOnlyItsProceedAspect) {
    const ExitSignalCase cases[] = {
        {'B', 3, "Volno", true, "Stůj"},        {'C', 3, "40 a volno", true, "Stůj"},
        {'B', 1, "Volno", true, "Volno"},       {'B', 1, "40 a volno", false, "Stůj"},
        {'A', 2, "40 a volno", true, "Stůj"},   {'A', 2, "Volno", true, "Volno"},
        {'A', 4, "PN", true, "PN"},             {'C', 4, "Posun dovolen", true, "Posun dovolen"},
        {'B', 2, "Porucha", false, "Porucha"},
    };
    for (const ExitSignalCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.line) + std::to_string(c.track) + " " + c.aspect);
        fresh();
        const KolejPeronu k = tracks::kolej(c.track);
        forms::Edit& signal = c.line == 'A' ? *k.right.aspect : *k.left.aspect;
        signal.setText(c.aspect);
        const traffic::Stanice& st = line(c.line).station;
        st.departureLamp()->setVisible(true);
        if (c.keyTurned) turnKey(c.line, false);
        standing(c.track, "2601", 'A', 300);
        row(1, "2601");
        depart(c.line, c.track);
        ASSERT_TRUE(h.runUntil([&] { return section(c.line).count() == -2; }, 600'000));
        EXPECT_EQ(signal.text(), c.aspectAfter);
        EXPECT_FALSE(st.departureLamp()->visible());
        EXPECT_EQ((A1->*st.blockOut)->value(), c.keyTurned ? 5 : 1);
        EXPECT_EQ((A1->*st.lineEnd)->text(), c.keyTurned ? "Obsazená" : "Volná");
        ASSERT_TRUE(runOut(exitTimer(c.line)));
        EXPECT_EQ((A1->*st.exitSection)->text(), c.keyTurned ? "Obsazená" : "Volná");
        EXPECT_EQ((A1->*st.lineEnd)->text(), "Volná");
    }
}

TEST_F(StationTest, LineCCrossingsStartWhenTheLeadingVehicleReachesTheOverviewEdge) {
    standing(1, "853", 'A', 200);
    row(1, "853");
    section('C').setOccupant("853");
    depart('C', 1);
    ASSERT_TRUE(h.runUntil([] { return A1->StavVlakC->value() == -2; }, 600'000));
    while (A8->VlakCa->left() != 0) {
        EXPECT_EQ(A1->OdjezdVlakC->value(), 0);
        ASSERT_TRUE(exitTimer('C').on());
        tickOf(exitTimer('C'));
    }
    EXPECT_EQ(A1->OdjezdVlakC->value(), 1);
    A1->OdjezdVlakC->setValue(7);  // the outbound traffic counts it up
    ASSERT_TRUE(runOut(exitTimer('C')));
    EXPECT_EQ(A1->OdjezdVlakC->value(), 7);
}

// ---- faults mended ----------------------------------------------------------------------------

TEST_F(StationTest, WithoutARouteTheTrainWaitsAtTheSignalUntilOneIsSet) {
    handOver('B', "2601", 0);
    const int left = A8->VlakBj->left();
    for (int i = 0; i < 50; ++i) tickOf(entryTimer('B'));
    EXPECT_EQ(section('B').count(), traffic::HandOverCount);
    EXPECT_EQ(phase('B').value(), 0);
    EXPECT_EQ(A8->VlakBj->left(), left);
    EXPECT_TRUE(entryTimer('B').on());

    route('B').setValue(4);
    tickOf(entryTimer('B'));
    EXPECT_EQ(section('B').count(), 0);
    EXPECT_EQ(A1->KolejVlakB->value(), 4);
    ASSERT_TRUE(runOut(entryTimer('B')));
    EXPECT_EQ(A1->Kolej4->text(), "2601");
}

// Lines A and C routed to track 1, as the stored levers leave them: a train never enters a track
// that another train holds or is entering; it waits at the signal and comes in once the track is
// free.
TEST_F(StationTest, ATrainWaitsAtTheSignalWhileItsTrackIsTaken) {
    auto track1 = [] { return tracks::kolej(1); };  // of the windows of the case
    auto waits = [&](char c, const std::string& onTrack) {
        for (int i = 0; i < 50; ++i) tickOf(entryTimer(c));
        EXPECT_EQ(section(c).count(), traffic::HandOverCount);
        EXPECT_EQ(phase(c).value(), 0);
        EXPECT_TRUE(entryTimer(c).on());
        EXPECT_EQ(track1().occupant->text(), onTrack);
    };

    // A train stands on track 1: 2602 from line C waits until it has left towards line B, and
    // stays on the track when the leaving train's exit ends after it has come in.
    standing(1, "2601", 'A', 200);
    const forms::PicturePtr engine = track1().slots[0]->picture();
    handOver('C', "2602", 1);
    waits('C', "2601");
    EXPECT_EQ(track1().slots[0]->picture(), engine);
    EXPECT_EQ(track1().slots[0]->left(), 200);
    row(1, "2601");
    section('B').setOccupant("2601");
    depart('B', 1);
    ASSERT_TRUE(h.runUntil([&] { return track1().occupant->text() == "Volná"; }, 600'000));
    ASSERT_TRUE(runOut(entryTimer('C')));
    ASSERT_TRUE(runOut(exitTimer('B')));
    EXPECT_EQ(track1().occupant->text(), "2602");
    EXPECT_EQ(A1->KolejVlakC->value(), 1);
    EXPECT_EQ(section('B').count(), 4 * -30);

    // 4711 from line A is still crossing St.1's overview towards track 1 (whose cell it has not
    // written yet) when 2602 comes: 2602 waits, and 4711 comes to stand on the track.
    fresh();
    handOver('A', "4711", 1);
    tickOf(entryTimer('A'));
    ASSERT_EQ(phase('A').value(), 3);
    handOver('C', "2602", 1);
    waits('C', "Volná");
    ASSERT_TRUE(runOut(entryTimer('A')));
    EXPECT_EQ(track1().occupant->text(), "4711");
    waits('C', "4711");
    EXPECT_EQ(track1().slots[0]->picture(), Row(1).vehicle(0).picture());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

TEST_F(StationTest, HandEditedSpeedsNeverDivideByZeroAndTrainsComeToRest) {
    for (int64_t bad : {-15, -10, 1001, 401, 7}) {
        SCOPED_TRACE(bad);
        fresh();
        handOver('A', "4711", 1);
        ASSERT_TRUE(h.runUntil([] { return A1->KolejStavA->value() == 1; }, 60'000));
        entrySpeed('A').setValue(bad);
        ASSERT_TRUE(h.runUntil([] { return !A1->TimerVlakAOd->on(); }, 3'600'000));
        EXPECT_LE(entrySpeed('A').value(), 0);

        standing(2, "4712", 'A', 200);
        row(1, "4712");
        section('B').setOccupant("4712");
        depart('B', 2);
        (A1->*line('B').station.exitSpeed)->setValue(bad);
        ASSERT_TRUE(h.runUntil([] { return !A1->TimerVlakBDo->on(); }, 3'600'000));
        EXPECT_EQ(A1->Kolej2->text(), "Volná");
        EXPECT_TRUE(h.messages().empty()) << h.messages().front();
    }
}

TEST_F(StationTest, AnExitKeepsItsTrackWhenTheRouteChanges) {
    standing(2, "2601", 'A', 200);
    standing(4, "2602", 'A', 200);
    row(1, "2601");
    route('B').setValue(2);
    depart('B', 0);  // a start that names no track takes the route's
    tickOf(exitTimer('B'));
    EXPECT_EQ(A1->KolejVlakBDo->value(), 2);
    route('B').setValue(4);
    ASSERT_TRUE(runOut(exitTimer('B')));
    EXPECT_EQ(A1->Kolej2->text(), "Volná");
    EXPECT_EQ(A1->Kolej4->text(), "2602");
    EXPECT_EQ(A5->F5->left(), 200);
}

TEST_F(StationTest, ATrainLeavesTrack5) {
    standing(5, "7001", 'B', 300);
    row(1, "7001");
    section('A').setOccupant("7001");
    depart('A', 5);
    ASSERT_TRUE(h.runUntil([] { return A1->StavVlakA4->value() == -2; }, 600'000));
    ASSERT_TRUE(runOut(exitTimer('A')));
    EXPECT_EQ(A1->Kolej5->text(), "Volná");
    EXPECT_EQ(A5->Posun5->text(), "0");
    EXPECT_EQ(A1->StavVlakA4->value(), 4 * -15);
}

TEST_F(StationTest, AnExitWithoutARunningTimeEndsOnceAndFreesTheLine) {
    for (const char* runningTime : {"", "x4"}) {
        SCOPED_TRACE(std::string("running time '") + runningTime + "'");
        fresh();
        standing(3, "2601", 'A', 200);
        if (*runningTime) row(1, "2601", "8:00", "", runningTime);
        section('B').setOccupant("2601");
        section('B').setCount(-300, White);
        depart('B', 3);
        ASSERT_TRUE(runOut(exitTimer('B')));
        h.advance(1000);
        EXPECT_EQ(h.messages(), std::vector<std::string>{"„" + std::string(*runningTime ? "x4" : "") + "“ není platné celé číslo"});
        EXPECT_EQ(section('B').occupant(), "Volná");
        EXPECT_EQ(section('B').count(), 0);
        EXPECT_EQ(section('B').countColor(), White);
        EXPECT_EQ(A1->Kolej3->text(), "Volná");
    }
}

// A running time below one minute (a timetable file's "00" or "-5", or a cell edited by hand)
// would start the line's count at 0 or above, aqua, counting up for ever: the neighbour would
// never offer on that line again and our departures would be refused as the line busy. Such a
// train reaches the neighbour at once: the exit ends with the line freed and the row's departure
// half finished as the neighbour's acknowledged arrival finishes it (a row left with its number
// and a lime departure would hold its place in the grid for the rest of the game, and with its
// group full no later train of the group would be entered); on line A the block post gives the
// office's departure block back, which it does for other trains once they are past it (kept,
// the block would refuse every later departure to line A). Nothing is said: the time is a
// number.
TEST_F(StationTest, AnExitWithARunningTimeBelowOneMinuteReachesTheNeighbourAtOnce) {
    struct Case {
        char line;
        const char* runningTime;
        const char* from;  // "" for a train that starts here
    };
    for (const Case c : {Case{'C', "0", ""}, Case{'B', "-5", "Viktorín"}, Case{'A', "-120", ""}, Case{'A', "0", "Viktorín"}}) {
        SCOPED_TRACE(std::string(1, c.line) + " '" + c.runningTime + "' from '" + c.from + "'");
        fresh();
        standing(3, "2601", c.line == 'A' ? 'B' : 'A', 200);
        const Row r = row(1, "2601", "8:00", "Kralín", c.runningTime);
        r.setText(col::From, c.from);
        r.setText(col::Track, "3");
        r.setText(col::NeighbourArrival, "8:08");
        r.setText(col::Note, "Os");
        r.setText(col::CasOdjezdu, "8:00");
        r.setColor(col::Departure, Lime);
        section(c.line).setOccupant("2601");
        A1->PHDDo->setValue(5);  // the office's departure block of line A, given
        depart(c.line, 3);
        ASSERT_TRUE(runOut(exitTimer(c.line)));
        // Past line A's block post at once: the post gives the block back.
        EXPECT_EQ(A1->PHDDo->value(), c.line == 'A' ? 1 : 5);
        EXPECT_EQ(section(c.line).occupant(), "Volná");
        EXPECT_EQ(section(c.line).count(), 0);
        EXPECT_EQ(section(c.line).countColor(), White);
        EXPECT_EQ(A1->Kolej3->text(), "Volná");
        for (int column : {col::Track, col::Departure, col::NeighbourArrival, col::RunningTimeOut, col::Direction, col::Note, col::CasOdjezdu})
            EXPECT_EQ(r.text(column), "") << "column " << column;
        EXPECT_EQ(r.color(col::Departure), White);
        EXPECT_EQ(r.isFree(), *c.from == '\0');
        EXPECT_TRUE(h.messages().empty()) << h.messages().front();
    }
}

TEST_F(StationTest, AThroughTrainFromARoutedToBothLinesLeavesByItsDirection) {
    struct Case {
        int routeB, routeC;
        const char* direction;
        bool toB, toC;
    };
    const Case cases[] = {
        {3, 3, "Viktorín", false, true},
        {3, 3, "Hutnice", true, false},
        {3, 1, "Viktorín", true, false},  // only B leads from track 3: it goes there
        {2, 3, "Hutnice", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.routeB) + std::to_string(c.routeC) + c.direction);
        fresh();
        row(1, "1850", "pr.", c.direction);
        handOver('A', "1850", 3);
        route('B').setValue(c.routeB);
        route('C').setValue(c.routeC);
        A1->C25->setText("Volno");
        ASSERT_TRUE(runOut(entryTimer('A')));
        EXPECT_EQ(exitTimer('B').on(), c.toB);
        EXPECT_EQ(exitTimer('C').on(), c.toC);
    }
}

// ---- what the player has looked at -----------------------------------------------------------

struct Screen {
    int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << " x " << s.height; }

class StationOnScreenTest : public StationTest, public ::testing::WithParamInterface<Screen> {
protected:
    StationOnScreenTest() : StationTest(GetParam().width, GetParam().height) {}

    // The player looks at each view once and comes back to the office.
    static void lookAtEveryView() {
        for (forms::Form* view : std::initializer_list<forms::Form*>{A5, A8, A7, A6}) {
            view->show();
            view->hide();
        }
        A6->show();
    }

    // Where a train from line `from` stands on track n: line A's the Left of slot 5, lines B's and
    // C's the right edge of slot E.
    static int standsAt(char from, int n) {
        const forms::Image& head = *tracks::kolej(n).slots[from == 'A' ? 0 : 9];
        return from == 'A' ? head.left() : head.left() + head.width();
    }

    // A train's road from its hand-over at the end of line `from` to its stand on track n and then,
    // departed towards line `to`, until it has left the station: each change of its phase, of its
    // track's cells, of the line's end, of the track's entry section and of the count of the line it
    // leaves on, with the virtual time since the hand-over and where its leading vehicle is.
    std::vector<std::string> road(char from, int n, char to) {
        const KolejPeronu k = tracks::kolej(n);
        const int64_t start = h.now();
        std::vector<std::string> seen;
        std::string last;
        auto note = [&](int lead) {
            const traffic::Stanice& st = line(from).station;
            const std::string s = "phase " + std::to_string(phase(from).value()) + ", track " + k.occupant->text() + "/" +
                                  k.engine->text() + ", line end " + (A1->*st.lineEnd)->text() + ", " +
                                  (A1->*st.entrySections[size_t(n - 1)])->text() + ", count " +
                                  std::to_string(section(to).count());
            if (s == last) return;
            last = s;
            seen.push_back(std::to_string(h.now() - start) + " ms: " + s + ", lead at " + std::to_string(lead));
        };
        turnKey(from, true);
        handOver(from, "2601", n);
        EXPECT_TRUE(h.runUntil([&] { note(standsAt(from, n)); return !entryTimer(from).on(); }, 600'000));
        seen.push_back("stands at " + std::to_string(standsAt(from, n)));

        row(1, "2601", "8:00", "", "4");
        section(to).setOccupant("2601");
        depart(to, n);
        const forms::Image& lead = *k.slots[to == 'A' ? 9 : 0];
        EXPECT_TRUE(h.runUntil([&] { note(lead.left()); return !exitTimer(to).on(); }, 600'000));
        return seen;
    }
};

// Where a train stands and when it occupies and frees what it passes must not depend on which of
// the views the player has looked at: every view is laid out for the screen before the game, so
// a train let in to a track whose view was never shown runs to the track's far end as it does
// after the view was shown, and it leaves the same way. Without a stop marker the trains from
// lines B and C stand 20 px short of the right-hand mast, which stands 33 px inside the canvas
// (two pixels wider than the screen); those from line A 20 px short of the left-hand mast.
TEST_P(StationOnScreenTest, WhatATrainDoesDoesNotDependOnTheViewsThePlayerHasSeen) {
    struct Case {
        char from;
        int track;
        char to;
    };
    for (const Case c : {Case{'B', 3, 'A'}, Case{'C', 2, 'B'}, Case{'A', 1, 'C'}, Case{'A', 3, 'B'}}) {
        SCOPED_TRACE(std::string(1, c.from) + " to track " + std::to_string(c.track) + ", then to " + c.to);
        fresh();
        const std::vector<std::string> unseen = road(c.from, c.track, c.to);
        fresh();
        lookAtEveryView();
        const std::vector<std::string> seen = road(c.from, c.track, c.to);
        EXPECT_EQ(unseen, seen);
        const int standsAt = c.from == 'A' ? 8 + 25 + 20 : GetParam().width + 2 - 33 - 20;
        const std::string stand = "stands at " + std::to_string(standsAt);
        EXPECT_NE(std::find(unseen.begin(), unseen.end(), stand), unseen.end()) << stand;
        EXPECT_TRUE(h.messages().empty()) << h.messages().front();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StationOnScreenTest, ::testing::Values(Screen{1024, 768}, Screen{1920, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
