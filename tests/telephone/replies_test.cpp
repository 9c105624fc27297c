// The neighbours' replies to the player's message after "Sdělit": agreeing to or refusing a train
// of ours, switching the line's working, acknowledging arrival reports and departure notices, and
// releasing a cancelled train; every reply as the call display shows it and what it writes.
#include "phone_fixture.h"
#include "support/platform.h"
#include "telephone/composer.h"
#include "traffic/lines.h"

namespace {

using namespace phonetest;
using forms::colors::Aqua;
using forms::colors::Fuchsia;
using forms::colors::Lime;
using forms::colors::Orange;

class Replies : public PhoneTest {
protected:
    // The player's message on the lines: connected, the kind chosen, the train picked and told.
    // The call display then holds the player's sentence, and for each line an empty line and the
    // neighbour's reply.
    void tell(const std::string& lines, const std::string& kind, int row) {
        for (char c : lines)
            if (cell(c).color() != Yellow) press(c);
        if (A6->E1->visible()) lift();
        A6->G2->setEnabled(true);
        h.choose("A6.G2", kind);
        h.click("A6." + A6->TrainLabels[size_t(row - 1)]->name());
        h.click("A6.G5");
    }
    // What the neighbours said: the display after the player's own sentence.
    static std::vector<std::string> replies() {
        std::vector<std::string> m = memo();
        if (!m.empty() && !m.front().empty()) m.erase(m.begin());
        return m;
    }
    static const traffic::Linka& trat(char name) { return traffic::linky().at(size_t(name - 'A')); }

    // A train of ours due to leave towards the line's neighbour: column 7 orange, 4 minutes' run.
    static Row outbound(int row, char name, const std::string& number = "2601") {
        const Row r = train(row, number);
        r.setText(col::Direction, line(name).neighbour());
        r.setText(col::RunningTimeOut, "4");
        r.setColor(col::Departure, Orange);
        return r;
    }
};

// The line test before a train of ours is agreed: a train going out in the far section (counter
// aqua) does not make the line busy; one accepted from the neighbour or coming in there does, so
// does one coming in on a middle section of line A, and any train in the near section.
TEST_F(Replies, TheLineTestOfAnAgreement) {
    struct Case {
        const char* name;
        char line;
        int section;  // the section that holds a train, from the neighbour's end; -1 none
        forms::Color counter;
        bool agreed;
    };
    const Case cases[] = {
            {"A free", 'A', -1, White, true},
            {"A far aqua", 'A', 0, Aqua, true},
            {"A far lime", 'A', 0, Lime, false},
            {"A far white", 'A', 0, White, false},
            {"A A2 lime", 'A', 1, Lime, false},
            {"A A3 lime", 'A', 2, Lime, false},
            {"A near", 'A', 3, Aqua, false},
            {"B far aqua", 'B', 0, Aqua, true},
            {"B far white", 'B', 0, White, false},
            {"C any train", 'C', 0, Aqua, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const traffic::Linka& l = trat(c.line);
        for (const traffic::Section& s : l.sections) s.usek.release();
        if (c.section >= 0) {
            l.sections[size_t(c.section)].usek.setOccupant("1910");
            l.sections[size_t(c.section)].usek.setCount(-20, c.counter);
        }
        const Row r = outbound(6, c.line);
        const std::string kind = c.line == 'A' ? "Předvídaný odjezd" : "Nabídka vlaku";
        tell(std::string(1, c.line), kind, 6);
        const std::string surname = line(c.line).dispatcherSurname();
        if (c.agreed) {
            EXPECT_EQ(r.color(col::Departure), Yellow);
            EXPECT_EQ(l.stationEnd().usek.occupant(), "2601");
        } else {
            EXPECT_EQ(replies(), (std::vector<std::string>{"", "Nikoliv, čekejte. Jiný vlak na trati. " + surname + "."}));
            EXPECT_EQ(r.color(col::Departure), Orange);
        }
        press(c.line);  // hang up for the next case
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// What an agreement writes on each line: the near section reserved with the running time x -15
// (A) or -60 (B, C), its counter left white so that nothing counts it; on line A the section time
// as well and the keeper of the block post called; column 7 yellow and the agreed time in the row.
TEST_F(Replies, TheAgreementOnEachLine) {
    struct Case {
        char line;
        const char* kind;
        int64_t counter;
        const char* said;
    };
    const Case cases[] = {
            {'A', "Předvídaný odjezd", -60, "Vlak 2601 odjede z Lorenova v 7:45. Rozumí Kralín východ."},
            {'B', "Nabídka vlaku", -240, "Ano, přijímám vlak 2601 s odjezdem z Lorenova v 7:45. Červený."},
            {'C', "Nabídka vlaku", -240, "Ano, přijímám vlak 2601 s odjezdem z Lorenova v 7:45. Žlutý."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (const Row& r : timetable::rows()) r.setText(col::Number, "");
        const traffic::UsekTrati& near = trat(c.line).stationEnd().usek;
        near.release();
        A1->TSDOn->setValue(0);
        A1->CasVlakA4->setValue(0);
        A1->CasVlakB1->setValue(7);
        const Row r = outbound(9, c.line);
        tell(std::string(1, c.line), c.kind, 9);
        EXPECT_EQ(replies(), (std::vector<std::string>{"", c.said}));
        EXPECT_EQ(near.occupant(), "2601");
        EXPECT_EQ(near.count(), c.counter);
        EXPECT_EQ(near.countColor(), White);
        EXPECT_EQ(A1->CasVlakA4->value(), c.line == 'A' ? -60 : 0);
        EXPECT_EQ(A1->CasVlakB1->value(), 7);
        EXPECT_EQ(A1->TSDOn->value(), c.line == 'A' ? 10 : 0);
        EXPECT_EQ(r.color(col::Departure), Yellow);
        EXPECT_EQ(r.text(col::CasOdjezdu), "7:45");

        // The same train offered again finds the line taken by itself.
        tell(std::string(1, c.line), c.kind, 9);
        EXPECT_EQ(replies().back().rfind("Nikoliv, čekejte. Jiný vlak na trati.", 0), 0u);
        press(c.line);
    }
}

// The neighbour says nothing, and nothing changes, for a train that is not due, goes to another
// neighbour, or is not in the timetable, and for a kind the line's working does not answer. A
// time typed into the time field is the agreed time.
TEST_F(Replies, SilenceAndTheTypedTime) {
    const Row r = outbound(5, 'C');
    struct Case {
        const char* name;
        void (*setUp)(Row);
        const char* kind;
    };
    const Case cases[] = {
            {"not due", [](Row x) { x.setColor(col::Departure, White); }, "Nabídka vlaku"},
            {"agreed already", [](Row x) { x.setColor(col::Departure, Yellow); }, "Nabídka vlaku"},
            {"to another neighbour", [](Row x) { x.setText(col::Direction, "Hutnice"); }, "Nabídka vlaku"},
            {"a predicted departure under Telefonika", [](Row) {}, "Předvídaný odjezd"},
            {"a cancellation of the other working", [](Row) {}, "Rušení předvíd.odjezdu"},
            {"telephone introduced twice", [](Row) {}, "Zavedení telefoniky"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Row x = outbound(5, 'C');
        c.setUp(x);
        const forms::Color before = x.color(col::Departure);
        tell("C", c.kind, 5);
        EXPECT_EQ(replies(), std::vector<std::string>{""});
        EXPECT_EQ(x.color(col::Departure), before);
        EXPECT_EQ(A1->TratC->text(), "Volná");
        EXPECT_EQ(A1->SmerC->text(), "Telefonika");
    }

    outbound(5, 'C');
    h.choose("A6.G2", "Nabídka vlaku");
    h.click("A6." + A6->TrainLabels[4]->name());
    A6->G3->setText("");
    h.type("A6.G3", "8:10");
    h.click("A6.G5");
    EXPECT_EQ(replies().back(), "Ano, přijímám vlak 2601 s odjezdem z Lorenova v 8:10. Žlutý.");
    EXPECT_EQ(r.text(col::CasOdjezdu), "8:10");
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// Two rows of the chosen number, both due to the neighbour: both are agreed, in row order, with the
// same time, and the near section keeps the later row's running time.
TEST_F(Replies, TwoRowsOfOneNumberAgreed) {
    const Row first = outbound(3, 'C');
    const Row second = outbound(9, 'C');
    second.setText(col::RunningTimeOut, "2");
    tell("C", "Nabídka vlaku", 3);
    const std::string said = "Ano, přijímám vlak 2601 s odjezdem z Lorenova v 7:45. Žlutý.";
    EXPECT_EQ(replies(), (std::vector<std::string>{"", said, said}));
    EXPECT_EQ(A1->TratC->text(), "2601");
    EXPECT_EQ(A1->StavVlakC->value(), -120);
    for (const Row& r : {first, second}) {
        EXPECT_EQ(r.color(col::Departure), Yellow);
        EXPECT_EQ(r.text(col::CasOdjezdu), "7:45");
    }
}

// A running time that is not a number: "Error A6T-SB" and nothing said or written; "Sdělit" stops
// there, so line C, connected too, gets no reply and the composer stays open.
TEST_F(Replies, AnAgreementWhoseRunningTimeDoesNotRead) {
    const Row r = outbound(5, 'B');
    r.setText(col::RunningTimeOut, "");
    tell("BC", "Nabídka vlaku", 5);
    EXPECT_EQ(h.messages().front(), "Error A6T-SB");
    EXPECT_EQ(replies(), std::vector<std::string>{""});
    EXPECT_EQ(A1->TratB1->text(), "Volná");
    EXPECT_EQ(A1->StavVlakB1->value(), 0);
    EXPECT_EQ(r.color(col::Departure), Orange);
    EXPECT_EQ(r.text(col::CasOdjezdu), "");
    EXPECT_TRUE(A6->G5->enabled());
}

// The line's working: introduced on a semi-automatic line, revoked on a telephone line (line B
// only with its option), each acknowledged by the neighbour's dispatcher; the same message again
// gets silence.
TEST_F(Replies, TheLinesWorking) {
    struct Case {
        char line;
        const char* kind;
        bool option;
        const char* after;
        std::vector<std::string> said;
    };
    const Case cases[] = {
            {'A', "Zavedení telefoniky", false, "Telefonika", {"", "Rozuměl Zelený."}},
            {'A', "Zavedení telefoniky", false, "Telefonika", {""}},
            {'A', "Odvolání telefoniky", false, "Poloautoblok", {"", "Rozuměl Zelený."}},
            {'A', "Odvolání telefoniky", false, "Poloautoblok", {""}},
            {'B', "Odvolání telefoniky", false, "Telefonika", {""}},
            {'B', "Odvolání telefoniky", true, "Poloautoblok", {"", "Rozuměl Červený."}},
            {'C', "Odvolání telefoniky", false, "Poloautoblok", {"", "Rozuměl Žlutý."}},
            {'C', "Zavedení telefoniky", false, "Telefonika", {"", "Rozuměl Žlutý."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.line) + " " + c.kind);
        A1->KodPoloautoblok->setChecked(c.option);
        tell(std::string(1, c.line), c.kind, 1);
        EXPECT_EQ(replies(), c.said);
        EXPECT_EQ(line(c.line).working(), c.after);
        press(c.line);
    }
}

// The player's arrival report of a train that came from the neighbour and stands at its platform:
// the neighbour acknowledges it, the arrival half of the row is cleared (the whole row when the
// train ends here) and the near section released once. Elsewhere the neighbour says nothing.
TEST_F(Replies, TheArrivalReport) {
    const Row ends = train(4, "2601");
    const Row goesOn = train(12, "2601");
    for (const Row& r : {ends, goesOn}) {
        r.setText(col::From, "Hutnice");
        for (int k : {col::NeighbourDeparture, col::Arrival, col::RunningTimeIn, col::Track, col::Note})
            r.setText(k, "x");
        r.setText(col::CasOdjezdu, "7:30");
        r.setColor(col::NeighbourDeparture, Fuchsia);
        r.setColor(col::Number, Lime);
    }
    goesOn.setText(col::Direction, "Viktorín");
    A1->TratB1->setText("2601");
    A1->StavVlakB1->setValue(35);
    A1->StavVlakB1->setColor(Lime);

    // Not yet at its platform, or on another line, or on line A under the block: silence.
    ends.setColor(col::NeighbourDeparture, Lime);
    goesOn.setColor(col::NeighbourDeparture, Lime);
    tell("B", "Telefonická odhláška", 4);
    EXPECT_EQ(replies(), std::vector<std::string>{""});
    press('B');
    ends.setColor(col::NeighbourDeparture, Fuchsia);
    goesOn.setColor(col::NeighbourDeparture, Fuchsia);
    tell("AC", "Telefonická odhláška", 4);
    EXPECT_EQ(replies(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(A1->TratB1->text(), "2601");
    press('A');
    press('C');

    tell("B", "Telefonická odhláška", 4);
    EXPECT_EQ(replies(), (std::vector<std::string>{"", "Vlak 2601 v Lorenově. Rozuměl Červený.",
                                                   "Vlak 2601 v Lorenově. Rozuměl Červený."}));
    EXPECT_TRUE(ends.isFree());
    EXPECT_EQ(ends.color(col::Number), White);
    for (int k : {col::Track, col::Note, col::CasOdjezdu}) EXPECT_EQ(ends.text(k), "") << k;
    EXPECT_EQ(goesOn.text(col::Number), "2601");
    EXPECT_EQ(goesOn.color(col::Number), Lime);
    for (int k : {col::From, col::NeighbourDeparture, col::Arrival, col::RunningTimeIn}) EXPECT_EQ(goesOn.text(k), "") << k;
    EXPECT_EQ(goesOn.color(col::NeighbourDeparture), White);
    EXPECT_EQ(goesOn.text(col::Track), "x");
    EXPECT_EQ(goesOn.text(col::CasOdjezdu), "7:30");
    EXPECT_EQ(A1->TratB1->text(), "Volná");
    EXPECT_EQ(A1->StavVlakB1->value(), 0);
    EXPECT_EQ(A1->StavVlakB1->color(), Lime);  // the colour is not the report's
}

// The player's departure notice is acknowledged for the train in the line's near section, in
// either working, quoting the time field; nothing changes. Two connected lines answer in order.
TEST_F(Replies, TheDepartureNoticeOnTwoLines) {
    const Row r = train(7, "2601");
    A1->TratA4->setText("2601");
    A1->TratC->setText("2601");
    tell("CA", "Oznámení odjezdu", 7);
    EXPECT_EQ(memo(), (std::vector<std::string>{"Vlak 2601 odjel z Lorenova v 7:40. Modrý.", "",
                                                "Vlak 2601 odjel z Lorenova v 7:40. Rozuměl Zelený.", "",
                                                "Vlak 2601 odjel z Lorenova v 7:40. Rozuměl Žlutý."}));
    EXPECT_EQ(r.color(col::Departure), White);
    EXPECT_EQ(A1->TratC->text(), "2601");
    press('A');
    A1->TratC->setText("Volná");
    tell("C", "Oznámení odjezdu", 7);
    EXPECT_EQ(replies(), std::vector<std::string>{""});
}

// A cancellation releases a train that the neighbour agreed to and that has not left: the near
// section is free, column 7 orange and the agreed time gone; the neighbour signs with its station
// under the block and with its dispatcher's surname under telephone dispatching.
TEST_F(Replies, Cancellations) {
    struct Case {
        const char* name;
        char line;
        const char* kind;
        forms::Color departure;
        bool inNear;
        const char* said;  // nullptr: silence
    };
    const Case cases[] = {
            {"A yellow", 'A', "Rušení předvíd.odjezdu", Yellow, true, "Rozumí Kralín východ."},
            {"A aqua", 'A', "Rušení předvíd.odjezdu", Aqua, true, "Rozumí Kralín východ."},
            {"C yellow", 'C', "Rušení nabídky vlaku", Yellow, true, "Rozuměl Žlutý."},
            {"B aqua", 'B', "Rušení nabídky vlaku", Aqua, true, "Rozuměl Červený."},
            {"B departed", 'B', "Rušení nabídky vlaku", Lime, true, nullptr},
            {"C not agreed", 'C', "Rušení nabídky vlaku", Orange, true, nullptr},
            {"C agreed on another line", 'C', "Rušení nabídky vlaku", Yellow, false, nullptr},
            {"A the other working", 'A', "Rušení nabídky vlaku", Yellow, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const traffic::UsekTrati& near = trat(c.line).stationEnd().usek;
        const Row r = train(8, "2601");
        r.setColor(col::Departure, c.departure);
        r.setText(col::Departure, "7:50");
        r.setText(col::CasOdjezdu, "7:50");
        near.setOccupant(c.inNear ? "2601" : "Volná");
        near.setCount(c.inNear ? -240 : 0, White);
        tell(std::string(1, c.line), c.kind, 8);
        if (c.said) {
            EXPECT_EQ(replies(), (std::vector<std::string>{"", c.said}));
            EXPECT_EQ(near.occupant(), "Volná");
            EXPECT_EQ(near.count(), 0);
            EXPECT_EQ(r.color(col::Departure), Orange);
            EXPECT_EQ(r.text(col::CasOdjezdu), "");
            EXPECT_EQ(r.text(col::Departure), "7:50");
        } else {
            EXPECT_EQ(replies(), std::vector<std::string>{""});
            EXPECT_EQ(r.color(col::Departure), c.departure);
            EXPECT_EQ(r.text(col::CasOdjezdu), "7:50");
            EXPECT_EQ(near.count(), c.inNear ? -240 : 0);
        }
        EXPECT_EQ(cell(c.line).color(), Yellow);
        press(c.line);
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// A train agreed as a predicted departure under the block is cancelled, after the line went over to
// telephone dispatching, with the kind of the new working; a second connected line keeps its own
// train. The train is then due again and is agreed anew with the new time.
TEST_F(Replies, ACancelledTrainIsOfferedAgain) {
    const Row r = outbound(8, 'A');
    tell("A", "Předvídaný odjezd", 8);
    ASSERT_EQ(A1->TratA4->text(), "2601");
    tell("A", "Zavedení telefoniky", 8);
    ASSERT_EQ(A1->SmerA->text(), "Telefonika");

    A1->TratC->setText("1910");
    A1->StavVlakC->setValue(-240);
    tell("AC", "Rušení nabídky vlaku", 8);
    EXPECT_EQ(replies(), (std::vector<std::string>{"", "Rozuměl Zelený.", ""}));
    EXPECT_EQ(A1->TratA4->text(), "Volná");
    EXPECT_EQ(A1->StavVlakA4->value(), 0);
    EXPECT_EQ(A1->TratC->text(), "1910");
    EXPECT_EQ(A1->StavVlakC->value(), -240);
    EXPECT_EQ(r.color(col::Departure), Orange);
    EXPECT_EQ(r.text(col::CasOdjezdu), "");
    press('C');

    clockAt(7, 50);
    tell("A", "Nabídka vlaku", 8);
    EXPECT_EQ(replies(), (std::vector<std::string>{"", "Ano, přijímám vlak 2601 s odjezdem z Lorenova v 7:55. Zelený."}));
    EXPECT_EQ(A1->TratA4->text(), "2601");
    EXPECT_EQ(A1->StavVlakA4->value(), -60);
    EXPECT_EQ(r.color(col::Departure), Yellow);
    EXPECT_EQ(r.text(col::CasOdjezdu), "7:55");
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

class RepliesAfterDeparture : public testing_support::PlatformPlayer<Replies> {};

// Once the player has departed the train from its platform its row is no longer aqua but lime: a
// cancellation of its offer finds no train to give back, and the line stays taken by the train
// that is leaving.
TEST_F(RepliesAfterDeparture, ADepartedTrainCannotBeCancelled) {
    const Row r = outbound(4, 'B');
    r.setColor(col::Departure, Aqua);
    r.setText(col::CasOdjezdu, "7:40");
    const traffic::UsekTrati& near = trat('B').stationEnd().usek;
    near.setOccupant("2601");
    near.setCount(-240, White);
    standTrain(3, "2601");
    A1->C25->setText("Volno");
    ASSERT_EQ(A1->KolejB->value(), 3);  // St.2's levers at rest
    depart(3);
    ASSERT_EQ(r.color(col::Departure), Lime);

    tell("B", "Rušení nabídky vlaku", 4);
    EXPECT_EQ(replies(), std::vector<std::string>{""});
    EXPECT_EQ(r.color(col::Departure), Lime);
    EXPECT_EQ(r.text(col::CasOdjezdu), "7:40");
    EXPECT_EQ(near.occupant(), "2601");
    EXPECT_TRUE(A1->TimerVlakBDo->on());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

}  // namespace
