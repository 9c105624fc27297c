// A game started at 7:20 with the built-in timetable: train 2601 from Hutnice is entered into the
// timetable, falls due, is offered, answered on the telephone and accepted, reported departed and
// acknowledged, runs along line B, waits at entrance signal S while it shows stop, and is handed to
// the station's entry timer once St.2, having set its route into track 3 lever by lever and locked
// it, clears S with its signal key. It runs onto that track and stands at the stop marker; its arrival is reported
// to Hutnice and it is offered to Viktorín by telephone, and once the player has departed it with a
// click on it in the platform view it leaves the station past exit signal L3, runs along line C past
// its level crossings and track circuits, is reported arrived by Viktorín, and the player's
// acknowledgement finishes its row and frees line C.
#include <set>

#include "support/box_desk.h"
#include "support/desk.h"
#include "support/platform.h"
#include "support/telephone.h"
#include "tracks/platform.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Fuchsia;
using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;
using Lines = std::vector<std::string>;
using testing_support::Arrival;
using testing_support::Departure;
using testing_support::Left;
using testing_support::Neutral;
using testing_support::St2;

class Train2601Test
    : public testing_support::AtTheBoxDesks<
          testing_support::DeskPlayer<testing_support::AtTheLeverFrames<testing_support::PlatformPlayer<testing_support::TelephoneScenario>>>> {};

TEST_F(Train2601Test, TheWholeRoadByTelephone) {
    startAt("7:20");
    A1->KodSt2->setChecked(false);  // "Autom.signalista 2" off: St.2 is worked by hand in this story
    untilClock("7:35");
    const Row row(6);  // the second train of group B entered this game (6010 took row 5 at 7:30)
    ASSERT_EQ(row.text(col::Number), "2601");
    EXPECT_EQ(row.text(col::From), "Hutnice");
    EXPECT_EQ(row.text(col::Direction), "Viktorín");
    EXPECT_EQ(row.color(col::NeighbourDeparture), White);

    // Five minutes before the neighbour's departure the row falls due and Hutnice rings at once.
    untilClock("7:39:59");
    EXPECT_EQ(row.color(col::NeighbourDeparture), White);
    tick();
    EXPECT_EQ(row.color(col::NeighbourDeparture), Orange);
    EXPECT_EQ(row.color(col::Number), Orange);
    EXPECT_EQ(row.text(col::MinutyDoOdjezdu), "5");
    tick();
    EXPECT_EQ(A1->ZpravaB->text(), "Nabídka vlaku 2601");
    EXPECT_EQ(A1->ZpravaB->color(), Red);

    // At 7:40:01 the player lifts the handset and answers line B: Hutnice offers the train leaving
    // at 7:45, and the answers are offered.
    liftHandset();
    answer('B');
    EXPECT_EQ(A1->ZpravaB->color(), Yellow);
    EXPECT_EQ(memo(), Lines{"Přijmete vlak 2601 s odjezdem z Hutnice v 7:45? Červený."});
    EXPECT_EQ(row.text(col::CasOdjezdu), "7:45");
    EXPECT_TRUE(A6->I3->visible());
    EXPECT_EQ(A6->I4->caption(), "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:45. Modrý.");
    EXPECT_EQ(A6->I5->caption(), "Nikoliv, čekejte. Modrý.");

    // The player accepts and hangs up: the train is on line B's far section, its row yellow, and
    // the departure notice comes 5 x 60 ticks later.
    accept();
    EXPECT_FALSE(A6->I3->visible());
    EXPECT_TRUE(memo().empty());
    EXPECT_EQ(row.color(col::NeighbourDeparture), Yellow);
    EXPECT_EQ(A1->ZpravaB->text(), "");
    hangUp('B');
    EXPECT_EQ(A1->ZpravaB->color(), White);
    EXPECT_EQ(A1->TratB2->text(), "2601");
    EXPECT_EQ(A1->StavVlakB2->value(), 12 * 30);
    EXPECT_EQ(A1->OdjezdB->value(), 5 * 60);
    tick(298);
    EXPECT_EQ(A1->OdjezdB->value(), 2);
    tick();
    EXPECT_EQ(clockText(), "7:45:00");
    EXPECT_EQ(A1->ZpravaB->text(), "Oznámení odjezdu 2601");
    EXPECT_EQ(A1->ZpravaB->color(), Red);
    EXPECT_EQ(row.color(col::Number), Yellow);
    EXPECT_EQ(row.color(col::NeighbourDeparture), Lime);
    EXPECT_EQ(A1->StavVlakB2->value(), 12 * 30 - 1);  // counted in the tick of the notice

    // The player answers the notice, acknowledges it and hangs up.
    answer('B');
    EXPECT_EQ(memo(), Lines{"Vlak 2601 odjel z Hutnice v 7:45. Červený."});
    EXPECT_EQ(A6->I6->caption(), "Vlak 2601 odjel z Hutnice v 7:45. Rozuměl Modrý.");
    EXPECT_TRUE(A6->I6->visible());
    acknowledge();
    EXPECT_FALSE(A6->I3->visible());
    EXPECT_EQ(A1->TratB2->text(), "2601");
    hangUp('B');
    EXPECT_EQ(A1->ZpravaB->color(), White);

    // Six minutes on B2, then B1; S shows stop: warned at 120 and 61, held at 59/60.
    until("2601 to reach B1", [] { return A1->TratB1->text() == "2601"; });
    EXPECT_EQ(A1->TratB2->text(), "Volná");
    EXPECT_EQ(A1->StavVlakB1->value(), 12 * 30);
    until("the distant signal's warning", [] { return A1->StavVlakB1->value() == 120; });
    EXPECT_EQ(A1->Varovani->text(), " Vlak 2601 minul předvěst s návěstí Výstraha ! ");
    until("the entrance signal's warning", [] { return A1->StavVlakB1->value() == 61; });
    EXPECT_EQ(A1->Varovani->text(), " Vlak 2601 stojí u vjezového návěstidla ! ");
    tick(600);
    EXPECT_EQ(A1->StavVlakB1->value(), 60);
    EXPECT_EQ(A1->StavVlakB1->color(), Lime);
    EXPECT_FALSE(A1->TimerVlakBOd->on());
    EXPECT_EQ(row.color(col::Number), Yellow);

    // The dispatcher gives St.2 the consent for the arrival from line B onto track 3: line B's
    // route knob onto track 3, its direction lock to the arrival, the consent handle held until
    // St.2's consent window stands at 6; and rings St.2. Two whole seconds pass.
    setRoute('B', 3);
    lockDirection('B', Arrival);
    EXPECT_EQ(A1->CestaB->value(), 3);
    holdHandle("NavKOd", 1300);
    EXPECT_EQ(A1->NavKOd->value(), 5);
    EXPECT_EQ(A1->NavKOdSt->value(), 6);
    ring(St2, 'B', 700);
    EXPECT_EQ(A8->DestickaA->height(), 85);
    EXPECT_EQ(A1->SignalistaB->interval(), 5000);
    EXPECT_EQ(A1->StavVlakB1->value(), 60);  // still held at the signal

    // St.2 sets the route from line B into track 3, lever by lever: the lock lever " Z  17" holding
    // points lever "17" normal, " Z   18" holding "18" normal, " Z   15a" holding "15a" normal and
    // "Z15b /13" holding "15b" and "13" normal; then route key 3 to the left.
    pull(St2, 1);
    pull(St2, 4);
    pull(St2, 9);
    pull(St2, 13);
    turnKey(St2, 3, Left);
    EXPECT_EQ(frame(St2), "RNNRN NNNRN NNRNN NNN | 00L000 | 0000");
    EXPECT_EQ(routeOf('B'), 3);

    // St.2 closes crossing M, holds line B's route-lock handle until the drive has locked the route
    // (track 3's number shows over it) and turns its signal key NavK left: S shows "Výstraha", the
    // exit of track 3 standing at stop. The train passes the signal (number lime) and 24 ticks later
    // enters the station.
    closeCrossing('M');
    lockRoute(St2, 'B');
    EXPECT_EQ(A1->ZavK->value(), 5);
    EXPECT_TRUE(A8->CisloK3->visible());
    clearSignal(St2, "S");
    EXPECT_EQ(A1->C06->text(), "Výstraha");
    lookAt("Blok");  // back at the office desk
    EXPECT_EQ(A1->StavVlakB1->value(), 60);
    tick();
    EXPECT_EQ(A1->StavVlakB1->value(), 59);
    EXPECT_EQ(row.color(col::Number), Lime);
    tick(23);
    EXPECT_FALSE(A1->TimerVlakBOd->on());
    tick();
    // Handed over to the station past S, which St.2's turned key notices: S back at stop, the
    // arrival's block window closed.
    EXPECT_EQ(A1->StavVlakB1->value(), 0);
    EXPECT_EQ(A1->C06->text(), "Stůj");
    EXPECT_EQ(A1->HrKOd->value(), 5);
    EXPECT_EQ(A1->StavVlakB1->color(), White);
    EXPECT_TRUE(A1->TimerVlakBOd->on());
    EXPECT_EQ(A1->TimerVlakBOd->interval(), 10);
    EXPECT_EQ(A1->VlakBOd->value(), 400);

    // Into the station: St.2's levers route line B to track 3, where the player places the stop
    // mark with the train panel.
    ASSERT_EQ(A1->KolejB->value(), 3);
    const tracks::KolejPeronu track = tracks::kolej(3);
    placeStop(3, 88);
    const int mark = track.stop->left();
    tick();
    EXPECT_EQ(A1->KolejStavB->value(), 3);
    EXPECT_EQ(A1->KolejCisloB->text(), "2601");
    until("2601 to run onto track 3", [] { return A1->KolejStavB->value() == 1; }, 60'000);
    EXPECT_EQ(A1->Kolej3->text(), "2601");
    EXPECT_EQ(A5->Posun3->text(), "10");
    until("2601 to stop at the marker", [] { return !A1->TimerVlakBOd->on(); }, 60'000);
    EXPECT_EQ(track.slots[9]->left() + track.slots[9]->width(), mark - 2);
    EXPECT_EQ(track.slots[9]->picture(), row.vehicle(0).picture());  // the locomotive in front
    EXPECT_EQ(row.color(col::NeighbourDeparture), Fuchsia);
    EXPECT_EQ(A1->TratB1->text(), "2601");  // until the arrival is reported to Hutnice

    // The player reports the arrival to Hutnice. Hutnice acknowledges; the arrival half of the
    // row is cleared (the train goes on to Viktorín, so the row keeps its number and departure)
    // and line B's near section is released for the next train.
    pressLineKey('B');
    dial();
    EXPECT_EQ(memo(), Lines{"Hutnice - vytáčí se ..."});
    until("Hutnice to answer", [] { return A6->G2->enabled(); }, 20'000);
    EXPECT_EQ(memo(), Lines{"Hutnice."});
    compose("Telefonická odhláška", "2601");
    EXPECT_EQ(memo(), Lines{"Vlak 2601 v Lorenově. Modrý."});
    tell();
    EXPECT_EQ(memo(), (Lines{"Vlak 2601 v Lorenově. Modrý.", "", "Vlak 2601 v Lorenově. Rozuměl Červený."}));
    EXPECT_EQ(A1->TratB1->text(), "Volná");
    EXPECT_EQ(A1->StavVlakB1->value(), 0);
    for (int c : {col::From, col::NeighbourDeparture, col::Arrival, col::RunningTimeIn}) EXPECT_EQ(row.text(c), "") << c;
    EXPECT_EQ(row.color(col::NeighbourDeparture), White);
    EXPECT_EQ(row.text(col::Number), "2601");
    EXPECT_EQ(row.color(col::Number), Lime);
    for (const auto& [c, kept] : std::vector<std::pair<int, std::string>>{
             {col::Departure, "8:00"}, {col::NeighbourArrival, "8:08"}, {col::RunningTimeOut, "8"}, {col::Direction, "Viktorín"}, {col::CasOdjezdu, "7:45"}})
        EXPECT_EQ(row.text(c), kept) << "column " << c;
    hangUp('B');
    EXPECT_EQ(A1->ZpravaB->color(), White);

    // The departure at 8:00 has fallen due while the train stood at S (the outbound traffic
    // marked it orange at 7:55). Viktorín is calling with an offer of its own train 2622, which
    // would take line C: the player answers and refuses it, and on the same call offers 2601 to
    // Viktorín. Viktorín agrees, reserving line C for its 8 minutes' run, and the row takes the
    // agreed time.
    EXPECT_EQ(row.color(col::Departure), Orange);
    ASSERT_EQ(A1->ZpravaC->text(), "Nabídka vlaku 2622");
    answer('C');
    refuse();
    dial();
    until("Viktorín to answer", [] { return memo() == Lines{"Viktorín."}; }, 20'000);
    compose("Nabídka vlaku", "2601");
    const std::string agreed = A6->G3->text();
    tell();
    EXPECT_EQ(memo(), (Lines{"Přijmete vlak 2601 s odjezdem z Lorenova v " + agreed + "? Modrý.", "",
                             "Ano, přijímám vlak 2601 s odjezdem z Lorenova v " + agreed + ". Žlutý."}));
    EXPECT_EQ(A1->TratC->text(), "2601");
    EXPECT_EQ(A1->StavVlakC->value(), 8 * -60);
    EXPECT_EQ(A1->StavVlakC->color(), White);
    EXPECT_EQ(row.color(col::Departure), Yellow);
    EXPECT_EQ(row.text(col::CasOdjezdu), agreed);
    hangUp('C');

    // At the agreed time the outbound traffic lets the train depart (column 7 aqua). St.2 gives
    // up the entry route (no route lock holds it) and sets the route from track 3 to line C:
    // "15b" and "13" reversed, then their lock "Z15b /13" and " Z  17"'s points lever "17", and
    // route key 6 to the left. It clears L3 for the exit towards Viktorín and turns its key NavF
    // for it; the office shows its departure indicator (written as the signal box writes them).
    until("the agreed time", [&] { return row.color(col::Departure) == Aqua; });
    EXPECT_EQ(clockText(), agreed + ":00");

    // The train having passed S (back at stop) and arrived, St.2 turns its key back and gives the
    // office's consent back with the block handle: line B's sections in the station are free. The
    // office releases the route lock and St.2 opens crossing M.
    EXPECT_EQ(A1->C06->text(), "Stůj");
    EXPECT_EQ(A1->HrKOd->value(), 5);
    returnSignal(St2, "S");
    blockBack(St2, "KOd");
    for (forms::SpinEdit* field : {A1->NavKOd, A1->NavKOdSt, A1->HrKOd}) EXPECT_EQ(field->value(), 1) << field->name();
    for (forms::Edit* section : {A1->IK6, A1->IK7, A1->IK8, A1->IK9}) EXPECT_EQ(section->text(), "Volná") << section->name();
    holdHandle("ZavK", 2500);
    EXPECT_EQ(A1->ZavKSt->value(), 1);
    EXPECT_EQ(A1->ZavK->value(), 1);
    openCrossing('M');

    // The office's consent for the departure to line C from track 3: line B's direction lock and
    // knob back at rest (the knobs of lines B and C cross only through the middle), line C's knob
    // and direction lock, the consent handle held until St.2's window stands at 6.
    unlockDirection('B');
    setRoute('B', 0);
    EXPECT_EQ(A1->CestaB->value(), 0);
    setRoute('C', 3);
    lockDirection('C', Departure);
    EXPECT_EQ(A1->CestaC->value(), 3);
    holdHandle("NavFDo", 1300);
    EXPECT_EQ(A1->NavFDoSt->value(), 6);
    turnKey(St2, 3, Neutral);
    putBack(St2, 13);
    putBack(St2, 9);
    putBack(St2, 4);
    putBack(St2, 1);
    pull(St2, 10);
    pull(St2, 15);
    pull(St2, 12);
    pull(St2, 5);
    turnKey(St2, 6, Left);
    EXPECT_EQ(frame(St2), "NNNNR NNNNR NRNNR NNN | 00000L | 0000");
    tick();
    ASSERT_EQ(A1->KolejC->value(), 3);
    lockRoute(St2, 'C');
    clearSignal(St2, "L3");
    EXPECT_EQ(A1->C25->text(), "40 a volno");
    EXPECT_TRUE(A6->OdjF->visible());
    lookAt("Blok");

    // The dispatcher departs it from track 3 with a click on the train in the platform view: its
    // row turns lime, and the exit run moves it one second later.
    const int standingAt = track.slots[0]->left();
    depart(3);
    EXPECT_EQ(row.color(col::Departure), Lime);
    EXPECT_EQ(A1->KolejVlakCDo->value(), 3);
    h.advance(1000);
    EXPECT_EQ(track.slots[0]->left(), standingAt - 1);  // the first pixel after a second
    EXPECT_EQ(A1->TimerVlakCDo->interval(), 500);

    // Its head passes L3 at the left edge of the platform: L3 back to stop, the indicator out, the
    // departure block closed, the line's end occupied, and the train appears on St.2's overview.
    until("2601's head to pass L3", [] { return A1->StavVlakC->value() == -2; }, 600'000);
    EXPECT_EQ(A1->C25->text(), "Stůj");
    EXPECT_FALSE(A6->OdjF->visible());
    EXPECT_EQ(A1->HrFDo->value(), 5);
    EXPECT_EQ(A1->IKC->text(), "Obsazená");
    // The overview's train takes the row's pictures vehicle by vehicle: the locomotive, which no
    // shunting has run round, is at its rear.
    EXPECT_EQ(A8->VlakCj->picture(), row.vehicle(0).picture());
    EXPECT_EQ(A1->Kolej3->text(), "2601");

    // It crosses the overview towards the line: the crossings of line C start counting as its head
    // reaches the overview's left edge; its tail leaves the platform and frees the track; beyond
    // the overview it occupies the exit section, and once it is gone line C counts it out for its
    // running time of 8 minutes.
    until("2601 to reach the overview's edge", [] { return A1->OdjezdVlakC->value() == 1; }, 600'000);
    EXPECT_EQ(A8->VlakCa->left(), 0);
    until("2601's tail to leave track 3", [] { return A1->StavVlakC->value() == -3; }, 600'000);
    EXPECT_EQ(A1->Kolej3->text(), "Volná");
    EXPECT_EQ(A5->Posun3->text(), "0");
    until("2601 to leave the station", [] { return !A1->TimerVlakCDo->on(); }, 600'000);
    EXPECT_EQ(A1->IK10->text(), "Obsazená");
    EXPECT_EQ(A1->IKC->text(), "Volná");
    EXPECT_EQ(A1->TratC->text(), "2601");
    EXPECT_EQ(A1->StavVlakC->color(), Aqua);
    EXPECT_GE(A1->StavVlakC->value(), 8 * -60);  // counted out along the line from the exit's end
    EXPECT_GT(A1->OdjezdVlakC->value(), 0);


    // On its way the train closes and reopens line C's crossings and occupies and frees its track
    // circuits; then it runs on to Viktorín, which rings to report its arrival.
    std::set<std::string> seen;
    const auto watch = [&seen] {
        for (forms::Edit* cell : {A1->PZA, A1->PZX, A1->KO1, A1->KO5}) seen.insert(cell->name() + "=" + cell->text());
    };
    until("2601 to pass line C's crossings", [&] { watch(); return A1->OdjezdVlakC->value() == 0; }, 600'000);
    for (const char* e : {"PZA=Uzavřený", "PZX=Uzavřený", "KO1=Obsazená", "KO5=Obsazená"}) EXPECT_TRUE(seen.count(e)) << e;
    tick(10);
    for (forms::Edit* cell : {A1->KO1, A1->KO2, A1->KO3, A1->KO4, A1->KO5}) EXPECT_EQ(cell->text(), "Volná") << cell->name();
    EXPECT_EQ(A1->PZA->text(), "Otevřený");
    EXPECT_EQ(A1->PZX->text(), "Otevřený");

    // St.2 turns NavF back and gives the departure's consent back: the exit section is free. The
    // office releases line C's route lock.
    returnSignal(St2, "L3");
    blockBack(St2, "FDo");
    EXPECT_EQ(A1->IK10->text(), "Volná");
    holdHandle("ZavF", 2500);

    // With line C taken by 2601, Viktorín does not offer its refused 2622 again: the line is idle.
    EXPECT_EQ(A1->ZpravaC->color(), White);
    untilRings('C', "Telefonická odhláška 2601");
    EXPECT_EQ(row.color(col::Departure), Fuchsia);
    EXPECT_EQ(A1->StavVlakC->value(), -5);

    // The player answers Viktorín's report and acknowledges it: the departure half of the row is
    // cleared and, the arrival half being reported already, the row is free; line C is free.
    answer('C');
    EXPECT_EQ(memo(), Lines{"Vlak 2601 ve Viktoríně. Žlutý."});
    EXPECT_EQ(A6->I6->caption(), "Vlak 2601 ve Viktoríně. Rozuměl Modrý.");
    acknowledge();
    EXPECT_FALSE(A6->I3->visible());
    EXPECT_TRUE(memo().empty());
    for (int c = col::Number; c <= col::Note; ++c) EXPECT_EQ(row.text(c), "") << "column " << c;
    EXPECT_EQ(row.text(col::CasOdjezdu), "");
    for (int c : {col::Number, col::NeighbourDeparture, col::Departure}) EXPECT_EQ(row.color(c), White) << "column " << c;
    EXPECT_EQ(A1->TratC->text(), "Volná");
    EXPECT_EQ(A1->StavVlakC->value(), 0);
    EXPECT_EQ(A1->StavVlakC->color(), White);
    EXPECT_EQ(A1->ZpravaC->color(), Yellow);  // the call stays connected until the player hangs up
    hangUp('C');
    EXPECT_EQ(A1->ZpravaC->color(), White);

    // The road is over: every section of lines B and C is free and idle, and so is track 3.
    tick();
    for (forms::ComboBox* section : {A1->TratB2, A1->TratB1, A1->TratC}) EXPECT_EQ(section->text(), "Volná") << section->name();
    for (forms::SpinEdit* counter : {A1->StavVlakB2, A1->StavVlakB1, A1->StavVlakC}) {
        EXPECT_EQ(counter->value(), 0) << counter->name();
        EXPECT_EQ(counter->color(), White) << counter->name();
    }
    EXPECT_EQ(A1->Kolej3->text(), "Volná");
    for (forms::Edit* section : {A1->IK6, A1->IK7, A1->IK8, A1->IK9, A1->IK10, A1->IK11}) EXPECT_EQ(section->text(), "Volná") << section->name();
    for (forms::SpinEdit* field : {A1->NavKOd, A1->NavKOdSt, A1->HrKOd, A1->NavFDo, A1->NavFDoSt, A1->HrFDo, A1->ZavK, A1->ZavKSt, A1->ZavF, A1->ZavFSt})
        EXPECT_EQ(field->value(), 1) << field->name();
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// The same game: the player refuses Hutnice's offer of 2601. The row is red for 60 ticks and then
// due again; the call stays connected, so Hutnice offers the train again only once the player has
// hung up, quoting the same departure from a minute counter one lower.
TEST_F(Train2601Test, RefusedAndOfferedAgain) {
    startAt("7:20");
    untilRings('B', "Nabídka vlaku 2601");
    EXPECT_EQ(clockText(), "7:40:01");
    const Row row(6);
    liftHandset();
    answer('B');
    refuse();
    EXPECT_EQ(row.color(col::NeighbourDeparture), Red);
    EXPECT_EQ(row.text(col::CekaniPoOdmitnuti), "60");
    EXPECT_TRUE(memo().empty());
    EXPECT_FALSE(A6->I3->visible());

    tick(59);
    EXPECT_EQ(clockText(), "7:41:00");
    EXPECT_EQ(row.color(col::NeighbourDeparture), Red);
    EXPECT_EQ(row.text(col::MinutyDoOdjezdu), "4");
    tick();
    EXPECT_EQ(row.color(col::NeighbourDeparture), Orange);
    tick(10);
    EXPECT_EQ(A1->ZpravaB->color(), Yellow);  // still connected: no new offer

    hangUp('B');
    tick();
    EXPECT_EQ(A1->ZpravaB->text(), "Nabídka vlaku 2601");
    EXPECT_EQ(A1->ZpravaB->color(), Red);
    answer('B');
    EXPECT_EQ(memo(), Lines{"Přijmete vlak 2601 s odjezdem z Hutnice v 7:45? Červený."});
    EXPECT_TRUE(A6->I4->visible() && A6->I5->visible());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

}  // namespace
