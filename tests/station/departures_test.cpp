// Departures from the platform tracks: a click on a vehicle of a standing train starts the exit
// run of every line its aqua timetable rows lead to, when the exit signal on that side shows
// proceed or an order mark has taken it out of use, the route leads from the track to that line,
// and that line's exit timer is not already running a train out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform.h"
#include "support/traffic.h"
#include "timetable/grid.h"
#include "tracks/platform.h"
#include "traffic/lines.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Fuchsia;
using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;

class Departures : public testing_support::PlatformPlayer<testing_support::TrafficTest> {
protected:
    void SetUp() override {
        PlatformPlayer::SetUp();
        prepare();
    }
    // The next case of a table: no exit runs, no order marks, and the scene of prepare().
    void fresh() {
        for (char c : {'A', 'B', 'C'}) {
            exitTimer(c).setOn(false);
            (A1->*line(c).station.exitTrack)->setValue(0);
            line(c).stationEnd().usek.setCount(0);
        }
        for (int n = 1; n <= 4; ++n) {
            tracks::kolej(n).orderLeft->setText("");
            tracks::kolej(n).orderRight->setText("");
        }
        prepare();
    }
    void prepare() {
        // The clock stands (so that the levers' route readout leaves the route cells as a case
        // writes them) and every signal shows stop, Se 1 forbids shunting, as at the start of a game.
        A1->Hodiny->setOn(false);
        for (const char* a : {"C03", "C06", "C09", "C19", "C22", "C25", "C28", "C31", "C34", "C37", "C40"})
            h.get<forms::Edit>(std::string("A1.") + a).setText("Stůj");
        A1->C16->setText("Posun zakázán");
        route('A', 0);
        route('B', 0);
        route('C', 0);
    }

    static const traffic::Linka& line(char c) { return traffic::linka(c); }
    static forms::Timer& exitTimer(char c) { return *(A1->*line(c).station.exitTimer); }
    static void route(char c, int track) { (A1->*line(c).station.route)->setValue(track); }
    static std::string neighbour(char c) { return (A1->*line(c).stanice)->text(); }

    // A timetable row of the train going to the neighbour on line c, its column 7 in the colour.
    static Row row(int r, const std::string& number, char c, forms::Color departure = Aqua) {
        const Row row(r);
        row.setText(col::Number, number);
        row.setText(col::Departure, "8:00");
        row.setText(col::Direction, neighbour(c));
        row.setText(col::RunningTimeOut, "4");
        row.setColor(col::Departure, departure);
        return row;
    }

    // Train `number` standing at track n, its timetable row r aqua towards line c, the exit signal
    // on that side at proceed and the route from the track to line c set: a click departs it.
    static Row readyToLeave(int n, const std::string& number, char c, int r) {
        standTrain(n, number);
        if (n <= 4) (c == 'A' ? signalS(n) : signalL(n)).setText("Volno");
        route(c, n);
        return row(r, number, c);
    }

    // The lines whose exit timers run, "" for none ("AB": lines A and B).
    static std::string running() {
        std::string s;
        for (char c : {'A', 'B', 'C'})
            if (exitTimer(c).on()) s += c;
        return s;
    }

    // The exit signals of track n (1 to 4) on the left (L, towards B and C) and right (S, A).
    static forms::Edit& signalL(int n) { return *tracks::kolej(n).left.aspect; }
    static forms::Edit& signalS(int n) { return *tracks::kolej(n).right.aspect; }
};

// Which exit run a click starts, for tracks 1 to 4: the row's colour, the L and S signals and
// order marks, the route cells and the row's direction.
TEST_F(Departures, WhichExitAClickStarts) {
    struct Case {
        const char* name;
        int track;
        char to;  // the row's direction: the neighbour on this line
        forms::Color departure = Aqua;
        const char* l = "Stůj";
        const char* s = "Stůj";
        const char* markL = "";
        const char* markS = "";
        int kolejA = 0, kolejB = 0, kolejC = 0;
        const char* starts = "";
    };
    const Case cases[] = {
        {.name = "L1 proceed, routed to B", .track = 1, .to = 'B', .l = "Volno", .kolejB = 1, .starts = "B"},
        {.name = "L1 40 and proceed", .track = 1, .to = 'B', .l = "40 a volno", .kolejB = 1, .starts = "B"},
        {.name = "L1 calling-on", .track = 1, .to = 'B', .l = "PN", .kolejB = 1, .starts = "B"},
        {.name = "L1 shunting allowed: white list", .track = 1, .to = 'B', .l = "Posun dovolen", .kolejB = 1},
        {.name = "L1 out of order", .track = 1, .to = 'B', .l = "Porucha", .kolejB = 1},
        {.name = "L1 at stop, order mark L1", .track = 1, .to = 'B', .markL = "L1", .kolejB = 1, .starts = "B"},
        {.name = "a mark of another signal", .track = 1, .to = 'B', .markL = "L2", .kolejB = 1},
        {.name = "the S mark does not open L", .track = 1, .to = 'B', .markS = "S1", .kolejB = 1},
        {.name = "B routed to another track", .track = 2, .to = 'B', .l = "Volno", .kolejB = 3},
        {.name = "B not routed", .track = 2, .to = 'B', .l = "Volno"},
        {.name = "C routed", .track = 2, .to = 'C', .l = "Volno", .kolejC = 2, .starts = "C"},
        {.name = "C not routed", .track = 2, .to = 'C', .l = "Volno", .kolejB = 2},
        {.name = "C by order mark L2", .track = 2, .to = 'C', .markL = "L2", .kolejC = 2, .starts = "C"},
        {.name = "S3 proceed, routed to A", .track = 3, .to = 'A', .s = "Volno", .kolejA = 3, .starts = "A"},
        {.name = "S3 calling-on", .track = 3, .to = 'A', .s = "PN", .kolejA = 3, .starts = "A"},
        {.name = "a lime L alone never departs to A", .track = 3, .to = 'A', .l = "Volno", .kolejA = 3},
        {.name = "S3 at stop, order mark S3", .track = 3, .to = 'A', .markS = "S3", .kolejA = 3, .starts = "A"},
        {.name = "the L mark does not open S", .track = 3, .to = 'A', .markL = "L3", .kolejA = 3},
        {.name = "A routed to another track", .track = 4, .to = 'A', .s = "Volno", .kolejA = 1},
        {.name = "A by order mark, not routed", .track = 4, .to = 'A', .markS = "S4"},
        {.name = "A with S proceed on a B route", .track = 4, .to = 'B', .s = "Volno", .kolejB = 4},
        {.name = "white row", .track = 1, .to = 'B', .departure = White, .l = "Volno", .kolejB = 1},
        {.name = "orange row", .track = 1, .to = 'B', .departure = Orange, .l = "Volno", .kolejB = 1},
        {.name = "yellow row", .track = 1, .to = 'B', .departure = Yellow, .l = "Volno", .kolejB = 1},
        {.name = "lime row", .track = 1, .to = 'B', .departure = Lime, .l = "Volno", .kolejB = 1},
        {.name = "magenta row", .track = 1, .to = 'B', .departure = Fuchsia, .l = "Volno", .kolejB = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        standTrain(c.track, "2601");
        const Row r = row(7, "2601", c.to, c.departure);
        signalL(c.track).setText(c.l);
        signalS(c.track).setText(c.s);
        tracks::kolej(c.track).orderLeft->setText(c.markL);
        tracks::kolej(c.track).orderRight->setText(c.markS);
        route('A', c.kolejA);
        route('B', c.kolejB);
        route('C', c.kolejC);

        depart(c.track);
        EXPECT_EQ(running(), c.starts);
        EXPECT_EQ(r.color(col::Departure), *c.starts ? Lime : c.departure);
        EXPECT_EQ(tracks::kolej(c.track).occupant->text(), "2601");
        EXPECT_TRUE(h.messages().empty());
    }
}

// Every vehicle image of a track departs that track's train, whatever it shows: a vehicle or an
// empty slot beyond the train's end.
TEST_F(Departures, EveryVehicleOfATrackDepartsItsTrain) {
    for (int n = 1; n <= tracks::TrackCount; ++n) {
        standTrain(n, "70" + std::to_string(n));
        if (n <= 4) signalS(n).setText("Volno");
    }
    showPlatform();
    for (int n = 1; n <= tracks::TrackCount; ++n) {
        route('A', n);
        const Row r = row(n, "70" + std::to_string(n), 'A');
        for (forms::Image* slot : tracks::kolej(n).slots) {
            SCOPED_TRACE(slot->name());
            exitTimer('A').setOn(false);
            r.setColor(col::Departure, Aqua);
            h.click("A5." + slot->name());
            EXPECT_EQ(running(), "A");
            EXPECT_EQ(A1->KolejVlakADo->value(), n);
            EXPECT_EQ(r.color(col::Departure), Lime);
        }
    }
}

// The five writes that start an exit, and the exit's first pixel one second later.
TEST_F(Departures, TheStartAndTheFirstPixel) {
    const Row r = readyToLeave(1, "853", 'A', 3);
    A1->VlakADo->setValue(123);
    depart(1);
    EXPECT_TRUE(A1->TimerVlakADo->on());
    EXPECT_EQ(A1->TimerVlakADo->interval(), 1000);
    EXPECT_EQ(A1->VlakADo->value(), 0);
    EXPECT_EQ(A1->StavVlakA4->value(), -1);
    EXPECT_EQ(A1->KolejVlakADo->value(), 1);
    EXPECT_EQ(r.color(col::Departure), Lime);
    // The routine changes neither the occupant nor any aspect.
    EXPECT_EQ(A1->Kolej1->text(), "853");
    EXPECT_EQ(signalS(1).text(), "Volno");

    const tracks::KolejPeronu k = tracks::kolej(1);
    h.advance(999);
    EXPECT_EQ(k.slots[0]->left(), 300);
    h.advance(1);
    EXPECT_EQ(k.slots[0]->left(), 301);  // towards line A, to the right
    EXPECT_EQ(A1->VlakADo->value(), 2);
    EXPECT_EQ(A1->TimerVlakADo->interval(), 500);
}

// Once departed, the row is lime: a second click, on the same or another vehicle, restarts
// nothing, and the train runs on.
TEST_F(Departures, ASecondClickDoesNothing) {
    const Row r = readyToLeave(2, "4712", 'B', 5);
    depart(2);
    h.advance(5000);
    const int64_t speed = A1->VlakBDo->value();
    const int at = tracks::kolej(2).slots[0]->left();
    ASSERT_GT(speed, 0);
    depart(2);
    h.click("A5.H5");
    EXPECT_EQ(A1->VlakBDo->value(), speed);
    EXPECT_EQ(A1->StavVlakB1->value(), -1);
    EXPECT_EQ(tracks::kolej(2).slots[0]->left(), at);
    EXPECT_EQ(r.color(col::Departure), Lime);
}

// A free track and a shunting set have no train of the timetable: a click starts nothing, also
// where a timetable row would otherwise depart.
TEST_F(Departures, AFreeTrackOrAShuntingSetDoesNothing) {
    signalL(1).setText("Volno");
    signalL(2).setText("Volno");
    route('B', 1);
    route('C', 2);
    row(4, "2601", 'B');
    standTrain(2, "posun.díl");
    const Row shunt = row(6, "posun.díl", 'C', White);
    depart(1);  // nothing stands there: its first, empty slot
    depart(2);
    EXPECT_EQ(running(), "");
    EXPECT_EQ(shunt.color(col::Departure), White);
}

// Track 5 has no exit signals: it departs on its row and the route alone, whatever Se 1 shows;
// towards line A too only where the route leads from track 5.
TEST_F(Departures, TrackFiveDepartsOnItsRowAndRoute) {
    struct Case {
        const char* name;
        char to;
        int kolejA = 0, kolejB = 0, kolejC = 0;
        const char* starts = "";
    };
    const Case cases[] = {
        {.name = "A routed", .to = 'A', .kolejA = 5, .starts = "A"},
        {.name = "A routed elsewhere", .to = 'A', .kolejA = 1},
        {.name = "B routed", .to = 'B', .kolejB = 5, .starts = "B"},
        {.name = "B routed elsewhere", .to = 'B', .kolejB = 3, .kolejC = 5},
        {.name = "C routed", .to = 'C', .kolejC = 5, .starts = "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        standTrain(5, "7001");
        const Row r = row(2, "7001", c.to);
        route('A', c.kolejA);
        route('B', c.kolejB);
        route('C', c.kolejC);
        ASSERT_EQ(A1->C16->text(), "Posun zakázán");
        depart(5);
        EXPECT_EQ(running(), c.starts);
        EXPECT_EQ(r.color(col::Departure), *c.starts ? Lime : Aqua);
    }
}

// A line whose exit timer still runs a train out takes no second one: the train already leaving
// is not reset. The second train departs on a click once the first is gone.
TEST_F(Departures, NoDepartureWhileTheLineRunsATrainOut) {
    standTrain(1, "853");
    standTrain(3, "855");
    row(1, "853", 'B');
    const Row second = row(2, "855", 'B');
    signalL(1).setText("Volno");
    signalL(3).setText("Volno");
    route('B', 1);
    depart(1);
    h.advance(3000);
    const int64_t speed = A1->VlakBDo->value();

    route('B', 3);
    depart(3);
    EXPECT_EQ(second.color(col::Departure), Aqua);
    EXPECT_EQ(A1->VlakBDo->value(), speed);
    EXPECT_EQ(A1->KolejVlakBDo->value(), 1);

    // The first train leaves track 1 (not the track the route now names) and the line.
    h.until("853 to leave", [] { return !A1->TimerVlakBDo->on(); }, 600'000);
    EXPECT_EQ(A1->Kolej1->text(), "Volná");
    EXPECT_EQ(A1->Kolej3->text(), "855");
    depart(3);
    EXPECT_EQ(second.color(col::Departure), Lime);
    EXPECT_EQ(A1->KolejVlakBDo->value(), 3);
}

// Two aqua rows of the train's number each start their departure in one click, in row order:
// towards two lines, or twice towards one line (the second start writes what the first wrote).
TEST_F(Departures, EveryMatchingRowDeparts) {
    standTrain(1, "2601");
    const Row toA = row(3, "2601", 'A');
    const Row toB = row(9, "2601", 'B');
    const Row alsoB = row(12, "2601", 'B');
    signalL(1).setText("Volno");
    signalS(1).setText("Volno");
    route('A', 1);
    route('B', 1);
    depart(1);
    EXPECT_EQ(running(), "AB");
    for (const Row& r : {toA, toB, alsoB}) EXPECT_EQ(r.color(col::Departure), Lime) << r.number();
    EXPECT_EQ(A1->KolejVlakADo->value(), 1);
    EXPECT_EQ(A1->KolejVlakBDo->value(), 1);
}

// An order mark lasts: every later train on the track departs past the signal it took out of
// use, as soon as its row is aqua and the route is set.
TEST_F(Departures, AnOrderMarkServesEveryLaterTrain) {
    tracks::kolej(4).orderLeft->setText("L4");
    route('C', 4);
    for (const char* number : {"6001", "6003"}) {
        SCOPED_TRACE(number);
        standTrain(4, number);
        const Row r = row(10, number, 'C');
        depart(4);
        EXPECT_EQ(r.color(col::Departure), Lime);
        h.until("the train to leave", [] { return !A1->TimerVlakCDo->on(); }, 600'000);
        EXPECT_EQ(A1->Kolej4->text(), "Volná");
        EXPECT_EQ(tracks::kolej(4).orderLeft->text(), "L4");
    }
}

// A train still running in onto its track (its line's entry timer on, latched to the track, on
// the platform) has not come to a stand: a click does not depart it, even with its row aqua and
// the exit clear. Once it stands it departs, also while the line's next train waits at its signal
// (the timer on again, the latch still naming the track the last entry went to).
TEST_F(Departures, NoDepartureWhileTheTrainRunsIn) {
    const Row r = readyToLeave(2, "2601", 'C', 6);
    A1->KolejVlakA->setValue(2);
    A1->KolejStavA->setValue(1);
    A1->TimerVlakAOd->setInterval(500);
    A1->TimerVlakAOd->setOn(true);
    depart(2);
    EXPECT_EQ(running(), "");
    EXPECT_EQ(r.color(col::Departure), Aqua);

    A1->KolejStavA->setValue(0);  // it stands; the next one waits at the signal
    depart(2);
    EXPECT_EQ(running(), "C");
}

}  // namespace
