// The neighbours' calls: when a neighbour may offer its train, what it rings, the ringing every
// tick with the speed forced to "1", and the departure notices.
#include <functional>

#include "support/traffic.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;

class CallsTest : public testing_support::TrafficTest {
protected:
    // A row the neighbour of the line wants to send (column 3 orange).
    static Row wanted(int row, char lineName, const std::string& number) {
        const Row r(row);
        r.setText(col::Number, number);
        r.setText(col::From, (A1->*line(lineName).stanice)->text());
        r.setText(col::NeighbourDeparture, "12:05");
        r.setText(col::RunningTimeIn, "8");
        r.setText(col::MinutyDoOdjezdu, "5");
        r.setColor(col::NeighbourDeparture, Orange);
        return r;
    }
    static void section(forms::ComboBox* occupant, forms::SpinEdit* counter, const std::string& train, int64_t count,
                        forms::Color colour) {
        occupant->setText(train);
        counter->setValue(count);
        counter->setColor(colour);
    }
    // Every line free and idle, worked as at the start.
    static void resetLines() {
        for (const traffic::Linka& l : traffic::linky()) {
            for (const traffic::Section& s : l.sections) s.usek.release();
            hangUp(l.name);
        }
        A1->SmerA->setText("Poloautoblok");
        A1->SmerB->setText("Telefonika");
        A1->SmerC->setText("Telefonika");
    }
    int rings() {
        int n = 0;
        for (const std::string& s : h.sounds()) n += s == "play Telefon.wav";
        return n;
    }
};

TEST_F(CallsTest, WhenANeighbourMayCall) {
    struct Case {
        const char* what;
        char line;
        std::function<void()> setUp;
        const char* rings;  // the line cell's text after one tick, "" for silence
    };
    const std::vector<Case> cases = {
        {"line A free, semi-automatic block", 'A', [] {}, "Předvídaný odjezd 601"},
        {"line A worked by telephone", 'A', [] { A1->SmerA->setText("Telefonika"); }, "Nabídka vlaku 601"},
        {"a train going out on A2", 'A', [] { section(A1->TratA2, A1->StavVlakA2, "700", -20, Aqua); }, ""},
        {"a train going out on A3", 'A', [] { section(A1->TratA3, A1->StavVlakA3, "700", -20, Aqua); }, ""},
        {"a train coming in on A2", 'A', [] { section(A1->TratA2, A1->StavVlakA2, "700", 20, Lime); },
         "Předvídaný odjezd 601"},
        {"a train still running in on A4", 'A', [] { section(A1->TratA4, A1->StavVlakA4, "700", 80, Lime); },
         "Předvídaný odjezd 601"},
        {"a train handed to the station from A4", 'A', [] { section(A1->TratA4, A1->StavVlakA4, "700", 35, White); },
         ""},
        {"a train accepted on A1", 'A', [] { section(A1->TratA1, A1->StavVlakA1, "700", 120, White); }, ""},
        {"line A connected", 'A', [] { A1->ZpravaA->setColor(Yellow); }, ""},
        {"line A idle but holding a text", 'A', [] { A1->ZpravaA->setText("Nabídka vlaku 700"); }, ""},
        {"line B free", 'B', [] {}, "Nabídka vlaku 601"},
        {"a train still running in on B1", 'B', [] { section(A1->TratB1, A1->StavVlakB1, "700", 80, Lime); },
         "Nabídka vlaku 601"},
        {"a train handed to the station from B1", 'B', [] { section(A1->TratB1, A1->StavVlakB1, "700", 35, White); },
         ""},
        {"a train on B2", 'B', [] { section(A1->TratB2, A1->StavVlakB2, "700", 100, Lime); }, ""},
        {"line B semi-automatic", 'B', [] { A1->SmerB->setText("Poloautoblok"); }, "Předvídaný odjezd 601"},
        {"line C free", 'C', [] {}, "Nabídka vlaku 601"},
        {"a train on line C", 'C', [] { section(A1->TratC, A1->StavVlakC, "700", 100, Lime); }, ""},
        {"the row names another neighbour", 'C', [] { Row(2).setText(col::From, "Praha"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetLines();
        wanted(2, c.line, "601");
        c.setUp();
        forms::Edit& zprava = *(A1->*line(c.line).zprava);
        const std::string before = zprava.text();
        tick();
        EXPECT_EQ(zprava.text(), *c.rings ? std::string(c.rings) : before);
        if (*c.rings) {
            EXPECT_EQ(zprava.color(), Red);
        }
        // No other line rings for this row.
        for (char other : {'A', 'B', 'C'}) {
            if (other != c.line) {
                EXPECT_EQ((A1->*line(other).zprava)->text(), "") << other;
            }
        }
    }
}

TEST_F(CallsTest, OfSeveralWantedRowsTheFirstInGridOrderRings) {
    wanted(9, 'B', "909");
    wanted(4, 'B', "404");
    Row(1).setText(col::Number, "101");  // not wanted
    tick();
    EXPECT_EQ(A1->ZpravaB->text(), "Nabídka vlaku 404");
    // The second rings once the first call is dealt with and the line is idle again.
    Row(4).setColor(col::NeighbourDeparture, Yellow);
    tick();
    EXPECT_EQ(A1->ZpravaB->text(), "Nabídka vlaku 404");  // still ringing
    hangUp('B');
    tick();
    EXPECT_EQ(A1->ZpravaB->text(), "Nabídka vlaku 909");
}

TEST_F(CallsTest, ARingingLineRingsEveryTickAndSlowsTheClockOnlyWhenAskedTo) {
    openSounds();
    A1->Rychlost->setText("8");
    tick();  // at speed 8 a tick is 125 ms
    EXPECT_EQ(rings(), 0);
    A1->ZpravaC->setColor(Red);  // whoever made it so
    A1->KodRychTel->setChecked(false);
    for (int i = 0; i < 4; ++i) h.advance(125);
    EXPECT_EQ(rings(), 4);
    EXPECT_EQ(A1->Rychlost->text(), "8");
    A1->KodRychTel->setChecked(true);
    h.advance(125);
    EXPECT_EQ(rings(), 5);
    EXPECT_EQ(A1->Rychlost->text(), "1");
    // Paused, the tick requests nothing.
    A1->Rychlost->setText("P");
    h.advance(1000);
    h.advance(50);
    EXPECT_EQ(rings(), 5);
    EXPECT_EQ(A1->Rychlost->text(), "P");
}

TEST_F(CallsTest, DepartureNotices) {
    // Lines A and B step to 1 in the same tick: both report, each row's train on its way.
    const Row a = wanted(3, 'A', "1910"), b = wanted(6, 'B', "2601");
    accept('A', a);
    accept('B', b);
    A1->OdjezdA->setValue(2);
    A1->OdjezdB->setValue(2);
    A1->OdjezdC->setValue(1);  // standing at 1: it is served by the other lines' notice
    A1->TratC->setText("5555");
    A1->ZpravaC->setColor(Yellow);  // a conversation in progress is overwritten
    A1->ZpravaC->setText("Zavedení telefoniky");
    startAt(9, 48);
    tick();
    EXPECT_EQ(A1->ZpravaA->text(), "Oznámení odjezdu 1910");
    EXPECT_EQ(A1->ZpravaB->text(), "Oznámení odjezdu 2601");
    for (const Row& r : {a, b}) {
        EXPECT_EQ(r.color(col::Number), Yellow);
        EXPECT_EQ(r.color(col::NeighbourDeparture), Lime);
        EXPECT_EQ(r.text(col::CasOdjezdu), "9:48");
    }
    EXPECT_EQ(A1->StavVlakA1->color(), Lime);
    EXPECT_EQ(A1->StavVlakA1->value(), 8 * 15 - 1);  // counted in the same tick
    EXPECT_EQ(A1->StavVlakB2->value(), 8 * 30 - 1);
    // Line C: no row holds 5555, so the line turns red and the counter lime, its text stays.
    EXPECT_EQ(A1->ZpravaC->text(), "Zavedení telefoniky");
    EXPECT_EQ(A1->ZpravaC->color(), Red);
    EXPECT_EQ(A1->StavVlakC->color(), Lime);
    for (forms::SpinEdit* c : {A1->OdjezdA, A1->OdjezdB, A1->OdjezdC}) EXPECT_EQ(c->value(), 0);
}

TEST_F(CallsTest, ACountdownStandingAtOneWaitsForAnotherLinesNotice) {
    A1->TratB2->setText("2601");
    A1->OdjezdB->setValue(1);
    tick(3);
    EXPECT_EQ(A1->ZpravaB->text(), "");
    EXPECT_EQ(A1->OdjezdB->value(), 1);
}

}  // namespace
