// The block drives of the signal boxes: a handle or bell held (its picture lowered, the drive
// switched on, as the box's handlers do) steps the block fields every 200 ms after an armed first
// tick, gives blocks back, locks routes with their consents and raises the office's desk plates;
// the inductor lamps blink and the cranks turn while a drive runs.
#include "core/speed.h"
#include "interlocking/frame.h"
#include "support/traffic.h"
#include "traffic/drives.h"

namespace {

using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::White;
using timetable::Row;
namespace col = timetable::col;

class DrivesTest : public testing_support::TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        timetable::VestaveneVlaky().fill(timetable::Entered);
        openSounds();
    }
    // The operator's hand on a handle (7 pixels down) or a bell (2 pixels down) of St.1 or St.2.
    static void hold(forms::Image* handle, forms::Timer* drive, int by = 7) {
        handle->setTop(handle->top() + by);
        drive->setOn(true);
    }
    static void letGo(forms::Image* handle, forms::Timer* drive, int by = 7) {
        handle->setTop(handle->top() - by);
        drive->setOn(false);
        drive->setInterval(300);
    }
    // The values of fields after each of n steps (the first step 500 ms after the press).
    std::vector<std::vector<int64_t>> steps(int n, const std::vector<forms::SpinEdit*>& fields, bool armed = false) {
        std::vector<std::vector<int64_t>> seen;
        if (!armed) h.advance(300);
        for (int i = 0; i < n; ++i) {
            h.advance(200);
            std::vector<int64_t> v;
            for (forms::SpinEdit* f : fields) v.push_back(f->value());
            seen.push_back(v);
        }
        return seen;
    }
};

TEST_F(DrivesTest, APressReleasedBeforeTheFirstTickStepsNothing) {
    A1->NavDOdSt->setValue(6);
    hold(A7->PakaNavDOd, A1->ZaverSt1);
    h.advance(290);
    letGo(A7->PakaNavDOd, A1->ZaverSt1);
    h.advance(1000);
    EXPECT_EQ(A1->NavDOdSt->value(), 6);
    EXPECT_TRUE(h.sounds().empty());
}

TEST_F(DrivesTest, St1GivesTheArrivalBlockBackOnlyWithLineAsEndFree) {
    for (const char* ika : {"Volná", "Obsazená"}) {
        SCOPED_TRACE(ika);
        A1->IKA->setText(ika);
        A1->NavDOdSt->setValue(6);
        A1->NavDOd->setValue(5);
        A1->HrDOd->setValue(5);
        A1->PHDOd->setValue(2);  // the block post's field is not touched
        A1->NavBDo->setValue(6);
        h.clearSounds();
        const int inductorTop = A7->Induktor->top();
        hold(A7->PakaNavDOd, A1->ZaverSt1);
        h.advance(300);
        EXPECT_EQ(h.sounds(), (std::vector<std::string>{"rewind Zaver2.wav", "play Zaver2.wav"}));
        EXPECT_EQ(A7->Induktor->top(), inductorTop + 2);  // the current from the inductor
        EXPECT_TRUE(A1->Induktor->on());
        const auto seen = steps(5, {A1->NavDOdSt, A1->NavDOd, A1->HrDOd}, true);
        if (std::string(ika) == "Volná")
            EXPECT_EQ(seen, (std::vector<std::vector<int64_t>>{{5, 4, 4}, {4, 3, 3}, {3, 2, 2}, {2, 1, 1}, {1, 1, 1}}));
        else
            EXPECT_EQ(seen.back(), (std::vector<int64_t>{6, 5, 5}));
        EXPECT_EQ(A1->NavBDo->value(), 6);
        letGo(A7->PakaNavDOd, A1->ZaverSt1);
        A7->Induktor->setTop(inductorTop);
    }
}

TEST_F(DrivesTest, St1ArrivalFinishesLineAsTrainUnderTheSemiAutomaticBlock) {
    A1->SmerA->setText("Poloautoblok");
    A1->PHDOd->setValue(1);
    const Row through(3), ending(5);
    for (const Row& r : {through, ending}) {
        r.setText(col::Number, "1911");
        r.setText(col::From, "Kralín");
        r.setText(col::NeighbourDeparture, "9:50");
        r.setColor(col::NeighbourDeparture, Lime);
    }
    through.setText(col::Direction, "Hutnice");
    A1->TratA4->setText("1911");
    A1->StavVlakA4->setValue(35);
    A1->NavBDo->setValue(6);
    hold(A7->PakaNavDOd, A1->ZaverSt1);
    const auto seen = steps(4, {A1->NavBDo});
    EXPECT_EQ(seen, (std::vector<std::vector<int64_t>>{{5}, {4}, {3}, {1}}));  // 2 is skipped
    EXPECT_EQ(A1->TratA4->text(), "Volná");
    EXPECT_EQ(A1->StavVlakA4->value(), 0);
    EXPECT_EQ(through.text(col::Number), "1911");  // goes on to Hutnice
    EXPECT_EQ(through.text(col::From), "");
    EXPECT_EQ(through.color(col::NeighbourDeparture), White);
    EXPECT_EQ(ending.text(col::Number), "");
}

// Only a train that has arrived is finished: one still running in at line A's end, one of ours
// running out there, or one of ours agreed to leave there (its count booked, not yet running),
// keeps its section, its count and its row.
TEST_F(DrivesTest, St1ArrivalLeavesATrainStillRunningAtLineAsEnd) {
    core::pause();  // the counts stand still while the handle is held
    A1->SmerA->setText("Poloautoblok");
    A1->PHDOd->setValue(1);
    const Row row(4);
    row.setText(col::Number, "1911");
    row.setText(col::From, "Kralín");
    for (auto [count, colour] : {std::pair<int64_t, forms::Color>{50, Lime}, {-100, forms::colors::Aqua}, {-165, White}}) {
        SCOPED_TRACE(count);
        A1->TratA4->setText("1911");
        A1->StavVlakA4->setValue(count);
        A1->StavVlakA4->setColor(colour);
        A1->NavBDo->setValue(3);
        hold(A7->PakaNavDOd, A1->ZaverSt1);
        steps(2, {});
        letGo(A7->PakaNavDOd, A1->ZaverSt1);
        EXPECT_EQ(A1->NavBDo->value(), 1);  // the block post's field still falls
        EXPECT_EQ(A1->TratA4->text(), "1911");
        EXPECT_EQ(A1->StavVlakA4->value(), count);
        EXPECT_EQ(A1->StavVlakA4->color(), colour);
        EXPECT_EQ(row.text(col::From), "Kralín");
    }
}

// A box's drive locks a route, the route-lock handle held, only with the office's consent (or its
// lock standing for one), crossing M closed for line B, the levers read as the office's route, and
// the route's key turned, which locks its levers.
TEST_F(DrivesTest, RouteLocksNeedTheirConsents) {
    struct Case {
        const char* name;
        core::Line line;
        forms::Image* handle;
        forms::Timer* drive;
        forms::SpinEdit *cesta, *kolej, *consent, *office, *box;
        forms::Image* key;  // put in its position 3 instead of a consent at 6
        int keyLeft;
        const char* crossingM;
        bool locks;
        std::array<forms::Label*, 4> labels;
        bool keyTurned = true;  // the route's key, which locks its levers, turned
    };
    const Case cases[] = {
        {"St.1 consent", core::Line::A, A7->PakaZavD, A1->ZaverSt1, A1->CestaA, A1->KolejA, A1->NavDOdSt, A1->ZavD, A1->ZavDSt, nullptr, 0, "", true, A7->RouteLabels[0].Labels},
        {"St.1 key A", core::Line::A, A7->PakaZavD, A1->ZaverSt1, A1->CestaA, A1->KolejA, nullptr, A1->ZavD, A1->ZavDSt, A6->KlicA, 468, "", true, A7->RouteLabels[0].Labels},
        {"St.1 no consent", core::Line::A, A7->PakaZavD, A1->ZaverSt1, A1->CestaA, A1->KolejA, nullptr, A1->ZavD, A1->ZavDSt, nullptr, 0, "", false, A7->RouteLabels[0].Labels},
        {"St.1 route key neutral", core::Line::A, A7->PakaZavD, A1->ZaverSt1, A1->CestaA, A1->KolejA, A1->NavDOdSt, A1->ZavD, A1->ZavDSt, nullptr, 0, "", false, A7->RouteLabels[0].Labels, false},
        {"St.2 B, M closed", core::Line::B, A8->PakaZavK, A1->ZaverSt2, A1->CestaB, A1->KolejB, A1->NavKDoSt, A1->ZavK, A1->ZavKSt, nullptr, 0, "Uzavřený", true, A8->RouteLabels[0].Labels},
        {"St.2 B, M closing", core::Line::B, A8->PakaZavK, A1->ZaverSt2, A1->CestaB, A1->KolejB, A1->NavKDoSt, A1->ZavK, A1->ZavKSt, nullptr, 0, "Uzavíraný", false, A8->RouteLabels[0].Labels},
        {"St.2 B, key B", core::Line::B, A8->PakaZavK, A1->ZaverSt2, A1->CestaB, A1->KolejB, nullptr, A1->ZavK, A1->ZavKSt, A6->KlicB, 968, "Uzavřený", false, A8->RouteLabels[0].Labels},
        {"St.2 C, key B", core::Line::C, A8->PakaZavF, A1->ZaverSt2, A1->CestaC, A1->KolejC, nullptr, A1->ZavF, A1->ZavFSt, A6->KlicB, 968, "", true, A8->RouteLabels[1].Labels},
        {"St.2 C consent", core::Line::C, A8->PakaZavF, A1->ZaverSt2, A1->CestaC, A1->KolejC, A1->NavFOdSt, A1->ZavF, A1->ZavFSt, nullptr, 0, "", true, A8->RouteLabels[1].Labels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock reads the route from the levers every tick: the direction lock is put on it.
        tick();
        const int64_t route = c.kolej->value();
        ASSERT_TRUE(route >= 1 && route <= 4);
        forms::Label* label = c.labels[size_t(route - 1)];
        c.cesta->setValue(route);
        if (c.consent) c.consent->setValue(6);
        const int keyLeft = c.key ? c.key->left() : 0, keyTop = c.key ? c.key->top() : 0;
        if (c.key) {
            c.key->setLeft(A6->Blok->left() + c.keyLeft);
            c.key->setTop(A6->Blok->top() + 196);
        }
        if (*c.crossingM) A1->PZM->setText(c.crossingM);
        const core::Box box = core::line(c.line).box;
        const interlocking::RoutePosition* key = interlocking::locking(box).routeTo(c.line, int(route));
        ASSERT_NE(key, nullptr);
        forms::Image& keyImage = *interlocking::keyImage(box, interlocking::KeyKind::Route, key->key);
        const int keyNeutral = interlocking::keyNeutralLeft(box, interlocking::KeyKind::Route, key->key);
        if (c.keyTurned) core::desk::setKey(keyImage, keyNeutral, key->position, core::desk::BoxKey);
        hold(c.handle, c.drive);
        const auto seen = steps(8, {c.office, c.box});
        if (c.locks) {
            // The office's lock runs to 5 first, the box's follows from the next step on.
            EXPECT_EQ(seen, (std::vector<std::vector<int64_t>>{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}));
            EXPECT_TRUE(label->visible());
        } else {
            EXPECT_EQ(seen.back(), (std::vector<int64_t>{1, 1}));
            EXPECT_FALSE(label->visible());
        }
        letGo(c.handle, c.drive);
        // The route set elsewhere than the direction lock: nothing either.
        c.office->setValue(1);
        c.box->setValue(1);
        label->setVisible(false);
        c.cesta->setValue(route == 1 ? 2 : 1);
        hold(c.handle, c.drive);
        EXPECT_EQ(steps(3, {c.office}).back(), std::vector<int64_t>{1});
        letGo(c.handle, c.drive);
        if (c.consent) c.consent->setValue(1);
        if (c.key) {
            c.key->setLeft(keyLeft);
            c.key->setTop(keyTop);
        }
        c.cesta->setValue(0);
        core::desk::setKey(keyImage, keyNeutral, core::desk::Key::Neutral, core::desk::BoxKey);
    }
}

TEST_F(DrivesTest, St2StepsLineBBeforeLineCAndBothBlocksOfALine) {
    A1->NavKOdSt->setValue(6);
    A1->NavFDoSt->setValue(6);
    hold(A8->PakaNavKOd, A1->ZaverSt2);
    A8->PakaNavFDo->setTop(A8->PakaNavFDo->top() + 7);
    steps(2, {});
    EXPECT_EQ(A1->NavKOdSt->value(), 4);
    EXPECT_EQ(A1->NavFDoSt->value(), 4);
    EXPECT_EQ(A1->NavKDoSt->value(), 1);
}

TEST_F(DrivesTest, BellsRaiseTheOfficesPlates) {
    A6->DestickaE->setHeight(1);
    hold(A8->ZvonekC, A1->ZaverSt2, 2);
    h.advance(300);
    EXPECT_EQ(A6->DestickaE->height(), 1);
    EXPECT_TRUE(h.sounds().empty());  // a bell alone plays no drive sound
    h.advance(200);  // 500 ms after the press
    EXPECT_EQ(A6->DestickaE->height(), 85);
    EXPECT_EQ(A6->DestickaE->color(), White);
    letGo(A8->ZvonekC, A1->ZaverSt2, 2);
    for (auto [bell, plate] : {std::pair{A7->ZvonekA, A6->DestickaB}, {A7->ZvonekB, A6->DestickaA}}) {
        hold(bell, A1->ZaverSt1, 2);
        h.advance(500);
        EXPECT_EQ(plate->height(), 85) << bell->name();
        letGo(bell, A1->ZaverSt1, 2);
    }
}

TEST_F(DrivesTest, InductorLampsBlinkAndCranksTurnWhileADriveRuns) {
    // The crank: the first tick plays it and starts its animation; the inductor stays.
    A1->Proud->setText("K");
    const int inductorTop = A7->Induktor->top();
    hold(A7->PakaNavDDo, A1->ZaverSt1);
    h.advance(300);
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"rewind Zaver2.wav", "play Zaver2.wav", "play Induktor3.wav"}));
    EXPECT_TRUE(A1->Klika->on());
    EXPECT_FALSE(A1->Induktor->on());
    EXPECT_EQ(A7->Induktor->top(), inductorTop);
    h.advance(50);  // the stored 50: the second picture of the turn
    EXPECT_EQ(A1->Klika->interval(), 100);
    EXPECT_EQ(A7->Klika->picture(), A3->KlikaPOff->picture());
    h.advance(100);
    EXPECT_EQ(A1->Klika->interval(), 101);
    EXPECT_EQ(A7->Klika->picture(), A3->KlikaPOn->picture());
    EXPECT_EQ(A8->KlikaL->picture(), A3->KlikaLOff->picture());  // St.2's drive does not run
    letGo(A7->PakaNavDDo, A1->ZaverSt1);
    A1->Klika->setOn(false);

    // The inductor: its lamp in St.1 blinks, St.2's stays dark.
    A1->Proud->setText("I");
    hold(A7->PakaNavDDo, A1->ZaverSt1);
    h.advance(300 + 50);
    EXPECT_EQ(A1->Induktor->interval(), 51);
    EXPECT_TRUE(A7->Induktor2->visible());
    EXPECT_FALSE(A8->Induktor2->visible());
    EXPECT_FALSE(A6->InduktorA2->visible());
    h.advance(51);
    EXPECT_EQ(A1->Induktor->interval(), 50);
    EXPECT_FALSE(A7->Induktor2->visible());
}

}  // namespace
