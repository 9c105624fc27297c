// A game started at 7:20 with the built-in timetable: train 2601 from Hutnice is entered into the
// timetable, falls due, is offered and accepted, reported departed, runs along line B, waits at
// entrance signal S while it shows stop, and is handed to the station's entry timer once S shows
// a proceed aspect.
#include "support/traffic.h"

namespace {

using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;

class Train2601Test : public testing_support::TrafficTest {};

TEST_F(Train2601Test, FromTheTimetableToTheEntryTimer) {
    startAt(7, 20);
    tickUntil("7:35:00");
    const Row row(6);  // the second train of group B entered this game (6010 took row 5 at 7:30)
    ASSERT_EQ(row.text(col::Number), "2601");
    EXPECT_EQ(row.text(col::From), "Hutnice");
    EXPECT_EQ(row.text(col::Direction), "Viktorín");
    EXPECT_EQ(row.color(col::NeighbourDeparture), White);

    // Five minutes before the neighbour's departure the row falls due and Hutnice rings at once.
    tickUntil("7:39:59");
    EXPECT_EQ(row.color(col::NeighbourDeparture), White);
    tick();
    EXPECT_EQ(row.color(col::NeighbourDeparture), Orange);
    EXPECT_EQ(row.color(col::Number), Orange);
    EXPECT_EQ(row.text(col::MinutyDoOdjezdu), "5");
    tick();
    EXPECT_EQ(A1->ZpravaB->text(), "Nabídka vlaku 2601");
    EXPECT_EQ(A1->ZpravaB->color(), Red);

    // The player accepts at 7:40:01: the departure notice comes 5 x 60 ticks later.
    accept('B', row);
    EXPECT_EQ(row.text(col::CasOdjezdu), "7:45");
    EXPECT_EQ(A1->TratB2->text(), "2601");
    EXPECT_EQ(A1->StavVlakB2->value(), 12 * 30);
    tick(298);
    EXPECT_EQ(A1->OdjezdB->value(), 2);
    tick();
    EXPECT_EQ(clockText(), "7:45:00");
    EXPECT_EQ(A1->ZpravaB->text(), "Oznámení odjezdu 2601");
    EXPECT_EQ(A1->ZpravaB->color(), Red);
    EXPECT_EQ(row.color(col::Number), Yellow);
    EXPECT_EQ(row.color(col::NeighbourDeparture), Lime);
    EXPECT_EQ(A1->StavVlakB2->value(), 12 * 30 - 1);  // counted in the tick of the notice
    hangUp('B');

    // Six minutes on B2, then B1; S shows stop: warned at 120 and 61, held at 59/60.
    ASSERT_TRUE(h.runUntil([] { return A1->TratB1->text() == "2601"; }, 1'000'000));
    EXPECT_EQ(A1->TratB2->text(), "Volná");
    EXPECT_EQ(A1->StavVlakB1->value(), 12 * 30);
    ASSERT_TRUE(h.runUntil([] { return A1->StavVlakB1->value() == 120; }, 1'000'000));
    EXPECT_EQ(A1->Varovani->text(), " Vlak 2601 minul předvěst s návěstí Výstraha ! ");
    ASSERT_TRUE(h.runUntil([] { return A1->StavVlakB1->value() == 61; }, 1'000'000));
    EXPECT_EQ(A1->Varovani->text(), " Vlak 2601 stojí u vjezového návěstidla ! ");
    tick(600);
    EXPECT_EQ(A1->StavVlakB1->value(), 60);
    EXPECT_EQ(A1->StavVlakB1->color(), Lime);
    EXPECT_FALSE(A1->TimerVlakBOd->on());
    EXPECT_EQ(row.color(col::Number), Yellow);

    // S clears: the train passes the signal (number lime) and 24 ticks later enters the station.
    A1->C06->setText("Volno");
    ASSERT_EQ(A1->C07->color(), Lime);
    tick();
    EXPECT_EQ(A1->StavVlakB1->value(), 59);
    EXPECT_EQ(row.color(col::Number), Lime);
    tick(23);
    EXPECT_FALSE(A1->TimerVlakBOd->on());
    tick();
    EXPECT_EQ(A1->StavVlakB1->value(), 35);
    EXPECT_EQ(A1->StavVlakB1->color(), White);
    EXPECT_TRUE(A1->TimerVlakBOd->on());
    EXPECT_EQ(A1->TimerVlakBOd->interval(), 10);
    EXPECT_EQ(A1->VlakBOd->value(), 400);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

}  // namespace
