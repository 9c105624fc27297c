#pragma once
// A game with trains: the built-in timetable's due flags cleared for each test (they live for the
// program run), the clock set as "Spustit hru" sets it, and the telephone's part of a train's road
// written as the telephone writes it (answering, accepting, hanging up).
#include <string>

#include "core/start.h"
#include "support/game.h"
#include "timetable/builtin.h"
#include "timetable/grid.h"
#include "traffic/lines.h"

namespace testing_support {

class TrafficTest : public GameTest {
protected:
    void SetUp() override {
        timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
        GameTest::SetUp();
    }
    void TearDown() override { timetable::VestaveneVlaky().fill(timetable::NotAnnounced); }

    // The clock one second before hour:minute, as "Spustit hru" leaves it: the first tick shows it.
    static void startAt(int hour, int minute) {
        std::vector<std::string> hours, minutes;
        for (int d = 0; d < 6; ++d) {
            int m = minute - 1 + d, hh = hour;
            if (m < 0) m += 60, hh = (hh + 23) % 24;
            if (m >= 60) m -= 60, hh = (hh + 1) % 24;
            hours.push_back(std::to_string(hh));
            minutes.push_back(std::to_string(m));
        }
        A1->Hodina->setLines(hours);
        A1->Minuta->setLines(minutes);
        A1->Sekunda->setText("59");
    }

    // Ticks until the clock shows the time ("7:35:00"); fails the test after a simulated day.
    void tickUntil(const std::string& clock) {
        for (int i = 0; i < 86400 && clockText() != clock; ++i) tick();
        ASSERT_EQ(clockText(), clock);
    }

    static const traffic::Linka& line(char name) { return traffic::linky().at(size_t(name - 'A')); }

    // What accepting an answered offer writes: the far section takes the train (its counter white,
    // not yet counted), the departure-notice countdown starts from the row's minutes, column 3 turns
    // yellow and the row's vehicles go onto the signal box's line train (line A in order, lines B
    // and C in reverse); the line stays connected with its message emptied, the answer group closes
    // and the call display is cleared.
    static void takeOver(char lineName, const timetable::Row& row) {
        namespace col = timetable::col;
        const traffic::Linka& l = line(lineName);
        const int minutes = std::stoi(row.text(col::MinutyDoOdjezdu));
        const traffic::UsekTrati& far = l.far().usek;
        const int64_t count = std::stoll(row.text(col::RunningTimeIn)) * l.factor;
        far.setOccupant(row.text(col::Number));
        far.setCount(count, forms::colors::White);
        far.setTime(count);
        (A1->*l.odjezd)->setValue(int64_t(minutes) * 60);
        row.setColor(col::NeighbourDeparture, forms::colors::Yellow);
        const traffic::TrainPictures pictures = l.far().pictures();
        for (int k = 0; k < timetable::VehicleCount; ++k) {
            const int from = lineName == 'A' ? k : timetable::VehicleCount - 1 - k;
            pictures[size_t(k)]->assignFrom(row.vehicle(from));
        }
        (A1->*l.zprava)->setText("");
        for (forms::Control* c : std::initializer_list<forms::Control*>{A6->I3, A6->I4, A6->I5}) c->setVisible(false);
        A6->G1->clear();
    }

    // The player answers the ringing line and accepts its train, then hangs up, all written into
    // the cells.
    static void accept(char lineName, const timetable::Row& row) {
        namespace col = timetable::col;
        (A1->*line(lineName).zprava)->setColor(forms::colors::Yellow);
        const int minutes = std::stoi(row.text(col::MinutyDoOdjezdu));
        row.setText(col::CasOdjezdu, A1->Hodina->line(minutes) + ":" + A1->Minuta->line(minutes));
        takeOver(lineName, row);
        hangUp(lineName);
    }

    // The game's sound devices opened, as "Spustit hru" opens them, so that requests are heard.
    void openSounds() {
        A0->C3->setDirectory(bundledData());
        h.app().dispatch([] { core::Start(); });
        h.clearSounds();
    }

    static void hangUp(char lineName) {
        forms::Edit& zprava = *(A1->*line(lineName).zprava);
        zprava.setColor(forms::colors::White);
        zprava.setText("");
    }
};

}  // namespace testing_support
