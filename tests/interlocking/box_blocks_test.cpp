// The signal boxes' block handles (press conditions, the block given back by the drive, the
// sections freed), the inductor and the cranks as current sources, and the bells.
#include "box_fixture.h"
#include "core/desk.h"
#include "interlocking/box_blocks.h"

namespace {

using core::Box;
using Sounds = std::vector<std::string>;

class BoxBlocks : public testing_support::BoxDesk {
protected:
    // The St.2 arrival block from line B as a passing train leaves it: the office's consent
    // used, the block window closed, the station sections occupied.
    static void trainPassedB() {
        A1->NavKOd->setValue(5);
        A1->NavKOdSt->setValue(6);
        A1->HrKOd->setValue(5);
        for (forms::Edit* s : {A1->IK6, A1->IK7, A1->IK8, A1->IK9, A1->IK10}) s->setText("Obsazená");
    }
    static int rest(Box box) { return b(box) + 339; }
};

// A press goes 7 px down and starts the drive only with the line's signal key at neutral, the
// office's consent at 6 (or the option "Nezávislost na NZ") and a train through the block window;
// otherwise it goes 2 px down and nothing else changes. Let go, the handle is back at rest.
TEST_F(BoxBlocks, ABlockHandlePressedUnderItsConditions) {
    struct Case {
        const char* what;
        int consent, window;
        bool keyTurned, option;
        int down;     // px below rest while held
        int consentAfter;
    };
    const Case cases[] = {
        {.what = "consent, train passed", .consent = 6, .window = 5, .keyTurned = false, .option = false, .down = 7, .consentAfter = 5},
        {.what = "window at rest", .consent = 6, .window = 1, .keyTurned = false, .option = false, .down = 2, .consentAfter = 6},
        {.what = "window half way", .consent = 6, .window = 2, .keyTurned = false, .option = false, .down = 7, .consentAfter = 5},
        {.what = "no consent", .consent = 5, .window = 5, .keyTurned = false, .option = false, .down = 2, .consentAfter = 5},
        {.what = "key turned", .consent = 6, .window = 5, .keyTurned = true, .option = false, .down = 2, .consentAfter = 6},
        {.what = "option, no consent", .consent = 3, .window = 5, .keyTurned = false, .option = true, .down = 7, .consentAfter = 3},
        {.what = "option, consent", .consent = 6, .window = 5, .keyTurned = false, .option = true, .down = 7, .consentAfter = 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        A1->NavFDoSt->setValue(c.consent);
        A1->HrFDo->setValue(c.window);
        A1->KodZapadky->setChecked(c.option);
        A8->NavF->setLeft(A8->Ram->left() + core::desk::NavF + (c.keyTurned ? core::desk::KeyTurnedRight : 0));
        heard();
        pressHandle(Box::St2, "PakaNavFDo");
        EXPECT_EQ(A8->PakaNavFDo->top(), rest(Box::St2) + c.down);
        EXPECT_EQ(A1->NavFDoSt->value(), c.consentAfter);
        EXPECT_EQ(A1->ZaverSt2->on(), c.down == 7);
        EXPECT_EQ(heard(), c.down == 7 ? Sounds{"play Hrtl1.wav"} : Sounds{});
        releaseHandle(Box::St2, "PakaNavFDo");
        EXPECT_EQ(A8->PakaNavFDo->top(), rest(Box::St2));
        EXPECT_FALSE(A1->ZaverSt2->on());
        EXPECT_EQ(A1->ZaverSt2->interval(), 300);
    }
    EXPECT_TRUE(h.messages().empty());
}

// Held, the handle gives the block back: the drive's first step comes 500 ms after the press and
// each step brings the box's consent, its block window and the office's consent one lower. Let go
// once the consent is at rest, the line's station sections are free; a release before that frees
// none.
TEST_F(BoxBlocks, TheBlockGivenBackFreesTheSections) {
    trainPassedB();
    pressHandle(Box::St2, "PakaNavKOd");
    EXPECT_EQ(A1->NavKOdSt->value(), 5);
    h.advance(700);  // the drive armed at 300 ms, two steps at 500 and 700
    EXPECT_EQ(A1->NavKOdSt->value(), 3);
    EXPECT_EQ(A1->HrKOd->value(), 3);
    EXPECT_EQ(A1->NavKOd->value(), 3);
    releaseHandle(Box::St2, "PakaNavKOd");
    for (forms::Edit* s : {A1->IK6, A1->IK7, A1->IK8, A1->IK9}) EXPECT_EQ(s->text(), "Obsazená") << s->name();

    // Pressed again, the handle is refused: the consent is no longer 6. The option "Nezávislost
    // na NZ" lets it finish the block.
    pressHandle(Box::St2, "PakaNavKOd");
    EXPECT_EQ(A8->PakaNavKOd->top(), rest(Box::St2) + 2);
    releaseHandle(Box::St2, "PakaNavKOd");
    A1->KodZapadky->setChecked(true);
    heard();
    holdHandle(Box::St2, "PakaNavKOd", 1000);
    EXPECT_EQ(A1->NavKOdSt->value(), 1);
    EXPECT_EQ(A1->HrKOd->value(), 1);
    EXPECT_EQ(A1->NavKOd->value(), 1);
    for (forms::Edit* s : {A1->IK6, A1->IK7, A1->IK8, A1->IK9}) EXPECT_EQ(s->text(), "Volná") << s->name();
    EXPECT_EQ(A1->IK10->text(), "Obsazená");  // another line's section
    EXPECT_EQ(heard(), (Sounds{"play Hrtl1.wav", "rewind Zaver3.wav", "play Zaver3.wav", "play Hrtl2.wav", "stop Zaver3.wav",
                               "stop Induktor3.wav"}));

    // St.1: the departure block frees IK1 (its drive works only while line A's end is free).
    A1->KodZapadky->setChecked(false);
    A1->NavDDoSt->setValue(6);
    A1->HrDDo->setValue(5);
    A1->IK1->setText("Obsazená");
    holdHandle(Box::St1, "PakaNavDDo", 1500);
    EXPECT_EQ(A1->NavDDoSt->value(), 1);
    EXPECT_EQ(A1->IK1->text(), "Volná");
    EXPECT_TRUE(h.messages().empty());
}

// The drive on the inductor presses the box's inductor down at its first step and the release
// lets it up; on a crank it plays the crank. A press let go before the first step leaves the
// inductor alone. Every release puts out all inductor lamps and stops the crank.
TEST_F(BoxBlocks, TheCurrentSources) {
    trainPassedB();
    const int inductorRest = b(Box::St2) + 234;
    pressHandle(Box::St2, "PakaNavKOd");
    h.advance(300);
    EXPECT_EQ(A8->Induktor->top(), inductorRest + 2);
    EXPECT_TRUE(A1->Induktor->on());
    h.advance(100);
    releaseHandle(Box::St2, "PakaNavKOd");
    EXPECT_EQ(A8->Induktor->top(), inductorRest);
    EXPECT_FALSE(A1->Induktor->on());
    EXPECT_FALSE(A8->Induktor2->visible());

    A1->NavKOdSt->setValue(6);
    holdHandle(Box::St2, "PakaNavKOd", 250);
    EXPECT_EQ(A8->Induktor->top(), inductorRest);

    // The crank: the current source from now on.
    turnCrank(Box::St2, "KlikaL");
    EXPECT_EQ(A1->Proud->text(), "K");
    EXPECT_FALSE(A1->Klika->on());
    A1->NavKOdSt->setValue(6);
    heard();
    pressHandle(Box::St2, "PakaNavKOd");
    h.advance(300);
    EXPECT_TRUE(A1->Klika->on());
    EXPECT_EQ(A8->Induktor->top(), inductorRest);
    releaseHandle(Box::St2, "PakaNavKOd");
    EXPECT_FALSE(A1->Klika->on());
    EXPECT_EQ(heard(), (Sounds{"play Hrtl1.wav", "rewind Zaver3.wav", "play Zaver3.wav", "play Induktor3.wav", "play Hrtl2.wav",
                               "stop Zaver3.wav", "stop Induktor3.wav"}));

    // The inductor by hand: the current source again.
    lookAt(Box::St2, "Induktor");
    h.mouseDown("A8.Induktor");
    EXPECT_EQ(A8->Induktor->top(), b(Box::St2) + 236);
    EXPECT_EQ(A1->Proud->text(), "I");
    EXPECT_TRUE(A1->Induktor->on());
    h.mouseUp("A8.Induktor");
    EXPECT_EQ(A8->Induktor->top(), inductorRest);
    EXPECT_FALSE(A1->Induktor->on());
    EXPECT_EQ(heard(), (Sounds{"play Induktor1.wav", "play Induktor2.wav"}));
    turnCrank(Box::St1, "Klika");
    EXPECT_EQ(A1->Proud->text(), "K");
    turnInductor(Box::St1);
    EXPECT_EQ(A1->Proud->text(), "I");
    EXPECT_TRUE(h.messages().empty());
}

// Every block handle of both boxes takes the player's press wherever it is pressed on its face:
// nothing lies over it, nor over the block release below it. Pressed in its middle after a train
// has passed, it gives the block back; its warning tag hangs by a double click on its place, which
// lies clear of both, and comes off by a double click on the tag.
TEST_F(BoxBlocks, EveryBlockHandleTakesAPressOnItsWholeFaceAndItsTagHangsBelowIt) {
    const struct {
        Box box;
        const char* handle;  // the handle's row: PakaNav<row>, NVT<row>, Ced<row>, Cedulka<row>
    } handles[] = {{Box::St2, "KOd"}, {Box::St2, "KDo"}, {Box::St2, "FOd"},
                   {Box::St2, "FDo"}, {Box::St1, "DDo"}, {Box::St1, "DOd"}};
    // The points of a control at which a press would reach another control.
    const auto covered = [this](Box b, const std::string& name) {
        lookAt(b, name);
        const forms::Control& c = h.control(path(b, name));
        int n = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (h.app().hitTest(view(b), c.absLeft() + x, c.absTop() + y) != &c) ++n;
        return n;
    };
    for (const auto& r : handles) {
        const std::string row = r.handle;
        const forms::Control& handle = h.control(path(r.box, "PakaNav" + row));
        const forms::Control& tag = h.control(path(r.box, "Cedulka" + row));
        SCOPED_TRACE(handle.path());
        EXPECT_EQ(covered(r.box, "PakaNav" + row), 0);
        EXPECT_EQ(covered(r.box, "NVT" + row), 0);

        // The train has passed: held in its middle, the handle gives the block back.
        auto& consent = h.get<forms::SpinEdit>("A1.Nav" + row + "St");
        auto& window = h.get<forms::SpinEdit>("A1.Hr" + row);
        consent.setValue(6);
        window.setValue(5);
        blockBack(r.box, row);
        EXPECT_EQ(consent.value(), 1);
        EXPECT_EQ(window.value(), 1);
        EXPECT_EQ(handle.top(), b(r.box) + 339);

        hangTag(r.box, row);
        EXPECT_TRUE(tag.visible());
        EXPECT_EQ(tag.top(), handle.top() + 27);
        takeOffTag(r.box, row);
        EXPECT_FALSE(tag.visible());
    }
    EXPECT_TRUE(h.messages().empty());
}

// A warning tag hung on a block handle goes down and up with it.
TEST_F(BoxBlocks, ATagFollowsItsHandle) {
    A8->CedulkaKDo->setVisible(true);
    pressHandle(Box::St2, "PakaNavKDo");
    EXPECT_EQ(A8->CedulkaKDo->top(), rest(Box::St2) + 2 + 27);
    releaseHandle(Box::St2, "PakaNavKDo");
    EXPECT_EQ(A8->CedulkaKDo->top(), rest(Box::St2) + 27);
}

// A bell held runs the box's drive with no handle held: every step opens the office's plate of
// that bell; let go, the bell rests again and the drive stops.
TEST_F(BoxBlocks, ABellOpensTheOfficePlate) {
    struct Case {
        Box box;
        const char* bell;
        forms::Label* layouts::TA6::*plate;
    };
    using layouts::TA6;
    for (const Case& c : {Case{Box::St2, "ZvonekA", &TA6::DestickaG}, Case{Box::St2, "ZvonekB", &TA6::DestickaF},
                          Case{Box::St2, "ZvonekC", &TA6::DestickaE}, Case{Box::St2, "ZvonekD", &TA6::DestickaD},
                          Case{Box::St1, "ZvonekA", &TA6::DestickaB}, Case{Box::St1, "ZvonekB", &TA6::DestickaA}}) {
        SCOPED_TRACE(c.bell);
        forms::Label& plate = *(A6->*c.plate);
        ASSERT_EQ(plate.height(), 1);
        const forms::Control& bell = h.control(path(c.box, c.bell));
        lookAt(c.box, c.bell);
        heard();
        h.mouseDown(path(c.box, c.bell));
        EXPECT_EQ(bell.top(), b(c.box) + 281);
        h.advance(400);
        EXPECT_EQ(plate.height(), 1);  // armed, no step yet
        h.advance(200);
        EXPECT_EQ(plate.height(), 85);
        h.mouseUp(path(c.box, c.bell));
        EXPECT_EQ(bell.top(), b(c.box) + 279);
        EXPECT_FALSE((c.box == Box::St1 ? A1->ZaverSt1 : A1->ZaverSt2)->on());
        // The bell's own sound, no drive sound, and the inductor of the box back up.
        EXPECT_EQ(heard(), (Sounds{"play Zvonek1.wav", "play Zvonek2.wav", "stop Induktor3.wav"}));
        EXPECT_EQ(h.control(path(c.box, "Induktor")).top(), b(c.box) + 234);
        plate.setHeight(1);
    }
    EXPECT_TRUE(h.messages().empty());
}

}  // namespace
