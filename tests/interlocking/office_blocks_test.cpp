// The office's block handles and the office block drive: a held handle starts the drive, whose
// first tick 300 ms after the press arms it and whose later ticks, every 200 ms, step the block
// fields of the handle's row; the press conditions of the ten handles; the bells' rows; the
// inductors and cranks as current sources.
#include <functional>

#include "office_fixture.h"

namespace {

using testing_support::Roklina;
using testing_support::St1;
using testing_support::St2;
using Steps = std::vector<std::vector<int64_t>>;

class OfficeBlocks : public testing_support::OfficeDesk {
protected:
    // The values of fields after each of n steps of the drive, the first 500 ms after the press.
    Steps stepsOf(int n, const std::vector<forms::SpinEdit*>& fields) {
        Steps seen;
        h.advance(300);
        for (int i = 0; i < n; ++i) {
            h.advance(200);
            std::vector<int64_t> v;
            for (forms::SpinEdit* f : fields) v.push_back(f->value());
            seen.push_back(v);
        }
        return seen;
    }
    // Every block field at rest, the direction locks neutral, the locks in position 1, the options
    // as at creation.
    static void restScene() {
        for (forms::SpinEdit* f : {A1->NavDOd, A1->NavDDo, A1->NavFOd, A1->NavFDo, A1->NavKOd, A1->NavKDo, A1->ZavD,
                                   A1->ZavF, A1->ZavK, A1->PHDOd, A1->PHDDo, A1->TSD, A1->TSB, A1->NavDOdSt,
                                   A1->NavDDoSt, A1->NavFOdSt, A1->NavFDoSt, A1->NavKOdSt, A1->NavKDoSt, A1->ZavDSt,
                                   A1->ZavFSt, A1->ZavKSt})
            f->setValue(1);
        placeLock(A6->ZavernikA, 269);
        placeLock(A6->ZavernikB, 1115);
        placeLock(A6->ZavernikC, 1576);
        A6->KlicA->setLeft(L() + 450);
        A6->KlicB->setLeft(L() + 950);
        A1->KodZapadky->setChecked(false);
    }
};

// The arrival consent of line A, pressed with lock A turned to the arrival: the handle goes 7 px
// down, the block post's arrival window leaves its rest at once, and from 500 ms on every 200 ms
// the office's window, St.1's consent (never resting at 5) and the block post's window step on.
TEST_F(OfficeBlocks, TheArrivalConsentOfLineAStepsThroughItsWindows) {
    placeLock(A6->ZavernikA, 250);
    const int rest = A6->PakaNavDOd->top(), inductor = A6->InduktorA->top();
    pressHandle("NavDOd");
    EXPECT_EQ(A6->PakaNavDOd->top(), rest + 7);
    EXPECT_EQ(A1->PHDOd->value(), 2);
    EXPECT_TRUE(A1->ZaverDK->on());
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Hrtl1.wav"}));

    h.advance(299);
    EXPECT_EQ(A1->ZaverDK->interval(), 300);
    h.advance(1);
    EXPECT_EQ(A1->ZaverDK->interval(), 200);
    EXPECT_EQ(A6->InduktorA->top(), inductor + 2);  // the inductor turns
    EXPECT_TRUE(A1->Induktor->on());
    EXPECT_EQ(heard(), (std::vector<std::string>{"rewind Zaver1.wav", "play Zaver1.wav"}));
    EXPECT_EQ(A1->NavDOd->value(), 1);

    Steps seen;
    for (int i = 0; i < 4; ++i) {
        h.advance(200);
        seen.push_back({A1->NavDOd->value(), A1->NavDOdSt->value(), A1->PHDOd->value()});
    }
    EXPECT_EQ(seen, (Steps{{2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 6, 6}}));
    h.advance(1000);  // at their ends nothing moves further
    EXPECT_EQ(A1->NavDOdSt->value(), 6);
    EXPECT_TRUE(A1->ZaverDK->on());

    releaseHandle("NavDOd");
    EXPECT_EQ(A6->PakaNavDOd->top(), rest);
    EXPECT_EQ(A6->InduktorA->top(), inductor);
    EXPECT_FALSE(A1->ZaverDK->on());
    EXPECT_EQ(A1->ZaverDK->interval(), 300);
    EXPECT_FALSE(A1->Induktor->on());
    EXPECT_FALSE(A6->InduktorA2->visible());
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Hrtl2.wav", "stop Zaver1.wav", "stop Induktor3.wav"}));
    EXPECT_EQ(A1->NavDOd->value(), 5);  // a release never moves a field
}

TEST_F(OfficeBlocks, APressReleasedBeforeTheFirstTickMovesNothingButSoundsTheHandle) {
    placeLock(A6->ZavernikC, 1572);
    const int inductor = A6->InduktorC->top();
    holdHandle("NavKOd", 299);
    h.advance(1000);
    EXPECT_EQ(A1->NavKOd->value(), 1);
    EXPECT_EQ(A1->NavKOdSt->value(), 1);
    EXPECT_EQ(A6->InduktorC->top(), inductor);
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Hrtl1.wav", "play Hrtl2.wav", "stop Zaver1.wav", "stop Induktor3.wav"}));
}

// Every handle's row, stepped from the scene that lets it be pressed.
TEST_F(OfficeBlocks, EachHandleStepsTheFieldsOfItsRow) {
    const struct {
        const char* handle;
        std::function<void()> scene;
        std::vector<forms::SpinEdit*> fields;
        Steps steps;
    } rows[] = {
        {"NavDDo", [] { placeLock(A6->ZavernikA, 265); }, {A1->NavDDo, A1->NavDDoSt, A1->PHDDo},
         {{2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 6, 5}, {5, 6, 5}}},
        // St.1's route lock runs down first, then the office's.
        {"ZavD", [] { A1->ZavD->setValue(5); A1->ZavDSt->setValue(5); }, {A1->ZavD, A1->ZavDSt},
         {{5, 4}, {5, 3}, {5, 2}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 1}}},
        // The line consent handed back to the block post: its window never rests at 2.
        {"TSD", [] { A1->TSD->setValue(6); A1->TSB->setValue(6); }, {A1->TSD, A1->TSB},
         {{4, 5}, {3, 4}, {2, 3}, {1, 1}, {1, 1}}},
        {"NavFDo", [] { placeLock(A6->ZavernikB, 1096); }, {A1->NavFDo, A1->NavFDoSt},
         {{2, 2}, {3, 3}, {4, 4}, {5, 6}}},
        {"ZavF", [] { A1->ZavF->setValue(3); A1->ZavFSt->setValue(2); }, {A1->ZavF, A1->ZavFSt},
         {{3, 1}, {2, 1}, {1, 1}}},
        {"NavFOd", [] { placeLock(A6->ZavernikB, 1111); }, {A1->NavFOd, A1->NavFOdSt}, {{2, 2}, {3, 3}, {4, 4}, {5, 6}}},
        {"NavKDo", [] { placeLock(A6->ZavernikC, 1557); }, {A1->NavKDo, A1->NavKDoSt}, {{2, 2}, {3, 3}, {4, 4}, {5, 6}}},
        {"ZavK", [] { A1->ZavK->setValue(5); A1->ZavKSt->setValue(1); }, {A1->ZavK, A1->ZavKSt, A1->PZZOpen},
         {{4, 1, 0}, {3, 1, 0}}},
        {"NavKOd", [] { placeLock(A6->ZavernikC, 1572); }, {A1->NavKOd, A1->NavKOdSt}, {{2, 2}, {3, 3}, {4, 4}, {5, 6}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.handle);
        restScene();
        r.scene();
        pressHandle(r.handle);
        EXPECT_EQ(stepsOf(int(r.steps.size()), r.fields), r.steps);
        releaseHandle(r.handle);
    }
}

// Releasing line B's route while St.2's signalman works starts the crossing's reopening count,
// written afresh by every step that finds St.2's lock released: it runs only after the release.
TEST_F(OfficeBlocks, ReleasingLineBsRouteUnderTheSignalmanReopensTheCrossing) {
    A1->SignalistaB->setOn(true);
    A1->ZavK->setValue(3);
    A1->ZavKSt->setValue(2);
    pressHandle("ZavK");
    EXPECT_EQ(stepsOf(3, {A1->ZavK, A1->ZavKSt, A1->PZZOpen}), (Steps{{3, 1, 0}, {2, 1, 20}, {1, 1, 20}}));
    h.advance(200);
    EXPECT_EQ(A1->PZZOpen->value(), 20);
    releaseHandle("ZavK");
}

// Each handle is pressed fully only while its conditions hold; otherwise it stands 2 px down,
// starts nothing and sounds nothing.
TEST_F(OfficeBlocks, TheTenHandlesPressConditions) {
    const struct {
        const char* handle;
        const char* partner;
        std::function<void()> allow;
        std::vector<std::pair<const char*, std::function<void()>>> refusals;
    } rows[] = {
        {"NavDOd", "NavDDo", [] { placeLock(A6->ZavernikA, 250); },
         {{"lock A neutral", [] { placeLock(A6->ZavernikA, 269); }},
          {"lock A turned to the departure", [] { placeLock(A6->ZavernikA, 265); }},
          {"its window at 5", [] { A1->NavDOd->setValue(5); }}}},
        {"ZavD", "ZavK", [] { A1->ZavD->setValue(2); },
         {{"the route lock at rest", [] { A1->ZavD->setValue(1); }},
          {"an arrival consent given", [] { A1->NavDOd->setValue(2); }},
          {"a departure consent given", [] { A1->NavDDo->setValue(5); }}}},
        {"NavDDo", "NavDOd", [] { placeLock(A6->ZavernikA, 265); },
         {{"lock A turned to the arrival", [] { placeLock(A6->ZavernikA, 250); }},
          {"its window at 5", [] { A1->NavDDo->setValue(5); }},
          {"the block post's window at 5", [] { A1->PHDDo->setValue(5); }},
          {"lock A out of position 1", [] { A6->KlicA->setLeft(L() + 468); }}}},
        {"TSD", "ZavD", [] { A1->TSD->setValue(6); },
         {{"the line consent not held", [] { A1->TSD->setValue(5); }}}},
        {"NavFDo", "ZavF", [] { placeLock(A6->ZavernikB, 1096); },
         {{"lock B turned to the arrival", [] { placeLock(A6->ZavernikB, 1111); }},
          {"its window at 5", [] { A1->NavFDo->setValue(5); }},
          {"lock B out of position 1", [] { A6->KlicB->setLeft(L() + 968); }}}},
        {"ZavF", "ZavK", [] { A1->ZavF->setValue(5); },
         {{"the route lock at rest", [] { A1->ZavF->setValue(1); }},
          {"an arrival consent given", [] { A1->NavFOd->setValue(3); }},
          {"a departure consent given", [] { A1->NavFDo->setValue(2); }}}},
        {"NavFOd", "ZavF", [] { placeLock(A6->ZavernikB, 1111); },
         {{"lock B turned to the departure", [] { placeLock(A6->ZavernikB, 1096); }},
          {"its window at 5", [] { A1->NavFOd->setValue(5); }}}},
        {"NavKDo", "ZavK", [] { placeLock(A6->ZavernikC, 1557); },
         {{"lock C neutral", [] { placeLock(A6->ZavernikC, 1576); }},
          {"its window at 5", [] { A1->NavKDo->setValue(5); }}}},
        {"ZavK", "ZavF", [] { A1->ZavK->setValue(4); },
         {{"the route lock at rest", [] { A1->ZavK->setValue(1); }},
          {"an arrival consent given", [] { A1->NavKOd->setValue(2); }},
          {"a departure consent given", [] { A1->NavKDo->setValue(2); }}}},
        {"NavKOd", "ZavK", [] { placeLock(A6->ZavernikC, 1572); },
         {{"lock C turned to the departure", [] { placeLock(A6->ZavernikC, 1557); }},
          {"its window at 5", [] { A1->NavKOd->setValue(5); }}}},
    };
    const auto press = [&](const char* handle, const char* partner) {
        h.clearSounds();
        pressHandle(handle);
        const int down = h.control(std::string("A6.Paka") + handle).top() - h.control(std::string("A6.Paka") + partner).top();
        const bool drives = A1->ZaverDK->on();
        const bool sounded = !h.sounds().empty();
        releaseHandle(handle);
        EXPECT_EQ(h.control(std::string("A6.Paka") + handle).top(), h.control(std::string("A6.Paka") + partner).top());
        return std::tuple{down, drives, sounded};
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.handle);
        restScene();
        r.allow();
        EXPECT_EQ(press(r.handle, r.partner), std::tuple(7, true, true));
        for (const auto& [what, spoil] : r.refusals) {
            SCOPED_TRACE(what);
            restScene();
            r.allow();
            spoil();
            EXPECT_EQ(press(r.handle, r.partner), std::tuple(2, false, false));
        }
    }
}

// Without the substitute latch the line consent handle works at any field: its press sets the
// office's window to 5 and the drive steps it back to 1.
TEST_F(OfficeBlocks, TheLineConsentHandleWithoutTheLatch) {
    A1->KodZapadky->setChecked(true);
    pressHandle("TSD");
    EXPECT_EQ(A1->TSD->value(), 5);
    EXPECT_EQ(stepsOf(4, {A1->TSD, A1->TSB}), (Steps{{4, 1}, {3, 1}, {2, 1}, {1, 1}}));
    releaseHandle("TSD");
}

// The crank as the current source: no inductor moves, the crank's sound plays from the first
// tick and its timer runs until the release; "KlikaStop" is heard at once on a crank's release
// and after a full press only.
TEST_F(OfficeBlocks, TheCrankInPlaceOfTheInductor) {
    turnCrank('S');
    EXPECT_EQ(A1->Proud->text(), "K");
    EXPECT_FALSE(A1->Klika->on());
    EXPECT_EQ(heard(), (std::vector<std::string>{"stop Induktor3.wav"}));

    placeLock(A6->ZavernikB, 1111);
    const int inductor = A6->InduktorC->top();
    pressHandle("NavFOd");
    h.advance(300);
    EXPECT_EQ(A6->InduktorC->top(), inductor);
    EXPECT_FALSE(A1->Induktor->on());
    EXPECT_TRUE(A1->Klika->on());
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Hrtl1.wav", "rewind Zaver1.wav", "play Zaver1.wav", "play Induktor3.wav"}));
    h.advance(200);
    EXPECT_EQ(A1->NavFOd->value(), 2);
    releaseHandle("NavFOd");
    EXPECT_FALSE(A1->Klika->on());
    EXPECT_EQ(A6->InduktorC->top(), inductor);
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Hrtl2.wav", "stop Zaver1.wav", "stop Induktor3.wav"}));

    // A refused press under the crank: nothing to stop, nothing heard.
    A1->NavFOd->setValue(5);
    pressHandle("NavFOd");
    releaseHandle("NavFOd");
    EXPECT_TRUE(heard().empty());

    // An inductor turned by hand makes it the source again.
    turnInductor('B');
    EXPECT_EQ(A1->Proud->text(), "I");
}

TEST_F(OfficeBlocks, AnInductorTurnedByHand) {
    lookAt("InduktorB");
    h.mouseDown("A6.InduktorB");
    EXPECT_EQ(A6->InduktorB->top(), b() + 236);
    EXPECT_TRUE(A1->Induktor->on());
    EXPECT_EQ(A1->Proud->text(), "I");
    h.advance(500);
    h.mouseUp("A6.InduktorB");
    EXPECT_EQ(A6->InduktorB->top(), b() + 234);
    EXPECT_FALSE(A1->Induktor->on());
    for (forms::Image* lamp : {A1->InduktorA2, A6->InduktorA2, A6->InduktorB2, A6->InduktorC2, A7->Induktor2, A8->Induktor2})
        EXPECT_FALSE(lamp->visible());
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Induktor1.wav", "play Induktor2.wav"}));
}

// A tag hung on a consent handle goes down and up with it.
TEST_F(OfficeBlocks, ATagFollowsItsHandle) {
    hangTag("KOd");
    ASSERT_TRUE(A6->CedulkaKOd->visible());
    const int rest = A6->CedulkaKOd->top();
    EXPECT_EQ(rest, A6->PakaNavKOd->top() + 25);
    pressHandle("NavKOd");  // refused: lock C neutral
    EXPECT_EQ(A6->CedulkaKOd->top(), rest + 2);
    releaseHandle("NavKOd");
    EXPECT_EQ(A6->CedulkaKOd->top(), rest);
    placeLock(A6->ZavernikA, 250);
    hangTag("DOd");
    pressHandle("NavDOd");
    EXPECT_EQ(A6->CedulkaDOd->top(), A6->PakaNavDOd->top() + 27);
    EXPECT_EQ(A6->CedulkaDOd->top(), b() + 366 + 7);
    releaseHandle("NavDOd");
    takeOffTag("DOd");
    EXPECT_FALSE(A6->CedulkaDOd->visible());
}

// The bells ring through the drive: every step tells the signalman (started only where its
// option lets it), shows the route label of the track the line's knob stands on and opens the
// signal box's plate; the bell to the block post starts its keeper's count.
TEST_F(OfficeBlocks, TheBellsRows) {
    // The knobs of lines A and B on tracks 1 and 3, line C's in the middle.
    A6->KnoflikA->setTop(b() + 793);
    A6->KnoflikC->setTop(b() + 777);
    const struct {
        testing_support::Post post;
        char line;
        forms::Timer* signalman;
        forms::CheckBox* option;
        forms::Label* plate;
        forms::Label* label;  // the label shown, if any
        std::vector<forms::Label*> others;
    } rows[] = {
        {St1, 'A', A1->SignalistaA, A1->KodSt1, A7->DestickaA, A7->CisloD1, {A7->CisloD2, A7->CisloD3, A7->CisloD5}},
        {St2, 'B', A1->SignalistaB, A1->KodSt2, A8->DestickaA, A8->CisloK3, {A8->CisloK1, A8->CisloK5}},
        {St2, 'C', A1->SignalistaC, A1->KodSt2, A8->DestickaB, nullptr, {A8->CisloF1, A8->CisloF2, A8->CisloF3, A8->CisloF4, A8->CisloF5}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        for (bool automatic : {false, true}) {
            r.signalman->setOn(false);
            r.signalman->setInterval(1000);
            r.plate->setHeight(1);
            r.option->setChecked(automatic);
            ring(r.post, r.line, 490);  // released before the first step: nobody rung
            EXPECT_EQ(r.signalman->interval(), 1000);
            ring(r.post, r.line, 500);
            EXPECT_EQ(r.signalman->interval(), 5000);
            EXPECT_EQ(r.signalman->on(), automatic);
            EXPECT_EQ(r.plate->height(), 85);
            EXPECT_EQ(r.plate->color(), forms::colors::White);
            if (r.label) {
                EXPECT_TRUE(r.label->visible());
            }
            for (forms::Label* l : r.others) EXPECT_FALSE(l->visible()) << l->name();
        }
    }
    h.clearSounds();
    ring(Roklina, 'A', 700);
    EXPECT_EQ(A1->TSDOn->value(), 10);
    EXPECT_EQ(A6->ZvonekB->top(), b() + 279);
    EXPECT_EQ(A6->InduktorB->top(), b() + 234);
    EXPECT_FALSE(A1->ZaverDK->on());
    EXPECT_EQ(A1->ZaverDK->interval(), 300);
    // A bell plays no drive sound.
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Zvonek1.wav", "play Zvonek2.wav", "stop Induktor3.wav"}));
}

// While a bell is held the signalman gets no further than its first state: every step writes it
// back.
TEST_F(OfficeBlocks, AHeldBellKeepsTheSignalmanAtItsAnswer) {
    lookAt("ZvonekA");
    h.mouseDown("A6.ZvonekA");
    h.advance(500);
    EXPECT_EQ(A1->SignalistaA->interval(), 5000);
    A1->SignalistaA->setInterval(1000);  // as the signalman moves on
    h.advance(200);
    EXPECT_EQ(A1->SignalistaA->interval(), 5000);
    h.mouseUp("A6.ZvonekA");
}

// A failing sound: the handle stays pressed and the drive runs until the release; the failure is
// shown with the handle's code. The line consent handle's failures follow the options.
TEST_F(OfficeBlocks, AFailingSoundLeavesTheHandlePressed) {
    placeLock(A6->ZavernikA, 250);
    h.breakSound();
    pressHandle("NavDOd");
    EXPECT_EQ(A6->PakaNavDOd->top(), A6->PakaNavDDo->top() + 7);
    EXPECT_TRUE(A1->ZaverDK->on());
    const std::vector<std::string> m = h.messages();
    EXPECT_NE(std::find(m.begin(), m.end(), "Error A6PNDO-A"), m.end());
    h.breakSound(false);
    releaseHandle("NavDOd");
    EXPECT_FALSE(A1->ZaverDK->on());
}

}  // namespace
