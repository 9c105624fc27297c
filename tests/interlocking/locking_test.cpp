// The locking of both lever frames, row by row, through the player's presses and drags on the
// real handlers: each case is a frame written in one line, a lever pressed or a key dragged, and
// whether it moved.
#include "support/boxes.h"

namespace {

using interlocking::KeyKind;
using testing_support::Left;
using testing_support::Neutral;
using testing_support::Right;
using testing_support::St1;
using testing_support::St2;

class Locking : public testing_support::AtTheBoxes {
protected:
    struct LeverCase {
        const char* frame;
        int lever;
        bool moves;
    };
    // Each lever pressed and let go in its frame: it moves to its other end, or stays.
    void pressEach(core::Box b, std::span<const LeverCase> cases) {
        for (const LeverCase& c : cases) {
            setFrame(b, c.frame);
            const core::Lever before = core::leverState(b, c.lever);
            const std::string handle = (b == St1 ? "A7.Paka" : "A8.Paka") + std::to_string(c.lever) + "b";
            reach(b, handle);
            h.click(handle);
            const bool moved = core::leverState(b, c.lever) != before;
            EXPECT_EQ(moved, c.moves) << "lever " << c.lever << " in " << c.frame;
        }
    }
    struct KeyCase {
        const char* frame;
        KeyKind kind;
        int key;
        int dx;          // the drag, from the key's middle
        char expected;   // where the key stands after it: '0', 'L', 'R'
    };
    void dragEach(core::Box b, std::span<const KeyCase> cases) {
        for (const KeyCase& c : cases) {
            setFrame(b, c.frame);
            dragKeyBy(b, c.kind, c.key, c.dx);
            const interlocking::FrameState s = interlocking::readFrame(b);
            const char at = testing_support::keyLetter(c.kind == KeyKind::Route ? s.route(c.key) : s.shunting(c.key));
            EXPECT_EQ(at, c.expected) << (c.kind == KeyKind::Route ? "route" : "shunting") << " key " << c.key << " by " << c.dx
                                      << " in " << c.frame;
        }
    }
};

// St.2's levers: for each row a frame where it holds, and one for each of its conditions broken.
TEST_F(Locking, St2Levers) {
    const LeverCase cases[] = {
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 1, true},
        {"NNNNR NNNNN NNNNN NNN | 000000 | 0000", 1, false},   // lever 5 reversed
        {"NNNNN NNNNN NNNNN NNN | 00L000 | 0000", 1, false},   // key 3 turned
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 2, true},    // lock pair 3/4 both normal
        {"NNRNN NNNNN NNNNN NNN | 000000 | 0000", 2, false},   // 3 reversed: both up
        {"NNNRN NNNNN NNNNN NNN | 000000 | 0000", 2, false},   // 4 reversed: both down
        {"NNRRN NNNNN NNNNN NNN | 000000 | 0000", 2, true},    // both reversed: heights differ again
        {"NNHNN NNNNN NNNNN NNN | 000000 | 0000", 2, true},    // 3 held: heights differ
        {"NNNNN NNNNN NNNNN NNN | 0000R0 | 0000", 2, false},   // key 5 turned
        {"NRNNN NNNNN NNNNN NNN | 000000 | 0000", 3, true},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 3, false},   // lever 2 normal
        {"NRNNN NNNNN NNNNN NNN | 0R0000 | 0000", 3, false},   // key 2 turned
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 4, true},
        {"NRNNN NNNNN NNNNN NNN | 000000 | 0000", 4, false},
        {"NNNNN NNNNN NNNNN NNN | 00L000 | 0000", 4, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 5, true},
        {"RNNNN NNNNN NNNNN NNN | 000000 | 0000", 5, false},
        {"NNNNN NNNNN NNNNN NNN | 00000L | 0000", 5, false},
        {"RRRRR NRRRR RRRRR RRR | RLLRLL | RRRR", 6, true},    // always free
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 7, true},
        {"NNNNN NNNNN NNNNN NNN | R00000 | 0000", 7, false},
        {"NNNNN NNNNN NNNNN NNN | 00L000 | 0000", 7, false},
        {"NNNNN NNNNN RNNNN NNN | 000000 | 0000", 8, true},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 8, false},   // lever 11 normal
        {"NNNNN NNNNN RNNNN NNN | 0L0000 | 0000", 8, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 9, true},
        {"NNNNN NNNNN RNNNN NNN | 000000 | 0000", 9, false},
        {"NNNNN NNNNN NNNNN NNN | 000R00 | 0000", 9, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 10, true},
        {"NNNNN NNNNN NRNNN NNN | 000000 | 0000", 10, false},  // lever 12 reversed: pair 12/13 level
        {"NNNNN NNNNN NNNNN NNN | R00000 | 0000", 10, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 11, true},
        {"NNNNN NNRNN NNNNN NNN | 000000 | 0000", 11, false},
        {"NNNNN NNRRN NNNNN NNN | 000000 | 0000", 11, true},
        {"NNNNN NNNNR NNNNR NNN | 000000 | 0000", 12, true},
        {"NNNNN NNNNR NNNNN NNN | 000000 | 0000", 12, false},  // lever 15 normal
        {"NNNNN NNNNR NNNNR NNN | 00000L | 0000", 12, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 13, true},
        {"NNNNN NNNNN NNNNR NNN | 000000 | 0000", 13, false},
        {"NNNNN NNNNN NNNNN NNN | 0000L0 | 0000", 13, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 14, true},
        {"NNNNN NNNNN NNNNN RNN | 000000 | 0000", 14, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 15, true},
        {"NNNNN NNNNN NNRNN NNN | 000000 | 0000", 15, false},
        {"NNNNN NNNNN NNNNN NNN | 0R0000 | 0000", 15, false},
        {"NNNNN NNNNN NNNRN NNN | 000000 | 0000", 16, true},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 16, false},  // lever 14 normal
        {"NNNNN NNNNN NNNRN NNN | 000R00 | 0000", 16, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 17, true},
        {"NNNNN NNNNN NNNRN NNN | 000000 | 0000", 17, false},
        {"NNNNN NNNNN NNNNN NNN | 0000R0 | 0000", 17, false},
        {"NNNNN NNNNN NNNNN NNN | 000000 | 0000", 18, true},
        {"NNNNN NNNNN NNNNN NNN | 0R0000 | 0000", 18, true},    // route to track 1: lever "12" free
        {"NNNNN NNNNN NNNNN NNN | 0L0000 | 0000", 18, false},   // route to track 2
        {"NNNNN NNNNN NNNNN NNN | 0000R0 | 0000", 18, true},
        {"NNNNN NNNNN NNNNN NNN | 0000L0 | 0000", 18, false},
        {"NNNNN NNNNN NNNNN NNN | R00000 | 0000", 18, false},
        {"NNNNN NNNNN NNNNN NNN | 000R00 | 0000", 18, false},
    };
    pressEach(St2, cases);
}

TEST_F(Locking, St1Levers) {
    const LeverCase cases[] = {
        {"RRRRR RRRRR RRRR | RLL | LLR", 1, true},  // always free
        {"NNNNN NNNNN NNNN | 000 | 000", 2, true},
        {"NNNRN NNNNN NNNN | 000 | 000", 2, false},  // lever 4 reversed: pair 4/5 level
        {"NNNNN NNNNN NNNN | 000 | 000", 3, true},
        {"NNNNN NNNNN NNNN | 00L | 000", 3, false},
        {"NNNNN NNNNN NNNN | 0R0 | 000", 4, true},   // key 2 right (route to track 1) leaves it free
        {"NNNNN NNNNN NNNN | 0L0 | 000", 4, false},
        {"NRNNN NNNNN NNNN | 000 | 000", 4, false},
        {"NRNNN NNNNN NNNN | 000 | 000", 5, true},
        {"NNNNN NNNNN NNNN | 000 | 000", 5, false},
        {"NRNNN NNNNN NNNN | R00 | 000", 5, false},
        {"NNNNN NRNNN NNNN | 000 | 000", 6, true},
        {"NNNNN NNNNN NNNN | 000 | 000", 6, false},  // "Vk 2" only after "3"
        {"NNNNN NNNNN NNNN | 000 | 000", 7, true},
        {"NNNNN RRNNN NNNN | 000 | 000", 7, false},  // "3" held reversed by "Vk 2"
        {"NNNNN NNRNN NNNN | 000 | 000", 7, false},
        {"NNNNN NNNNN NNNN | 0L0 | 000", 7, false},
        {"NNNNN NNNNN NNNN | 000 | 000", 8, true},
        {"NNNNN NRNNN NNNN | 000 | 000", 8, false},
        {"NNNNN NNNNN NNNN | 00L | 000", 8, false},
        {"NNNNN NNNNN NNNN | 000 | 000", 9, true},
        {"NNNNN NNNNR NNNN | 000 | 000", 9, false},
        {"NNNNN NNNRN NNNN | 000 | 000", 10, true},
        {"NNNNN NNNNN NNNN | 000 | 000", 10, false},
        {"NNNNN NNNRN NNNN | 0R0 | 000", 10, true},
        {"NNNNN NNNRN NNNN | 0L0 | 000", 10, false},
        {"NNNNN NNNRN NNNN | R00 | 000", 10, false},
        {"NNNNN NNNNN NNNN | 0L0 | 000", 11, true},
        {"NNNNN NNNNN NNNN | 0R0 | 000", 11, false},  // locked by key 2 turned right only
        {"NNNNN NNNRN NNNN | 000 | 000", 11, false},
        {"NNNNN NNNNN NNNN | 000 | 000", 12, true},
        {"NNNNN NNNNN NNRN | 000 | 000", 12, false},
        {"NNNNN NNNNN NRNN | 000 | 000", 13, true},
        {"NNNNN NNNNN NRNN | 00L | 000", 13, false},
        {"NNNNN NNNNN NNNN | 000 | 000", 13, false},
        {"NNNNN NNNNN NNNN | 000 | 000", 14, true},
        {"NNNNN NNNNN NRNN | 000 | 000", 14, false},
        {"NNNNN NNNNN NNNN | R00 | 000", 14, false},
    };
    pressEach(St1, cases);
}

// The route keys: each position turns from neutral when its levers stand right and the shunting
// keys it names are at neutral; a drag towards no position does nothing; a turned key returns
// only once its line's route lock is released.
TEST_F(Locking, St2RouteKeys) {
    constexpr auto R = KeyKind::Route;
    const KeyCase cases[] = {
        {"NRRNN NNRNN RNNRN RNN | 000000 | 0000", R, 1, 21, 'R'},
        {"NRRNN NNRNN RNNRN RNN | 000000 | 0000", R, 1, -21, '0'},  // key 1 has no left position
        {"NRRNN NNRNN RNNRN RNN | 000000 | 00R0", R, 1, 21, '0'},   // shunting key 3 turned
        {"NRRNN NNRNN RNNRN RNR | 000000 | 0000", R, 1, 21, '0'},   // lever 18 reversed
        {"NNRNN NNRNN RNNNN NRN | 000000 | 0000", R, 2, 21, 'R'},  // track 1
        {"NNRNN NNRNN RNNNN RNR | 000000 | 0000", R, 2, -21, 'L'},  // track 2
        {"NNRNN NNRNN RNNNN RNN | 000000 | 0000", R, 2, -21, '0'},  // lever 18 normal
        {"NNRNN NNRNN RNNNN NRN | 000000 | R000", R, 2, 21, '0'},  // every drag ignored while Se1 is turned
        {"RNNRN NNNRN NNRNN NNN | 000000 | 0000", R, 3, -21, 'L'},
        {"RNNRN NNNRN NNRNN NNN | 000000 | 0000", R, 3, 21, '0'},
        {"RNNRN NNNRN NNRNN NNN | 000000 | 00R0", R, 3, -21, '0'},
        {"NNNNN NNNRN NNRNN RNN | 000000 | 0000", R, 4, 21, 'R'},
        {"NNNNN NNNRN NNRNN RNN | 000000 | 0R00", R, 4, 21, '0'},
        {"NNNNN NNNRN NNRNN NRN | 000000 | 0000", R, 5, 21, 'R'},
        {"NNNNN NNNRN NNRNN RNR | 000000 | 0000", R, 5, -21, 'L'},
        {"NNNNN NNNRN NNRNN NRN | 000000 | 00R0", R, 5, 21, 'R'},   // only Se1 and Se2 bar key 5
        {"NNNNN NNNRN NNRNN NRN | 000000 | 0R00", R, 5, 21, '0'},
        {"NNNNR NNNNN NRNNN NNN | 000000 | 0000", R, 6, -21, 'L'},
        {"NNNNR NNNNR RRNNR NNN | 000000 | 0000", R, 6, -21, 'L'},  // lever 11 reversed too: key 6 turns
        {"NRNNR NNNNN NRNNN NNN | 000000 | 0000", R, 6, -21, '0'},
        {"NNNNR NNNNN NRNNN NNN | 000000 | 000R", R, 6, -21, 'L'},  // Se4 bars nothing
        // Returning: with the route lock released (1, as at creation).
        {"NNRNN NNRNN RNNNN NRN | 0R0000 | 0000", R, 2, -21, '0'},
        {"NNRNN NNRNN RNNNN NRN | 0R0000 | 0000", R, 2, 21, 'R'},
        {"RNNRN NNNRN NNRNN NNN | 00L000 | 0000", R, 3, 21, '0'},
    };
    dragEach(St2, cases);
}

TEST_F(Locking, St1RouteKeys) {
    constexpr auto R = KeyKind::Route;
    const KeyCase cases[] = {
        {"NNRNR NNNNR NNNR | 000 | 000", R, 1, 21, 'R'},
        {"NNRNR NNNNR NNNR | 000 | 0L0", R, 1, 21, '0'},
        {"NNRNR NRNNR NNNR | 000 | 000", R, 1, 21, '0'},  // lever 7 reversed
        {"NNNNN NNNNN RNNR | 000 | 000", R, 2, 21, 'R'},  // track 1
        {"NNNRN NNNNR NNNR | 000 | 000", R, 2, -21, 'L'},  // track 2
        {"NNNNN NNNNN RNNR | 000 | 00R", R, 2, 21, '0'},  // every drag ignored while Se3 is turned
        {"NNNNN NNNNN RNNR | 000 | L00", R, 2, 21, 'R'},  // Se1 bars nothing
        {"NNNNN NNRNN NNRN | 000 | 000", R, 3, -21, 'L'},
        {"NNNNN NNRNN NNRN | 000 | 000", R, 3, 21, '0'},   // key 3 has no right position
        {"NNNNN NNRNN NNRN | 000 | 0L0", R, 3, -21, '0'},
    };
    dragEach(St1, cases);
}

// The shunting keys: "Posun dovolen" written where the cell reads what the key replaces.
TEST_F(Locking, ShuntingKeysWriteTheirSignalsAspect) {
    constexpr auto S = KeyKind::Shunting;
    const char* normal2 = "NNNNN NNNNN NNNNN NNN | 000000 | 0000";
    struct Case {
        core::Box box;
        const char* frame;
        int key;
        int dx;
        char expected;
        forms::Edit* cell;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {St2, normal2, 1, 21, 'R', A1->C22, "Stůj", "Posun dovolen"},
        {St2, normal2, 1, -21, 'L', A1->C28, "Stůj", "Posun dovolen"},
        {St2, "NNNNN NNNNN NNNNN NNN | 000000 | R000", 1, -21, '0', A1->C22, "Posun dovolen", "Stůj"},
        {St2, "NNNNN NNNNN NNNNN NNN | 0R0000 | 0000", 1, 21, '0', A1->C22, "Stůj", "Stůj"},   // route key 2 turned
        {St2, "NNNNN NNNNN NNNNN NNN | 00L000 | 0000", 1, 21, 'R', A1->C22, "Stůj", "Posun dovolen"},  // key 3 does not bar it
        {St2, normal2, 2, 21, 'R', A1->C19, "Stůj", "Posun dovolen"},
        {St2, normal2, 2, -21, '0', A1->C19, "Stůj", "Stůj"},
        {St2, "NNNNN NNNNN NNNNN NNN | 00L000 | 0000", 2, 21, 'R', A1->C19, "Stůj", "Posun dovolen"},
        {St2, "NNNNN NNNNN NNNNN NNN | 00000L | 0000", 2, 21, '0', A1->C19, "Stůj", "Stůj"},
        {St2, "NNNNN NNNNN NNNNN NNN | 00L000 | 0000", 3, 21, '0', A1->C25, "Stůj", "Stůj"},
        {St2, "NNNNN NNNNN NNNNN NNN | 000R00 | 0000", 3, 21, 'R', A1->C25, "Stůj", "Posun dovolen"},
        {St2, "NNNNN NNNNN NNNNN NNN | 00L000 | 00R0", 3, -21, '0', A1->C25, "Posun dovolen", "Stůj"},  // returns without condition
        {St2, normal2, 4, 21, 'R', A1->C16, "Posun zakázán", "Posun dovolen"},
        {St2, normal2, 4, 21, 'R', A1->C16, "Porucha", "Porucha"},                  // a fault stays
        {St2, "NNNNN NNNNN NNNNN NNN | 000000 | 000R", 4, -21, '0', A1->C16, "Porucha", "Porucha"},
        {St1, "NNNNN NNNNN NNNN | 000 | 000", 1, -21, 'L', A1->C40, "Stůj", "Posun dovolen"},
        {St1, "NNNNN NNNNN NNNN | 000 | 000", 1, 21, '0', A1->C40, "Stůj", "Stůj"},
        {St1, "NNNNN NNNNN NNNN | 0L0 | 000", 1, -21, 'L', A1->C40, "Stůj", "Posun dovolen"},
        {St1, "NNNNN NNNNN NNNN | R00 | 000", 1, -21, '0', A1->C40, "Stůj", "Stůj"},
        {St1, "NNNNN NNNNN NNNN | 00L | 000", 2, -21, '0', A1->C34, "Stůj", "Stůj"},
        {St1, "NNNNN NNNNN NNNN | 00L | 0L0", 2, 21, '0', A1->C34, "Posun dovolen", "Stůj"},
        {St1, "NNNNN NNNNN NNNN | 000 | 000", 3, 21, 'R', A1->C37, "Stůj", "Posun dovolen"},
        {St1, "NNNNN NNNNN NNNN | 000 | 000", 3, -21, 'L', A1->C31, "Stůj", "Posun dovolen"},
        {St1, "NNNNN NNNNN NNNN | 0R0 | 00R", 3, -21, 'R', A1->C37, "Posun dovolen", "Posun dovolen"},  // ignored
    };
    for (const Case& c : cases) {
        setFrame(c.box, c.frame);
        c.cell->setText(c.before);
        dragKeyBy(c.box, S, c.key, c.dx);
        const interlocking::FrameState s = interlocking::readFrame(c.box);
        EXPECT_EQ(testing_support::keyLetter(s.shunting(c.key)), c.expected) << "key " << c.key << " by " << c.dx << " in " << c.frame;
        EXPECT_EQ(c.cell->text(), c.after) << "key " << c.key << " by " << c.dx << " in " << c.frame;
    }
    EXPECT_TRUE(h.sounds().empty());  // shunting keys make no sound
}

}  // namespace
