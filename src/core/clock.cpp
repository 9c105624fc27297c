// The clock tick: one tick of A1.Hodiny is one simulated second. It sets the timer's interval from
// the speed, steps the clock, shows the time on the views and shades their track diagrams by the
// hour, drives the line traffic, runs the countdowns and readouts that belong to no other routine,
// and feeds the timetable.
#include "core/clock.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/block_post.h"
#include "core/cell_words.h"
#include "core/countdown.h"
#include "core/phases.h"
#include "core/routes.h"
#include "core/sound.h"
#include "core/speed.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "forms/text.h"

namespace core {

using forms::text::intToStr;
using forms::text::same;
using forms::text::strToInt;

namespace {

// The background shade (0, g, 0) of the track diagrams, written while the clock shows the time.
struct DayShade {
    std::string time;  // "H:MM"
    uint8_t green;
};

const std::vector<DayShade>& dayShades() {
    static const std::vector<DayShade> shades = {{"3:00", 21},  {"4:00", 43},  {"5:00", 64},  {"6:00", 85},
                                                 {"7:00", 106}, {"8:00", 128}, {"18:00", 106}, {"19:00", 85},
                                                 {"20:00", 64}, {"21:00", 43}, {"22:00", 21}, {"23:00", 0}};
    return shades;
}

// A number in a clock line or the seconds cell; anything else is a failure of the tick.
int64_t number(const std::string& s) { return strToInt(s); }

// The cells may hold any 64-bit number typed by hand. Sums and products of them are worked out
// wide enough never to overflow, and a result beyond the 64-bit range is held at its end.
using Wide = __int128;
int64_t held(Wide v) {
    constexpr Wide lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
    return int64_t(v < lo ? lo : v > hi ? hi : v);
}

// The tick writes minutes and seconds with two digits: "5" -> "05". Seconds are padded from 1 to 9,
// minutes from 0 to 9 (a minute line written as "-1" at the start of a game steps to "00").
std::string padded(int64_t v, int64_t from) {
    if (v >= from && v <= 9 && v >= 0) return {'0', char('0' + v)};
    return intToStr(v);
}

void setSpeedInterval() {
    static const std::array<std::pair<std::string_view, int>, 11> intervals = {{{"1", 1000},
                                                                          {"2", 500},
                                                                          {"4", 250},
                                                                          {"8", 125},
                                                                          {"16", 63},
                                                                          {"32", 32},
                                                                          {"64", 16},
                                                                          {"128", 8},
                                                                          {"256", 4},
                                                                          {"512", 2},
                                                                          {"1024", 1}}};
    const std::string& speed = speedText();
    for (auto& [text, ms] : intervals)
        if (same(speed, text)) A1->Hodiny->setInterval(ms);
}

void stepClock() {
    const int64_t s = held(Wide(number(A1->Sekunda->text())) + 1);
    A1->Sekunda->setText(padded(s, 1));
    if (!same(A1->Sekunda->text(), "60")) return;
    A1->Sekunda->setText("00");
    for (int d = 0; d <= 5; ++d) {
        std::string minute = padded(held(Wide(number(A1->Minuta->line(d))) + 1), 0);
        if (minute != "60") {
            A1->Minuta->setLine(d, minute);
            continue;
        }
        A1->Minuta->setLine(d, "00");
        const int64_t hour = held(Wide(number(A1->Hodina->line(d))) + 1);
        A1->Hodina->setLine(d, hour == 24 ? std::string("0") : intToStr(hour));
    }
}

void showTime() {
    // H:MM:SS built in one string: it is written into the eight clock captions every tick.
    std::string time = A1->Hodina->line(0);
    time.append(1, ':').append(A1->Minuta->line(0)).append(1, ':').append(A1->Sekunda->text());
    forEachViewFrame([&](layouts::ViewFrame& f) {
        f.CanvasClock->setCaption(time);
        f.Clock->setCaption(time);
    });
}

void shadeByHour() {
    // When every shade's time is on the hour, at any other minute none applies.
    static const bool onTheHour = std::all_of(dayShades().begin(), dayShades().end(),
                                              [](const DayShade& s) { return s.time.ends_with(":00"); });
    if (onTheHour && !same(A1->Minuta->line(0), "00")) return;
    const std::string hm = A1->Hodina->line(0) + ":" + A1->Minuta->line(0);
    for (const DayShade& shade : dayShades()) {
        if (hm != shade.time) continue;
        const forms::Color c(0, shade.green, 0);
        if (A5) A5->D5->setColor(c);
        if (A7) A7->Nahled->setColor(c);
        if (A8) A8->Nahled->setColor(c);
    }
}

void blockPostLever() {
    countDown(*A1->TSDOn);
    if (A1->TSDOn->value() == 2) {
        A1->PakaTSB->setTop(A1->PakaTSB->top() + 2);
        if (A1->TSB->value() == 6) A1->TSB->setValue(5);
        A1->PakaTSB->setTop(A1->PakaTSB->top() + 5);
        A1->ZaverD->setOn(true);
    }
    if (A1->TSDOn->value() == 1 && A1->TSB->value() == 6) {
        releaseBlockPostLever(*A1->PakaTSB, *A1->PakaNavBOd);
        A1->TSDOn->setValue(0);
    }
}

void banner() {
    countDown(*A1->VarovaniT);
    if (A1->VarovaniT->value() == 1) {
        A1->VarovaniT->setValue(0);
        A1->Varovani->setText("");
    }
}

void dialling() {
    countDown(*A1->TelOn);
    if (A1->TelOn->value() != 1) return;
    A1->TelOn->setValue(0);
    if (!A6) return;
    for (forms::Edit* name : {A1->StaniceA1, A1->StaniceB1, A1->StaniceC1}) {
        // Only a display that still shows the dialling of this neighbour changes.
        if (A6->CallDisplay->lineCount() > 0 && A6->CallDisplay->line(0) == name->text() + Vytaci)
            A6->CallDisplay->setLine(0, name->text() + ".");
    }
    A6->MessageKinds->setEnabled(true);
}

void levelCrossing(forms::SpinEdit& delay, forms::Edit& state) {
    countDown(delay);
    if (delay.value() == 1) {
        if (state.text() == words::CrossingClosing) state.setText(words::CrossingClosed);
        delay.setValue(0);
    }
    if (delay.value() < -1) delay.setValue(delay.value() + 1);
    if (delay.value() == -1) {
        if (state.text() == words::CrossingOpening) state.setText(words::CrossingOpen);
        delay.setValue(0);
    }
}

// The ticks from the start of a series of faults to its first fault: A1.PoruchaDalsi as the state
// window is created.
constexpr int64_t FirstFaultAfter = 1000;

void technicalFaults() {
    // A fault that falls due while the option is off ends the series. The option found on with no
    // fault to come (the series ended in this game or in an earlier one of the run) starts it
    // again, its first fault as far off as a game's first: a switch that shows on brings faults.
    if (A1->KodPoruchy->checked() && A1->PoruchaDalsi->value() == 0 && A1->PoruchaKonec->value() == 0)
        A1->PoruchaDalsi->setValue(FirstFaultAfter);
    countDown(*A1->PoruchaDalsi);
    if (A1->PoruchaDalsi->value() == 1) {
        A1->PoruchaDalsi->setValue(0);
        if (A1->KodPoruchy->checked()) {
            startFault(A1->PoruchaCislo->value());
            A1->PoruchaKonec->setValue(600);
        }
    }
    countDown(*A1->PoruchaKonec);
    if (A1->PoruchaKonec->value() == 1) {
        A1->PoruchaKonec->setValue(0);
        const Wide m = number(A1->Minuta->line(0));
        const Wide s = number(A1->Sekunda->text());
        A1->PoruchaDalsi->setValue(held(((60 - m) + (60 - s)) * 60 + 600));
        endFaults();
    }
    // The number steps by the hour and is then brought down into 1 to 15 by steps of 15, at once
    // however far above it a hand-edited cell put it.
    const Wide h = number(A1->Hodina->line(0));
    Wide n = Wide(A1->PoruchaCislo->value()) + (24 - h) + 3;
    if (n > 15) n = (n - 1) % 15 + 1;
    A1->PoruchaCislo->setValue(held(n));
}

void call(const std::function<void()>& f) {
    if (f) f();
}

void timetableFeed() {
    TickPhases& p = tickPhases();
    bool fileInUse = A1->Grafikon->lineCount() > 0 && !A1->Grafikon->line(0).empty();
    call(fileInUse ? p.hlidaniGrafikonu : p.vestaveneOhlaseni);
    call(p.zapisVlakuGrafikon);
    for (auto& z : p.zapisVlaku) call(z);
}

void tick() {
    if (paused()) {
        A1->Hodiny->setInterval(1);
        return;
    }
    setSpeedInterval();
    stepClock();
    showTime();
    shadeByHour();
    TickPhases& p = tickPhases();
    call(p.nabidkyVlaku);
    call(p.vlakyOd);
    call(p.vlakyDo);
    countDown(*A1->PZZOpen);
    readRoutes();
    blockPostLever();
    banner();
    dialling();
    levelCrossing(*A1->PZM2, *A1->PZM);
    levelCrossing(*A1->PZA2, *A1->PZA);
    levelCrossing(*A1->PZX2, *A1->PZX);
    technicalFaults();
    timetableFeed();
}

}  // namespace

uint8_t shadeForHour(int hour) {
    uint8_t g = 0;
    int best = -1;
    // The shade in force at the start of an hour: the last table entry at or before it.
    for (const DayShade& s : dayShades()) {
        int h = int(strToInt(s.time.substr(0, s.time.find(':'))));
        if (h <= hour && h > best) {
            best = h;
            g = s.green;
        }
    }
    if (best < 0) g = 0;  // 0:00 to 2:59 is night
    return g;
}

namespace {
struct FaultCell {
    forms::Edit* (*cell)();
    const char* endText;
};
// The twelve aspect cells in the order of their fault numbers.
const std::array<FaultCell, 12>& faultCells() {
    static const std::array<FaultCell, 12> cells = {{
        {[] { return A1->C03; }, words::Stop},
        {[] { return A1->C06; }, words::Stop},
        {[] { return A1->C09; }, words::Stop},
        {[] { return A1->C16; }, words::ShuntingForbidden},
        {[] { return A1->C19; }, words::Stop},
        {[] { return A1->C22; }, words::Stop},
        {[] { return A1->C25; }, words::Stop},
        {[] { return A1->C28; }, words::Stop},
        {[] { return A1->C31; }, words::Stop},
        {[] { return A1->C34; }, words::Stop},
        {[] { return A1->C37; }, words::Stop},
        {[] { return A1->C40; }, words::Stop},
    }};
    return cells;
}
}  // namespace

void startFault(int64_t number) {
    const auto& cells = faultCells();
    if (number >= 1 && number <= 3) cells[size_t(number - 1)].cell()->setText(words::OutOfOrder);
    else if (number == 4) A1->C12->setChecked(true);
    else if (number == 5) A1->C13->setChecked(true);
    else if (number == 6) A1->C14->setChecked(true);
    else if (number >= 7 && number <= 15) cells[size_t(number - 4)].cell()->setText(words::OutOfOrder);
}

void endFaults() {
    for (const FaultCell& f : faultCells()) {
        forms::Edit* cell = f.cell();
        if (cell->text() == words::OutOfOrder) cell->setText(f.endText);
    }
    A1->C12->setChecked(false);
    A1->C13->setChecked(false);
    A1->C14->setChecked(false);
    if (A7) A7->EU->setVisible(false);
    if (A8) {
        A8->PrS->setVisible(false);
        A8->PrFS->setVisible(false);
    }
}

void hodinyTimer(forms::Control&) {
    // The whole tick is one guarded unit: a failure skips the rest of it and is always shown.
    forms::guardError("A1H", [] { tick(); });
}

}  // namespace core
