// The telephone set: the line keys through the states of a line, the handset, the dial and the
// connection of a dialled call in the clock tick, and the faults of answering that must not leave a
// line ringing or the panel covered.
#include "phone_fixture.h"

namespace {

using namespace phonetest;

class PhoneSet : public PhoneTest {};

// Line B's key in each state of the line, while line C stays connected and the display holds a
// line of an earlier call.
TEST_F(PhoneSet, LineKeyStateTable) {
    struct Case {
        const char* name;
        forms::Color from;
        const char* text;
        forms::Color to;
        const char* textAfter;
        bool connected;                  // key down and lit after
        std::vector<std::string> memo;   // the call display after
        std::vector<std::string> sounds;
        bool composerEnabled;            // the kinds list, time, minutes and "Sdělit" after
    };
    const std::vector<Case> cases = {
        {"idle", White, "", Yellow, "", true, {"Viktorín."}, {}, true},
        {"ringing",
         Red,
         "Nabídka vlaku 2601",
         Yellow,
         "Nabídka vlaku 2601",
         true,
         {"Viktorín.", "Přijmete vlak 2601 s odjezdem z Hutnice v 7:45? Červený."},
         {"stop Telefon.wav", "rewind Telefon.wav"},
         true},
        {"connected", Yellow, "Nabídka vlaku 2601", White, "", false, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        train(6, "2601");
        press('C');
        ASSERT_TRUE(keyDown('C'));
        cell('B').setText(c.text);
        cell('B').setColor(c.from);
        A6->G1->setLines({"Viktorín."});
        for (forms::Control* ctl : std::initializer_list<forms::Control*>{A6->G2, A6->G3, A6->G4, A6->G5})
            ctl->setEnabled(true);
        h.clearSounds();

        press('B');

        EXPECT_EQ(cell('B').color(), c.to);
        EXPECT_EQ(cell('B').text(), c.textAfter);
        EXPECT_EQ(keyDown('B'), c.connected);
        EXPECT_EQ(keyUp('B'), !c.connected);
        EXPECT_EQ(lit('B'), c.connected);
        EXPECT_EQ(memo(), c.memo);
        EXPECT_EQ(h.sounds(), c.sounds);
        for (forms::Control* ctl : std::initializer_list<forms::Control*>{A6->G2, A6->G3, A6->G4, A6->G5})
            EXPECT_EQ(ctl->enabled(), c.composerEnabled) << ctl->name();
        EXPECT_EQ(cell('C').color(), Yellow);
        EXPECT_TRUE(keyDown('C') && lit('C'));
        press('C');  // hang C up for the next case
        EXPECT_TRUE(h.messages().empty()) << h.messages().front();
    }
}

// The neighbour's departure notice rings a connected line: the key stays down while its lamp
// blinks; the key answers it and the line stays connected.
TEST_F(PhoneSet, DepartureNoticeOnAConnectedLine) {
    const Row r = train(5, "2601");
    r.setText(col::CasOdjezdu, "7:44");
    press('B');
    ring('B', "Oznámení odjezdu 2601");
    int darkPhases = 0, litPhases = 0;
    for (int step = 0; step < 12; ++step) {
        h.advance(250);
        EXPECT_TRUE(keyDown('B'));
        (lit('B') ? litPhases : darkPhases)++;
    }
    EXPECT_GE(darkPhases, 4);
    EXPECT_GE(litPhases, 4);
    press('B');
    EXPECT_EQ(cell('B').color(), Yellow);
    EXPECT_EQ(cell('B').text(), "Oznámení odjezdu 2601");
    EXPECT_TRUE(keyDown('B') && lit('B'));
    EXPECT_EQ(memo(), std::vector<std::string>{"Vlak 2601 odjel z Hutnice v 7:44. Červený."});
    EXPECT_TRUE(A6->I3->visible());
    EXPECT_TRUE(A6->I6->visible());
    EXPECT_EQ(A6->I6->caption(), "Vlak 2601 odjel z Hutnice v 7:44. Rozuměl Modrý.");
}

// Lifting opens the panel with the minutes back at 5 and the train labels showing the rows as they
// are; "Zavěsit" closes it and drops a call being dialled, while connected lines stay connected
// and an answer group left open comes back with the panel.
TEST_F(PhoneSet, HandsetLiftsAndHangsUp) {
    train(1, "1910");
    train(6, "2601");
    train(16, "87311");
    press('A');
    ring('B', "Nabídka vlaku 2601");
    press('B');
    ASSERT_TRUE(A6->I3->visible());
    A6->G1->setLines({"starý řádek"});

    lift();
    EXPECT_FALSE(A6->E1->visible());
    EXPECT_TRUE(A6->G0->visible());
    EXPECT_TRUE(memo().empty());
    EXPECT_EQ(A6->G4->position(), 5);
    EXPECT_FALSE(A6->G4->enabled());
    const std::vector<std::pair<int, std::string>> labels = {{1, "1910"}, {2, ""}, {6, "2601"}, {16, "87311"}};
    for (auto& [row, caption] : labels) EXPECT_EQ(A6->TrainLabels[size_t(row - 1)]->caption(), caption) << row;
    EXPECT_TRUE(A6->I3->visible());

    // The captions are not refreshed while the handset stays lifted.
    Row(6).setText(col::Number, "");
    EXPECT_EQ(A6->TrainLabels[5]->caption(), "2601");

    A6->I3->setVisible(false);  // the player has answered
    dial();
    ASSERT_GT(A1->TelOn->value(), 0);
    A6->G2->setEnabled(true);
    replace();
    EXPECT_TRUE(A6->E1->visible());
    EXPECT_FALSE(A6->G0->visible());
    EXPECT_EQ(A1->TelOn->value(), 0);
    EXPECT_TRUE(memo().empty());
    for (forms::Control* ctl : std::initializer_list<forms::Control*>{A6->G2, A6->G3, A6->G4, A6->G5})
        EXPECT_FALSE(ctl->enabled()) << ctl->name();
    EXPECT_EQ(cell('A').color(), Yellow);
    EXPECT_EQ(cell('B').color(), Yellow);
    EXPECT_TRUE(keyDown('A') && lit('A') && keyDown('B') && lit('B'));
    tick(20);
    EXPECT_FALSE(A6->G2->enabled());  // the dropped call never connects
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// With the minutes left at another position and a timed kind chosen, lifting moves the bar back to
// 5, which composes anew before the display is cleared; the bar ends disabled.
TEST_F(PhoneSet, LiftingWithATimedKindChosenComposesWithFiveMinutesFirst) {
    A6->G2->setItemIndex(0);  // "Nabídka vlaku"
    A6->G4->setPosition(2);
    std::vector<int> composedAt;
    A6->G4->onChange = [&](forms::Control&) {
        composedAt.push_back(A6->G4->position());
        A6->G1->setLines({"Přijmete vlak ..."});
        A6->G4->setEnabled(true);
    };
    lift();
    EXPECT_EQ(composedAt, std::vector<int>{5});
    EXPECT_TRUE(memo().empty());
    EXPECT_FALSE(A6->G4->enabled());

    // Already at 5: nothing is composed.
    replace();
    lift();
    EXPECT_EQ(composedAt, std::vector<int>{5});
}

// The dial draws the countdown from the program's generator: every run draws the same delays.
TEST_F(PhoneSet, DialDrawsTheSameCountdownsEveryRun) {
    press('B');
    lift();
    std::vector<int64_t> drawn;
    for (int i = 0; i < 10; ++i) {
        dial();
        drawn.push_back(A1->TelOn->value());
        EXPECT_EQ(memo(), std::vector<std::string>{"Hutnice - vytáčí se ..."});
    }
    EXPECT_EQ(drawn, (std::vector<int64_t>{5, 5, 13, 7, 7, 11, 8, 6, 8, 9}));
}

// A call dialled with k connects k - 1 ticks later; paused ticks do not count.
TEST_F(PhoneSet, DialledCallConnectsAfterItsTicks) {
    press('B');
    lift();
    dial();
    ASSERT_EQ(A1->TelOn->value(), 5);
    tick(2);
    A1->Rychlost->setText("P");
    h.advance(5000);  // thousands of paused ticks
    EXPECT_EQ(A1->TelOn->value(), 3);
    A1->Rychlost->setText("1");
    tick();
    EXPECT_EQ(A1->TelOn->value(), 2);
    EXPECT_EQ(memo(), std::vector<std::string>{"Hutnice - vytáčí se ..."});
    EXPECT_FALSE(A6->G2->enabled());
    tick();
    EXPECT_EQ(A1->TelOn->value(), 0);
    EXPECT_EQ(memo(), std::vector<std::string>{"Hutnice."});
    EXPECT_TRUE(A6->G2->enabled());
}

// The dial in the cases around the plain call.
TEST_F(PhoneSet, DialEdgeCases) {
    // The handset down, or no line connected: the button only goes in and out.
    const int rest = A6->E2->top();
    using forms::headless::Centre;
    h.mouseDown("A6.E2", Centre, Centre, forms::MouseButton::Right);
    EXPECT_EQ(A6->E2->top(), rest + 2);
    h.mouseUp("A6.E2", Centre, Centre, forms::MouseButton::Right);
    EXPECT_EQ(A6->E2->top(), rest);
    press('A');
    dial();
    EXPECT_EQ(A1->TelOn->value(), 0);
    press('A');
    lift();
    dial();
    EXPECT_EQ(A1->TelOn->value(), 0);
    EXPECT_TRUE(memo().empty());

    // Lines A and C connected: line C names the display and its draw (the second) stands.
    forms::globalRandom().next(10);
    forms::globalRandom().next(10);  // the next two draws are 13 and 7
    press('A');
    press('C');
    dial();
    EXPECT_EQ(A1->TelOn->value(), 7);
    EXPECT_EQ(memo(), std::vector<std::string>{"Viktorín - vytáčí se ..."});
    tick(6);
    EXPECT_EQ(memo(), std::vector<std::string>{"Viktorín."});

    // The dialled line hung up during the countdown: nothing to rename, yet the kinds list opens.
    A6->G2->setEnabled(false);
    dial();  // the draws after 13 and 7 are 7 (line A) and 11 (line C)
    ASSERT_EQ(A1->TelOn->value(), 11);
    press('C');
    EXPECT_TRUE(memo().empty());
    tick(10);
    EXPECT_TRUE(memo().empty());
    EXPECT_TRUE(A6->G2->enabled());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// A call that matches no timetable row offers no answer: the answer group does not stay open over
// the kinds list, the buttons and the train labels. Answers an earlier call left open keep it.
TEST_F(PhoneSet, AnswerGroupOpensOnlyWithAnAnswerInIt) {
    lift();
    ring('B', "Nabídka vlaku 9999");
    press('B');
    EXPECT_EQ(cell('B').color(), Yellow);
    EXPECT_FALSE(A6->I3->visible());
    h.click("A6.G6");  // "Zavěsit" is not covered
    EXPECT_FALSE(A6->G0->visible());

    A6->I6->setVisible(true);
    ring('C', "Telefonická odhláška 9999");
    press('C');
    EXPECT_TRUE(A6->I3->visible());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// A sound device that fails while the bell is silenced reports its failure, and the call is
// answered all the same: the line does not go on ringing.
TEST_F(PhoneSet, SoundFailureDoesNotStopTheAnswer) {
    train(6, "2601");
    ring('B', "Nabídka vlaku 2601");
    h.breakSound();
    press('B');
    EXPECT_EQ(cell('B').color(), Yellow);
    EXPECT_TRUE(keyDown('B') && lit('B'));
    EXPECT_EQ(memo(), std::vector<std::string>{"Přijmete vlak 2601 s odjezdem z Hutnice v 7:45? Červený."});
    EXPECT_TRUE(A6->I4->visible());
    ASSERT_FALSE(h.messages().empty());
    for (const std::string& m : h.messages()) EXPECT_EQ(m.rfind("Error 10Sound", 0), 0u) << m;
    h.breakSound(false);
}

// A failure inside the answer shows the key's bare code and is passed on; what was done stays and
// the line still rings, so a second press answers again.
TEST_F(PhoneSet, FailureInsideTheAnswerShowsTheKeysCode) {
    struct Case {
        char line;
        const char* code;
    };
    for (const Case& c : {Case{'A', "60F0"}, Case{'B', "60F1"}, Case{'C', "60F2"}}) {
        SCOPED_TRACE(c.code);
        h.clearMessages();
        A6->I3->setVisible(false);
        train(2, "1910", "4");
        train(9, "1910", "");
        ring(c.line, "Předvídaný odjezd 1910");
        press(c.line);
        EXPECT_EQ(h.messages(), (std::vector<std::string>{c.code, "„“ není platné celé číslo"}));
        EXPECT_EQ(cell(c.line).color(), Red);
        EXPECT_TRUE(A6->I3->visible());
        EXPECT_EQ(Row(2).text(col::CasOdjezdu), "7:44");  // the earlier row keeps its time
        EXPECT_EQ(memo().size(), 1u);
        EXPECT_FALSE(A6->I4->visible());
        EXPECT_TRUE(keyUp(c.line));
        A6->G1->clear();
    }
}

}  // namespace
