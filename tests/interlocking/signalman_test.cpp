// The automatic signalmen of St.1 (line A) and St.2 (lines B and C), rung from the office desk and
// followed under virtual time: what each of their events does, and when.
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "box_fixture.h"
#include "support/boxes.h"
#include "support/desk.h"
#include "support/traffic.h"

namespace {

using core::desk::Key;
using testing_support::Arrival;
using testing_support::Left;
using testing_support::Neutral;
using testing_support::Right;
using testing_support::St1;
using testing_support::St2;
using Journal = std::vector<std::string>;

class SignalmanTest : public testing_support::AtTheLeverFrames<testing_support::BoxDesk> {
protected:
    // What the office's direction lock of a line leaves: the track it has locked.
    static void officeLocks(char line, int track) { (line == 'A' ? A1->CestaA : line == 'B' ? A1->CestaB : A1->CestaC)->setValue(track); }
    // A consent as the office's drive leaves it given: the office's window at 5, the box's at 6.
    static void consentGiven(forms::SpinEdit* office, forms::SpinEdit* box) {
        office->setValue(5);
        box->setValue(6);
    }
    // A train passing a box's signal, as the entry and exit timers write it: the block window
    // closes and the line-end section is occupied; it comes free again later.
    static void trainPasses(forms::SpinEdit* window, forms::Edit* lineEnd) {
        window->setValue(5);
        lineEnd->setText("Obsazená");
    }

    static std::string phase(const forms::Timer& t) { return t.on() ? std::to_string(t.interval()) : "off"; }
    static std::string keyAt(const forms::Image& key, const forms::Image& frame, int neutral) {
        return std::string(1, testing_support::keyLetter(core::desk::keyAt(key.left() - frame.left(), neutral)));
    }
    static std::string pressed(const forms::Image& handle, const forms::Image& reference, int rest) {
        return handle.top() > reference.top() + rest ? "pressed" : "rest";
    }

    // The things a journal watches, each by a name and its reading.
    using Watch = std::vector<std::pair<std::string, std::function<std::string()>>>;

    // Runs for `ms` of virtual time and writes down, with the time since `start`, every change
    // of what is watched ("9.005 L 40 a výstraha").
    void record(Journal& journal, const Watch& watch, int64_t start, int64_t ms) {
        std::vector<std::string> last;
        for (const auto& [name, read] : watch) last.push_back(read());
        const int64_t end = h.now() + ms;
        while (h.now() < end) {
            const bool changed = h.runUntil(
                [&] {
                    for (size_t i = 0; i < watch.size(); ++i)
                        if (watch[i].second() != last[i]) return true;
                    return false;
                },
                end - h.now());
            if (!changed) break;
            const int64_t t = h.now() - start;
            char time[32];
            std::snprintf(time, sizeof time, "%lld.%03lld ", static_cast<long long>(t / 1000), static_cast<long long>(t % 1000));
            for (size_t i = 0; i < watch.size(); ++i) {
                const std::string now = watch[i].second();
                if (now == last[i]) continue;
                journal.push_back(time + watch[i].first + " " + now);
                last[i] = now;
            }
        }
    }

    // Until the signalman's answer opens the office's plate: the time the journal counts from.
    int64_t untilAnswer(const forms::Timer& signalman) {
        h.until("the signalman to answer", [&] { return signalman.interval() == 1000; }, 10'000);
        return h.now();
    }

    Watch st1Watch() {
        return {{"phase", [] { return phase(*A1->SignalistaA); }},
                {"frame", [] { return frame(St1); }},
                {"NavD", [] { return keyAt(*A7->NavD, *A7->Ram, core::desk::NavD); }},
                {"ZavD", [] { return pressed(*A7->PakaZavD, *A7->Blok, 341); }},
                {"DOd", [] { return pressed(*A7->PakaNavDOd, *A7->PakaNavDDo, 0); }},
                {"L", [] { return A1->C03->text(); }},
                {"drive", [] { return std::string(A1->ZaverSt1->on() ? "on" : "off"); }}};
    }
    Watch lineBWatch() {
        return {{"phase", [] { return phase(*A1->SignalistaB); }},
                {"frame", [] { return frame(St2); }},
                {"NavK", [] { return keyAt(*A8->NavK, *A8->Ram, core::desk::NavK); }},
                {"ZavK", [] { return pressed(*A8->PakaZavK, *A8->Blok, 341); }},
                {"KOd", [] { return pressed(*A8->PakaNavKOd, *A8->Blok, 339); }},
                {"S", [] { return A1->C06->text(); }},
                {"M", [] { return A1->PZM->text(); }},
                {"drive", [] { return std::string(A1->ZaverSt2->on() ? "on" : "off"); }}};
    }
};

// St.1 for an arrival from line A onto track 1: the answer 5 s after the bell, the key reset 1 s
// later, one lever each 1.001 s, the route key, the route-lock handle, the route locked and the
// handle released 3 s later, L cleared in the next event; after the train has passed and left
// the line-end section the key and L go back, the block handle is pressed, and 3 s later the
// block is back and the cycle ends.
TEST_F(SignalmanTest, St1ArrivalTimeline) {
    officeLocks('A', 1);
    consentGiven(A1->NavDOd, A1->NavDOdSt);
    ring(St1);
    const int64_t t0 = untilAnswer(*A1->SignalistaA);
    EXPECT_EQ(A6->DestickaA->height(), 85);  // the plate of an arrival consent
    EXPECT_EQ(A6->DestickaA->color(), forms::colors::White);

    Journal journal;
    record(journal, st1Watch(), t0, 10'000);
    trainPasses(A1->HrDOd, A1->IKA);
    record(journal, st1Watch(), t0, 2'500);
    A1->IKA->setText("Volná");
    record(journal, st1Watch(), t0, 8'000);
    EXPECT_EQ(journal, (Journal{
                           "1.000 phase 1001",                              // the key reset: no key was turned
                           "2.001 frame NNNNN NNNNN RNNN | 000 | 000",      // lever 11 down
                           "3.002 frame NNNNN NNNNN RNNR | 000 | 000",      // lever 14 down
                           "4.003 frame NNNNN NNNNN RNNR | 0R0 | 000",      // route key 2 to the right
                           "5.004 phase 3000", "5.004 ZavD pressed", "5.004 drive on",
                           "8.004 phase 1001", "8.004 ZavD rest", "8.004 drive off",  // locked: the handle let go
                           "9.005 NavD R", "9.005 L 40 a výstraha",         // L cleared
                           // the train passes L at 10.000 and leaves the line-end section at 12.500
                           "13.009 NavD 0", "13.009 L Stůj",
                           "14.010 phase 3001", "14.010 DOd pressed", "14.010 drive on",
                           "17.011 phase off", "17.011 DOd rest", "17.011 drive off",  // blocked back: the end
                       }));
    // The route stays locked and its key turned; the office's consent is back at rest.
    EXPECT_EQ(A1->ZavDSt->value(), 5);
    EXPECT_EQ(frame(St1), "NNNNN NNNNN RNNR | 0R0 | 000");
    for (forms::SpinEdit* field : {A1->NavDOd, A1->NavDOdSt, A1->HrDOd}) EXPECT_EQ(field->value(), 1) << field->name();
    EXPECT_EQ(A7->PakaNavDOd->top(), A7->PakaZavD->top() - 2);
    EXPECT_EQ(A7->PakaNavDDo->top(), A7->PakaZavD->top() - 2);
}

// St.2's signalman of line B for an arrival onto track 3: crossing M starts closing at the answer,
// and the route-lock handle is pressed only once the clock has closed it, though levers and key
// were ready long before; S is cleared to "Výstraha" (the straight track). After the block back
// he stays on while route K stays locked, and only the office's release of the route, counted
// down by the clock, lets him reopen the crossing and end.
TEST_F(SignalmanTest, LineBArrivalTimelineWithCrossingM) {
    officeLocks('B', 3);
    consentGiven(A1->NavKOd, A1->NavKOdSt);
    ring(St2, 'B');
    const int64_t t0 = untilAnswer(*A1->SignalistaB);
    EXPECT_EQ(A6->DestickaG->height(), 85);
    EXPECT_EQ(A1->PZM2->value(), 41);

    Journal journal;
    record(journal, lineBWatch(), t0, 48'000);
    trainPasses(A1->HrKOd, A1->IKB);
    record(journal, lineBWatch(), t0, 2'500);
    A1->IKB->setText("Volná");
    record(journal, lineBWatch(), t0, 10'000);
    EXPECT_EQ(A1->SignalistaB->interval(), 1001);  // on, with route K locked
    holdHandle("ZavK", 2'500);                      // the office releases the route
    EXPECT_EQ(A1->ZavKSt->value(), 1);
    EXPECT_EQ(A1->PZZOpen->value(), 20);
    record(journal, lineBWatch(), t0, 30'000);
    EXPECT_EQ(journal, (Journal{
                           "1.000 phase 1001",
                           "2.001 frame RNNNN NNNNN NNNNN NNN | 000000 | 0000",  // lever 1 down
                           "3.002 frame RNNRN NNNNN NNNNN NNN | 000000 | 0000",  // 4
                           "4.003 frame RNNRN NNNRN NNNNN NNN | 000000 | 0000",  // 9
                           "5.004 frame RNNRN NNNRN NNRNN NNN | 000000 | 0000",  // 13
                           "6.005 frame RNNRN NNNRN NNRNN NNN | 00L000 | 0000",  // route key 3 to the left
                           "39.500 M Uzavřený",                                  // 40 ticks after the answer
                           "40.039 phase 3000", "40.039 ZavK pressed", "40.039 drive on",
                           "43.039 phase 1001", "43.039 ZavK rest", "43.039 drive off",
                           "44.040 NavK L", "44.040 S Výstraha",
                           // the train passes S at 48.000 and leaves the line-end section at 50.500
                           "51.047 NavK 0", "51.047 S Stůj",
                           "52.048 phase 3001", "52.048 KOd pressed", "52.048 drive on",
                           "55.049 phase 1001", "55.049 KOd rest", "55.049 drive off",  // blocked back; on
                           // the office releases route K at 62 s: 19 ticks of the reopening count
                           "82.076 phase off", "82.076 M Otevíraný",
                           "86.500 M Otevřený",
                       }));
}

// The route from line C to track 3 puts lever 11 down like line C's other routes: after a route
// from line B to track 1 (lever 11 left up) the levers read track 3, St.2's drive locks route F
// and FS clears, where a column without lever 11 would hold at the route lock for ever.
TEST_F(SignalmanTest, LineCToTrack3AfterALineBRoute) {
    setFrame(St2, "NRRNN NNRNN RNNNN NRN | 000000 | 0000");  // as line B's route to track 1 left it
    ASSERT_EQ(routeOf('C'), 0);
    officeLocks('C', 3);
    consentGiven(A1->NavFOd, A1->NavFOdSt);
    ring(St2, 'C');
    h.until("FS to clear", [] { return A1->C09->text() == "40 a výstraha"; }, 30'000);
    EXPECT_EQ(core::leverState(St2, 11), core::Lever::Normal);
    EXPECT_EQ(A1->KolejC->value(), 3);
    EXPECT_EQ(A1->ZavFSt->value(), 5);
    EXPECT_EQ(frame(St2), "NNRNR NNNRR NRNNR NRN | 00000L | 0000");  // 3 and 17 as line B left them
}

// A lever that a turned route key of the other line locks is left alone: with line C's route to
// track 4 set and locked (key 4 turned), line B's signalman, sent to track 1, holds at lever 2 and
// breaks nothing. Once the office has released route F (line C's signalman having ended), the key
// is only left over: he returns it to neutral, and throws lever 2 in the next event.
TEST_F(SignalmanTest, TheOtherLinesTurnedKeyHoldsHim) {
    const std::string lineC = "NNNNN NNNRN NNRRN RNN | 000R00 | 0000";
    setFrame(St2, lineC);
    A1->ZavFSt->setValue(5);
    officeLocks('B', 1);
    consentGiven(A1->NavKOd, A1->NavKOdSt);
    ring(St2, 'B');
    untilAnswer(*A1->SignalistaB);
    h.advance(10'000);
    EXPECT_EQ(frame(St2), lineC);
    EXPECT_EQ(A1->SignalistaB->interval(), 1001);
    A1->ZavFSt->setValue(1);  // as the office's release leaves it
    h.advance(1'001);
    EXPECT_EQ(frame(St2), "NNNNN NNNRN NNRRN RNN | 000000 | 0000");
    h.advance(1'001);
    EXPECT_EQ(core::leverState(St2, 2), core::Lever::Reversed);
}

// A key of the other line left over under its cleared signal: line C's route to track 4, worked
// by hand, shows L4 at proceed with NavF turned for it, and the office has released route F and
// withdrawn line C before any train (L, cleared from line A onto track 4, announces L4: "40 a
// 40"). Line B's signalman, sent to track 1, needs lever 2, which key 4 locks. Before he returns
// the key, L4 goes back to stop, NavF to neutral and the office's lamp out, and L announces stop
// again: the levers key 4 frees stand under no signal at proceed.
TEST_F(SignalmanTest, TheOtherLinesKeyGoesBackUnderStop) {
    setFrame(St2, "NNNNN NNNRN NNRRN RNN | 000R00 | 0000");
    core::desk::setKey(*A8->NavF, A8->Ram->left() + core::desk::NavF, Key::Right, core::desk::BoxKey);
    A1->C28->setText("40 a volno");
    A6->OdjF->setVisible(true);
    officeLocks('A', 4);
    A1->C03->setText("40 a 40");
    officeLocks('B', 1);
    consentGiven(A1->NavKOd, A1->NavKOdSt);
    ring(St2, 'B');
    untilAnswer(*A1->SignalistaB);
    h.until("key 4 to go back", [] { return interlocking::readFrame(St2).route(4) == Neutral; }, 10'000);
    EXPECT_EQ(A1->C28->text(), "Stůj");
    EXPECT_EQ(keyAt(*A8->NavF, *A8->Ram, core::desk::NavF), "0");
    EXPECT_FALSE(A6->OdjF->visible());
    EXPECT_EQ(A1->C03->text(), "40 a výstraha");
    h.advance(1'001);
    EXPECT_EQ(core::leverState(St2, 2), core::Lever::Reversed);
}

// The office releasing the route while the signalman holds the block handle for the block back:
// his end never comes, and the handle is let go at his next work step, so that the box works the
// next route (its route-lock handle found at rest again, L cleared again).
TEST_F(SignalmanTest, AnEarlyReleaseLeavesNoHandlePressed) {
    officeLocks('A', 1);
    consentGiven(A1->NavDOd, A1->NavDOdSt);
    ring(St1);
    h.until("L to clear", [] { return A1->C03->text() == "40 a výstraha"; }, 30'000);
    trainPasses(A1->HrDOd, A1->IKA);
    A1->IKA->setText("Volná");
    h.until("the block handle pressed", [] { return A1->SignalistaA->interval() == 3001; }, 10'000);
    A1->ZavD->setValue(1);  // as the office's release leaves the route lock
    A1->ZavDSt->setValue(1);
    h.advance(4'500);
    const int rest = A7->Blok->top() + 339;
    EXPECT_EQ(A7->PakaNavDOd->top(), rest);
    EXPECT_EQ(A7->PakaNavDDo->top(), rest);
    EXPECT_FALSE(A1->ZaverSt1->on());

    consentGiven(A1->NavDOd, A1->NavDOdSt);
    ring(St1);
    h.until("L to clear again", [] { return A1->C03->text() == "40 a výstraha"; }, 30'000);
    EXPECT_EQ(A1->ZavDSt->value(), 5);
}

// The office releasing the route while the signalman holds the block handle for the block back
// ends him as a release after his end would: he is off, his block handles at rest, the route's
// sections free and his route key left turned. Off, he takes no part in what the office does next
// until it rings him: a consent given again for the same track, without the bell, clears nothing.
TEST_F(SignalmanTest, ARouteReleasedDuringTheBlockHoldEndsHim) {
    officeLocks('A', 1);
    consentGiven(A1->NavDOd, A1->NavDOdSt);
    ring(St1);
    h.until("L to clear", [] { return A1->C03->text() == "40 a výstraha"; }, 30'000);
    trainPasses(A1->HrDOd, A1->IKA);
    A1->IK3->setText("Obsazená");  // the route's section in the station, as the entering train left it
    A1->IKA->setText("Volná");
    h.until("the block handle pressed", [] { return A1->SignalistaA->interval() == 3001; }, 10'000);
    A1->ZavD->setValue(1);  // as the office's release leaves the route lock
    A1->ZavDSt->setValue(1);
    h.advance(3'001);
    EXPECT_FALSE(A1->SignalistaA->on());
    EXPECT_EQ(A1->IK3->text(), "Volná");
    EXPECT_EQ(frame(St1), "NNNNN NNNNN RNNR | 0R0 | 000");  // the key is left as after any release

    consentGiven(A1->NavDOd, A1->NavDOdSt);
    h.advance(10'000);
    EXPECT_FALSE(A1->SignalistaA->on());
    EXPECT_EQ(A1->ZavDSt->value(), 1);
    EXPECT_EQ(A1->C03->text(), "Stůj");
}

// Line B's signalman ends by reopening crossing M once the office has released his route; a
// release during his block hold ends him the same way, with the end actions of his block back
// done first: the route's sections free, the block handles at rest.
TEST_F(SignalmanTest, LineBsRouteReleasedDuringTheBlockHold) {
    officeLocks('B', 3);
    consentGiven(A1->NavKOd, A1->NavKOdSt);
    ring(St2, 'B');
    h.until("S to clear", [] { return A1->C06->text() == "Výstraha"; }, 60'000);
    trainPasses(A1->HrKOd, A1->IKB);
    A1->IK8->setText("Obsazená");
    A1->IKB->setText("Volná");
    h.until("the block handle pressed", [] { return A1->SignalistaB->interval() == 3001; }, 10'000);
    h.until("the office's consent back", [] { return A1->NavKOd->value() == 1; }, 3'000);
    holdHandle("ZavK", 2'000);  // the office releases route K
    ASSERT_EQ(A1->ZavKSt->value(), 1);
    h.advance(1'000);
    EXPECT_EQ(A1->IK8->text(), "Volná");
    EXPECT_EQ(A8->PakaNavKOd->top(), A8->Blok->top() + 339);
    h.until("crossing M to reopen", [] { return !A1->SignalistaB->on(); }, 30'000);
    EXPECT_EQ(A1->PZM->text(), "Otevíraný");
}

// ---- the route-number label at the key reset

struct RouteLabelCase {
    char line;
    core::Box box;
    int track;
    const char* label;  // the route number over the track's route
    int key;            // the route key the route turns
};

void PrintTo(const RouteLabelCase& c, std::ostream* os) { *os << "line " << c.line << " to track " << c.track; }

class RouteLabelAtTheKeyReset : public SignalmanTest, public testing::WithParamInterface<RouteLabelCase> {};

// Each line's signalman sets and locks his route, and the box's drive lights the route's number.
// Rung again while the route is locked, he keeps its key turned and the number lit: a bell changes
// nothing of a locked route, whose key keeps its levers locked under the signal. Once the train
// has passed, he has blocked back and the office has released the route, a bell's key reset
// returns the key, and the number goes out with it, as when the player returns the key.
TEST_P(RouteLabelAtTheKeyReset, TheNumberGoesOutWithTheKey) {
    const RouteLabelCase& c = GetParam();
    const bool a = c.line == 'A', b = c.line == 'B';
    forms::SpinEdit& lock = *(a ? A1->ZavDSt : b ? A1->ZavKSt : A1->ZavFSt);
    forms::SpinEdit& office = *(a ? A1->NavDOd : b ? A1->NavKOd : A1->NavFOd);
    const forms::Timer& signalman = *(a ? A1->SignalistaA : b ? A1->SignalistaB : A1->SignalistaC);
    const forms::Control& label = h.control(c.label);
    officeLocks(c.line, c.track);
    consentGiven(&office, a ? A1->NavDOdSt : b ? A1->NavKOdSt : A1->NavFOdSt);
    ring(c.box, c.line);
    h.until("the route to lock", [&] { return lock.value() == 5; }, 60'000);
    ASSERT_TRUE(label.visible());
    ASSERT_NE(interlocking::readFrame(c.box).route(c.key), Neutral);

    ring(c.box, c.line);
    untilAnswer(signalman);
    h.advance(1'000);  // the key reset
    EXPECT_NE(interlocking::readFrame(c.box).route(c.key), Neutral);
    EXPECT_TRUE(label.visible()) << c.label;

    trainPasses(a ? A1->HrDOd : b ? A1->HrKOd : A1->HrFOd, a ? A1->IKA : b ? A1->IKB : A1->IKC);
    (a ? A1->IKA : b ? A1->IKB : A1->IKC)->setText("Volná");
    h.until("the block back", [&] { return office.value() == 1; }, 20'000);
    holdHandle(std::string("Zav") + (a ? "D" : b ? "K" : "F"), 2'500);  // the office releases the route
    ASSERT_EQ(lock.value(), 1);
    EXPECT_TRUE(label.visible()) << c.label;
    ring(c.box, c.line);
    untilAnswer(signalman);
    h.advance(1'000);
    EXPECT_EQ(interlocking::readFrame(c.box).route(c.key), Neutral);
    EXPECT_FALSE(label.visible()) << c.label;
}

INSTANTIATE_TEST_SUITE_P(ThreeLines, RouteLabelAtTheKeyReset,
                         testing::Values(RouteLabelCase{.line = 'A', .box = St1, .track = 1, .label = "A7.CisloD1", .key = 2},
                                         RouteLabelCase{.line = 'B', .box = St2, .track = 3, .label = "A8.CisloK3", .key = 3},
                                         RouteLabelCase{.line = 'C', .box = St2, .track = 4, .label = "A8.CisloF4", .key = 4}),
                         [](const testing::TestParamInfo<RouteLabelCase>& i) { return std::string("Line") + i.param.line; });

// The office's lock A turned to a position with no consent given, and St.1 rung for track 3.
class SignalmanLockTest : public SignalmanTest {
protected:
    void ringWithLockAt(int position) {
        insertKey('A');
        turnLock('A', position);
        ASSERT_EQ(lockPosition('A'), position);
        officeLocks('A', 3);
        ring(St1);
        untilAnswer(*A1->SignalistaA);
        h.advance(20'000);
        EXPECT_EQ(A1->C03->text(), "Stůj");
        EXPECT_EQ(A1->C37->text(), "Stůj");
    }
};

// Lock A in position 3 stands for a consent: the route is locked and the cycle ends at once, the
// route locked and no signal cleared.
TEST_F(SignalmanLockTest, InPosition3TheRouteIsLockedAndTheCycleEnds) {
    ringWithLockAt(3);
    EXPECT_FALSE(A1->SignalistaA->on());
    EXPECT_EQ(A1->ZavDSt->value(), 5);
}

// In position 2 the route-lock handle is pressed, but the drive does not lock: the signalman
// keeps the handle pressed and looks again every 3 s.
TEST_F(SignalmanLockTest, InPosition2TheHandleStaysPressed) {
    ringWithLockAt(2);
    EXPECT_EQ(A1->SignalistaA->interval(), 3000);
    EXPECT_EQ(A1->ZavDSt->value(), 1);
    EXPECT_GT(A7->PakaZavD->top(), A7->Blok->top() + 341);
}

// The bell again while the signalman holds: the cycle starts over with the answer, and the key
// reset returns the route key to neutral; the pressed handle stays pressed, the drive running.
TEST_F(SignalmanTest, TheBellRestartsAHold) {
    insertKey('A');
    turnLock('A', 2);
    officeLocks('A', 1);
    ring(St1);
    h.until("the route-lock hold", [] { return A1->SignalistaA->interval() == 3000; }, 20'000);
    ring(St1);
    EXPECT_EQ(A1->SignalistaA->interval(), 5000);
    untilAnswer(*A1->SignalistaA);
    h.advance(1'000);
    EXPECT_EQ(frame(St1), "NNNNN NNNNN RNNR | 000 | 000");
    EXPECT_GT(A7->PakaZavD->top(), A7->Blok->top() + 341);
    EXPECT_TRUE(A1->ZaverSt1->on());
}

// Both consents of line A at 6: in each work step the arrival acts before the departure, so with
// the line consent given the key ends every event turned left, L and the exit S1 both cleared.
TEST_F(SignalmanTest, ArrivalBeforeDeparture) {
    officeLocks('A', 1);
    consentGiven(A1->NavDOd, A1->NavDOdSt);
    consentGiven(A1->NavDDo, A1->NavDDoSt);
    A1->TSD->setValue(6);
    ring(St1);
    h.until("S1 to clear", [] { return A1->C31->text() == "40 a volno"; }, 30'000);
    for (int event = 0; event < 3; ++event) {
        h.advance(1'001);
        EXPECT_EQ(core::desk::keyAt(A7->NavD->left() - A7->Ram->left(), core::desk::NavD), Key::Left);
        EXPECT_EQ(A1->C03->text(), "40 a výstraha");
        EXPECT_EQ(A1->C31->text(), "40 a volno");
        EXPECT_TRUE(A6->OdjD->visible());
    }
}

// St.2's signalmen with the line traffic running and nothing fed in by the timetable: the trains
// are those a test puts on a line.
class SignalmenWithTraffic
    : public testing_support::AtTheBoxDesks<testing_support::DeskPlayer<testing_support::AtTheLeverFrames<testing_support::TrafficTest>>> {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        core::TickPhases& phases = core::tickPhases();
        phases.hlidaniGrafikonu = {};
        phases.vestaveneOhlaseni = {};
        phases.zapisVlakuGrafikon = {};
        phases.zapisVlaku = {};
        openSounds();
        core::signalsAtStart();
    }

    // Train `number` from line B's neighbour on the line's near section, `count` ticks from the
    // station: its row accepted and reported departed, its vehicles (the first row's) on St.2's
    // overview.
    static void comingInOnLineB(const std::string& number, int64_t count) {
        namespace col = timetable::col;
        const timetable::Row row(5);
        row.setText(col::Number, number);
        row.setText(col::From, A1->StaniceB1->text());
        row.setColor(col::Number, forms::colors::Yellow);
        row.setColor(col::NeighbourDeparture, forms::colors::Lime);
        const traffic::UsekTrati& nearSection = line('B').stationEnd().usek;
        const traffic::TrainPictures train = line('B').stationEnd().pictures();
        for (int k = 0; k < 10; ++k) train[size_t(k)]->assignFrom(timetable::Row(1).vehicle(9 - k));
        nearSection.setOccupant(number);
        nearSection.setCount(count, forms::colors::Lime);
    }
};

// The office releases line C's route with its handle after the block back, while line C's
// signalman still holds his block handle. He ends as after a release at any other time, so that
// line B's signalman, rung next for track 1, whose levers line C's turned route key 5 locks,
// returns that key, sets his route and clears S, and line B's train comes in onto track 1.
TEST_F(SignalmenWithTraffic, LineCsRouteReleasedDuringHisHoldLetsLineBsTrainIn) {
    setRoute('C', 2);
    lockDirection('C', Arrival);
    holdHandle("NavFOd", 1300);
    ring(St2, 'C');
    h.until("FS to clear", [] { return A1->C09->text() == "40 a výstraha"; }, 60'000);
    ASSERT_EQ(interlocking::readFrame(St2).route(5), Left);
    // Line C's train passes FS and leaves the line's end section.
    A1->HrFOd->setValue(5);
    A1->IKC->setText("Obsazená");
    h.advance(2'000);
    A1->IKC->setText("Volná");
    h.until("line C's block handle pressed", [] { return A1->SignalistaC->interval() == 3001; }, 10'000);
    h.until("the office's consent back", [] { return A1->NavFOd->value() == 1; }, 3'000);
    holdHandle("ZavF", 2'000);  // the release, while the hold's 3 s run
    ASSERT_EQ(A1->ZavFSt->value(), 1);
    h.advance(1'000);
    EXPECT_FALSE(A1->SignalistaC->on());

    // The office puts line C's lock and knob back and gives line B an arrival onto track 1.
    unlockDirection('C');
    setRoute('C', 0);
    comingInOnLineB("2601", 70);
    setRoute('B', 1);
    lockDirection('B', Arrival);
    ASSERT_EQ(A1->CestaB->value(), 1);
    holdHandle("NavKOd", 1300);
    ring(St2, 'B');
    h.until("S to clear", [] { return A1->C06->text() == "40 a výstraha"; }, 120'000);
    EXPECT_EQ(interlocking::readFrame(St2).route(5), Neutral);
    h.until("2601 to come in onto track 1", [] { return A1->Kolej1->text() == "2601"; }, 120'000);
}

// "Autom.signalista 2" off: the bell tells the signalman (his interval is 5000), but he does not
// come: nothing moves, and crossing M stays open.
TEST_F(SignalmanTest, OptionOffNobodyComes) {
    A1->KodSt2->setChecked(false);
    officeLocks('B', 1);
    consentGiven(A1->NavKOd, A1->NavKOdSt);
    const std::string before = frame(St2);
    ring(St2, 'B');
    h.advance(20'000);
    EXPECT_EQ(A1->SignalistaB->interval(), 5000);
    EXPECT_FALSE(A1->SignalistaB->on());
    EXPECT_EQ(frame(St2), before);
    EXPECT_EQ(A1->PZM->text(), "Otevřený");
}

}  // namespace
