// The blinker, the flasher of signal L, the warning banner and the speed labels.
#include "support/game.h"

using testing_support::GameTest;
namespace colors = forms::colors;

TEST_F(GameTest, BlinkerPhaseIsItsInterval) {
    A1->C06->setText("Porucha");
    struct Step {
        int64_t at;
        int interval;
        bool lit;
    };
    // On at 500 (interval 501), off at 1001 (interval 500), on at 1501, ...
    for (auto s : std::vector<Step>{{500, 501, true}, {1001, 500, false}, {1501, 501, true}, {2002, 500, false}}) {
        h.advance(s.at - h.now());
        EXPECT_EQ(A1->Blikac->interval(), s.interval) << s.at;
        EXPECT_EQ(A6->SZelena->visible(), s.lit) << s.at;
        EXPECT_EQ(A8->SZelena->visible(), s.lit) << s.at;
    }
    // A signal mended between halves is no longer touched.
    h.advance(499);  // on half at 2501... not yet
    A1->C06->setText("Stůj");
    h.advance(10);
    EXPECT_FALSE(A6->SZelena->visible());
    EXPECT_TRUE(A6->SCervena->visible());
}

TEST_F(GameTest, BlinkerRowsFollowTheirConditions) {
    A1->C19->setText("PN");
    A1->PZA->setText("Uzavíraný");
    A1->C12->setChecked(true);
    A1->ZpravaB->setColor(colors::Red);
    A1->ZpravaC->setColor(colors::Yellow);
    A1->C49->setText("L1");
    h.advance(500);  // on half
    for (forms::Control* c : std::initializer_list<forms::Control*>{A5->J3, A8->L1Bila, A1->C54, A6->PZZA, A8->PZZA2, A6->PrL, A7->EU})
        EXPECT_TRUE(c->visible()) << c->path();
    EXPECT_EQ(A6->F1->picture(), A3->TelBilaOn->picture());
    EXPECT_NE(A6->F2->picture(), A3->TelBilaOn->picture());  // a connected line does not blink
    h.advance(501);  // off half
    for (forms::Control* c : std::initializer_list<forms::Control*>{A5->J3, A8->L1Bila, A1->C54, A6->PZZA, A8->PZZA2, A6->PrL, A7->EU})
        EXPECT_FALSE(c->visible()) << c->path();
    EXPECT_EQ(A6->F1->picture(), A3->TelBilaOff->picture());
    // "40 a 40" blinks the preview's upper yellow lamp only while the preview shows that signal.
    A1->C03->setText("40 a 40");
    A1->C49->setText("S");
    A1->C51->setVisible(false);
    h.advance(500);
    EXPECT_FALSE(A1->C51->visible());
}

TEST_F(GameTest, NumberEditorLabelBlinksWhileTheEditorShows) {
    A5->PA12->setVisible(true);
    h.advance(500);
    EXPECT_EQ(A5->PA07->color(), colors::Lime);
    h.advance(501);
    EXPECT_EQ(A5->PA07->color(), colors::Green);
}

TEST_F(GameTest, FlasherKeepsSignalLsLampLitOnFortyAspects) {
    for (auto [aspect, lit] : std::vector<std::pair<const char*, bool>>{{"40 a volno", true}, {"Volno", false}, {"PN", true}, {"Stůj", false}}) {
        A1->C03->setText(aspect);
        h.advance(10);
        EXPECT_EQ(A7->Kmitac->visible(), lit) << aspect;
    }
}

TEST_F(GameTest, BannerShowsCentredOnEveryViewAndRestartsOnlyOnNews) {
    A6->show();
    A1->Varovani->setText(" Vlak 2601 stojí u vjezového návěstidla ! ");
    for (auto* v : std::initializer_list<forms::Form*>{A5, A6, A7, A8}) {
        auto* d8 = &h.control(v->name() + ".D8");
        auto* d9 = &h.get<forms::Label>(v->name() + ".D9");
        EXPECT_TRUE(d8->visible()) << v->name();
        EXPECT_EQ(d9->caption(), A1->Varovani->text());
        EXPECT_EQ(d8->width(), d9->width());
        EXPECT_EQ(d8->left(), (v->width() - d8->width()) / 2) << v->name();
    }
    EXPECT_EQ(A1->VarovaniT->value(), 6);
    A1->VarovaniT->setValue(3);
    A1->Varovani->setText(A1->Varovani->text());  // the same text restarts nothing
    EXPECT_EQ(A1->VarovaniT->value(), 3);
    A1->PosledniVlakA->setText("2601");  // news of line A shows the warning again
    EXPECT_EQ(A1->VarovaniT->value(), 6);
    A1->VarovaniT->setValue(4);
    A1->Varovani->setText("");
    EXPECT_FALSE(A6->Frame.D8->visible());
    EXPECT_EQ(A1->VarovaniT->value(), 4);
}

TEST_F(GameTest, SpeedLabelsAndThePauseSign) {
    A8->show();
    A1->Rychlost->setText("16");
    for (auto* l : {A5->Frame.H03, A6->Frame.H03, A7->Frame.H03, A8->Frame.H03}) EXPECT_EQ(l->caption(), "16 x");
    A1->Rychlost->setText("P");
    EXPECT_EQ(A8->Frame.H03->caption(), "Pauza");
    EXPECT_EQ(A8->Frame.Pauza->left(), (1024 - A8->Frame.Pauza->width()) / 2 - A8->D5->left());
    EXPECT_EQ(A8->Frame.Pauza->top(), (768 - A8->Frame.Pauza->height()) / 2 - A8->D5->top());
    EXPECT_FALSE(A8->Frame.Pauza->visible());  // the blinker shows it
    h.advance(500);
    EXPECT_TRUE(A8->Frame.Pauza->visible());
    EXPECT_FALSE(A6->Frame.Pauza->visible());  // only on the view that is shown
    A1->Rychlost->setText("1");
    EXPECT_FALSE(A8->Frame.Pauza->visible());
    EXPECT_EQ(A8->Frame.H03->caption(), "1 x");
}
