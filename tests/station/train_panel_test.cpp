// The train panel of the platform view: choosing a track, placing its stop mark and destination
// board with the sliders, stepping the board's destination, and renumbering the track's train.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lifecycle.h"
#include "support/game.h"
#include "support/platform.h"
#include "timetable/grid.h"
#include "tracks/platform.h"

namespace {

using forms::colors::Green;
using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::White;
using timetable::Row;
namespace col = timetable::col;

class TrainPanel : public testing_support::PlatformPlayer<testing_support::GameTest> {
protected:
    void SetUp() override {
        PlatformPlayer::SetUp();
        A1->Hodiny->setOn(false);
        showPlatform();
        h.click("A5.TlL1");
    }
    static forms::Label& choice(int n) {
        forms::Label* const byTrack[] = {A5->PA03, A5->PA04, A5->PA02, A5->PA05, A5->PA01};
        return *byTrack[n - 1];
    }
    // The centre of the view's width at `percent`, as the panel computes it.
    static int at(int percent) { return (A5->D5->width() - 2) * percent / 100; }
};

// A click on a choice label chooses its track: that label lime, the others green, the track's
// occupant and destination copied into the panel; the sliders stay where they are.
TEST_F(TrainPanel, ChoosingATrack) {
    for (int n = 1; n <= tracks::TrackCount; ++n) {
        tracks::kolej(n).occupant->setText("70" + std::to_string(n));
        tracks::kolej(n).destination->setText("cíl " + std::to_string(n));
    }
    A5->PA09->setPosition(30);
    for (int n : {5, 3, 1, 2, 4}) {
        SCOPED_TRACE(n);
        chooseTrack(n);
        for (int m = 1; m <= tracks::TrackCount; ++m) EXPECT_EQ(choice(m).color(), m == n ? Lime : Green) << m;
        EXPECT_EQ(A5->PA07->caption(), "70" + std::to_string(n));
        EXPECT_EQ(A5->PA10->caption(), "cíl " + std::to_string(n));
        EXPECT_EQ(A5->PA09->position(), 30);
        EXPECT_FALSE(tracks::kolej(n).stop->visible());
    }
}

// A slider puts the chosen track's picture with its middle at that per cent of the view's width
// (its left edge at minus half its width for 0) and hides it at -1.
TEST_F(TrainPanel, WhereTheSlidersPutMarksAndBoards) {
    struct Case {
        int percent;
        bool visible;
    };
    const Case cases[] = {{0, true}, {1, true}, {37, true}, {100, true}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        placeStop(3, c.percent);
        board(3, c.percent);
        const tracks::KolejPeronu k = tracks::kolej(3);
        EXPECT_EQ(k.stop->visible(), c.visible);
        EXPECT_EQ(k.board->visible(), c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(k.stop->left(), at(c.percent) - 17 / 2);
        EXPECT_EQ(k.board->left(), at(c.percent) - 23 / 2);
    }
    EXPECT_EQ(tracks::kolej(3).stop->width(), 17);
    EXPECT_EQ(tracks::kolej(3).board->width(), 23);
    EXPECT_EQ(at(100), 1024);
}

// A slider moves only the chosen track's picture: the mark placed for track 1 stays when track 2
// is chosen and the slider moved one step.
TEST_F(TrainPanel, TheSliderMovesTheChosenTracksMark) {
    placeStop(1, 40);
    chooseTrack(2);
    EXPECT_FALSE(tracks::kolej(2).stop->visible());  // choosing alone moves nothing
    h.scroll("A5.PA09", 1);
    EXPECT_TRUE(tracks::kolej(2).stop->visible());
    EXPECT_EQ(tracks::kolej(2).stop->left(), at(41) - 8);
    EXPECT_EQ(tracks::kolej(1).stop->left(), at(40) - 8);
}

// Before any track is chosen the sliders and "změň cíl.žst" change nothing.
TEST_F(TrainPanel, NothingChosenNothingMoves) {
    h.scroll("A5.PA09", 5);
    h.scroll("A5.PA14", 5);
    h.click("A5.PA15");
    for (int n = 1; n <= tracks::TrackCount; ++n) {
        EXPECT_FALSE(tracks::kolej(n).stop->visible()) << n;
        EXPECT_FALSE(tracks::kolej(n).board->visible()) << n;
        EXPECT_EQ(tracks::kolej(n).destination->text(), "Kralín") << n;
    }
    EXPECT_EQ(A5->PA10->caption(), "");
}

// "změň cíl.žst" steps the chosen track's destination through the cycle, back to its start after
// eight clicks; each destination gives the board its picture, and "- nic -" leaves the picture.
TEST_F(TrainPanel, TheDestinationCycle) {
    board(4, 50);
    const tracks::KolejPeronu k = tracks::kolej(4);
    EXPECT_EQ(k.board->picture(), A5->CilKralin->picture());
    struct Step {
        const char* text;
        forms::Image* picture;
    };
    const Step steps[] = {{"H.Vrba", A5->CilVrba},         {"Brodov n.O.", A5->CilBrodov}, {"Valdeč", A5->CilValdec},
                          {"Č.Hutnice", A5->CilHutnice},   {"Kostelná", A5->CilKostelna},  {"Zábor", A5->CilZabor},
                          {"- nic -", A5->CilZabor},       {"Kralín", A5->CilKralin}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        h.click("A5.PA15");
        EXPECT_EQ(A5->PA10->caption(), s.text);
        EXPECT_EQ(k.destination->text(), s.text);
        EXPECT_EQ(k.board->picture(), s.picture->picture());
    }
    for (int n : {1, 2, 3, 5}) EXPECT_EQ(tracks::kolej(n).destination->text(), "Kralín") << n;
    // Every board's picture follows its destination text, however it is written.
    tracks::kolej(2).destination->setText("Valdeč");
    EXPECT_EQ(tracks::kolej(2).board->picture(), A5->CilValdec->picture());
}

// Renumbering the train on track 1 from 2601 to 2602: the occupant reads 2602 and every row of
// train 2602 is marked lime, so that its departure finds it; the row of 2601 keeps its colour.
TEST_F(TrainPanel, RenumberingATrain) {
    tracks::kolej(1).occupant->setText("2601");
    const Row old(2), renamed(5), again(9);
    old.setText(col::Number, "2601");
    renamed.setText(col::Number, "2602");
    again.setText(col::Number, "2602");
    old.setColor(col::Number, Orange);

    chooseTrack(1);
    h.click("A5.PA11");
    EXPECT_TRUE(A5->PA12->visible());
    EXPECT_EQ(A5->PA12->text(), "2601");
    EXPECT_EQ(A5->PA11->caption(), "ok");
    EXPECT_EQ(A5->PA11->color(), Lime);
    // The number blinks while it is being typed.
    std::vector<forms::Color> blink;
    for (int i = 0; i < 3; ++i) {
        h.advance(A1->Blikac->interval());
        blink.push_back(A5->PA07->color());
    }
    EXPECT_NE(blink[0], blink[1]);
    EXPECT_EQ(blink[0], blink[2]);

    renumber(1, "2602");
    EXPECT_FALSE(A5->PA12->visible());
    EXPECT_EQ(A5->PA11->caption(), "změň číslo");
    EXPECT_EQ(A5->PA11->color(), Green);
    EXPECT_EQ(A5->PA07->caption(), "2602");
    EXPECT_EQ(A5->PA07->color(), Green);
    EXPECT_EQ(A1->Kolej1->text(), "2602");
    EXPECT_EQ(renamed.color(col::Number), Lime);
    EXPECT_EQ(again.color(col::Number), Lime);
    EXPECT_EQ(old.color(col::Number), Orange);
}

// What the edit opens on and what a confirmation writes: a free track cannot be renumbered, a
// shunting set can; an empty number empties the occupant and marks no row; and a number confirmed
// with no track chosen marks the rows alone.
TEST_F(TrainPanel, WhatRenumberingTakes) {
    const Row free(1);
    EXPECT_TRUE(free.isFree());

    chooseTrack(2);  // "Volná"
    h.click("A5.PA11");
    EXPECT_FALSE(A5->PA12->visible());
    EXPECT_EQ(A5->PA11->caption(), "změň číslo");

    tracks::kolej(5).occupant->setText("posun.díl");
    renumber(5, "8001");
    EXPECT_EQ(A1->Kolej5->text(), "8001");

    tracks::kolej(3).occupant->setText("853");
    renumber(3, "");
    EXPECT_EQ(A1->Kolej3->text(), "");
    EXPECT_EQ(free.color(col::Number), White);

    // No track chosen (a fresh panel): the edit opens on the empty number, and the confirmation
    // colours the rows of the typed number but writes no occupant.
    core::recreateGameWindows(h.app());
    showPlatform();
    h.click("A5.TlL1");
    const Row r(7);
    r.setText(col::Number, "2601");
    h.click("A5.PA11");
    ASSERT_TRUE(A5->PA12->visible());
    h.type("A5.PA12", "2601");
    h.click("A5.PA11");
    EXPECT_EQ(r.color(col::Number), Lime);
    for (int n = 1; n <= tracks::TrackCount; ++n) EXPECT_EQ(tracks::kolej(n).occupant->text(), "Volná") << n;
}

// A train that leaves while its new number is typed leaves its track free: the confirmation marks
// the rows but writes no number onto the free track.
TEST_F(TrainPanel, ATrackFreedMeanwhileStaysFree) {
    tracks::kolej(1).occupant->setText("2601");
    chooseTrack(1);
    h.click("A5.PA11");
    tracks::kolej(1).occupant->setText("Volná");  // the exit run frees the track
    const Row r(3);
    r.setText(col::Number, "2601");
    h.click("A5.PA11");
    EXPECT_EQ(A1->Kolej1->text(), "Volná");
    EXPECT_EQ(r.color(col::Number), Lime);
}

}  // namespace
