#pragma once
// The office view shown and scrolled to its telephone, the clock alone (no traffic rings on its
// own) and the sound players open, so that every call in a test is one that the test rings. The
// game's reset before each test puts the generator back at its first draw.
#include <string>
#include <vector>

#include "core/start.h"
#include "forms/random.h"
#include "support/game.h"
#include "telephone/lines.h"
#include "timetable/grid.h"

namespace phonetest {

using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;

class PhoneTest : public testing_support::ClockAloneTest {
protected:
    void SetUp() override {
        ClockAloneTest::SetUp();
        A0->C3->setDirectory(testing_support::bundledData());
        h.app().dispatch([] { core::Start(); });
        A6->show();
        A6->Frame.B4->setPosition(100);  // the telephone stands at the right end of the desk
        clockAt(7, 40);
        h.clearSounds();
        h.clearMessages();
    }

    static const telephone::PhoneLine& line(char name) { return telephone::phoneLines().at(size_t(name - 'A')); }
    static forms::Edit& cell(char name) { return line(name).zprava(); }
    static void ring(char name, const std::string& message) {
        cell(name).setText(message);
        cell(name).setColor(Red);
    }
    static void connect(char name) { cell(name).setColor(Yellow); }
    static std::string keyPath(char name) { return std::string("A6.F") + char('0' + (name - 'A')); }

    void press(char name) { h.click(keyPath(name)); }
    void lift() { h.click("A6.E1"); }
    void replace() { h.click("A6.G6"); }
    void dial() {
        h.mouseDown("A6.E2");
        h.mouseUp("A6.E2");
    }

    // A line key is down (2 pixels below its rest) and lit while its line is connected.
    static bool keyDown(char name) { return line(name).keyImage().top() == A6->E0->top() + 80; }
    static bool keyUp(char name) { return line(name).keyImage().top() == A6->E0->top() + 78; }
    static bool lit(char name) { return line(name).keyImage().picture() == A3->TelBilaOn->picture(); }

    static std::vector<std::string> memo() { return A6->G1->lines(); }

    // The clock at hour:minute, every line d holding the time d minutes later, as the tick keeps it.
    static void clockAt(int hour, int minute) {
        std::vector<std::string> hours, minutes;
        for (int d = 0; d < 6; ++d) {
            const int t = (hour * 60 + minute + d) % (24 * 60);
            const int m = t % 60;
            hours.push_back(std::to_string(t / 60));
            minutes.push_back((m < 10 ? "0" : "") + std::to_string(m));
        }
        A1->Hodina->setLines(hours);
        A1->Minuta->setLines(minutes);
        A1->Sekunda->setText("00");
    }

    // A train in a timetable row: its number and the minutes until the neighbour's departure.
    static Row train(int row, const std::string& number, const std::string& minutes = "5") {
        const Row r(row);
        r.setText(col::Number, number);
        r.setText(col::MinutyDoOdjezdu, minutes);
        return r;
    }
};

}  // namespace phonetest
