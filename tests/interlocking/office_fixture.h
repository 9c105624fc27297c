#pragma once
// A game at the office desk: the clock alone (no train or call of the timetable changes a cell
// the desk works with), the game's sound devices open and the equipment dressed as "Spustit hru"
// leaves it, and the player's verbs at the desk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/start.h"
#include "support/desk.h"
#include "support/game.h"

namespace testing_support {

class OfficeDesk : public DeskPlayer<ClockAloneTest> {
protected:
    void SetUp() override {
        ClockAloneTest::SetUp();
        A0->C3->setDirectory(bundledData());
        h.app().dispatch([] { core::Start(); });
        h.clearSounds();
    }

    static int b() { return A6->Blok->top(); }
    static int L() { return A6->Blok->left(); }

    // A direction lock put at a place (from A6.Blok.Left), as its own drag leaves it: the scene
    // of a line whose lock the dispatcher has turned.
    static void placeLock(forms::Image* lock, int offset) { lock->setLeft(L() + offset); }

    // The sounds requested since the last look, and forgotten.
    std::vector<std::string> heard() {
        std::vector<std::string> s = h.sounds();
        h.clearSounds();
        return s;
    }
};

}  // namespace testing_support
