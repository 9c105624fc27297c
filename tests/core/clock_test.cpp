// The clock tick: time, speed, pause, the countdowns and readouts it runs, and its failures.
#include "core/clock.h"

#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/phases.h"
#include "forms/failure.h"

#include "support/game.h"


namespace {

class ClockTest : public testing_support::ClockAloneTest {
protected:
    // Sets the clock to h:m:s with line d of the memos holding the time + d minutes.
    void setClock(int hour, int minute, int second) {
        for (int d = 0; d <= 5; ++d) {
            int m = minute + d, hh = hour;
            if (m >= 60) {
                m -= 60;
                hh = (hh + 1) % 24;
            }
            A1->Hodina->setLine(d, std::to_string(hh));
            A1->Minuta->setLine(d, (m < 10 ? "0" : "") + std::to_string(m));
        }
        A1->Sekunda->setText((second < 10 ? "0" : "") + std::to_string(second));
    }
    std::vector<std::string> lines(forms::Memo* m) { return m->lines(); }
};

}  // namespace

TEST_F(ClockTest, RunsFromCreationAtNoonAndShowsTheTimeOnEveryView) {
    tick();
    EXPECT_EQ(clockText(), "12:00:01");
    for (auto* label : {A5->Frame.D7, A6->Frame.D7, A7->Frame.D7, A8->Frame.D7, A5->Frame.H01, A6->Frame.H01, A7->Frame.H01, A8->Frame.H01})
        EXPECT_EQ(label->caption(), "12:00:01") << label->path();
}

TEST_F(ClockTest, MinuteAndHourCarryInEveryLine) {
    struct Case {
        int h, m, s;
        std::vector<std::string> hours, minutes;
        std::string shown;
    };
    std::vector<Case> cases = {
        {12, 59, 59, {"13", "13", "13", "13", "13", "13"}, {"00", "01", "02", "03", "04", "05"}, "13:00:00"},
        {23, 59, 59, {"0", "0", "0", "0", "0", "0"}, {"00", "01", "02", "03", "04", "05"}, "0:00:00"},
        {7, 57, 59, {"7", "7", "8", "8", "8", "8"}, {"58", "59", "00", "01", "02", "03"}, "7:58:00"},
        {7, 5, 8, {"7", "7", "7", "7", "7", "7"}, {"05", "06", "07", "08", "09", "10"}, "7:05:09"},
    };
    for (auto& c : cases) {
        setClock(c.h, c.m, c.s);
        tick();
        EXPECT_EQ(lines(A1->Hodina), c.hours) << c.shown;
        EXPECT_EQ(lines(A1->Minuta), c.minutes) << c.shown;
        EXPECT_EQ(A6->Frame.D7->caption(), c.shown);
    }
}

TEST_F(ClockTest, GameStartLinesWithoutLeadingZerosAreCorrectedByTheFirstMinute) {
    // A game started at 7:00 writes the minute lines -1 ... 4 without leading zeros.
    A1->Hodina->setLines({"7", "7", "7", "7", "7", "7"});
    A1->Minuta->setLines({"-1", "0", "1", "2", "3", "4"});
    A1->Sekunda->setText("59");
    tick();
    EXPECT_EQ(lines(A1->Minuta), (std::vector<std::string>{"00", "01", "02", "03", "04", "05"}));
    // A minute line reading 75 counts on and never carries.
    A1->Minuta->setLine(3, "75");
    A1->Sekunda->setText("59");
    tick();
    EXPECT_EQ(A1->Minuta->line(3), "76");
    EXPECT_EQ(A1->Hodina->line(3), "7");
}

TEST_F(ClockTest, SpeedSetsTheIntervalAndPauseFreezesEverything) {
    struct Case {
        const char* speed;
        int interval;
    };
    std::vector<Case> cases = {{"1", 1000}, {"2", 500},  {"4", 250},   {"8", 125},   {"16", 63},  {"32", 32},
                               {"64", 16},  {"128", 8},  {"256", 4},   {"512", 2},   {"1024", 1}, {"3", 1},
                               {"P", 1},    {"2", 500},  {"ab", 500}};
    for (auto& c : cases) {
        A1->Rychlost->setText(c.speed);
        h.advance(A1->Hodiny->interval());
        EXPECT_EQ(A1->Hodiny->interval(), c.interval) << c.speed;
    }
    A1->Rychlost->setText("P");
    A1->TelOn->setValue(5);
    std::string before = clockText();
    h.advance(5000);
    EXPECT_EQ(clockText(), before);
    EXPECT_EQ(A1->TelOn->value(), 5);
}

TEST_F(ClockTest, DayAndNightShadeAtTheListedMinutesOnly) {
    setClock(17, 59, 59);
    A5->D5->setColor(forms::colors::Black);
    tick();  // 18:00:00
    EXPECT_EQ(A5->D5->color(), forms::Color(0, 106, 0));
    EXPECT_EQ(A7->Nahled->color(), forms::Color(0, 106, 0));
    EXPECT_EQ(A8->Nahled->color(), forms::Color(0, 106, 0));
    A5->D5->setColor(forms::colors::Black);
    tick();  // 18:00:01: still the listed minute
    EXPECT_EQ(A5->D5->color(), forms::Color(0, 106, 0));
    setClock(18, 0, 59);
    A5->D5->setColor(forms::colors::Black);
    tick();  // 18:01:00
    EXPECT_EQ(A5->D5->color(), forms::colors::Black);
    EXPECT_EQ(core::shadeForHour(2), 0);
    EXPECT_EQ(core::shadeForHour(7), 106);
    EXPECT_EQ(core::shadeForHour(12), 128);
    EXPECT_EQ(core::shadeForHour(23), 0);
}

TEST_F(ClockTest, CountdownsFireAfterTheirTicks) {
    struct Case {
        const char* name;
        std::function<void()> arm;
        std::function<bool()> fired;
        int ticks;
    };
    std::vector<Case> cases = {
        {"dial 1", [] { A1->TelOn->setValue(1); }, [] { return A1->TelOn->value() == 0; }, 1},
        {"dial 5", [] { A1->TelOn->setValue(5); }, [] { return A1->TelOn->value() == 0; }, 4},
        {"banner 6", [] { A1->Varovani->setText("x"); }, [] { return A1->Varovani->text().empty(); }, 5},
        {"crossing closes", [] { A1->PZM->setText("Uzavíraný"); A1->PZM2->setValue(4); },
         [] { return A1->PZM->text() == "Uzavřený"; }, 3},
        {"crossing opens", [] { A1->PZA->setText("Otevíraný"); A1->PZA2->setValue(-4); },
         [] { return A1->PZA->text() == "Otevřený"; }, 3},
        {"reopening delay stops at 1", [] { A1->PZZOpen->setValue(3); }, [] { return A1->PZZOpen->value() == 1; }, 2},
    };
    for (auto& c : cases) {
        c.arm();
        for (int i = 1; i < c.ticks; ++i) {
            tick();
            EXPECT_FALSE(c.fired()) << c.name << " fired early, at tick " << i;
        }
        tick();
        EXPECT_TRUE(c.fired()) << c.name;
    }
    tick(3);
    EXPECT_EQ(A1->PZZOpen->value(), 1);
    EXPECT_EQ(A1->PZM2->value(), 0);
}

TEST_F(ClockTest, DiallingConnectsTheCallOnTheDisplayAndEnablesTheMessages) {
    A6->G1->setLines({A1->StaniceB1->text() + " - vytáčí se ..."});
    A6->G2->setEnabled(false);
    A1->TelOn->setValue(2);
    tick();
    EXPECT_EQ(A6->G1->line(0), A1->StaniceB1->text() + ".");
    EXPECT_TRUE(A6->G2->enabled());
    // Any other text stays; the list is enabled all the same.
    A6->G1->setLines({"Kralín východ - hovor"});
    A6->G2->setEnabled(false);
    A1->TelOn->setValue(1);
    tick();
    EXPECT_EQ(A6->G1->line(0), "Kralín východ - hovor");
    EXPECT_TRUE(A6->G2->enabled());
}

TEST_F(ClockTest, BlockPostLeverIsPressedAndReleased) {
    int rest = A1->PakaNavBOd->top();
    A1->TSB->setValue(6);
    A1->TSDOn->setValue(10);
    tick(7);
    EXPECT_EQ(A1->PakaTSB->top(), rest);
    EXPECT_FALSE(A1->ZaverD->on());
    tick();  // the 8th tick presses the lever
    EXPECT_EQ(A1->PakaTSB->top(), rest + 7);
    EXPECT_EQ(A1->TSB->value(), 5);
    EXPECT_TRUE(A1->ZaverD->on());
    A1->ZaverD->setOn(false);  // the drive would turn the field to 6 (its own tests)
    // While the block post's field is not 6 the release waits.
    tick(3);
    EXPECT_EQ(A1->TSDOn->value(), 1);
    A1->ZaverD->setOn(false);
    A1->TSB->setValue(6);
    A1->ZaverD->setInterval(200);
    // The drive lit the inductor lamps of the desks; the release puts them out.
    const std::vector<forms::Control*> inductorLamps = {A6->InduktorA2, A6->InduktorB2, A6->InduktorC2, A7->Induktor2, A8->Induktor2};
    for (forms::Control* lamp : inductorLamps) lamp->setVisible(true);
    tick();
    EXPECT_EQ(A1->PakaTSB->top(), rest);
    EXPECT_EQ(A1->TSDOn->value(), 0);
    EXPECT_EQ(A1->ZaverD->interval(), 300);
    for (forms::Control* lamp : inductorLamps) EXPECT_FALSE(lamp->visible()) << lamp->path();
    // Written as 2, the countdown passes the press by: only the release runs.
    A1->TSDOn->setValue(2);
    tick();
    EXPECT_EQ(A1->TSB->value(), 6);
    EXPECT_EQ(A1->PakaTSB->top(), rest);
    EXPECT_FALSE(A1->ZaverD->on());
    EXPECT_EQ(A1->TSDOn->value(), 0);
}

TEST_F(ClockTest, RoutesAreReadFromTheLevers) {
    // The stored levers read 1, 3 and 1.
    A1->KolejA->setValue(9);
    A1->KolejB->setValue(9);
    A1->KolejC->setValue(9);
    tick();
    EXPECT_EQ(A1->KolejA->value(), 1);
    EXPECT_EQ(A1->KolejB->value(), 3);
    EXPECT_EQ(A1->KolejC->value(), 1);
    auto up = [](forms::Image* b, forms::Image* c) { b->setTop(c->top() - 291); };
    auto between = [](forms::Image* b, forms::Image* c) { b->setTop(c->top() + 20); };
    // St.2 lever "15a" up: no route from line C, and "18" down with "17" down keeps track 3 for line B.
    up(A8->Paka11b, A8->Paka11c);
    tick();
    EXPECT_EQ(A1->KolejC->value(), 0);
    // St.1 lever "1" between positions: line A keeps its last value.
    between(A7->Paka12b, A7->Paka12c);
    A1->KolejA->setValue(4);
    tick();
    EXPECT_EQ(A1->KolejA->value(), 4);
    // Lever "1" up, "3" up, "Vk 2" up: track 5.
    up(A7->Paka12b, A7->Paka12c);
    up(A7->Paka7b, A7->Paka7c);
    up(A7->Paka6b, A7->Paka6c);
    tick();
    EXPECT_EQ(A1->KolejA->value(), 5);
}

TEST_F(ClockTest, TechnicalFaultsFollowTheirTickCounts) {
    A1->KodPoruchy->setChecked(true);
    tick(998);
    EXPECT_EQ(A1->PoruchaDalsi->value(), 2);
    A1->PoruchaCislo->setValue(2);  // the number the 999th tick starts
    tick();
    EXPECT_EQ(A1->C06->text(), "Porucha");
    EXPECT_EQ(A1->PoruchaKonec->value(), 599);
    tick(597);
    EXPECT_EQ(A1->C06->text(), "Porucha");
    tick();  // the 598th tick after the start ends it
    EXPECT_EQ(A1->C06->text(), "Stůj");
    int64_t m = std::stoll(A1->Minuta->line(0)), s = std::stoll(A1->Sekunda->text());
    EXPECT_EQ(A1->PoruchaDalsi->value(), ((60 - m) + (60 - s)) * 60 + 600);
}

// A fault falling due with the option off ends the series; the option switched on again starts it
// anew, its first fault as far off as a game's first.
TEST_F(ClockTest, AFaultFallingDueWithTheOptionOffEndsTheSeriesUntilTheOptionIsOn) {
    A1->KodPoruchy->setChecked(false);
    tick(999);
    EXPECT_EQ(A1->PoruchaDalsi->value(), 0);
    EXPECT_EQ(A1->PoruchaKonec->value(), 0);
    tick(2000);
    EXPECT_EQ(A1->PoruchaDalsi->value(), 0);
    A1->KodPoruchy->setChecked(true);
    tick();
    EXPECT_EQ(A1->PoruchaDalsi->value(), 999);
    tick(997);
    A1->PoruchaCislo->setValue(2);  // the number the 999th tick starts
    EXPECT_NE(A1->C06->text(), "Porucha");
    tick();
    EXPECT_EQ(A1->C06->text(), "Porucha");
    EXPECT_EQ(A1->PoruchaKonec->value(), 599);
}

TEST_F(ClockTest, FaultEndRestoresOnlyCellsStillAtFault) {
    struct Case {
        int number;
        forms::Edit* cell;
        const char* endText;
    };
    for (auto c : std::vector<Case>{{1, A1->C03, "Stůj"}, {7, A1->C16, "Posun zakázán"}, {9, A1->C22, "Stůj"}, {15, A1->C40, "Stůj"}}) {
        core::startFault(c.number);
        EXPECT_EQ(c.cell->text(), "Porucha") << c.number;
        core::endFaults();
        EXPECT_EQ(c.cell->text(), c.endText) << c.number;
    }
    core::startFault(5);
    EXPECT_TRUE(A1->C13->checked());
    core::startFault(2);
    A1->C06->setText("Volno");  // the player mended it
    A7->EU->setVisible(true);
    core::endFaults();
    EXPECT_EQ(A1->C06->text(), "Volno");
    EXPECT_FALSE(A1->C13->checked());
    EXPECT_FALSE(A7->EU->visible());
}

TEST_F(ClockTest, FaultNumberStepsByTheHourEveryTick) {
    setClock(10, 0, 0);
    A1->PoruchaCislo->setValue(0);
    tick();
    EXPECT_EQ(A1->PoruchaCislo->value(), 2);  // 0 + (24 - 10) + 3 = 17 -> 2
    tick();
    EXPECT_EQ(A1->PoruchaCislo->value(), 4);
}

// Cells typed by hand may hold any 64-bit number. The tick must still finish at once, never
// overflow, and start no fault for a number outside 1 to 15.
TEST_F(ClockTest, NumbersFarOutsideTheirMeaningNeitherFreezeNorOverflow) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max(), min = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* what;
        std::string hour, minute, second;
        int64_t faultNumber;
        std::string hourAfter, minuteAfter, secondAfter;
        int64_t faultNumberAfter;
    };
    const Case cases[] = {
        // max + (24 - 12) + 3 brought into 1 to 15 by steps of 15
        {"largest fault number", "12", "30", "10", max, "12", "30", "11", 7},
        // 0 + (24 + 2^63) + 3
        {"most negative hour", std::to_string(min), "30", "10", 0, std::to_string(min), "30", "11", 5},
        // min + (24 - max) + 3 lies below the 64-bit range: held at its end
        {"sum below the range", std::to_string(max), "30", "10", min, std::to_string(max), "30", "11", min},
        {"largest second", "12", "30", std::to_string(max), 1, "12", "30", std::to_string(max), 1},
        {"largest minute", "12", std::to_string(max), "59", 1, "12", std::to_string(max), "00", 1},
        {"largest hour", std::to_string(max), "59", "59", 0, std::to_string(max), "00", "00", 27 - max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.clearMessages();
        A1->Hodina->setLines({c.hour, c.hour, c.hour, c.hour, c.hour, c.hour});
        A1->Minuta->setLines({c.minute, c.minute, c.minute, c.minute, c.minute, c.minute});
        A1->Sekunda->setText(c.second);
        A1->PoruchaCislo->setValue(c.faultNumber);
        tick();
        EXPECT_EQ(A1->Hodina->line(5), c.hourAfter);
        EXPECT_EQ(A1->Minuta->line(5), c.minuteAfter);
        EXPECT_EQ(A1->Sekunda->text(), c.secondAfter);
        EXPECT_EQ(A1->PoruchaCislo->value(), c.faultNumberAfter);
        EXPECT_TRUE(h.messages().empty()) << h.messages().front();
    }

    // The end of a fault schedules the next from the minute and second, held at the range's end.
    A1->Hodina->setLines({"12", "12", "12", "12", "12", "12"});
    A1->Minuta->setLines({std::to_string(min), "31", "32", "33", "34", "35"});
    A1->Sekunda->setText("10");
    A1->PoruchaKonec->setValue(2);
    tick();
    EXPECT_EQ(A1->PoruchaDalsi->value(), max);

    // A fault number that a narrowing to 32 bits would turn into 1 starts nothing.
    A1->KodPoruchy->setChecked(true);
    A1->PoruchaDalsi->setValue(2);
    A1->PoruchaCislo->setValue((int64_t(1) << 32) + 1);
    tick();
    EXPECT_EQ(A1->PoruchaKonec->value(), 599);   // the fault fell due ...
    EXPECT_NE(A1->C03->text(), "Porucha");       // ... and started nothing
    for (int64_t number : {int64_t(0), int64_t(16), int64_t(-1), max, min}) {
        core::startFault(number);
        EXPECT_NE(A1->C03->text(), "Porucha") << number;
        EXPECT_NE(A1->C40->text(), "Porucha") << number;
        EXPECT_FALSE(A1->C12->checked() || A1->C13->checked() || A1->C14->checked()) << number;
    }
}

TEST_F(ClockTest, ASecondThatIsNotANumberFailsTheTickWithItsCode) {
    A1->Sekunda->setText("ab");
    A1->Rychlost->setText("2");
    h.advance(1000);
    EXPECT_EQ(A1->Hodiny->interval(), 500);  // the first step ran
    ASSERT_GE(h.messages().size(), 2u);
    EXPECT_EQ(h.messages()[0], "Error A1H");
    EXPECT_EQ(h.messages()[1], "„ab“ není platné celé číslo");
    // The clock stands until the cell is mended; every tick reports again, merged in the queue.
    h.advance(5000);
    EXPECT_EQ(A1->Sekunda->text(), "ab");
    EXPECT_LE(h.app().messages().size(), 2u);
    A1->Sekunda->setText("10");
    h.advance(500);
    EXPECT_EQ(A1->Sekunda->text(), "11");
}

TEST_F(ClockTest, AnHourOfSimulatedTimeAtFullSpeed) {
    A1->Rychlost->setText("1024");
    A1->VarovaniT->setValue(6);
    A1->TelOn->setValue(100);
    ASSERT_TRUE(h.runUntil([] { return A1->Hodina->line(0) == "13"; }, 3'600'000));
    EXPECT_EQ(clockText(), "13:00:00");
    EXPECT_EQ(A1->VarovaniT->value(), 0);
    EXPECT_EQ(A1->TelOn->value(), 0);
    EXPECT_TRUE(h.messages().empty());
}

namespace {

// The tick with the other subsystems' phases replaced by recorders.
class TickOrderTest : public ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        core::TickPhases& p = core::tickPhases();
        auto record = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
        p.nabidkyVlaku = record("NabidkyVlaku");
        p.vlakyOd = record("VlakyOd");
        p.vlakyDo = record("VlakyDo");
        p.hlidaniGrafikonu = record("HlidaniGrafikonu");
        p.vestaveneOhlaseni = record("built-in announce");
        p.zapisVlakuGrafikon = record("ZapisVlakuGrafikon");
        for (size_t i = 0; i < p.zapisVlaku.size(); ++i) p.zapisVlaku[i] = record("ZapisVlaku" + std::to_string(i + 1));
    }
    std::vector<std::string> calls;
    std::string failAt;  // the phase that fails after running, if any
};

const std::vector<std::string> kBuiltInTick = {
    "NabidkyVlaku", "VlakyOd", "VlakyDo", "built-in announce", "ZapisVlakuGrafikon", "ZapisVlaku1", "ZapisVlaku2",
    "ZapisVlaku3", "ZapisVlaku4", "ZapisVlaku5", "ZapisVlaku6", "ZapisVlaku7", "ZapisVlaku8", "ZapisVlaku9"};

}  // namespace

TEST_F(TickOrderTest, PhasesRunInOrderAndNotAtAllWhilePaused) {
    tick();
    EXPECT_EQ(calls, kBuiltInTick);
    // A timetable file in use: its due marker replaces the built-in announce phase.
    calls.clear();
    A1->Grafikon->setLines({"Grafikon 1", "Tesmar ŽST Lorenov"});
    tick();
    std::vector<std::string> fileTick = kBuiltInTick;
    fileTick[3] = "HlidaniGrafikonu";
    EXPECT_EQ(calls, fileTick);
    // An empty line 0 means no file.
    calls.clear();
    A1->Grafikon->setLines({"", "x"});
    tick();
    EXPECT_EQ(calls, kBuiltInTick);
    calls.clear();
    A1->Rychlost->setText("P");
    h.advance(2000);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TickOrderTest, AFailureSkipsTheRestOfTheTickWhichStartsAgainNextTime) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::string clockAfter;           // what the failing tick left on the clock
        bool countdownsRan;               // the countdowns (the dialling countdown shows them)
        int64_t faultNumber;              // the fault number, stepped last before the feed (from 0)
        std::vector<std::string> phases;  // what the failing tick called
        std::string failure;              // passed on after "Error A1H"
    };
    const std::vector<std::string> traffic = {"NabidkyVlaku", "VlakyOd", "VlakyDo"};
    std::vector<Case> cases = {
        {"second not a number", [] { A1->Sekunda->setText("ab"); }, "12:00:ab", false, 0, {},
         "„ab“ není platné celé číslo"},
        {"a minute line missing at the minute step",
         [] {
             A1->Minuta->setLines({"00", "01", "02", "03", "04"});
             A1->Sekunda->setText("59");
         },
         "12:01:00", false, 0, {}, ""},
        {"hour line not a number, found by the fault number step",
         [] { A1->Hodina->setLine(0, "x"); }, "x:00:01", true, 0, traffic, "„x“ není platné celé číslo"},
        {"the line traffic fails", [this] { failAt = "VlakyOd"; }, "12:00:01", false, 0,
         {"NabidkyVlaku", "VlakyOd"}, "boom"},
        {"the timetable feed fails", [this] { failAt = "ZapisVlaku3"; }, "12:00:01", true, 15,
         {"NabidkyVlaku", "VlakyOd", "VlakyDo", "built-in announce", "ZapisVlakuGrafikon", "ZapisVlaku1",
          "ZapisVlaku2", "ZapisVlaku3"},
         "boom"},
    };
    // Every phase may be made to fail by name.
    core::TickPhases& p = core::tickPhases();
    auto wrap = [this](std::function<void()>& f) {
        f = [this, inner = f] {
            inner();
            if (!failAt.empty() && calls.back() == failAt) throw forms::Failure("boom");
        };
    };
    for (auto* f : {&p.nabidkyVlaku, &p.vlakyOd, &p.vlakyDo, &p.vestaveneOhlaseni, &p.zapisVlakuGrafikon}) wrap(*f);
    for (auto& f : p.zapisVlaku) wrap(f);
    // The tick's report does not follow the options that gate other handlers' reports.
    A1->NCK->setChecked(false);
    A1->NCD->setChecked(false);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.clearMessages();
        calls.clear();
        failAt.clear();
        A1->Hodina->setLines({"12", "12", "12", "12", "12", "12"});
        A1->Minuta->setLines({"00", "01", "02", "03", "04", "05"});
        A1->Sekunda->setText("00");
        A1->TelOn->setValue(5);
        A1->PoruchaCislo->setValue(0);
        c.breakIt();
        calls.clear();
        tick();
        EXPECT_EQ(clockText(), c.clockAfter);
        EXPECT_EQ(A1->TelOn->value(), c.countdownsRan ? 4 : 5);
        EXPECT_EQ(A1->PoruchaCislo->value(), c.faultNumber);
        EXPECT_EQ(calls, c.phases);
        ASSERT_FALSE(h.messages().empty());
        EXPECT_EQ(h.messages()[0], "Error A1H");
        if (!c.failure.empty()) {
            ASSERT_EQ(h.messages().size(), 2u);
            EXPECT_EQ(h.messages()[1], c.failure);
        }
    }
    // Mended, the next tick runs whole again.
    h.clearMessages();
    failAt.clear();
    calls.clear();
    A1->Hodina->setLines({"12", "12", "12", "12", "12", "12"});
    tick();
    EXPECT_EQ(calls, kBuiltInTick);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(ClockTest, EveryRowOfTheRouteTablesWithTheOtherLeversBetweenPositions) {
    // The levers each readout depends on: the label on the lever and its pictures ("<b>" handle, "<c>" chain).
    const std::map<std::string, std::string> st1 = {{"1", "A7.Paka12"}, {"2", "A7.Paka9"}, {"4", "A7.Paka2"},
                                                    {"6", "A7.Paka3"},  {"3", "A7.Paka7"}, {"Vk2", "A7.Paka6"}};
    const std::map<std::string, std::string> st2 = {{"18", "A8.Paka2"},   {"17", "A8.Paka5"},  {"13", "A8.Paka15"},
                                                    {"16a", "A8.Paka7"},  {"15a", "A8.Paka11"}, {"14", "A8.Paka14"},
                                                    {"12", "A8.Paka18"}, {"15b", "A8.Paka10"}};
    struct Case {
        const char* cell;
        const char* levers;  // "1=D 2=U": down, up; B between positions; levers not named stand between
        int64_t expected;    // -1: the cell keeps what it held
    };
    const std::vector<Case> cases = {
        {"KolejA", "1=D 2=D", 1},
        {"KolejA", "1=D 2=U 4=D 6=D", 4},
        {"KolejA", "1=D 2=U 4=D 6=U", 0},
        {"KolejA", "1=D 2=U 4=U", 2},
        {"KolejA", "1=U 3=D", 3},
        {"KolejA", "1=U 3=U Vk2=D", 0},
        {"KolejA", "1=U 3=U Vk2=U", 5},
        {"KolejA", "1=B 2=D 3=D", -1},
        {"KolejA", "1=D 2=B", -1},
        {"KolejA", "1=D 2=U 4=D 6=B", -1},
        {"KolejA", "1=U 3=U Vk2=B", -1},
        {"KolejB", "18=D 17=D 13=D", 3},
        {"KolejB", "18=D 17=D 13=U", 0},
        {"KolejB", "18=D 17=U 16a=D", 0},
        {"KolejB", "18=D 17=U 16a=U", 5},
        {"KolejB", "18=U 15a=D", 0},
        {"KolejB", "18=U 15a=U 14=D", 1},
        {"KolejB", "18=U 15a=U 14=U 12=D", 4},
        {"KolejB", "18=U 15a=U 14=U 12=U", 2},
        {"KolejB", "18=B 17=D 13=D 15a=D", -1},
        {"KolejB", "18=U 15a=U 14=B", -1},
        {"KolejC", "15a=D 15b=D 14=D", 1},
        {"KolejC", "15a=D 15b=D 14=U 12=D", 4},
        {"KolejC", "15a=D 15b=D 14=U 12=U", 2},
        {"KolejC", "15a=D 15b=U 13=D", 0},
        {"KolejC", "15a=D 15b=U 13=U", 3},
        {"KolejC", "15a=U 15b=D 14=D", 0},
        {"KolejC", "15a=B 15b=D 14=D", 0},  // "15a" not down: no route, whatever the rest
        {"KolejC", "15a=D 15b=B 14=D", -1},
        {"KolejC", "15a=D 15b=U 13=B", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + ": " + c.levers);
        const auto& box = std::string(c.cell) == "KolejA" ? st1 : st2;
        auto place = [&](const std::string& lever, char pos) {
            auto& handle = h.control(box.at(lever) + "b");
            int base = h.control(box.at(lever) + "c").top();
            handle.setTop(pos == 'D' ? base + 147 : pos == 'U' ? base - 291 : base + 20);
        };
        for (auto& [lever, _] : box) place(lever, 'B');
        std::istringstream in(c.levers);
        for (std::string item; in >> item;) place(item.substr(0, item.find('=')), item.back());
        auto& cell = h.get<forms::SpinEdit>(std::string("A1.") + c.cell);
        cell.setValue(9);
        tick();
        EXPECT_EQ(cell.value(), c.expected < 0 ? 9 : c.expected);
    }
}
