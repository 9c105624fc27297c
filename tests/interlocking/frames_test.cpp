// The lever frames worked by the player: a lever's throw from press to release with its stuck
// counter, a key's drag with its threshold and shared reference, the route keys' return under the
// route lock, the routes of the boxes' own typical paragraphs played lever by lever, and for every
// route key position: its levers thrown from the normal frame, the key turned, the route read, and
// its levers then held by the key.
#include <deque>
#include <map>

#include "support/boxes.h"

namespace {

using core::Lever;
using interlocking::KeyKind;
using testing_support::Left;
using testing_support::Neutral;
using testing_support::Right;
using testing_support::St1;
using testing_support::St2;
using testing_support::frameText;

class Frames : public testing_support::AtTheBoxes {};

TEST_F(Frames, APressHoldsTheLeverAndItsReleaseCompletesTheThrow) {
    holdLever(St2, 2);
    EXPECT_EQ(frame(St2), "NHNNN NNNNN NNNNN NNN | 000000 | 0000");
    EXPECT_EQ(A8->Paka2b->top(), A8->Paka2c->top() + 124);
    EXPECT_EQ(A8->Paka2b->picture(), A3->PakaSL->picture());
    EXPECT_EQ(A8->Paka2c->picture(), A3->Paka2->picture());
    EXPECT_FALSE(A8->Paka2d->visible());
    EXPECT_EQ(interlocking::throwDirection(), 1);
    letGo();
    EXPECT_EQ(frame(St2), "NRNNN NNNNN NNNNN NNN | 000000 | 0000");
    EXPECT_EQ(A8->Paka2b->top(), A8->Paka2c->top() - 291);
    EXPECT_EQ(A8->Paka2b->picture(), A3->PakaHL->picture());
    EXPECT_EQ(A8->Paka2d->top(), A8->Paka2c->top() - 126);
    EXPECT_TRUE(A8->Paka2d->visible());
    EXPECT_EQ(interlocking::throwDirection(), 0);
    // A second handle of a pair, from its normal (up) end.
    holdLever(St2, 9);
    EXPECT_EQ(A8->Paka9b->picture(), A3->PakaSP->picture());
    EXPECT_EQ(A8->Paka8c->picture(), A3->Paka7->picture());
    letGo();
    EXPECT_EQ(A8->Paka9b->top(), A8->Paka8c->top() + 147);
    EXPECT_EQ(A8->Paka9b->picture(), A3->PakaDP->picture());
    EXPECT_EQ(A8->Paka8c->picture(), A3->Paka8->picture());
    // A handle found held (by a signalman's hand, between the player's events) goes to its normal
    // end.
    core::setLever(St2, 5, Lever::Held);
    pressAndLetGo(St2, 5);
    EXPECT_EQ(core::leverState(St2, 5), Lever::Normal);
    EXPECT_TRUE(h.sounds().empty());  // levers make no sound
}

// The tick reads the routes from the levers: a held deciding lever keeps A1.KolejB as it was, while
// St.2's lever 11 held makes A1.KolejC 0.
TEST_F(Frames, AHeldLeverKeepsTheRouteOrClearsLineC) {
    EXPECT_EQ(routeOf('B'), 3);
    EXPECT_EQ(routeOf('C'), 1);
    holdLever(St2, 2);
    tick(2);
    EXPECT_EQ(A1->KolejB->value(), 3);
    letGo();
    tick();
    EXPECT_EQ(A1->KolejB->value(), 0);  // lever 2 reversed, lever 11 normal
    holdLever(St2, 11);
    tick();
    EXPECT_EQ(A1->KolejC->value(), 0);
    letGo();
    EXPECT_EQ(routeOf('C'), 0);
}

TEST_F(Frames, AStuckLeverSpringsBackAndItsCounterFalls) {
    struct Case {
        int64_t counter;
        Lever after;
        int64_t left;
    };
    const Case cases[] = {{50, Lever::Normal, 45}, {45, Lever::Reversed, 40}, {100, Lever::Reversed, 95}, {3, Lever::Normal, 3}};
    for (const Case& c : cases) {
        A1->PakaB5->setValue(c.counter);
        const Lever before = core::leverState(St2, 5);
        pressAndLetGo(St2, 5);
        EXPECT_EQ(core::leverState(St2, 5), c.after) << "from " << c.counter;
        EXPECT_EQ(A1->PakaB5->value(), c.left) << "from " << c.counter;
        EXPECT_NE(before, Lever::Held);
    }
    // A refused press: its release changes nothing, the counter stays.
    setFrame(St2, "NNRNN NNNNN NNNNN NNN | 000000 | 0000");
    A1->PakaB2->setValue(60);
    pressAndLetGo(St2, 2);
    EXPECT_EQ(core::leverState(St2, 2), Lever::Normal);
    EXPECT_EQ(A1->PakaB2->value(), 60);
    // St.1 has its own counters.
    A1->PakaA1->setValue(50);
    pressAndLetGo(St1, 1);
    EXPECT_EQ(core::leverState(St1, 1), Lever::Normal);
    EXPECT_EQ(A1->PakaA1->value(), 45);
}

// A drag by exactly the threshold does not turn a key, one pixel more does; after a refused drag
// the reference stands at the pointer, so the next attempt needs the threshold again from there.
TEST_F(Frames, AKeyTurnsOnlyPastItsThresholdFromTheSharedReference) {
    setFrame(St2, "RNNRN NNNRN NNRNN NNN | 000000 | 0000");
    dragKeyBy(St2, KeyKind::Route, 3, -20);
    EXPECT_EQ(frame(St2), "RNNRN NNNRN NNRNN NNN | 000000 | 0000");
    dragKeyBy(St2, KeyKind::Route, 3, -21);
    EXPECT_EQ(frame(St2), "RNNRN NNNRN NNRNN NNN | 00L000 | 0000");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"play Zavernik.wav"});
    turnKey(St2, 3, Neutral);
    // A threshold of the state window, edited: key 3's own.
    A1->Zavernik23->setValue(40);
    dragKeyBy(St2, KeyKind::Route, 3, -40);
    EXPECT_EQ(frame(St2), "RNNRN NNNRN NNRNN NNN | 000000 | 0000");
    // Under one press: a refused move past the threshold (towards no position) moves the reference
    // with the pointer; the way back needs 41 px from there.
    reach(St2, "A8.Zavernik3");
    h.drag("A8.Zavernik3", {{45, 0}, {5, 0}});
    EXPECT_EQ(frame(St2), "RNNRN NNNRN NNRNN NNN | 000000 | 0000");
    h.drag("A8.Zavernik3", {{45, 0}, {4, 0}});
    EXPECT_EQ(frame(St2), "RNNRN NNNRN NNRNN NNN | 00L000 | 0000");
    EXPECT_EQ(interlocking::keyDrag(St2).reference(), 9 + 4);  // the pointer on the neutral key
    // The keys of one box share the reference: a press on another key moves it, St.1's keep theirs.
    reach(St2, "A8.Se2");
    h.mouseDown("A8.Se2", 3, 20);
    EXPECT_EQ(interlocking::keyDrag(St2).reference(), 3);
    EXPECT_EQ(interlocking::keyDrag(St1).reference(), 0);
    h.mouseUp("A8.Se2", 3, 20);
}

// A route key returns to neutral only with its line's route lock released, and then hides the
// label of its route's track; each turn and return sounds.
TEST_F(Frames, ARouteKeyReturnsOnlyWithTheRouteLockReleased) {
    setFrame(St2, "NRRNN NNRNN RNNRN RNN | 000000 | 0000");
    turnKey(St2, 1, Right);
    A8->CisloK4->setVisible(true);
    for (int64_t lock : {5, 4, 3, 2}) {
        A1->ZavKSt->setValue(lock);
        dragKeyBy(St2, KeyKind::Route, 1, -21);
        EXPECT_EQ(frame(St2), "NRRNN NNRNN RNNRN RNN | R00000 | 0000") << lock;
    }
    A1->ZavFSt->setValue(5);  // line C's lock does not hold a key of line B
    A1->ZavKSt->setValue(1);
    h.clearSounds();
    turnKey(St2, 1, Neutral);
    EXPECT_FALSE(A8->CisloK4->visible());
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"play Zavernik.wav"});
    // St.1's keys under line A's lock.
    setFrame(St1, "NNNNN NNRNN NNRN | 000 | 000");
    turnKey(St1, 3, Left);
    A7->CisloD3->setVisible(true);
    A1->ZavDSt->setValue(5);
    dragKeyBy(St1, KeyKind::Route, 3, 21);
    EXPECT_EQ(frame(St1), "NNNNN NNRNN NNRN | 00L | 000");
    A1->ZavDSt->setValue(1);
    turnKey(St1, 3, Neutral);
    EXPECT_FALSE(A7->CisloD3->visible());
}

// St.2's shunting key 1 has two positions: dragged right it writes only L2; dragged back left it
// returns (restoring "Stůj"); only a second drag to the left turns it for L4.
TEST_F(Frames, AShuntingKeyStopsAtNeutralOnItsWayAcross) {
    shuntingKey(St2, 1, Right);
    EXPECT_EQ(A1->C22->text(), "Posun dovolen");
    EXPECT_EQ(A1->C28->text(), "Stůj");
    EXPECT_EQ(A1->C23->color(), forms::colors::White);
    dragKeyBy(St2, KeyKind::Shunting, 1, -21);
    EXPECT_EQ(frame(St2), "NNNNN NNNNN NNNNN NNN | 000000 | 0000");
    EXPECT_EQ(A1->C22->text(), "Stůj");
    EXPECT_EQ(A1->C28->text(), "Stůj");
    shuntingKey(St2, 1, Left);
    EXPECT_EQ(A1->C28->text(), "Posun dovolen");
    EXPECT_EQ(A1->C22->text(), "Stůj");
    // While a shunting key 1 to 3 is turned, route key 2 can be neither turned nor returned; the
    // locking keeps the player from reaching a turned key 2 with them (they refuse to turn then).
    setFrame(St2, "NNRNN NNRNN RNNNN NRN | 0R0000 | 0000");
    dragKeyBy(St2, KeyKind::Shunting, 1, 21);
    dragKeyBy(St2, KeyKind::Shunting, 2, 21);
    dragKeyBy(St2, KeyKind::Shunting, 3, 21);
    EXPECT_EQ(frame(St2), "NNRNN NNRNN RNNNN NRN | 0R0000 | 0000");
    setFrame(St2, "NNRNN NNRNN RNNNN NRN | 0R0000 | 00R0");
    dragKeyBy(St2, KeyKind::Route, 2, -21);
    EXPECT_EQ(frame(St2), "NNRNN NNRNN RNNNN NRN | 0R0000 | 00R0");
}

// The routes of the boxes' typical paragraphs, lever by lever.
TEST_F(Frames, TheTypicalRoutesSetAndReleaseLeverByLever) {
    // St.2, from line B into track 1: "18" and its lock, "15a" and its lock, "14" left normal and
    // its lock reversed, route key 2 to the right.
    pull(St2, 2);
    pull(St2, 3);
    pull(St2, 11);
    pull(St2, 8);
    pull(St2, 17);
    turnKey(St2, 2, Right);
    EXPECT_EQ(frame(St2), "NRRNN NNRNN RNNNN NRN | 0R0000 | 0000");
    EXPECT_EQ(routeOf('B'), 1);
    for (int held : {2, 3, 7, 8, 10, 11, 15, 17}) assertLocked(St2, held);
    A1->ZavKSt->setValue(5);  // locked and released again by the block instruments
    A1->ZavKSt->setValue(1);
    turnKey(St2, 2, Neutral);
    putBack(St2, 17);
    putBack(St2, 8);
    putBack(St2, 11);
    putBack(St2, 3);
    putBack(St2, 2);
    EXPECT_EQ(frame(St2), "NNNNN NNNNN NNNNN NNN | 000000 | 0000");
    // St.1, from line A into track 3: "1" and then its lock " Z   1"; "3" left normal and its lock
    // " Z   3" reversed; route key 3 to the left.
    pull(St1, 12);
    pull(St1, 13);
    pull(St1, 8);
    turnKey(St1, 3, Left);
    EXPECT_EQ(frame(St1), "NNNNN NNRNN NRRN | 00L | 000");
    EXPECT_EQ(routeOf('A'), 3);
    turnKey(St1, 3, Neutral);
    putBack(St1, 8);
    putBack(St1, 13);
    putBack(St1, 12);
    // St.1's track 5 has no key: "1", "3" and then "Vk 2", which then holds "3".
    assertLocked(St1, 6);
    pull(St1, 12);
    pull(St1, 7);
    pull(St1, 6);
    EXPECT_EQ(routeOf('A'), 5);
    assertLocked(St1, 7);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// Every route key position: from the normal frame, the levers its conditions name are thrown by the
// player (each lock lever after the points lever it holds, found by a search over the throws the
// locking allows), the key turns, the levers read its track, and the key then holds every lever it
// names.
TEST_F(Frames, EveryRouteKeyPositionSetsItsTrackAndHoldsItsLevers) {
    for (core::Box b : {St1, St2}) {
        const interlocking::Locking& l = interlocking::locking(b);
        const int levers = int(core::levers(b).size());
        for (const interlocking::RoutePosition& p : l.routes) {
            SCOPED_TRACE(std::string(b == St1 ? "St.1" : "St.2") + " key " + std::to_string(p.key) + " for track " + std::to_string(p.track));
            const interlocking::FrameState start = interlocking::readFrame(b);
            // The shortest sequence of lever throws to a frame where the key may turn.
            std::map<uint32_t, std::pair<uint32_t, int>> from;  // frame's reversed levers -> (before, lever)
            std::deque<uint32_t> todo{0};
            from[0] = {0, 0};
            uint32_t found = UINT32_MAX;
            auto stateOf = [&](uint32_t reversed) {
                interlocking::FrameState s = start;
                for (int n = 1; n <= levers; ++n)
                    s.setHandle(n, core::offsetOf(core::lever(b, n), (reversed >> n) & 1 ? Lever::Reversed : Lever::Normal));
                return s;
            };
            while (!todo.empty() && found == UINT32_MAX) {
                const uint32_t r = todo.front();
                todo.pop_front();
                const interlocking::FrameState s = stateOf(r);
                if (interlocking::holds(p.when, s)) found = r;
                for (int n = 1; n <= levers && found == UINT32_MAX; ++n) {
                    const uint32_t next = r ^ (1u << n);
                    if (interlocking::holds(l.leverNeeds(n), s) && from.emplace(next, std::pair{r, n}).second) todo.push_back(next);
                }
            }
            ASSERT_NE(found, UINT32_MAX);
            std::vector<int> throws;
            for (uint32_t r = found; r != 0; r = from[r].first) throws.insert(throws.begin(), from[r].second);
            for (int n : throws) ((stateOf(0).lever(n) == Lever::Normal) == (((found >> n) & 1) != 0) ? pull(b, n) : putBack(b, n));
            turnKey(b, p.key, p.position);
            EXPECT_EQ(routeOf(core::line(p.line).letter), p.track) << frame(b);
            for (int n = 1; n <= levers; ++n)
                if (p.when.normal.has(n) || p.when.reversed.has(n)) assertLocked(b, n);
            turnKey(b, p.key, Neutral);
            for (auto it = throws.rbegin(); it != throws.rend(); ++it)
                core::leverState(b, *it) == Lever::Reversed ? putBack(b, *it) : pull(b, *it);
            EXPECT_EQ(frameText(interlocking::readFrame(b)), frameText(start));
        }
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

}  // namespace
