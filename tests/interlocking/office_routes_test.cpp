// The office's route knobs and direction locks: knobs stepped by a drag, crossing each other only
// through the middle, locks turned for an arrival or a departure onto the knob's track with the
// conflicts between the lines' locks, and the direction cells they write.
#include "office_fixture.h"

namespace {

using testing_support::Arrival;
using testing_support::Departure;

class OfficeRoutes : public testing_support::OfficeDesk {
protected:
    // A knob's place from A6.Blok.Top.
    static int knob(char pair) { return (pair == 'A' ? A6->KnoflikA : pair == 'B' ? A6->KnoflikB : A6->KnoflikC)->top() - b(); }
    static void putKnob(char pair, int at) {
        (pair == 'A' ? A6->KnoflikA : pair == 'B' ? A6->KnoflikB : A6->KnoflikC)->setTop(b() + at);
    }
    // A knob pressed at its middle and the pointer moved to each offset in turn (the screen's
    // points, so a knob that steps sees the pointer shift), then released.
    void dragKnob(char pair, std::vector<int> dys) {
        const std::string name = std::string("Knoflik") + pair;
        lookAt(name);
        std::vector<forms::headless::Harness::Move> moves;
        for (int dy : dys) moves.push_back({.dx = 0, .dy = dy});
        h.drag("A6." + name, moves);
    }
    void dragLock(char pair, std::vector<int> dxs) {
        const std::string name = std::string("Zavernik") + pair;
        lookAt(name);
        std::vector<forms::headless::Harness::Move> moves;
        for (int dx : dxs) moves.push_back({.dx = dx, .dy = 0});
        h.drag("A6." + name, moves);
    }
    static int lockLeft(char pair) {
        return (pair == 'A' ? A6->ZavernikA : pair == 'B' ? A6->ZavernikB : A6->ZavernikC)->left() - L();
    }
};

TEST_F(OfficeRoutes, AtTheStartNoLockCanBeTurned) {
    for (char line : {'A', 'B', 'C'}) {
        lockDirection(line, Arrival);
        lockDirection(line, Departure);
    }
    EXPECT_EQ(lockLeft('A'), 269);
    EXPECT_EQ(lockLeft('B'), 1115);
    EXPECT_EQ(lockLeft('C'), 1576);
    EXPECT_TRUE(heard().empty());
}

// 3 px move a knob nowhere, 4 px a step; the knob moves under the pointer, so a further step
// needs the pointer 4 px beyond where the last step left the reference.
TEST_F(OfficeRoutes, AKnobStepsByFourPixels) {
    dragKnob('A', {3});
    EXPECT_EQ(knob('A'), 785);
    dragKnob('A', {4});
    EXPECT_EQ(knob('A'), 789);
    dragKnob('A', {-4});
    EXPECT_EQ(knob('A'), 785);
    // Track 1 is two steps from the middle: the second comes with the pointer 8 px on, since the
    // knob took the first 4 px with it.
    dragKnob('A', {4, 8});
    EXPECT_EQ(knob('A'), 789);
    dragKnob('A', {-4});
    dragKnob('A', {4, 8, 12});
    EXPECT_EQ(knob('A'), 793);
    EXPECT_TRUE(heard().empty());  // the knobs are silent
}

// Without the track-5 options the highest place is track 3; a knob driven against its limit keeps
// its reference, so the pointer must come back past it before the knob moves the other way.
TEST_F(OfficeRoutes, TheUpperLimitAndTheTrack5Options) {
    setRoute('A', 3);
    EXPECT_EQ(knob('A'), 777);
    dragKnob('A', {-4, -8, -12});
    EXPECT_EQ(knob('A'), 777);
    // The refused steps left the reference at the press: 2 px below it is no step down (it
    // would be, 14 px below the pointer's highest point) ...
    dragKnob('A', {-12, 2});
    EXPECT_EQ(knob('A'), 777);
    // ... 4 px below it is.
    dragKnob('A', {-12, 2, 4});
    EXPECT_EQ(knob('A'), 781);
    setRoute('A', 3);
    A1->Kod5kolej->setChecked(true);
    setRoute('A', 5);
    EXPECT_EQ(knob('A'), 769);
    setRoute('B', 5);  // line B's knob is knob C, open to track 5 with the same option
    EXPECT_EQ(knob('C'), 769);
    setRoute('C', 3);
    EXPECT_EQ(knob('B'), 785);  // knob B may not go above the middle while knob C is above it
    A1->KodF5kolej->setChecked(true);
    A1->KodKrizeni->setChecked(true);
    setRoute('C', 5);
    EXPECT_EQ(knob('B'), 769);
    // The lowest place is track 4.
    setRoute('A', 4);
    EXPECT_EQ(knob('A'), 809);
    dragKnob('A', {4, 8});
    EXPECT_EQ(knob('A'), 809);
}

// Knob B (line C) keeps to the lower half, knob C (line B) to the upper half, unless the other
// stands in the middle or crossing routes are allowed.
TEST_F(OfficeRoutes, TheCrossingRule) {
    const struct {
        const char* what;
        int b, c;
        bool crossing;
        char knob;
        int dy;
        bool moves;
    } cases[] = {
        {"B in the middle, C on track 1: B not up", 785, 793, false, 'B', -4, false},
        {"B in the middle, C on track 1: B not down", 785, 793, false, 'B', 4, false},
        {"B in the middle, C on track 1: C up", 785, 793, false, 'C', -4, true},
        {"B in the middle, C on track 1: C down", 785, 793, false, 'C', 4, true},
        {"C on track 3: B down from the middle", 785, 777, false, 'B', 4, true},
        {"C on track 3: B not up from the middle", 785, 777, false, 'B', -4, false},
        {"B on track 1: C not down from the middle", 793, 785, false, 'C', 4, false},
        {"B on track 1: C up from the middle", 793, 785, false, 'C', -4, true},
        {"B on track 3: C not up", 777, 785, false, 'C', -4, false},
        {"B on track 3: C not down from the middle either", 777, 785, false, 'C', 4, false},
        {"B on track 3, C on track 3: B back down to the middle", 777, 777, false, 'B', 4, true},
        {"crossing allowed: B down with C on track 1", 785, 793, true, 'B', 4, true},
        {"crossing allowed: B up with C on track 3", 785, 777, true, 'B', -4, true},
        {"crossing allowed: C down with B on track 2", 801, 785, true, 'C', 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putKnob('B', c.b);
        putKnob('C', c.c);
        A1->KodKrizeni->setChecked(c.crossing);
        const int before = knob(c.knob);
        dragKnob(c.knob, {c.dy});
        EXPECT_EQ(knob(c.knob), c.moves ? before + c.dy : before);
    }
}

// A lock turned writes its knob's track into its line's direction cell and fixes the knob; it is
// taken in hand only with its line's block fields at rest, and returned to neutral (the cell 0)
// frees the knob again. Every turn and return sounds.
TEST_F(OfficeRoutes, ALockHoldsTheTrackOfItsKnob) {
    const struct {
        char line;
        char pair;
        forms::Image* lock;
        forms::SpinEdit* direction;
        forms::SpinEdit* field;  // a block field of the line
        int arrival, departure;
    } rows[] = {
        {'A', 'A', A6->ZavernikA, A1->CestaA, A1->NavDDo, 250, 265},
        {'B', 'C', A6->ZavernikC, A1->CestaB, A1->ZavK, 1572, 1557},
        {'C', 'B', A6->ZavernikB, A1->CestaC, A1->NavFOd, 1111, 1096},
    };
    const std::pair<int, int> tracks[] = {{3, 777}, {1, 793}, {2, 801}, {4, 809}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        for (auto [track, place] : tracks) {
            if ((r.line == 'B' && track != 3) || (r.line == 'C' && track == 3)) continue;  // the halves of St.2's end
            setRoute(r.line, track);
            ASSERT_EQ(knob(r.pair), place);
            lockDirection(r.line, Arrival);
            EXPECT_EQ(r.lock->left() - L(), r.arrival);
            EXPECT_EQ(r.lock->width(), 42);
            EXPECT_EQ(r.direction->value(), track);
            EXPECT_EQ(heard(), (std::vector<std::string>{"play Zavernik.wav"}));
            setRoute(r.line, 0);
            EXPECT_EQ(knob(r.pair), place);  // the knob is fixed while its lock is turned
            r.field->setValue(2);
            unlockDirection(r.line);
            EXPECT_EQ(r.lock->left() - L(), r.arrival);  // a block field away from rest holds the lock
            r.field->setValue(1);
            unlockDirection(r.line);
            EXPECT_EQ(r.direction->value(), 0);
            EXPECT_EQ(r.lock->width(), 19);
            lockDirection(r.line, Departure);
            EXPECT_EQ(r.lock->left() - L(), r.departure);
            EXPECT_EQ(r.direction->value(), track);
            unlockDirection(r.line);
            EXPECT_EQ(heard(), (std::vector<std::string>{"play Zavernik.wav", "play Zavernik.wav", "play Zavernik.wav"}));
        }
        setRoute(r.line, 0);
        lockDirection(r.line, Arrival);  // the knob in the middle: no track to lock
        EXPECT_EQ(r.direction->value(), 0);
    }
}

// The lock's threshold: exactly 20 px turns nothing, 21 px turns it; the reference follows the
// pointer whenever the threshold is passed.
TEST_F(OfficeRoutes, ALockTurnsPastItsThreshold) {
    setRoute('A', 1);
    dragLock('A', {-20});
    EXPECT_EQ(lockLeft('A'), 269);
    dragLock('A', {-21});
    EXPECT_EQ(lockLeft('A'), 250);
    EXPECT_EQ(A1->CestaA->value(), 1);
    // Turned left, a drag further left does nothing but moves the reference; 21 px right of it
    // returns the lock to neutral, and 21 px more (the lock having moved 19 px under the
    // pointer) turns it right.
    dragLock('A', {-25, -4, 17, 38});
    EXPECT_EQ(lockLeft('A'), 265);
    EXPECT_EQ(A1->CestaA->value(), 1);
}

// The conflicts between the locks, row by row: a turn is refused while another lock holds the
// same track as the row says; on another track, or with the other lock standing otherwise, it is
// allowed.
TEST_F(OfficeRoutes, TheLockConflictTable) {
    struct Other {
        char line;
        testing_support::Direction stands;
    };
    const struct {
        char line;
        testing_support::Direction turn;
        std::vector<Other> refusedBy, allowedBy;
    } rows[] = {
        {'A', Arrival, {{'C', Arrival}, {'B', Arrival}}, {{'C', Departure}, {'B', Departure}}},
        {'A', Departure, {}, {{'C', Arrival}, {'C', Departure}, {'B', Arrival}, {'B', Departure}}},
        {'C', Arrival, {{'A', Arrival}, {'B', Arrival}, {'B', Departure}}, {{'A', Departure}}},
        {'C', Departure, {{'B', Arrival}, {'B', Departure}}, {{'A', Arrival}, {'A', Departure}}},
        {'B', Arrival, {{'A', Arrival}, {'C', Arrival}, {'C', Departure}}, {{'A', Departure}}},
        {'B', Departure, {{'C', Arrival}, {'C', Departure}}, {{'A', Arrival}, {'A', Departure}}},
    };
    A1->KodKrizeni->setChecked(true);  // lines B and C may share a track for the test
    const auto direction = [](char line) { return line == 'A' ? A1->CestaA : line == 'B' ? A1->CestaB : A1->CestaC; };
    const auto attempt = [&](char line, testing_support::Direction turn, const Other& other, int track, int otherTrack) {
        for (char l : {'A', 'B', 'C'}) unlockDirection(l);
        setRoute(other.line, otherTrack);
        lockDirection(other.line, other.stands);
        setRoute(line, track);
        lockDirection(line, turn);
        const bool turned = direction(line)->value() != 0;
        unlockDirection(line);
        unlockDirection(other.line);
        return turned;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(1, r.line) + (r.turn == Arrival ? " arrival" : " departure"));
        for (const Other& o : r.refusedBy) {
            SCOPED_TRACE(std::string("against ") + o.line);
            EXPECT_FALSE(attempt(r.line, r.turn, o, 2, 2));
            EXPECT_TRUE(attempt(r.line, r.turn, o, 2, 4));  // on another track
        }
        for (const Other& o : r.allowedBy) {
            SCOPED_TRACE(std::string("against ") + o.line);
            EXPECT_TRUE(attempt(r.line, r.turn, o, 2, 2));
        }
    }
}

// Lock A to an arrival on track 3: line B's arrival onto track 3 is refused, its departure from
// it allowed; and line A's departure onto a track line B holds for an arrival is allowed.
TEST_F(OfficeRoutes, ArrivalsNeverShareATrack) {
    setRoute('A', 3);
    lockDirection('A', Arrival);
    setRoute('B', 3);
    lockDirection('B', Arrival);
    EXPECT_EQ(A1->CestaB->value(), 0);
    lockDirection('B', Departure);
    EXPECT_EQ(A1->CestaB->value(), 3);
    unlockDirection('A');
    lockDirection('A', Departure);
    EXPECT_EQ(A1->CestaA->value(), 3);
}

}  // namespace
