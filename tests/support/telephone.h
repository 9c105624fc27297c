#pragma once
// The player's verbs at the office telephone set, each made by the clicks a player makes (the
// handset, the line keys, the dial, the kinds list, the train labels, "Sdělit" and the answers),
// for any game test; and stories told on the telephone: a game with the built-in timetable, its
// trains' due flags cleared for each story:
//
//   untilRings('B', "Nabídka vlaku 2601");
//   answer('B');
//   accept();
//   hangUp('B');
//   pressLineKey('C');
//   dial();
//   compose("Nabídka vlaku", "2601");
//   tell();
#include <string>
#include <vector>

#include "support/scenario.h"
#include "timetable/builtin.h"
#include "timetable/grid.h"

namespace testing_support {

// The telephone verbs over a game test's harness `h`.
template <class Test>
class AtTheTelephone : public Test {
protected:
    using Test::Test;
    using Test::h;

    // ---- what the player sees

    // The line cell of line A, B or C: its text is the pending call, its colour the line's state.
    static forms::Edit& lineCell(char line) {
        return *(line == 'A' ? A1->ZpravaA : line == 'B' ? A1->ZpravaB : A1->ZpravaC);
    }
    // The conversation memo of the panel "Telefon".
    static std::vector<std::string> memo() { return A6->G1->lines(); }
    // The first timetable row holding the train (fails the story when none does).
    static timetable::Row rowOf(const std::string& train) {
        for (timetable::Row r : timetable::rows())
            if (r.text(timetable::col::Number) == train) return r;
        throw std::runtime_error("no timetable row holds train " + train);
    }

    // ---- the player's verbs

    // The office view shown, its desk slid to the telephone at its right end, and the handset
    // lifted: the panel "Telefon" opens.
    void liftHandset() {
        A6->show();
        A6->Frame.B4->setPosition(100);
        h.click("A6.E1");
    }
    // The line key of a ringing line answers the call; of a connected line, hangs it up; of an
    // idle line, connects it for a call of the player's own.
    void pressLineKey(char line) { h.click(std::string("A6.F") + char('0' + (line - 'A'))); }
    void answer(char line) { pressLineKey(line); }
    void hangUp(char line) { pressLineKey(line); }
    // The dial button pressed and let go: every connected line is dialled.
    void dial() {
        h.mouseDown("A6.E2");
        h.mouseUp("A6.E2");
    }
    // A kind chosen from the kinds list and a train by the label of its row: the message is
    // composed in the memo, its time in the time field.
    void compose(const std::string& kind, const std::string& train) {
        h.choose("A6.G2", kind);
        h.click("A6." + A6->TrainLabels[size_t(rowOf(train).number() - 1)]->name());
    }
    // "Sdělit": the composed message told to every connected line, whose neighbours reply.
    void tell() { h.click("A6.G5"); }
    // The answers of the panel: accepting, refusing, acknowledging.
    void accept() { h.click("A6.I4"); }
    void refuse() { h.click("A6.I5"); }
    void acknowledge() { h.click("A6.I6"); }
};

class TelephoneScenario : public AtTheTelephone<ScenarioTest> {
protected:
    void SetUp() override {
        timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
        ScenarioTest::SetUp();
    }
    void TearDown() override {
        ScenarioTest::TearDown();
        timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
    }

    // Until line `line` rings with `message` ("Nabídka vlaku 2601").
    void untilRings(char line, const std::string& message) {
        until(std::string("line ") + line + " to ring with \"" + message + "\"", [&] {
            return lineCell(line).text() == message && lineCell(line).color() == forms::colors::Red;
        });
    }
};

}  // namespace testing_support
