#pragma once
// Whole stories in simulated time: a game on the virtual clock, driven by the player's verbs of the
// harness and by waits on the game's own clock. A wait that does not come fails the story with
// what was awaited, the clock and the last messages, so a broken story says where it broke:
//
//   startAt("7:20");
//   untilClock("7:45");
//   until("the offer of 2601 rings", [] { return A1->ZpravaB->text() == "Nabídka vlaku 2601"; });
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/start.h"
#include "forms/color.h"
#include "forms/text.h"
#include "support/game.h"

namespace testing_support {

class ScenarioTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        h.setDescriber([] { return "the clock reads " + clockText() + " at speed " + A1->Rychlost->text(); });
    }

    // ---- the clock

    // Seconds since midnight of a time written "7:45" or "7:45:30" (-1 when it is not one).
    static int parseTime(const std::string& time) {
        int hh = -1, mm = -1, ss = 0;
        char tail = 0;
        const int n = std::sscanf(time.c_str(), "%d:%d:%d%c", &hh, &mm, &ss, &tail);
        if ((n != 2 && n != 3) || hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59) return -1;
        return (hh * 60 + mm) * 60 + ss;
    }

    // The game clock now, in seconds since midnight (-1 while a cell holds no number).
    static int clockSeconds() {
        int64_t hh = 0, mm = 0, ss = 0;
        if (!forms::text::tryStrToInt(A1->Hodina->line(0), hh) || !forms::text::tryStrToInt(A1->Minuta->line(0), mm) ||
            !forms::text::tryStrToInt(A1->Sekunda->text(), ss))
            return -1;
        return int((hh * 60 + mm) * 60 + ss);
    }

    static bool paused() { return A1->Rychlost->text() == "P"; }

    // Sets the clock as a game started at `time` ("7:20") leaves it: every hour line the start
    // hour, the minute lines the start minute - 1 to + 4 without leading zeros, the seconds "59",
    // so that the first tick shows the start time; the background shade of the start hour; and
    // every signal at stop.
    // (The game page's "Spustit hru" does this once it stands; a story then starts through it.)
    void startAt(const std::string& time) {
        const int t = parseTime(time);
        if (t < 0 || t % 60 != 0) throw std::invalid_argument("not a start time: " + time);
        const int hour = t / 3600, minute = t / 60 % 60;
        std::vector<std::string> hours, minutes;
        for (int d = 0; d < 6; ++d) {
            hours.push_back(std::to_string(hour));
            minutes.push_back(std::to_string(minute - 1 + d));
        }
        A1->Hodina->setLines(hours);
        A1->Minuta->setLines(minutes);
        A1->Sekunda->setText("59");
        const forms::Color shade(0, core::shadeForHour(hour), 0);
        A5->D5->setColor(shade);
        A7->Nahled->setColor(shade);
        A8->Nahled->setColor(shade);
        core::signalsAtStart();
    }

    void setSpeed(const std::string& speed) { A1->Rychlost->setText(speed); }

    // Runs until the game clock reads `time` ("7:45" is 7:45:00), which must come within a day of
    // game time. Fails when the clock is paused or stops on the way.
    void untilClock(const std::string& time) {
        const int target = parseTime(time);
        if (target < 0) throw std::invalid_argument("not a time: " + time);
        const int now = clockSeconds();
        if (now == target) return;
        const std::string what = "the clock to read " + time;
        if (now < 0 || paused()) throw forms::headless::WaitFailed(h.waitReport(what, 0));
        // Each tick is one game second and lasts at most 1000 ms; a pause ends the wait.
        const int64_t seconds = (target - now + 86400) % 86400;
        const int64_t start = h.now();
        h.runUntil([&] { return clockSeconds() == target || paused(); }, (seconds + 1) * 1000);
        if (clockSeconds() != target) throw forms::headless::WaitFailed(h.waitReport(what, h.now() - start));
    }

    // Runs until `done` holds, for at most `limitMs` of virtual time (an hour by default).
    void until(const std::string& what, const std::function<bool()>& done, int64_t limitMs = 3'600'000) {
        h.until(what, done, limitMs);
    }
};

}  // namespace testing_support
