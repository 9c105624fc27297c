#pragma once
// A game with trains: the built-in timetable's due flags cleared for each test (they live for the
// program run), the clock set as "Spustit hru" sets it, and the telephone's part of a train's road
// played at the telephone set.
#include <string>

#include "core/cell_words.h"
#include "core/start.h"
#include "support/game.h"
#include "support/telephone.h"
#include "timetable/builtin.h"
#include "timetable/grid.h"
#include "traffic/lines.h"
#include "traffic/messages.h"

namespace testing_support {

class TrafficTest : public AtTheTelephone<GameTest> {
protected:
    using AtTheTelephone::AtTheTelephone;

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

    // The neighbour offers the row's train on the line (its message rings in the line cell, as the
    // traffic's offer writes it for the line's working) and the player accepts it at the telephone
    // set: lifts the handset if it is not lifted, answers, accepts and hangs up.
    void accept(char lineName, const timetable::Row& row) {
        forms::Edit& cell = lineCell(lineName);
        const std::string& kind = (A1->*line(lineName).smer)->text() == core::words::Poloautoblok ? traffic::kinds::PredvidanyOdjezd
                                                                                       : traffic::kinds::NabidkaVlaku;
        cell.setText(traffic::message(kind, row.text(timetable::col::Number)));
        cell.setColor(forms::colors::Red);
        if (A6->E1->visible()) liftHandset();
        else A6->show();  // the handset is up from an earlier call
        answer(lineName);
        AtTheTelephone::accept();
        pressLineKey(lineName);
    }

    // The game's sound devices opened, as "Spustit hru" opens them, so that requests are heard.
    void openSounds() {
        A0->C3->setDirectory(bundledData());
        h.app().dispatch([] { core::Start(); });
        h.clearSounds();
    }

    // The line back at rest (white, no message), written into its cell.
    static void hangUp(char lineName) {
        forms::Edit& zprava = *(A1->*line(lineName).zprava);
        zprava.setColor(forms::colors::White);
        zprava.setText("");
    }
};

}  // namespace testing_support
