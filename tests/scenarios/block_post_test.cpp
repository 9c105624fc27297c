// A train leaving towards Kralín past the block post Roklina under the semi-automatic block. Kralín
// accepts it (the reply rings the block post, whose keeper gives his consent with the TSB lever);
// the office gives the departure block; the train leaves the station, is handed from the station's
// end on to the line, and once it is past the station's end the keeper reports it with his NavBOd
// lever: his drive gives the office's departure block back and finishes the train's row; he lets
// the lever go and the train runs past his post to Kralín.
#include "core/lifecycle.h"
#include "core/state_window.h"
#include "support/scenario.h"
#include "timetable/builtin.h"
#include "timetable/grid.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Lime;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;

class BlockPostScenario : public testing_support::ScenarioTest {
protected:
    // The player opens "Sousední dopravny" from the menu, holds the block post's middle lever
    // (NavBOd) for two seconds while the clock runs, lets it go and closes the window.
    void holdNavBOdLever() {
        core::showStateWindow(core::StateFace::NeighbourStations);
        h.mouseDown("A1.PakaNavBOd");
        h.advance(2000);
        h.mouseUp("A1.PakaNavBOd");
        h.click("A1.Label1");  // "zavřít"
    }
};

TEST_F(BlockPostScenario, ATrainToKralinPassesTheBlockPostWithTheKeepersLever) {
    timetable::VestaveneVlaky().fill(timetable::Entered);  // only this train on line A
    startAt("9:50");
    untilClock("9:50");
    ASSERT_EQ(A1->SmerA->text(), "Poloautoblok");

    // Train 1914 stands at track 1 for Kralín, 8 minutes away. Kralín consents to its departure at
    // 10:00 (what the telephone writes): line A's end reserved, the row accepted, the block post
    // rung.
    const Row row(1);
    row.setText(col::Number, "1914");
    row.setText(col::Track, "1");
    row.setText(col::Departure, "10:00");
    row.setText(col::RunningTimeOut, "8");
    row.setText(col::Direction, A1->StaniceA1->text());
    row.setText(col::CasOdjezdu, "10:00");
    row.setColor(col::Departure, Yellow);
    A1->TratA4->setText("1914");
    A1->StavVlakA4->setValue(8 * -15);
    A1->TSDOn->setValue(10);

    // The keeper presses his consent lever; his drive turns his field and the office's to 6 and he
    // lets it go.
    until("the keeper presses the TSB lever", [] { return A1->PakaTSB->top() > A1->PakaNavBOd->top(); });
    until("the keeper lets the TSB lever go", [] { return A1->PakaTSB->top() == A1->PakaNavBOd->top(); });
    EXPECT_EQ(A1->TSB->value(), 6);
    EXPECT_EQ(A1->TSD->value(), 6);
    EXPECT_FALSE(A1->ZaverD->on());

    // At 10:00 the departure may be given; the office gives the departure block, and the exit
    // timer puts the train onto line A's end as it leaves the station.
    untilClock("10:00");
    EXPECT_EQ(row.color(col::Departure), Aqua);
    row.setColor(col::Departure, Lime);
    A1->PHDDo->setValue(5);
    A1->StavVlakA4->setValue(8 * -15);
    A1->StavVlakA4->setColor(Aqua);

    until("1914 is handed on to A3", [] { return A1->TratA3->text() == "1914"; });
    EXPECT_EQ(A1->PosledniVlakA->text(), "1914");
    until("the keeper presses the NavBOd lever", [] { return A1->PakaNavBOd->top() > A1->PakaTSB->top(); });
    EXPECT_TRUE(A1->ZaverD->on());
    until("the keeper's drive finishes the row", [] { return A1->TratA4->text() == "Volná"; }, 5'000);
    EXPECT_EQ(row.text(col::Number), "");  // the train only left here: its row is free
    until("the keeper lets the NavBOd lever go", [] { return A1->PakaNavBOd->top() == A1->PakaTSB->top(); });
    EXPECT_EQ(A1->NavBOd->value(), 6);
    EXPECT_EQ(A1->PHDDo->value(), 1);
    EXPECT_FALSE(A1->ZaverD->on());

    // Past the block post his field of trains from the station returns to rest, and the train
    // reaches Kralín's end of the line.
    until("1914 passes the block post", [] { return A1->TratA2->text() == "1914"; });
    EXPECT_EQ(A1->NavBOd->value(), 1);
    until("1914 reaches Kralín", [] { return A1->TratA1->text() == "1914"; });
    until("line A is free", [] { return A1->TratA1->text() == "Volná"; });
    EXPECT_EQ(A1->StavVlakA1->color(), White);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// The player's NavBOd lever under the semi-automatic block finishes only a train of ours held at
// Kralín. A train of Kralín still coming in, and one of ours still counting out towards the hand-over
// at the station's end, keep their section, count and row and go on.
TEST_F(BlockPostScenario, ThePlayersLeverLeavesATrainStillRunningAtLineAsEnd) {
    struct Case {
        const char* what;
        bool inbound;
    };
    for (const Case& c : {Case{"a train of Kralín coming in", true}, Case{"a train of ours going out", false}}) {
        SCOPED_TRACE(c.what);
        core::recreateGameWindows(h.app());
        timetable::VestaveneVlaky().fill(timetable::Entered);  // only this train on line A
        startAt("9:50");
        untilClock("9:50");
        ASSERT_EQ(A1->SmerA->text(), "Poloautoblok");
        A1->PHDDo->setValue(5);
        const Row row(1);
        row.setText(col::Number, "1913");
        if (c.inbound) {
            row.setText(col::From, A1->StaniceA1->text());
            row.setText(col::NeighbourDeparture, "9:40");
            row.setText(col::RunningTimeIn, "20");
            row.setColor(col::Number, Yellow);
            row.setColor(col::NeighbourDeparture, Lime);
            A1->TratA4->setText("1913");
            A1->StavVlakA4->setValue(300);
            A1->StavVlakA4->setColor(Lime);
            A1->C03->setText("Stůj");
        } else {
            row.setText(col::Departure, "9:45");
            row.setText(col::RunningTimeOut, "8");
            row.setText(col::Direction, A1->StaniceA1->text());
            row.setColor(col::Departure, Lime);
            A1->TratA4->setText("1913");
            A1->StavVlakA4->setValue(-100);
            A1->StavVlakA4->setColor(Aqua);
        }

        holdNavBOdLever();
        EXPECT_EQ(A1->NavBOd->value(), 6);  // the lever did its work on the fields
        EXPECT_EQ(A1->PHDDo->value(), 1);
        EXPECT_EQ(A1->TratA4->text(), "1913");
        EXPECT_EQ(A1->StavVlakA4->color(), c.inbound ? Lime : Aqua);
        EXPECT_EQ(row.text(col::Number), "1913");
        if (c.inbound) {
            EXPECT_EQ(row.text(col::From), A1->StaniceA1->text());
            // It comes on to the entrance signal at stop and waits there.
            until("1913 waits at the entrance signal", [] { return A1->StavVlakA4->value() == 60; });
            EXPECT_EQ(A1->TratA4->text(), "1913");
        } else {
            EXPECT_EQ(row.text(col::Departure), "9:45");
            until("1913 is handed on to A3", [] { return A1->TratA3->text() == "1913"; });
            EXPECT_EQ(A1->StavVlakA3->color(), Aqua);
        }
    }
}

}  // namespace
