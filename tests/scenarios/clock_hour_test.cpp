// An hour of simulated time, headless, at full speed: a game started at 17:05 with technical
// faults on, with a banner, a dialled call, two level crossings, the block post lever and the
// crossing reopening delay armed on the way. Each countdown must act on its exact tick.
#include <map>
#include <string>

#include "core/phases.h"
#include "support/scenario.h"

namespace {

// The clock alone: no train of the timetable rings (which would slow the clock) or writes the
// banner during the hour.
class ClockHourTest : public testing_support::ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        core::tickPhases() = {};
    }
};

}  // namespace

TEST_F(ClockHourTest, AnHourAtFullSpeedWithEveryCountdownOnItsTick) {
    A1->KodPoruchy->setChecked(true);  // as the menu sets it when it is laid out
    startAt("17:05");
    setSpeed("1024");
    untilClock("17:05");  // tick 1, at the stored 1000 ms; from now on one tick every millisecond
    ASSERT_EQ(h.now(), 1000);
    ASSERT_EQ(A1->Hodiny->interval(), 1);
    EXPECT_EQ(A1->Minuta->lines(), (std::vector<std::string>{"05", "06", "07", "08", "09", "10"}));
    EXPECT_EQ(A6->Frame.D7->caption(), "17:05:00");

    // Things armed before a tick (by the telephone, the traffic, the interlocking in a real game).
    std::map<int, std::function<void()>> arm = {
        {100, [] { A1->Varovani->setText(" Vlak 2601 stojí u vjezového návěstidla ! "); }},
        {200,
         [] {
             A6->G1->setLines({A1->StaniceC1->text() + " - vytáčí se ..."});
             A6->G2->setEnabled(false);
             A1->TelOn->setValue(5);
         }},
        {300,
         [] {
             A1->PZM->setText("Uzavíraný");
             A1->PZM2->setValue(30);
         }},
        {400,
         [] {
             A1->PZA->setText("Otevíraný");
             A1->PZA2->setValue(-20);
         }},
        {500,
         [] {
             A1->TSB->setValue(6);
             A1->TSDOn->setValue(10);
         }},
        // The block post's drive would step its field; here the field is set back by hand.
        {550, [] { A1->ZaverD->setOn(false); }},
        {600, [] { A1->TSB->setValue(6); }},
        {700, [] { A1->PZZOpen->setValue(100); }},
    };
    // The first tick at which each thing turns done (from not done before that tick).
    const int rest = A1->PakaNavBOd->top();
    std::map<std::string, std::function<bool()>> watch = {
        {"banner cleared", [] { return A1->VarovaniT->value() == 0 && A1->Varovani->text().empty(); }},
        {"call connected", [] { return A6->G2->enabled() && A6->G1->line(0) == A1->StaniceC1->text() + "."; }},
        {"crossing M closed", [] { return A1->PZM->text() == "Uzavřený"; }},
        {"crossing A open", [] { return A1->PZA->text() == "Otevřený"; }},
        {"block post lever pressed", [] { return A1->TSB->value() == 5 && A1->ZaverD->on(); }},
        {"block post lever released", [] { return A1->TSDOn->value() == 0 && A1->TSB->value() == 6; }},
        {"reopening delay at 1", [] { return A1->PZZOpen->value() == 1; }},
        {"fault started", [] { return A1->C13->checked(); }},
        {"fault ended", [] { return !A1->C13->checked() && A1->PoruchaDalsi->value() > 0; }},
        {"evening shade", [] { return A5->D5->color() == forms::Color(0, 106, 0); }},
    };
    std::map<std::string, int> seen;
    for (int t = 2; t <= 3601; ++t) {
        if (auto a = arm.find(t); a != arm.end()) a->second();
        std::map<std::string, bool> before;
        for (auto& [name, done] : watch) before[name] = done();
        h.advance(1);
        for (auto& [name, done] : watch)
            if (!seen.count(name) && !before[name] && done()) seen[name] = t;
        if (t == 1000) {
            EXPECT_EQ(A1->PoruchaKonec->value(), 598);
        }
    }

    // 18:05:00 after 3601 ticks, every line of the clock right.
    EXPECT_EQ(A6->Frame.D7->caption(), "18:05:00");
    EXPECT_EQ(A1->Hodina->lines(), (std::vector<std::string>{"18", "18", "18", "18", "18", "18"}));
    EXPECT_EQ(A1->Minuta->lines(), (std::vector<std::string>{"05", "06", "07", "08", "09", "10"}));
    EXPECT_EQ(A1->PakaTSB->top(), rest);
    EXPECT_EQ(A1->PZZOpen->value(), 1);  // it stays at 1
    EXPECT_EQ(A1->PZM2->value(), 0);
    EXPECT_EQ(A1->PZA2->value(), 0);

    const std::map<std::string, int> expected = {
        {"banner cleared", 104},             // countdown 6 from the text, cleared 5 ticks on
        {"call connected", 203},             // 5: connects 4 ticks later
        {"crossing M closed", 328},          // 30 counts to 1 in 29 ticks
        {"crossing A open", 418},            // -20 counts to -1 in 19 ticks
        {"block post lever pressed", 507},   // 10 reaches 2 in 8 ticks
        {"block post lever released", 600},  // at 1, as soon as the field is 6 again
        {"reopening delay at 1", 798},
        // The fault number at 17:xx steps by 10 modulo 15: 10, 5, 15, ...; tick 998 leaves 5, so
        // the 999th tick starts fault 5 (the distant signal of S).
        {"fault started", 999},
        {"fault ended", 1597},  // the 598th tick after its start, at 17:31:36
        {"evening shade", 3301},  // 18:00:00
    };
    EXPECT_EQ(seen, expected);
    // The next fault: ((60 - 31) + (60 - 36)) x 60 + 600 = 3780 ticks after the end, 2004 of them gone.
    EXPECT_EQ(A1->PoruchaDalsi->value(), 3780 - 2004);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}
