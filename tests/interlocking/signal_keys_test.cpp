// The signal boxes' signal keys dragged by the player and the route-lock handles; the calling-on
// buttons: "PN" only while held, one office command per press.
#include "box_fixture.h"
#include "core/desk.h"
#include "core/start.h"
#include "interlocking/frame.h"
#include "interlocking/signal_keys.h"

namespace {

using core::Box;
using core::desk::Key;

class SignalKeys : public testing_support::BoxDesk {};

// Without the office's command a press only moves the button; with it, the press shows "PN" over
// "Stůj" for as long as the button is held, puts the office's command back under its closed cover
// and uses the command up, so that the next press calls on nothing.
TEST_F(SignalKeys, CallingOnOnlyWhileHeldAndOnlyOncePerCommand) {
    lookAt(Box::St2, "PNS");
    h.mouseDown("A8.PNS");
    EXPECT_EQ(A8->PNS->top(), A8->PNFS->top() + 2);
    EXPECT_EQ(A1->C06->text(), "Stůj");
    h.mouseUp("A8.PNS");
    EXPECT_EQ(A8->PNS->top(), A8->PNFS->top());

    callingOn("S");  // the office gives its command
    ASSERT_TRUE(A8->PNS2->visible());
    const int given = A6->PNS->top();
    lookAt(Box::St2, "PNS");
    h.mouseDown("A8.PNS");
    EXPECT_EQ(A1->C06->text(), "PN");
    EXPECT_EQ(A1->C07->color(), forms::colors::Lime);
    EXPECT_FALSE(A8->PNS2->visible());
    EXPECT_EQ(A6->PNS->picture(), A3->Tl2->picture());
    EXPECT_FALSE(A6->PNS->transparent());
    EXPECT_EQ(A6->PNS->top(), given - 2);
    h.advance(5000);
    EXPECT_EQ(A1->C06->text(), "PN");
    h.mouseUp("A8.PNS");
    EXPECT_EQ(A1->C06->text(), "Stůj");
    callingOn(Box::St2, "S");
    EXPECT_EQ(A1->C06->text(), "Stůj");
    EXPECT_EQ(A1->C09->text(), "Stůj");
    EXPECT_TRUE(h.messages().empty());
}

// A command finds the signal not at stop: it is used up and the aspect stays. Letting go turns
// any "PN" of the signal into "Stůj", also after a press that found no command.
TEST_F(SignalKeys, CallingOnLeavesOtherAspectsAndEndsAnyPN) {
    A1->C03->setText("Porucha");
    callingOn("L");
    ASSERT_TRUE(A7->PNL2->visible());
    lookAt(Box::St1, "PNL");
    h.mouseDown("A7.PNL");
    EXPECT_EQ(A7->PNL->top(), A7->PNLa->top() + 2);
    EXPECT_EQ(A1->C03->text(), "Porucha");
    EXPECT_FALSE(A7->PNL2->visible());
    h.mouseUp("A7.PNL");
    EXPECT_EQ(A7->PNL->top(), A7->PNLa->top());

    A1->C09->setText("PN");
    callingOn(Box::St2, "FS", 100);
    EXPECT_EQ(A1->C09->text(), "Stůj");
}

// The signal keys dragged by the player. Each case sets the office's consents, the route lock and
// the direction locks as the office and St.2 would leave them, drags one key and reads the cells.
class SignalKeyDrags : public testing_support::BoxDesk {
protected:
    void SetUp() override {
        BoxDesk::SetUp();
        SetUpCells();
    }
    static void SetUpCells() {
        for (forms::SpinEdit* lock : {A1->ZavDSt, A1->ZavKSt, A1->ZavFSt}) lock->setValue(5);
        for (forms::SpinEdit* consent : {A1->NavDOdSt, A1->NavDDoSt, A1->NavKOdSt, A1->NavKDoSt, A1->NavFOdSt, A1->NavFDoSt})
            consent->setValue(6);
        A1->TSD->setValue(6);
    }
    // Between the cases of a table: the keys at neutral, the signals at stop, the lamps dark, the
    // direction locks at rest, the block windows at rest and the consents given.
    void reset() {
        for (const char* key : {"NavD", "NavK", "NavF"}) {
            forms::Image& k = key == std::string("NavD") ? *A7->NavD : key == std::string("NavK") ? *A8->NavK : *A8->NavF;
            core::desk::setKey(k, neutralOf(key), Key::Neutral, core::desk::BoxKey);
        }
        core::signalsAtStart();
        for (forms::Image* lamp : {A6->OdjD, A6->OdjK, A6->OdjF}) lamp->setVisible(false);
        for (forms::SpinEdit* c : {A1->CestaA, A1->CestaB, A1->CestaC}) c->setValue(0);
        for (forms::SpinEdit* w : {A1->HrDOd, A1->HrDDo, A1->HrKOd, A1->HrKDo, A1->HrFOd, A1->HrFDo}) w->setValue(1);
        SignalKeyDrags::SetUpCells();
    }
    // The key of St.1 ("NavD") or St.2 ("NavK", "NavF") dragged by dx px.
    void drag(const std::string& key, int dx) {
        const Box b = key == "NavD" ? Box::St1 : Box::St2;
        lookAt(b, key);
        h.drag(path(b, key), dx, 0);
    }
    // A key's neutral Left on its window.
    static int neutralOf(const std::string& key) {
        if (key == "NavD") return A7->Ram->left() + core::desk::NavD;
        return A8->Ram->left() + (key == "NavK" ? core::desk::NavK : core::desk::NavF);
    }
    static Key position(const std::string& key) {
        const forms::Image& k = key == "NavD" ? *A7->NavD : key == "NavK" ? *A8->NavK : *A8->NavF;
        return core::desk::keyAt(k.left(), neutralOf(key));
    }
};

// A drag by exactly the threshold turns nothing; one pixel more turns the key, plays its sound
// and clears the signal. With the route lock below 5 the key is not taken for the whole drag,
// turned or not.
TEST_F(SignalKeyDrags, TheThresholdAndTheRouteLock) {
    const int t = int(A1->NavK->value());
    drag("NavK", -t);
    EXPECT_EQ(position("NavK"), Key::Neutral);
    EXPECT_TRUE(heard().empty());
    drag("NavK", -t - 1);
    EXPECT_EQ(position("NavK"), Key::Left);
    EXPECT_EQ(A8->NavK->picture(), A3->KlickaL->picture());
    EXPECT_EQ(A1->C06->text(), "40 a výstraha");
    EXPECT_EQ(heard(), std::vector<std::string>{"play Zavernik.wav"});

    A1->ZavKSt->setValue(4);
    drag("NavK", t + 1);
    drag("NavK", 3 * (t + 1));
    EXPECT_EQ(position("NavK"), Key::Left);
    EXPECT_EQ(A1->C06->text(), "40 a výstraha");
    A1->ZavKSt->setValue(5);
    drag("NavK", t + 1);
    EXPECT_EQ(position("NavK"), Key::Neutral);
    EXPECT_EQ(A1->C06->text(), "Stůj");
    // A key passes neutral on its way: one step each.
    drag("NavK", t + 1);
    EXPECT_EQ(position("NavK"), Key::Right);
    EXPECT_TRUE(h.messages().empty());
}

// One step of each key from neutral, with the state the step reads; and a refused step.
TEST_F(SignalKeyDrags, EachKeysStepsWriteTheAspects) {
    struct Case {
        const char* what;
        const char* key;
        int dx;  // the drag, past the threshold
        std::vector<std::pair<forms::SpinEdit* layouts::TA1::*, int>> cells;
        std::vector<std::pair<forms::Edit* layouts::TA1::*, const char*>> before;
        Key turned;
        std::vector<std::pair<forms::Edit* layouts::TA1::*, const char*>> after;
        forms::Image* layouts::TA6::*lamp;  // shown after the step (null: every lamp dark)
    };
    using T = layouts::TA1;
    const Case cases[] = {
        {"S onto track 3", "NavK", -21, {{&T::CestaB, 3}}, {}, Key::Left, {{&T::C06, "Výstraha"}}, nullptr},
        {"S through to S3 at proceed", "NavK", -21, {{&T::CestaB, 3}, {&T::CestaA, 3}}, {{&T::C37, "40 a volno"}}, Key::Left,
         {{&T::C06, "40 a 40"}}, nullptr},
        {"S over PN", "NavK", -21, {}, {{&T::C06, "PN"}}, Key::Left, {{&T::C06, "PN"}}, nullptr},
        {"S without the consent", "NavK", -21, {{&T::NavKOdSt, 5}}, {}, Key::Neutral, {{&T::C06, "Stůj"}}, nullptr},
        {"S with a train past", "NavK", -21, {{&T::HrKOd, 5}}, {}, Key::Neutral, {{&T::C06, "Stůj"}}, nullptr},
        {"L2 towards line B", "NavK", 21, {{&T::CestaB, 2}}, {}, Key::Right, {{&T::C22, "40 a volno"}}, &layouts::TA6::OdjK},
        {"L3 towards line B upgrades L", "NavK", 21, {{&T::CestaB, 3}, {&T::CestaA, 3}}, {{&T::C03, "40 a výstraha"}}, Key::Right,
         {{&T::C25, "Volno"}, {&T::C03, "40 a volno"}}, &layouts::TA6::OdjK},
        {"L3 towards line C", "NavF", 21, {{&T::CestaC, 3}}, {}, Key::Right, {{&T::C25, "40 a volno"}}, &layouts::TA6::OdjF},
        {"FS", "NavF", -21, {{&T::CestaC, 1}}, {}, Key::Left, {{&T::C09, "40 a výstraha"}}, nullptr},
        {"S1 towards line A", "NavD", -21, {{&T::CestaA, 1}}, {}, Key::Left, {{&T::C31, "40 a volno"}}, &layouts::TA6::OdjD},
        {"S1 without the line consent", "NavD", -21, {{&T::CestaA, 1}, {&T::TSD, 5}}, {}, Key::Left, {{&T::C31, "Stůj"}}, nullptr},
        {"L through to L2 at proceed", "NavD", 21, {{&T::CestaA, 2}, {&T::CestaB, 2}}, {{&T::C22, "40 a volno"}}, Key::Right,
         {{&T::C03, "40 a 40"}}, nullptr},
        {"L over Porucha", "NavD", 21, {}, {{&T::C03, "Porucha"}}, Key::Right, {{&T::C03, "Porucha"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        for (const auto& [cell, v] : c.cells) (A1->*cell)->setValue(v);
        for (const auto& [cell, text] : c.before) (A1->*cell)->setText(text);
        drag(c.key, c.dx);
        EXPECT_EQ(position(c.key), c.turned);
        for (const auto& [cell, text] : c.after) EXPECT_EQ((A1->*cell)->text(), text) << (A1->*cell)->name();
        for (forms::Image* layouts::TA6::*lamp : {&layouts::TA6::OdjD, &layouts::TA6::OdjK, &layouts::TA6::OdjF})
            EXPECT_EQ((A6->*lamp)->visible(), lamp == c.lamp) << (A6->*lamp)->name();
    }
}

// Turned back, a key returns its signal: the exit to stop with its lamp out, and an entrance that
// announced it back to announcing stop; line A's exit key, turned without the line consent, only
// puts the lamp out.
TEST_F(SignalKeyDrags, TurnedBackTheyReturnTheirSignals) {
    A1->CestaA->setValue(3);
    A1->CestaB->setValue(3);
    drag("NavK", 21);   // L3 "Volno"
    drag("NavD", 21);   // L announces it: "40 a 40"
    ASSERT_EQ(A1->C03->text(), "40 a 40");
    drag("NavK", -21);
    EXPECT_EQ(A1->C25->text(), "Stůj");
    EXPECT_EQ(A1->C03->text(), "40 a výstraha");
    EXPECT_FALSE(A6->OdjK->visible());
    drag("NavD", -21);
    EXPECT_EQ(A1->C03->text(), "Stůj");

    A1->TSD->setValue(5);
    drag("NavD", -21);
    EXPECT_EQ(position("NavD"), Key::Left);
    EXPECT_FALSE(A6->OdjD->visible());
    drag("NavD", 21);
    EXPECT_EQ(position("NavD"), Key::Neutral);
    EXPECT_EQ(A1->C37->text(), "Stůj");
}

// A route-lock handle pressed with its line's route keys at neutral goes 2 px down and no further;
// with a route key turned it goes 7 px down, runs the drive and shows the number of the track the
// office's knob of the line stands on, track 5 too; let go, it is back at its partner's Top.
TEST_F(SignalKeyDrags, RouteLockHandles) {
    pressHandle(Box::St2, "PakaZavK");
    EXPECT_EQ(A8->PakaZavK->top(), A8->PakaZavF->top() + 2);
    EXPECT_FALSE(A1->ZaverSt2->on());
    releaseHandle(Box::St2, "PakaZavK");
    EXPECT_EQ(A8->PakaZavK->top(), A8->PakaZavF->top());

    core::desk::setKey(*A8->Zavernik1, interlocking::keyNeutralLeft(Box::St2, interlocking::KeyKind::Route, 1), Key::Left, core::desk::BoxKey);
    A6->KnoflikC->setTop(A6->Blok->top() + core::desk::office::knobTop(5));
    heard();
    pressHandle(Box::St2, "PakaZavK");
    EXPECT_EQ(A8->PakaZavK->top(), A8->PakaZavF->top() + 7);
    EXPECT_TRUE(A1->ZaverSt2->on());
    EXPECT_TRUE(A8->CisloK5->visible());
    EXPECT_FALSE(A8->CisloF5->visible());
    releaseHandle(Box::St2, "PakaZavK");
    EXPECT_EQ(A8->PakaZavK->top(), A8->PakaZavF->top());
    EXPECT_FALSE(A1->ZaverSt2->on());
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Hrtl1.wav", "play Hrtl2.wav", "stop Zaver3.wav", "stop Induktor3.wav"}));
    EXPECT_TRUE(h.messages().empty());
}

}  // namespace
