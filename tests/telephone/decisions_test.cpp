// The player's answers to a neighbour's call: accepting an offered train, refusing it, and
// acknowledging an arrival report; each answers through the answer group as the player clicks it.
#include "phone_fixture.h"
#include "core/phases.h"
#include "traffic/calls.h"
#include "traffic/inbound.h"
#include "traffic/lines.h"

namespace {

using namespace phonetest;
using forms::colors::Aqua;
using forms::colors::Lime;
using forms::colors::Orange;

class Decisions : public PhoneTest {
protected:
    // Ten vehicles of different lengths in the row: vehicle k is 100 + 10 k pixels long.
    static void vehicles(Row r) {
        for (int k = 0; k < timetable::VehicleCount; ++k) {
            const int w = 100 + 10 * k;
            r.vehicle(k).setPicture(std::make_shared<forms::Picture>(w, 20, std::vector<uint32_t>(size_t(w) * 20, 0xFF000000u + k)));
        }
    }
    static int vehicleWidth(int k) { return 100 + 10 * k; }

    // The neighbour's call answered with the handset lifted: the answers are offered.
    void answered(char name, const std::string& call) {
        if (A6->E1->visible()) lift();
        ring(name, call);
        press(name);
    }

    static const traffic::Linka& trat(char name) { return traffic::linky().at(size_t(name - 'A')); }
};

struct Acceptance {
    char line;
    const char* call;
    int64_t counter;        // the far section's counter: 12 minutes x the line's factor
    bool sectionTime;       // lines A and B book the section time too
    bool reversed;          // the line train faces left on the overview
    bool laidOut;           // line C's train waits beside St.2's overview
};

class AcceptOnEachLine : public Decisions, public testing::WithParamInterface<Acceptance> {};

// The offered train enters the far section with its running time, the countdown to the
// neighbour's departure notice runs from the row's minutes, the row turns yellow and its vehicles
// go onto the line train; the call stays connected with its message gone and the answers close.
TEST_P(AcceptOnEachLine, PutsTheTrainOnTheLine) {
    const Acceptance& c = GetParam();
    const Row r = train(5, "2601", "3");
    r.setText(col::RunningTimeIn, "12");
    r.setColor(col::NeighbourDeparture, Orange);
    vehicles(r);
    A6->I6->setVisible(true);  // left from an earlier call: not touched
    answered(c.line, c.call);
    ASSERT_TRUE(A6->I4->visible());
    const int64_t timeBefore = trat(c.line).far().usek.time();

    h.click("A6.I4");

    const traffic::UsekTrati& far = trat(c.line).far().usek;
    EXPECT_EQ(far.occupant(), "2601");
    EXPECT_EQ(far.count(), c.counter);
    EXPECT_EQ(far.countColor(), White);  // not counted before the departure notice
    EXPECT_EQ(far.time(), c.sectionTime ? c.counter : timeBefore);
    EXPECT_EQ((A1->*trat(c.line).odjezd)->value(), 180);
    EXPECT_EQ(r.color(col::NeighbourDeparture), Yellow);
    const traffic::TrainPictures pictures = trat(c.line).far().pictures();
    for (int k = 0; k < timetable::VehicleCount; ++k)
        EXPECT_EQ(pictures[size_t(k)]->picture(), r.vehicle(c.reversed ? 9 - k : k).picture()) << k;
    if (c.laidOut) {
        // Head first (vehicle a, in image j) 40 pixels left of the overview, the rest closed up.
        EXPECT_EQ(A8->VlakCj->left(), -40 - vehicleWidth(0));
        EXPECT_EQ(A8->VlakCi->left(), -40 - vehicleWidth(0) - vehicleWidth(1));
        EXPECT_EQ(A8->VlakCa->left() + A8->VlakCa->width(), A8->VlakCb->left());
    }
    EXPECT_EQ(cell(c.line).text(), "");
    EXPECT_EQ(cell(c.line).color(), Yellow);
    EXPECT_TRUE(keyDown(c.line) && lit(c.line));
    EXPECT_FALSE(A6->I3->visible());
    EXPECT_FALSE(A6->I4->visible());
    EXPECT_FALSE(A6->I5->visible());
    EXPECT_TRUE(A6->I6->visible());
    EXPECT_TRUE(memo().empty());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

INSTANTIATE_TEST_SUITE_P(Lines, AcceptOnEachLine,
                         testing::Values(Acceptance{'A', "Předvídaný odjezd 2601", 180, true, false, false},
                                         Acceptance{'B', "Nabídka vlaku 2601", 360, true, true, false},
                                         Acceptance{'C', "Nabídka vlaku 2601", 720, false, true, true},
                                         Acceptance{'B', "Předvídaný odjezd 2601", 360, true, true, false}));

// Every row that holds the train is accepted; the line's cells end with the later row's values.
// A line connected for a call of the player's own (its message empty) accepts nothing, and line C's
// train already on St.2's overview stays where it is.
TEST_F(Decisions, AcceptanceWithTwoRowsAndAnIdleConnectedLine) {
    const Row first = train(2, "2601", "4");
    first.setText(col::RunningTimeIn, "10");
    const Row second = train(9, "2601", "2");
    second.setText(col::RunningTimeIn, "6");
    press('C');
    A8->VlakCj->setLeft(300);
    answered('A', "Předvídaný odjezd 2601");
    h.click("A6.I4");
    EXPECT_EQ(first.color(col::NeighbourDeparture), Yellow);
    EXPECT_EQ(second.color(col::NeighbourDeparture), Yellow);
    EXPECT_EQ(A1->StavVlakA1->value(), 6 * 15);
    EXPECT_EQ(A1->CasVlakA1->value(), 6 * 15);
    EXPECT_EQ(A1->OdjezdA->value(), 120);
    EXPECT_EQ(A1->TratC->text(), "Volná");
    EXPECT_EQ(A1->OdjezdC->value(), 0);
    EXPECT_EQ(A8->VlakCj->left(), 300);
    EXPECT_EQ(cell('C').color(), Yellow);
}

// With no line connected the click changes nothing, the answer group included.
TEST_F(Decisions, AcceptanceWithNoLineConnected) {
    const Row r = train(5, "2601");
    r.setText(col::RunningTimeIn, "12");
    answered('B', "Nabídka vlaku 2601");
    press('B');  // hung up, the answers still shown
    A6->I3->setVisible(true);
    A6->I4->setVisible(true);
    h.click("A6.I4");
    EXPECT_EQ(A1->TratB2->text(), "Volná");
    EXPECT_TRUE(A6->I3->visible());
    EXPECT_EQ(r.color(col::NeighbourDeparture), White);
}

// A running time or minutes that are not a number show the line's bare code; nothing of that row
// is written, so the far section is not left occupied with no count to run it off, and the call
// keeps its message and its answers.
TEST_F(Decisions, AcceptanceReadsEveryNumberBeforeWriting) {
    struct Case {
        char line;
        const char* running;
        const char* minutes;
        const char* code;
    };
    for (const Case& c : {Case{'A', "", "3", "60I4/A"}, Case{'B', "12", "x", "60I4/B"}, Case{'C', "dvanáct", "3", "60I4/C"}}) {
        SCOPED_TRACE(c.code);
        h.clearMessages();
        const Row r = train(5, "2601");
        answered(c.line, "Předvídaný odjezd 2601");
        r.setText(col::RunningTimeIn, c.running);
        r.setText(col::MinutyDoOdjezdu, c.minutes);
        h.click("A6.I4");
        EXPECT_EQ(h.messages().front(), c.code);
        const traffic::UsekTrati& far = trat(c.line).far().usek;
        EXPECT_EQ(far.occupant(), "Volná");
        EXPECT_EQ(far.count(), 0);
        EXPECT_EQ((A1->*trat(c.line).odjezd)->value(), 0);
        EXPECT_EQ(r.color(col::NeighbourDeparture), White);
        EXPECT_EQ(cell(c.line).text(), "Předvídaný odjezd 2601");
        EXPECT_TRUE(A6->I3->visible() && A6->I4->visible());
        EXPECT_FALSE(memo().empty());
        press(c.line);  // hang up for the next case
        A6->I3->setVisible(false);
    }
}

// The refusal finds its row by building the acceptance again: the row turns red and the neighbour
// waits 60 ticks. The call stays connected; once the wait is over the row is due again (orange),
// and the neighbour offers it again only once the player has hung up.
TEST_F(Decisions, RefusalWaitsSixtyTicksAndTheNeighbourOffersAgainOnceIdle) {
    // The neighbours' offers and the inbound traffic's countdowns run with the clock.
    core::tickPhases().nabidkyVlaku = traffic::NabidkyVlaku;
    core::tickPhases().vlakyOd = traffic::VlakyOd;
    const Row r = train(6, "2601", "4");
    r.setText(col::From, A1->StaniceB1->text());
    r.setText(col::RunningTimeIn, "12");
    r.setColor(col::NeighbourDeparture, Orange);
    tick();
    ASSERT_EQ(cell('B').text(), "Nabídka vlaku 2601");
    lift();
    press('B');
    ASSERT_EQ(A6->I5->caption(), "Nikoliv, čekejte. Modrý.");
    h.click("A6.I5");
    EXPECT_EQ(r.color(col::NeighbourDeparture), Red);
    EXPECT_EQ(r.text(col::CekaniPoOdmitnuti), "60");
    EXPECT_FALSE(A6->I3->visible() || A6->I4->visible() || A6->I5->visible());
    EXPECT_TRUE(memo().empty());
    EXPECT_EQ(cell('B').color(), Yellow);
    EXPECT_EQ(cell('B').text(), "Nabídka vlaku 2601");
    EXPECT_EQ(A6->I4->caption(), "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:44. Modrý.");

    tick(59);
    EXPECT_EQ(r.color(col::NeighbourDeparture), Red);
    EXPECT_EQ(r.text(col::CekaniPoOdmitnuti), "1");
    tick();
    EXPECT_EQ(r.color(col::NeighbourDeparture), Orange);
    EXPECT_EQ(r.text(col::CekaniPoOdmitnuti), "");
    tick(5);
    EXPECT_EQ(cell('B').color(), Yellow);  // connected: no new offer
    press('B');
    tick();
    EXPECT_EQ(cell('B').color(), Red);
    EXPECT_EQ(cell('B').text(), "Nabídka vlaku 2601");
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// Only the rows whose acceptance reads as the caption does are refused: on any line, of either
// kind, whatever their colour; a row with the same number and another quoted time is not.
TEST_F(Decisions, RefusalMatchesTheCaptionExactly) {
    const Row offered = train(3, "1910");
    offered.setText(col::CasOdjezdu, "9:47");
    const Row same = train(8, "1910");
    same.setText(col::CasOdjezdu, "9:47");
    same.setColor(col::NeighbourDeparture, Lime);
    const Row other = train(12, "1910");
    other.setText(col::CasOdjezdu, "9:50");
    lift();
    A6->I3->setVisible(true);
    A6->I5->setVisible(true);
    A6->I4->setCaption("Vlak 1910 odjede z Kralína východu v 9:47. Rozumí, Lorenov");
    h.click("A6.I5");
    EXPECT_EQ(offered.color(col::NeighbourDeparture), Red);
    EXPECT_EQ(same.color(col::NeighbourDeparture), Red);
    EXPECT_EQ(other.color(col::NeighbourDeparture), White);
    EXPECT_EQ(other.text(col::CekaniPoOdmitnuti), "");

    // A piece of the sentence changed since the answer: no row is refused, the answers close.
    offered.setColor(col::NeighbourDeparture, Orange);
    A0->M5->setText("Novák");
    A6->I3->setVisible(true);
    A6->I5->setVisible(true);
    A6->I4->setCaption("Ano, přijímám vlak 1910 s odjezdem z Hutnice v 9:47. Modrý.");
    h.click("A6.I5");
    EXPECT_EQ(offered.color(col::NeighbourDeparture), Orange);
    EXPECT_FALSE(A6->I3->visible());
}

class AcknowledgeOnEachLine : public Decisions, public testing::WithParamInterface<char> {};

// The acknowledged arrival report clears the departure half of the train's row, frees the far
// section at once and sets the station-end counter to -5, from which the traffic frees it.
TEST_P(AcknowledgeOnEachLine, FinishesTheTrainsRun) {
    const char line = GetParam();
    const traffic::Linka& l = trat(line);
    const Row ends = train(4, "2601");  // came from no neighbour: the row is freed
    const Row goesOn = train(11, "2601");
    goesOn.setText(col::From, "Hutnice");
    goesOn.setText(col::NeighbourDeparture, "7:10");
    for (const Row& r : {ends, goesOn}) {
        for (int k = col::Track; k <= col::Note; ++k) r.setText(k, "x" + std::to_string(k));
        r.setText(col::CasOdjezdu, "7:30");
        r.setColor(col::Departure, forms::colors::Fuchsia);
        r.setColor(col::Number, Lime);
    }
    for (const traffic::Section& s : l.sections) s.usek.setOccupant("2601");
    l.far().usek.setCount(-3, Aqua);
    l.stationEnd().usek.setCount(-7, Aqua);
    answered(line, "Telefonická odhláška 2601");
    ASSERT_TRUE(A6->I6->visible());

    h.click("A6.I6");

    EXPECT_TRUE(ends.isFree());
    EXPECT_EQ(ends.color(col::Number), White);
    for (const Row& r : {ends, goesOn}) {
        EXPECT_EQ(r.color(col::Departure), White);
        for (int k = col::Track; k <= col::Note; ++k) EXPECT_EQ(r.text(k), "") << k;
        EXPECT_EQ(r.text(col::CasOdjezdu), "");
    }
    EXPECT_EQ(goesOn.text(col::Number), "2601");
    EXPECT_EQ(goesOn.color(col::Number), Lime);
    EXPECT_EQ(goesOn.text(col::NeighbourDeparture), "7:10");
    EXPECT_EQ(l.far().usek.occupant(), "Volná");
    EXPECT_EQ(l.far().usek.count(), 0);
    EXPECT_EQ(l.far().usek.countColor(), White);
    if (l.sections.size() > 1) {
        EXPECT_EQ(l.stationEnd().usek.count(), -5);
        EXPECT_EQ(l.stationEnd().usek.occupant(), "2601");
    }
    EXPECT_FALSE(A6->I3->visible() || A6->I6->visible());
    EXPECT_TRUE(memo().empty());
    EXPECT_EQ(cell(line).color(), Yellow);
    EXPECT_EQ(cell(line).text(), "Telefonická odhláška 2601");
}

INSTANTIATE_TEST_SUITE_P(Lines, AcknowledgeOnEachLine, testing::Values('A', 'B', 'C'));

// A departure notice acknowledged, or a report of a line that is no longer connected, only closes
// the answer: no row or section changes.
TEST_F(Decisions, AcknowledgingANoticeOnlyClosesTheAnswer) {
    const Row r = train(6, "2601");
    r.setText(col::Track, "3");
    r.setText(col::CasOdjezdu, "7:38");
    A1->TratB2->setText("2601");
    answered('B', "Oznámení odjezdu 2601");
    h.click("A6.I6");
    EXPECT_EQ(r.text(col::Track), "3");
    EXPECT_EQ(A1->TratB2->text(), "2601");
    EXPECT_FALSE(A6->I3->visible());
    EXPECT_TRUE(memo().empty());

    answered('C', "Telefonická odhláška 2601");
    press('C');  // hung up before the click
    h.click("A6.I6");
    EXPECT_EQ(r.text(col::Track), "3");
    EXPECT_FALSE(A6->I6->visible());
}

}  // namespace
