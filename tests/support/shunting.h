#pragma once
// Shunting on the platform view, played through its panel "posun": a game whose clock stands (so
// that the routes stay as a story writes them), the platform view shown with the panel open, and
// the player's verbs, each made of the clicks a player makes on the panel:
//
//   standing(1, "LCC.......");  route('B', 1);  allowShunting(1, Left);
//   shunt(1, Left);  untilStands(1);            // out to St.2's overview, the consent shown
//   consent('B');    untilStands(1);            // and back
//   uncouple(1);  creep(1, Right);  couple(1);  pull(1, Left);  stop(1);
//
// A row of vehicles is written as ten letters, slot 5 to slot E (or a to j): "L" the locomotive
// and "C" a coach of the first timetable row, "." an empty slot.
#include <gtest/gtest.h>

#include <string>

#include "core/cell_words.h"
#include "core/lifecycle.h"
#include "support/game.h"
#include "timetable/grid.h"
#include "tracks/platform.h"
#include "tracks/shunting.h"

namespace testing_support {

// The side a shunting engine moves to. Its names are the tests' own within ShuntingTest, so that a
// test that also works the signal boxes (whose keys turn Left and Right too) reads them unqualified.
namespace shunting {
enum Side { Left = -1, Right = 1 };
}
using shunting::Side;

class ShuntingTest : public GameTest {
protected:
    using enum shunting::Side;

    void SetUp() override {
        GameTest::SetUp();
        prepare();
    }

    // A new game for the next case of a table.
    void fresh() {
        core::recreateGameWindows(h.app());
        h.clearMessages();
        prepare();
    }

    static int screenWidth() { return forms::Application::instance().screenWidth(); }

    // ---- the scene

    static tracks::HnaciVozidlo engine(int n) { return tracks::hnaciVozidlo(n); }
    static tracks::RadaPosunu row(char name) { return tracks::radaPosunu(name); }
    static const core::TrainImages& slots(int n) { return A5->Tracks[size_t(n - 1)].Slots; }

    // Pictures the images from ten letters and lays them end to end from the first at `left`.
    static void put(const core::TrainImages& images, const std::string& letters, int left) {
        for (size_t i = 0; i < images.size(); ++i) {
            const char c = letters.at(i);
            images[i]->assignFrom(c == 'L' ? locomotive() : c == 'C' ? coach() : *A3->VozidloPrazdne);
        }
        images[0]->setLeft(left);
        core::Chain(images, -1).lay();
    }
    // The images as letters ("?" for a picture of neither kind).
    static std::string letters(const core::TrainImages& images) {
        std::string s;
        for (const forms::Image* i : images) {
            if (i->picture() == locomotive().picture()) s += 'L';
            else if (i->picture() == coach().picture()) s += 'C';
            else if (i->width() == A3->VozidloPrazdne->width()) s += '.';
            else s += '?';
        }
        return s;
    }

    // A train standing at track n, its slots laid from slot 5's left edge: its locomotive is the
    // track's engine, coupled, in slot 5 when the letters begin with "L" ("1", as a train from line
    // A stands), else in slot E ("10", from line B or C).
    static void standing(int n, const std::string& vehicles, int left = 300, const std::string& number = "1234") {
        put(slots(n), vehicles, left);
        const tracks::KolejPeronu k = tracks::kolej(n);
        k.occupant->setText(number);
        k.engine->setText(vehicles.front() == 'L' ? "1" : "10");
        k.engine->setColor(forms::colors::White);
    }

    // The levers of the signal boxes route line 'A', 'B' or 'C' to the track (0 none).
    static void route(char line, int track) {
        (line == 'A' ? A1->KolejA : line == 'B' ? A1->KolejB : A1->KolejC)->setValue(track);
    }
    // The track's signal at that end shows "Posun dovolen" (or the aspect given).
    static void allowShunting(int n, Side s, const std::string& aspect = core::words::ShuntingAllowed) {
        const tracks::KolejPeronu k = tracks::kolej(n);
        (s == Left ? k.left : k.right).aspect->setText(aspect);
    }

    // ---- the player's verbs

    // The track's choice in the panel's first row.
    void choose(int n) {
        static const char* choices[] = {"A5.PB03", "A5.PB04", "A5.PB02", "A5.PB05", "A5.PB01"};
        h.click(choices[n - 1]);
    }
    // "<    posun" / "posun    >" (with a lone engine at the far end, "přiblížit").
    void shunt(int n, Side s) {
        choose(n);
        press(s);
    }
    // The left or right command of the second row, for the track chosen last.
    void press(Side s) { h.click(s == Left ? "A5.PB07" : "A5.PB09"); }
    // "přiblížit" towards the vehicles, `clicks` times.
    void creep(int n, Side s, int clicks = 1) {
        choose(n);
        for (int i = 0; i < clicks; ++i) press(s);
    }
    void stop(int n) {
        choose(n);
        h.click("A5.PB08");
    }
    // "< popotáhnout" / "popotáhnout >".
    void pull(int n, Side s) {
        choose(n);
        h.click(s == Left ? "A5.PB10" : "A5.PB12");
    }
    void uncouple(int n) {
        choose(n);
        EXPECT_EQ(A5->PB11->caption(), "odvěsit");
        h.click("A5.PB11");
    }
    void couple(int n) {
        choose(n);
        EXPECT_EQ(A5->PB11->caption(), "svěsit");
        h.click("A5.PB11");
    }
    // The signal box's consent on row 'A', 'B' or 'C', given as the box gives it.
    static bool consent(char name) { return tracks::SouhlasKPosunu(name); }

    // A train of the vehicles `train` (numbered "10n") standing at track n, its set sent out to the
    // row beyond the station's end and at rest there with its consent shown; `alone` sends the
    // engine without its coaches.
    void sendOut(int n, const std::string& train, char rowName, bool alone = false) {
        standing(n, train, 100, "10" + std::to_string(n));
        route(rowName, n);
        allowShunting(n, rowName == 'A' ? Right : Left);
        if (alone) uncouple(n);
        shunt(n, rowName == 'A' ? Right : Left);
        untilStands(n);
        ASSERT_TRUE(row(rowName).consent->visible());
    }

    // ---- waits

    // Until the track's engine stands (both its timers off); a simulated minute at most.
    void untilStands(int n) {
        const tracks::HnaciVozidlo e = engine(n);
        h.until("the engine of track " + std::to_string(n) + " to stand", [e] { return !e.timer(-1).on() && !e.timer(1).on(); },
                60'000);
    }
    // Until the track's move state reads `state`.
    void untilState(int n, int state) {
        const tracks::HnaciVozidlo e = engine(n);
        h.until("the move of track " + std::to_string(n) + " to reach state " + std::to_string(state),
                [e, state] { return e.state().value() == state; }, 60'000);
    }
    // One tick of the timer that moves track n to side s, whatever its period.
    void tickOf(int n, Side s) { h.advance(engine(n).timer(s).interval()); }

private:
    static const forms::Image& locomotive() { return timetable::Row(1).vehicle(0); }
    static const forms::Image& coach() { return timetable::Row(1).vehicle(1); }

    // The clock stands, no route is set, every signal shows stop, and the platform view is shown
    // with its panel "posun" open.
    void prepare() {
        A1->Hodiny->setOn(false);
        for (char line : {'A', 'B', 'C'}) route(line, 0);
        for (forms::Edit* aspect : {A1->C16, A1->C19, A1->C22, A1->C25, A1->C28, A1->C31, A1->C34, A1->C37, A1->C40})
            aspect->setText(aspect == A1->C16 ? core::words::ShuntingForbidden : core::words::Stop);
        A5->show();
        h.click("A5.TlL2");
    }
};

}  // namespace testing_support
