// The table of lines against the windows: every cell and control a line's row names is the one
// its letters name in the layouts (A1.NavKOdSt for line B's arrival consent, A8.CisloF3 for line
// C's route number 3), and its controls stand where the desks' geometry expects them at rest. The
// expected names are built here from the letters, not taken from the table.
#include <gtest/gtest.h>

#include <string>

#include "core/lines.h"
#include "support/game.h"

namespace {

using core::Box;
using core::Line;
using core::desk::Key;
using testing_support::GameTest;

struct Letters {
    Line line;
    char office;  // A1.CestaB, A1.KolejB, A1.IKB, A1.SignalistaB
    char box;     // A1.NavKOd, A8.NavK, A8.CisloK1
    char desk;    // the office's knob and direction lock of the line
    Box at;
    const char* entrance;   // the entrance signal's aspect cell
    const char* callingOn;  // its calling-on command in the office and, with "2", its lamp in the box
    char crossing;          // the level crossing with a button on St.2's desk that lies on the line
    bool routesNeedCrossingClosed;
};

constexpr Letters AllLetters[] = {
    {.line = Line::A, .office = 'A', .box = 'D', .desk = 'A', .at = Box::St1, .entrance = "A1.C03", .callingOn = "PNL",
     .crossing = 0, .routesNeedCrossingClosed = false},
    {.line = Line::B, .office = 'B', .box = 'K', .desk = 'C', .at = Box::St2, .entrance = "A1.C06", .callingOn = "PNS",
     .crossing = 'M', .routesNeedCrossingClosed = true},
    {.line = Line::C, .office = 'C', .box = 'F', .desk = 'B', .at = Box::St2, .entrance = "A1.C09", .callingOn = "PNFS",
     .crossing = 'A', .routesNeedCrossingClosed = false},
};

class LinesTable : public GameTest {
protected:
    template <class T>
    static std::string path(T* layouts::TA1::*cell) {
        return (A1->*cell)->path();
    }
    template <class T>
    static std::string path(const core::Ref<T>& control) {
        const T* c = control();
        return c ? c->path() : "(none)";
    }
};

TEST_F(LinesTable, EachRowNamesItsLinesCellsAndControlsByTheLinesLetters) {
    for (const Letters& x : AllLetters) {
        const core::LineDef& l = core::line(x.line);
        SCOPED_TRACE(std::string("line ") + x.office);
        const std::string o(1, x.office), k(1, x.box), d(1, x.desk);
        const std::string box = x.at == Box::St1 ? "A7." : "A8.";
        EXPECT_EQ(l.letter, x.office);
        EXPECT_EQ(l.boxLetter, x.box);
        EXPECT_EQ(l.box, x.at);
        EXPECT_EQ(&core::lineByLetter(x.office), &l);

        for (core::Movement m : {core::Movement::Arrival, core::Movement::Departure}) {
            const std::string way = m == core::Movement::Arrival ? "Od" : "Do";
            const core::LineMovement& w = l.of(m);
            EXPECT_EQ(path(w.office), "A1.Nav" + k + way);
            EXPECT_EQ(path(w.consent), "A1.Nav" + k + way + "St");
            EXPECT_EQ(path(w.block), "A1.Hr" + k + way);
            EXPECT_EQ(path(w.officeTag), "A6.Cedulka" + k + way);
            EXPECT_EQ(path(w.boxHandle), box + "PakaNav" + k + way);
            EXPECT_EQ(path(w.boxTag), box + "Cedulka" + k + way);
        }
        EXPECT_EQ(path(l.officeRouteLock), "A1.Zav" + k);
        EXPECT_EQ(path(l.routeLock), "A1.Zav" + k + "St");
        EXPECT_EQ(path(l.route), "A1.Cesta" + o);
        EXPECT_EQ(path(l.readout), "A1.Kolej" + o);
        EXPECT_EQ(path(l.lineEnd), "A1.IK" + o);
        EXPECT_EQ(path(l.signalman), "A1.Signalista" + o);
        EXPECT_EQ(path(l.entrance), x.entrance);
        EXPECT_EQ(path(l.knob), "A6.Knoflik" + d);
        EXPECT_EQ(path(l.directionLock), "A6.Zavernik" + d);
        EXPECT_EQ(path(l.departureLamp), "A6.Odj" + k);
        EXPECT_EQ(path(l.callingOnCommand), std::string("A6.") + x.callingOn);
        EXPECT_EQ(path(l.callingOnLamp), box + x.callingOn + "2");
        EXPECT_EQ(path(l.routeLockHandle), box + "PakaZav" + k);
        EXPECT_EQ(path(l.signalKey), box + "Nav" + k);

        // The one lookup of the route-number labels: track 1 to 5 of the line's box, no other.
        for (int track = 1; track <= 5; ++track) {
            const forms::Label* label = core::routeNumber(x.line, track);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->path(), box + "Cislo" + k + std::to_string(track));
            EXPECT_EQ(label->caption(), std::to_string(track));
        }
        EXPECT_EQ(core::routeNumber(x.line, 0), nullptr);
        EXPECT_EQ(core::routeNumber(x.line, 6), nullptr);
    }
    EXPECT_THROW(core::lineByLetter('D'), std::out_of_range);
}

// St.2's level crossings: each names its button (in the order of the buttons' family), its cells
// and the line it lies on by its letter; crossing M, on line B, is the one that line's routes need
// closed, and its reopening delay is A1.PZZOpen.
TEST_F(LinesTable, EachLevelCrossingNamesItsButtonCellsAndLine) {
    const auto& crossings = core::levelCrossings();
    for (size_t i = 0; i < crossings.size(); ++i) {
        const core::LevelCrossing& c = crossings[i];
        const std::string n(1, c.name);
        SCOPED_TRACE("crossing " + n);
        EXPECT_EQ(A8->Crossings.at(i)->path(), "A8.PZZ" + n);
        EXPECT_EQ(path(c.state), "A1.PZ" + n);
        EXPECT_EQ(path(c.counter), "A1.PZ" + n + "2");
        const Letters* on = nullptr;
        for (const Letters& x : AllLetters)
            if (x.crossing == c.name) on = &x;
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(c.line, on->line);
        if (on->routesNeedCrossingClosed)
            EXPECT_EQ(path(c.reopenDelay), "A1.PZZOpen");
        else
            EXPECT_EQ(c.reopenDelay, nullptr);
    }
    for (const Letters& x : AllLetters) {
        SCOPED_TRACE(std::string("line ") + x.office);
        const core::LevelCrossing* c = core::line(x.line).routeLockCrossing;
        EXPECT_EQ(c ? c->name : 0, x.routesNeedCrossingClosed ? x.crossing : 0);
    }
}

// At rest, as the windows are created, the row's keys, locks and handles stand where the desks' geometry
// (core/desk.h) says they rest: the signal key at its neutral Left against its box's key frame,
// the direction lock at its neutral Left against the office desk, the box's handles at their rests
// on its block panel.
TEST_F(LinesTable, EachRowsKeysLocksAndHandlesRestWhereTheDesksGeometrySays) {
    for (const core::LineDef& l : core::lines()) {
        SCOPED_TRACE(std::string("line ") + l.letter);
        const core::BoxDesk& box = core::boxDesk(l.box);
        namespace at = core::desk::box;
        EXPECT_EQ(core::desk::keyAt(l.signalKey()->left(), box.ram()->left() + l.signalKeyNeutral), Key::Neutral);
        EXPECT_EQ(l.signalKey()->width(), core::desk::KeyNeutralWidth);
        EXPECT_EQ(core::desk::keyAt(l.directionLock()->left(), A6->Blok->left() + l.directionLockNeutral), Key::Neutral);
        EXPECT_EQ(l.routeLockHandle()->top(), box.blok()->top() + at::RouteLockRest);
        EXPECT_EQ(l.arrival.boxHandle()->top(), box.blok()->top() + at::BlockHandleRest);
        EXPECT_EQ(l.departure.boxHandle()->top(), box.blok()->top() + at::BlockHandleRest);
        EXPECT_EQ(box.window(), l.box == Box::St1 ? static_cast<forms::Form*>(A7) : static_cast<forms::Form*>(A8));
    }
}

}  // namespace
