// The automatic signalmen of lines A, B and C against everything the office may do to them with
// its own desk: the route each of them sets, the office changing its track under him, and the
// office's cancel or release at every phase of his work, each also with a second bell, and the
// office's release of a route whose signal still shows proceed. Whatever comes, every signalman
// ends, his box is left as the next train needs it, at no moment is a lever of a locked route free
// while its signal shows proceed, and no signal shows proceed without a route key turned for it.
#include <array>
#include <memory>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "interlocking/frame.h"
#include "interlocking/locking.h"
#include "support/boxes.h"
#include "support/desk.h"

namespace signalman_family {
namespace {

using core::Box;
using core::Line;
using testing_support::Arrival;
using testing_support::Departure;
using testing_support::Direction;
using testing_support::St1;
using testing_support::St2;

// The phases of a signalman's work at which the office acts.
enum class Phase {
    LeverWork,      // he throws the route's levers; no consent yet
    KeyTurned,      // his route key turned; no consent yet
    RouteLockHold,  // the consent given, he holds the route-lock handle
    SignalClear,    // his signal shows proceed
    TrainPast,      // the train has passed the signal and still stands on the line's end
    BlockHold,      // he holds the block handle to give the block back
    AfterEnd,       // he has blocked back (lines A and C: ended)
};

const char* nameOf(Phase p) {
    switch (p) {
        case Phase::LeverWork: return "LeverWork";
        case Phase::KeyTurned: return "KeyTurned";
        case Phase::RouteLockHold: return "RouteLockHold";
        case Phase::SignalClear: return "SignalClear";
        case Phase::TrainPast: return "TrainPast";
        case Phase::BlockHold: return "BlockHold";
        case Phase::AfterEnd: return "AfterEnd";
    }
    return "";
}

bool proceeds(const std::string& aspect) {
    for (const char* a : {"Volno", "Výstraha", "40 a volno", "40 a výstraha", "40 a 40"})
        if (aspect == a) return true;
    return false;
}

const core::LineDef& def(char line) { return core::lineByLetter(line); }

// The exit signal of track 1 to 4 towards a line: S1 to S4 towards line A, L1 to L4 towards B and C.
forms::Edit& exitSignal(char line, int track) {
    const std::array<forms::Edit* layouts::TA1::*, 4> towardsA{&layouts::TA1::C31, &layouts::TA1::C34, &layouts::TA1::C37, &layouts::TA1::C40};
    const std::array<forms::Edit* layouts::TA1::*, 4> towardsBC{&layouts::TA1::C19, &layouts::TA1::C22, &layouts::TA1::C25, &layouts::TA1::C28};
    return *(A1->*(line == 'A' ? towardsA : towardsBC).at(size_t(track - 1)));
}

int64_t value(core::Cell c) { return (A1->*c)->value(); }

// A route key of the line stands turned.
bool keyTurned(char line) {
    const core::LineDef& d = def(line);
    const interlocking::Locking& locking = interlocking::locking(d.box);
    const interlocking::FrameState s = interlocking::readFrame(d.box);
    for (int k = 1; k <= locking.routeKeys; ++k)
        if (locking.routeKeyOf(k, d.line) && s.route(k) != core::desk::Key::Neutral) return true;
    return false;
}

// The route key of the line's route to track 1 to 4 stands turned for it.
bool keyTurnedFor(const core::LineDef& d, int track) {
    const interlocking::RoutePosition* p = interlocking::locking(d.box).routeTo(d.line, track);
    return p && interlocking::readFrame(d.box).route(p->key) == p->position;
}

class Signalmen : public testing_support::AtTheLeverFrames<testing_support::BoxDesk> {
protected:
    void SetUp() override {
        BoxDesk::SetUp();
        // A watch over the boxes every 100 ms, whatever the test is doing meanwhile.
        watch_ = std::make_unique<forms::Timer>(A1, "SignalmenWatch");
        watch_->setInterval(100);
        watch_->onTimer = [this](forms::Control&) {
            lookForFreeLevers();
            lookForSignalsWithoutARoute();
        };
        watch_->setOn(true);
        watch_->start();
    }
    void TearDown() override {
        watch_.reset();
        BoxDesk::TearDown();
    }

    // No lever of a locked route may be free while the route's signal shows proceed: the route's
    // key stands turned, and the locking tables lock every lever the route needs.
    void lookForFreeLevers() {
        for (const core::LineDef& d : core::lines()) {
            if (value(d.routeLock) != 5) continue;
            const int track = int(value(d.route));
            const bool in = proceeds((A1->*d.entrance)->text());
            const bool out = track >= 1 && track <= 4 && proceeds(exitSignal(d.letter, track).text());
            if (!in && !out) continue;
            const std::string where = std::to_string(h.now()) + " ms, line " + d.letter + " to track " + std::to_string(track) + ": ";
            const interlocking::Locking& locking = interlocking::locking(d.box);
            const interlocking::RoutePosition* p = locking.routeTo(d.line, track);
            if (!p) {
                breach(where + "a signal at proceed over no route");
                continue;
            }
            const interlocking::FrameState s = interlocking::readFrame(d.box);
            if (s.route(p->key) != p->position) breach(where + "route key " + std::to_string(p->key) + " not turned");
            for (int n = 1; n <= 18; ++n)
                if ((p->when.normal.has(n) || p->when.reversed.has(n)) && interlocking::holds(locking.leverNeeds(n), s))
                    breach(where + "lever " + std::to_string(n) + " free");
        }
    }
    // No signal shows proceed while no route key is turned for it: a line's entrance while none of
    // the line's route keys stands turned, the exit of a track while no line at its end (St.2:
    // lines B and C share the exits L1 to L4) has the key of its route to that track turned. With
    // the key back its levers are free for the player's hand.
    void lookForSignalsWithoutARoute() {
        for (const core::LineDef& d : core::lines())
            if (proceeds((A1->*d.entrance)->text()) && !keyTurned(d.letter))
                breach(std::to_string(h.now()) + " ms, line " + d.letter + ": the entrance at proceed, no route key turned");
        for (const Box box : {St1, St2}) {
            const std::span<const Line> ls = core::linesOf(box);
            const char letter = core::line(ls.front()).letter;
            for (int track = 1; track <= 4; ++track) {
                if (!proceeds(exitSignal(letter, track).text())) continue;
                bool keyed = false;
                for (Line l : ls) keyed = keyed || keyTurnedFor(core::line(l), track);
                if (!keyed)
                    breach(std::to_string(h.now()) + " ms, the exit of track " + std::to_string(track) + " towards line " + letter +
                           " at proceed, no route key turned for it");
            }
        }
    }
    void breach(const std::string& what) {
        if (breaches_.size() < 10) breaches_.push_back(what);
    }

    // ---- the office

    static Box boxOf(char line) { return def(line).box; }
    static std::string fields(char line) { return std::string(1, def(line).boxLetter); }
    static forms::Timer& signalman(char line) { return *(A1->*def(line).signalman); }
    static const core::LineMovement& movement(char line, Direction m) { return m == Arrival ? def(line).arrival : def(line).departure; }
    static bool signalClear(char line, Direction m, int track) {
        return m == Arrival ? proceeds((A1->*def(line).entrance)->text()) : proceeds(exitSignal(line, track).text());
    }

    void ringBox(char line) { ring(boxOf(line), line); }

    // The office's knob on the track, its direction lock turned for the movement, and its consent
    // given where asked.
    void officeSets(char line, Direction m, int track, bool consent) {
        setRoute(line, track);
        lockDirection(line, m);
        ASSERT_EQ(value(def(line).route), track) << "line " << line;
        if (consent) giveConsent(line, m);
    }
    void giveConsent(char line, Direction m) {
        holdHandle("Nav" + fields(line) + (m == Arrival ? "Od" : "Do"), 1'500);
        ASSERT_EQ(value(movement(line, m).consent), 6) << "line " << line;
    }
    // The office withdraws its route: the direction lock back and the knob to the middle.
    void withdraw(char line) {
        unlockDirection(line);
        setRoute(line, 0);
        EXPECT_EQ(value(def(line).route), 0) << "line " << line << ": the direction lock will not go back";
    }
    // The office's emergency button of the movement: the box's block window as a passing train
    // leaves it.
    void cancel(char line, Direction m) {
        emergency(line == 'A' ? "D" : fields(line) + (m == Arrival ? "Od" : "Do"));
        EXPECT_EQ(value(movement(line, m).block), 5) << "line " << line;
    }
    // The office releases the route as soon as its consent is back, and withdraws it.
    void releaseAndWithdraw(char line, Direction m) {
        const core::LineDef& d = def(line);
        h.until("the office's consent back", [&] { return value(movement(line, m).office) == 1; }, 60'000);
        if (value(d.officeRouteLock) > 1) {
            holdHandle("Zav" + fields(line), 2'500);
            EXPECT_EQ(value(d.routeLock), 1) << "line " << line;
            EXPECT_EQ(value(d.officeRouteLock), 1) << "line " << line;
        }
        withdraw(line);
    }

    // ---- the train, as the station's entry and exit write it

    void trainPasses(char line, Direction m, int track) {
        const core::LineDef& d = def(line);
        (A1->*movement(line, m).block)->setValue(5);
        if (m == Arrival) {
            (A1->*d.entrance)->setText("Stůj");
            (A1->*d.entrySections.at(size_t(track - 1)))->setText("Obsazená");
        } else {
            exitSignal(line, track).setText("Stůj");
            (A1->*d.exitSection)->setText("Obsazená");
        }
        (A1->*d.lineEnd)->setText("Obsazená");
    }
    void trainLeavesTheLineEnd(char line) {
        h.advance(2'000);
        (A1->*def(line).lineEnd)->setText("Volná");
    }

    // ---- what is left

    static bool quiet() {
        for (const core::LineDef& d : core::lines())
            if ((A1->*d.signalman)->on()) return false;
        if (A1->ZaverSt1->on() || A1->ZaverSt2->on()) return false;
        for (forms::Edit* ik : {A1->IK1, A1->IK2, A1->IK3, A1->IK4, A1->IK5, A1->IK6, A1->IK7, A1->IK8, A1->IK9, A1->IK10, A1->IK11})
            if (ik->text() != "Volná") return false;
        return A1->PZM->text() == "Otevřený";
    }
    // Every signalman ends, both boxes' drives stop, the station's sections are free and crossing
    // M is open.
    void expectQuiet(const std::string& after) {
        if (h.runUntil(quiet, 90'000)) return;
        std::string state;
        for (const core::LineDef& d : core::lines()) {
            const forms::Timer& t = *(A1->*d.signalman);
            state += std::string(" signalman ") + d.letter + " " + (t.on() ? std::to_string(t.interval()) : "off") + ";";
        }
        state += std::string(" drives ") + (A1->ZaverSt1->on() ? "on" : "off") + "/" + (A1->ZaverSt2->on() ? "on" : "off") + ";";
        for (forms::Edit* ik : {A1->IK1, A1->IK2, A1->IK3, A1->IK4, A1->IK5, A1->IK6, A1->IK7, A1->IK8, A1->IK9, A1->IK10, A1->IK11})
            if (ik->text() != "Volná") state += " " + ik->name() + " " + ik->text() + ";";
        state += " M " + A1->PZM->text() + " PZZOpen " + std::to_string(A1->PZZOpen->value());
        for (const core::LineDef& d : core::lines())
            state += std::string("\n line ") + d.letter + " route " + std::to_string(value(d.route)) + " readout " + std::to_string(value(d.readout)) +
                     " lock " + std::to_string(value(d.routeLock)) + "/" + std::to_string(value(d.officeRouteLock)) + " od " +
                     std::to_string(value(d.arrival.office)) + "/" + std::to_string(value(d.arrival.consent)) + "/" + std::to_string(value(d.arrival.block)) +
                     " do " + std::to_string(value(d.departure.office)) + "/" + std::to_string(value(d.departure.consent)) + "/" +
                     std::to_string(value(d.departure.block)) + " key " + (keyTurned(d.letter) ? "turned" : "neutral") + " frame " + frame(d.box);
        ADD_FAILURE() << after << ": not quiet after 90 s:" << state;
    }

    // A fresh arrival onto the track: its signal clears; the train comes in, the box blocks back,
    // the office releases the route and withdraws it, and all is quiet again.
    void freshArrival(char line, int track) {
        SCOPED_TRACE(std::string("a fresh arrival from line ") + line);
        officeSets(line, Arrival, track, true);
        ringBox(line);
        ASSERT_TRUE(h.runUntil([&] { return signalClear(line, Arrival, track); }, 90'000)) << "line " << line << ": the signal does not clear";
        trainPasses(line, Arrival, track);
        trainLeavesTheLineEnd(line);
        releaseAndWithdraw(line, Arrival);
        expectQuiet(std::string("the fresh arrival from line ") + line);
    }

    std::unique_ptr<forms::Timer> watch_;
    std::vector<std::string> breaches_;
};

// The track each line's routes use here, and the line of St.2 worked after it.
int trackOf(char line) { return line == 'A' ? 2 : line == 'B' ? 3 : 1; }
char otherLineOf(char line) { return line == 'B' ? 'C' : 'B'; }

// ---- every route he sets

struct RouteCase {
    char line;
    int track;
    Direction move;
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.line << "Track" << c.track << (c.move == Arrival ? "Arrival" : "Departure"); }

class EveryRoute : public Signalmen, public testing::WithParamInterface<RouteCase> {};

// Once his signal has cleared, the frame is the route that the locking table gives for it: every
// lever its route key needs where the key needs it, and the key turned that way (so that the key
// locks them all), the route locked and read by the clock as the office's track.
TEST_P(EveryRoute, IsTheLockingTablesRoute) {
    const RouteCase& c = GetParam();
    const core::LineDef& d = def(c.line);
    if (c.line == 'A' && c.move == Departure) A1->TSD->setValue(6);
    (A1->*d.route)->setValue(c.track);
    (A1->*movement(c.line, c.move).office)->setValue(5);
    (A1->*movement(c.line, c.move).consent)->setValue(6);
    ringBox(c.line);
    ASSERT_TRUE(h.runUntil([&] { return signalClear(c.line, c.move, c.track); }, 90'000)) << frame(d.box);
    const interlocking::RoutePosition* p = interlocking::locking(d.box).routeTo(d.line, c.track);
    ASSERT_NE(p, nullptr);
    const interlocking::FrameState s = interlocking::readFrame(d.box);
    EXPECT_TRUE(interlocking::holds(p->when, s)) << frame(d.box);
    EXPECT_EQ(s.route(p->key), p->position) << frame(d.box);
    EXPECT_EQ(value(d.routeLock), 5);
    EXPECT_EQ(value(d.readout), c.track);
    EXPECT_TRUE(breaches_.empty()) << breaches_.front();
}

std::vector<RouteCase> routeCases() {
    std::vector<RouteCase> cases;
    for (char line : {'A', 'B', 'C'})
        for (int track = 1; track <= 4; ++track)
            for (Direction m : {Arrival, Departure}) cases.push_back({line, track, m});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Signalmen, EveryRoute, testing::ValuesIn(routeCases()), [](const testing::TestParamInfo<RouteCase>& i) {
    std::ostringstream os;
    PrintTo(i.param, &os);
    return os.str();
});

// ---- the office changing its track under him

struct ChangeCase {
    char line;
    int from, to;
    int64_t takesMs;  // the office's change, from its lock put back to its lock turned again
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.line << c.from << "To" << c.to << "In" << c.takesMs << "ms"; }

class OfficeChangesItsTrack : public Signalmen, public testing::WithParamInterface<ChangeCase> {};

// The signalman has set the route to one track and turned its key, when the office puts its lock
// back, turns its knob to another track, locks it again and gives its consent. Where the office
// is quick, he finds the levers reading another route than the office's when he would lock it:
// his key goes back and he sets the new route. Where it takes its time, he finds the line
// withdrawn and ends, and the office rings him again. Either way he locks the new route and clears
// his signal over it; he never holds the route-lock handle for a route the levers do not read.
TEST_P(OfficeChangesItsTrack, HeSetsTheNewRoute) {
    const ChangeCase& c = GetParam();
    const core::LineDef& d = def(c.line);
    officeSets(c.line, Arrival, c.from, false);
    ringBox(c.line);
    ASSERT_TRUE(h.runUntil([&] { return keyTurned(c.line); }, 30'000));
    unlockDirection(c.line);
    h.advance(c.takesMs);
    setRoute(c.line, c.to);
    lockDirection(c.line, Arrival);
    giveConsent(c.line, Arrival);
    if (c.takesMs > 0) {
        EXPECT_FALSE(signalman(c.line).on());
        ringBox(c.line);
    }
    ASSERT_TRUE(h.runUntil([&] { return signalClear(c.line, Arrival, c.to); }, 90'000))
        << "signalman " << signalman(c.line).interval() << ", route lock " << value(d.routeLock) << ", levers read " << value(d.readout);
    const interlocking::RoutePosition* p = interlocking::locking(d.box).routeTo(d.line, c.to);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(interlocking::holds(p->when, interlocking::readFrame(d.box))) << frame(d.box);
    EXPECT_EQ(value(d.routeLock), 5);
    EXPECT_TRUE(breaches_.empty()) << breaches_.front();
}

INSTANTIATE_TEST_SUITE_P(Signalmen, OfficeChangesItsTrack,
                         testing::Values(ChangeCase{'A', 1, 2, 0}, ChangeCase{'B', 3, 1, 0}, ChangeCase{'C', 1, 2, 0},
                                         ChangeCase{'A', 1, 2, 3'000}, ChangeCase{'B', 3, 1, 3'000}, ChangeCase{'C', 1, 2, 3'000}),
                         [](const testing::TestParamInfo<ChangeCase>& i) {
                             std::ostringstream os;
                             PrintTo(i.param, &os);
                             return os.str();
                         });

// ---- the office's lock standing for a consent

struct LockCase {
    char line;
    bool secondBell;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.line << (c.secondBell ? "WithASecondBell" : ""); }

class OfficeLockInPosition2 : public Signalmen, public testing::WithParamInterface<LockCase> {};

// The office's lock in position 2 and no consent: the signalman presses the route-lock handle, which
// the box's drive does not lock with, and holds it. The office turns its lock back and withdraws the
// line, with or without ringing him again meanwhile: he lets the handle go and ends, the drive
// stopped, and the next arrival is set as any.
TEST_P(OfficeLockInPosition2, HeLetsTheRouteLockHandleGoAndEnds) {
    const LockCase& c = GetParam();
    const char lock = c.line == 'A' ? 'A' : 'B';
    const int track = trackOf(c.line);
    insertKey(lock);
    turnLock(lock, 2);
    ASSERT_EQ(lockPosition(lock), 2);
    officeSets(c.line, Arrival, track, false);
    ringBox(c.line);
    ASSERT_TRUE(h.runUntil([&] { return signalman(c.line).interval() == 3000; }, 30'000));
    h.advance(3'500);
    ASSERT_EQ(value(def(c.line).routeLock), 1);
    if (c.secondBell) ringBox(c.line);
    turnLock(lock, 1);
    withdraw(c.line);
    expectQuiet("the lock back and the line withdrawn");
    EXPECT_EQ(def(c.line).routeLockHandle()->top(), boxOf(c.line) == St1 ? A7->Blok->top() + 341 : A8->Blok->top() + 341);
    freshArrival(c.line, track);
    EXPECT_TRUE(breaches_.empty()) << breaches_.front();
}

INSTANTIATE_TEST_SUITE_P(Signalmen, OfficeLockInPosition2,
                         testing::Values(LockCase{'A', false}, LockCase{'A', true}, LockCase{'C', false}, LockCase{'C', true}),
                         [](const testing::TestParamInfo<LockCase>& i) {
                             std::ostringstream os;
                             PrintTo(i.param, &os);
                             return os.str();
                         });

// ---- the office's cancel or release at each phase

struct FamilyCase {
    char line;
    Direction move;
    Phase phase;
    bool secondBell;
};

void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.line << (c.move == Arrival ? "Arrival" : "Departure") << nameOf(c.phase) << (c.secondBell ? "WithASecondBell" : "");
}

class SignalmanFamily : public Signalmen, public testing::WithParamInterface<FamilyCase> {};

TEST_P(SignalmanFamily, EndsAndLeavesNothingFree) {
    const FamilyCase& c = GetParam();
    const char line = c.line;
    const Direction m = c.move;
    const int track = trackOf(line);
    const Box box = boxOf(line);
    forms::Timer& man = signalman(line);
    if (line == 'A' && m == Departure) A1->TSD->setValue(6);  // the block post's line consent
    const bool consentFirst = c.phase >= Phase::SignalClear;
    officeSets(line, m, track, consentFirst);
    const std::string before = frame(box);
    ringBox(line);

    switch (c.phase) {
        case Phase::LeverWork:
            ASSERT_TRUE(h.runUntil([&] { return frame(box) != before; }, 20'000));
            ASSERT_FALSE(keyTurned(line));
            break;
        case Phase::KeyTurned:
            ASSERT_TRUE(h.runUntil([&] { return keyTurned(line); }, 30'000));
            break;
        case Phase::RouteLockHold:
            ASSERT_TRUE(h.runUntil([&] { return keyTurned(line); }, 30'000));
            giveConsent(line, m);
            ASSERT_TRUE(h.runUntil([&] { return man.interval() == 3000; }, 60'000));
            break;
        default:
            ASSERT_TRUE(h.runUntil([&] { return signalClear(line, m, track); }, 90'000));
            break;
    }
    if (c.phase >= Phase::TrainPast) trainPasses(line, m, track);
    if (c.phase >= Phase::BlockHold) {
        trainLeavesTheLineEnd(line);
        const int hold = m == Arrival ? 3001 : 3002;
        ASSERT_TRUE(h.runUntil([&] { return man.interval() == hold; }, 20'000));
    }
    if (c.phase == Phase::AfterEnd) {
        const core::LineMovement& mv = movement(line, m);
        ASSERT_TRUE(h.runUntil([&] { return man.interval() == 1001 || !man.on(); }, 20'000));
        ASSERT_EQ(value(mv.consent), 1);
        h.advance(1'100);  // his end
    }

    if (c.secondBell) ringBox(line);

    switch (c.phase) {
        case Phase::LeverWork:
        case Phase::KeyTurned:
            withdraw(line);
            break;
        case Phase::RouteLockHold:
        case Phase::SignalClear:
            cancel(line, m);
            releaseAndWithdraw(line, m);
            break;
        case Phase::TrainPast:
            trainLeavesTheLineEnd(line);
            releaseAndWithdraw(line, m);
            break;
        case Phase::BlockHold:
        case Phase::AfterEnd:
            releaseAndWithdraw(line, m);
            break;
    }
    expectQuiet("the office's cancel or release");

    freshArrival(line, track);
    freshArrival(otherLineOf(line), trackOf(otherLineOf(line)));
    EXPECT_TRUE(breaches_.empty()) << breaches_.front();
}

std::vector<FamilyCase> familyCases() {
    std::vector<FamilyCase> cases;
    for (char line : {'A', 'B', 'C'})
        for (Direction m : {Arrival, Departure})
            for (Phase p : {Phase::LeverWork, Phase::KeyTurned, Phase::RouteLockHold, Phase::SignalClear, Phase::TrainPast,
                            Phase::BlockHold, Phase::AfterEnd})
                for (bool bell : {false, true}) cases.push_back({line, m, p, bell});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, SignalmanFamily, testing::ValuesIn(familyCases()), [](const testing::TestParamInfo<FamilyCase>& i) {
    std::ostringstream os;
    PrintTo(i.param, &os);
    return os.str();
});

// ---- the office's release over a signal at proceed

struct ReleaseCase {
    char line;
    Direction move;
    bool bell;
    bool withdrawn;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.line << (c.move == Arrival ? "Arrival" : "Departure") << (c.bell ? "WithABell" : "") << (c.withdrawn ? "Withdrawn" : "");
}

class OfficeReleasesUnderAClearedSignal : public Signalmen, public testing::WithParamInterface<ReleaseCase> {
protected:
    // The office's consent window stepped back to rest by its sealed release, at a hand's pace: a
    // double click every 400 ms, one to break the seal, one to arm it, one a step. The box's
    // consent stays given.
    void consentWindowToRestBySeal(char line, Direction m) {
        const std::string window = "Nav" + fields(line) + (m == Arrival ? "Od" : "Do");
        for (int i = 0; i < 8 && value(movement(line, m).office) != 1; ++i) {
            release(window);
            h.advance(400);
        }
        ASSERT_EQ(value(movement(line, m).office), 1) << "line " << line;
        ASSERT_EQ(value(movement(line, m).consent), 6) << "line " << line;
    }
    // The office holds its handle until the route is released. Where the signalman finds the route
    // half released first, he locks it back, the box's consent standing: the office lets go and
    // tries again a little later.
    void officeReleasesTheRoute(char line) {
        const core::LineDef& d = def(line);
        for (int i = 0; i < 12 && value(d.officeRouteLock) != 1; ++i) {
            holdHandle("Zav" + fields(line), 2'500);
            if (value(d.officeRouteLock) != 1) h.advance(2'300);
        }
        ASSERT_EQ(value(d.officeRouteLock), 1) << "line " << line;
        ASSERT_EQ(value(d.routeLock), 1) << "line " << line;
    }
};

// His signal shows proceed and no train has come, when the office steps its consent window back
// to rest by its sealed release (the box's consent stays given) and releases the route by its
// handle, which its windows at rest allow; before the handle it may ring him again, after it
// withdraw the line. Whenever his route key goes back, his signal and signal key have gone back
// before it: the watch finds no signal at proceed without its route key, and where the key stands
// at neutral, its levers free for the player's hand, the signal shows stop. The next train then
// comes in as any.
TEST_P(OfficeReleasesUnderAClearedSignal, HePutsTheSignalBackBeforeTheRouteKey) {
    const ReleaseCase& c = GetParam();
    const char line = c.line;
    const int track = trackOf(line);
    if (line == 'A' && c.move == Departure) A1->TSD->setValue(6);
    officeSets(line, c.move, track, true);
    ringBox(line);
    ASSERT_TRUE(h.runUntil([&] { return signalClear(line, c.move, track); }, 90'000));

    ASSERT_NO_FATAL_FAILURE(consentWindowToRestBySeal(line, c.move));
    if (c.bell) ringBox(line);
    ASSERT_NO_FATAL_FAILURE(officeReleasesTheRoute(line));
    if (c.withdrawn) withdraw(line);
    h.advance(40'000);

    EXPECT_TRUE(breaches_.empty()) << breaches_.front();
    // Withdrawn, his route key has gone back (else the route is his and locked again).
    if (c.withdrawn) {
        EXPECT_FALSE(keyTurned(line));
    }
    if (!keyTurned(line)) {
        EXPECT_FALSE(signalClear(line, c.move, track));
        EXPECT_EQ(def(line).signalKey()->width(), core::desk::KeyNeutralWidth);
    }
    breaches_.clear();
    if (c.move == Arrival) freshArrival(line, track);
    EXPECT_TRUE(breaches_.empty()) << breaches_.front();
}

std::vector<ReleaseCase> releaseCases() {
    std::vector<ReleaseCase> cases;
    for (char line : {'A', 'B', 'C'})
        for (Direction m : {Arrival, Departure})
            for (bool bell : {false, true})
                for (bool withdrawn : {false, true}) cases.push_back({line, m, bell, withdrawn});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Signalmen, OfficeReleasesUnderAClearedSignal, testing::ValuesIn(releaseCases()),
                         [](const testing::TestParamInfo<ReleaseCase>& i) {
                             std::ostringstream os;
                             PrintTo(i.param, &os);
                             return os.str();
                         });

// St.2's drive is shared by its two signalmen: one who stops it (at his end, say) leaves the other's
// pressed block handle undriven until that one's hold switches it on again. A bell that cut the
// hold short leaves the handle pressed with no hold to come back to: he holds it again at his next
// work step, the block comes back, and he ends once the office has released the route.
class ABellCutsTheBlockBackShort : public Signalmen, public testing::WithParamInterface<char> {
protected:
    // The line's arrival in: the signal cleared, the train past, the block handle held for the
    // block back, and the office's bell again.
    void untilTheBellInTheBlockHold(char line, int track) {
        officeSets(line, Arrival, track, true);
        ringBox(line);
        ASSERT_TRUE(h.runUntil([&] { return signalClear(line, Arrival, track); }, 90'000));
        trainPasses(line, Arrival, track);
        trainLeavesTheLineEnd(line);
        ASSERT_TRUE(h.runUntil([&] { return signalman(line).interval() == 3001; }, 20'000));
        ringBox(line);
    }
    // St.2's drive stopped, as the other line's signalman stops it at his end.
    static void otherSignalmanStopsTheDrive() {
        A1->ZaverSt2->setOn(false);
        A1->ZaverSt2->setInterval(300);
    }
};

TEST_P(ABellCutsTheBlockBackShort, AndTheSharedDriveStops) {
    const char line = GetParam();
    const int track = trackOf(line);
    ASSERT_NO_FATAL_FAILURE(untilTheBellInTheBlockHold(line, track));
    otherSignalmanStopsTheDrive();
    releaseAndWithdraw(line, Arrival);
    expectQuiet("the block back");
    freshArrival(line, track);
    EXPECT_TRUE(breaches_.empty()) << breaches_.front();
}

// The office's window of the consent comes back to rest one step before the box's: the office may
// release the route then, while the box's block is not yet wholly back. With the shared drive
// stopped at that step, he holds his handle again, the box's consent comes back, and he ends.
TEST_P(ABellCutsTheBlockBackShort, AndTheOfficeReleasesBeforeTheBlockIsBack) {
    const char line = GetParam();
    const int track = trackOf(line);
    const core::LineMovement& arrival = movement(line, Arrival);
    ASSERT_NO_FATAL_FAILURE(untilTheBellInTheBlockHold(line, track));
    ASSERT_TRUE(h.runUntil([&] { return value(arrival.office) == 1; }, 20'000));
    ASSERT_EQ(value(arrival.consent), 2);
    otherSignalmanStopsTheDrive();
    releaseAndWithdraw(line, Arrival);
    expectQuiet("the release");
    EXPECT_EQ(value(arrival.consent), 1);
    freshArrival(line, track);
    EXPECT_TRUE(breaches_.empty()) << breaches_.front();
}

INSTANTIATE_TEST_SUITE_P(St2, ABellCutsTheBlockBackShort, testing::Values('B', 'C'),
                         [](const testing::TestParamInfo<char>& i) { return std::string("Line") + i.param; });

}  // namespace
}  // namespace signalman_family
