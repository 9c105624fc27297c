#pragma once
// A game at a signal box's block desk: the clock alone (no train or call of the timetable changes
// a cell the desk works with), the game's sound devices open and the equipment dressed as "Spustit
// hru" leaves it with every signal at stop, and the player's verbs at the boxes' desks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/start.h"
#include "support/box_desk.h"
#include "support/game.h"

namespace testing_support {

class BoxDesk : public AtTheBoxDesks<DeskPlayer<ClockAloneTest>> {
protected:
    void SetUp() override {
        ClockAloneTest::SetUp();
        A0->C3->setDirectory(bundledData());
        h.app().dispatch([] { core::Start(); });
        core::signalsAtStart();
        h.clearSounds();
    }

    // The Top of a box's block panel, against which its desk's places are measured.
    static int b(Box box) { return box == Box::St1 ? A7->Blok->top() : A8->Blok->top(); }

    // The sounds requested since the last look, and forgotten.
    std::vector<std::string> heard() {
        std::vector<std::string> s = h.sounds();
        h.clearSounds();
        return s;
    }
};

}  // namespace testing_support
