// The block post Roklina's instrument: its levers worked with the mouse, the drive stepping the
// fields of the levers held, the levers' interference, the release, and the scroll bar.
#include "support/traffic.h"
#include "traffic/block_post.h"

namespace {

using forms::colors::Aqua;
using forms::colors::White;
using timetable::Row;
namespace col = timetable::col;

class BlockPostTest : public testing_support::TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        openSounds();
        // The state window in its face "Sousední dopravny": the block post panel alone.
        A1->B00->setVisible(false);
        A1->SouZST->setVisible(true);
        A1->show();
    }
    static std::vector<int64_t> fields() { return {A1->TSB->value(), A1->NavBOd->value(), A1->NavBDo->value()}; }
};

TEST_F(BlockPostTest, HoldingTheConsentLeverFromRest) {
    h.mouseDown("A1.PakaTSB");
    const int rest = A1->PakaNavBOd->top();
    EXPECT_EQ(A1->PakaTSB->top(), rest + 7);
    EXPECT_EQ(A1->TSB->value(), 2);  // the latch drops at once
    EXPECT_TRUE(A1->ZaverD->on());
    EXPECT_EQ(A1->ZaverD->interval(), 300);
    h.advance(300);  // armed: sounds, no step
    EXPECT_EQ(A1->ZaverD->interval(), 200);
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"rewind Zaver4.wav", "play Zaver4.wav"}));
    EXPECT_EQ(A1->TSB->value(), 2);
    std::vector<int64_t> tsb, tsd;
    for (int i = 0; i < 5; ++i) {  // at 500, 700, 900, 1100 and 1300 ms
        h.advance(200);
        tsb.push_back(A1->TSB->value());
        tsd.push_back(A1->TSD->value());
    }
    EXPECT_EQ(tsb, (std::vector<int64_t>{3, 4, 5, 6, 6}));
    EXPECT_EQ(tsd, (std::vector<int64_t>{2, 3, 4, 6, 6}));
    h.clearSounds();
    h.mouseUp("A1.PakaTSB");
    EXPECT_EQ(A1->PakaTSB->top(), rest);
    EXPECT_FALSE(A1->ZaverD->on());
    EXPECT_EQ(A1->ZaverD->interval(), 300);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"stop Zaver4.wav"});
    EXPECT_EQ(fields(), (std::vector<int64_t>{6, 1, 1}));
}

TEST_F(BlockPostTest, TheDepartureLeverGivesTheOfficesBlockBack) {
    struct Case {
        const char* working;
        bool rowCarriesTheTrain;
        bool freed;
    };
    const Case cases[] = {{"Poloautoblok", true, true}, {"Poloautoblok", false, false}, {"Telefonika", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.working) + (c.rowCarriesTheTrain ? "" : " without a row"));
        A1->SmerA->setText(c.working);
        A1->PHDDo->setValue(5);
        A1->NavBOd->setValue(1);
        const Row r(2);
        r.setText(col::Number, c.rowCarriesTheTrain ? "1911" : "1917");
        r.setText(col::Departure, "9:58");
        r.setText(col::RunningTimeOut, "8");
        A1->TratA4->setText("1911");
        A1->StavVlakA4->setValue(-7);
        A1->StavVlakA4->setColor(Aqua);
        A1->ZaverD->setOn(false);  // no clock tick in between: the hold would press the lever too
        h.mouseDown("A1.PakaNavBOd");
        EXPECT_EQ(A1->NavBOd->value(), 2);
        std::vector<int64_t> navBOd, phdDo;
        h.advance(300);
        for (int i = 0; i < 4; ++i) {
            h.advance(200);
            navBOd.push_back(A1->NavBOd->value());
            phdDo.push_back(A1->PHDDo->value());
        }
        EXPECT_EQ(navBOd, (std::vector<int64_t>{3, 4, 5, 6}));
        EXPECT_EQ(phdDo, (std::vector<int64_t>{4, 3, 2, 1}));
        EXPECT_EQ(A1->TratA4->text(), c.freed ? "Volná" : "1911");
        EXPECT_EQ(A1->StavVlakA4->value(), c.freed ? 0 : -7);
        EXPECT_EQ(r.text(col::Departure), c.freed ? "" : "9:58");
        h.mouseUp("A1.PakaNavBOd");
        r.setText(col::Number, "");
    }
}

TEST_F(BlockPostTest, AReleaseBeforeTheFirstStepKeepsTheDroppedLatch) {
    h.mouseDown("A1.PakaNavBOd");
    h.advance(250);
    h.mouseUp("A1.PakaNavBOd");
    h.advance(1000);
    EXPECT_EQ(fields(), (std::vector<int64_t>{1, 2, 1}));
    EXPECT_EQ(A1->ZapBOd->picture(), A3->ZapadkaR->picture());
}

TEST_F(BlockPostTest, LeversHeldTogetherInterfere) {
    struct Case {
        bool tsb, navBOd, navBDo;
        std::vector<int64_t> after;  // TSB, NavBOd, NavBDo after one step from 2, 2, 2
    };
    const Case cases[] = {
        {true, true, false, {2, 2, 2}},   // TSB and NavBOd: neither counts as held
        {true, false, true, {3, 2, 2}},   // TSB and NavBDo: TSB only
        {false, true, true, {2, 3, 3}},   // NavBOd and NavBDo: both
        {false, false, true, {2, 2, 3}},
    };
    const int rest = A1->PakaTSB->top();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.after));
        A1->SmerA->setText("Telefonika");
        for (forms::SpinEdit* f : {A1->TSB, A1->NavBOd, A1->NavBDo}) f->setValue(2);
        A1->PakaTSB->setTop(rest + (c.tsb ? 7 : 0));
        A1->PakaNavBOd->setTop(rest + (c.navBOd ? 7 : 0));
        A1->PakaNavBDo->setTop(rest + (c.navBDo ? 7 : 0));
        A1->ZaverD->setInterval(200);
        traffic::zaverDTimer();
        EXPECT_EQ(fields(), c.after);
    }
}

TEST_F(BlockPostTest, ReleasingAnyLeverStopsEveryCurrentSource) {
    const std::vector<forms::Control*> lamps = {A6->InduktorA2, A6->InduktorB2, A6->InduktorC2, A7->Induktor2, A8->Induktor2};
    const int rest = A1->PakaTSB->top();
    // The keeper holds the NavBOd lever while the player works NavBDo: the player's release stops
    // the office's inductor and crank too, and his lever stays at its partner's height.
    A1->PakaNavBOd->setTop(rest + 7);
    h.mouseDown("A1.PakaNavBDo");
    A1->Induktor->setOn(true);
    A1->Klika->setOn(true);
    for (forms::Control* l : lamps) l->setVisible(true);
    h.mouseUp("A1.PakaNavBDo");
    EXPECT_FALSE(A1->Induktor->on());
    EXPECT_FALSE(A1->Klika->on());
    for (forms::Control* l : lamps) EXPECT_FALSE(l->visible()) << l->path();
    EXPECT_EQ(A1->PakaNavBDo->top(), rest);
    // A TSB lever released while NavBOd is down takes NavBOd's height: it stays down.
    h.mouseDown("A1.PakaTSB");
    h.mouseUp("A1.PakaTSB");
    EXPECT_EQ(A1->PakaTSB->top(), rest + 7);
}

TEST_F(BlockPostTest, TheScrollBarMovesTheInstrument) {
    EXPECT_EQ(A1->CHBlok->top(), -262);
    for (auto [position, top] : {std::pair{0, 0}, {100, -355}, {74, -262}, {50, -177}}) {
        A1->ScrollBar1->setPosition(position);
        EXPECT_EQ(A1->CHBlok->top(), top) << position;
    }
}

}  // namespace
