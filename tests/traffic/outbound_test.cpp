// The outbound line traffic: departures falling due and agreed times reached, trains counted out
// section by section to the neighbour, the arrival held at the station's end and reported (or the
// row finished under the semi-automatic block), the block post keeper's lever on line A, and line
// C's crossings and track circuits behind a departing train.
#include <map>
#include <set>

#include "support/traffic.h"
#include "traffic/outbound.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Fuchsia;
using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
using traffic::Linka;
using traffic::UsekTrati;
namespace col = timetable::col;

class OutboundTest : public testing_support::TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        timetable::VestaveneVlaky().fill(timetable::Entered);  // no built-in train comes in the way
        startAt(10, 0);
        tick();  // 10:00:00
    }

    // A train that has left the station towards the line: the row departed (column 7 lime) and
    // the station-end section counting it out, as the exit timer leaves it.
    static Row departed(int row, char lineName, const std::string& number, const std::string& runningTime,
                        const std::string& from = "") {
        const Row r(row);
        const Linka& l = line(lineName);
        r.setText(col::Number, number);
        r.setText(col::From, from);
        r.setText(col::Departure, "9:58");
        r.setText(col::RunningTimeOut, runningTime);
        r.setText(col::Direction, (A1->*l.stanice)->text());
        r.setText(col::Track, "3");
        r.setText(col::CasOdjezdu, "9:58");
        r.setColor(col::Number, White);
        r.setColor(col::Departure, Lime);
        const UsekTrati& end = l.stationEnd().usek;
        end.setOccupant(number);
        end.setCount(std::stoll(runningTime) * -l.factor, Aqua);
        return r;
    }
    static std::string occupants(const Linka& l) {
        std::string s;
        for (const traffic::Section& sec : l.sections) s += (s.empty() ? "" : " ") + sec.usek.occupant();
        return s;
    }
    // Ticks until the section's count reads v (at most a simulated hour).
    void tickUntilCount(const UsekTrati& u, int64_t v) {
        for (int i = 0; i < 3600 && u.count() != v; ++i) tick();
        ASSERT_EQ(u.count(), v);
    }
};

TEST_F(OutboundTest, DeparturesFallDueAndAgreedTimesCome) {
    struct Case {
        const char* departure;
        forms::Color colour;
        const char* agreed;
        forms::Color after;
    };
    // The tick at 10:00:01 (now + 5 minutes is 10:05): column 7 before and after.
    const Case cases[] = {
        {"10:05", White, "", Orange},       // due five minutes ahead
        {"10:05", Yellow, "", Yellow},      // already accepted: keeps its colour
        {"pr.", White, "", White},          // a train passing through falls due with its arrival
        {"10:06", White, "", White},        // not yet
        {"9:50", Yellow, "10:00", Aqua},    // the agreed time has come
        {"9:50", Orange, "10:00", Orange},  // agreed time, but not accepted
        {"9:50", Yellow, "10:01", Yellow},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Row r(int(i) + 1);
        r.setText(col::Number, std::to_string(100 + i));
        r.setText(col::Departure, cases[i].departure);
        r.setColor(col::Departure, cases[i].colour);
        r.setText(col::CasOdjezdu, cases[i].agreed);
    }
    tick();
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Row(int(i) + 1).color(col::Departure), cases[i].after) << i;
}

TEST_F(OutboundTest, ATrainRunsOutAlongLineASectionBySection) {
    A1->SmerA->setText("Telefonika");
    const Row r = departed(4, 'A', "1911", "8");
    const Linka& a = line('A');
    // 8 minutes: four sections of 15 ticks a minute, less the ticks of the hand-overs.
    tickUntilCount(a.sections[3].usek, -9);
    EXPECT_EQ(occupants(a), "Volná Volná Volná 1911");
    tick();  // -8: handed over into A3, which counts from the whole running time again
    EXPECT_EQ(occupants(a), "Volná Volná 1911 1911");
    EXPECT_EQ(A1->StavVlakA3->value(), -120);
    EXPECT_EQ(A1->CasVlakA3->value(), -120);
    EXPECT_EQ(A1->StavVlakA3->color(), Aqua);
    EXPECT_EQ(A1->PosledniVlakA->text(), "1911");
    EXPECT_EQ(A1->PosledniVlakA->color(), Aqua);
    tick(2);  // -6: the hold; the neighbour reports the arrival
    EXPECT_EQ(A1->StavVlakA4->value(), -7);
    EXPECT_EQ(r.color(col::Departure), Fuchsia);
    EXPECT_EQ(A1->ZpravaA->text(), "Telefonická odhláška 1911");
    EXPECT_EQ(A1->ZpravaA->color(), Red);
    tick(5);
    EXPECT_GE(A1->StavVlakA4->value(), -7);  // held between -7 and -6
    EXPECT_LE(A1->StavVlakA4->value(), -6);
    EXPECT_EQ(A1->NavBOd->value(), 1);  // PHDDo at 1: the keeper's lever stays

    // The acknowledgement writes -5; the next tick frees the station's end at -4.
    A1->StavVlakA4->setValue(-5);
    tick();
    EXPECT_EQ(occupants(a), "Volná Volná 1911 Volná");
    EXPECT_EQ(A1->StavVlakA4->color(), White);

    // A3 to A2 past the block post: the field of trains from the station back at rest.
    A1->NavBOd->setValue(6);
    tickUntilCount(a.sections[2].usek, -2);
    tick();
    EXPECT_EQ(occupants(a), "Volná 1911 Volná Volná");
    EXPECT_EQ(A1->NavBOd->value(), 1);
    EXPECT_EQ(A1->StavVlakA2->value(), -120);  // the section time copied along
    tickUntilCount(a.sections[1].usek, -2);
    tick();
    EXPECT_EQ(occupants(a), "1911 Volná Volná Volná");
    tickUntilCount(a.sections[0].usek, -2);
    tick();
    EXPECT_EQ(occupants(a), "Volná Volná Volná Volná");
    EXPECT_EQ(A1->StavVlakA1->color(), White);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(OutboundTest, OccupiedSectionsMakeTheTrainWait) {
    A1->SmerA->setText("Telefonika");
    departed(4, 'A', "1911", "8");
    A1->StavVlakA4->setValue(-10);
    A1->TratA3->setText("1913");  // an inbound train still there
    tick(5);
    // -9 / -8 in turn while A3 is occupied.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(A1->TratA3->text(), "1913");
        EXPECT_TRUE(A1->StavVlakA4->value() == -9 || A1->StavVlakA4->value() == -8) << A1->StavVlakA4->value();
        tick();
    }
    A1->TratA3->setText("Volná");
    tick(2);
    EXPECT_EQ(A1->TratA3->text(), "1911");

    // A3 waits at -2/-1 while A2 is occupied, and moves on the tick after it is freed.
    A1->TratA2->setText("1915");
    A1->StavVlakA3->setValue(-3);
    tick(6);
    EXPECT_EQ(A1->TratA3->text(), "1911");
    EXPECT_GE(A1->StavVlakA3->value(), -2);
    A1->TratA2->setText("Volná");
    tick(2);
    EXPECT_EQ(A1->TratA2->text(), "1911");
    EXPECT_EQ(A1->TratA3->text(), "Volná");
}

TEST_F(OutboundTest, TheArrivalHoldOnLineA) {
    struct Case {
        const char* working;
        bool lineBusy;
        int64_t phddo;
        int64_t navBOd;
        bool rings;
        bool leverPressed;
    };
    const Case cases[] = {
        {"Telefonika", false, 1, 1, true, false},
        {"Telefonika", true, 1, 1, false, false},
        {"Telefonika", false, 3, 1, true, true},
        {"Telefonika", false, 3, 4, true, false},
        {"Poloautoblok", false, 1, 1, false, false},
        {"Poloautoblok", false, 5, 1, false, true},
        {"Poloautoblok", true, 5, 1, false, true},
        {"Poloautoblok", false, 5, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.working) + (c.lineBusy ? " busy" : " idle") + " PHDDo " + std::to_string(c.phddo) +
                     " NavBOd " + std::to_string(c.navBOd));
        A1->SmerA->setText(c.working);
        A1->ZpravaA->setText(c.lineBusy ? "Nabídka vlaku 1913" : "");
        A1->ZpravaA->setColor(c.lineBusy ? Yellow : White);
        A1->PHDDo->setValue(c.phddo);
        A1->NavBOd->setValue(c.navBOd);
        A1->ZaverD->setOn(false);
        A1->PakaNavBOd->setTop(A1->PakaTSB->top());
        departed(4, 'A', "1911", "8");
        A1->StavVlakA4->setValue(-7);
        A1->TratA3->setText("1911");  // already handed on
        tick();
        EXPECT_EQ(A1->StavVlakA4->value(), -7);
        EXPECT_EQ(A1->ZpravaA->text() == "Telefonická odhláška 1911", c.rings);
        EXPECT_EQ(A1->PakaNavBOd->top() == A1->PakaTSB->top() + 7, c.leverPressed);
        EXPECT_EQ(A1->ZaverD->on(), c.leverPressed);
        if (c.leverPressed) {
            EXPECT_EQ(A1->NavBOd->value(), 2);
            EXPECT_EQ(A1->ZaverD->interval(), 300);
        }
        // A busy line: the report rings on the first tick of the hold at which the line is idle.
        if (c.lineBusy && std::string(c.working) == "Telefonika") {
            A1->ZpravaA->setText("");
            A1->ZpravaA->setColor(White);
            tick(2);
            EXPECT_EQ(A1->ZpravaA->text(), "Telefonická odhláška 1911");
        }
        A1->ZaverD->setOn(false);
        A1->TratA3->setText("Volná");
        A1->StavVlakA3->setValue(0);
        A1->StavVlakA3->setColor(White);
    }
}

TEST_F(OutboundTest, TheKeeperFinishesTheTrainAndLetsHisLeverGo) {
    // Under the semi-automatic block with the office's departure block given, the keeper presses
    // his lever at the hold; his drive turns his field to 6, gives the office's block back and
    // finishes the row; the tick after the station end is free he lets the lever go.
    openSounds();
    A1->SmerA->setText("Poloautoblok");
    A1->PHDDo->setValue(5);
    const Row r = departed(4, 'A', "1911", "8");
    for (int i = 0; i < 200 && r.color(col::Departure) != Fuchsia; ++i) tick();
    ASSERT_EQ(r.color(col::Departure), Fuchsia);
    EXPECT_EQ(A1->PakaNavBOd->top(), A1->PakaTSB->top() + 7);
    EXPECT_TRUE(A1->ZaverD->on());
    h.advance(300 + 4 * 200);
    EXPECT_EQ(A1->NavBOd->value(), 6);
    EXPECT_EQ(A1->PHDDo->value(), 1);
    EXPECT_EQ(A1->TratA4->text(), "Volná");
    EXPECT_EQ(A1->StavVlakA4->value(), 0);
    EXPECT_EQ(A1->StavVlakA4->color(), White);
    EXPECT_EQ(r.text(col::Number), "");  // an outbound train only: the row is free
    h.clearSounds();
    tick();
    EXPECT_EQ(A1->PakaNavBOd->top(), A1->PakaTSB->top());
    EXPECT_FALSE(A1->ZaverD->on());
    EXPECT_EQ(A1->ZaverD->interval(), 300);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"stop Zaver4.wav"});
    EXPECT_EQ(A1->TratA3->text(), "1911");  // the train runs on towards Kralín
}

TEST_F(OutboundTest, LinesBAndCReportTheArrivalOrFinishTheRowAtOnce) {
    struct Case {
        char line;
        const char* working;
        int64_t heldAt;  // the station-end count while held
    };
    const Case cases[] = {{'B', "Telefonika", -7}, {'B', "Poloautoblok", 0}, {'C', "Telefonika", -5}, {'C', "Poloautoblok", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.line) + " " + c.working);
        const Linka& l = line(c.line);
        (A1->*l.smer)->setText(c.working);
        const Row r = departed(7, c.line, "2602", "2", "Hutnice");
        const UsekTrati& end = l.stationEnd().usek;
        for (int i = 0; i < 200 && r.color(col::Departure) != Fuchsia && !r.text(col::Departure).empty(); ++i) tick();
        tick();
        EXPECT_EQ(end.count(), c.heldAt);
        forms::Edit& zprava = *(A1->*l.zprava);
        if (std::string(c.working) == "Telefonika") {
            EXPECT_EQ(r.color(col::Departure), Fuchsia);
            EXPECT_EQ(zprava.text(), "Telefonická odhláška 2602");
            EXPECT_EQ(end.occupant(), "2602");
        } else {
            // The outbound half is cleared; the row came from a neighbour, so it stays with its number.
            EXPECT_EQ(zprava.text(), "");
            EXPECT_EQ(r.text(col::Departure), "");
            EXPECT_EQ(r.color(col::Departure), White);
            EXPECT_EQ(r.text(col::Number), "2602");
            EXPECT_EQ(end.occupant(), "Volná");
            EXPECT_EQ(end.countColor(), White);
        }
        hangUp(c.line);
        for (const traffic::Section& s : l.sections) s.usek.release();
        r.clearOutbound();
        r.setText(col::Number, "");
    }
}

TEST_F(OutboundTest, AStationEndWithoutARowOrAUsableRunningTimeHandsNothingOver) {
    A1->SmerB->setText("Telefonika");
    // No row carries the number: nothing is handed over and nothing turns magenta.
    A1->TratB1->setText("9999");
    A1->StavVlakB1->setValue(-9);
    A1->StavVlakB1->setColor(Aqua);
    tick(3);
    EXPECT_EQ(A1->TratB2->text(), "Volná");
    EXPECT_EQ(A1->ZpravaB->text(), "Telefonická odhláška 9999");
    hangUp('B');

    // A running time that is not a number: the next section stays free, the error shows once and
    // the train goes on to its arrival as if no row carried it.
    const Row r = departed(8, 'B', "2604", "2", "Hutnice");
    r.setText(col::RunningTimeOut, "dva");
    A1->TratB1->setText("2604");
    A1->StavVlakB1->setValue(-9);
    A1->StavVlakB1->setColor(Aqua);
    tick(10);
    EXPECT_EQ(A1->TratB2->text(), "Volná");
    EXPECT_EQ(A1->StavVlakB2->color(), White);
    EXPECT_EQ(h.messages(), std::vector<std::string>{"Error A1H-VD"});
    EXPECT_EQ(r.color(col::Departure), Fuchsia);
    EXPECT_EQ(A1->ZpravaB->text(), "Telefonická odhláška 2604");
    hangUp('B');
    h.clearMessages();

    // A running time edited below one minute after the train left: its count would never end, so
    // nothing is handed over either, without a message, and the train goes on to its arrival.
    for (const char* minutes : {"0", "-5"}) {
        SCOPED_TRACE(minutes);
        A1->TratB1->setText("2604");
        r.setText(col::RunningTimeOut, minutes);
        r.setColor(col::Departure, Lime);
        A1->StavVlakB1->setValue(-9);
        A1->StavVlakB1->setColor(Aqua);
        tick(10);
        EXPECT_EQ(A1->TratB2->text(), "Volná");
        EXPECT_EQ(A1->StavVlakB2->value(), 0);
        EXPECT_EQ(r.color(col::Departure), Fuchsia);
        EXPECT_TRUE(h.messages().empty()) << h.messages().front();
        hangUp('B');
    }
}

TEST_F(OutboundTest, TwoRowsOfOneNumberAreBothTreated) {
    A1->SmerB->setText("Poloautoblok");
    const Row first = departed(7, 'B', "2606", "2", "Hutnice");
    const Row second = departed(9, 'B', "2606", "3", "");
    tickUntilCount(line('B').stationEnd().usek, -8);  // handed over
    EXPECT_EQ(A1->StavVlakB2->value(), -90);  // the later row's running time stays
    tick(2);
    EXPECT_EQ(first.text(col::Departure), "");
    EXPECT_EQ(second.text(col::Departure), "");
    EXPECT_EQ(first.text(col::Number), "2606");
    EXPECT_EQ(second.text(col::Number), "");  // the second was only an outbound train
    EXPECT_EQ(A1->TratB1->text(), "Volná");
}

TEST_F(OutboundTest, LineCCrossingsAndTrackCircuitsBehindADepartingTrain) {
    for (int length : {0, 10}) {
        SCOPED_TRACE(length);
        for (forms::Image* p : line('C').far().pictures()) {
            p->setAutoSize(false);
            p->setWidth(length == 0 ? 1 : length * 10);
        }
        A1->OdjezdVlakC->setValue(1);
        std::map<int64_t, std::vector<std::string>> seen;
        for (int t = 0; t < 60 && A1->OdjezdVlakC->value() != 0; ++t) {
            std::vector<std::string> before;
            const std::vector<forms::Edit*> cells = {A1->PZA, A1->PZX, A1->KO1, A1->KO2, A1->KO3, A1->KO4, A1->KO5};
            for (forms::Edit* c : cells) before.push_back(c->text());
            const int64_t v = A1->OdjezdVlakC->value() + 1;
            tick();
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i]->text() != before[i] && cells[i]->text() != "Uzavřený" && cells[i]->text() != "Otevřený")
                    seen[v].push_back(cells[i]->name() + "=" + cells[i]->text());
        }
        const int64_t L = length;
        const std::map<int64_t, std::vector<std::string>> expected = [L] {
            std::map<int64_t, std::vector<std::string>> e;
            e[2] = {"PZA=Uzavíraný", "KO1=Obsazená"};
            e[5].push_back("PZX=Uzavíraný");
            e[L + 7].push_back("KO1=Volná");
            e[7].push_back("KO2=Obsazená");
            e[L + 13].push_back("KO2=Volná");
            e[13].push_back("KO3=Obsazená");
            e[L + 19].push_back("KO3=Volná");
            e[19].push_back("KO4=Obsazená");
            e[L + 25].push_back("PZA=Otevíraný");
            e[L + 25].push_back("KO4=Volná");
            e[25].push_back("KO5=Obsazená");
            e[L + 31].push_back("PZX=Otevíraný");
            e[L + 31].push_back("KO5=Volná");
            return e;
        }();
        // Within one tick the order is the table's; compare as sets per value.
        std::map<int64_t, std::set<std::string>> got, want;
        for (const auto& [v, es] : seen) got[v].insert(es.begin(), es.end());
        for (const auto& [v, es] : expected) want[v].insert(es.begin(), es.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(A1->OdjezdVlakC->value(), 0);
        EXPECT_EQ(A1->PZA2->value() < 0 || A1->PZA->text() == "Otevřený", true);
        tick(10);
    }
}

}  // namespace
