// The aspect rules of the main signals: each signal key's four steps as a table of cases (the
// direction locks, the aspects before, the rules run, the aspects after), the through routes and
// the texts the rules leave alone.
#include <map>
#include <sstream>

#include "interlocking/signal_rules.h"
#include "support/game.h"

namespace {

using core::Line;
namespace sig = interlocking::signals;

// The eleven signals by their names on the desk.
const std::map<std::string, forms::Edit* layouts::TA1::*>& signalCells() {
    using layouts::TA1;
    // The table holds pointers to members, not to the cells themselves, so it is built once and
    // each use finds the cell through the A1 of that moment.
    static const std::map<std::string, forms::Edit* TA1::*> m = {
        {"L", &TA1::C03},   {"S", &TA1::C06},   {"FS", &TA1::C09},  {"L1", &TA1::C19}, {"L2", &TA1::C22}, {"L3", &TA1::C25},
        {"L4", &TA1::C28},  {"S1", &TA1::C31},  {"S2", &TA1::C34},  {"S3", &TA1::C37}, {"S4", &TA1::C40},
    };
    return m;
}

// "L=40 a výstraha; S3=Volno" as a map.
std::map<std::string, std::string> parse(const std::string& s) {
    // A repeated name keeps its last aspect, and an empty string gives an empty map, which leaves
    // the caller's expectations as they were.
    std::map<std::string, std::string> m;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ';')) {
        // b skips the blank that follows a semicolon: " S3=Volno" gives b = 1 and eq = 3, so the
        // name is "S3" and the aspect "Volno".
        const size_t b = item.find_first_not_of(' '), eq = item.find('=');
        // An item of nothing but blanks, as after a closing semicolon, names no signal.
        if (b == std::string::npos) continue;
        // Only the blanks before the name are dropped. Those inside an aspect such as "40 a
        // výstraha" belong to its text, and a blank on either side of the '=' would become part of
        // the name or the aspect.
        m[item.substr(b, eq - b)] = item.substr(eq + 1);
    }
    return m;
}

// The steps of the keys, each run with its line's locked track as the keys run them.
enum class Step { ClearEntrance, ReturnEntrance, ClearExit, ReturnExit };
// A step together with the line it works on, so that a case can list its key movements as plain
// values.
struct Action {
    Step step;
    Line line;
};
constexpr Action EntranceA{Step::ClearEntrance, Line::A}, EntranceB{Step::ClearEntrance, Line::B},
    EntranceC{Step::ClearEntrance, Line::C}, BackEntranceA{Step::ReturnEntrance, Line::A},
    BackEntranceB{Step::ReturnEntrance, Line::B}, ExitA{Step::ClearExit, Line::A}, ExitB{Step::ClearExit, Line::B},
    ExitC{Step::ClearExit, Line::C}, BackExitA{Step::ReturnExit, Line::A}, BackExitB{Step::ReturnExit, Line::B},
    BackExitC{Step::ReturnExit, Line::C};

// Carries out one key step by calling the rule for it directly; no key on the desk is moved.
void run(Action a) {
    // The track is read afresh for each action, before its rule runs. Only the exit rules take it
    // as an argument; the entrance rules are given the line alone.
    const int n = sig::lockedTrack(a.line);
    switch (a.step) {
        case Step::ClearEntrance: sig::clearEntrance(a.line); break;
        case Step::ReturnEntrance: sig::returnEntrance(a.line); break;
        case Step::ClearExit: sig::clearExit(a.line, n); break;
        case Step::ReturnExit: sig::returnExit(a.line, n); break;
    }
}

// One row of the table. The rows use designated initializers, which must follow the order of
// declaration, so a new field has to be placed where the rows can name it in turn. Whatever a row
// leaves out takes the default given here.
struct Case {
    // Shown in the trace of a failure, where it is the only thing that tells one row from another.
    const char* what;
    int a = 0, b = 0, c = 0;  // the direction locks of lines A, B, C
    const char* before = "";  // signals not named stand at "Stůj"
    // Run in this order on the same desk with no reset between them, so a later step sees the
    // aspects left by the earlier ones.
    std::vector<Action> steps;
    // Left empty, it demands that the steps change nothing at all.
    const char* after = "";  // signals not named keep their aspect from before
};

// The rows pair each rule with its limits. An entrance is upgraded only when its own line's lock
// stands on the exit's track: with A and B both on 2, clearing L2 turns L from "40 a výstraha" to
// "40 a 40", but with A on 1 and B on 4, L stays as it was. Locks that agree on 0 or 5 make no
// through route.
const std::vector<Case>& cases() {
    // Order matters in the rows of several steps. With A and B on 3, L cleared first and L3 after
    // it ends at "40 a volno", while L cleared when L3 already shows "Volno" gets "40 a 40".
    // Putting L3 back brings L to "40 a výstraha" either way.
    static const std::vector<Case> t = {
        // NavK (line B): right clears the exit, left the entrance S.
        {.what = "exit to B on track 1", .b = 1, .steps = {ExitB}, .after = "L1=40 a volno"},
        {.what = "exit to B on track 2 upgrades L entering over it", .a = 2, .b = 2, .before = "L=40 a výstraha",
         .steps = {ExitB}, .after = "L2=40 a volno; L=40 a 40"},
        {.what = "exit to B on track 3 runs straight", .a = 3, .b = 3, .before = "L=40 a výstraha", .steps = {ExitB},
         .after = "L3=Volno; L=40 a volno"},
        {.what = "exit to B on track 4, L entering elsewhere", .a = 1, .b = 4, .before = "L=40 a výstraha",
         .steps = {ExitB}, .after = "L4=40 a volno"},
        {.what = "exit to B with no track", .steps = {ExitB}},
        {.what = "exit to B on track 5", .a = 5, .b = 5, .before = "L=40 a výstraha", .steps = {ExitB}},
        {.what = "exit in a fault does not clear and L does not announce it", .a = 1, .b = 1,
         .before = "L1=Porucha; L=40 a výstraha", .steps = {ExitB}},
        {.what = "exit allowing shunting is not cleared", .b = 2, .before = "L2=Posun dovolen", .steps = {ExitB}},
        {.what = "exit to B put back", .a = 1, .b = 1, .before = "L1=40 a volno; L=40 a 40", .steps = {BackExitB},
         .after = "L1=Stůj; L=40 a výstraha"},
        {.what = "exit to B on track 3 put back", .a = 3, .b = 3, .before = "L3=Volno; L=40 a volno",
         .steps = {BackExitB}, .after = "L3=Stůj; L=40 a výstraha"},
        {.what = "exit put back leaves shunting alone", .b = 2, .before = "L2=Posun dovolen", .steps = {BackExitB}},
        {.what = "S cleared", .b = 1, .steps = {EntranceB}, .after = "S=40 a výstraha"},
        {.what = "S cleared to track 3 runs straight", .b = 3, .steps = {EntranceB}, .after = "S=Výstraha"},
        {.what = "S cleared through to S3", .a = 3, .b = 3, .before = "S3=40 a volno", .steps = {EntranceB},
         .after = "S=40 a 40"},
        {.what = "S through: all four exits towards A count", .a = 2, .b = 2, .before = "S4=40 a volno",
         .steps = {EntranceB}, .after = "S=40 a 40"},
        {.what = "S: both locks at rest make no through route", .before = "S1=40 a volno", .steps = {EntranceB},
         .after = "S=40 a výstraha"},
        {.what = "S: both locks on track 5 make no through route", .a = 5, .b = 5, .before = "S1=40 a volno",
         .steps = {EntranceB}, .after = "S=40 a výstraha"},
        {.what = "S at PN stays", .a = 1, .b = 1, .before = "S=PN; S1=40 a volno", .steps = {EntranceB}},
        {.what = "S in a fault stays", .b = 1, .before = "S=Porucha", .steps = {EntranceB}},
        {.what = "S put back from Výstraha", .b = 3, .before = "S=Výstraha", .steps = {BackEntranceB}, .after = "S=Stůj"},
        {.what = "S put back from 40 a 40", .before = "S=40 a 40", .steps = {BackEntranceB}, .after = "S=Stůj"},
        {.what = "S put back from Volno", .before = "S=Volno", .steps = {BackEntranceB}, .after = "S=Stůj"},
        {.what = "S put back from 40 a volno", .before = "S=40 a volno", .steps = {BackEntranceB}, .after = "S=Stůj"},
        {.what = "S put back leaves PN", .before = "S=PN", .steps = {BackEntranceB}},
        {.what = "S put back leaves a fault", .before = "S=Porucha", .steps = {BackEntranceB}},

        // NavF (line C).
        {.what = "exit to C on track 3 is a 40 exit", .a = 3, .c = 3, .before = "L=40 a výstraha", .steps = {ExitC},
         .after = "L3=40 a volno; L=40 a 40"},
        {.what = "exit to C with no track", .steps = {ExitC}},
        {.what = "exit to C put back", .a = 2, .c = 2, .before = "L2=40 a volno; L=40 a 40", .steps = {BackExitC},
         .after = "L2=Stůj; L=40 a výstraha"},
        {.what = "FS cleared to track 3", .c = 3, .steps = {EntranceC}, .after = "FS=40 a výstraha"},
        {.what = "FS cleared through to S1", .a = 1, .c = 1, .before = "S1=40 a volno", .steps = {EntranceC},
         .after = "FS=40 a 40"},
        {.what = "FS: locks at rest make no through route", .before = "S2=40 a volno", .steps = {EntranceC},
         .after = "FS=40 a výstraha"},

        // NavD (line A): right clears the entrance L, left the exits.
        {.what = "L cleared", .a = 2, .steps = {EntranceA}, .after = "L=40 a výstraha"},
        {.what = "L cleared through to L2 towards B", .a = 2, .b = 2, .before = "L2=40 a volno", .steps = {EntranceA},
         .after = "L=40 a 40"},
        {.what = "L cleared after L3 towards B", .a = 3, .b = 3, .before = "L3=Volno", .steps = {EntranceA},
         .after = "L=40 a 40"},
        {.what = "L: L3 cleared towards C is no exit towards B", .a = 3, .b = 3, .before = "L3=40 a volno",
         .steps = {EntranceA}, .after = "L=40 a výstraha"},
        {.what = "L cleared through to L3 towards C", .a = 3, .c = 3, .before = "L3=40 a volno", .steps = {EntranceA},
         .after = "L=40 a 40"},
        {.what = "L: locks at rest make no through route", .before = "L1=40 a volno", .steps = {EntranceA},
         .after = "L=40 a výstraha"},
        {.what = "L put back", .before = "L=40 a 40", .steps = {BackEntranceA}, .after = "L=Stůj"},
        {.what = "L at PN stays", .before = "L=PN", .steps = {EntranceA, BackEntranceA}},
        {.what = "exit to A upgrades S and FS entering over its track", .a = 2, .b = 2, .before = "S=40 a výstraha",
         .steps = {ExitA}, .after = "S2=40 a volno; S=40 a 40"},
        {.what = "exit to A on track 3 upgrades S from Výstraha", .a = 3, .b = 3, .before = "S=Výstraha",
         .steps = {ExitA}, .after = "S3=40 a volno; S=40 a 40"},
        {.what = "exit to A upgrades FS", .a = 4, .c = 4, .before = "FS=40 a výstraha", .steps = {ExitA},
         .after = "S4=40 a volno; FS=40 a 40"},
        {.what = "exit to A put back", .a = 3, .b = 3, .c = 3, .before = "S3=40 a volno; S=40 a 40; FS=40 a 40",
         .steps = {BackExitA}, .after = "S3=Stůj; S=Výstraha; FS=40 a výstraha"},

        // An entrance announces an exit only while the exit shows proceed, in either order of the keys.
        {.what = "L3 towards B, then L, then L3 back", .a = 3, .b = 3, .steps = {ExitB, EntranceA, BackExitB},
         .after = "L=40 a výstraha"},
        {.what = "L, then L3 towards B, then L3 back", .a = 3, .b = 3, .steps = {EntranceA, ExitB, BackExitB},
         .after = "L=40 a výstraha"},
        {.what = "L, then L3 towards B", .a = 3, .b = 3, .steps = {EntranceA, ExitB}, .after = "L=40 a volno; L3=Volno"},
        {.what = "S3 towards A, then S, then S3 back", .a = 3, .b = 3, .steps = {ExitA, EntranceB, BackExitA},
         .after = "S=Výstraha"},
    };
    return t;
}

class SignalRules : public testing_support::ClockAloneTest {
protected:
    // Reads all eleven signals, not just those a case names, so that a rule touching a signal it
    // should leave alone is seen as well.
    static std::map<std::string, std::string> aspects() {
        std::map<std::string, std::string> m;
        for (const auto& [name, cell] : signalCells()) m[name] = (A1->*cell)->text();
        return m;
    }
};

// All the cases share one desk, so each writes the three locks and all eleven signals before its
// steps; nothing carries over from the case before, and the rows can be reordered freely.
TEST_F(SignalRules, EachStepOfEachKey) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // The locks are set before any step, since run() asks for the line's locked track as each
        // step begins.
        A1->CestaA->setValue(c.a);
        A1->CestaB->setValue(c.b);
        A1->CestaC->setValue(c.c);
        std::map<std::string, std::string> expected;
        // The expected map is built in layers: every signal at "Stůj", then the aspects from
        // before, then those from after. For the exit to B on track 2, L goes from "Stůj" to "40 a
        // výstraha" and at last to "40 a 40", L2 becomes "40 a volno", and the other nine stay at
        // "Stůj".
        for (const auto& [name, cell] : signalCells()) expected[name] = "Stůj";
        for (const auto& [name, aspect] : parse(c.before)) expected[name] = aspect;
        // The map is written to the desk while it still holds only the starting aspects. A
        // misspelt name in a row's before makes at() throw here instead of being passed over.
        for (const auto& [name, aspect] : expected) (A1->*signalCells().at(name))->setText(aspect);
        for (Action a : c.steps) run(a);
        // Laid over the map only after the steps have run. A misspelt name here adds a twelfth
        // entry, and the comparison fails.
        for (const auto& [name, aspect] : parse(c.after)) expected[name] = aspect;
        // Whole maps are compared, and a mismatch does not stop the loop, so one run reports every
        // failing case.
        EXPECT_EQ(aspects(), expected);
    }
}

// The office's departure lamp of a line is shown as its exit clears and put out as it returns,
// also with no track to clear.
TEST_F(SignalRules, TheDepartureLampsFollowTheExits) {
    // Pairs a line with its lamp as a pointer to a member of TA6, which is looked up through A6
    // when the lamp is tested.
    struct Lamp {
        Line line;
        forms::Image* layouts::TA6::*lamp;
    };
    for (Lamp l : {Lamp{Line::A, &layouts::TA6::OdjD}, Lamp{Line::B, &layouts::TA6::OdjK}, Lamp{Line::C, &layouts::TA6::OdjF}}) {
        forms::Image& lamp = *(A6->*l.lamp);
        // Track 0 is passed directly, without run() and the locks, so the lamp has to follow the
        // step itself and not a signal that clears.
        sig::clearExit(l.line, 0);
        EXPECT_TRUE(lamp.visible()) << lamp.name();
        // Follows the clearing in the same pass, so the lamp is tested going out after it has been
        // asked to show. Its name in the message tells which of the three lines failed.
        sig::returnExit(l.line, 0);
        EXPECT_FALSE(lamp.visible()) << lamp.name();
    }
}

}  // namespace
