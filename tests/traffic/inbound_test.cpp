// The inbound line traffic: rows falling due and their countdowns, the departure-notice
// countdowns and their holds, trains moving section by section, and the station's end of each
// line by the colour of its entrance signal's aspect list.
#include <limits>

#include "support/traffic.h"
#include "timetable/file_game.h"
#include "traffic/inbound.h"

namespace {

using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
using traffic::Linka;
using traffic::UsekTrati;
namespace col = timetable::col;

class InboundTest : public testing_support::TrafficTest {
protected:
    // A row of the line's neighbour whose train the player has accepted (departure in `minutes`).
    Row accepted(int row, char lineName, const std::string& number, int runningTime, int minutes = 1) {
        const Row r(row);
        r.setText(col::Number, number);
        r.setText(col::From, (A1->*line(lineName).stanice)->text());
        r.setText(col::NeighbourDeparture, "23:59");
        r.setText(col::RunningTimeIn, std::to_string(runningTime));
        r.setText(col::MinutyDoOdjezdu, std::to_string(minutes));
        r.setColor(col::NeighbourDeparture, Orange);
        accept(lineName, r);
        return r;
    }
    // Ticks until the neighbour reports the train departed; the player hangs up.
    void untilDeparted(char lineName) {
        forms::Edit& zprava = *(A1->*line(lineName).zprava);
        for (int i = 0; i < 1000 && zprava.text().rfind("Oznámení odjezdu ", 0) != 0; ++i) tick();
        ASSERT_EQ(zprava.text().rfind("Oznámení odjezdu ", 0), 0u);
        hangUp(lineName);
    }
    static std::string occupants(const Linka& l) {
        std::string s;
        for (const traffic::Section& sec : l.sections) s += (s.empty() ? "" : " ") + sec.usek.occupant();
        return s;
    }
    static void setList(const Linka& l, forms::Color c) { (A1->*l.entranceList)->setColor(c); }
    // Train 777 of row 8 running in the line's station-end section at the count, the entrance
    // signal at proceed; its number cell lime when it has passed the signal.
    static Row runningIn(const Linka& l, int64_t count, bool passed) {
        const Row r(8);
        r.setText(col::Number, "777");
        r.setColor(col::Number, passed ? Lime : Yellow);
        l.stationEnd().usek.setOccupant("777");
        l.stationEnd().usek.setCount(count, Lime);
        setList(l, Lime);
        return r;
    }
};

TEST_F(InboundTest, RowsFallDueFiveMinutesAheadAndCountTheirMinutes) {
    startAt(8, 0);
    const Row due(5), early(6), through(7);
    due.setText(col::Number, "2601");
    due.setText(col::NeighbourDeparture, "8:05");
    early.setText(col::Number, "2602");
    early.setText(col::NeighbourDeparture, "8:04");  // already less than five minutes ahead
    through.setText(col::Number, "647");
    through.setText(col::NeighbourDeparture, "8:05");
    through.setText(col::Departure, "pr.");
    tick();  // 8:00:00
    EXPECT_EQ(due.color(col::NeighbourDeparture), Orange);
    EXPECT_EQ(due.color(col::Number), Orange);
    EXPECT_EQ(due.text(col::MinutyDoOdjezdu), "5");
    EXPECT_EQ(due.color(col::Departure), White);
    EXPECT_EQ(through.color(col::Departure), Orange);
    EXPECT_EQ(early.color(col::NeighbourDeparture), White);
    // 4 from the next full minute, never below 1; a refused row counts as well.
    std::vector<std::string> minutes;
    for (int m = 1; m <= 5; ++m) {
        if (m == 2) {
            due.setColor(col::NeighbourDeparture, Red);
            due.setText(col::CekaniPoOdmitnuti, "1000");
        }
        tick(60);
        minutes.push_back(due.text(col::MinutyDoOdjezdu));
    }
    EXPECT_EQ(minutes, (std::vector<std::string>{"4", "3", "2", "1", "1"}));
    tickUntil("9:00:00");
    EXPECT_EQ(early.color(col::NeighbourDeparture), White);  // never due that day
}

TEST_F(InboundTest, ARefusedTrainIsWantedAgainAfterSixtyTicks) {
    for (int n = 1; n <= timetable::RowCount; ++n) {
        Row(n).setText(col::Number, std::to_string(n));
        Row(n).setText(col::From, "Praha");
        Row(n).setColor(col::NeighbourDeparture, Red);
        Row(n).setText(col::CekaniPoOdmitnuti, "60");
        Row(n).setText(col::MinutyDoOdjezdu, "5");
    }
    tick(59);
    EXPECT_EQ(Row(16).text(col::CekaniPoOdmitnuti), "1");
    EXPECT_EQ(Row(16).color(col::NeighbourDeparture), Red);
    tick();
    for (Row r : timetable::rows()) {
        EXPECT_EQ(r.color(col::NeighbourDeparture), Orange) << r.number();
        EXPECT_EQ(r.text(col::CekaniPoOdmitnuti), "");
    }
}

TEST_F(InboundTest, ANonNumberInAHiddenCellFailsEachTickButShowsOnce) {
    const Row r(3);
    r.setText(col::Number, "2601");
    r.setColor(col::NeighbourDeparture, Red);
    r.setText(col::CekaniPoOdmitnuti, "ab");
    tick(30);
    // Each of the three reports once, merged with its count: the inbound traffic's code, the tick's
    // code and the failure's own text.
    std::vector<std::pair<std::string, int>> queue;
    for (const forms::Message& m : h.app().messages()) queue.emplace_back(m.text, m.count);
    EXPECT_EQ(queue, (std::vector<std::pair<std::string, int>>{
                         {"Error A1H-VO", 30}, {"Error A1H", 30}, {"„ab“ není platné celé číslo", 30}}));
    // The clock goes on; the rest of each tick (the timetable feed) was skipped.
    EXPECT_EQ(clockText(), "12:00:30");
}

TEST_F(InboundTest, CountsTypedInByHandAtTheLeastNumberStayThere) {
    const int64_t least = std::numeric_limits<int64_t>::min();
    const std::string leastText = std::to_string(least);
    A1->TratA2->setText("700");
    A1->StavVlakA2->setValue(least);
    A1->StavVlakA2->setColor(Lime);
    A1->TratA3->setText("701");  // A2 cannot hand its train on: it waits at 2
    A1->PrijezdVlakC->setValue(least);
    const Row r(2);
    r.setText(col::Number, "1");
    r.setText(col::MinutyDoOdjezdu, "5");
    r.setColor(col::NeighbourDeparture, Red);
    r.setText(col::CekaniPoOdmitnuti, leastText);
    tick();
    EXPECT_EQ(A1->StavVlakA2->value(), 2);
    EXPECT_EQ(A1->PrijezdVlakC->value(), least);
    EXPECT_EQ(r.text(col::CekaniPoOdmitnuti), leastText);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(InboundTest, DepartureHeldByTheSemiAutomaticBlock) {
    openSounds();
    // Line A: held while the block post withholds its consent; the desk plate opens each time and
    // is heard only in the office.
    A1->TratA1->setText("1910");
    A1->OdjezdA->setValue(125);
    A1->TSB->setValue(2);
    A6->show();
    std::vector<int64_t> seen;
    for (int i = 0; i < 40; ++i) {
        tick();
        seen.push_back(A1->OdjezdA->value());
        EXPECT_GE(A1->OdjezdA->value(), 120);
        EXPECT_LE(A1->OdjezdA->value(), 135);
    }
    EXPECT_EQ(std::vector<int64_t>(seen.begin(), seen.begin() + 7), (std::vector<int64_t>{124, 123, 122, 121, 120, 135, 134}));
    EXPECT_EQ(A6->DestickaC->height(), 85);
    EXPECT_EQ(A6->DestickaC->color(), White);
    auto plates = [&] {
        int n = 0;
        for (const std::string& s : h.sounds()) n += s == "play Desticka4.wav";
        return n;
    };
    EXPECT_EQ(plates(), 3);  // at ticks 6, 22 and 38: every 16 ticks
    A6->hide();
    tick(32);
    EXPECT_EQ(plates(), 3);
    // Consent given: the countdown runs on from where it is.
    A1->TSB->setValue(1);
    const int64_t from = A1->OdjezdA->value();
    tick(int(from) - 2);
    EXPECT_EQ(A1->OdjezdA->value(), 2);
    EXPECT_EQ(A1->ZpravaA->text(), "");
    tick();
    EXPECT_EQ(A1->ZpravaA->color(), Red);
    // Line B under the semi-automatic block rests at 120 whatever the block post shows.
    A1->SmerB->setText("Poloautoblok");
    A1->OdjezdB->setValue(125);
    tick(100);
    EXPECT_EQ(A1->OdjezdB->value(), 120);
    A1->SmerB->setText("Telefonika");
    tick(119);
    EXPECT_EQ(A1->OdjezdB->value(), 0);
    EXPECT_EQ(A1->ZpravaB->color(), Red);
}

TEST_F(InboundTest, ATrainRunsAlongLineASectionBySection) {
    const Row r = accepted(3, 'A', "1910", 8);
    EXPECT_EQ(A1->StavVlakA1->color(), White);  // not counted before the notice
    EXPECT_EQ(A7->VlakA1a->width(), 179);        // line A takes the row's vehicles in order
    untilDeparted('A');
    const Linka& a = line('A');
    EXPECT_EQ(occupants(a), "1910 Volná Volná Volná");
    EXPECT_EQ(A1->StavVlakA1->value(), 119);
    tick(117);
    EXPECT_EQ(A1->StavVlakA1->value(), 2);
    tick();
    EXPECT_EQ(occupants(a), "Volná 1910 Volná Volná");
    EXPECT_EQ(A1->StavVlakA1->value(), 0);
    EXPECT_EQ(A1->StavVlakA1->color(), White);
    EXPECT_EQ(A1->StavVlakA2->value(), 120);
    EXPECT_EQ(A1->CasVlakA2->value(), 120);
    EXPECT_EQ(A1->PosledniVlakA->text(), "1910");
    EXPECT_EQ(A1->PosledniVlakA->color(), Lime);
    EXPECT_EQ(A7->VlakA2a->width(), 179);
    EXPECT_EQ(A7->VlakA2b->width(), 247);
    tick(119);
    EXPECT_EQ(occupants(a), "Volná Volná 1910 Volná");
    EXPECT_EQ(A1->NavBDo->value(), 1);
    tick(119);
    EXPECT_EQ(occupants(a), "Volná Volná Volná 1910");
    EXPECT_EQ(A1->NavBDo->value(), 6);  // passed the block post
    // St.1 shows the train waiting beyond the right edge of the screen, vehicle after vehicle.
    EXPECT_EQ(A7->VlakA4a->left(), 1024 + 40);
    EXPECT_EQ(A7->VlakA4b->left(), 1024 + 40 + 179);
    EXPECT_EQ(A7->VlakA4d->left(), 1024 + 40 + 179 + 2 * 247);
    EXPECT_EQ(A7->VlakA4j->left(), 1024 + 40 + 179 + 2 * 247 + 6);
    // Entering A4 at 120 with L at stop is the first warning.
    EXPECT_EQ(A1->StavVlakA4->value(), 120);
    EXPECT_EQ(A1->Varovani->text(), " Vlak 1910 minul předvěst s návěstí Výstraha ! ");
    EXPECT_EQ(r.color(col::Number), Yellow);
}

TEST_F(InboundTest, ATrainWaitsAtTheEndOfItsSectionWhileTheNextIsOccupied) {
    accepted(3, 'A', "1910", 1);  // 15 ticks a section
    untilDeparted('A');
    A1->TratA2->setText("700");
    A1->StavVlakA2->setValue(80);
    A1->StavVlakA2->setColor(White);  // waiting, not counted
    tick(13);  // reaches 1 and finds A2 occupied: back to 2, tried again each tick
    EXPECT_EQ(A1->StavVlakA1->value(), 2);
    tick(5);
    EXPECT_EQ(A1->TratA1->text(), "1910");
    EXPECT_EQ(A1->StavVlakA1->value(), 2);
    line('A').sections[1].usek.release();
    tick();
    EXPECT_EQ(A1->TratA2->text(), "1910");
    EXPECT_EQ(A1->StavVlakA2->value(), 15);
}

TEST_F(InboundTest, LineBShowsItsTrainBeyondTheLeftEdge) {
    accepted(6, 'B', "2601", 8);
    untilDeparted('B');
    tick(238);
    EXPECT_EQ(A1->TratB1->text(), "2601");
    EXPECT_EQ(A1->StavVlakB1->value(), 240);
    EXPECT_EQ(A1->TratB2->text(), "Volná");
    // The row's vehicles in reverse: the locomotive is picture j, nearest the station.
    EXPECT_EQ(A8->VlakBj->width(), 179);
    EXPECT_EQ(A8->VlakBj->left(), -40 - 179);
    EXPECT_EQ(A8->VlakBi->left(), -40 - 179 - 247);
    EXPECT_EQ(A8->VlakBa->left(), -40 - 179 - 2 * 247 - 7);
}

TEST_F(InboundTest, TheStationEndByTheEntranceSignal) {
    struct Case {
        const char* what;
        bool stop;
        bool passed;  // the number cell is lime already
        int64_t count;
        forms::Color counterColour;
        int64_t after;
        const char* warning;
        bool numberLime, handedOver;
    };
    const char* distant = " Vlak 777 minul předvěst s návěstí Výstraha ! ";
    const char* atSignal = " Vlak 777 stojí u vjezového návěstidla ! ";
    const std::vector<Case> cases = {
        {"passes the distant signal at stop", true, false, 121, Lime, 120, distant, false, false},
        {"passes the distant signal at proceed", false, false, 121, Lime, 120, "", false, false},
        {"stands at the signal at stop", true, false, 62, Lime, 61, atSignal, false, false},
        {"held at stop", true, false, 60, Lime, 60, "", false, false},
        {"passes at proceed", false, false, 60, Lime, 59, "", true, false},
        {"runs on at proceed", false, true, 50, Lime, 49, "", true, false},
        {"runs on past a signal returned to stop", true, true, 50, Lime, 49, "", true, false},
        {"handed to the station", false, true, 36, Lime, 35, "", true, true},
        {"handed over whatever the signal shows once passed", true, true, 36, Lime, 35, "", true, true},
        {"a short count stops at the signal at stop", true, false, 50, Lime, 60, "", false, false},
        {"a short count at proceed passes the signal", false, false, 50, Lime, 49, "", true, false},
        {"a count below 35 passes the signal and is handed over", false, false, 20, Lime, 35, "", true, true},
        {"a count below 35 stops at stop", true, false, 20, Lime, 60, "", false, false},
        {"a count that is not counted is left alone", true, false, 121, White, 121, "", false, false},
    };
    for (const Linka& l : traffic::linky()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(1, l.name) + ": " + c.what);
            const UsekTrati& end = l.stationEnd().usek;
            const Row r(8);
            r.setText(col::Number, "777");
            r.setColor(col::Number, c.passed ? Lime : Yellow);
            end.setOccupant("777");
            end.setCount(c.count, c.counterColour);
            setList(l, c.stop ? Red : Lime);
            A1->Varovani->setText("");
            forms::Timer& timer = *(A1->*l.entryTimer);
            timer.setOn(false);
            timer.setInterval(50);
            (A1->*l.entrySpeed)->setValue(0);
            tick();
            EXPECT_EQ(end.count(), c.after);
            EXPECT_EQ(end.countColor(), c.handedOver ? White : c.counterColour);
            EXPECT_EQ(A1->Varovani->text(), c.warning);
            EXPECT_EQ(r.color(col::Number) == Lime, c.numberLime);
            EXPECT_EQ(timer.on(), c.handedOver);
            if (c.handedOver) {
                EXPECT_EQ(timer.interval(), 10);
                EXPECT_EQ((A1->*l.entrySpeed)->value(), 400);
            }
            end.release();
        }
    }
}

TEST_F(InboundTest, ShortRunningTimesStillReachTheStation) {
    struct Case {
        char line;
        int runningTime;
        int ticksToStation;  // from the tick of the departure notice, at proceed
    };
    for (const Case& c : std::vector<Case>{{'A', 2, 86}, {'A', 0, 0}, {'B', 1, 28}, {'B', 0, 0}, {'C', 0, 0}}) {
        SCOPED_TRACE(std::string(1, c.line) + " " + std::to_string(c.runningTime));
        const Linka& l = line(c.line);
        const UsekTrati& end = l.stationEnd().usek;
        for (bool stop : {false, true}) {
            setList(l, stop ? Red : Lime);
            (A1->*l.entryTimer)->setOn(false);
            accepted(4, c.line, "88", c.runningTime);
            untilDeparted(c.line);
            if (c.ticksToStation > 0) tick(c.ticksToStation);
            if (!stop) {
                EXPECT_EQ(end.occupant(), "88");
                EXPECT_EQ(end.count(), 35);
                EXPECT_TRUE((A1->*l.entryTimer)->on());
            } else {
                // Held at the signal until it clears, then past it and into the station.
                tick(100);
                EXPECT_EQ(end.count(), 60);
                EXPECT_FALSE((A1->*l.entryTimer)->on());
                setList(l, Lime);
                tick(25);
                EXPECT_EQ(end.count(), 35);
                EXPECT_EQ(Row(4).color(col::Number), Lime);
                EXPECT_TRUE((A1->*l.entryTimer)->on());
            }
            for (const traffic::Section& s : l.sections) s.usek.release();
            Row(4).clearInbound();
        }
    }
}

TEST_F(InboundTest, AShortCountThatPassedTheSignalAtProceedRunsOnWhenItReturnsToStop) {
    // A running time of three minutes starts line A's station end at 45, past the signal's count.
    // Found at proceed, the train passes the signal there; the signal going back to stop (by hand
    // or a technical fault) does not put it back before the signal.
    const Linka& l = line('A');
    const UsekTrati& end = l.stationEnd().usek;
    const Row r = runningIn(l, 45, false);
    tick();
    EXPECT_EQ(r.color(col::Number), Lime);
    setList(l, Red);
    tick(9);
    EXPECT_EQ(end.count(), 35);
    EXPECT_TRUE((A1->*l.entryTimer)->on());
}

TEST_F(InboundTest, ATrainWaitsShortOfTheStationWhileTheLinesPreviousTrainStillEnters) {
    // Line A's station end can be freed while its last train still brakes on the platform; the
    // next train reaching the station then waits for the entry timer instead of taking it over.
    for (const Linka& l : traffic::linky()) {
        SCOPED_TRACE(std::string(1, l.name));
        const UsekTrati& end = l.stationEnd().usek;
        forms::Timer& timer = *(A1->*l.entryTimer);
        forms::SpinEdit& speed = *(A1->*l.entrySpeed);
        // The previous train on the platform, braking (no track latched, so it only runs on).
        timer.setInterval(12);
        timer.setOn(true);
        (A1->*l.station.entryPhase)->setValue(1);
        speed.setValue(150);
        runningIn(l, 37, true);
        tick(3);
        EXPECT_EQ(end.count(), 36);
        EXPECT_EQ(end.countColor(), Lime);
        EXPECT_EQ(speed.value(), 150);
        // It stands: the waiting train is handed over on the next tick.
        timer.setOn(false);
        (A1->*l.station.entryPhase)->setValue(0);
        tick();
        EXPECT_EQ(end.count(), 35);
        EXPECT_EQ(end.countColor(), White);
        EXPECT_TRUE(timer.on());
        EXPECT_EQ(speed.value(), 400);
        timer.setOn(false);
        end.release();
    }
}

// Two trains of one number in the grid, on lines B and C (a file's trains of one number wait for
// each other; the scene is set by hand, as a renumbering on the platform can make it), both with a
// running time of one minute, so short that their count starts past the entrance signal's. Line
// C's 2611 passes FS at proceed while line B's 2611 is on its way: B's 2611 still stops at S at
// stop, as its own row has not passed any signal.
class InboundFileTest : public testing_support::FileGameTest {};

TEST_F(InboundFileTest, ATrainDecidesFromItsOwnRowWhetherItHasPassedTheSignal) {
    using testing_support::with;
    auto train = [](char origin, const char* track) {
        std::string t = with(testing_support::Line2601, 2, origin == '2' ? "02611" : "02612");
        for (auto [at, field] : {std::pair<size_t, std::string>{7, std::string(1, origin)}, {8, "0730"}, {12, "0731"},
                                 {16, "01"}, {20, track}, {22, "0"}})
            t = with(t, at, field);
        return t;
    };
    withTraffic();
    timetable("a.47g", "Dvakrát 2611", {train('2', "2"), train('3', "1")});
    listTimetables();
    chooseNext();
    startGame();
    tickUntil("7:25:01");  // both entered, neither offered yet
    timetable::rowsOf("2612").at(0).setText(col::Number, "2611");
    tickUntil("7:25:05");
    auto rowFrom = [](const std::string& neighbour) {
        for (Row r : timetable::rowsOf("2611"))
            if (r.text(col::From) == neighbour) return r;
        throw std::runtime_error("no row of 2611 from " + neighbour);
    };
    const Row b = rowFrom(A1->StaniceB1->text()), c = rowFrom(A1->StaniceC1->text());
    ASSERT_EQ(A1->ZpravaB->text(), "Nabídka vlaku 2611");
    ASSERT_EQ(A1->ZpravaC->text(), "Nabídka vlaku 2611");
    ASSERT_EQ(A1->C07->color(), Red);  // S and FS at stop, as the game starts them
    accept('B', b);
    tick(10);
    accept('C', c);
    A1->C09->setText("Volno");  // FS clears for line C's train
    ASSERT_EQ(A1->C10->color(), Lime);

    for (int i = 0; i < 600 && A1->TratB1->text() != "2611"; ++i) tick();
    ASSERT_EQ(A1->TratB1->text(), "2611");
    EXPECT_EQ(c.color(col::Number), Lime);  // line C's 2611 has passed FS
    tick(5);
    EXPECT_EQ(A1->StavVlakB1->value(), 60);  // held before S at stop
    EXPECT_FALSE(A1->TimerVlakBOd->on());
    EXPECT_EQ(b.color(col::Number), Yellow);

    A1->C06->setText("Volno");
    tick();
    EXPECT_EQ(b.color(col::Number), Lime);
    tick(24);
    EXPECT_TRUE(A1->TimerVlakBOd->on());
}

}  // namespace
